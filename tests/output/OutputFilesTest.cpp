#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plotweave/base/PWFile.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/graphics/PictureCodecs.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/output/ImageBands.h"
#include "plotweave/output/PWRasterOutputs.h"
#include "plotweave/output/PWVectorOutputs.h"
#include "support/Design.h"
#include "support/FullDevice.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

namespace plotweave::test {
namespace {

namespace fs = std::filesystem;

constexpr int kUsedAreaMargin = 10;

/// A PNG of any width, which cairo would not read.
struct DecodedPNG {
    explicit DecodedPNG(const std::string& path) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return;
        image.format = PNG_FORMAT_RGB;
        pixels.resize(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return;
        size = {static_cast<int>(image.width), static_cast<int>(image.height)};
    }

    Rgb at(_PWPoint point) const {
        const unsigned char* pixel =
            &pixels.at((std::size_t{static_cast<unsigned>(point.y)} * size.width + point.x) * 3);
        return Rgb{pixel[0]} << 16 | Rgb{pixel[1]} << 8 | pixel[2];
    }

    /// Whether the pixels of `part`, which begins at `corner`, are near those there.
    bool holds(const Picture& part, _PWPoint corner, int tolerance) const {
        for (int y = 0; y < part.size().height; ++y) {
            for (int x = 0; x < part.size().width; ++x) {
                if (!isNear(at(corner + _PWPoint{x, y}), part.at({x, y}), tolerance)) return false;
            }
        }
        return true;
    }

    _PWSize size;
    std::vector<unsigned char> pixels;
};

class OutputFiles : public testing::Test {
protected:
    using Writer = std::function<PWStatus(const char* path)>;

    template <class Kind, class... Properties>
    Writer output(Properties... properties) {
        // An output's status is known once it is destroyed.
        return [=, this](const char* to) {
            {
                Kind written(model.get());
                written.setOutputProperties(diagram, properties..., to);
                written.paint();
            }
            return model->getLastStatus();
        };
    }

    std::vector<std::pair<const char*, Writer>> writers() {
        return {
            {"SQL",
             [this](const char* to) {
                 return model->exportSQL(to, 0, {}, "", true, true, true, true, true, true, true, true, true, true,
                                         true, true, true);
             }},
            {"PNG", output<PWOutputPNG>()},
            {"JPEG", output<PWOutputJPG>()},
            {"SVG", output<PWOutputSVG>()},
            {"PDF", output<PWOutputPDF>(0, 0, 1, 1)},
        };
    }

    PWStatus writePNG(const std::string& to) { return output<PWOutputPNG>()(to.c_str()); }
    PWStatus writeJPEG(const std::string& to) { return output<PWOutputJPG>()(to.c_str()); }

    int filesInFolder() const { return static_cast<int>(std::distance(fs::directory_iterator(folder.path()), {})); }

    /// Places boxes for the tables and the view of the design in a row, at these distances from the sheet's edge.
    void drawInRow(const std::vector<int>& lefts) {
        model->createDiagram(&diagram, "Row");
        model->setActiveDiagram(diagram);
        PWPaper b1("B1");
        model->setPaper(&b1);
        ASSERT_EQ(diagram->setSheetDimension({PWDiagram::kMaxSheetDimension, 1}), PWStatusSuccess);
        const auto at = [&](std::size_t index) { return _PWPoint{lefts.at(index), 50}; };
        for (int index = 0; PWModelTable * table : model->getModelTables()) {
            diagram->createDiagramTableFromModelTable(nullptr, nullptr, table, at(index++), true, true);
        }
        diagram->createDiagramViewFromModelView(nullptr, nullptr, design.view, at(2), true);
    }

    _PWRect usedArea() const { return diagram->getTrimmedRect(kUsedAreaMargin); }

