/*
 * Checks the settings of a whole model, namely its database, version, case rule and level, and
 * what a change of each does to the objects and to the history. A new database or case rule can
 * force tables apart by name, and that renaming must belong to the same step. A new level is no
 * step and clears the history instead. A test that reads messages attaches its host after the
 * setup, so that the host hears only of what the test does. The last test imports tables from
 * another database, gathers its commands in a list and records them as one step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

// Makes a table with the single column c. With a list, the creation joins the caller's commands,
// as an import needs; without one it is a step of its own, which is why callers reset the history
// afterwards.
PWModelTable* addTable(PWModel& model, const char* name, const char* columnType, CMDList* commands = nullptr) {
    PWModelTable* table = nullptr;
    PWModelField* column = nullptr;
    model.cmdCreateModelTable(&table, name, "", commands);
    table->createModelField(&column, "c");
    column->setType(columnType);
    return table;
}

std::string typeOf(const PWModelTable* table) {
    return table->modelFieldAtIndex(0)->getType();
}

TEST(Settings, ANewTypeRenamesApartInTheSameStep) {
    // With the unique, the name that SQLite finds free is taken under PostgreSQL, whose indexes share the tables'
    // names: redo must still give it back.
    for (const char* uniqueName : {"", "t_copy_1"}) {
        SCOPED_TRACE(uniqueName);
        const auto model = makeModel(DatabaseTypePostgreSQL);
        addTable(*model, "T", "int4");
        PWModelTable* lower = addTable(*model, "t", "int4");
        // In PostgreSQL this constraint occupies the name t_copy_1 among the tables' names too.
        // The conversion renames under SQLite's rules, where the name is free, but a redo that
        // checked it under the old rules would choose another.
        if (*uniqueName) lower->createModelUnique(nullptr, uniqueName);
        model->resetHistory();
        const std::string before = snapshot(*model);

        model->cmdSetDatabaseType(DatabaseTypeSQLite);
        // T and t are two names in PostgreSQL and one in SQLite, so the later table gives way.
        EXPECT_STREQ(lower->getName(), "t_copy_1");
        const std::string after = snapshot(*model);
        model->undo();
        EXPECT_EQ(snapshot(*model), before);
        model->redo();
        EXPECT_EQ(snapshot(*model), after);
    }
}

TEST(Settings, ANewCaseRuleRenamesApartInTheSameStep) {
    TestHost host;
    const auto model = makeModel(DatabaseTypeMySQL);
    addTable(*model, "T", "int");
    const PWModelTable* lower = addTable(*model, "t", "int");
    model->resetHistory();
    host.listenTo(*model);

    model->cmdSetModelCaseSensitivity(PWModelCaseInsensitive);
    // Setting the same rule again must record nothing, hence the count of one below.
    model->cmdSetModelCaseSensitivity(PWModelCaseInsensitive);
    EXPECT_STREQ(lower->getName(), "t_copy_1");
    ASSERT_EQ(model->getUndoCount(), 1);
    // This test registers no format function, and the text of the step is the bare message key.
    EXPECT_EQ(host.historyChanges.back().text, "PWCMDSetModelCaseSensitivityInsenstive");
    model->undo();
    EXPECT_STREQ(lower->getName(), "t");
    EXPECT_EQ(model->getModelCaseSensitivity(), PWModelCaseSensitive);
}

TEST(Settings, EveryTypeIsAStepButOnlyANewVersion) {
    TestHost host;
    const auto model = makeModel(DatabaseTypeMySQL);
    const PWModelTable* table = addTable(*model, "t", "year");
    model->resetHistory();
    host.listenTo(*model);
    // The lookup knows one word, generic, and answers any other key with a pattern. Put together,
    // they give the text Change to no database.
    model->registerLocalizedFormatFunction(
        [](const char* key) { return std::string_view(key) == "generic" ? "no database" : "Change to %s"; });

    // The model is a MySQL one already, yet this counts: with MariaDB and the generic type it
    // makes the three steps expected below.
    model->cmdSetDatabaseType(DatabaseTypeMySQL);
    model->cmdSetDatabaseType(DatabaseTypeMariaDB);
    EXPECT_EQ(typeOf(table), "year");
    model->cmdSetDatabaseType(DatabaseTypeGeneric);
    EXPECT_EQ(host.historyChanges.back().text, "Change to no database");
    EXPECT_EQ(model->getUndoCount(), 3);

    model->registerLocalizedFormatFunction(nullptr);
    const int oldVersion = model->getDatabaseVersion();
    model->cmdSetDatabaseVersion(version(5, 7));
    // Repeats the version and must not be a step. If it were, the single undo would stop at 5.7
    // instead of reaching the old version.
    model->cmdSetDatabaseVersion(version(5, 7));
    model->undo();
    EXPECT_EQ(model->getDatabaseVersion(), oldVersion);
}

TEST(Settings, ALowerLevelHasNoDatabase) {
    const auto model = makeModel(DatabaseTypeMySQL);
    const PWModelTable* table = addTable(*model, "t", "mediumint");
    model->cmdSetModelLevel(PWModelLevelLogical);
    EXPECT_EQ(typeOf(table), "INT");

    // At the logical level these two calls have no lasting effect: back at the physical level the
    // model is still generic, with version 1.
    model->cmdSetDatabaseType(DatabaseTypePostgreSQL);
    model->cmdSetDatabaseVersion(version(15));
    model->cmdSetModelLevel(PWModelLevelPhysical);
    EXPECT_EQ(model->getDatabaseType(), DatabaseTypeGeneric);
    EXPECT_EQ(model->getDatabaseVersion(), version(1));
}

/// No step can be undone across a change of level, which is none itself: undone, the steps before it would meet a
/// model of other types and names than those they were made on.
TEST(Settings, AChangeOfLevelClearsTheHistoryAndCountsAsAChange) {
    TestHost host;
    const auto model = makeModel(DatabaseTypeMySQL);
    addTable(*model, "T", "int");
    const PWModelTable* lower = addTable(*model, "t", "mediumint");
    PWModelView* view = nullptr;
    model->cmdCreateModelView(&view, "v", "");
    drawAll(*model);
    // The view selects from t, so the renaming of that table has to reach the view's SQL and its
    // connector as well.
    view->cmdSetSelectSQL("SELECT c FROM t");
    model->cmdSetDatabaseType(DatabaseTypePostgreSQL);
    // Makes sure that there is a history to lose; without one, the checks for zero below would
    // prove nothing.
    ASSERT_GT(model->getUndoCount(), 0);
    host.listenTo(*model);

    // The tables are renamed apart, which rewrites the view and renews its connector: the steps that did so go too.
    model->cmdSetModelLevel(PWModelLevelLogical);
    EXPECT_EQ(model->getUndoCount(), 0);
    EXPECT_EQ(model->getRedoCount(), 0);
    ASSERT_FALSE(host.historyChanges.empty());
    EXPECT_EQ(host.historyChanges.back().type, HistoryCleared);
    EXPECT_STRNE(lower->getName(), "t");
    const std::string converted = snapshot(*model);
    // With the history empty, undo has to be a call that does nothing.
    model->undo();
    EXPECT_EQ(snapshot(*model), converted);
    EXPECT_EQ(model->getDatabaseType(), DatabaseTypeGeneric);

    const std::size_t messages = host.historyChanges.size();
    // The level is already logical, so the host must get no further message.
    model->cmdSetModelLevel(PWModelLevelLogical);
    EXPECT_EQ(host.historyChanges.size(), messages);

    // As saved, with nothing to undo, the model still differs from its file.
    model->resetHistory();
    model->cmdSetModelLevel(PWModelLevelConceptual);
    // The change of level adds no step, so the modified state cannot come from the count of steps
    // alone.
    EXPECT_TRUE(model->getModified());
}

TEST(Import, ConvertsOnlyTheNewTablesAndIsOneStep) {
    TestHost host;
    const auto model = makeModel(DatabaseTypePostgreSQL);
    PWModelTable* replaced = addTable(*model, "replaced", "int4");
    const PWModelTable* kept = addTable(*model, "kept", "int4");
    model->resetHistory();
    host.listenTo(*model);
    const std::string before = snapshot(*model);

    // Collects the commands between startImport and endImport. The deletion and the new table go
    // into this list and not into the history, and endImport makes one step of them.
    CMDList* commands = model->startImport();
    model->cmdDeleteModelTable(replaced, commands);
    PWModelTable* imported = addTable(*model, "imported", "bigint", commands);
    imported->setTableType("InnoDB");
    PWModelIndex* index = nullptr;
    imported->createModelIndex(&index, "ix");
    index->addModelIndexField(imported->modelFieldAtIndex(0));
    index->setMethod("btree");
    // The first argument is the database that the tables come from. Only the imported table is
    // converted from it to PostgreSQL: bigint becomes int8, the InnoDB table type is dropped and
    // btree becomes B-Tree, while the int4 column of kept is left alone.
    model->endImport(DatabaseTypeMySQL, commands, "Import from shop");

    EXPECT_EQ(typeOf(kept), "int4");
    EXPECT_EQ(typeOf(imported), "int8");
    EXPECT_EQ(imported->getTableType(), nullptr);
    EXPECT_EQ(index->getMethod(), "B-Tree");
    EXPECT_EQ(host.historyChanges.back().text, "Import from shop");
    const std::string after = snapshot(*model);
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
    model->redo();
    EXPECT_EQ(snapshot(*model), after);

    // An import that brings nothing and has no description is still a step, the second, but leaves
    // the model as it was.
    model->endImport(DatabaseTypeMySQL, model->startImport(), nullptr);
    EXPECT_EQ(model->getUndoCount(), 2);
    EXPECT_EQ(snapshot(*model), after);
}

}  // namespace
}  // namespace plotweave::test
