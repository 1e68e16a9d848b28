// Seeded histories that mix the model's edits with the diagram's: its commands, drags that end or are cancelled, typing
// in boxes, the clipboard, the three layouts and changes of sheet and paper. Every undo must give back the state that
// was saved before the step, and every redo the one after it.

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "input/Desk.h"
#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/graphics/PWPaper.h"
#include "support/RandomEditor.h"

namespace plotweave::test {
namespace {

/// Equal, or else where the saved states part, with some of what comes before.
testing::AssertionResult sameState(const std::string& actual, const std::string& expected) {
    // The form with four iterators stops at the end of the shorter text, so a state that is merely
    // cut short is handled too. The sizes are compared next because `actual` may be a mere
    // beginning of `expected`.
    const auto [at, unused] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (at == actual.end() && actual.size() == expected.size()) return testing::AssertionSuccess();
    // Goes back at least 400 characters, or to the beginning, and then to the start of an indented
    // line. For a difference at 1000 the search runs backward from 600. The texts are equal up to
    // the difference, so `start` fits both and lies within `expected` as well.
    const std::size_t from = actual.rfind("\n  ", std::max<std::ptrdiff_t>(at - actual.begin() - 400, 0));
    const std::size_t start = from == std::string::npos ? 0 : from;
    return testing::AssertionFailure() << "the state is\n"
                                       << actual.substr(start, 700) << "\nwhere it was\n"
                                       << expected.substr(start, 700);
}

// One run for each seed. Every choice made in this class is drawn through `m_edits`, so adding,
// removing or reordering a call of `below` changes all later steps of a seed.
class RandomHistory : public Desk, public testing::WithParamInterface<unsigned> {
protected:
    RandomHistory() {
        relate(orders, customer)->cmdAddVertice({320, 300}, 1);
        addFigure({100, 550})->getLinkedName()->setVisible(true);
        addNote(PWMakeRect(300, 600, 120, 80));
        addArrow();
        addLayer(PWMakeRect(20, 20, 620, 700));
        // Connector ends a unit off their boxes, as a file may hold them: undo must not route them again.
        for (PWDiagramTable* box : {orders, customer}) box->restoreRect(PWInsetRect(box->getRect(), 1, 1));
        model->resetHistory();
        // Stands in for the user and the system clipboard: a deletion is confirmed by writing 1
        // into the answer, and copied data is kept as bytes with its length, for `useClipboard` to
        // paste later.
        host.onMessage = [this](const TestHost::Message& message) {
            if (message.code == PWMessageConfirmDelete) recordAt<int>(message.p2) = 1;
            if (message.code != PWMessageCopy) return;
            const auto& copied = recordAt<PWMsgCopyParam>(message.p1);
            m_clipboard.assign(static_cast<const char*>(copied.data), copied.length);
        };
    }

    // Gives 0 up to `limit` - 1, as its use for indexes requires. The limit must be positive, so
    // callers that draw from a list check first that it is not empty.
    int below(int limit) { return m_edits.below(limit); }
    bool flag() { return below(2) == 0; }

    // A value listed more than once is drawn more often: {0, 0, 0, Shift, Command} gives no
    // modifier in three of five cases. The type is named at the call where the values alone would
    // not agree on one, as with text and `nullptr`.
    template <class T>
    T oneOf(std::initializer_list<T> values) {
        return values.begin()[below(static_cast<int>(values.size()))];
    }

    PWDiagramObject* anyObject() {
        // The lists are pooled before drawing, so a kind with many objects comes up more often
        // than a rare one.
        const auto objects = joined({*diagram->getShapes(), *diagram->getRelations(), *diagram->getGroups()});
        return objects.empty() ? nullptr : objects[below(static_cast<int>(objects.size()))];
    }

    template <class Box>
    Box* anyBox() {
        std::vector<Box*> boxes;
        for (PWDiagramObject* object : *diagram->getShapes()) {
            if (Box* box = dynamic_cast<Box*>(object)) boxes.push_back(box);
        }
        return boxes.empty() ? nullptr : boxes[below(static_cast<int>(boxes.size()))];
    }

    /// Somewhere on the sheet, and often on a body, a handle or a vertex, where a press does something.
    _PWPoint anyPoint() {
        const _PWSize sheet = diagram->getRealSheetSize();
        PWDiagramObject* object = anyObject();
        // One time in four, or when there is no object, the point is drawn from -50 to 49 past the
        // sheet's size, so some presses fall outside the sheet.
        if (!object || below(4) == 0) return {below(sheet.width + 100) - 50, below(sheet.height + 100) - 50};
        std::vector<_PWPoint> points = {object->getRect().origin + _PWPoint{3, 3}, centerOf(object), cornerOf(object)};
        if (const PWDiagramLine* line = asLine(object)) points = *line->getVertices();
        if (const PWDiagramRelationBase* connector = asConnector(object)) points = connector->getVertices();
        return points[below(static_cast<int>(points.size()))];
    }

