#include <memory>

#include "model/table/TableFixture.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "support/Picture.h"

namespace plotweave::test {
namespace {

/// Boxes paint the screen from a cached bitmap, which an edit has to drop.
class Redraw : public TableFixture {
protected:
    Picture onScreen() const { return renderDiagram(*diagram, PWMakeRect(0, 0, 900, 600), PWPaintTypeScreen); }

    Picture paintedAfresh() const {
        for (PWDiagramObject* shape : *diagram->getShapes()) shape->invalidateSurface();
        return onScreen();
    }

    /// Runs `edit` and checks that the screen follows it and its undo. The edit is left in place.
    template <class Edit>
    void expectShown(Edit edit) {
        const Picture before = paintedAfresh();
        ASSERT_EQ(edit(), PWStatusSuccess);
        const Picture after = onScreen();
        EXPECT_FALSE(after == before);
        EXPECT_TRUE(after == paintedAfresh());
        model->undo();
        EXPECT_TRUE(onScreen() == before);
        model->redo();
    }

    PWDiagram* diagram = nullptr;
};

TEST_F(Redraw, FollowsAColumnsTypeInEveryBoxOfTheTable) {
    a->setType("int4");
    diagram = drawAll(*model);
    diagram->addDiagramObject(new PWDiagramTable(table, diagram, {500, 300}));
    expectShown([&] { return a->cmdSetModelFieldType("varchar"); });
    expectShown([&] { return a->cmdSetModelFieldLength(5); });
}

TEST_F(Redraw, FollowsAPrimaryKeyThatIsReplacedWhole) {
    diagram = drawAll(*model);
    PWModelPrimaryKey* key = table->getModelPrimaryKey();
    const std::unique_ptr<PWModelPrimaryKey> wanted(key->copy());
    wanted->setModelFieldPrimaryKey(b, 0, true);
    expectShown([&] { return key->cmdSetModelPrimaryKey(wanted.get()); });
}

TEST_F(Redraw, FollowsAForeignKeyToAnotherColumnOrTable) {
    PWModelField* elsewhere = addColumn("x", addTable("u"));
    PWModelRelation* relation = addRelation("fk", a, addColumn("id", addTable("target")));
    diagram = drawAll(*model);
    diagram->setDiagramNotation(PWDiagramNotationIDEF1X);
    for (PWModelField* column : {b, elsewhere}) {
        const std::unique_ptr<PWModelRelation> wanted(relation->copy());
        wanted->setSourceTable(column->getModelTable());
        wanted->setSourceFields({column});
        expectShown([&] { return relation->cmdSetModelRelation(wanted.get()); });
    }
}

}  // namespace
}  // namespace plotweave::test
