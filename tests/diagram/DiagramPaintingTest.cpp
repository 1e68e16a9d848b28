/*
 * Checks how a diagram paints by rendering it into in-memory pictures and comparing pixels. Some
 * tests sample single pixels or count inked ones for the screen, navigator, printer, PDF and PNG
 * paint types. Others compare whole pictures, or look at the dirty rectangles that a viewer
 * collects. The last test joins both halves: it repaints only what was reported dirty and expects
 * the result to match a full repaint.
 */
#include <climits>
#include <functional>
#include <utility>

#include "DrawnDesign.h"

namespace plotweave::test {
namespace {

// The origin is 0, 0, so a pixel's position in a rendered picture is also its position on the
// sheet.
constexpr _PWRect kArea = PWMakeRect(0, 0, 1000, 800);
constexpr Rgb kRed = 0xFF0000;
/// Cairo smooths a slanted line a little differently under another clip.
constexpr int kClipRounding = 12;

/// The bounds of the pixels that visibly differ.
_PWRect differences(const Picture& first, const Picture& second) {
    // Stays empty when no pixel differs, which callers test by comparing with `_PWRect{}`. Only
    // the first picture's size is scanned, so both should be equally large.
    _PWRect bounds;
    for (int y = 0; y < first.size().height; ++y) {
        for (int x = 0; x < first.size().width; ++x) {
            if (!isNear(first.at({x, y}), second.at({x, y}), kClipRounding))
                bounds = PWUnionRect(bounds, PWMakeRect(x, y, 1, 1));
        }
    }
    return bounds;
}

class DiagramPaintingTest : public DrawnDesign {
protected:
    Picture render(PWPaintType type = PWPaintTypeScreen) { return renderDiagram(*diagram, kArea, type); }
};

TEST_F(DiagramPaintingTest, OnlyTheScreenHasAGrid) {
    const Picture screen = render();
    EXPECT_EQ(screen.at({5, 705}), kWhitePixel);
    EXPECT_EQ(screen.at({109, 705}), 0xF2F2F2U);
    EXPECT_EQ(screen.at({149, 705}), 0xE6E6E6U);
    EXPECT_EQ(screen.at({105, 699}), 0xDADADAU);
    EXPECT_EQ(render(PWPaintTypePrinter).at({105, 699}), kWhitePixel);
}

TEST_F(DiagramPaintingTest, PageBordersAreDashedOnScreenAndSolidInTheNavigator) {
    model->setIncludeGridlines(false);
    // The strip starts 10 left of the sheet's middle, so column 10 of the picture is the middle
    // itself. Subtracting that column's white pixels from its 80 rows gives the inked ones: 50
    // means gaps between dashes, 80 an unbroken line.
    const _PWRect aroundBorder = PWMakeRect(diagram->getSheetSize().width / 2 - 10, 600, 20, 80);
    const auto inkedRows = [&](PWPaintType type) {
        return 80 - renderDiagram(*diagram, aroundBorder, type).count(kWhitePixel, PWMakeRect(10, 0, 1, 80));
    };
    EXPECT_EQ(inkedRows(PWPaintTypeScreen), 50);
    EXPECT_EQ(inkedRows(PWPaintTypeNavigator), 80);
    EXPECT_EQ(inkedRows(PWPaintTypePDF), 0);
}

TEST_F(DiagramPaintingTest, AStepOfZeroDrawsNoLines) {
    const Picture picture({20, 20});
    PWDiagram::paintGridLines(picture.context(), {0, 0, 20, 20}, 0, -1, kBlack, false);
    PWDiagram::paintGirdLinesOfSheetBorder(picture.context(), {0, 0, 20, 20}, 0, -1, kBlack, false, 1);
    EXPECT_EQ(picture.inkBounds(), _PWRect{});
    EXPECT_EQ(calculateGridOffset(25, 0), 25);
    EXPECT_EQ(calculateGridOffset(25, 10), 5);
    // As doubles, 0.3 is slightly less than three times 0.1, so a bare `fmod` would leave almost a
    // whole step instead of 0.
    EXPECT_EQ(calculateGridOffset(0.3, 0.1), 0);
    // The remainder keeps the sign of the position, as `%` does.
    EXPECT_EQ(calculateGridOffset(-5, 10), -5);
}

TEST_F(DiagramPaintingTest, ASelectedObjectIsRaisedAndHasHandlesOnScreenOnly) {
    PWDiagramImage* picture = addPicture({220, 520});
    // Added after the picture and covering it entirely, so red shows at 240, 540 only once
    // selection raises the picture.
    addNote(PWMakeRect(200, 500, 200, 100));
    EXPECT_NE(render().at({240, 540}), kRed);
    picture->setSelected(true);
    EXPECT_EQ(render().at({240, 540}), kRed);
    EXPECT_EQ(render().at({223, 523}), kWhitePixel);
    EXPECT_EQ(render(PWPaintTypePNG).at({225, 525}), kRed);

    diagram->setSkipPaint(true);
    EXPECT_EQ(render(PWPaintTypePNG).inkBounds(), _PWRect{});
}

TEST_F(DiagramPaintingTest, TheVeilSparesWhatIsFoundOrEdited) {
    TestViewer viewer(model.get());
    PWDiagramImage* picture = addPicture({220, 520});
    const _PWPoint inOrders = orders->getRect().origin + _PWPoint{20, 15};
    // Selected before the reference pixel is taken, so the later comparisons differ by the veil
    // and not by the selection.
    orders->setSelected(true);
    const Rgb plain = render().at(inOrders);

    diagram->filterObject(nullptr, "orders", PWFilterEquals);
    EXPECT_EQ(render().at(inOrders), plain);
    EXPECT_NE(render().at({240, 540}), kRed);
    EXPECT_EQ(render(PWPaintTypePNG).at({240, 540}), kRed);
    EXPECT_NE(render(PWPaintTypeNavigator).at({240, 540}), kRed);

    // The filter goes first, so that any veil seen below comes from the edit alone.
    diagram->clearFilter(nullptr);
    picture->beginEdit(&viewer, EditorFieldNote, picture->getRect(), kWhite, "", "", 14, 14, kBlack);
    EXPECT_NE(render().at(inOrders), plain);
    EXPECT_EQ(render().at({240, 540}), kRed);
}

TEST_F(DiagramPaintingTest, AHostMayMarkAnyRectangleDirty) {
    TestViewer viewer(model.get());
    diagram->flushDirtyRect();
    viewer.dirtyRects.clear();
    const _PWRect onSheet = PWMakeRect(10, 20, 30, 40);
    // Origin plus size exceeds the range of `int` here, and again in the last rectangle, which
    // starts inside `onSheet`; the second one has a negative width.
    diagram->addDirtyRect(PWMakeRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX));
    diagram->addDirtyRect(PWMakeRect(INT_MIN, INT_MIN, INT_MIN, 5));
    diagram->addDirtyRect(onSheet);
    diagram->addDirtyRect(PWMakeRect(15, 25, INT_MAX, INT_MAX));
    diagram->flushDirtyRect();
    ASSERT_EQ(viewer.dirtyRects.size(), 1u);
    EXPECT_TRUE(PWContainsRect(viewer.dirtyRects.front(), viewer.sheetToControl(onSheet)));
}

TEST_F(DiagramPaintingTest, ARectangleBeyondTheSheetPaintsAllThatTheSheetShows) {
    const _PWRect sheet = diagram->getSheetRect();
    const auto paintedWith = [&](_PWRect rect) {
        Picture picture(sheet.size);
        diagram->paint({PWPaintTypePNG, picture.context()}, rect);
        return picture;
    };
    const Picture whole = paintedWith(sheet);
    // The last rectangle ends at -1073741824 + 2147483647 = 1073741823, so it spans the sheet
    // although its width is `INT_MAX`.
    const _PWRect beyond[] = {
        PWMakeRect(0, 0, INT_MAX, INT_MAX),
        PWMakeRect(-kCoordinateReach, -kCoordinateReach, 2 * kCoordinateReach, 2 * kCoordinateReach),
        PWMakeRect(INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX),
    };
    for (const _PWRect rect : beyond) EXPECT_TRUE(paintedWith(rect) == whole) << rect;

    // The picture holds the connectors, which were the first to go.
    for (PWDiagramObject* each : *diagram->getRelations()) each->setVisible(false);
    // Proves that the comparison above can fail: were the connectors missing from every picture,
    // hiding them would change nothing.
    EXPECT_FALSE(paintedWith(sheet) == whole);
}

TEST_F(DiagramPaintingTest, RepaintingWhatIsReportedLeavesNoStalePixels) {
    TestViewer viewer(model.get());
    PWDiagramShape* figure = addFigure({500, 500});
    figure->getLinkedName()->setVisible(true);
    connector->getLinkedName()->setVisible(true);
    const Picture window = viewer.screenshot();
    const auto expectWindowUpToDate = [&] {
        // Taking the list and leaving it empty makes each check answer only for the rectangles
        // reported since the previous one.
        for (const _PWRect rect : std::exchange(viewer.dirtyRects, {})) {
            // Scoped to one rectangle, because `cairo_clip` can only narrow the current clip and
            // the next rectangle needs the full one back.
            const SavedState saved(window.context());
            addRect(window.context(), rect);
            cairo_clip(window.context());
            viewer.paint({.context = window.context()}, rect);
        }
        EXPECT_EQ(differences(window, viewer.screenshot()), _PWRect{});
    };

    // The order matters: each change builds on the ones before it, and deleting `orders` comes
    // last because earlier entries use it.
    const std::function<void()> changes[] = {
        [&] { orders->cmdSetObjectRect(PWMakeRect(300, 420, 180, 160)); },
        [&] { diagram->cmdSetDiagramNotation(PWDiagramNotationUML); },
        [&] { figure->cmdRenameDiagramObject("x"); },
        [&] { design.relation->cmdRename("fk", nullptr); },
        [&] { design.view->cmdSetSelectSQL("SELECT 1 FROM customer"); },
        [&] { design.view->cmdSetSelectSQL("SELECT 1 FROM orders"); },
        [&] { diagram->cmdDeleteDiagramObject(orders); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        diagram->flushDirtyRect();
        expectWindowUpToDate();
    }
    // Nothing is flushed by hand here, so undo itself has to get its dirty rectangles to the
    // viewer.
    while (model->getUndoCount() > 0) {
        SCOPED_TRACE(model->getUndoCount());
        model->undo();
        expectWindowUpToDate();
    }
}

}  // namespace
}  // namespace plotweave::test
