#include <functional>
#include <memory>
#include <string>

#include "model/table/TableFixture.h"
#include "plotweave/diagram/PWDiagram.h"
#include "support/TestViewer.h"

namespace plotweave::test {
namespace {

class Redraw : public TableFixture {
protected:
    /// Checks that `edit`, its undo and its redo each change the picture, and only where they ask for a repaint.
    template <class Edit>
    void expectShown(Edit edit) {
        TestViewer viewer(model.get());
        const auto expectRepainted = [&](auto change) {
            diagram->clearDirtyRect();
            viewer.clearMessages();
            const Picture screen = viewer.screenshot();
            change();

            const Picture wanted = viewer.screenshot();
            EXPECT_FALSE(screen == wanted);
            cairo_set_source_surface(screen.context(), wanted.surface(), 0, 0);
            for (const _PWRect& dirty : viewer.dirtyRects) addRect(screen.context(), dirty);
            cairo_fill(screen.context());
            EXPECT_TRUE(screen == wanted);
        };
        expectRepainted(edit);
        expectRepainted([&] { model->undo(); });
        expectRepainted([&] { model->redo(); });
    }

    PWDiagram* diagram = nullptr;
};

// A diagram shows a table in one box, as load reads it.
TEST_F(Redraw, FollowsAColumnsTypeInTheBoxOfTheTable) {
    a->setType("int4");
    diagram = drawAll(*model);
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

// A change that reaches many boxes asks for one repaint when it is done, not one for each box or column it touches,
// and the host's callback sees the change whole.
TEST_F(Redraw, AskOnceForTheRepaintOfAChangeOfManyTables) {
    for (int i = 0; i < 20; ++i) {
        PWModelTable* other = addTable(("u" + std::to_string(i)).c_str());
        for (const char* name : {"x", "y"}) addColumn(name, other)->setType("int4");
    }
    diagram = drawAll(*model);
    TestViewer viewer(model.get());
    // What the last box shows when the host is told to repaint.
    PWModelField* last = model->getModelTables().back()->getFields()->back();
    std::string shown;
    viewer.onMessage = [&](const TestHost::Message& message) {
        if (message.code == PWMessageDirtyRect) shown = last->getDiaplayType(PWDiagramNotationDefault);
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"database type", [&] { model->cmdSetDatabaseType(DatabaseTypeMySQL); }},
        {"undo", [&] { model->undo(); }},
        {"redo", [&] { model->redo(); }},
        {"column rename", [&] { a->cmdRenameModelField("renamed"); }},
    };
    for (const auto& [name, change] : cases) {
        viewer.clearMessages();
        change();
        EXPECT_EQ(viewer.dirtyRects.size(), 1U) << name;
        EXPECT_EQ(shown, last->getDiaplayType(PWDiagramNotationDefault)) << name;
    }
}

}  // namespace
}  // namespace plotweave::test
