// Building, storing, exporting, comparing and converting a design.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

#include "Figure.h"
#include "System.h"
#include "Workload.h"
#include "plotweave/base/plotweave.pb.h"

namespace bench {
namespace {

using Clock = double (*)(const std::function<void()>& work);

const std::string kServer = R"( --host="${PLOTWEAVE_TEST_SERVERS:?run scripts/bench}" --username=postgres postgres)";

double build(int tables) {
    const auto model = emptyDesign();
    return cpuSeconds([&] { addTables(*model, tables); });
}

double save(int tables) {
    const auto model = drawnDesign(tables);
    return cpuSeconds([&] { check(*model, model->save(scratchFile("saved.model").c_str())); });
}

double load(int tables) {
    const std::string path = savedDesign(tables);
    const auto model = emptyDesign();
    return cpuSeconds([&] { check(*model, model->load(path.c_str())); });
}

double parseRecord() {
    const std::string bytes = readFile(savedDesign(kTables));
    GModel record;
    return cpuSeconds([&] { require(record.ParseFromString(bytes), "the saved design does not parse"); });
}

/// The peak memory of a process that loads the design, with `then` added to its command line.
double memoryToLoad(const std::string& then = "") {
    return std::stod(runCommand("/proc/$PPID/exe " + kLoadOption + " " + savedDesign(kTables) + then));
}

double memoryToDrawBeyondLoad() {
    return memoryToLoad(" " + scratchFile("diagram.png")) - memoryToLoad();
}

void exportScript(PWModel& model, const std::string& path) {
    check(model, model.exportSQL(path.c_str(), 0, ServerEdition{}, kSchema, /*useDBSchemaName=*/true,
                                 /*withDrop=*/false, /*dropCascade=*/false, /*withPrimaryKey=*/true,
                                 /*withForeignKeys=*/true, /*withUniques=*/true, /*withIndexes=*/true,
                                 /*withCharsetCollation=*/true, /*withAutoIncValue=*/true, /*withTriggers=*/true,
                                 /*withChecks=*/true, /*withExcludes=*/true, /*withRules=*/true));
}

double exportAll(int tables, Clock clock) {
    const auto model = design(tables);
    return clock([&] { exportScript(*model, scratchFile("export.sql")); });
}

double compareEqual(int tables, Clock clock) {
    const auto model = design(tables);
    PWSyncModel sync(model.get(), DatabaseTypePostgreSQL, model->getDatabaseVersion(), ServerEdition{}, kSchema);
    addTables(*sync.getTargetModel(), tables);
    sync.addServerUserValue("postgres");
    sync.addCatalogTablespaceValue("", "pg_default");
    const double seconds = clock([&] { check(*model, sync.compare()); });
    require(sync.getSyncSQLs().empty(), "equal designs compare as different");
    return seconds;
}

void addTable(PWModel& model, const std::string& name) {
    PWModelTable* table = nullptr;
    check(model, model.createModelTable(&table, name));
    PWModelField* column = nullptr;
    check(model, table->createModelField(&column, "a"));
    column->setType("int4");
}

void addView(PWModel& model, const std::string& name, const std::string& select) {
    PWModelView* view = nullptr;
    check(model, model.createModelView(&view, name));
    check(model, view->setSelectSQL(select));
}

/// The database has `views` views that each read, in a subquery, a table that the design no longer has; the design's
/// views read only the table that both keep.
double compareViewsOverDrops(int views) {
    const auto model = emptyDesign();
    PWSyncModel sync(model.get(), DatabaseTypePostgreSQL, model->getDatabaseVersion(), ServerEdition{}, kSchema);
    PWModel& live = *sync.getTargetModel();
    check(live, live.createModelDBSchema(nullptr, kSchema));
    addTable(*model, "keep");
    addTable(live, "keep");
    for (int i = 0; i < views; ++i) {
        const std::string number = std::to_string(i);
        addTable(live, "gone_" + number);
        addView(*model, "reader_" + number, "SELECT a FROM keep");
        addView(live, "reader_" + number, "SELECT a FROM keep WHERE a IN (SELECT a FROM gone_" + number + ")");
    }
    sync.addServerUserValue("postgres");
    sync.addCatalogTablespaceValue("", "pg_default");
    const double seconds = cpuSeconds([&] { check(*model, sync.compare()); });
    // Each view is dropped before its table goes, and made again after.
    require(sync.getSyncSQLs().size() == 3 * static_cast<std::size_t>(views), "the views are not made again");
    return seconds;
}

double dumpSchema() {
    const std::string script = scratchFile("schema.sql");
    if (!std::filesystem::exists(script)) {
        exportScript(*design(kTables), script);
        // Without statistics the server would plan pg_dump's queries badly.
        runCommand("psql --no-psqlrc --quiet --set=ON_ERROR_STOP=1 --file=" + script + " --command=ANALYZE" + kServer);
    }
    return wallSeconds([] { runCommand("pg_dump --schema-only --file=" + scratchFile("dump.sql") + kServer); });
}

double changeDatabaseType(int tables) {
    const auto model = drawnDesign(tables);
    return cpuSeconds([&] { check(*model, model->cmdSetDatabaseType(DatabaseTypeMySQL)); });
}

/// Deletes every table one by one, the first first, then undoes all of it.
double deleteAndUndo(int tables) {
    const auto model = drawnDesign(tables);
    const double seconds = cpuSeconds([&] {
        while (model->numberOfModelTables() > 0) check(*model, model->cmdDeleteModelTable(model->modelTableAtIndex(0)));
        model->gotoCommand(nullptr);
    });
    require(model->numberOfModelTables() == tables, "not all tables came back");
    return seconds;
}

/// Tables that each have an index `idx_b`, as real MySQL schemas repeat index names, moved to PostgreSQL, where the
/// indexes of a schema share one set of names: all of them but the first of each schema are renamed apart. With
/// `tablesPerSchema`, the tables lie in schemas of that many each, and else in none. With `undone`, the move is made
/// unclocked, and undoing and redoing it is clocked.
double renameApart(int tables, int tablesPerSchema = 0, bool undone = false) {
    auto model = emptyDesign();
    model->setDatabaseType(DatabaseTypeMySQL);
    PWModelDBSchema* schema = nullptr;
    for (int i = 0; i < tables; ++i) {
        if (tablesPerSchema > 0 && i % tablesPerSchema == 0) {
            check(*model, model->createModelDBSchema(&schema, "schema_" + std::to_string(i / tablesPerSchema)));
        }
        PWModelTable* table = nullptr;
        check(*model, model->createModelTable(&table, "table_" + std::to_string(i)));
        if (schema) check(*model, table->setModelDBSchema(schema));
        check(*model, table->createModelIndex(nullptr, "idx_b"));
    }
    const auto move = [&] { check(*model, model->cmdSetDatabaseType(DatabaseTypePostgreSQL)); };
    const auto undoAndRedo = [&] {
        model->undo();
        model->redo();
    };
    if (undone) move();
    const double seconds = undone ? cpuSeconds(undoAndRedo) : cpuSeconds(move);
    const int perSchema = tablesPerSchema > 0 ? std::min(tables, tablesPerSchema) : tables;
    require(
        model->modelTableAtIndex(1)->modelIndexAtIndex(0)->nameText() == "idx_b_copy_" + std::to_string(perSchema - 1),
        "the indexes are not renamed apart");
    return seconds;
}

/// Deletes a column that `indexes` indexes of its table list beside another, and undoes that.
double deleteColumnOfManyIndexes(int indexes) {
    const auto model = emptyDesign();
    PWModelTable* table = nullptr;
    check(*model, model->createModelTable(&table, "wide"));
    PWModelField* kept = nullptr;
    PWModelField* deleted = nullptr;
    check(*model, table->createModelField(&kept, "kept"));
    check(*model, table->createModelField(&deleted, "deleted"));
    for (int i = 0; i < indexes; ++i) {
        PWModelIndex* index = nullptr;
        check(*model, table->createModelIndex(&index, ("index_" + std::to_string(i)).c_str()));
        index->addModelIndexField(kept);
        index->addModelIndexField(deleted);
    }
    const double seconds = cpuSeconds([&] {
        check(*model, table->cmdDeleteModelField(deleted, /*cascade=*/false));
        model->undo();
    });
    require(table->modelIndexAtIndex(indexes - 1)->numberOfModelIndexFields() == 2, "the deletion is not undone");
    return seconds;
}

/// Loads a table of 1,000 columns that all have one name, as earlier versions' plain rename could leave them, or else
/// each its own: a column of a taken name is read under a derived one.
double loadColumnsNamed(bool alike) {
    const auto model = emptyDesign();
    PWModelTable* table = nullptr;
    check(*model, model->createModelTable(&table, "wide"));
    for (int i = 0; i < 1000; ++i) check(*model, table->createModelField(nullptr, ("c" + std::to_string(i)).c_str()));
    GModel record;
    check(*model, model->save(record));
    if (alike) {
        for (GModelField& column : *record.mutable_table(0)->mutable_field()) column.set_name("c");
    }
    const auto target = emptyDesign();
    return cpuSeconds([&] { check(*target, target->load(record)); });
}

/// Loads the drawn design with one value that earlier versions' setters took and the rules now refuse, a column's
/// scale beyond the largest, or else the sound design: a repair costs the entry that it repairs. The least of a few
/// loads, since the limit lies closer to 1 than the spread of one load's time on a busy machine.
double loadRepairing(bool oneRepair) {
    constexpr int kTable = kTables / 2;
    constexpr int kColumn = 3;
    constexpr int kLoads = 3;
    GModel record;
    require(record.ParseFromString(readFile(savedDesign(kTables))), "the saved design does not parse");
    if (oneRepair) record.mutable_table(kTable)->mutable_field(kColumn)->set_decimal(5000);
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kLoads; ++i) {
        const auto target = emptyDesign();
        least = std::min(least, cpuSeconds([&] { check(*target, target->load(record)); }));
        require(target->modelTableAtIndex(kTable)->modelFieldAtIndex(kColumn)->getDecimal() <= 1000,
                "the scale is not repaired");
    }
    return least;
}

}  // namespace