    /// Every vertex of a line or an arrow lies on the sheet, as every frame does.
    testing::AssertionResult verticesOnSheet() {
        const _PWSize sheet = diagram->getRealSheetSize();
        for (PWDiagramObject* object : *diagram->getShapes()) {
            const PWDiagramLine* line = asLine(object);
            // For other shapes the loop runs over an empty vector. Both branches give a temporary
            // copy, which the range loop keeps alive until it ends.
            for (const _PWPoint point : line ? *line->getVertices() : std::vector<_PWPoint>{}) {
                // The border itself counts as on the sheet: a vertex at exactly `sheet.width`
                // passes.
                if (point.x < 0 || point.y < 0 || point.x > sheet.width || point.y > sheet.height) {
                    return testing::AssertionFailure()
                           << object->getName() << " has a vertex at " << testing::PrintToString(point)
                           << ", off the sheet " << testing::PrintToString(sheet);
                }
            }
        }
        return testing::AssertionSuccess();
    }

    _PWPoint anyOrigin() { return {below(1500), below(1500)}; }

    /// Presses, drags a few times, and lets go or cancels with Escape before letting go.
    void gesture() {
        if (below(4) == 0) {
            viewer.setPWMode(oneOf({PWModeDrawShape, PWModeNote, PWModeLayer, PWModeRelation, PWModeTable}));
            viewer.setPWModeShape(oneOf({PWModeShapeLine, PWModeShapeArrow, PWModeShapeEllipse}));
        }
        // The same modifiers are held from the press to the release.
        const std::uint32_t modifiers = oneOf<std::uint32_t>({0, 0, 0, PWModifierShift, PWModifierCommand});
        _PWPoint pointer = anyPoint();
        viewer.hover(pointer);
        viewer.press(pointer, modifiers);
        for (int drags = 1 + below(4); drags > 0; --drags) {
            // Each drag moves up to 120 units either way on both axes. The pointer is not held
            // within the sheet, so it can wander off it.
            pointer = pointer + _PWPoint{below(241) - 120, below(241) - 120};
            viewer.dragTo(pointer, modifiers);
        }
        // The release follows a cancel too, as the button is still down, and must then do nothing
        // harmful to the history.
        if (below(3) == 0) viewer.typeKey(PWKeyEscape);
        viewer.release(pointer, modifiers);
        viewer.setPWMode(PWModeSelect);
    }

    /// Types into a box's title or rows, or a new row, and answers a refusal with another text or a cancel.
    void typeInto(PWDiagramTable* box) {
        if (!box) return;
        if (flag()) {
            box->cmdAddField(&viewer);
        } else {
            // Draws -1 for the title or the index of a row: with three fields, -1 to 2.
            box->editField(&viewer, below(box->getModelTable()->numberOfModelFields() + 1) - 1, false);
        }
        // Ends as soon as the editor closes or passes to another box. A refused text leaves it
        // open for the next answer, and the third answer is `nullptr`, which cancels. An editor
        // that opened elsewhere is left to `closeEditor`.
        for (int answers = 0; edited == box && answers < 3; ++answers) {
            const char* text = answers == 2 ? nullptr : oneOf<const char*>({"a", "*id : int", "x : text", "", nullptr});
            box->endEdit(&viewer, text, oneOf({0, 0, 1}));
        }
        closeEditor();
    }

    /// What a gesture or a creation opened is confirmed with a text, or cancelled.
    void closeEditor() {
        for (int answers = 0; edited && answers < 3; ++answers) {
            edited->endEdit(&viewer, answers < 2 ? oneOf<const char*>({"new text", nullptr}) : nullptr, 0);
        }
    }

    void layOut() {
        // Both flags are drawn ahead of the switch, although rearranging uses just the first.
        const bool fitSheet = flag();
        const bool sizeToFit = flag();
        switch (below(3)) {
            case 0: diagram->cmdAutoLayout(fitSheet, sizeToFit, oneOf({-1, 20, 300}), 5); break;
            case 1: diagram->cmdAutoLayoutSimple(fitSheet, sizeToFit, oneOf({-1, 0, 200}), -1); break;
            default: diagram->cmdRearrangeObjects(fitSheet); break;
        }
    }

