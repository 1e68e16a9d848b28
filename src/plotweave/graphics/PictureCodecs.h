#pragma once

// Readers and writers of picture files. They report failure by their result and log nothing.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>

#include "plotweave/base/PWGeometry.h"

struct jpeg_common_struct;
struct png_struct_def;

/// A decoded picture. A reader fills a fresh one, and the caller releases it with `imgFree`.
struct IMAGE {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitsPerPixel = 0;    ///< 1, 4 or 8 for palette indices, else 24.
    std::uint32_t colours = 0;         ///< Entries in the palette.
    bool topDown = false;              ///< The order of the rows in `data`.
    std::uint64_t size = 0;            ///< Bytes in `data`; each row is padded to a multiple of 4.
    unsigned char* palette = nullptr;  ///< Red, green and blue for each entry.
    unsigned char** rows = nullptr;    ///< Into `data`, always from the top row down.
    unsigned char* data = nullptr;
};

enum PWImageType : int {
    PWImageTypeUnknown = 0,
    PWImageTypePNG = 1,
    PWImageTypeBMP = 2,
    PWImageTypeJPEG = 3,
};

/// Goes by how the extension begins, in any case; the file is not opened.
PWImageType getImageType(const char* path);

/// Allocates the three buffers and sets `size`, or leaves none allocated.
bool imgAlloc(IMAGE* image);

/// May be called more than once.
void imgFree(IMAGE* image);

/// The little-endian 16-bit and 32-bit values at an address.
unsigned int mgetwl(const void* bytes);
std::uint32_t mgetdwl(const void* bytes);

/// Reads an uncompressed bitmap from a stream that can seek. 24-bit pixels come out as blue, green, red.
bool readBMP(std::istream& stream, IMAGE* image);

/// Reads a colour or greyscale JPEG as red, green, blue. One that is CMYK or cut short is refused.
bool readJPG(std::FILE* file, IMAGE* image);

/// `bgr` says that 24-bit pixels are stored as blue, green, red.
bool writePNG(std::ostream& stream, const IMAGE* image, bool bgr);

/// What the functions above hand to libjpeg and libpng.
[[noreturn]] void jpegErrorExit(jpeg_common_struct* codec);
void png_write_data_callback(png_struct_def* png, unsigned char* data, std::size_t length);
void png_flush_data_callback(png_struct_def* png);

namespace plotweave {

/// The bytes of one row of `image`, with its padding.
std::uint64_t rowStride(const IMAGE& image);

/// The bytes of one cairo ARGB32 pixel.
inline constexpr int kCairoPixelBytes = 4;

/// Consecutive rows of cairo ARGB32 pixels, from the top down.
struct PixelRows {
    const unsigned char* pixels = nullptr;
    int count = 0;
    std::size_t stride = 0;
};

/// Gives the rows of a picture from `first` on: at least one, or none if it fails. The rows stay valid until the
/// next call. Encoders ask for them in order, so a picture need never be whole in memory.
using RowSource = std::function<PixelRows(int first)>;

/// libjpeg's limit, below the format's own.
inline constexpr int kLongestJPEGSide = 65500;

/// Encodes the pixels of a cairo ARGB32 image, dropping alpha. The file stays open.
bool writeJPEG(std::FILE* file, const unsigned char* pixels, _PWSize size);
bool writeJPEG(std::FILE* file, _PWSize size, const RowSource& rows);

/// Encodes opaque cairo ARGB32 pixels as a PNG of red, green and blue. The file stays open.
bool writePNG(std::FILE* file, _PWSize size, const RowSource& rows);

/// Whether the bytes hold a PNG's chunks up to the last one, and enough of them for the size that it claims.
bool isWholePNG(const char* bytes, std::size_t count);

}  // namespace plotweave
