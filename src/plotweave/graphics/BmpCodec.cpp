/*
 * Decodes uncompressed bitmaps of 1, 4, 8, 24 or 32 bits a pixel into an `IMAGE`. The headers are
 * parsed first, then the height they claim is checked against the bytes left in the stream, and
 * only then are the rows allocated and the palette and pixels read in file order. Each read starts
 * where the one before it left the stream, which must be seekable so that its remaining length can
 * be measured.
 */
#include <array>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <optional>

#include "plotweave/graphics/PictureCodecs.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kOS2InfoSize = 12;
constexpr std::uint32_t kLargestInfoSize = 124;

/// The file header and the first field of the information header, its size.
constexpr std::uint32_t kLeadSize = kFileHeaderSize + 4;

/// What lies between the headers and the pixels.
struct Gap {
    std::uint32_t size;
    std::uint32_t paletteEntrySize;
};

bool read(std::istream& stream, unsigned char* bytes, std::uint64_t count) {
    return !stream.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count)).fail();
}

std::uint64_t bytesLeft(std::istream& stream) {
    const std::streampos here = stream.tellg();
    const std::streampos end = stream.seekg(0, std::ios::end).tellg();
    return stream.seekg(here) ? end - here : 0;
}

// Each try reads 18 bytes. When the first finds no signature, 18 more are skipped, so the second
// try starts 36 bytes in.
bool readLead(std::istream& stream, unsigned char* lead) {
    const auto isSigned = [&] { return lead[0] == 'B' && lead[1] == 'M'; };
    if (!read(stream, lead, kLeadSize)) return false;
    // Some files carry a wrapper of twice this size before the signature.
    return isSigned() || (stream.ignore(kLeadSize) && read(stream, lead, kLeadSize) && isSigned());
}

std::optional<Gap> readHeaders(std::istream& stream, IMAGE& image) {
    std::array<unsigned char, kFileHeaderSize + kLargestInfoSize> headers{};
    if (!readLead(stream, headers.data())) return std::nullopt;
    const unsigned char* info = &headers[kFileHeaderSize];
    const std::uint32_t pixelOffset = mgetdwl(&headers[10]);
    const std::uint32_t infoSize = mgetdwl(info);
    if (infoSize < kOS2InfoSize || infoSize > kLargestInfoSize) return std::nullopt;
    const std::uint32_t headersSize = kFileHeaderSize + infoSize;
    // An offset that points inside the headers is refused, because the gap computed below is an
    // unsigned difference and would wrap. An information header of 40 bytes makes 54 in all, of
    // which 18 are already read and 36 follow.
    if (pixelOffset < headersSize || !read(stream, &headers[kLeadSize], headersSize - kLeadSize)) return std::nullopt;

    if (infoSize == kOS2InfoSize) {
        image.width = mgetwl(info + 4);
        image.height = mgetwl(info + 6);
        image.bitsPerPixel = mgetwl(info + 10);
        image.topDown = false;
        return Gap{pixelOffset - headersSize, 3};
    }
    // Widened to 64 bits before `abs`, since the lowest 32-bit value has no positive 32-bit
    // counterpart. A stored height of -200 becomes 200 rows, top down.
    const std::int64_t height = static_cast<std::int32_t>(mgetdwl(info + 8));
    image.width = static_cast<std::int32_t>(mgetdwl(info + 4));
    image.height = std::abs(height);
    image.topDown = height < 0;
    image.bitsPerPixel = mgetwl(info + 14);
    const bool isCompressed = mgetdwl(info + 16) != 0;
    if (isCompressed) return std::nullopt;
    return Gap{pixelOffset - headersSize, 4};
}

bool readPalette(std::istream& stream, IMAGE& image, Gap gap) {
    unsigned char* colour = image.palette;
    for (std::uint32_t index = 0; index < image.colours; ++index) {
        unsigned char stored[4];
        if (!read(stream, stored, gap.paletteEntrySize)) return false;
        *colour++ = stored[2];
        *colour++ = stored[1];
        *colour++ = stored[0];
    }
    return !stream.ignore(gap.size - image.colours * gap.paletteEntrySize).fail();
}

// Packs each row in place from 4 bytes a pixel to 3. Pixel 1 moves from bytes 4-6 to bytes 3-5, an
// overlap that needs `memmove`; going left to right, no pixel is overwritten before it has moved.
// The row pointers keep their 32-bit spacing.
void dropFourthBytes(IMAGE& image) {
    for (std::int64_t row = 0; row < image.height; ++row) {
        for (std::int64_t x = 0; x < image.width; ++x) {
            std::memmove(image.rows[row] + 3 * x, image.rows[row] + 4 * x, 3);
        }
    }
    image.bitsPerPixel = 24;
}

}  // namespace

bool readBMP(std::istream& stream, IMAGE* image) {
    const std::optional<Gap> gap = readHeaders(stream, *image);
    if (!gap || image->width < 1 || image->height < 1) return false;
    const std::uint32_t bits = image->bitsPerPixel;
    const bool hasPalette = bits == 1 || bits == 4 || bits == 8;
    if (!hasPalette && bits != 24 && bits != 32) return false;
    image->colours = hasPalette ? gap->size / gap->paletteEntrySize : 0;

    // The headers can claim any size; only what the stream really holds is allocated.
    const std::uint64_t left = bytesLeft(stream);
    // Keeps the unsigned subtraction below from wrapping. Dividing by the stride then avoids a
    // product of height and stride, which could overflow.
    if (gap->size > left) return false;
    const std::uint64_t rowsPresent = (left - gap->size) / plotweave::rowStride(*image);
    if (static_cast<std::uint64_t>(image->height) > rowsPresent || !imgAlloc(image)) return false;

    if (!readPalette(stream, *image, *gap) || !read(stream, image->data, image->size)) {
        imgFree(image);
        return false;
    }
    if (bits == 32) dropFourthBytes(*image);
    return true;
}