    void changeSheet() {
        if (below(4) == 0) {
            const PWPaper paper(oneOf({"A3", "A4", "A5"}));
            model->cmdSetPage(&paper);
        } else {
            diagram->cmdSetDiagramDimension({1 + below(3), 1 + below(3)});
        }
    }

    void createObject() {
        const _PWPoint origin = anyOrigin();
        // The second point lies between 100 before the origin and 299 after it on each axis, so it
        // may have negative coordinates. `verticesOnSheet` checks after the step that the created
        // line or arrow lies on the sheet.
        std::vector<_PWPoint> points = {origin, origin + _PWPoint{below(400) - 100, below(400) - 100}};
        switch (below(9)) {
            case 0: diagram->cmdCreateDiagramNote(nullptr, origin); break;
            case 1: diagram->cmdCreateDiagramLabel(nullptr, origin); break;
            case 2: diagram->cmdCreateDiagramShape(nullptr, origin, PWDiagramShapeTypeCloud); break;
            case 3: diagram->cmdCreateDiagramLayer(nullptr, {origin, {300, 200}}); break;
            case 4: diagram->cmdCreateDiagramLine(nullptr, &points); break;
            case 5: diagram->cmdCreateDiagramArrow(nullptr, &points); break;
            case 6: diagram->cmdCreateDiagramTable(nullptr, origin); break;
            case 7: diagram->cmdCreateDiagramView(nullptr, origin); break;
            default: {
                PWModelTable* table = model->numberOfModelTables() > 0
                                          ? model->modelTableAtIndex(below(model->numberOfModelTables()))
                                          : nullptr;
                // A model table that already has a box in the diagram is passed over, and the move
                // then changes nothing, which the test accepts.
                if (table && !diagram->findDiagramTableByModelTable(table)) {
                    diagram->cmdCreateDiagramTableFromModelTable(nullptr, table, origin);
                }
            }
        }
    }

    void editSelection() {
        // In two of three cases the selection is left as earlier moves made it, so these commands
        // also meet selections of several objects or of none.
        if (below(3) == 0) diagram->selectObject(anyObject());
        switch (below(12)) {
            case 0: diagram->cmdAlignSelectedObjects(static_cast<PWObjectAlignDirection>(below(6))); break;
            case 1: diagram->cmdDistributeSelectedObjects(static_cast<PWDirection>(below(4)), below(40) - 1); break;
            case 2: diagram->cmdBringSelectedObjectsToFront(); break;
            case 3: diagram->cmdSendSelectedObjectsToBack(); break;
            case 4: diagram->cmdDiagramObjectsSizeToFit(); break;
            case 5: diagram->cmdDeleteSelectedDiagramRelationAllVertices(); break;
            case 6: diagram->cmdSelectedTableBaseAddRelatedObjects(); break;
            case 7: diagram->cmdToggleBoldSelectedObjects(); break;
            case 8: diagram->cmdSetSelectedObjectsColor({0.5, 0.2, 0.1, 1}); break;
            case 9: diagram->cmdSetSelectedShapesBorderToDefaultColor(); break;
            // Adding to `PWKeyLeft` relies on the four arrow keys having consecutive codes.
            case 10: viewer.typeKey(PWKeyLeft + below(4), oneOf<std::uint32_t>({0, PWModifierShift})); break;
            default: diagram->cmdDeleteSelectedDiagramObjects(); break;
        }
    }

    void useClipboard() {
        switch (below(4)) {
            case 0: model->copy(); break;
            case 1: model->cmdCut(); break;
            // Half of these moves paste. Before anything has been copied the clipboard is empty,
            // and a paste of length 0 is tried as well.
            default:
                model->cmdPaste(m_clipboard.data(), static_cast<int>(m_clipboard.size()),
                                flag() ? anyOrigin() : _PWPoint{-1, -1}, &viewer);
        }
    }

    void changeDiagram() {
        switch (below(8)) {
            case 0: diagram->cmdRename(oneOf({"main", "other"})); break;
            case 1: diagram->cmdSetDiagramTableFontNameAndSize(oneOf<std::string>({"", "Serif"}), 9 + below(8)); break;
            case 2: diagram->cmdSetDiagramNotation(static_cast<PWDiagramNotation>(below(4))); break;
            case 3: diagram->cmdSetShowDBSchemaName(flag()); break;
            case 4: diagram->cmdSetShowViewRelations(flag()); break;
            case 5: diagram->cmdSetBlackWhite(flag()); break;
            case 6: diagram->cmdDeleteDiagramObject(anyObject()); break;
            default: {
                PWDiagramObject* object = anyObject();
                if (PWDiagramRelationBase* connector = object ? asConnector(object) : nullptr) {
                    connector->cmdAddVertice(anyPoint(), 1);
                }
            }
        }
    }

