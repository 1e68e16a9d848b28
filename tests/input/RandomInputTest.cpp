/*
 * Plays 250 weighted random moves per seed against the editor and checks after each one that
 * connectors sit on their boxes and the screen is up to date. The moves share the pointer, the
 * button state and the modifier, so a drag goes on from where a press began. When the moves are
 * over, the test returns to the start of the undo history, compares snapshots, and then walks the
 * commands forward one at a time.
 */
#include <functional>
#include <initializer_list>
#include <random>

#include "input/Desk.h"
#include "plotweave/diagram/DiagramContents.h"

namespace plotweave::test {
namespace {

/// A user who presses, drags, types and undoes at random, without waiting for a gesture to end.
class RandomInput : public Desk, public testing::WithParamInterface<unsigned> {
protected:
    RandomInput() {
        relate(orders, customer)->cmdAddVertice({320, 300}, 1);
        relate(orders, orders);
        addFigure({100, 550})->getLinkedName()->setVisible(true);
        addNote(PWMakeRect(300, 600, 120, 80));
        addArrow();
        addPicture({850, 650});
        addLayer(PWMakeRect(20, 20, 620, 700));
        addLayer(PWMakeRect(60, 500, 400, 200));
        // Drops the commands recorded while the scene was built, so that going back to the start
        // of the history ends at this scene and not before it.
        model->getUndoManager()->reset(diagram);
        model->setSnapToGrid(GetParam() % 2 == 0);
        host.onMessage = [](const TestHost::Message& message) {
            if (message.code == PWMessageConfirmDelete) recordAt<int>(message.p2) = 1;
        };
    }

    // Gives 0 to limit - 1. A limit of 0 would divide by zero, so callers must pass at least 1.
    int below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    template <class T>
    T oneOf(std::initializer_list<T> values) {
        return values.begin()[below(values.size())];
    }

    PWDiagramObject* anyObject() {
        const auto objects = joined({*diagram->getShapes(), *diagram->getRelations(), *diagram->getGroups()});
        return objects.empty() ? nullptr : objects[below(objects.size())];
    }

    /// Mostly where a press does something: on a body, a handle, a vertex or a segment.
    _PWPoint anyPoint() {
        PWDiagramObject* object = anyObject();
        // One point in five lies anywhere from (-50, -50) to (1049, 849). An empty diagram has
        // only such points to offer.
        if (!object || below(5) == 0) return {below(1100) - 50, below(900) - 50};
        std::vector<_PWPoint> points = {object->getRect().origin + _PWPoint{3, 3}, centerOf(object), cornerOf(object)};
        if (const PWDiagramLine* line = asLine(object)) points = *line->getVertices();
        if (const PWDiagramRelationBase* each = asConnector(object)) {
            points = each->getVertices();
            points.push_back(centerOf(each->getSourceCardinalPlug()));
        }
        // Stops one short of the last point, because index + 1 is read next. Three points give
        // index 0 or 1. A list needs at least two points, or below() would get 0.
        const int index = below(points.size() - 1);
        const _PWPoint sum = points[index] + points[index + 1];
        return oneOf({points[index], points[index + 1], {sum.x / 2, sum.y / 2}});
    }

    std::uint32_t anyModifier() { return oneOf<std::uint32_t>({0, 0, 0, PWModifierShift, PWModifierCommand}); }

    void press() {
        m_pointer = anyPoint();
        m_isDown = true;
        viewer.hover(m_pointer);
        // Keeps the modifier, so that the drags and the release of this gesture carry the same
        // one.
        viewer.press(m_pointer, m_modifier = anyModifier());
    }

    void drag() {
        if (!m_isDown) press();
        m_pointer = m_pointer + _PWPoint{below(161) - 80, below(161) - 80};
        viewer.dragTo(m_pointer, m_modifier);
    }

    void release() {
        m_isDown = false;
        viewer.release(m_pointer, m_modifier);
    }

    void useTool() {
        viewer.setPWMode(static_cast<PWMode>(1 + below(PWModeView)));
        viewer.setPWModeShape(oneOf({PWModeShapeLine, PWModeShapeArrow, PWModeShapeUser, PWModeShapeEllipse}));
        press();
    }

    void typeAtPointer(int key) {
        for (const PWEventType type : {PWEventKeyDown, PWEventKeyUp}) {
            _PWEvent event = viewer.eventAt(type, m_pointer);
            event.key = static_cast<std::uint16_t>(key);
            type == PWEventKeyDown ? viewer.keyDown(event) : viewer.keyUp(event);
        }
    }

