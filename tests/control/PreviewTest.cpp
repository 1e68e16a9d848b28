/*
 * Checks the preview, in which the viewer lays the sheet out as separate pages, numbered from 0,
 * with margins and a surround. The fixture switches the model to preview mode and paints into a
 * picture that the tests read pixel by pixel. The free zoom puts as many pages side by side as the
 * window holds, while the fit modes derive the zoom from the window. The later tests cover the
 * keys and the mouse, up to the click that leaves the preview for the page under the pointer.
 */
#include <gmock/gmock.h>

#include "support/PagedSheet.h"
#include "support/TestViewer.h"

using namespace plotweave;
using namespace plotweave::test;
using testing::ElementsAre;

namespace {

constexpr Rgb kSurround = 0xECECEC;
constexpr Rgb kVeiled = 0xD6D6D6;

/// At a quarter, the six cells of 315 x 444 pixels lie three across, and all are in view.
class Preview : public PagedSheet {
protected:
    Preview() {
        model.setPreviewMode(true);
        viewer.setZoomRatio(0.25);
        viewer.clearMessages();
    }

    Picture paint(_PWRect dirty) {
        // The black start gives away any pixel that the painting leaves out.
        Picture picture(viewer.getControlSize(), kBlack);
        viewer.paintPreview({.context = picture.context()}, dirty);
        return picture;
    }
    Picture paint() { return paint(viewer.getControlRect()); }

    _PWPoint middleOfPage(int page) const {
        const _PWRect cell = viewer.getPreviewPageRectOfPage(page);
        // Page rectangles are in control pixels, but the mouse helpers take sheet points.
        return viewer.controlToSheet(PWMakePoint(PWMidX(cell), PWMidY(cell)));
    }