    struct Move {
        const char* name;
        int weight;
        std::function<void()> make;
        bool isHistory = false;  ///< An undo or a redo.
    };

    const Move& anyMove() {
        // The weights add up to 86, and the ticket is 0 to 85. A ticket of 31 goes to 17 after the
        // model edit, to 1 after the gesture and to -4 at typing, which is chosen.
        int ticket = below(m_totalWeight);
        for (const Move& move : m_moves) {
            if ((ticket -= move.weight) < 0) return move;
        }
        return m_moves.back();
    }

    RandomEditor m_edits{*model, GetParam()};
    std::string m_clipboard;

    const std::vector<Move> m_moves = {
        {"model edit", 14, [this] { m_edits.edit(); }},
        {"gesture", 16, [this] { gesture(); }},
        {"typing", 5, [this] { typeInto(anyBox<PWDiagramTable>()); }},
        {"layout", 4, [this] { layOut(); }},
        {"sheet", 4, [this] { changeSheet(); }},
        {"creation", 6, [this] { createObject(); }},
        {"selection", 8, [this] { editSelection(); }},
        {"diagram", 5, [this] { changeDiagram(); }},
        {"clipboard", 4, [this] { useClipboard(); }},
        {"undo", 14, [this] { model->undo(); }, true},
        {"redo", 6, [this] { model->redo(); }, true},
    };
    // Must stay below `m_moves`: members are initialized in the order of their declaration, and
    // this sum reads that list.
    const int m_totalWeight = [this] {
        int total = 0;
        for (const Move& move : m_moves) total += move.weight;
        return total;
    }();
};

TEST_P(RandomHistory, EveryUndoAndRedoGivesBackTheSavedState) {
    // No step leads back across a change of level, which clears the history that this run walks.
    m_edits.leaveOut({"cmdSetModelLevel"});
    // By position in the history; unknown for the inner steps of an action that made several.
    std::vector<std::optional<std::string>> states = {snapshot(*model)};
    std::string story;
    // The number of steps that can be undone is the index into `states`. A position with no saved
    // state is skipped, and `at` throws if the history has grown past what was recorded.
    const auto expectState = [&](const char* when) {
        const std::optional<std::string>& expected = states.at(model->getUndoCount());
        if (expected) {
            ASSERT_TRUE(sameState(snapshot(*model), *expected)) << when << " after " << story;
        }
    };

    for (int step = 0; step < 400; ++step) {
        const int position = model->getUndoCount();
        const int redoable = model->getRedoCount();
        const Move& move = anyMove();
        story += std::string(move.name) + ", ";
        move.make();
        // Closes an editor that the move left open before the steps are counted, so that what the
        // closing records belongs to this move.
        closeEditor();
        ASSERT_FALSE(edited);
        ASSERT_TRUE(verticesOnSheet()) << story;

        const int count = model->getUndoCount();
        if (move.isHistory) {
            // A fatal assertion inside the lambda leaves just the lambda. This wrapper ends the
            // test as well.
            ASSERT_NO_FATAL_FAILURE(expectState(move.name));
            continue;
        }
        // An action that records nothing must also leave the redo steps alone. If they were lost
        // without a new step, the check for a greater count below fails.
        if (count == position && model->getRedoCount() == redoable) {
            ASSERT_NO_FATAL_FAILURE(expectState("an action that recorded nothing"));
            continue;
        }
        ASSERT_GT(count, position) << story;
        // The first call drops the states of redo steps that the new action replaced, and the
        // second adds unknown ones for inner steps. Going from position 3 to count 6 keeps 0 to 3,
        // leaves 4 and 5 unknown and saves the present state as 6.
        states.resize(position + 1);
        states.resize(count);
        states.push_back(snapshot(*model));
        model->undo();
        if (count == position + 1) {
            ASSERT_NO_FATAL_FAILURE(expectState("undo"));
        }
        // Returns to the end of the history, so that the next move builds on the state just saved.
        model->redo();
        ASSERT_NO_FATAL_FAILURE(expectState("redo"));
    }
}

// The end of the range is excluded, so the seeds are 1 to 8, each with up to 400 moves.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomHistory, testing::Range(1U, 9U));

}  // namespace
}  // namespace plotweave::test