    std::unique_ptr<PWModel> model = makeModel(DatabaseTypePostgreSQL);
    const Design design = buildDesign(*model);
    PWDiagram* diagram = drawAll(*model);
    TempFolder folder;
    const std::string path = folder.file("out");
};

TEST_F(OutputFiles, AFailedWriteLeavesTheOldFileAsItWasAndNothingElse) {
    const std::string old = "the last good file, longer than a full device allows";
    const std::string created = folder.file("new");
    for (const auto& [name, writer] : writers()) {
        // Compilers before clang 16 let no lambda capture a structured binding.
        const auto& write = writer;
        writeFile(path, old);
        EXPECT_EQ(statusOnFullDevice([&] { return write(path.c_str()); }), PWStatusFileAccessError) << name;
        EXPECT_EQ(statusOnFullDevice([&] { return write(created.c_str()); }), PWStatusFileAccessError) << name;
        EXPECT_EQ(readFile(path), old) << name;
        EXPECT_EQ(filesInFolder(), 1) << name;
    }
}

TEST_F(OutputFiles, AReplacedFileKeepsItsPermissionsAndADeviceIsWrittenDirectly) {
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const auto& [name, write] : writers()) {
        writeFile(path, "old");
        fs::permissions(path, permissions);
        EXPECT_EQ(write(path.c_str()), PWStatusSuccess) << name;
        EXPECT_EQ(fs::status(path).permissions(), permissions) << name;
        EXPECT_GT(readFile(path).size(), 100U) << name;
        EXPECT_EQ(filesInFolder(), 1) << name;
        EXPECT_EQ(write("/dev/null"), PWStatusSuccess) << name;
    }
}

TEST_F(OutputFiles, APictureInBandsHasThePixelsOfOnePaintedWhole) {
    // Short boxes end in a count of the rows left out, and the ends of their connectors follow them.
    for (PWDiagramObject* box : {diagram->getShapes()->at(0), diagram->getShapes()->back()}) {
        ASSERT_EQ(box->cmdSetObjectRect(PWMakeRect(PWMinX(box->getRect()), PWMinY(box->getRect()), 180, 90)),
                  PWStatusSuccess);
    }
    const _PWRect used = usedArea();
    ASSERT_GT(PWHeight(used), 200);
    const auto narrow = [&](PWPaintType type) {
        // Bands of 7 rows cut through text, lines and frames.
        return ImageBands(*diagram, type, used, std::size_t{4} * PWWidth(used) * 7);
    };
    const auto encode = [&](const std::function<bool(std::FILE*)>& write) {
        const std::string to = folder.file("encoded");
        {
            const File file(openFile(to.c_str(), "wb"));
            EXPECT_TRUE(write(file.get()));
        }
        return to;
    };

    const auto paintedInBands = [&] {
        ImageBands bands = narrow(PWPaintTypePNG);
        return Picture::loadPNG(
            encode([&](std::FILE* file) { return plotweave::writePNG(file, used.size, bands.rows()); }));
    };
    // A box that an edge cuts draws only its rows near that edge, and each notation lays the rows out and ends the
    // connectors its own way. Where an edge cuts a slanted stroke, such as the diamond at the end of the connector
    // into "customer" in IDEF1X, cairo may shade a pixel of its rim a step differently: nothing more may differ.
    for (const PWDiagramNotation notation :
         {PWDiagramNotationSimple, PWDiagramNotationIDEF1X, PWDiagramNotationUML, PWDiagramNotationCrowsFoot,
          PWDiagramNotationClassic, PWDiagramNotationDefault}) {
        ASSERT_EQ(diagram->setDiagramNotation(notation), PWStatusSuccess);
        const Picture banded = paintedInBands();
        const Picture whole = renderDiagram(*diagram, used);
        ASSERT_EQ(banded.size(), whole.size()) << notation;
        const _PWRect differing = banded.differenceFrom(whole, 1);
        EXPECT_TRUE(PWIsEmptyRect(differing)) << notation << " at " << PWMinX(differing) << "," << PWMinY(differing);
    }

    const Picture whole = renderDiagram(*diagram, used);
    ASSERT_EQ(writePNG(path), PWStatusSuccess);
    EXPECT_EQ(Picture::loadPNG(path), whole);

    const Picture wholeForJPEG = renderDiagram(*diagram, used, PWPaintTypeJPEG);
    const unsigned char* pixels = cairo_image_surface_get_data(wholeForJPEG.surface());
    const std::string jpeg =
        readFile(encode([&](std::FILE* file) { return plotweave::writeJPEG(file, pixels, used.size); }));
    ImageBands jpegBands = narrow(PWPaintTypeJPEG);
    EXPECT_TRUE(readFile(encode(
                    [&](std::FILE* file) { return plotweave::writeJPEG(file, used.size, jpegBands.rows()); })) == jpeg);
    ASSERT_EQ(writeJPEG(path), PWStatusSuccess);
    EXPECT_TRUE(readFile(path) == jpeg);
}

TEST_F(OutputFiles, APictureWiderThanAnImageSurfaceIsPaintedInTilesWithoutSeams) {
    // A seam between tiles runs through the second box, and a connector from it to the first crosses another.
    const int seam = 2 * ImageBands::kWidestTile;
    drawInRow({0, seam - 100, 40'000});
    const _PWRect used = usedArea();
    ASSERT_EQ(PWMinX(used), 0);
    ASSERT_GT(PWWidth(used), 40'000);
    ASSERT_EQ(writePNG(path), PWStatusSuccess);

    const DecodedPNG png(path);
    ASSERT_EQ(png.size, used.size);
    // Where a seam cuts an edge, its shading may differ by a step.
    for (const _PWRect part : {PWMakeRect(seam - 1000, 0, 2000, PWHeight(used)),
                               PWMakeRect(PWWidth(used) - 1000, 0, 1000, PWHeight(used))}) {
        const Picture painted = renderDiagram(*diagram, PWOffsetRect(part, PWMinX(used), PWMinY(used)));
        EXPECT_TRUE(png.holds(painted, part.origin, 1)) << part.origin.x;
    }
    EXPECT_NE(png.at({seam + 20, 80}), kWhitePixel);

    ASSERT_EQ(writeJPEG(path), PWStatusSuccess);
    IMAGE jpeg{};
    const File file(openFile(path.c_str(), "rb"));
    ASSERT_TRUE(readJPG(file.get(), &jpeg));
    EXPECT_EQ((_PWSize{static_cast<int>(jpeg.width), static_cast<int>(jpeg.height)}), used.size);
    imgFree(&jpeg);
}

TEST_F(OutputFiles, APictureBeyondTheLimitOfJPEGIsRefusedAndTheOldFileKept) {
    drawInRow({0, 1000, kLongestJPEGSide + 100});
    writeFile(path, "old");
    EXPECT_EQ(writeJPEG(path), PWStatusCairoCreateError);
    EXPECT_TRUE(readFile(path) == "old");
    EXPECT_EQ(writePNG(path), PWStatusSuccess);
    EXPECT_EQ(DecodedPNG(path).size, usedArea().size);
}

}  // namespace
}  // namespace plotweave::test
