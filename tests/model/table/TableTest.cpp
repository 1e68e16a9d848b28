/*
 * Covers the table itself: its columns, its other children, its name, its schema and its
 * relations. Most edits go through the fixture's history checks, which also leave the edit applied
 * for the lines that follow. The schema tests rely on schemas coming and going with the tables in
 * them, so one move may touch the schema list and the text of views in a single step.
 */
#include <memory>
#include <set>
#include <string>

#include "model/table/TableFixture.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/commands/ObjectCommands.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Table = TableFixture;

TEST_F(Table, ColumnNamesFollowTheCaseRule) {
    addColumn("field 1");
    addColumn("Field 3");
    // PostgreSQL tells case apart here, so "field 1" does not block "Field 1".
    EXPECT_EQ(table->getNewFieldName(), "Field 1");
    EXPECT_EQ(table->modelFieldWithName("A"), nullptr);

    model->setDatabaseType(DatabaseTypeMySQL);
    // Under MySQL "field 1" takes "Field 1" as well, so the first free number is 2.
    EXPECT_STREQ(addColumn(nullptr)->getName(), "Field 2");
    EXPECT_EQ(table->getAvailableFieldName("A", "_"), "A_1");
    EXPECT_EQ(table->getAvailableFieldName("d", "_"), "d");
    // Starts as a valid pointer, to show that a refused creation sets it to null.
    PWModelField* refused = a;
    EXPECT_EQ(table->createModelField(&refused, "A"), PWStatusModelFieldAlreadyExist);
    EXPECT_EQ(refused, nullptr);
}

TEST_F(Table, EachKindOfChildIsCreatedRefusedAndDeletedUndoably) {
    // The member pointers let one body serve all kinds of child, with Child deduced from the
    // create call.
    const auto exercise = [this]<class Child>(PWStatus (PWModelTable::*create)(Child**, const char*, CMDList*),
                                              PWStatus (PWModelTable::*remove)(Child*, CMDList*),
                                              const std::string& name, PWStatus taken, PWStatus missing) {
        SCOPED_TRACE(name);
        Child* first = nullptr;
        // After the undo and redo inside this check, first must still point to the child in the
        // table, because the deletion below uses it.
        expectOneStep([&] { return (table->*create)(&first, name.c_str(), nullptr); });
        // A caller that does not need the new child may pass null for the pointer.
        expectOneStep([&] { return (table->*create)(nullptr, (name + "2").c_str(), nullptr); });
        // The refusal must leave first usable, unlike the plain createModelField, which sets its
        // pointer to null.
        expectNoStep(taken, [&] { return (table->*create)(&first, name.c_str(), nullptr); });
        expectOneStep([&] { return (table->*remove)(first, nullptr); });
        expectNoStep(missing, [&] { return (table->*remove)(first, nullptr); });
    };
    using T = PWModelTable;
    // Each run leaves its second child behind, such as "index2". The names differ by kind because
    // indexes, uniques and exclusion constraints share theirs in PostgreSQL.
    exercise(&T::cmdCreateModelIndex, &T::cmdDeleteModelIndex, "index", PWStatusModelIndexAlreadyExist,
             PWStatusModelIndexNotExist);
    exercise(&T::cmdCreateModelUnique, &T::cmdDeleteModelUnique, "unique", PWStatusModelUniqueNameIsNotAvailable,
             PWStatusModelUniqueNotExist);
    exercise(&T::cmdCreateModelCheck, &T::cmdDeleteModelCheck, "check", PWStatusModelCheckNameIsNotAvailable,
             PWStatusModelCheckNotExist);
    exercise(&T::cmdCreateModelExclude, &T::cmdDeleteModelExclude, "exclude", PWStatusModelExcludeNameIsNotAvailable,
             PWStatusModelExcludeNotExist);
    exercise(&T::cmdCreateModelRule, &T::cmdDeleteModelRule, "rule", PWStatusModelRuleAlreadyExist,
             PWStatusModelRuleNotExist);
    exercise(&T::cmdCreateModelTrigger, &T::cmdDeleteModelTrigger, "trigger", PWStatusModelTriggerAlreadyExist,
             PWStatusModelTriggerNotExist);
}

