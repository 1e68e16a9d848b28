/*
 * Checks the small window that shows a viewer's whole sheet with a box round the part in view. The
 * fixture ties one navigator to a viewer and a test window, and the tests go in both directions: a
 * scroll of the viewer must move the box and repaint the window, and a press, drag or wheel in the
 * window must scroll the viewer. Mouse points are given in sheet units, but dirty rectangles and
 * picture points in window pixels.
 */
#include <gmock/gmock.h>

#include "plotweave/control/PWNavigator.h"
#include "support/PagedSheet.h"
#include "support/TestViewer.h"

using namespace plotweave::test;
using testing::ElementsAre;

namespace {

/// The window makes the zoom an eighth, with 81 sheet units to spare above and below.
class Navigator : public PagedSheet {
protected:
    Navigator() {
        diagram->setSheetDimension({2, 1});
        navigator.setViewer(&viewer);
        viewer.setSheetOrigin({-400, -320});
        window.clearMessages();
    }

    _PWRect box() { return navigator.getViewAreaBox()->getRect(); }

    TestViewer viewer{&model, {800, 640}};
    PWNavigator navigator;
    // Declared after the navigator it is built on, so it is destroyed first.
    TestWindow window{navigator, {295, 232}};
};

TEST_F(Navigator, FitsAndCentresTheSheet) {
    EXPECT_EQ(navigator.getZoomRatio(), 0.125);
    EXPECT_EQ(navigator.getSheetOrigin(), PWMakePoint(0, 81));
    window.resize({3000, kPage.height});
    EXPECT_EQ(navigator.getZoomRatio(), 1);
    EXPECT_EQ(navigator.getSheetOrigin(), PWMakePoint(320, 0));
    window.resize({0, 100});
    EXPECT_EQ(navigator.getZoomRatio(), 1);
}

TEST_F(Navigator, TheBoxAndRepaintsFollowTheViewer) {
    EXPECT_EQ(box(), PWMakeRect(400, 320, 800, 640));
    viewer.notifyDirtyRect(PWMakeRect(80, 79, 80, 80));
    viewer.setSheetOrigin({-480, -320});
    // At an eighth, 80 becomes 10 and 79 + 81 becomes 20; three pixels more on each side give 7,
    // 17 and 16. The last rectangle holds the box both before and after the scroll.
    EXPECT_THAT(window.dirtyRects,
                ElementsAre(PWMakeRect(7, 17, 16, 16), PWMakeRect(0, 0, 295, 232), PWMakeRect(46, 46, 118, 88)));
    viewer.setZoomRatio(0.1);
    EXPECT_EQ(box(), diagram->getSheetRect());
}

TEST_F(Navigator, DraggingTheBoxScrollsTheViewer) {
    window.hover({480, 399});
    EXPECT_EQ(window.cursor, PWCursorOpenHand);
    window.press({480, 399});
    EXPECT_EQ(window.cursor, PWCursorClosedHand);
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(-400, -320));
    window.dragTo({560, 439});
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(-480, -360));
    window.dragTo({9000, -9000});
    EXPECT_EQ(box(), PWMakeRect(2 * kPage.width - 800, 0, 800, 640));
    window.release({0, 0});
    window.dragTo({480, 399});
    EXPECT_EQ(PWMinY(box()), 0);
    EXPECT_EQ(window.cursor, PWCursorArrow);
}

TEST_F(Navigator, APressOnTheSheetCentresTheBoxAndOneBesideItDoesNothing) {
    // The sheet begins at 0, so -50 is in the space above it.
    window.drag({1600, -50}, {1600, 999});
    EXPECT_EQ(box().origin, PWMakePoint(400, 320));
    window.click({1600, 999});
    EXPECT_EQ(box().origin, PWMakePoint(1200, 679));
    window.wheel(1, 0);
    EXPECT_EQ(box().origin, PWMakePoint(1204, 679));
}

TEST_F(Navigator, PaintsTheObjectsAndTheBox) {
    mark(PWMakeRect(1600, 1200, 400, 400));
    const Picture picture = window.screenshot();
    EXPECT_EQ(picture.at({100, 3}), 0xECECECU);
    EXPECT_NE(picture.at({225, 185}), kWhitePixel);
    // The box begins at 400 / 8 = 50, and its line is one pixel wide.
    EXPECT_EQ(picture.at({50, 60}), kBlackPixel);
    EXPECT_EQ(picture.at({51, 60}), kWhitePixel);
}

TEST_F(Navigator, AndItsViewerMayGoInEitherOrder) {
    {
        PWNavigator second;
        // A viewer has one navigator, so the second takes it from the first.
        second.setViewer(&viewer);
        EXPECT_EQ(navigator.getViewer(), nullptr);
    }
    EXPECT_EQ(viewer.getNavigator(), nullptr);
    {
        TestViewer second(&model);
        navigator.setViewer(&second);
    }
    EXPECT_EQ(navigator.getModel(), nullptr);
    window.drag({10, 10}, {50, 50});
    EXPECT_EQ(window.screenshot().count(0xECECEC), 295 * 232);
}

}  // namespace
