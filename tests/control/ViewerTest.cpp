/*
 * Tests the main diagram view through a TestViewer, which records repaints, messages, the cursor
 * and the scrollers. The tests drive it by direct calls or by simulated mouse and key input, then
 * look at its state, at what was recorded or at the pixels it painted. The sheet origin is the
 * negated sheet point at the window's upper left corner, so scrolling right or down makes it
 * smaller. Messages pile up until they are cleared, so a test that compares codes depends on the
 * calls made before it.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/platform/CGContext.h"
#include "support/PagedSheet.h"
#include "support/TestViewer.h"

using namespace plotweave;
using namespace plotweave::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Rgb kSurround = 0xECECEC;

class Viewer : public PagedSheet {
protected:
    // Lists in whole percent the ratios that repeated steps pass through, beginning with the
    // current one. It ends when a step leaves the ratio as it was, so the step must have a limit:
    // after 10 is listed, zoomOut changes nothing and the loop stops. Starting from 0, which is
    // below the least ratio, makes the loop run at least once.
    std::vector<int> stepsInPercent(void (PWViewer::*step)()) {
        std::vector<int> steps;
        for (double before = 0; before != viewer.getZoomRatio(); (viewer.*step)()) {
            before = viewer.getZoomRatio();
            steps.push_back(static_cast<int>(std::lround(before * 100)));
        }
        return steps;
    }

    TestViewer viewer{&model, {1000, 800}};
};

TEST_F(Viewer, ConversionsRoundOutward) {
    viewer.setZoomRatio(0.75);
    viewer.setSheetOrigin({-10, -20});
    // -1 / 0.75 = -1.33 goes down to -2, not towards zero, and adding 10 gives 8. 5 / 0.75 = 6.67
    // goes down to 6, and adding 20 gives 26.
    EXPECT_EQ(viewer.controlToSheet(PWMakePoint(-1, 5)), PWMakePoint(8, 26));
    // The edges at 1.33 and 5.33 move out to 1 and 6, so three pixels become five units.
    EXPECT_EQ(viewer.controlToSheet(PWMakeRect(1, 1, 3, 3)), PWMakeRect(11, 21, 5, 5));
    EXPECT_EQ(viewer.sheetToControl(PWMakeRect(9, 27, 5, 4)), PWMakeRect(-1, 5, 4, 3));
}

TEST_F(Viewer, DirtyRectanglesGrowWithTheScalingFactor) {
    viewer.notifyDirtyRect(PWMakeRect(10, 10, 20, 20));
    viewer.setScalingFactor(1.5);
    // A factor of 0 is ignored: the next rectangle still grows by 1.5 times three pixels, 4.5
    // rounded up to 5.
    viewer.setScalingFactor(0);
    viewer.notifyDirtyRect(PWMakeRect(10, 10, 20, 20));
    EXPECT_THAT(viewer.dirtyRects, ElementsAre(PWMakeRect(7, 7, 26, 26), PWMakeRect(5, 5, 30, 30)));
}

TEST_F(Viewer, ScrollingStopsAtTheSheetsEdgesAndCentresASmallSheet) {
    viewer.setSheetOrigin({100, -9000});
    // The origin cannot rise above 0, nor fall so far that the sheet's lower edge leaves the
    // bottom of the window.
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(0, 800 - kSheet.height));
    EXPECT_THAT(viewer.host.codes(), ElementsAre(PWMessageDirtyRect, PWMessageResetScroller, PWMessageHint));
    EXPECT_DOUBLE_EQ(viewer.scrollers.visibleAcross, 1000.0 / kSheet.width);
    EXPECT_DOUBLE_EQ(viewer.scrollers.positionAcross, 0);
    EXPECT_DOUBLE_EQ(viewer.scrollers.positionDown, 1);

    viewer.setZoomRatio(0.2);
    // At 0.2 the window shows 5000 x 4000 units, more than the sheet has, so half of the spare
    // room goes on each side.
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint((5000 - kSheet.width) / 2, (4000 - kSheet.height) / 2));
    EXPECT_EQ(viewer.scrollers.visibleDown, 1);
    EXPECT_EQ(viewer.scrollers.positionDown, 0);
}

TEST_F(Viewer, ScrollsARectangleIntoView) {
    // From an origin of -500 the window shows 500 to 1500 across and 500 to 1300 down. The first
    // target is inside and moves nothing. The second needs 100 units to the left and 100 down, as
    // 1400 - 800 = 600. The third has its middle at 1050, which gives 1050 - 500 across and 1050 -
    // 400 down. The fourth is wider than the window, so its left edge is used instead of its
    // middle.
    const struct {
        _PWRect target;
        bool centre;
        _PWPoint origin;
    } cases[] = {
        {PWMakeRect(600, 600, 100, 100), false, {-500, -500}},
        {PWMakeRect(400, 1300, 100, 100), false, {-400, -600}},
        {PWMakeRect(1000, 1000, 100, 100), true, {-550, -650}},
        {PWMakeRect(700, 1000, 1500, 100), true, {-700, -650}},
    };
    for (const auto& [target, centre, origin] : cases) {
        viewer.setSheetOrigin({-500, -500});
        viewer.scrollToVisible(target, centre);
        EXPECT_EQ(viewer.getSheetOrigin(), origin) << target;
    }

    // A rectangle far beyond the sheet scrolls as one just beyond it does, however large its numbers.
    const std::pair<_PWRect, _PWRect> far[] = {
        {PWMakeRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), PWMakeRect(-100'000'000, -100'000'000, 100, 100)},
        {PWMakeRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX), PWMakeRect(100'000'000, 100'000'000, 100, 100)},
        {PWMakeRect(INT_MAX, INT_MIN, 100, INT_MAX), PWMakeRect(100'000'000, -100'000'000, 100, 100'000'000)},
    };
    for (const auto& [largest, large] : far) {
        for (const bool centre : {false, true}) {
            // The far edge of a rectangle at INT_MAX does not fit an int. The expected origin
            // therefore comes from smaller numbers, which are stopped at the same edges of the
            // sheet.
            viewer.scrollToVisible(large, centre);
            const _PWPoint expected = viewer.getSheetOrigin();
            viewer.setSheetOrigin({-500, -500});
            viewer.scrollToVisible(largest, centre);
            EXPECT_EQ(viewer.getSheetOrigin(), expected) << largest;
        }
    }
}

TEST_F(Viewer, ZoomIsLimitedAndAnnouncedOnlyWhenItChanges) {
    viewer.setZoomRatio(5);
    EXPECT_THAT(viewer.host.codes(),
                ElementsAre(PWMessageDirtyRect, PWMessageResetScroller, PWMessageHint, PWMessageZoomChanged));
    viewer.clearMessages();
    // Neither a difference of a billionth nor NaN counts as a change, so no message follows.
    viewer.setZoomRatio(2 + 1e-9);
    viewer.setZoomRatio(NAN);
    EXPECT_EQ(viewer.getZoomRatio(), 2);
    EXPECT_THAT(viewer.host.codes(), IsEmpty());

    viewer.setScalingFactor(2);
    viewer.setZoomRatio(0);
    // The scaling factor moves the lower limit and the reset value too: 0.1 x 2 here and 1 x 2
    // below.
    EXPECT_EQ(viewer.getZoomRatio(), 0.2);
    viewer.zoomReset();
    EXPECT_EQ(viewer.getZoomRatio(), 2);
}

TEST_F(Viewer, ZoomStepsIncludeTheTwoThatFitTheSheet) {
    EXPECT_THAT(stepsInPercent(&PWViewer::zoomOut), ElementsAre(100, 75, 50, 30, 28, 24, 20, 10));
    // Begins at the 10 where zooming out ended. 28 fits the width, 1000 / kSheet.width, and 24 the
    // height, 800 / kSheet.height.
    EXPECT_THAT(stepsInPercent(&PWViewer::zoomIn), ElementsAre(10, 20, 24, 28, 30, 50, 75, 100, 125, 150, 200));
    viewer.setZoomRatio(0.505);
    viewer.zoomOut();
    // 0.5 is passed over as too close to 0.505 to be a step of its own.
    EXPECT_EQ(viewer.getZoomRatio(), 0.3);
}

TEST_F(Viewer, WheelAndKeysScrollAndZoom) {
    viewer.wheel(2, -3);
    // One unit of the wheel scrolls by four, and a negative amount scrolls down.
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(-8, -12));
    viewer.wheel(0, -3, PWModifierCommand);
    // With the command key the wheel goes one zoom step, although it turned by three.
    EXPECT_EQ(viewer.getZoomRatio(), 0.75);
    viewer.typeKey(PWKeyMinus, PWModifierCommand);
    viewer.typeKey(PWKeyMinus, PWModifierCommand | PWModifierShift);
    // With Shift as well, the key does not zoom; a second step would have reached 0.3.
    EXPECT_EQ(viewer.getZoomRatio(), 0.5);
    viewer.typeKey(PWKeyZero, PWModifierCommand);
    viewer.typeKey(PWKeyKeypadPlus, PWModifierCommand);
    EXPECT_EQ(viewer.getZoomRatio(), 1.25);
}

TEST_F(Viewer, LettersChooseToolsWithTheirCursors) {
    const struct {
        int key;
        PWMode tool;
        PWCursor cursor;
    } cases[] = {
        {'h', PWModeHand, PWCursorOpenHand},
        {'R', PWModeRelation, PWCursorRelation},
        {'t', PWModeTable, PWCursorTable},
        {'L', PWModeLayer, PWCursorLayer},
        {'n', PWModeNote, PWCursorNote},
        {'A', PWModeLabel, PWCursorLabel},
        {'i', PWModeImage, PWCursorImage},
        // With no shape chosen before, the shape tool asks for no cursor of its own.
        {'s', PWModeDrawShape, PWCursorArrow},
        {'V', PWModeView, PWCursorView},
        {PWKeyEscape, PWModeSelect, PWCursorArrow},
    };
    for (const auto& [key, tool, cursor] : cases) {
        viewer.clearMessages();
        viewer.typeKey(key);
        // Choosing the current tool again must not announce it a second time.
        viewer.typeKey(key);
        EXPECT_EQ(viewer.getPWMode(), tool);
        EXPECT_EQ(viewer.cursor, cursor);
        EXPECT_EQ(viewer.host.count(PWMessageModeChanged), 1);
    }
}

TEST_F(Viewer, TheShapeToolRemembersItsShape) {
    viewer.setPWModeShape(PWModeShapeUser);
    EXPECT_THAT(viewer.host.codes(), IsEmpty());
    viewer.setPWMode(PWModeDrawShape);
    viewer.setPWModeShape(PWModeShapeCloud);
    // None does not wipe out the remembered cloud, which comes back with the tool.
    viewer.setPWModeShape(PWModeShapeNone);
    viewer.typeKey('h');
    viewer.clearMessages();
    viewer.typeKey('s');
    EXPECT_THAT(viewer.host.codes(), ElementsAre(PWMessageHint, PWMessageModeChanged, PWMessageCursorChanged,
                                                 PWMessageModeShapeChanged, PWMessageCursorChanged));
    EXPECT_EQ(viewer.cursor, PWCursorShapeCloud);
}

TEST_F(Viewer, ToolsThatTheModelCannotUseAreRefused) {
    model.setDatabaseType(DatabaseTypeMySQL);
    // Views came with MySQL 5.0, so 4.1 refuses the tool. With 5.0 it is the logical level that
    // refuses it.
    model.setDatabaseVersion(40100);
    viewer.typeKey('v');
    model.setDatabaseVersion(50000);
    model.setModelLevel(PWModelLevelLogical);
    viewer.typeKey('v');
    EXPECT_EQ(viewer.getPWMode(), PWModeSelect);

    PWModel live(PWModelTypeLiveDatabase, PWModelLevelPhysical);
    live.createDiagram(nullptr, "Live");
    live.setActiveDiagram(0);
    viewer.setModel(&live);
    viewer.typeKey('r');
    // A live database takes the relation tool but not the table tool, so the mode stays at the
    // relation.
    viewer.typeKey('t');
    EXPECT_EQ(viewer.getPWMode(), PWModeRelation);
}

TEST_F(Viewer, SpaceHoldsTheHandUntilItOrTheButtonIsReleased) {
    viewer.typeKey('n');
    viewer.pressKey(PWKeySpace);
    // A held key repeats. The tool to return to must stay the note and not become the temporary
    // hand.
    viewer.pressKey(PWKeySpace);
    viewer.typeKey('t');
    EXPECT_EQ(viewer.getPWMode(), PWModeTemporaryHand);
    viewer.releaseKey(PWKeySpace);
    EXPECT_EQ(viewer.getPWMode(), PWModeNote);

    viewer.pressKey(PWKeySpace);
    viewer.press({50, 50});
    EXPECT_EQ(viewer.cursor, PWCursorClosedHand);
    // Letting go of the button ends the hand even though Space is still down.
    viewer.release({50, 50});
    EXPECT_EQ(viewer.getPWMode(), PWModeNote);

    viewer.pressKey(PWKeySpace);
    viewer.typeKey(PWKeyEscape);
    // Escape has chosen another tool in the meantime, so the release must not bring the note back.
    viewer.releaseKey(PWKeySpace);
    EXPECT_EQ(viewer.getPWMode(), PWModeSelect);
}

TEST_F(Viewer, PaintsTheSheetInItsSurroundWhichAFilterDarkens) {
    mark(PWMakeRect(1000, 1000, 200, 200));
    viewer.setZoomRatio(0.2);
    const Picture plain = viewer.screenshot();
    EXPECT_TRUE(isMarked(plain, viewer.sheetToControl(PWMakePoint(1100, 1100))));
    EXPECT_EQ(plain.at({5, 5}), kSurround);

    viewer.filterObject("nothing", PWFilterContains);
    // The filter matches no object, yet it darkens the surround as well, from 236 to about 106 in
    // each colour.
    EXPECT_TRUE(isNear(viewer.screenshot().at({5, 5}), 0x6A6A6A));
    viewer.clearFilter();
    EXPECT_TRUE(viewer.screenshot() == plain);
}

// A box that the rectangle cuts leaves out the rows that cannot show in it, so a host that does not clip must not
// see the rest of the box drawn without them.
TEST_F(Viewer, PaintsNothingOutsideTheDirtyRectangle) {
    PWModelTable* table = nullptr;
    model.cmdCreateModelTable(&table, "t", "");
    for (const char* name : {"a", "b", "c", "d"}) {
        PWModelField* field = nullptr;
        table->createModelField(&field, name);
    }
    PWDiagramTable* box = nullptr;
    diagram->createDiagramTableFromModelTable(&box, nullptr, table, {100, 100}, true, true);
    const _PWRect frame = viewer.sheetToControl(box->getRect());
    // Reaches five pixels beyond the box on the left, right and top but ends inside it, so its
    // lower edge cuts the box.
    const _PWRect dirty = PWMakeRect(PWMinX(frame) - 5, PWMinY(frame) - 5, PWWidth(frame) + 10, PWHeight(frame) / 3);

    const Picture window({1000, 800});
    CGContext context(window.context());
    viewer.paintMacOSX(&context, dirty);

    EXPECT_TRUE(PWContainsRect(dirty, window.inkBounds())) << "ink beyond the rectangle";
    // Without this, a picture with nothing painted could pass the check above.
    EXPECT_FALSE(PWIsEmptyRect(window.inkBounds()));
}

TEST_F(Viewer, PaintsUnderTheHostsTransformationAndLeavesItsContextAlone) {
    TestViewer empty(nullptr, {20, 10});
    const Picture window({100, 100});
    cairo_translate(window.context(), 30, 40);
    cairo_set_line_width(window.context(), 7);
    CGContext context(window.context());
    // The dirty rectangle is larger than the control. The surround still fills just the control's
    // 20 x 10 pixels, moved by the host's 30 and 40.
    empty.paintMacOSX(&context, PWMakeRect(0, 0, 50, 50));
    EXPECT_EQ(window.inkBounds(), PWMakeRect(30, 40, 20, 10));
    EXPECT_EQ(window.at({30, 40}), kSurround);
    EXPECT_EQ(cairo_get_line_width(window.context()), 7);
}

TEST_F(Viewer, AndItsModelMayGoInEitherOrder) {
    std::optional<TestViewer> second(&model);
    second->setZoomRatio(0.5);
    second->setModel(nullptr);
    second->setModel(&model);
    second.reset();
    EXPECT_THAT(model.getControls(), ElementsAre(&viewer));
    // emplace builds in the same storage, so anything the model kept under the old viewer's
    // address would show here as 0.5.
    EXPECT_EQ(second.emplace(&model).getZoomRatio(), 1) << "a new viewer at the address of an old one";

    auto other = std::make_unique<PWModel>(PWModelTypeDocument, PWModelLevelLogical);
    viewer.setModel(other.get());
    other.reset();
    EXPECT_EQ(viewer.getModel(), nullptr);
    // Input must find no model here, rather than the one just destroyed.
    viewer.click({1, 1});
    viewer.wheel(1, 1, PWModifierCommand);
    viewer.typeKey('t');
    EXPECT_EQ(viewer.getPWMode(), PWModeSelect);
}

}  // namespace
