/*
 * Exercises lines, arrows and the line drawing tool through their vertices, undo steps and
 * rendered pixels. Most tests put a shape on the fixture's sheet, change it by a command or by
 * press, drag and release, and compare the result with exact points. Two ways back are kept apart:
 * resetActions() cancels a gesture in progress, while model.undo() takes back a recorded step.
 * Table tests add a new shape to the same sheet for each case or restyle one arrow, so a case must
 * not depend on an empty sheet.
 */
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/diagram/shapes/PWDiagramCreateLine.h"
#include "shapes/SheetFixture.h"

namespace plotweave::test {
namespace {

// The two lists differ only in the middle vertex, so deleting {200, 200} from kBent must give
// exactly kStraight.
const Points kStraight = {{100, 100}, {300, 100}};
const Points kBent = {{100, 100}, {200, 200}, {300, 100}};

class Line : public SheetFixture {
protected:
    // Clears the selection first, because shapes from earlier table cases are still on the sheet
    // and could be selected. Presses on a vertex in these tests start from a selected line.
    PWDiagramLine* selectedLine(const Points& points) {
        diagram->clearObjectSelection();
        PWDiagramLine* line = addLine(points);
        line->setSelected(true);
        return line;
    }
};

// The default line is 200 long and is shifted, not shortened, when it would pass the right edge: a
// start at right - 100 becomes right - 200. With no point at all it starts at the origin.
TEST_F(Line, FewerThanTwoPointsMakeADefaultLineOnTheSheet) {
    const int right = sheet().width;
    EXPECT_EQ(*addLine({{50, 40}})->getVertices(), (Points{{50, 40}, {250, 40}}));
    EXPECT_EQ(*addLine({{right - 100, 40}})->getVertices(), (Points{{right - 200, 40}, {right, 40}}));
    EXPECT_EQ(*addArrow({})->getVertices(), (Points{{0, 0}, {200, 0}}));
}

// A constructor can't return a status, so the outcome is read from the model. The second
// construction shows that a valid name replaces the earlier failure with success.
TEST_F(Line, AnEmptyNameIsReportedAndStaysEmpty) {
    EXPECT_EQ(PWDiagramLine(diagram, &kStraight, "").getName(), "");
    EXPECT_EQ(model.getLastStatus(), PWStatusNewNameCannotBeEmpty);
    EXPECT_EQ(PWDiagramArrow(diagram, &kStraight, "Arrow").getName(), "Arrow");
    EXPECT_EQ(model.getLastStatus(), PWStatusSuccess);
}

TEST_F(Line, RectanglesFollowTheVerticesAndTheStyle) {
    PWDiagramLine* line = addLine(kStraight);
    EXPECT_EQ(line->getRect(), PWMakeRect(100, 100, 200, 1));
    // The margin is 4 units on each side of the vertices: 100 - 4 = 96 and 200 + 2 * 4 = 208. The
    // bold line with square caps below needs 5, and the arrow 14 to leave room for its head.
    EXPECT_EQ(line->getDirtyRect(), PWMakeRect(96, 96, 208, 8));
    line->setBold(true);
    line->setLineCapStyle(PWLineCapStyleSquare);
    line->setRect();
    EXPECT_EQ(line->getRect(), PWMakeRect(100, 100, 200, 3));
    EXPECT_EQ(line->getDirtyRect(), PWMakeRect(95, 95, 210, 10));
    EXPECT_EQ(addArrow(kStraight)->getDirtyRect(), PWMakeRect(86, 86, 228, 28));
}

TEST_F(Line, IsHitOnItsPathNotInItsBounds) {
    PWDiagramLine* line = addLine(kBent);
    EXPECT_EQ(line->ptInLine({100, 100}), 0);
    // The second segment passes through (250, 150), so a point 2 units below it still hits and
    // yields 2. The start point yields 0 and a miss -1, so 0 must not be read as "not hit".
    EXPECT_EQ(line->ptInLine({250, 152}), 2);
    EXPECT_EQ(line->ptInLine({200, 120}), -1);
    EXPECT_TRUE(line->inRect(PWMakeRect(140, 145, 20, 20)));
    EXPECT_TRUE(line->inRect(PWMakeRect(0, 0, 400, 400)));
    // This rectangle lies inside the line's bounds but between its two arms: at x = 190 the path
    // is already down at y = 190. The 400 by 400 rectangle above counts although no segment
    // crosses its border.
    EXPECT_FALSE(line->inRect(PWMakeRect(190, 110, 20, 20)));
    line->setVisible(false);
    EXPECT_FALSE(line->ptInRect({100, 100}));
}

TEST_F(Line, VertexCommandsRecordOnlyRealChanges) {
    PWDiagramLine* line = addLine({{100, 100}, {300, 300}});
    // The point is far from the diagonal, so nothing is added, yet the status is success. Callers
    // can't tell from the status whether a vertex was added. Removing an end point, or all bends
    // of a line that has none, leaves no step either.
    EXPECT_EQ(line->cmdAddVertex({200, 130}), PWStatusSuccess);
    line->cmdDeleteVertex({100, 100});
    line->cmdDeleteAllVertices();
    EXPECT_EQ(undoSteps(), 0);

    // The vertex is stored on the path, at (200, 200), not at the point given. The next one is
    // inserted by its place along the line, before the vertex added first.
    line->cmdAddVertex({201, 199});
    line->cmdAddVertex({150, 150});
    const Points edited = {{100, 100}, {150, 150}, {200, 200}, {300, 300}};
    EXPECT_EQ(*line->getVertices(), edited);
    line->cmdDeleteAllVertices();
    EXPECT_EQ(line->numberOfVertices(), 2);
    // Two additions and one deletion make three steps; the undo below takes back the deletion
    // alone, so both added vertices return.
    EXPECT_EQ(undoSteps(), 3);
    model.undo();
    EXPECT_EQ(*line->getVertices(), edited);
}

/// A vertex command's step holds the vertices from before it: a later cancel has none to put back.
TEST_F(Line, AVertexCommandLeavesNothingForALaterCancel) {
    const struct {
        const char* what;
        PWStatus (*edit)(PWDiagramLine&);
        Points edited;
    } cases[] = {
        {"an added vertex",
         [](PWDiagramLine& l) {
             return l.cmdAddVertex({250, 150});
         },
         {{100, 100}, {200, 200}, {250, 150}, {300, 100}}},
        {"a deleted vertex",
         [](PWDiagramLine& l) {
             return l.cmdDeleteVertex({200, 200});
         },
         kStraight},
        {"every vertex deleted", [](PWDiagramLine& l) { return l.cmdDeleteAllVertices(); }, kStraight},
    };
    // The cancel comes after the command has finished and must change nothing, while the undo that
    // follows must still find the old vertices. Undoing once per case is enough, as each command
    // records one step.
    for (const auto& [what, edit, edited] : cases) {
        PWDiagramLine* line = addLine(kBent);
        ASSERT_EQ(edit(*line), PWStatusSuccess) << what;
        ASSERT_EQ(*line->getVertices(), edited) << what;
        line->resetActions();
        EXPECT_EQ(*line->getVertices(), edited) << what;
        model.undo();
        EXPECT_EQ(*line->getVertices(), kBent) << what;
    }
}

TEST_F(Line, MovesAfterSixUnitsStopsAtTheEdgeAndCanBeCancelled) {
    PWDiagramLine* line = addLine(kBent);
    press(line, {150, 150});
    // An offset of 5 in each direction is still below the threshold, so the line stays where it
    // is.
    dragTo(line, {155, 145});
    EXPECT_EQ(*line->getVertices(), kBent);
    // The offset from the press is (-130, 6). The leftmost vertex can go only 100 to the left, so
    // the whole line moves by (-100, 6) and keeps its shape.
    dragTo(line, {20, 156});
    EXPECT_EQ(*line->getVertices(), (Points{{0, 106}, {100, 206}, {200, 106}}));
    line->resetActions();
    EXPECT_EQ(*line->getVertices(), kBent);
}

/// The vertices that a press saves are spent with its release: a later cancel has nothing to put back.
TEST_F(Line, AReleaseLeavesNothingForALaterCancel) {
    const struct {
        const char* what;
        _PWPoint from, to;
        Points released;
    } cases[] = {
        {"a move", {150, 150}, {20, 156}, {{0, 106}, {100, 206}, {200, 106}}},
        {"a dragged vertex", {201, 201}, {251, 221}, {{100, 100}, {250, 220}, {300, 100}}},
    };
    for (const auto& [what, from, to, released] : cases) {
        PWDiagramLine* line = selectedLine(kBent);
        press(line, from);
        dragTo(line, to);
        release(line, to);
        ASSERT_EQ(*line->getVertices(), released) << what;
        line->resetActions();
        EXPECT_EQ(*line->getVertices(), released) << what;
        // Besides the visible result, the saved list itself must be empty, or a later cancel could
        // bring back vertices from before the release.
        EXPECT_TRUE(line->getOriginalVertices()->empty()) << what;
    }
}

// The comparison is between the vertices at press and at release, so the detour through (251, 221)
// doesn't count. Undo and redo then show that the step holds both positions of the vertex.
TEST_F(Line, ADraggedVertexIsOneStepUnlessItEndsWhereItBegan) {
    PWDiagramLine* line = selectedLine(kBent);
    press(line, {201, 201});
    dragTo(line, {251, 221});
    dragTo(line, {201, 201});
    release(line, {201, 201});
    EXPECT_EQ(undoSteps(), 0);

    press(line, {201, 201});
    dragTo(line, {251, 221});
    release(line, {251, 221});
    EXPECT_EQ(undoSteps(), 1);
    model.undo();
    EXPECT_EQ(*line->getVertices(), kBent);
    model.redo();
    EXPECT_EQ(line->getVertexPointAtIndex(1), PWMakePoint(250, 220));
}

TEST_F(Line, TheModifierConstrainsADraggedVertex) {
    const struct {
        Points vertices;
        _PWPoint pointer, expected;
    } cases[] = {
        {{{100, 100}, {300, 300}}, {200, 140}, {200, 100}},
        {{{0, 0}, {300, 300}, {100, 100}}, {90, 10}, {100, 0}},
        {{{0, 0}, {300, 300}, {100, 200}}, {45, 95}, {48, 95}},
        {{{0, 0}, {300, 300}, {100, 200}}, {100, 200}, {100, 200}},
        {{{50, 0}, {300, 300}, {50, 200}}, {90, 70}, {50, 70}},
    };
    for (const auto& [vertices, pointer, expected] : cases) {
        PWDiagramLine* line = selectedLine(vertices);
        press(line, {300, 300});
        dragTo(line, pointer);
        line->keyDown(keyEvent(PWKeyConstrain, pointer, PWModifierShift));
        EXPECT_EQ(line->getVertexPointAtIndex(1), expected);
    }
}

// The press alone adds the vertex, on the path at (200, 100). The drag that follows must neither
// move it nor add a second step.
TEST_F(Line, AVertexAddedByAPressStaysPutAndIsOneStep) {
    PWDiagramLine* line = selectedLine(kStraight);
    press(line, {200, 102}, PWModifierShift);
    dragTo(line, {220, 150}, PWModifierShift);
    release(line, {220, 150});
    EXPECT_EQ(*line->getVertices(), (Points{{100, 100}, {200, 100}, {300, 100}}));
    EXPECT_EQ(undoSteps(), 1);
    model.undo();
    EXPECT_EQ(*line->getVertices(), kStraight);
}

// The grid takes x = 295 to 300, where the last vertex already lies. The duplicate is kept and
// recorded, so a change can't be detected by looking for a new position alone.
TEST_F(Line, AnAddedVertexThatSnapsOntoTheLastOneIsRecorded) {
    model.setSnapToGrid(true);
    PWDiagramLine* line = selectedLine(kStraight);
    press(line, {295, 100}, PWModifierShift);
    release(line, {295, 100});
    EXPECT_EQ(*line->getVertices(), (Points{{100, 100}, {300, 100}, {300, 100}}));
    EXPECT_EQ(undoSteps(), 1);
}

// The deletion is complete at the press, so the cancel has nothing to restore, and the release
// after it must not record a second step.
TEST_F(Line, AVertexDeletedByAPressStaysDeletedWhenThePressIsCancelled) {
    PWDiagramLine* line = selectedLine(kBent);
    press(line, {200, 200}, PWModifierShift);
    line->resetActions();
    release(line, {200, 200});
    EXPECT_EQ(*line->getVertices(), kStraight);
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(Line, TheCursorTellsWhatAPressWouldDo) {
    PWDiagramLine* line = selectedLine(kBent);
    const struct {
        _PWPoint point;
        std::uint32_t modifiers;
        PWCursor cursor;
    } cases[] = {
        {{200, 200}, PWModifierNone, PWCursorOpenHand},
        {{200, 200}, PWModifierShift, PWCursorDeleteVertex},
        {{150, 150}, PWModifierShift, PWCursorAddVertex},
        {{150, 150}, PWModifierShift | PWModifierCommand, PWCursorArrow},
    };
    for (const auto& [point, modifiers, cursor] : cases) {
        line->mouseMove(viewer.eventAt(PWEventMouseMoved, point, modifiers));
        EXPECT_EQ(viewer.cursor, cursor) << point;
    }
}

TEST_F(Line, StylesAreDrawnAndUndone) {
    PWDiagramLine* line = addLine(kStraight);
    const Picture solid = render(line);
    EXPECT_EQ(solid.at({125, 100}), kBlackPixel);
    // Solid is already the style of a new line, so this call records nothing. That is why four
    // style commands give three steps.
    line->cmdSetLineDashStyle(PWLineDashStyleSolid);
    line->cmdSetLineDashStyle(PWLineDashStyleDash);
    // The same pixel that was black on the solid line now falls into a gap between dashes.
    EXPECT_EQ(render(line).at({125, 100}), kWhitePixel);
    line->cmdSetLineCapStyle(PWLineCapStyleRound);
    line->cmdSetLineJoinStyle(PWLineJoinStyleBevel);
    ASSERT_EQ(undoSteps(), 3);
    while (undoSteps() > 0) model.undo();
    EXPECT_EQ(render(line), solid);
}

// The bend is only 10 units from the start of the arrow in each direction. The deletion must pick
// the bend and not the nearby end.
TEST_F(Line, ABendInsideTheAreaOfAnArrowHeadIsDeletedItself) {
    PWDiagramArrow* arrow = addArrow({{100, 100}, {110, 110}, {300, 100}});
    arrow->cmdDeleteVertex({110, 110});
    EXPECT_EQ(*arrow->getVertices(), kStraight);
}

TEST_F(Line, EachArrowHeadHasItsOwnExtent) {
    PWDiagramArrow* arrow = addArrow(kStraight);
    const struct {
        PWArrowStyle style;
        int right, height;
    } cases[] = {
        {PWArrowStyleNone, 301, 1},    {PWArrowStyleNormal, 301, 7},  {PWArrowStyleOpen, 302, 9},
        {PWArrowStyleStealth, 301, 7}, {PWArrowStyleDiamond, 305, 9}, {PWArrowStyleOval, 306, 11},
    };
    for (const auto& [style, right, height] : cases) {
        arrow->cmdSetEndArrowStyle(style);
        const _PWRect ink = render(arrow).inkBounds();
        // The right edge may differ by one unit, but the height must match exactly. In the
        // navigator the ink is one unit high for every style, so no head is drawn there.
        EXPECT_NEAR(PWMaxX(ink), right, 1) << style;
        EXPECT_EQ(PWHeight(ink), height) << style;
        EXPECT_EQ(PWHeight(render(arrow, PWPaintTypeNavigator).inkBounds()), 1);
    }
}

TEST_F(Line, AnArrowHeadTurnsBackWhenADragIsCancelled) {
    PWDiagramArrow* arrow = addArrow(kStraight);
    arrow->setSelected(true);
    const Picture before = render(arrow);
    press(arrow, {300, 100});
    dragTo(arrow, {100, 300});
    EXPECT_NE(render(arrow), before);
    arrow->resetActions();
    // Equal pictures prove more than equal vertices would: the direction of the head must be
    // restored too.
    EXPECT_EQ(render(arrow), before);
}

TEST_F(Line, ASharpBoldCornerIsRepaintedWhole) {
    PWDiagramLine* line = addLine({{100, 100}, {200, 112}, {100, 124}});
    line->setBold(true);
    // Clears what adding the line and making it bold may have left pending, so that the one
    // rectangle counted below comes from the move. The ink is measured before the move, since the
    // old place is what has to be repainted.
    diagram->clearDirtyRect();
    const _PWRect ink = render(line).inkBounds();
    viewer.clearMessages();
    line->moveObject(-50, 0);
    diagram->flushDirtyRect();
    ASSERT_EQ(viewer.dirtyRects.size(), 1u);
    EXPECT_TRUE(PWContainsRect(viewer.dirtyRects[0], ink));
}

using VertexCommand = SheetFixture;

// The last constructor argument tells which list is passed. With true it is the new list, and
// Execute() puts it in; with false the connector already has the new one, and UnExecute() brings
// back the old one passed in.
TEST_F(VertexCommand, ExchangesAConnectorsListsWhicheverIsGiven) {
    PWDiagramRelation* connector = addConnectedBoxes({100, 100}, {600, 100});
    const Points routed = connector->getVertices();
    const Points bent = {routed.front(), {450, 400}, routed.back()};

    CMDChangeRelationVertices ahead(connector, &bent, 1, 0, true, true);
    EXPECT_EQ(ahead.getDescription(), "PWCMDChangeForeignKeyVertices");
    EXPECT_EQ(ahead.getActiveDiagram(), diagram);
    ahead.Execute();
    EXPECT_EQ(connector->getVertices(), bent);

    CMDChangeRelationVertices after(connector, &routed, 1, 0, true, false);
    after.UnExecute();
    EXPECT_EQ(connector->getVertices(), routed);
    after.Execute();
    EXPECT_EQ(connector->getVertices(), bent);
}

using LineDrawing = SheetFixture;

TEST_F(LineDrawing, TheReleaseFixesTheLastPoint) {
    const int right = sheet().width;
    const struct {
        _PWPoint press, release;
        Points expected;
    } cases[] = {
        {{100, 100}, {104, 96}, {{100, 100}, {300, 100}}},
        {{right - 50, 100}, {right - 50, 100}, {{right - 200, 100}, {right, 100}}},
        {{100, 100}, {103, 180}, {{100, 100}, {103, 180}}},
        {{right - 100, 400}, {right + 100, 500}, {{right - 100, 400}, {right, 450}}},
        {{100, 100}, {100, -50}, {{100, 100}, {100, 0}}},
        {{100, 50}, {-100, -150}, {{100, 50}, {50, 0}}},
    };
    for (const auto& [from, to, expected] : cases) {
        PWDiagramCreateLine drawing(diagram, from, PWDiagramShapeTypeLine);
        dragTo(&drawing, to);
        release(&drawing, to);
        EXPECT_EQ(*drawing.getVertices(), expected);
    }
}

// The first bend is fixed while constrained, so (150, 118) becomes (150, 100). After the key is
// released the pointer counts as it is, and a second Space at the same point adds nothing.
TEST_F(LineDrawing, KeysFixBendsAndConstrainTheSegment) {
    PWDiagramCreateLine drawing(diagram, {100, 100}, PWDiagramShapeTypeArrow);
    drawing.keyDown(keyEvent(PWKeyConstrain, {150, 118}, PWModifierShift));
    drawing.keyDown(keyEvent(PWKeySpace, {150, 118}, PWModifierShift));
    drawing.keyUp(keyEvent(PWKeyConstrain, {170, 200}));
    drawing.keyDown(keyEvent(PWKeySpace, {170, 200}));
    drawing.keyDown(keyEvent(PWKeySpace, {170, 200}));
    EXPECT_EQ(*drawing.getVertices(), (Points{{100, 100}, {150, 100}, {170, 200}}));
    EXPECT_TRUE(PWContainsRect(drawing.getRect(), render(&drawing).inkBounds()));
    EXPECT_EQ(render(&drawing).at({169, 195}), kBlackPixel);

    EXPECT_TRUE(drawing.removeLastVertex());
    EXPECT_TRUE(drawing.removeLastVertex());
    // Two of the three points can be removed; the start point stays.
    EXPECT_FALSE(drawing.removeLastVertex());
}

}  // namespace
}  // namespace plotweave::test
