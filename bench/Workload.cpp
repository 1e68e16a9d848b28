/*
 * Builds designs of a given size for the benchmarks, in stages that stack: an empty model, then
 * tables, then a diagram of boxes, then a saved file. Tables are made in number order, and one
 * gets its columns, index and foreign key before the next is started, because a key needs the
 * columns of its parent to exist. A refused creation goes through check and ends the build with an
 * exception.
 */
#include "Workload.h"

#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

#include "System.h"

namespace bench {
namespace {

constexpr int kColumns = 20;
constexpr int kKeyColumn = 0;
constexpr int kReferringColumn = 1;

// A multiple of kFamilySize, so a family never breaks over two rows, and the table one row above a
// family's first is itself the first of a family.
constexpr int kBoxesPerRow = 64;
constexpr _PWSize kBoxPitch{320, 520};
constexpr int kMargin = 100;
constexpr int kFamilySize = 8;

struct ColumnType {
    const char* name;
    int length = 0;
    int decimal = 0;
};

/// A table's columns take these in turn.
constexpr ColumnType kTypes[] = {{"int4"}, {"int4"}, {"varchar", 80}, {"numeric", 12, 2}, {"timestamp", 6},
                                 {"text"}, {"bool"}, {"date"},        {"varchar", 255},   {"int8"}};

/// Tables come in families that refer to their first, and that one to the first of a family beside it on the sheet.
int parentOf(int table) {
    // The result is never greater than the argument, so addTables can look the parent up while it
    // is still adding: 13 gives 8, 24 gives 16, 72 gives 8 in the row above, and 0 gives itself.
    if (table % kFamilySize != 0) return table - table % kFamilySize;
    if (table >= kBoxesPerRow) return table - kBoxesPerRow;
    return table == 0 ? 0 : table - kFamilySize;
}

void addColumns(PWModel& model, PWModelTable& table) {
    for (int i = 0; i < kColumns; ++i) {
        // Ten types over twenty columns use each type twice. Columns 0 and 1 both come out as
        // int4, so the referring column has the type of the key.
        const ColumnType& type = kTypes[i % std::size(kTypes)];
        PWModelField* column = nullptr;
        check(model, table.cmdCreateModelField(&column, ("column_" + std::to_string(i)).c_str()));
        check(model, column->cmdSetModelFieldType(type.name));
        check(model, column->cmdSetModelFieldLength(type.length));
        check(model, column->cmdSetModelFieldDecimal(type.decimal));
    }
    check(model, table.modelFieldAtIndex(kKeyColumn)->cmdSetModelFieldPrimaryKey(true));
    check(model, table.cmdSetPrimaryKeyName((table.nameText() + "_pkey").c_str()));
}

void addIndex(PWModel& model, PWModelTable& table) {
    PWModelIndex* index = nullptr;
    check(model, table.cmdCreateModelIndex(&index, (table.nameText() + "_idx").c_str()));
    // The field goes into a copy, and the index in the model changes only through the command that
    // takes the copy. The copy is owned here and freed at the end of the function.
    const std::unique_ptr<PWModelIndex> definition(index->copy());
    definition->addModelIndexField(table.modelFieldAtIndex(kReferringColumn));
    check(model, index->cmdSetModelIndex(definition.get()));
}

void addForeignKey(PWModel& model, PWModelTable& table, PWModelTable& parent) {
    PWModelRelation* relation = nullptr;
    check(model,
          model.cmdCreateModelRelation(&relation, (table.nameText() + "_fk").c_str(), nullptr, &table, &parent, false));
    const std::unique_ptr<PWModelRelation> definition(relation->copy());
    definition->addSourceField(table.modelFieldAtIndex(kReferringColumn));
    definition->addTargetField(parent.modelFieldAtIndex(kKeyColumn));
    definition->setModelRelationCardinality(PWCardinalityZeroOrMore, PWCardinalityZeroOrOne);
    check(model, relation->cmdSetModelRelation(definition.get()));
}

}  // namespace

void check(const PWModel& model, PWStatus status) {
    if (plotweave::failed(status)) throw std::runtime_error(model.getLastStatusMessage());
}

std::unique_ptr<PWModel> emptyDesign() {
    auto model = std::make_unique<PWModel>(PWModelTypeDocument, PWModelLevelPhysical);
    model->setDatabaseType(DatabaseTypePostgreSQL);
    model->setDatabaseVersion(plotweave::version(15));
    return model;
}

void addTables(PWModel& model, int tables) {
    for (int i = 0; i < tables; ++i) {
        PWModelTable* table = nullptr;
        check(model, model.cmdCreateModelTable(&table, ("table_" + std::to_string(i)).c_str(), kSchema));
        addColumns(model, *table);
        addIndex(model, *table);
        addForeignKey(model, *table, *model.modelTableAtIndex(parentOf(i)));
    }
}

std::unique_ptr<PWModel> design(int tables) {
    auto model = emptyDesign();
    addTables(*model, tables);
    model->resetHistory();
    return model;
}

std::unique_ptr<PWModel> drawnDesign(int tables) {
    auto model = design(tables);
    PWDiagram* diagram = nullptr;
    check(*model, model->createDiagram(&diagram, "All tables"));
    model->setActiveDiagram(diagram);
    check(*model, diagram->setSheetDimension({PWDiagram::kMaxSheetDimension, PWDiagram::kMaxSheetDimension}));
    for (int i = 0; i < tables; ++i) {
        // Boxes fill rows of 64 from the left: table 70 is in column 6 of row 1, at 100 + 6 * 320
        // = 2020 and 100 + 520 = 620.
        const _PWPoint origin{kMargin + i % kBoxesPerRow * kBoxPitch.width,
                              kMargin + i / kBoxesPerRow * kBoxPitch.height};
        check(*model, diagram->createDiagramTableFromModelTable(nullptr, nullptr, model->modelTableAtIndex(i), origin,
                                                                /*withRelations=*/true, /*withViewRelations=*/true));
    }
    return model;
}

std::string savedDesign(int tables) {
    std::string path = scratchFile(std::to_string(tables) + ".model");
    // The name depends on the number of tables alone, and a file that is already there is returned
    // as it is.
    if (!std::filesystem::exists(path)) {
        const auto model = drawnDesign(tables);
        check(*model, model->save(path.c_str()));
    }
    return path;
}

}  // namespace bench
