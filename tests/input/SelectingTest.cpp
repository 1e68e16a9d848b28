/*
 * Checks which object a point, a click, a band or a key picks, what the context menu and the
 * highlight make of it, and how the view scrolls. The tests send input through the viewer of the
 * shared desk and read the selection back. Gestures that should only select are wrapped so that a
 * change to the diagram fails them. The coordinates matter, since the overlaps between objects
 * decide the expected answers.
 */
#include "input/Desk.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Selecting = Desk;

TEST_F(Selecting, ShapesWinOverLayersAndASelectedObjectOverAHigherOne) {
    PWDiagramObject* layer = addLayer();
    PWDiagramObject* lower = addNote(PWMakeRect(100, 500, 150, 150));
    PWDiagramObject* upper = addNote(PWMakeRect(150, 550, 150, 150));
    EXPECT_EQ(diagram->getUpperMostObjectAtPoint({200, 600}), upper);
    // The notes overlap from (150, 550) to (250, 650). At (200, 600) being selected lets the lower
    // one win; (280, 680) lies outside it, so the upper one wins there, even over the layer, which
    // is selected too.
    select({lower, layer});
    EXPECT_EQ(diagram->getUpperMostObjectAtPoint({200, 600}), lower);
    EXPECT_EQ(diagram->getUpperMostObjectAtPoint({280, 680}), upper);
    EXPECT_EQ(diagram->getUpperMostObjectAtPoint({400, 600}), layer);

    viewer.filterObject("orders", PWFilterEquals);
    EXPECT_EQ(diagram->getUpperMostObjectAtPoint(centerOf(orders)), orders);
    EXPECT_EQ(diagram->getUpperMostObjectAtPoint(centerOf(customer)), nullptr);
}

TEST_F(Selecting, ClicksReplaceOrToggleTheSelectionAndKeepLayersApart) {
    PWDiagramObject* layer = addLayer();
    expectNoChange([&] {
        viewer.click(centerOf(customer));
        viewer.click(centerOf(orders), PWModifierCommand);
        viewer.click(centerOf(viewBox), PWModifierCommand);
        // A layer does not join boxes that are already selected, so this click changes nothing.
        viewer.click(centerOf(layer), PWModifierCommand);
        EXPECT_THAT(selection(), ElementsAre(customer, orders, viewBox));

        // A Command drag from a selected box takes it out of the selection and does not move it.
        dragBy(centerOf(viewBox), {0, 50}, PWModifierCommand);
        EXPECT_THAT(selection(), ElementsAre(customer, orders));
        viewer.click(centerOf(orders));
        EXPECT_THAT(selection(), ElementsAre(orders));
        viewer.click(centerOf(layer));
        EXPECT_THAT(selection(), ElementsAre(layer));
        viewer.click({900, 700});
        EXPECT_THAT(selection(), IsEmpty());
    });
}

TEST_F(Selecting, TheBandTakesLayersOnlyWhenItCatchesNothingElse) {
    PWDiagramObject* layer = addLayer();
    PWDiagramObject* note = addNote(PWMakeRect(100, 500, 150, 150));
    expectNoChange([&] {
        viewer.press({600, 750});
        viewer.dragTo({450, 600});
        EXPECT_THAT(selection(), ElementsAre(layer));
        expectTidy("with the band showing");
        // The band now spans x 200 to 600 and y 600 to 750, which covers only a corner of the
        // note. That is enough to catch it, and the layer drops out at once.
        viewer.dragTo({200, 600});
        EXPECT_THAT(selection(), ElementsAre(note));
        viewer.release({200, 600});
        EXPECT_THAT(selection(), ElementsAre(note));
        EXPECT_FALSE(diagram->getIsMultipleSelectionTriggered());
    });
}

TEST_F(Selecting, AnAdditiveBandTogglesWhatItCoversAndEscapeTogglesItBack) {
    PWDiagramObject* left = addNote(PWMakeRect(100, 500, 100, 100));
    PWDiagramObject* right = addNote(PWMakeRect(300, 500, 100, 100));
    select({left});
    expectNoChange([&] {
        viewer.press({50, 450}, PWModifierCommand);
        viewer.dragTo({350, 550});
        EXPECT_THAT(selection(), ElementsAre(right));
        // Toggling starts from the selection at the press, not from the last drag. Shrunk to the
        // left note alone, the band turns that one off and gives the right one back its unselected
        // state.
        viewer.dragTo({150, 550});
        EXPECT_THAT(selection(), IsEmpty());
        viewer.dragTo({350, 550});
        viewer.typeKey(PWKeyEscape);
        viewer.dragTo({360, 560});
        viewer.release({360, 560});
        EXPECT_THAT(selection(), ElementsAre(left));
    });
}

TEST_F(Selecting, KeysSelectAllNarrowToAKindAndClear) {
    viewer.typeKey('a', PWModifierCommand | PWModifierShift);
    EXPECT_THAT(selection(), IsEmpty());
    viewer.typeKey('a', PWModifierCommand);
    EXPECT_EQ(diagram->getSelectedObjectsType(), PWDiagramObjectTypeMixed);
    viewer.typeKey('T', PWModifierShift);
    EXPECT_THAT(selection(), ElementsAre(customer, orders));
    EXPECT_EQ(diagram->getSelectedObjectsType(), PWDiagramObjectTypeTable);
    viewer.typeKey(PWKeyEscape);
    EXPECT_THAT(selection(), IsEmpty());
}

