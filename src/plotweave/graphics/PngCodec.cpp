// libpng leaves a failed call by `longjmp`, so no function here holds an object with a destructor.

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <ostream>

#include "plotweave/graphics/PictureCodecs.h"

namespace {

std::ostream& streamOf(png_struct* png) {
    return *static_cast<std::ostream*>(png_get_io_ptr(png));
}

// Takes the place of libpng's own handler, which would print the message. The jump lands at the
// `setjmp` in `writeWith`, which cleans up and returns false.
[[noreturn]] void failQuietly(png_struct* png, const char* /*message*/) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_struct* /*png*/, const char* /*message*/) {}

void encode(png_struct* png, png_info* info, const IMAGE& image, bool bgr) {
    const bool isRGB = image.bitsPerPixel == 24;
    // A 24-bit picture has three samples of 8 bits per pixel. In any other, each pixel is one
    // palette index, as wide as `bitsPerPixel`.
    png_set_IHDR(png, info, image.width, image.height, isRGB ? 8 : static_cast<int>(image.bitsPerPixel),
                 isRGB ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (image.colours != 0) {
        png_set_PLTE(png, info, reinterpret_cast<const png_color*>(image.palette), static_cast<int>(image.colours));
    } else if (bgr) {
        png_set_bgr(png);
    }
    png_write_info(png, info);
    // `rows` runs from the top down whatever the order in `data`, which is the order that PNG
    // needs.
    png_write_image(png, image.rows);
    png_write_end(png, info);
}

void writeToFile(png_struct* png, unsigned char* data, std::size_t length) {
    auto* file = static_cast<std::FILE*>(png_get_io_ptr(png));
    // Raising an error is the only way to stop libpng from inside a callback, so a short write
    // ends the encoding here.
    if (std::fwrite(data, 1, length, file) != length) png_error(png, "write error");
}

void flushFile(png_struct* png) {
    std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png)));
}

/// Nothing here may hold an object with a destructor, nor may `rows` be called from within libpng.
bool encodeRows(png_struct* png, png_info* info, _PWSize size, const plotweave::RowSource& rows) {
    // A picture may be as large as the format allows, not only as libpng would read by default.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_IHDR(png, info, size.width, size.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Cairo stores a pixel as one native 32-bit word, alpha in the high byte.
    if constexpr (std::endian::native == std::endian::little) {
        // In memory the bytes run blue, green, red, alpha: the first call swaps the colours and
        // the second drops the fourth byte. Both must be set before the first row is written.
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    // The inner loop advances `row`, so each call asks for the first row not yet written. With 10
    // rows in bands of 4, the calls are for 0, 4 and 8, and the last band's two spare rows are
    // ignored.
    for (int row = 0; row < size.height;) {
        const plotweave::PixelRows band = rows(row);
        // An ordinary return, not a jump: `writeWith` still destroys the writer, and the file is
        // left without its end chunk.
        if (band.count < 1) return false;
        for (int index = 0; index < band.count && row < size.height; ++index, ++row) {
            png_write_row(png, band.pixels + index * band.stride);
        }
    }
    png_write_end(png, info);
    return true;
}

/// Runs `encode` on a new writer whose output goes through `write` and `flush`. False if it fails or libpng does.
bool writeWith(void* io, png_rw_ptr write, png_flush_ptr flush,
               bool (*encode)(png_struct* png, png_info* info, const void* context), const void* context) {
    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    if (!png) return false;
    png_info* info = png_create_info_struct(png);
    // Must come before any call that can raise an error, as `failQuietly` needs somewhere to jump
    // to. `png` and `info` are not changed after this point, so their values still hold when a
    // jump arrives.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // Tested only now because an error raised before the `setjmp` would have no place to land.
    if (!info) png_error(png, "out of memory");
    png_set_write_fn(png, io, write, flush);
    const bool encoded = encode(png, info, context);
    png_destroy_write_struct(&png, &info);
    return encoded;
}

}  // namespace

void png_write_data_callback(png_struct* png, unsigned char* data, std::size_t length) {
    // A failed write raises no libpng error: the stream remembers the failure, and `writePNG`
    // looks at it when the encoding is over.
    streamOf(png).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
}

void png_flush_data_callback(png_struct* png) {
    streamOf(png).flush();
}

bool writePNG(std::ostream& stream, const IMAGE* image, bool bgr) {
    struct Work {
        const IMAGE& image;
        bool bgr;
    } work{*image, bgr};
    // Captures nothing, so that it converts to the plain function pointer that `writeWith` takes;
    // the picture and the flag travel through `context`.
    const auto encodeImage = [](png_struct* png, png_info* info, const void* context) {
        const auto& [image, bgr] = *static_cast<const Work*>(context);
        encode(png, info, image, bgr);
        return true;
    };
    return writeWith(&stream, png_write_data_callback, png_flush_data_callback, encodeImage, &work) && !stream.fail();
}

bool plotweave::writePNG(std::FILE* file, _PWSize size, const RowSource& rows) {
    struct Work {
        _PWSize size;
        // Held by reference, so that a jump out of libpng skips no destructor of the function
        // object.
        const RowSource& rows;
    } work{size, rows};
    const auto encodeBands = [](png_struct* png, png_info* info, const void* context) {
        const auto& [size, rows] = *static_cast<const Work*>(context);
        return encodeRows(png, info, size, rows);
    };
    return writeWith(file, writeToFile, flushFile, encodeBands, &work);
}

bool plotweave::isWholePNG(const char* bytes, std::size_t count) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kChunkFrameSize = 12;  // length, type and checksum
    constexpr std::size_t kHeaderSize = 13;
    constexpr double kBestCompression = 1032;  // of deflate

    const auto* data = reinterpret_cast<const png_byte*>(bytes);
    // These 33 bytes cover the signature and the whole first chunk, so the header fields read
    // below lie within the data.
    if (count < kSignatureSize + kChunkFrameSize + kHeaderSize) return false;
    const png_byte* header = data + kSignatureSize + 8;
    const double sampleBits = header[8];
    // Counts one sample per pixel whatever the colour type, so this is a lower bound. At 1000 x
    // 1000 with 8 bits it is 1,000,000 bytes, and a file under 969 bytes is refused. Doubles keep
    // the product of two 32-bit sides from overflowing.
    const double leastBytes = sampleBits * png_get_uint_32(header) * png_get_uint_32(header + 4) / 8;
    if (leastBytes > kBestCompression * static_cast<double>(count)) return false;

    // Steps from chunk to chunk by the stated lengths: the header chunk at 8 holds 13 bytes, so
    // the next starts at 8 + 12 + 13 = 33. `at` has 64 bits so that a huge length runs past
    // `count` instead of wrapping round. Checksums are not compared.
    for (std::uint64_t at = kSignatureSize; at + kChunkFrameSize <= count;
         at += kChunkFrameSize + png_get_uint_32(data + at)) {
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
    }
    return false;
}
