#include <memory>

#include "model/table/TableFixture.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/ModelObjectAccess.h"
#include "plotweave/undo/Recording.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Column b is the second of three key columns, and every kind of object that can use a column uses it.
class ColumnDeletion : public TableFixture {
protected:
    ColumnDeletion() {
        for (PWModelField* column : {a, b, c}) column->setModelFieldPrimaryKey(true);
        addIndex("on_b", a)->addModelIndexField(b);
        addIndex("on_c", c);

        PWModelUnique* unique = nullptr;
        table->createModelUnique(&unique, "unique_b");
        unique->addModelUniqueField(b, PWModelFieldOrderNone, "");
        PWModelExclude* exclude = nullptr;
        table->createModelExclude(&exclude, "exclude_b");
        exclude->addModelExcludeElement("lower(a)", "=");
        exclude->addModelExcludeElement(b, "=");
        table->createModelTrigger(&trigger, "on_update");
        for (PWModelField* column : {b, c, b}) trigger->addModelTriggerField(column);

        // A table of the same name in another schema, with a column of the same name.
        PWModelField* twin = addColumn("b", addTable("t", "other"));
        addRelation("from_b", b, twin);
        addRelation("to_b", twin, b);
        addRelation("to_twin", c, twin);
        addRelation("from_twin", twin, a);
        model->resetHistory();
    }

    PWModelTrigger* trigger = nullptr;
};

TEST_F(ColumnDeletion, TakesAllThatUsesTheColumnAsOneStep) {
    drawAll(*model);
    expectOneStep([&] { return table->cmdDeleteModelField(b, true); });

    EXPECT_THAT(namesOf(*table->getFields()), ElementsAre("a", "c"));
    EXPECT_THAT(keyColumns(), ElementsAre("a", "c"));
    EXPECT_THAT(namesOf(*table->getIndexes()), ElementsAre("on_c"));
    EXPECT_THAT(*table->getUniques(), IsEmpty());
    EXPECT_THAT(*table->getExcludes(), IsEmpty());
    EXPECT_THAT(namesOf(model->getModelRelations()), ElementsAre("to_twin", "from_twin"));
    ASSERT_EQ(trigger->numberOfModelTriggerFields(), 1);
    EXPECT_EQ(trigger->modelTriggerFieldAtIndex(0)->getField(), c);
    EXPECT_EQ(a->getContainInIndex(), 0);
    EXPECT_EQ(c->getContainInIndex(), 1);

    model->undo();
    EXPECT_EQ(b->getContainInIndex(), 1);
    EXPECT_EQ(c->getContainInIndex(), 2);
    model->redo();
    EXPECT_EQ(c->getContainInIndex(), 1);
}

TEST_F(ColumnDeletion, ACallersListBringsAllBack) {
    const std::string before = snapshot(*model);
    CMDList commands;
    ASSERT_EQ(table->cmdDeleteModelField(b, true, &commands), PWStatusSuccess);
    EXPECT_EQ(model->getUndoCount(), 0);
    rollBack(model.get(), commands);
    EXPECT_EQ(snapshot(*model), before);
}

/// A file names a column by its name, so nothing may keep a column that the table no longer has.
TEST_F(ColumnDeletion, WithoutCascadeWhatUsesTheColumnStaysWithoutItInTheSameStep) {
    PWModelTable* other = model->modelTableWithNameAndSchema("t", "other");
    PWModelRelation* pairs = addRelation("pairs", a, addColumn("x", other));
    pairs->addSourceField(b);
    pairs->addTargetField(other->modelFieldWithName("b"));
    drawAll(*model);
    model->resetHistory();

    expectOneStep([&] { return table->cmdDeleteModelField(b, false); });
    EXPECT_THAT(keyColumns(), ElementsAre("a", "c"));
    EXPECT_THAT(namesOf(*table->getIndexes()), ElementsAre("on_b", "on_c"));
    EXPECT_FALSE(table->modelIndexWithName("on_b")->isFoundIndexField("b"));
    EXPECT_TRUE(table->modelIndexWithName("on_b")->isFoundIndexField("a"));
    EXPECT_EQ(table->modelUniqueAtIndex(0)->numberOfModelUniqueFields(), 0);
    ASSERT_EQ(table->modelExcludeAtIndex(0)->numberOfModelExcludeElements(), 1);
    EXPECT_EQ(table->modelExcludeAtIndex(0)->modelExcludeElementAtIndex(0)->getExpression(), "lower(a)");
    ASSERT_EQ(trigger->numberOfModelTriggerFields(), 1);
    EXPECT_EQ(trigger->modelTriggerFieldAtIndex(0)->getField(), c);
    // A relation loses the pairs that hold the column, and keeps its connectors.
    EXPECT_EQ(model->numberOfModelRelations(), 5);
    EXPECT_THAT(*pairs->getSourceFields(), ElementsAre(a));
    EXPECT_THAT(namesOf(*pairs->getTargetFields()), ElementsAre("x"));
    for (const PWModelRelation* relation : model->getModelRelations()) {
        if (relation == pairs || relation->nameText().ends_with("twin")) continue;
        EXPECT_TRUE(relation->getSourceFields()->empty() && relation->getTargetFields()->empty())
            << relation->getName();
    }
    EXPECT_EQ(model->getActiveDiagram()->getRelations()->size(), 5U);

    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
    // Nothing points to the column once its step is gone.
    model->resetHistory();
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

TEST_F(ColumnDeletion, AnotherTablesColumnIsRefusedBeforeAnythingChanges) {
    PWModelField* twin = model->modelTableWithNameAndSchema("t", "other")->modelFieldAtIndex(0);
    expectNoStep(PWStatusModelFieldNotExist, [&] { return table->cmdDeleteModelField(twin, true); });
}

/// A column that a step already holds cannot go on the shelf of deleted columns: the deletion is refused whole, and
/// the column stays listed and in the key, with every use of it.
TEST_F(ColumnDeletion, AColumnThatCannotBeShelvedIsRefusedBeforeAnythingChanges) {
    ModelObjectAccess::setHeldByStep(*b, true);
    expectNoStep(PWStatusModelFieldNotExist, [&] {
        const PWStatus status = table->cmdDeleteModelField(b, true);
        EXPECT_EQ(model->getLastStatus(), status);
        return status;
    });
    ModelObjectAccess::setHeldByStep(*b, false);
    EXPECT_EQ(table->indexOfModelField(b), 1);
    EXPECT_THAT(keyColumns(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

TEST_F(ColumnDeletion, ALateFailureUndoesTheEarlierSteps) {
    // The host takes the second relation away while it hears of the first.
    PWModelRelation* second = model->modelRelationAtIndex(1);
    TestHost host;
    host.listenTo(*model);
    host.onMessage = [&](const TestHost::Message&) { model->delModelRelation(second); };
    const std::unique_ptr<PWModelRelation> taken(second);

    EXPECT_EQ(table->cmdDeleteModelField(b, true), PWStatusModelRelationNotExist);
    model->registerCallback(nullptr, nullptr);
    EXPECT_EQ(model->getLastStatus(), PWStatusModelRelationNotExist);
    EXPECT_EQ(model->getUndoCount(), 0);
    EXPECT_NE(table->modelRelationWithName("from_b"), nullptr);
    EXPECT_EQ(table->indexOfModelField(b), 1);
}

}  // namespace
}  // namespace plotweave::test