    TestViewer viewer{&model, {1001, 900}};
};

TEST_F(Preview, AFreeZoomFillsTheWidthWithPages) {
    EXPECT_EQ(diagram->getPreviewDimension(), PWMakeSize(3, 2));
    // Three cells take 945 of the 1001 pixels and two rows take 888 of the 900, which leaves 28 on
    // the left and 6 on top.
    EXPECT_EQ(viewer.getPreviewPageRectOfPage(1), PWMakeRect(28 + 315, 6, 315, 444));
    EXPECT_EQ(PWMaxY(viewer.getPreviewPageRectOfPage(5)), PWMaxY(viewer.getSheetRect()));
    EXPECT_EQ(viewer.getPreviewPageWithPoint({28 + 315, 600}), 4);
    EXPECT_EQ(viewer.getPreviewPageWithPoint({5, 600}), -1);

    viewer.resize({1300, 900});
    EXPECT_EQ(diagram->getPreviewDimension(), PWMakeSize(4, 2));
    // Four cells now fit, as 4 x 315 = 1260. The point is in the fourth column of the second row,
    // which would be page 7, but the pages end at 5.
    EXPECT_EQ(viewer.getPreviewPageWithPoint({1200, 600}), -1) << "an empty cell";
    viewer.resize({600, 900});
    EXPECT_EQ(diagram->getPreviewDimension(), PWMakeSize(1, 6));
}

TEST_F(Preview, AFitModeFollowsTheWindowUntilTheZoomIsSet) {
    viewer.setPreviewPageMode(PWPreviewPageModeFitWidth);
    EXPECT_THAT(viewer.host.codes(), ElementsAre(PWMessageDirtyRect, PWMessageResetScroller, PWMessageHint,
                                                 PWMessagePreviewLayoutChanged, PWMessagePreviewPageModeChanged));
    EXPECT_EQ(diagram->getPreviewDimension(), PWMakeSize(1, 6));
    viewer.resize({900, 700});
    EXPECT_EQ(viewer.getZoomRatio(), 0.71);
    EXPECT_EQ(viewer.getPreviewPageZoomRatio(PWPreviewPageModeFitPage), 0.39);
    viewer.resize({10, 10});
    // Even where a page would need less, the zoom stops at 0.1.
    EXPECT_EQ(viewer.getZoomRatio(), 0.1);

    viewer.zoomReset();
    EXPECT_EQ(viewer.getPreviewPageMode(), PWPreviewPageModeFree);
    EXPECT_EQ(viewer.getZoomRatio(), 1);
}

TEST_F(Preview, CutsTheSheetIntoPagesWithWhiteMargins) {
    mark(PWMakeRect(2 * kPage.width - 200, kPage.height + 400, 400, 200));
    const Picture picture = paint();
    // At a quarter, the mark reaches 50 pixels into page 4 and 50 into page 5. It lies 100 to 150
    // pixels down the page, or 110 to 160 with the margin of 10, so 135 is its middle.
    const _PWPoint border = viewer.getPreviewPageOrigin(5) + PWMakePoint(0, 135);
    EXPECT_TRUE(isMarked(picture, border - PWMakePoint(20, 0)));
    EXPECT_EQ(picture.at(border - PWMakePoint(6, 0)), kWhitePixel);
    EXPECT_EQ(picture.at(border), kSurround);
    EXPECT_EQ(picture.at(border + PWMakePoint(6, 0)), kWhitePixel);
    EXPECT_TRUE(isMarked(picture, border + PWMakePoint(20, 0)));
    EXPECT_EQ(picture.count(kBlackPixel, PWMakeRect(0, 0, 1001, 500)), 0);

    const _PWRect dirty{border - PWMakePoint(33, 21), {77, 50}};
    const Picture part = paint(dirty);
    // What lies outside the dirty rectangle keeps its black, and the rectangle itself is painted
    // up to its edges.
    EXPECT_EQ(part.inkBounds(kBlackPixel), dirty);
    EXPECT_EQ(part.count(kWhitePixel, dirty), picture.count(kWhitePixel, dirty));
}

TEST_F(Preview, AFittedPageShowsThePageScrolledTo) {
    mark(PWMakeRect(kPage.width + 400, 700, 400, 300));
    viewer.setPreviewPageMode(PWPreviewPageModeFitPage);
    viewer.setSheetOrigin({});
    EXPECT_FALSE(isMarked(paint(), {500, 450}));
    // A scroll of 850 pixels, less than the window's 900, already brings up page 1, and the mark
    // in the middle of that page shows in the middle of the window.
    viewer.setSheetOrigin({0, -viewer.controlToSheet(PWMakeSize(0, 850)).height});
    EXPECT_EQ(viewer.getPreviewPageWithPoint({}), 1);
    EXPECT_TRUE(isMarked(paint(), {500, 450}));
    EXPECT_EQ(paint().at({20, 450}), kSurround);
}

TEST_F(Preview, SpaceNumbersThePagesAndToolsStayTheHand) {
    viewer.typeKey('t');
    viewer.pressKey(PWKeySpace);
    // Neither the table tool nor the temporary hand takes over here.
    EXPECT_EQ(viewer.getPWMode(), PWModeHand);
    const Picture numbered = paint();
    const _PWRect inner = PWInsetRect(viewer.getPreviewPageRectOfPage(3), 20, 20);
    EXPECT_TRUE(isNear(numbered.at(inner.origin), kVeiled));
    EXPECT_GT(numbered.count(kWhitePixel, inner), 100) << "the digit stays clear";
    viewer.releaseKey(PWKeySpace);
    EXPECT_EQ(paint().count(kVeiled), 0);
}

TEST_F(Preview, APointedPageIsMarkedAndAClickOpensIt) {
    viewer.hover(middleOfPage(1), PWModifierShift);
    EXPECT_THAT(viewer.host.codes(), ElementsAre(PWMessageDirtyRect, PWMessageCursorChanged));
    EXPECT_EQ(viewer.cursor, PWCursorPointingHand);
    EXPECT_EQ(paint().count(kVeiled), paint().count(kVeiled, viewer.getPreviewPageRectOfPage(1)));
    viewer.releaseKey(PWKeyConstrain);
    EXPECT_EQ(viewer.cursor, PWCursorOpenHand);
    viewer.click(middleOfPage(1));
    EXPECT_TRUE(model.getPreviewMode());

    viewer.hover(middleOfPage(4), PWModifierShift);
    viewer.press(middleOfPage(4), PWModifierShift);
    EXPECT_EQ(viewer.host.count(PWMessagePreviewPageClicked), 1);
    EXPECT_FALSE(model.getPreviewMode());
    // Page 4 is the second page of the second row, so its corner is one page across and one page
    // down. The view begins one sheet unit before that corner.
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(1 - kPage.width, 1 - kPage.height));
}

}  // namespace