    struct Move {
        const char* name;
        int weight;
        std::function<void()> make;
    };

    // Draws a ticket below the sum of the weights and takes off one weight after another until it
    // turns negative. The weights add up to 109; ticket 50 becomes 44 after press, 4 after drag
    // and -14 at release, which is chosen. The ticket is smaller than the total, so a move is
    // always found.
    const Move& anyMove() {
        int total = 0;
        for (const Move& move : m_moves) total += move.weight;
        int ticket = below(total);
        return *std::find_if(m_moves.begin(), m_moves.end(),
                             [&](const Move& move) { return (ticket -= move.weight) < 0; });
    }

private:
    std::mt19937 m_random{GetParam()};
    _PWPoint m_pointer;
    std::uint32_t m_modifier = 0;
    bool m_isDown = false;

    const std::vector<Move> m_moves = {
        {"press", 6, [this] { press(); }},
        {"drag", 40, [this] { drag(); }},
        {"release", 18, [this] { release(); }},
        {"right click", 1, [this] { viewer.rightClick(anyPoint()); }},
        {"tool", 4, [this] { useTool(); }},
        {"select tool", 3, [this] { viewer.setPWMode(PWModeSelect); }},
        {"key", 4,
         [this] {
             typeAtPointer(oneOf<int>({PWKeyEscape, PWKeyEscape, PWKeySpace, PWKeyConstrain}));
         }},
        {"arrow key", 6, [this] { viewer.typeKey(PWKeyLeft + below(4), anyModifier()); }},
        {"select all or bold", 3,
         [this] {
             viewer.typeKey(oneOf({'a', 'a', 'b'}), PWModifierCommand);
         }},
        {"select", 3, [this] { diagram->selectObject(anyObject()); }},
        {"unselect", 1, [this] { diagram->unselectAll(); }},
        {"Delete", 1, [this] { viewer.typeKey(PWKeyDelete, anyModifier()); }},
        {"delete one", 1, [this] { diagram->cmdDeleteDiagramObject(anyObject()); }},
        {"align", 1, [this] { diagram->cmdAlignSelectedObjects(static_cast<PWObjectAlignDirection>(below(6))); }},
        {"distribute", 1,
         [this] { diagram->cmdDistributeSelectedObjects(static_cast<PWDirection>(below(4)), below(4) - 1); }},
        {"to front", 1, [this] { diagram->cmdBringSelectedObjectsToFront(); }},
        {"to back", 1, [this] { diagram->cmdSendSelectedObjectsToBack(); }},
        {"fit", 1, [this] { diagram->cmdDiagramObjectsSizeToFit(); }},
        {"straighten", 1, [this] { diagram->cmdDeleteSelectedDiagramRelationAllVertices(); }},
        {"add related", 1, [this] { diagram->cmdSelectedTableBaseAddRelatedObjects(); }},
        {"undo", 8, [this] { model->undo(); }},
        {"redo", 3, [this] { model->redo(); }},
    };
};

TEST_P(RandomInput, LeavesConnectorsAndScreenRightAndCanBeUndoneWhole) {
    const std::string first = snapshot(*model);
    repaintAll();
    std::string story;
    for (int step = 0; step < 250; ++step) {
        const Move& move = anyMove();
        story += std::string(move.name) + ", ";
        move.make();
        // Closes a text editor that the move left open, with no text or with the step number. The
        // temporary string lives until the end of the statement, so its characters are still there
        // during the call.
        if (edited) edited->endEdit(&viewer, oneOf<const char*>({nullptr, std::to_string(step).c_str()}), 0);
        ASSERT_TRUE(connectorsAreOnTheirBoxes()) << story;
        ASSERT_TRUE(screenIsUpToDate()) << story;
    }
    // Ends a gesture that the last move may have left open, before the history is walked.
    release();

    model->gotoCommand(nullptr);
    EXPECT_EQ(snapshot(*model), first) << story;
    // Each pass redoes a command, undoes it to compare with the state before, and redoes it, so
    // the redo count falls by one and the loop ends.
    while (model->getRedoCount() > 0) {
        const std::string before = snapshot(*model);
        model->redo();
        ASSERT_TRUE(connectorsAreOnTheirBoxes());
        model->undo();
        ASSERT_EQ(snapshot(*model), before);
        model->redo();
    }
}

// Runs seeds 1 to 12, as the upper bound is left out; the even ones snap to the grid.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1U, 13U));

}  // namespace
}  // namespace plotweave::test
