/*
 * Builds models for tests, draws them and turns them into text that can be compared. An empty
 * model comes first, its type deciding its level and version; the tables are then filled, and
 * after them come the relation and the view, which refer to the tables. Drawing puts a box on a
 * diagram for each table and view that the model lists by then, so it belongs after building.
 * Snapshots go through a save record and leave the model's own data alone. The objects are handed
 * round as raw pointers, and nothing here deletes them.
 */
#include "support/Design.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave::test {
namespace {

// The generic type has no case of its own and gets `version(1)` from the default.
int recentVersion(DatabaseType type) {
    switch (type) {
        case DatabaseTypeMySQL: return version(8);
        case DatabaseTypeMariaDB: return version(10, 11);
        case DatabaseTypePostgreSQL: return version(15);
        case DatabaseTypeOracle: return version(19);
        case DatabaseTypeSQLite: return version(3, 40);
        case DatabaseTypeSQLServer: return version(15);
        default: return version(1);
    }
}

// The column is dereferenced straight after `createModelField`, so the call has to fill the
// pointer. A length left at 0 is set too, as for the integer columns.
PWModelField* addColumn(PWModelTable* table, const char* name, const char* type, int length = 0) {
    PWModelField* column = nullptr;
    table->createModelField(&column, name);
    column->setType(type);
    column->setLength(length);
    return column;
}

// Oracle, SQLite and the generic type all fall through to "INTEGER"; "int4" is PostgreSQL's own
// short name for its four-byte integer.
const char* integerType(const PWModel& model) {
    if (isMySQLFamily(model.getDatabaseType()) || model.getDatabaseType() == DatabaseTypeSQLServer) return "int";
    return model.getDatabaseType() == DatabaseTypePostgreSQL ? "int4" : "INTEGER";
}

// The key column has to be called "id": `addOrders` and `buildDesign` look it up by that name.
PWModelTable* addKeyedTable(PWModel& model, const char* name, const char* schema) {
    PWModelTable* table = nullptr;
    model.cmdCreateModelTable(&table, name, schema);
    addColumn(table, "id", integerType(model))->cmdSetModelFieldPrimaryKey(true);
    return table;
}

// A template because tables and views both take rules; the owner needs only a `createModelRule` of
// this form. No action is set, only that the rule acts instead of the DELETE.
template <class Owner>
void addRule(Owner* owner, const char* name) {
    PWModelRule* rule = nullptr;
    owner->createModelRule(&rule, name);
    rule->setEventType("DELETE");
    rule->setDoInstead(true);
}

// The email column is kept in a variable because the unique constraint and the trigger both refer
// to it, so it has to exist before either.
PWModelTable* addCustomer(PWModel& model, const char* schema) {
    PWModelTable* table = addKeyedTable(model, "customer", schema);
    table->changeComment("Who buys");
    const char* text = model.getDatabaseType() == DatabaseTypeOracle ? "VARCHAR2" : "varchar";
    PWModelField* email = addColumn(table, "email", text, 120);
    addColumn(table, "name", text, 80);

    PWModelUnique* unique = nullptr;
    table->createModelUnique(&unique, "uq_email");
    unique->addModelUniqueField(email, PWModelFieldOrderNone, "");
    PWModelTrigger* trigger = nullptr;
    table->createModelTrigger(&trigger, "tr_email");
    trigger->setFiresTiming("Before");
    trigger->setIsUpdate(true);
    // Both a body and a function are set, since databases differ in which of them a trigger has:
    // PostgreSQL calls a function, and this one is built into it, while MySQL, for one, takes a
    // body.
    trigger->setStatement("BEGIN END");
    trigger->setFunction("suppress_redundant_updates_trigger");
    trigger->addModelTriggerField(email);
    addRule(table, "keep_customers");
    return table;
}

PWModelTable* addOrders(PWModel& model, const char* schema) {
    PWModelTable* table = addKeyedTable(model, "orders", schema);
    PWModelField* customerId = addColumn(table, "customer_id", integerType(model));
    addColumn(table, "total", integerType(model));

    PWModelIndex* index = nullptr;
    table->createModelIndex(&index, "ix_customer");
    index->addModelIndexField(customerId);
    table->handleFieldInIndex();
    PWModelCheck* check = nullptr;
    table->createModelCheck(&check, "ck_total");
    check->setExpression("total >= 0");
    PWModelExclude* exclude = nullptr;
    table->createModelExclude(&exclude, "ex_id");
    // With "=" on the key, the constraint excludes two rows of equal id.
    exclude->addModelExcludeElement(table->modelFieldWithName("id"), "=");
    return table;
}

}  // namespace