void addModelFigures() {
    addGrowth("build", build);
    addGrowth("save", save);
    addGrowth("load", load);
    addGrowth("export", [](int tables) { return exportAll(tables, cpuSeconds); });
    addGrowth("compare", [](int tables) { return compareEqual(tables, cpuSeconds); });
    addGrowth("compare_views_over_drops", compareViewsOverDrops);
    addGrowth("change_database_type", changeDatabaseType);
    addGrowth("delete_undo", deleteAndUndo);
    addGrowth("delete_column_of_many_indexes", deleteColumnOfManyIndexes);
    addRatio("growth/rename_apart", 4.4, std::bind_front(renameApart, 1000, 0, false),
             std::bind_front(renameApart, 250, 0, false));
    addGrowthPerDoubling(
        "growth/rename_apart_over_schemas", 1.1, [](int tables) { return renameApart(tables, 125); }, 1000, 16000);
    addGrowthPerDoubling(
        "growth/rename_apart_over_small_schemas", 1.1, [](int tables) { return renameApart(tables, 8); }, 1000, 16000);
    addGrowthPerDoubling(
        "growth/undo_rename_apart_over_small_schemas", 1.1, [](int tables) { return renameApart(tables, 8, true); },
        1000, 16000);
    addRatio("load/columns_of_one_name", 6, std::bind_front(loadColumnsNamed, true),
             std::bind_front(loadColumnsNamed, false));
    addRatio("load/one_repaired_value", 1.02, std::bind_front(loadRepairing, true),
             std::bind_front(loadRepairing, false));
    addRatio("load/protobuf_parse", 4, std::bind_front(load, kTables), parseRecord);
    addRatio("save/protobuf_parse", 4, std::bind_front(save, kTables), parseRecord);
    addRatio("export/pg_dump", 0.1, std::bind_front(exportAll, kTables, wallSeconds), dumpSchema);
    addRatio("compare/pg_dump", 0.25, std::bind_front(compareEqual, kTables, wallSeconds), dumpSchema);
    addAmount("peak_memory_mb", 150, [] { return memoryToLoad(); });
    addAmount("png_peak_memory_beyond_load_mb", 150, memoryToDrawBeyondLoad);
}

}  // namespace bench