TEST_F(Table, AColumnIsCreatedUndoablyUnlessItsNameIsTaken) {
    PWModelField* created = nullptr;
    // A null name asks for a generated one, which the next line shows to be "Field 1".
    expectOneStep([&] { return table->cmdCreateModelField(&created, nullptr); });
    expectNoStep(PWStatusModelFieldAlreadyExist, [&] { return table->cmdCreateModelField(&created, "Field 1"); });
    EXPECT_EQ(table->modelFieldAtIndex(3), created);
}

TEST_F(Table, MovingAColumnShiftsThoseBetween) {
    // Positions count from 0, so a goes from first to last: a, b, c becomes b, c, a.
    expectOneStep([&] { return table->cmdMoveModelField(a, 2); });
    EXPECT_THAT(namesOf(*table->getFields()), ElementsAre("b", "c", "a"));
    expectNoStep(PWStatusModelFieldError, [&] { return table->cmdMoveModelField(a, 2); });
    // Position 3 is past the last column. The plain call succeeds without changing anything, while
    // the command above reports an error for a move to the same place.
    expectNoStep(PWStatusSuccess, [&] { return table->moveModelField(a, 3); });
    // The copy has the same name as a but is not in the table, so the column must be looked up by
    // identity.
    const std::unique_ptr<PWModelField> stranger(a->copy());
    expectNoStep(PWStatusModelFieldNotExist, [&] { return table->cmdMoveModelField(stranger.get(), 0); });
}