// The type is set before the version, and both come from the same argument, so they agree. The
// caller owns the model.
std::unique_ptr<PWModel> makeModel(DatabaseType type) {
    auto model = std::make_unique<PWModel>(PWModelTypeDocument,
                                           type == DatabaseTypeGeneric ? PWModelLevelLogical : PWModelLevelPhysical);
    model->setDatabaseType(type);
    model->setDatabaseVersion(recentVersion(type));
    return model;
}

Design buildDesign(PWModel& model, const char* schema) {
    // The braces evaluate their parts from left to right, so customer is created before orders.
    // The relation and the view stay null until the calls below fill them.
    Design design{addCustomer(model, schema), addOrders(model, schema), nullptr, nullptr};
    model.cmdCreateModelRelation(&design.relation, "fk_orders_customer", nullptr, design.orders, design.customer,
                                 false);
    // The source is the table that holds the foreign key: customer_id of orders points at id of
    // customer. Both lookups go by the names that the helpers above gave.
    design.relation->addSourceField(design.orders->modelFieldWithName("customer_id"));
    design.relation->addTargetField(design.customer->modelFieldWithName("id"));
    design.relation->setValidTableCardinality();

    model.cmdCreateModelView(&design.view, "big_orders", schema);
    design.view->setSelectSQL(
        "SELECT c.name, o.total FROM customer c JOIN orders o ON o.customer_id = c.id WHERE o.total > 100");
    addRule(design.view, "keep_orders");
    // Comes last, so that nothing the steps above put into the history stays there.
    model.resetHistory();
    return design;
}

PWDiagram* drawAll(PWModel& model) {
    PWDiagram* diagram = nullptr;
    model.createDiagram(&diagram, model.getNewDiagramName());
    model.setActiveDiagram(diagram);
    int count = 0;
    // Lays the boxes out in rows of three, 350 apart across and 300 down. Place 4 gives x = 50 + 1
    // * 350 = 400 and y = 50 + 1 * 300 = 350. Both loops share the counter, so the views go on
    // where the tables end: after two tables, the first view is at (750, 50).
    const auto nextPlace = [&count] {
        const int place = count++;
        return PWMakePoint(50 + place % 3 * 350, 50 + place / 3 * 300);
    };
    for (PWModelTable* table : model.getModelTables()) {
        diagram->createDiagramTableFromModelTable(nullptr, nullptr, table, nextPlace(), true, true);
    }
    for (PWModelView* view : model.getModelViews()) {
        diagram->createDiagramViewFromModelView(nullptr, nullptr, view, nextPlace(), true);
    }
    return diagram;
}

std::string snapshot(PWModel& model) {
    GModel record;
    EXPECT_EQ(model.save(record), PWStatusSuccess) << model.getLastStatusMessage();
    record.clear_activediagramindex();
    for (GModelDBSchema& entry : *record.mutable_dbschema()) {
        // The model's own count of tables goes into the record's comment, as in "Who sells (holds
        // 2)", so that two models whose counts differ give different text. The lookup has to find
        // each schema that was saved, as its result is used untested.
        const int count = model.modelDBSchemaWithName(entry.name().c_str())->getTableCount();
        entry.mutable_comment()->append(" (holds " + std::to_string(count) + ")");
    }
    return record.DebugString();
}

std::string snapshotOfReloaded(PWModel& model) {
    GModel record;
    EXPECT_EQ(model.save(record), PWStatusSuccess) << model.getLastStatusMessage();
    auto reloaded = makeModel(DatabaseTypeGeneric);
    // A failed load returns its reason in place of a snapshot, so a comparison with the original's
    // snapshot fails and shows why.
    if (auto status = reloaded->load(record); failed(status)) {
        return "load returns " + std::to_string(status) + " (" + reloaded->getLastStatusMessage() + ")";
    }
    return snapshot(*reloaded);
}

}  // namespace plotweave::test
