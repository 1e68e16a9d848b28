/*
 * Describes a small shop as lists of columns, builds it in a model and draws it as a diagram.
 * designShop adds the tables before the foreign keys and indexes, because those look their tables
 * and columns up by name. drawShop then walks the model, so it draws the tables and views that
 * exist when it is called. The helpers that add a column, table, index, key or view work on
 * whatever they are given and throw through check when a creation is refused.
 */
#include "Shop.h"

#include <algorithm>
#include <string>

#include "Host.h"

namespace demo {

namespace {

constexpr Column kId = {"id", "int4", 0, 0, Column::Key};

// The tables stock and order_line use two of these, so both columns are marked as primary key.
constexpr Column key(const char* name) {
    return {name, "int4", 0, 0, Column::Key};
}
// Not null unless the caller says otherwise, as category does for its parent_id.
constexpr Column number(const char* name, Column::Role role = Column::Required) {
    return {name, "int4", 0, 0, role};
}
constexpr Column text(const char* name, int length) {
    return {name, "varchar", length};
}
constexpr Column money(const char* name) {
    return {name, "decimal", 10, 2};
}
constexpr Column day(const char* name) {
    return {name, "date"};
}

PWModelTable& tableNamed(const PWModel& model, const char* name) {
    // The name must be that of a table in the model, since the result is dereferenced at once.
    return *model.modelTableWithNameAndSchema(name, nullptr);
}

void addTables(PWModel& model) {
    addTable(model, "category", {kId, number("parent_id", Column::Optional), text("name", 60)});
    addTable(model, "supplier", {kId, text("name", 80), text("email", 120)});
    addTable(model, "product",
             {kId, number("category_id"), number("supplier_id"), text("sku", 20), text("name", 120), money("price")});
    addTable(model, "warehouse", {kId, text("city", 60)});
    addTable(model, "stock", {key("warehouse_id"), key("product_id"), number("quantity")});
    addTable(model, "customer", {kId, text("name", 80), text("email", 120), day("joined_on")});
    addTable(model, "address",
             {kId, number("customer_id"), text("street", 120), text("city", 60), {"country", "char", 2}});
    addTable(model, "orders", {kId, number("customer_id"), day("placed_on"), text("state", 12)});
    addTable(model, "order_line", {key("order_id"), key("product_id"), number("quantity"), money("price")});
    addTable(model, "payment", {kId, number("order_id"), money("amount"), day("paid_on")});
    addTable(model, "shipment", {kId, number("order_id"), number("address_id"), text("tracking", 40)});
    addTable(model, "review",
             {kId,
              number("product_id"),
              number("customer_id"),
              {"stars", "int2"},
              {"remark", "text", 0, 0, Column::Optional}});
}

void addForeignKeys(PWModel& model) {
    // Child and parent may be one table, as with category, whose parent_id refers to its own id.
    // The parents listed here have id as their first column, which is the one that addForeignKey
    // refers to.
    constexpr struct {
        const char *child, *column, *parent;
    } kKeys[] = {
        {"category", "parent_id", "category"},   {"product", "category_id", "category"},
        {"product", "supplier_id", "supplier"},  {"stock", "warehouse_id", "warehouse"},
        {"stock", "product_id", "product"},      {"address", "customer_id", "customer"},
        {"orders", "customer_id", "customer"},   {"order_line", "order_id", "orders"},
        {"order_line", "product_id", "product"}, {"payment", "order_id", "orders"},
        {"shipment", "order_id", "orders"},      {"shipment", "address_id", "address"},
        {"review", "product_id", "product"},     {"review", "customer_id", "customer"},
    };
    for (const auto& [child, column, parent] : kKeys)
        addForeignKey(tableNamed(model, child), column, tableNamed(model, parent));
}

bool isInCatalogue(const PWModelTable& table) {
    // These names repeat those in addTables; a table that is not listed starts outside the layer
    // in drawShop.
    constexpr const char* kNames[] = {"category", "supplier", "product", "warehouse", "stock"};
    return std::ranges::any_of(kNames, [&](const char* name) { return table.hasName(name); });
}

}  // namespace

PWModelField& addColumn(PWModelTable& table, const Column& column) {
    PWModelField* field = nullptr;
    check(*table.getModel(), table.createModelField(&field, column.name));
    field->setType(column.type);
    field->setLength(column.length);
    field->setDecimal(column.decimal);
    // A Key column is not null too, since only Optional allows null. addForeignKey reads this flag
    // later to choose a cardinality.
    field->setNotNull(column.role != Column::Optional);
    if (column.role == Column::Key) field->setModelFieldPrimaryKey(true);
    return *field;
}

PWModelTable& addTable(PWModel& model, const char* name, std::initializer_list<Column> columns) {
    PWModelTable* table = nullptr;
    check(model, model.cmdCreateModelTable(&table, name, nullptr));
    // The order of the list matters: a foreign key to this table refers to its first column.
    for (const Column& column : columns) addColumn(*table, column);
    return *table;
}

void addIndex(PWModelTable& table, const char* column, bool unique) {
    PWModelIndex* index = nullptr;
    check(*table.getModel(), table.createModelIndex(&index, (table.nameText() + "_" + column + "_idx").c_str()));
    index->addModelIndexField(table.modelFieldWithName(column));
    index->setUnique(unique);
    table.handleFieldInIndex();
}

PWModelRelation& addForeignKey(PWModelTable& child, const char* column, PWModelTable& parent) {
    PWModel& model = *child.getModel();
    const std::string name = child.nameText() + "_" + column + "_fk";
    PWModelRelation* relation = nullptr;
    check(model, model.cmdCreateModelRelation(&relation, name.c_str(), nullptr, &child, &parent, true));
    PWModelField* field = child.modelFieldWithName(column);
    relation->addSourceField(field);
    relation->addTargetField(parent.modelFieldAtIndex(0));
    // A parent may have many children or none. The other end follows the column:
    // product.category_id is not null, so it has exactly one category, while category.parent_id
    // may be null and gives zero or one. The flag must therefore be set before this call.
    relation->setModelRelationCardinality(PWCardinalityZeroOrMore,
                                          field->getNotNull() ? PWCardinalityExactlyOne : PWCardinalityZeroOrOne);
    return *relation;
}

PWModelView& addView(PWModel& model, const char* name, const char* select) {
    PWModelView* view = nullptr;
    check(model, model.cmdCreateModelView(&view, name, nullptr));
    // Checked apart from the creation, so a refused SELECT throws when the view has already been
    // created.
    check(model, view->setSelectSQL(select));
    return *view;
}

void designShop(PWModel& model) {
    addTables(model);
    addForeignKeys(model);
    addIndex(tableNamed(model, "product"), "sku", true);
    addIndex(tableNamed(model, "customer"), "email", true);
    addIndex(tableNamed(model, "orders"), "placed_on");
    addView(model, "order_total", "SELECT order_id, SUM(quantity * price) AS total FROM order_line GROUP BY order_id");
    addView(model, "open_order", "SELECT id, customer_id, placed_on FROM orders WHERE state = 'open'");
}

PWDiagram& drawShop(PWModel& model) {
    PWDiagram* diagram = nullptr;
    check(model, model.cmdCreateDiagram(&diagram));

    // The layout keeps in a layer what stands in it beforehand; beyond that, first positions do not matter.
    constexpr _PWPoint kInside = {100, 100};
    constexpr _PWPoint kOutside = {100, 800};
    check(model, diagram->createDiagramLayer(nullptr, PWMakeRect(20, 20, 600, 600), "Catalogue"));
    for (PWModelTable* table : model.getModelTables()) {
        check(model,
              diagram->cmdCreateDiagramTableFromModelTable(nullptr, table, isInCatalogue(*table) ? kInside : kOutside));
    }
    for (PWModelView* view : model.getModelViews()) {
        check(model, diagram->cmdCreateDiagramViewFromModelView(nullptr, view, kOutside));
    }
    check(model, diagram->cmdAutoLayout(/*fitSheet=*/true, /*sizeToFit=*/true, /*spacing=*/80, /*runs=*/10));
    return *diagram;
}

}  // namespace demo
