/*
 * Checks the figures and images on a sheet: where they are placed, how they are resized and hit,
 * and which pixels they leave. Objects come from the fixture, are changed through setters or
 * commands, and are then judged by their frame or by a rendered picture. The commands whose effect
 * is counted leave undo steps, while the setters before them leave none, so the tests can prepare
 * a state freely and count afterwards.
 */
#include "shapes/SheetFixture.h"

namespace plotweave::test {
namespace {

constexpr Rgb kRedPixel = 0xFF0000;

using Figure = SheetFixture;

// The figure is 70 by 120, so its name starts at 100 + 120 = 220 and is centred at 200 + 35 = 235.
// The tolerance of 1 allows for a text of odd width.
TEST_F(Figure, StartsOnTheSheetWithAHiddenNameCentredBelow) {
    PWDiagramShape* user = addFigure(PWDiagramShapeTypeUser, {200, 100});
    EXPECT_EQ(user->getRect(), PWMakeRect(200, 100, 70, 120));
    const PWDiagramLinkedName* name = user->getLinkedName();
    EXPECT_FALSE(name->getVisible());
    EXPECT_EQ(name->getText(), "Figure");
    EXPECT_EQ(PWMinY(name->getRect()), 220);
    EXPECT_NEAR(PWMidX(name->getRect()), 235, 1);

    // A figure put too near the far corner is moved back until its whole frame of 100 by 60 lies
    // on the sheet.
    EXPECT_EQ(addFigure(PWDiagramShapeTypeCloud, {sheet().width - 10, sheet().height - 10})->getRect(),
              PWMakeRect(sheet().width - 100, sheet().height - 60, 100, 60));
}

// The minimum follows the model's current setting, even for a figure made before the grid was
// turned on. 26 becomes 30, while 50 already lies on the grid.
TEST_F(Figure, TheMinimumSizeSnapsWithTheModel) {
    const PWDiagramShape* mobile = addFigure(PWDiagramShapeTypeMobile, {});
    EXPECT_EQ(mobile->getMinimumSize(), PWMakeSize(26, 50));
    model.setSnapToGrid(true);
    EXPECT_EQ(mobile->getMinimumSize(), PWMakeSize(30, 50));
}

// The longer side is cut to fit the default proportions, and the position stays. A user figure is
// 70 by 120, so a height of 100 leaves a width of 100 * 70 / 120, or 58.
TEST_F(Figure, ResettingTheAspectRatioShortensOneSide) {
    const struct {
        PWDiagramShapeType type;
        _PWSize from, to;
    } cases[] = {
        {PWDiagramShapeTypeUser, {100, 100}, {58, 100}},
        {PWDiagramShapeTypeCloud, {100, 100}, {100, 60}},
        {PWDiagramShapeTypeEllipse, {150, 150}, {150, 150}},
    };
    for (const auto& [type, from, to] : cases) {
        PWDiagramShape* figure = addFigure(type, {10, 20});
        figure->setSize(from);
        figure->cmdResetAspectRatio();
        EXPECT_EQ(figure->getRect(), (_PWRect{{10, 20}, to}));
    }
    // The ellipse already had its proportions, and a command that changes nothing leaves no step.
    EXPECT_EQ(undoSteps(), 2);
}

// Selecting switches the test from the outline to the frame. The corner then counts, while the
// point at the outline's far right no longer does.
TEST_F(Figure, AnEllipseIsHitInItsCornersOnlyWhileSelected) {
    PWDiagramShape* ellipse = addFigure(PWDiagramShapeTypeEllipse, {0, 0});
    EXPECT_TRUE(ellipse->ptInRect({100, 50}));
    EXPECT_FALSE(ellipse->ptInRect({5, 5}));
    ellipse->setSelected(true);
    EXPECT_FALSE(ellipse->ptInRect({100, 50}));
    EXPECT_TRUE(ellipse->ptInRect({5, 5}));
}

TEST_F(Figure, EachIsDrawnInsideItsFrameAtAnySize) {
    for (const PWDiagramShapeType type : kFigureTypes) {
        PWDiagramShape* figure = addFigure(type, {50, 50});
        figure->setObjectColor(kRed);
        figure->setHighlight(true);
        for (const _PWSize size : {figure->getMinimumSize(), figure->getDefaultSize(), PWMakeSize(300, 70)}) {
            figure->setSize(size);
            for (const PWPaintType paint : {PWPaintTypeScreen, PWPaintTypeNavigator}) {
                const Picture picture = render(figure, paint);
                EXPECT_TRUE(PWContainsRect(figure->getRect(), picture.inkBounds())) << type << ": " << size;
                // Without this check an empty picture would pass, since it has no ink outside the
                // frame.
                EXPECT_GT(picture.count(kRedPixel), 0) << type << ": " << size;
            }
        }
    }
}

// Each type has one point that must be painted and one where the paper must show through, either
// beside the outline or in a gap within it.
TEST_F(Figure, FillsItsBodyAndLeavesItsHoles) {
    const struct {
        PWDiagramShapeType type;
        _PWPoint body, hole;
    } cases[] = {
        {PWDiagramShapeTypeEllipse, {50, 50}, {10, 10}}, {PWDiagramShapeTypeUser, {35, 60}, {35, 100}},
        {PWDiagramShapeTypeDatabase, {50, 60}, {6, 6}},  {PWDiagramShapeTypeCloud, {59, 8}, {10, 10}},
        {PWDiagramShapeTypeTrigger, {30, 20}, {45, 60}}, {PWDiagramShapeTypeServer, {10, 50}, {54, 50}},
        {PWDiagramShapeTypeDesktop, {50, 78}, {50, 35}}, {PWDiagramShapeTypeMobile, {12, 88}, {25, 50}},
    };
    for (const auto& [type, body, hole] : cases) {
        PWDiagramShape* figure = addFigure(type, {0, 0});
        figure->setObjectColor(kRed);
        const Picture picture = render(figure);
        EXPECT_EQ(picture.at(body), kRedPixel) << type;
        EXPECT_EQ(picture.at(hole), kWhitePixel) << type;
    }
}

TEST_F(Figure, ColoursDependOnOpacityOutputAndBlackAndWhite) {
    PWDiagramShape* figure = addFigure(PWDiagramShapeTypeRectangle, {0, 0});
    EXPECT_EQ(render(figure, PWPaintTypeNavigator).at({50, 50}), 0x673376u);

    figure->setObjectColor(withAlpha(kRed, 0.5));
    figure->setOpacity(0.5);
    figure->setBold(true);
    figure->setHighlight(true);
    figure->cmdSetShapeBorderColor({0, 0, 1, 0});
    // The two opacities multiply: 0.5 * 0.5 leaves a quarter of red on white, so green and blue
    // are 255 * 0.75, or 0xBF.
    EXPECT_PRED3(isNear, render(figure).at({50, 50}), 0xFFBFBF, 1);
    // The border colour has an alpha of 0 and is still visible, at the figure's own opacity of
    // 0.5.
    EXPECT_PRED3(isNear, render(figure).at({3, 50}), 0x7F7FFF, 1);
    // The highlight reaches this edge on the screen only; other output must keep it white.
    EXPECT_EQ(render(figure).at({0, 50}), kWhitePixel);
    EXPECT_NE(render(figure, PWPaintTypeScreen).at({0, 50}), kWhitePixel);

    diagram->setBlackWhite(true);
    EXPECT_EQ(render(figure).at({50, 50}), kWhitePixel);
    EXPECT_PRED3(isNear, render(figure).at({3, 50}), 0x7F7F7F, 1);

    // The border colour was the only change made by a command, so this one undo takes it back
    // although other setters ran after it.
    model.undo();
    EXPECT_EQ(figure->getObjectBorderColor(), figure->getDefaultBorderColor());
}

using Image = SheetFixture;

// The name drops the folder, and the size is that of the picture in pixels. A file that is no
// picture, a missing one and a null path all still give an object, which then reports itself as
// invalid.
TEST_F(Image, TakesItsNameAndSizeFromTheFile) {
    const TempFolder folder;
    writeFile(folder.file("logo.png"), redPNG({40, 20}));
    const PWDiagramImage image(diagram, {10, 10}, folder.file("logo.png").c_str());
    EXPECT_TRUE(image.isValidImage());
    EXPECT_EQ(image.getName(), "logo.png");
    EXPECT_EQ(image.getRect(), PWMakeRect(10, 10, 40, 20));

    writeFile(folder.file("text.png"), "no picture");
    EXPECT_FALSE(PWDiagramImage(diagram, {}, folder.file("text.png").c_str()).isValidImage());
    EXPECT_FALSE(PWDiagramImage(diagram, {}, folder.file("missing.png").c_str()).isValidImage());
    EXPECT_FALSE(PWDiagramImage(diagram, {}, nullptr).isValidImage());
}

// The first reset finds the natural 4 to 1 and leaves no step. From 200 by 200 the width stays and
// the height becomes 200 * 100 / 400 = 50; only the size reset returns to 400 by 100.
TEST_F(Image, ReturnsToItsNaturalProportionsAndSize) {
    PWDiagramImage* image = addImage({10, 10}, {400, 100});
    image->cmdResetAspectRatio();
    EXPECT_EQ(undoSteps(), 0);
    image->setSize({200, 200});
    image->cmdResetAspectRatio();
    EXPECT_EQ(image->getRect(), PWMakeRect(10, 10, 200, 50));
    image->cmdResetSize();
    EXPECT_EQ(image->getRect(), PWMakeRect(10, 10, 400, 100));
    EXPECT_EQ(undoSteps(), 2);
}

// At scale 30 the image would need a bitmap of 30,000 pixels a side, or 900 million in all, for a
// painted area of just 90 by 90.
TEST_F(Image, IsPaintedWithoutABitmapWhenThatWouldBeHuge) {
    PWDiagramImage* image = addImage({10, 10}, {50, 50});
    image->setSize({1000, 1000});
    EXPECT_EQ(renderDiagram(*diagram, PWMakeRect(20, 20, 3, 3), PWPaintTypePNG, 30).at({50, 50}), toRgb(kRed));

    // The using declaration makes the protected method nameable. The pointer taken through Probe
    // still belongs to PWDiagramImage, so it can be called on the image without a cast.
    struct Probe : PWDiagramImage {
        using PWDiagramImage::getCacheSurface;
    };
    EXPECT_EQ((image->*&Probe::getCacheSurface)(), nullptr);
}

TEST_F(Image, KeepsItsOpacityThroughAResizeAndIsVeiledWhenHighlighted) {
    PWDiagramImage* image = addImage({10, 10}, {50, 50});
    image->setOpacity(0.5);
    image->setSelected(true);
    EXPECT_PRED3(isNear, render(image).at({30, 30}), 0xFF7F7F, 1);

    // The press lands just inside the lower right corner of a selected image, so the drag by 100
    // and 50 resizes it from 50 by 50 to 150 by 100 instead of moving it.
    press(image, {58, 58});
    dragTo(image, {158, 108});
    EXPECT_EQ(render(image).inkBounds(), PWMakeRect(10, 10, 150, 100));
    EXPECT_PRED3(isNear, render(image).at({100, 80}), 0xFF7F7F, 1);
    release(image, {158, 108});

    image->setHighlight(true);
    // Highlighting lightens the picture as a veil of one fifth white would: 127 + 0.2 * 128 is
    // about 153, or 0x99.
    EXPECT_PRED3(isNear, render(image).at({100, 80}), 0xFF9999, 1);
}

}  // namespace
}  // namespace plotweave::test
