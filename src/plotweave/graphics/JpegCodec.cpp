// libjpeg leaves a failed call by `longjmp`, so no function here holds an object with a destructor.

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>

#include "plotweave/graphics/PictureCodecs.h"

// These need <cstdio> first, and each other in this order.
#include <jpeglib.h>

#include <jerror.h>

namespace {

constexpr int kQuality = 75;

/// Cairo stores a pixel as one native 32-bit word.
constexpr J_COLOR_SPACE kCairoColourSpace = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf exit;
};

/// libjpeg only warns of missing data, and makes up grey pixels for it.
void failOnMissingData(j_common_ptr codec, int /*level*/) {
    if (codec->err->msg_code == JWRN_JPEG_EOF || codec->err->msg_code == JWRN_HIT_MARKER) jpegErrorExit(codec);
}

jpeg_error_mgr* arm(ErrorTrap& trap) {
    jpeg_std_error(&trap.manager);
    trap.manager.error_exit = jpegErrorExit;
    trap.manager.emit_message = failOnMissingData;
    return &trap.manager;
}

/// The most pixels that the rest of the file can hold: a block of 64 takes at least one bit. Arithmetic coding can do
/// better on a plain picture, so a small one is always believed.
std::uint64_t pixelCapacity(std::FILE* file) {
    constexpr std::uint64_t kPixelsPerByte = 512;
    constexpr std::uint64_t kAlwaysBelieved = 16'000'000;
    const long start = std::ftell(file);
    if (start < 0 || std::fseek(file, 0, SEEK_END) != 0) return kAlwaysBelieved;
    const auto length = static_cast<std::uint64_t>(std::ftell(file) - start);
    std::fseek(file, start, SEEK_SET);
    return std::max(kAlwaysBelieved, length * kPixelsPerByte);
}

bool decode(jpeg_decompress_struct& decoder, std::FILE* file, IMAGE* image) {
    const std::uint64_t capacity = pixelCapacity(file);
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, file);
    jpeg_read_header(&decoder, TRUE);
    if (std::uint64_t{decoder.image_width} * decoder.image_height > capacity) return false;
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);

    *image = {.width = decoder.output_width, .height = decoder.output_height, .bitsPerPixel = 24};
    if (!imgAlloc(image)) return false;
    while (decoder.output_scanline < decoder.output_height) {
        jpeg_read_scanlines(&decoder, &image->rows[decoder.output_scanline], 1);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

/// Optimised coding keeps every coefficient of the picture until the end, some 3 bytes a pixel. A larger picture
/// takes the standard tables, which decode to the same pixels.
constexpr std::uint64_t kMostOptimisedPixels = 8'000'000;

/// Nothing here may hold an object with a destructor, nor may `rows` be called from within libjpeg.
bool encode(jpeg_compress_struct& encoder, std::FILE* file, _PWSize size, const plotweave::RowSource& rows) {
    jpeg_create_compress(&encoder);
    jpeg_stdio_dest(&encoder, file);
    encoder.image_width = size.width;
    encoder.image_height = size.height;
    encoder.input_components = plotweave::kCairoPixelBytes;
    encoder.in_color_space = kCairoColourSpace;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kQuality, TRUE);
    encoder.optimize_coding = std::uint64_t{encoder.image_width} * encoder.image_height <= kMostOptimisedPixels;

    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        const plotweave::PixelRows band = rows(static_cast<int>(encoder.next_scanline));
        if (band.count < 1) return false;
        for (int index = 0; index < band.count && encoder.next_scanline < encoder.image_height; ++index) {
            auto* row = const_cast<unsigned char*>(band.pixels + index * band.stride);
            jpeg_write_scanlines(&encoder, &row, 1);
        }
    }
    jpeg_finish_compress(&encoder);
    return true;
}

}  // namespace

void jpegErrorExit(jpeg_common_struct* codec) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(codec->err)->exit, 1);
}

bool readJPG(std::FILE* file, IMAGE* image) {
    ErrorTrap trap{};
    jpeg_decompress_struct decoder{};
    decoder.err = arm(trap);
    if (setjmp(trap.exit) != 0) {
        jpeg_destroy_decompress(&decoder);
        imgFree(image);
        return false;
    }
    const bool decoded = decode(decoder, file, image);
    jpeg_destroy_decompress(&decoder);
    return decoded;
}

bool plotweave::writeJPEG(std::FILE* file, _PWSize size, const RowSource& rows) {
    static_assert(kLongestJPEGSide == JPEG_MAX_DIMENSION);
    ErrorTrap trap{};
    jpeg_compress_struct encoder{};
    encoder.err = arm(trap);
    if (setjmp(trap.exit) != 0) {
        jpeg_destroy_compress(&encoder);
        return false;
    }
    const bool encoded = encode(encoder, file, size, rows);
    jpeg_destroy_compress(&encoder);
    return encoded;
}

bool plotweave::writeJPEG(std::FILE* file, const unsigned char* pixels, _PWSize size) {
    const std::size_t stride = std::size_t{static_cast<unsigned>(size.width)} * kCairoPixelBytes;
    return writeJPEG(file, size, [&](int first) {
        return PixelRows{pixels + first * stride, size.height - first, stride};
    });
}