TEST_F(Selecting, TheContextMenuTellsWhatItIsFor) {
    const auto expectMenu = [&](PWMenuKind kind, int count, PWDiagramObject* object, PWSelectionComposition made) {
        EXPECT_EQ(std::tuple(menu.menuKind, menu.selectedCount, menu.object, menu.composition),
                  std::tuple(kind, count, object, made));
    };
    PWDiagramObject* note = addNote(PWMakeRect(100, 500, 150, 150));
    viewer.rightClick(centerOf(note));
    expectMenu(PWMenuKindNote, 1, note, PWSelectionOther);
    EXPECT_EQ(menu.point, centerOf(note));

    viewer.rightClick(orders->getRectAtColumIndex(1).origin + _PWPoint{40, 5});
    expectMenu(PWMenuKindColumn, 1, orders, PWSelectionWithBoxes);
    EXPECT_EQ(menu.columnIndex, 1);
    // Opened by key, the menu is about the whole box and no longer about one column.
    viewer.typeKey(PWKeyMenu);
    expectMenu(PWMenuKindTable, 1, orders, PWSelectionWithBoxes);

    select({connector});
    viewer.typeKey(PWKeyMenu);
    expectMenu(PWMenuKindRelation, 1, connector, PWSelectionOnlyConnectors);
    select({customer, orders, note, connector});
    // Right-clicking a member keeps all four selected. The menu's object is orders, not the note
    // under the pointer, and the mix counts as one with boxes.
    viewer.rightClick(centerOf(note));
    expectMenu(PWMenuKindSeveral, 4, orders, PWSelectionWithBoxes);

    viewer.rightClick({900, 700});
    expectMenu(PWMenuKindNone, 0, nullptr, PWSelectionEmpty);
}

TEST_F(Selecting, TheHighlightFollowsThePointerButStaysOnADraggedObject) {
    PWDiagramObject* note = addNote(PWMakeRect(0, 500, 150, 150));
    repaintAll();
    viewer.hover(centerOf(orders));
    EXPECT_TRUE(orders->getHighlight());
    expectTidy("over a box");
    viewer.hover(centerOf(note));
    EXPECT_FALSE(orders->getHighlight());

    viewer.press(centerOf(note));
    // The pointer runs off the left edge, away from where the note was pressed; the drag keeps the
    // highlight on it.
    viewer.dragTo({-300, 575});
    EXPECT_TRUE(note->getHighlight());
    viewer.release({-300, 575});
    viewer.mouseLeave(viewer.eventAt(PWEventMouseMoved, {-1, -1}));
    EXPECT_FALSE(note->getHighlight());
    expectTidy("after leaving");
}

TEST_F(Selecting, ADoubleClickOpensTheDesigner) {
    viewer.doubleClick(centerOf(orders));
    EXPECT_EQ(host.count(PWMessageOpenTable), 1);
    EXPECT_FALSE(diagram->isMouseDownOnObject());
}

using Scrolling = Desk;

TEST_F(Scrolling, KeysScrollByScreensAndTheHandByItsSteps) {
    // At this origin the sheet's bottom edge meets the view's, so End goes no further.
    const int lowest = viewer.getControlSize().height - diagram->getSheetSize().height;
    // The rows build on each other, each starting from the origin that the one before left. Shift
    // turns Page Down and Home sideways, and cuts an arrow's step from 10 to 1, as when y goes
    // from -750 to -749.
    const struct {
        int key;
        std::uint32_t modifiers;
        _PWPoint origin;
    } steps[] = {
        {PWKeyPageDown, 0, {0, -750}},       {PWKeyPageDown, PWModifierShift, {-950, -750}},
        {PWKeyRight, 0, {-960, -750}},       {PWKeyUp, PWModifierShift, {-960, -749}},
        {PWKeyEnd, 0, {-960, lowest}},       {PWKeyHome, PWModifierShift, {0, lowest}},
        {PWKeyPageUp, 0, {0, lowest + 750}},
    };
    viewer.setPWMode(PWModeHand);
    for (const auto& step : steps) {
        viewer.typeKey(step.key, step.modifiers);
        EXPECT_EQ(viewer.getSheetOrigin(), step.origin) << step.key;
    }
}

TEST_F(Scrolling, TheHandPansInPixelsAndEscapeReturns) {
    viewer.setZoomRatio(2);
    viewer.setSheetOrigin({-100, 0});
    viewer.setPWMode(PWModeHand);
    viewer.mouseDown({.control = &viewer, .type = PWEventLeftMouseDown, .point = {500, 500}});
    viewer.mouseMove({.control = &viewer, .type = PWEventLeftMouseDragged, .point = {531, 500}});
    // Moving 31 pixels at zoom 2 makes 15.5 sheet units; -100 + 15.5 is -84.5, which ends up as
    // -84.
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(-84, 0));
    viewer.typeKey(PWKeyEscape);
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(-100, 0));
}

TEST_F(Scrolling, TheViewFollowsADragPastItsEdge) {
    viewer.press(centerOf(viewBox));
    viewer.dragTo({998, 150});
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(0, 0));
    // At x 998 the view stood still; at 1010 it scrolls by 12, and only sideways. Escape takes
    // back the scrolling along with the drag.
    viewer.dragTo({1010, 170});
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(-12, 0));
    viewer.typeKey(PWKeyEscape);
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(0, 0));
}

}  // namespace
}  // namespace plotweave::test