TEST_F(Table, RenamingTestsTheNameInItsSchemaAndTellsTheHost) {
    model->cmdCreateModelView(nullptr, "v", nullptr);
    addTable("elsewhere", "s");
    TestHost host;
    host.listenTo(*model);

    EXPECT_EQ(table->rename(nullptr, nullptr), PWStatusNewNameCannotBeEmpty);
    EXPECT_EQ(table->rename("v", nullptr), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(table->rename("elsewhere", "s"), PWStatusNameUsedByOtherObject);
    EXPECT_THAT(host.updates, IsEmpty());
    // Allowed, because the other "elsewhere" is in schema s and this name is tested without a
    // schema.
    EXPECT_EQ(table->rename("elsewhere", nullptr), PWStatusSuccess);
    // Renaming to its own name succeeds and still tells the host, hence two updates below.
    EXPECT_EQ(table->rename(table->getName(), nullptr), PWStatusSuccess);
    EXPECT_STREQ(table->getName(), "elsewhere");
    EXPECT_THAT(host.updateKinds(), ElementsAre(PWUpdateTableRenamed, PWUpdateTableRenamed));
    // host is a local and goes before the fixture's model does, so the callback is removed first.
    model->registerCallback(nullptr, nullptr);
}

TEST_F(Table, ARenameIsReplayedUnlessTheNameIsReallyTaken) {
    // The relation starts with an empty name, so undoing the rename has to restore "" without
    // taking it for a clash.
    PWModelRelation* relation = addRelation("", a, b);
    expectOneStep([&] { return relation->cmdRename("named", nullptr); });

    table->rename("u", nullptr);
    // Built by hand to match the rename just made, with the old name first. Undoing it would need
    // "t", which the next line gives to a new table, so it must fail and leave "u".
    CMDRenameModelObject rename(table, "t", "u");
    addTable("t");
    EXPECT_FALSE(rename.UnExecute());
    EXPECT_STREQ(table->getName(), "u");
}

TEST_F(Table, MovingToASchemaCreatesItDeletesTheEmptiedOneAndRewritesViews) {
    table->cmdSetModelDBSchema("stock");
    PWModelView* view = nullptr;
    model->cmdCreateModelView(&view, "v", nullptr);
    view->setSelectSQL("SELECT a FROM stock.t");

    // One step covers creating "sales", deleting "stock", which lost its only table, and rewriting
    // the view.
    expectOneStep([&] { return table->cmdSetModelDBSchema("sales"); });
    EXPECT_THAT(namesOf(model->getModelDBSchemas()), ElementsAre("sales"));
    EXPECT_EQ(table->getModelDBSchema()->getTableCount(), 1);
    EXPECT_EQ(table->formatDBSchemaIdent(true), "\"sales\".");
    EXPECT_THAT(view->getSelectSQL(), HasSubstr("sales"));
    expectNoStep(PWStatusSuccess, [&] { return table->cmdSetModelDBSchema("sales"); });
}

TEST_F(Table, ASchemaWithATableOrViewOfTheNameIsRefused) {
    table->cmdSetModelDBSchema("home");
    addTable("t", "with_table");
    model->cmdCreateModelView(nullptr, "t", "with_view");
    // A view of the same name without a schema blocks the case "", which would move the table out
    // of "home".
    model->cmdCreateModelView(nullptr, "t", nullptr);
    for (const char* schema : {"with_table", "with_view", ""}) {
        expectNoStep(PWStatusNameUsedByOtherObject, [&] { return table->cmdSetModelDBSchema(schema); });
    }
}

TEST_F(Table, ASchemaIsNotTakenOutFromUnderItsTable) {
    // A plain removal would leave the table in a schema that no deletion finds, and the file without its entry.
    ASSERT_EQ(table->cmdSetModelDBSchema("held"), PWStatusSuccess);
    PWModelDBSchema* held = table->getModelDBSchema();
    EXPECT_EQ(model->removeModelObject(held), PWStatusModelDBSchemaNotEmpty);
    EXPECT_EQ(model->indexOfModelDBSchema(held), 0);
    // Moving the only table away empties "held", so it is removed as part of the same step.
    expectOneStep([&] { return table->cmdSetModelDBSchema("sales"); });
    EXPECT_EQ(model->indexOfModelDBSchema(held), -1);
}

TEST_F(Table, KnowsItsUniqueAndForeignKeys) {
    PWModelField* referenced = addColumn("id", addTable("other"));
    EXPECT_FALSE(table->isDependent());
    PWModelRelation* relation = addRelation("fk", c, referenced);
    EXPECT_TRUE(table->isDependent());
    // Only the table that holds the foreign key is dependent, and only there is the relation
    // listed.
    EXPECT_FALSE(referenced->getModelTable()->isDependent());
    EXPECT_EQ(table->modelRelationWithName("fk"), relation);
    EXPECT_EQ(referenced->getModelTable()->indexOfModelRelation(relation), -1);

    addIndex("plain", a);
    EXPECT_FALSE(table->hasUniqueConstraint());
    // An index can be unique by its type or by its flag, and either must count.
    addIndex("by_type", b)->setType(PWModelIndexTypeUnique);
    PWModelIndex* byFlag = addIndex("by_flag", c);
    byFlag->setUnique(true);
    // An entry made from an expression has no column and must not put a null into the set.
    byFlag->addModelIndexField("lower(a)");
    // The set starts with a, which is in no unique index, so the call has to empty it first.
    std::set<PWModelField*> unique{a};
    table->getUniqueModelFields(unique);
    EXPECT_THAT(unique, UnorderedElementsAre(b, c));

    // One call on the table must reach its columns, indexes, relations and primary key.
    table->setAllSyncStatus(PWModelSyncStatusDifferent);
    for (const PWModelObject* part : std::vector<PWModelObject*>{a, byFlag, relation, table->getModelPrimaryKey()}) {
        EXPECT_EQ(part->getSyncStatus(), PWModelSyncStatusDifferent);
    }
}

}  // namespace
}  // namespace plotweave::test
