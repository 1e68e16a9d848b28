/*
 * Tells a picture's type from its path, manages the buffers of an `IMAGE` and reads little-endian
 * numbers. The dimensions, depth, palette count and row order must be set before `imgAlloc`, which
 * derives the buffers from them; `imgFree` releases these and leaves the other fields alone.
 */
#include "plotweave/graphics/PictureCodecs.h"

#include <glib.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

PWImageType getImageType(const char* path) {
    constexpr std::pair<std::string_view, PWImageType> kExtensions[] = {
        {".png", PWImageTypePNG}, {".bmp", PWImageTypeBMP}, {".jpg", PWImageTypeJPEG}, {".jpeg", PWImageTypeJPEG}};

    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    if (!dot) return PWImageTypeUnknown;
    for (const auto& [extension, type] : kExtensions) {
        // Only the extension's own length is compared, so ".PNG" and ".pngx" both count as PNG.
        if (g_ascii_strncasecmp(dot, extension.data(), extension.size()) == 0) return type;
    }
    return PWImageTypeUnknown;
}

std::uint64_t plotweave::rowStride(const IMAGE& image) {
    // Rounds the bits up to whole 32-bit words: 10 pixels of 24 bits are 240 bits, so 8 words or
    // 32 bytes.
    return (static_cast<std::uint64_t>(image.width) * image.bitsPerPixel + 31) / 32 * 4;
}

bool imgAlloc(IMAGE* image) {
    // Within these bounds no size below overflows.
    constexpr std::int64_t kLongestSide = std::numeric_limits<std::int32_t>::max();
    if (image->width < 1 || image->width > kLongestSide || image->height < 1 || image->height > kLongestSide ||
        image->bitsPerPixel < 1 || image->bitsPerPixel > 32) {
        return false;
    }
    const std::uint64_t stride = plotweave::rowStride(*image);
    const auto height = static_cast<std::uint64_t>(image->height);
    image->size = stride * height;
    image->palette = image->colours ? static_cast<unsigned char*>(std::calloc(image->colours, 3)) : nullptr;
    image->rows = static_cast<unsigned char**>(std::calloc(height, sizeof(unsigned char*)));
    image->data = static_cast<unsigned char*>(std::calloc(height, stride));
    if (!image->rows || !image->data || (image->colours && !image->palette)) {
        // Whichever allocations succeeded are released here; freeing a null pointer does nothing.
        imgFree(image);
        return false;
    }
    for (std::uint64_t row = 0; row < height; ++row) {
        // In a bottom-up picture of 3 rows, row 0 points 2 strides into `data`.
        image->rows[row] = image->data + (image->topDown ? row : height - 1 - row) * stride;
    }
    return true;
}

void imgFree(IMAGE* image) {
    std::free(std::exchange(image->palette, nullptr));
    std::free(std::exchange(image->rows, nullptr));
    std::free(std::exchange(image->data, nullptr));
}

unsigned int mgetwl(const void* bytes) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    // Built from single bytes, so neither alignment nor the host's byte order matters: 0x34, 0x12
    // gives 0x1234.
    return byte[0] | byte[1] << 8U;
}

std::uint32_t mgetdwl(const void* bytes) {
    return mgetwl(bytes) | mgetwl(static_cast<const unsigned char*>(bytes) + 2) << 16U;
}
