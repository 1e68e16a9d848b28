/*
 * Exports a diagram to raster, vector, PDF and printer outputs, reads the results back and checks
 * their pixels, page counts and statuses. Tests draw marks at known sheet coordinates, export
 * through an output object or the viewer, usually to one shared path, and look for the marks where
 * scale and margins put them. An output is bound, painted and then destroyed; binding returns its
 * own status, while a failed write is read from the model afterwards. A second fixture adds two
 * joined boxes and compares pictures taken with parts of them hidden.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/output/PWRasterOutputs.h"
#include "plotweave/output/PWVectorOutputs.h"
#include "plotweave/platform/CGContext.h"
#include "support/PagedSheet.h"
#include "support/TempFolder.h"
#include "support/TestViewer.h"

using namespace plotweave;
using namespace plotweave::test;
using testing::ContainsRegex;

namespace {

// Needs rsvg-convert, pdftoppm and pdfinfo on the PATH, since SVG, PDF and JPEG files are decoded
// outside the code under test.
class Output : public PagedSheet {
protected:
    using Export = std::function<void(const char* path)>;

    /// Runs an outside reader in the folder and returns what it printed.
    std::string run(const std::string& command) const {
        // The printed text goes to a file in the folder that the next command overwrites. A
        // failing command is recorded but does not stop the test, so the text returned may then be
        // empty.
        EXPECT_EQ(std::system(("cd '" + folder.path().string() + "' && " + command + " >printed").c_str()), 0)
            << command;
        return readFile(folder.file("printed"));
    }

    Picture readSVG(const std::string& name = "out") const {
        run("rsvg-convert -o svg.png " + name);
        return Picture::loadPNG(folder.file("svg.png"));
    }

    /// At one pixel to the sheet unit.
    Picture readPDFPage(int page) const {
        // PDF points are 1/72 inch and the sheet has 150 units to the inch, so a page 595.2 points
        // wide becomes 595.2 * 150 / 72 = 1240 pixels.
        run("pdftoppm -png -singlefile -r 150 -f " + std::to_string(page) + " out page");
        return Picture::loadPNG(folder.file("page.png"));
    }

    /// librsvg decodes it, inside a document of the size that the JPEG's frame header gives.
    Picture readJPEG() const {
        const std::string jpeg = readFile(path);
        // Reads a big-endian 16-bit number at an offset from the baseline frame marker FF C0. Two
        // bytes of marker, two of length and one of precision come first, so the height is at 5
        // and the width at 7.
        const auto field = [&](std::size_t offset) {
            const std::size_t at = jpeg.find("\xFF\xC0") + offset;
            return std::to_string(static_cast<unsigned char>(jpeg.at(at)) << 8 |
                                  static_cast<unsigned char>(jpeg.at(at + 1)));
        };
        // The document and the image in it get the same size, so one JPEG pixel becomes one pixel
        // of the picture and tests can use exact coordinates.
        const std::string size = "width='" + field(7) + "' height='" + field(5) + "'";
        // The copy lies beside the SVG because the href there is relative.
        test::writeFile(folder.file("out.jpg"), jpeg);
        test::writeFile(folder.file("jpeg.svg"), "<svg xmlns='http://www.w3.org/2000/svg' " + size +
                                                     "><image href='out.jpg' " + size + "/></svg>");
        return readSVG("jpeg.svg");
    }

    // Returns the status of the binding, not of the writing. The output is destroyed on return,
    // which finishes the file, so callers that care about the write ask the model for its last
    // status afterwards.
    template <class Kind, class... Properties>
    PWStatus write(Properties... properties) {
        Kind output(&model);
        const PWStatus status = output.setOutputProperties(diagram, properties...);
        // Paints even when the binding was refused, so a refused output must also leave no file
        // behind.
        output.paint();
        return status;
    }

    // The same formats through output objects, through the viewer and through the diagram, for
    // rules that must hold whichever way is taken. The functions use the fixture and must not
    // outlive it.
    std::vector<std::pair<const char*, Export>> everyExport() {
        return {
            {"PNG", [&](const char* to) { write<PWOutputPNG>(to); }},
            {"JPEG", [&](const char* to) { write<PWOutputJPG>(to); }},
            {"PDF", [&](const char* to) { write<PWOutputPDF>(0, 0, 1, 2, to); }},
            {"SVG", [&](const char* to) { write<PWOutputSVG>(to); }},
            {"viewer PNG", [&](const char* to) { viewer.paintPNG(to); }},
            {"viewer PDF", [&](const char* to) { viewer.paintPDF(0, 0, 1, 2, to); }},
            {"viewer SVG", [&](const char* to) { viewer.paintSVG(to); }},
            {"thumbnail", [&](const char* to) { diagram->printThumbnail(to); }},
            {"preview", [&](const char* to) { diagram->printPreview(to); }},
        };
    }

    TempFolder folder;
    // Declared between the folder and the pointer because members are initialized in this order:
    // the name needs the folder, and the pointer refers to the characters of this string.
    const std::string file = folder.file("out");
    const char* const path = file.c_str();
    TestViewer viewer{&model};
};

// The marks cover x 0 to 300 and y 300 to 600. A margin of 10 is added above, below and on the
// right, but the sheet's edge cuts it on the left, which gives 310 by 320. The picture starts at y
// 290, so the first mark's middle (50, 350) appears at (50, 60).
TEST_F(Output, RasterImagesShowTheUsedAreaWithAMargin) {
    ASSERT_EQ(write<PWOutputPNG>(path), PWStatusSuccess);
    // With nothing drawn there is no used area, yet a small picture is still written.
    EXPECT_EQ(Picture::loadPNG(path).size(), PWMakeSize(10, 10));

    mark(PWMakeRect(0, 300, 100, 100));
    mark(PWMakeRect(200, 500, 100, 100));
    // Compares with a tolerance, since the same check serves the lossy JPEG files.
    const auto check = [](const Picture& picture) {
        ASSERT_EQ(picture.size(), PWMakeSize(310, 320));
        EXPECT_TRUE(isMarked(picture, {50, 60}));
        EXPECT_TRUE(isMarked(picture, {250, 260}));
        EXPECT_TRUE(isNear(picture.at({250, 60}), kWhitePixel));
    };
    write<PWOutputPNG>(path);
    check(Picture::loadPNG(path));
    write<PWOutputJPG>(path);
    check(readJPEG());
    write<PWOutputSnapshot>(path);
    check(readJPEG());
}

TEST_F(Output, PDFHasTheChosenPagesOnThePaperWithWhiteMargins) {
    // The sheet is three pages wide and two high, numbered row by row, so this mark straddles the
    // border between pages 5 and 6 in the second row.
    mark(PWMakeRect(2 * kPage.width - 200, kPage.height + 400, 400, 200));
    viewer.paintPDF(0, 0, 5, 6, path);
    const std::string info = run("pdfinfo out");
    EXPECT_THAT(info, ContainsRegex("Pages: +2\n"));
    EXPECT_THAT(info, ContainsRegex("Page size: +595.2 x 841.44 pts"));

    // Reader page 1 is sheet page 5. Its half of the mark must stop at the right margin: ink at x
    // 1200, paper at 1225.
    const Picture left = readPDFPage(1);
    EXPECT_TRUE(isMarked(left, {1200, 530}));
    EXPECT_EQ(left.at({1225, 530}), kWhitePixel);
    const Picture right = readPDFPage(2);
    EXPECT_EQ(right.at({15, 530}), kWhitePixel);
    EXPECT_TRUE(isMarked(right, {40, 530}));
    // The other 200 units of the mark begin after a left margin of about 30, so the ink ends near
    // 230.
    EXPECT_NEAR(PWMaxX(right.inkBounds()), 230, 6);
}

// A range is intersected with pages 1 to 6: 6..9 leaves one page and -5..INT_MAX leaves all six. A
// reversed range, or one wholly outside, is refused. The INT_MIN and INT_MAX rows catch arithmetic
// that would overflow while cutting.
TEST_F(Output, APDFRangeIsCutToTheSheetsPagesAndOneOutsideThemIsRefused) {
    constexpr int kRefused = 0;
    const struct {
        int first, last, pages;
    } cases[] = {
        {1, 2, 2},
        {-5, INT_MAX, 6},
        {6, 9, 1},
        {5, 2, kRefused},
        {0, 0, kRefused},
        {7, 7, kRefused},
        {INT_MIN, INT_MIN, kRefused},
        {INT_MAX, INT_MAX, kRefused},
    };
    for (const auto& [first, last, pages] : cases) {
        // Without this, a file from the case before would pass for one written now.
        std::filesystem::remove(path);
        // Clears what the case before left, so the status read below belongs to this one.
        model.setLastStatus(PWStatusSuccess, nullptr);
        const PWStatus status = write<PWOutputPDF>(0, 0, first, last, path);
        if (pages == kRefused) {
            EXPECT_EQ(status, PWStatusDiagramDimensionOutOfBound) << first << ".." << last;
            EXPECT_EQ(model.getLastStatus(), PWStatusDiagramDimensionOutOfBound) << first << ".." << last;
            EXPECT_FALSE(std::filesystem::exists(path)) << first << ".." << last;
        } else {
            EXPECT_EQ(status, PWStatusSuccess) << first << ".." << last;
            EXPECT_THAT(run("pdfinfo out"), ContainsRegex("Pages: +" + std::to_string(pages) + "\n"))
                << first << ".." << last;
        }
    }

    // The sheet may shrink between binding and painting: a range that then holds none of its pages writes nothing.
    {
        std::filesystem::remove(path);
        PWOutputPDF output(&model);
        ASSERT_EQ(output.setOutputProperties(diagram, 0, 0, 5, 6, path), PWStatusSuccess);
        // Leaves 2 * 2 = 4 pages, so the range 5..6 accepted at binding no longer holds any.
        ASSERT_EQ(diagram->setSheetDimension({2, 2}), PWStatusSuccess);
        output.paint();
        EXPECT_EQ(model.getLastStatus(), PWStatusDiagramDimensionOutOfBound);
    }
    // Checked after the output is destroyed, so a file created while finishing would be noticed
    // too.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Unlike the raster images, the SVG is not trimmed to the used area: the mark's middle (3100,
// 3100) keeps its sheet coordinates.
TEST_F(Output, SVGIsTheWholeSheet) {
    mark(PWMakeRect(3000, 3000, 200, 200));
    write<PWOutputSVG>(path);
    const Picture picture = readSVG();
    ASSERT_EQ(picture.size(), kSheet);
    EXPECT_TRUE(isMarked(picture, {3100, 3100}));
    EXPECT_EQ(picture.at({2900, 3100}), kWhitePixel);
}

// At 600 dots per inch a sheet unit of 1/150 inch takes 4 dots, so the mark's middle (150, 150)
// lands at (600, 600). The host's shift of -300 moves that to (300, 600) on the paper.
TEST_F(Output, PrintingScalesByTheResolutionUnderTheHostsTransformation) {
    mark(PWMakeRect(100, 100, 100, 100));
    const _PWRect printable = PWMakeRect(300, 0, 600, 900);
    const auto printed = [](const std::function<void(CGContext*)>& print) {
        Picture paper({700, 1000}, kBlack);
        // Stands for a host that has already transformed its context: the output must add to this
        // transformation, not replace it.
        cairo_translate(paper.context(), -300, 0);
        CGContext printer(paper.context());
        print(&printer);
        return paper;
    };
    const Picture paper = printed([&](CGContext* printer) { write<PWOutputPrinter>(printer, printable, 600); });
    // The paper starts black, so whatever is not black was painted. It must be exactly the
    // printable area, shifted by the host to begin at x 0.
    EXPECT_EQ(paper.inkBounds(kBlackPixel), PWMakeRect(0, 0, 600, 900));
    EXPECT_TRUE(isMarked(paper, {300, 600}));
    EXPECT_EQ(paper.at({300, 350}), kWhitePixel);
    EXPECT_TRUE(paper == printed([&](CGContext* printer) { viewer.paintMacOSXPrinting(printer, printable, 600); }));
    EXPECT_EQ(write<PWOutputPrinter>(nullptr, printable, 600), PWStatusCairoCreateError);
}

// Centring puts the block's middle (60, 60) at the picture's middle (105, 148). That would start
// the picture at a negative sheet position, so with keepInside it starts at the sheet's corner
// instead, and the middle stays at 60 times the zoom: 60 at zoom 1, 30 at 0.5.
TEST_F(Output, ASnapshotIsCentredOrElseKeptOnTheSheet) {
    const _PWRect block = PWMakeRect(20, 20, 80, 80);
    mark(block);
    const struct {
        double zoom;
        bool keepInside;
        _PWPoint middle;
    } cases[] = {{1, false, {105, 148}}, {1, true, {60, 60}}, {4, false, {105, 148}}, {0.5, true, {30, 30}}};
    for (const auto& [zoom, keepInside, middle] : cases) {
        write<PWOutputSnapshot>(block, _PWSize{210, 296}, zoom, path, keepInside);
        const Picture picture = readJPEG();
        ASSERT_EQ(picture.size(), PWMakeSize(210, 296));
        EXPECT_TRUE(isMarked(picture, middle)) << zoom;
        // The far corner must have been painted rather than left black.
        EXPECT_FALSE(isNear(picture.at({209, 295}), kBlackPixel, 60)) << zoom;
    }
}

// The first mark lies on page 4 and the second on page 2, so the thumbnail must show page 2,
// whatever the order of drawing. The second mark's middle is at (850, 1350) on its page and
// shrinks to about (151, 238). Had page 4 been chosen, the first mark would show at (44, 42).
TEST_F(Output, TheThumbnailShowsTheFirstUsedPageAndThePreviewTheWholeSheet) {
    mark(PWMakeRect(100, kPage.height + 100, 300, 300));
    mark(PWMakeRect(kPage.width + 700, 1200, 300, 300));
    diagram->printThumbnail(path);
    const Picture thumbnail = readJPEG();
    ASSERT_EQ(thumbnail.size(), PWMakeSize(210, 296));
    EXPECT_TRUE(isMarked(thumbnail, {151, 238}));
    EXPECT_FALSE(isMarked(thumbnail, {44, 42}));

    diagram->printPreview(path);
    const Picture preview = readJPEG();
    ASSERT_EQ(preview.size(), PWMakeSize(2000, 1912));
    // The whole sheet shrinks to 2000 pixels in width, about 0.56 of its size, which takes x 250
    // to 141.
    EXPECT_TRUE(isMarked(preview, {141, 1098}));
}

TEST_F(Output, ExportsLeaveTheViewAloneAndIgnorePrintPreview) {
    mark(PWMakeRect(3000, 100, 200, 200));
    viewer.setZoomRatio(1.5);
    viewer.setSheetOrigin({-2800, -2700});
    viewer.paintPDF(0, 0, 1, 1, path);
    EXPECT_EQ(viewer.getZoomRatio(), 1.5);
    EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(-2800, -2700));
    viewer.paintPNG(path);
    // Kept from normal mode, to compare with the same export made in print preview.
    const std::string png = readFile(path);

    model.setPreviewMode(true);
    viewer.setPreviewPageMode(PWPreviewPageModeFitWidth);
    viewer.wheel(0, -100);
    // Taken after the wheel has moved the preview, so a later reset to the preview's starting
    // position would show.
    const std::pair view(viewer.getZoomRatio(), viewer.getSheetOrigin());
    viewer.clearMessages();
    viewer.paintPNG(path);
    EXPECT_TRUE(readFile(path) == png);
    EXPECT_EQ(viewer.host.count(PWMessageResetScroller), 1);
    viewer.paintSVG(path);
    EXPECT_EQ(readSVG().size(), kSheet);
    EXPECT_EQ(std::pair(viewer.getZoomRatio(), viewer.getSheetOrigin()), view);
    EXPECT_EQ(viewer.getPreviewPageMode(), PWPreviewPageModeFitWidth);
    EXPECT_TRUE(model.getPreviewMode());
}

/// Two boxes on a layer, joined by a connector, between marks that fix the used area, in pictures without a grid.
class ConnectorOutput : public Output {
protected:
    // The boxes already exist here, made by the member initializers below. The relation needs both
    // tables, and its connector can be looked up once the relation is created. The two corner
    // marks keep the used area unchanged when boxes or the connector are hidden, so pictures stay
    // comparable pixel by pixel.
    ConnectorOutput() {
        model.setIncludeGridlines(false);
        model.setIncludeSheetBorder(false);
        mark(PWMakeRect(0, 0, 10, 10));
        mark(PWMakeRect(990, 790, 10, 10));
        diagram->createDiagramLayer(&layer, PWMakeRect(50, 50, 850, 400), "layer");
        model.cmdCreateModelRelation(&relation, nullptr, nullptr, source->getModelTable(), target->getModelTable(),
                                     true);
        relation->addSourceField(source->getModelTable()->modelFieldAtIndex(0));
        relation->addTargetField(target->getModelTable()->modelFieldAtIndex(0));
        relation->setSourceTableCardinality(PWCardinalityExactlyOne);
        relation->setTargetTableCardinality(PWCardinalityZeroOrMore);
        connector = diagram->findDiagramRelationByModelRelation(relation);
        // From here on, an undo can reach just what a test does itself.
        model.resetHistory();
        // The viewer shows the sheet from its corner at one pixel to the unit.
        markOnSheet = markAt(viewer.screenshot());
    }

    PWDiagramTable* addBox(const char* name, _PWPoint origin) {
        PWModelTable* table = nullptr;
        model.cmdCreateModelTable(&table, name, nullptr);
        PWModelField* column = nullptr;
        table->createModelField(&column, "id");
        PWDiagramTable* box = nullptr;
        diagram->createDiagramTableFromModelTable(&box, nullptr, table, origin, true, true);
        return box;
    }

    /// Each picture of the sheet.
    std::vector<std::pair<const char*, std::function<Picture()>>> everyPicture() {
        // The comma expressions write the file first and then return the picture read from it.
        return {
            {"viewer", [&] { return viewer.screenshot(); }},
            {"PNG", [&] { return write<PWOutputPNG>(path), Picture::loadPNG(path); }},
            {"SVG", [&] { return write<PWOutputSVG>(path), readSVG(); }},
            {"PDF", [&] { return write<PWOutputPDF>(0, 0, 1, 1, path), readPDFPage(1); }},
        };
    }

    /// Where the picture shows the sheet's corner, found by the first mark.
    _PWPoint cornerOf(const Picture& picture) const { return markAt(picture) - markOnSheet; }
    // Scans row by row, so it finds the topmost mark, the one at the sheet's corner. Returns (-1,
    // -1) when the picture has none.
    static _PWPoint markAt(const Picture& picture) {
        for (int y = 0; y < picture.size().height; ++y) {
            for (int x = 0; x < picture.size().width; ++x) {
                if (isMarked(picture, {x, y})) return {x, y};
            }
        }
        return {-1, -1};
    }

    /// The pixels that are not near white where the end's symbol lies, clear of its box's border.
    int inkAt(const Picture& picture, const PWDiagramCardinalPlug* end) const {
        const _PWPoint corner = cornerOf(picture);
        // Sheet coordinates are moved by the corner found in this picture, because a PDF page, for
        // instance, puts the sheet inside its margins.
        const _PWRect area = PWOffsetRect(PWInsetRect(end->getRect(), 3, 1), corner.x, corner.y);
        int ink = 0;
        for (int y = PWMinY(area); y < PWMaxY(area); ++y) {
            for (int x = PWMinX(area); x < PWMaxX(area); ++x)
                ink += isNear(picture.at({x, y}), kWhitePixel, 80) ? 0 : 1;
        }
        return ink;
    }

    PWDiagramLayer* layer = nullptr;
    // Runs before the constructor's body and after the base fixture is complete, so the model and
    // diagram can be used here.
    PWDiagramTable* source = addBox("s", {100, 100});
    PWDiagramTable* target = addBox("t", {600, 100});
    PWModelRelation* relation = nullptr;
    PWDiagramRelation* connector = nullptr;
    _PWPoint markOnSheet;
};

TEST_F(ConnectorOutput, AHiddenConnectorPaintsNeitherItsLineNorItsEnds) {
    PWDiagramCardinalPlug* sourceEnd = connector->getSourceCardinalPlug();
    PWDiagramCardinalPlug* targetEnd = connector->getTargetCardinalPlug();
    for (const auto& [name, picture] : everyPicture()) {
        SCOPED_TRACE(name);
        // Deleting the connector and undoing it yields a reference picture without it. The
        // pointers to the connector and its ends are used again after the undo.
        ASSERT_EQ(diagram->cmdDeleteDiagramObject(connector), PWStatusSuccess);
        const Picture none = picture();
        model.undo();
        ASSERT_EQ(inkAt(none, sourceEnd) + inkAt(none, targetEnd), 0);

        const Picture shown = picture();
        EXPECT_GT(inkAt(shown, sourceEnd), 10);
        EXPECT_GT(inkAt(shown, targetEnd), 10);

        connector->setVisible(false);
        // Hiding must give the very picture that deleting gave, with no trace left.
        EXPECT_TRUE(picture() == none);

        // What its layer carries is hidden with it, as a host hides a layer.
        for (PWDiagramObject* carried : std::initializer_list<PWDiagramObject*>{layer, source, target}) {
            carried->setVisible(false);
        }
        // The connector is still hidden here. The boxes are gone as well, so the picture cannot
        // equal the reference and just the places of the two ends are examined.
        const Picture withItsLayer = picture();
        EXPECT_EQ(inkAt(withItsLayer, sourceEnd) + inkAt(withItsLayer, targetEnd), 0);
        for (PWDiagramObject* carried : std::initializer_list<PWDiagramObject*>{layer, source, target, connector}) {
            carried->setVisible(true);
        }

        // Where the connector shows, an end that is hidden itself still paints nothing, and the other as before.
        sourceEnd->setVisible(false);
        const Picture oneEnd = picture();
        sourceEnd->setVisible(true);
        EXPECT_EQ(inkAt(oneEnd, sourceEnd), 0);
        EXPECT_EQ(inkAt(oneEnd, targetEnd), inkAt(shown, targetEnd));
        // Shows that visibility is fully restored before the next kind of picture is taken.
        EXPECT_TRUE(picture() == shown);
    }
}

// The three bad targets fail at different points: a missing folder on opening, /dev/full on
// writing although it opens, and null with no name at all. The good export before each one also
// shows that a success replaces the failure reported earlier.
TEST_F(Output, AFileThatCannotBeOpenedOrWrittenIsAFailure) {
    mark(PWMakeRect(100, 100, 200, 200));
    const std::string missing = folder.file("missing/out");
    for (const auto& [name, exportTo] : everyExport()) {
        for (const char* bad : {missing.c_str(), "/dev/full", static_cast<const char*>(nullptr)}) {
            exportTo(path);
            EXPECT_EQ(model.getLastStatus(), PWStatusSuccess) << name;
            exportTo(bad);
            EXPECT_EQ(model.getLastStatus(), PWStatusFileAccessError) << name << ' ' << (bad ? bad : "null");
        }
    }
}

TEST_F(Output, APictureTooLargeOrEmptyIsAFailure) {
    PWPaper b1("B1");
    model.setPaper(&b1);
    diagram->setSheetDimension({PWDiagram::kMaxSheetDimension, 1});
    mark(PWMakeRect(0, 0, 100, 100));
    // Makes the used area over 70,000 units wide, more than the 65,535 that a JPEG's 16-bit width
    // can hold, while PNG has room for it.
    mark(PWMakeRect(70'000, 0, 100, 100));
    EXPECT_EQ(write<PWOutputPNG>(path), PWStatusSuccess);
    EXPECT_EQ(write<PWOutputJPG>(path), PWStatusCairoCreateError);
    EXPECT_EQ(write<PWOutputSnapshot>(_PWRect{}, _PWSize{9, 9}, 0.0, path, false), PWStatusCairoCreateError);

    // A paper of no supported size, which the model's checks refuse, so the renderers' own guard is reached past them.
    GPaper unknown;
    unknown.set_name("Legal");
    const_cast<PWPaper*>(model.getPaper())->load(&unknown);
    for (const auto& [name, exportTo] : everyExport()) {
        model.setLastStatus(PWStatusSuccess, nullptr);
        exportTo(path);
        EXPECT_EQ(model.getLastStatus(), PWStatusCairoCreateError) << name;
    }
}

// Painting twice under one binding adds the page twice. Binding again closes the first file, which
// is why pdfinfo can read it while the output still exists.
TEST_F(Output, BindingAgainFinishesTheFileAndDoesNotHideItsFailure) {
    PWOutputPDF output(&model);
    output.setOutputProperties(diagram, 0, 0, 1, 1, path);
    output.paint();
    output.paint();
    output.setOutputProperties(diagram, 0, 0, 1, 1, "/dev/full");
    EXPECT_THAT(run("pdfinfo out"), ContainsRegex("Pages: +2\n"));
    // This binding succeeds, but it also finishes the file on /dev/full, whose failure must remain
    // as the model's last status.
    EXPECT_EQ(output.setOutputProperties(diagram, 0, 0, 1, 1, path), PWStatusSuccess);
    EXPECT_EQ(model.getLastStatus(), PWStatusFileAccessError);
}

TEST_F(Output, WithoutAModelNothingIsWritten) {
    PWOutputPNG output(nullptr);
    EXPECT_EQ(output.setOutputProperties(diagram, path), PWStatusSuccess);
    output.paint();
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
