/*
 * Feeds the picture loaders with files built in memory: bitmaps assembled byte by byte, JPEGs from
 * libjpeg and PNGs from cairo. A test usually has `toPNG` write the content to a temporary file
 * and load it as PNG bytes, then has `decode` turn these into a surface whose pixels it reads. A
 * refused file thus shows as an empty string or as no surface. The icons are static members of
 * `PWImages`, shared by all tests in the process, so the tests that load them also free them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

#include "plotweave/base/PWFile.h"
#include "plotweave/graphics/PWImages.h"
#include "plotweave/graphics/PictureCodecs.h"
#include "plotweave/platform/PWPlatform.h"
#include "support/Picture.h"
#include "support/Printers.h"
#include "support/TempFolder.h"

#include <jpeglib.h>

using namespace plotweave;
using namespace plotweave::test;
using namespace std::string_literals;

namespace {

constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;

// Lowest byte first, each cast keeping eight bits: 40 in four bytes is 28 00 00 00. Negative
// values come out in two's complement, so a height of -2 is FE FF FF FF.
std::string littleEndian(std::int64_t value, int bytes) {
    std::string text;
    for (int index = 0; index < bytes; ++index) text += static_cast<char>(value >> 8 * index);
    return text;
}

/// By default 3 x 2 pixels, all blue but for a red one at the top left.
struct Bitmap {
    int width = 3;
    int height = 2;
    int bits = 24;
    int compression = 0;
    int infoSize = 40;
    // Added to the true position of the pixels, so that a header can point to the wrong place.
    int offsetError = 0;
    std::string palette{};
    // Rows run from the bottom up and pixels are blue, green, red. Three pixels take 9 bytes, and
    // three dots pad the row to a multiple of four. Red therefore opens the second row. The `s`
    // suffix keeps the zero bytes, at which a plain literal would end.
    std::string pixels = "\xFF\0\0\xFF\0\0\xFF\0\0...\0\0\xFF\xFF\0\0\xFF\0\0..."s;

    std::string bytes() const {
        // The 12-byte header stores width and height in two bytes each, the longer ones in four.
        const int side = infoSize == 12 ? 2 : 4;
        std::string info = littleEndian(infoSize, 4) + littleEndian(width, side) + littleEndian(height, side) +
                           littleEndian(1, 2) + littleEndian(bits, 2) + littleEndian(compression, 4);
        // The fields above take 20 bytes with the long header, which zeros fill up to `infoSize`.
        // With the 12-byte header they take 16, and the cut drops the compression, which that
        // header does not have.
        info.resize(infoSize);
        const std::int64_t offset = 14 + infoSize + std::ssize(palette) + offsetError;
        // The file header is 14 bytes: two letters, eight bytes left at zero here, and the offset
        // of the pixels, which is 14 + 40 = 54 for the default bitmap.
        return "BM" + littleEndian(0, 8) + littleEndian(offset, 4) + info + palette + pixels;
    }
};

// Two palette entries of four bytes, blue, green, red and a filler: index 0 is blue and index 1 is
// red.
const std::string kBlueAndRed = "\xFF\0\0.\0\0\xFF."s;

class Images : public testing::Test {
protected:
    /// Empty on failure.
    std::string toPNG(const std::string& name, const std::string& content) {
        writeFile(folder.file(name), content);
        // Must start as null: when loading fails with a count of 0, the string is built from an
        // empty range and `free` gets a null pointer, which it accepts.
        char* bytes = nullptr;
        const long count = PWImages::loadImageBuffer(&bytes, folder.file(name).c_str());
        std::string png(bytes, bytes + count);
        std::free(bytes);
        return png;
    }

    static CairoSurface decode(const std::string& png) {
        return CairoSurface(PWImages::loadImageFromBuffer(png.data(), png.size()));
    }

    /// 32 x 32 pixels, red above and blue below.
    static Picture flag() {
        Picture picture({32, 32}, {0, 0, 1, 1});
        FillRect(picture.context(), PWMakeRect(0, 0, 32, 16), {1, 0, 0, 1});
        return picture;
    }

    std::string flagAsJPEG() {
        const std::string path = folder.file("flag");
        const Picture picture = flag();
        // The temporary `File` lives until the end of this statement, so the JPEG is closed and
        // complete before it is read back.
        writeJPEG(File(openFile(path.c_str(), "wb")).get(), cairo_image_surface_get_data(picture.surface()), {32, 32});
        return readFile(path);
    }

    std::string flagAsPNG() {
        flag().savePNG(folder.file("flag"));
        return readFile(folder.file("flag"));
    }

    TempFolder folder;
};

// Encodes a single pixel whose components all have the value `sample`. It serves for colour spaces
// that `writeJPEG` is not asked for here, such as greyscale and CMYK.
std::string onePixelJPEG(J_COLOR_SPACE space, int components, unsigned char sample) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    // libjpeg allocates the buffer and sets `bytes` and `count` for good only in
    // `jpeg_finish_compress`. Destroying the encoder does not release it, hence the `free` below.
    jpeg_mem_dest(&encoder, &bytes, &count);
    encoder.image_width = encoder.image_height = 1;
    encoder.input_components = components;
    encoder.in_color_space = space;
    // Must follow the choice of the input colour space, from which libjpeg derives the colour
    // space of the file.
    jpeg_set_defaults(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    unsigned char pixel[] = {sample, sample, sample, sample};
    unsigned char* row = pixel;
    jpeg_write_scanlines(&encoder, &row, 1);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string jpeg(bytes, bytes + count);
    std::free(bytes);
    return jpeg;
}

TEST_F(Images, TheTypeGoesByTheStartOfTheLastExtension) {
    const std::pair<const char*, PWImageType> cases[] = {
        {"photo.JPEG", PWImageTypeJPEG}, {"a.jpg", PWImageTypeJPEG},  {"a.png.bmp", PWImageTypeBMP},
        {"chart.pngx", PWImageTypePNG},  {"png", PWImageTypeUnknown}, {"a.jp", PWImageTypeUnknown},
        {nullptr, PWImageTypeUnknown},
    };
    for (const auto& [path, type] : cases) EXPECT_EQ(getImageType(path), type) << (path ? path : "null");
}

TEST_F(Images, EveryFormOfBitmapGivesTheSamePixels) {
    // Each case describes the same picture. With 8 bits a row is three indexes and one byte of
    // padding; with 4 bits the byte 0x10 holds index 1 and then 0; with 1 bit 0x80 sets just the
    // leftmost pixel. The palette of the 12-byte header has three bytes per entry instead of four.
    // In the wrapped case 36 other bytes precede the bitmap.
    const std::pair<const char*, std::string> cases[] = {
        {"padded rows", Bitmap().bytes()},
        {"wrapped", std::string(36, '-') + Bitmap().bytes()},
        {"gap before the pixels", Bitmap{.infoSize = 124, .palette = "gap"}.bytes()},
        {"top down",
         Bitmap{.height = -2, .pixels = Bitmap().pixels.substr(12) + Bitmap().pixels.substr(0, 12)}.bytes()},
        {"32 bits", Bitmap{.bits = 32, .pixels = "\xFF\0\0.\xFF\0\0.\xFF\0\0.\0\0\xFF.\xFF\0\0.\xFF\0\0."s}.bytes()},
        {"8 bits", Bitmap{.bits = 8, .palette = kBlueAndRed, .pixels = "\0\0\0.\1\0\0."s}.bytes()},
        {"4 bits", Bitmap{.bits = 4, .palette = kBlueAndRed, .pixels = "\0\0..\x10\0.."s}.bytes()},
        {"OS/2", Bitmap{.bits = 1, .infoSize = 12, .palette = "\xFF\0\0\0\0\xFF"s, .pixels = "\0...\x80..."s}.bytes()},
    };
    for (const auto& [form, bytes] : cases) {
        SCOPED_TRACE(form);
        CairoSurface image = decode(toPNG("a.bmp", bytes));
        ASSERT_TRUE(image);
        const Picture picture(std::move(image));
        EXPECT_EQ(picture.size(), PWMakeSize(3, 2));
        EXPECT_EQ(picture.at({0, 0}), kRed);
        EXPECT_EQ(picture.count(kBlue), 5);
    }
}

TEST_F(Images, UnsupportedAndAbsurdBitmapsAreRefused) {
    // The headers claim what the few bytes of pixels cannot back: 60,000 x 60,000 pixels at three
    // bytes would be 10.8 GB, and the height INT_MIN has no positive counterpart in an int. An
    // offset error of -1 puts the pixels at byte 53, inside the 54 bytes of headers.
    const std::pair<const char*, Bitmap> cases[] = {
        {"no width", {.width = 0}},
        {"gigabytes", {.width = 60'000, .height = 60'000}},
        {"overflow", {.width = INT_MAX, .height = INT_MIN, .bits = 32}},
        {"16 bits", {.bits = 16}},
        {"no palette", {.bits = 8}},
        {"huge palette", {.bits = 8, .offsetError = INT_MAX - 100}},
        {"compressed", {.compression = 1}},
        {"long header", {.infoSize = 125}},
        {"pixels in the header", {.offsetError = -1}},
    };
    for (const auto& [fault, bitmap] : cases) EXPECT_EQ(toPNG("a.bmp", bitmap.bytes()), "") << fault;
}

TEST_F(Images, JPEGKeepsItsColoursAndRowOrder) {
    const Picture colour(decode(toPNG("a.jpg", flagAsJPEG())));
    // JPEG is lossy, so colours are compared with a tolerance and well away from the edge at row
    // 16.
    EXPECT_TRUE(isNear(colour.at({5, 5}), kRed));
    EXPECT_TRUE(isNear(colour.at({5, 27}), kBlue));
    EXPECT_TRUE(isNear(Picture(decode(toPNG("a.jpg", onePixelJPEG(JCS_GRAYSCALE, 1, 0x40)))).at({}), 0x404040));
    EXPECT_EQ(toPNG("a.jpg", onePixelJPEG(JCS_CMYK, 4, 0x40)), "");
}

TEST_F(Images, PNGIsTakenAsItIs) {
    EXPECT_EQ(toPNG("a.png", flagAsPNG()), flagAsPNG());
    // No length is passed here, and a PNG contains zero bytes, so its end cannot be found as that
    // of a C string.
    EXPECT_TRUE(Picture(CairoSurface(PWImages::loadImageFromBuffer(flagAsPNG().c_str()))) == flag());
    // Loading a PNG file copies its bytes without looking into them; it is decoding that refuses
    // them.
    EXPECT_EQ(toPNG("a.png", "no picture"), "no picture");
    EXPECT_FALSE(decode("no picture"));

    char* bytes = nullptr;
    for (const char* name : {"missing.png", "missing.bmp", "missing.jpg"}) {
        EXPECT_EQ(PWImages::loadImageBuffer(&bytes, folder.file(name).c_str()), 0);
    }
}

TEST_F(Images, EveryTruncationFails) {
    const std::pair<const char*, std::string> files[] = {
        {"a.bmp", Bitmap().bytes()}, {"a.jpg", flagAsJPEG()}, {"a.png", flagAsPNG()}};
    for (const auto& [name, whole] : files) {
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // A cut bitmap or JPEG must already fail in `toPNG`, while a cut PNG passes through
            // and must fail in `decode`. For a JPEG that ends early, libjpeg by itself only warns
            // and makes up the rest.
            EXPECT_FALSE(decode(toPNG(name, whole.substr(0, length)))) << name << " cut at " << length;
        }
    }
}

TEST_F(Images, DamageAndAbsurdSizesFail) {
    std::string jpeg = flagAsJPEG();
    // The frame header is the marker (2 bytes), a length (2) and the precision (1), then height
    // and width in two bytes each. Both become 0xF001 = 61,441, which would need about 15 GB at
    // four bytes a pixel.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    EXPECT_EQ(toPNG("a.jpg", jpeg), "");

    std::string huge = flagAsPNG();
    // Width and height follow the chunk's type, four bytes each with the highest first: 0x7F00 =
    // 32,512.
    huge.replace(huge.find("IHDR") + 4, 8, "\0\0\x7F\0\0\0\x7F\0"s);
    EXPECT_FALSE(isWholePNG(huge.data(), huge.size()));

    std::string damaged = flagAsPNG();
    // Skips the four letters of the type and the first four bytes of data, so the damage lies
    // within the compressed stream.
    damaged.replace(damaged.find("IDAT") + 8, 4, "oops");
    EXPECT_FALSE(decode(damaged));
}

TEST_F(Images, IconsAreFoundBesideTheLibraryAndLoadedOnce) {
    PWImages::loadResourceImages();
    const cairo_surface_t* first = PWImages::keyImage;
    PWImages::loadResourceImages();
    // The same pointer means that the second call kept the surface instead of loading another.
    EXPECT_EQ(PWImages::keyImage, first);
    for (cairo_surface_t* icon : {PWImages::keyImage, PWImages::keyImageBW, PWImages::indexImage,
                                  PWImages::indexImageBW, PWImages::tableImage}) {
        EXPECT_EQ(imageSize(icon), PWMakeSize(16, 16));
    }
    PWImages::freeResourceImages();
    EXPECT_EQ(PWImages::keyImage, nullptr);
}

TEST_F(Images, AMissingIconLeavesTheRestOfThePictureIntact) {
    // Loading keeps icons that are already there, so any left from before must go first, or the
    // empty folder would not be noticed.
    PWImages::freeResourceImages();
    pwSetResourceFolder(folder.path());
    PWImages::loadResourceImages();
    pwSetResourceFolder("");
    EXPECT_FALSE(isUsable(PWImages::keyImage));

    const Picture picture({8, 8});
    drawImage(picture.context(), PWImages::keyImage, picture.bounds());
    // A cairo context that has once met an error ignores all further drawing. The flag, scaled to
    // 8 x 8, appears only if the missing icon left the context without one.
    drawImage(picture.context(), flag().surface(), picture.bounds());
    EXPECT_EQ(picture.at({0, 0}), kRed);
    EXPECT_EQ(picture.at({7, 7}), kBlue);
    PWImages::freeResourceImages();
}

}  // namespace
