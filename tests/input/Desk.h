#pragma once

#include <string>
#include <utility>
#include <vector>

#include "diagram/DrawnDesign.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/platform/CGContext.h"
#include "plotweave/undo/PWUndoManager.h"

namespace plotweave::test {

/// The drawn design in a window whose host repaints only what it is asked to.
class Desk : public DrawnDesign {
protected:
    Desk() {
        viewer.onMessage = [this](const TestHost::Message& message) {
            if (message.code == PWMessageBeginEdit) edited = recordAt<PWMsgBeginEditParam>(message.p1).object;
            if (message.code == PWMessageEndEdit) edited = nullptr;
            if (message.code == PWMessageRightClickMenu) menu = recordAt<PWMsgRightClickObjectParam>(message.p1);
        };
    }

    static _PWPoint centerOf(const PWDiagramObject* object) {
        return {PWMidX(object->getRect()), PWMidY(object->getRect())};
    }

    /// On the handle at the bottom right.
    static _PWPoint cornerOf(const PWDiagramObject* object) {
        return {PWMaxX(object->getRect()) - 4, PWMaxY(object->getRect()) - 4};
    }

    void dragBy(_PWPoint from, _PWPoint offset, std::uint32_t modifiers = 0) {
        viewer.drag(from, from + offset, modifiers);
    }

    /// Leaves the button down.
    void beginDrag(_PWPoint from, _PWPoint offset) {
        viewer.press(from);
        viewer.dragTo(from + _PWPoint{offset.x / 2, offset.y / 2});
        viewer.dragTo(from + offset);
    }

    void chooseShape(PWModeShape shape) {
        viewer.setPWMode(PWModeDrawShape);
        viewer.setPWModeShape(shape);
    }

    PWDiagram::Objects selection() const { return diagram->getSelectedDiagramObjects(); }

    /// Another foreign key, with its name showing.
    PWDiagramRelation* relate(PWDiagramTable* source, PWDiagramTable* target) {
        PWModelRelation* relation = nullptr;
        model->cmdCreateModelRelation(&relation, nullptr, nullptr, source->getModelTable(), target->getModelTable(),
                                      false);
        relation->addSourceField(source->getFieldAtColumIndex(0));
        relation->addTargetField(target->getFieldAtColumIndex(0));
        PWDiagramRelation* made = diagram->findDiagramRelationByModelRelation(relation);
        made->getLinkedName()->setVisible(true);
        return made;
    }

    /// Both ends of every connector lie beside their boxes, on the sides that their plugs point from.
    testing::AssertionResult connectorsAreOnTheirBoxes() const {
        for (PWDiagramObject* object : *diagram->getRelations()) {
            const PWDiagramRelationBase* each = asConnector(object);
            for (const bool source : {true, false}) {
                const _PWRect inner = (source ? each->getSourceDTable() : each->getTargetDTable())->getInnerRect();
                const auto* plug = source ? each->getSourceCardinalPlug() : each->getTargetCardinalPlug();
                const PWDirection side = plug->getPointingDirection();
                const _PWPoint end = source ? each->getVertices().front() : each->getVertices().back();
                if (side != PWDirectionNone && side == ring::sideOf(inner, end, 0, diagram->getRealSheetSize()) &&
                    PWIntersectsRect(plug->getRect(), inner)) {
                    continue;
                }
                return testing::AssertionFailure() << each->getName() << " ends at " << testing::PrintToString(end)
                                                   << ", off " << testing::PrintToString(inner);
            }
        }
        return testing::AssertionSuccess();
    }

    void repaintAll() {
        diagram->clearDirtyRect();
        screen = viewer.screenshot();
        viewer.clearMessages();
    }

    /// Repaints the reported rectangles, and compares the screen with a fresh painting of the whole window.
    testing::AssertionResult screenIsUpToDate() {
        for (const _PWRect dirty : std::exchange(viewer.dirtyRects, {})) {
            const _PWRect rect = PWIntersectionRect(dirty, screen.bounds());
            const SavedState saved(screen.context());
            addRect(screen.context(), rect);
            cairo_clip(screen.context());
            CGContext context(screen.context());
            viewer.paintMacOSX(&context, rect);
        }
        Picture fresh = viewer.screenshot();
        // Clipping changes the antialiasing of a slanted line by a few shades.
        constexpr int kTolerance = 40;
        const _PWRect stale = screen.differenceFrom(fresh, kTolerance);
        screen = std::move(fresh);
        if (PWIsEmptyRect(stale)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "stale pixels in " << testing::PrintToString(stale);
    }

    /// `expectOneStep`, with connectors and screen checked after the change, its undo and its redo.
    template <class Change>
    std::string expectCleanStep(Change change) {
        repaintAll();
        const std::string description = expectOneStep([&] {
            change();
            expectTidy("after the change");
        });
        model->undo();
        expectTidy("after undo");
        model->redo();
        expectTidy("after redo");
        return description;
    }

    /// Runs something that must leave no trace in the model or its history.
    template <class Action>
    void expectNoChange(Action action) {
        repaintAll();
        const std::string before = snapshot(*model);
        const int steps = model->getUndoCount();
        action();
        EXPECT_EQ(snapshot(*model), before);
        EXPECT_EQ(model->getUndoCount(), steps);
        expectTidy("afterwards");
    }

    void expectTidy(const char* when) {
        EXPECT_TRUE(connectorsAreOnTheirBoxes()) << when;
        EXPECT_TRUE(screenIsUpToDate()) << when;
    }

    TestViewer viewer{model.get()};
    Picture screen = viewer.screenshot();
    /// The object whose editor is open, and the last menu asked for.
    PWDiagramObject* edited = nullptr;
    PWMsgRightClickObjectParam menu;
};

}  // namespace plotweave::test
