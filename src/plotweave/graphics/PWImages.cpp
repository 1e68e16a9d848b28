/*
 * Loads the shared icons and converts users' pictures to PNG bytes and back. `loadImageBuffer`
 * passes a PNG file through as it is and re-encodes BMP and JPEG by way of an `IMAGE`;
 * `loadImageFromBuffer` later decodes such bytes through `pngReadFunc`. The icons live in static
 * pointers without any locking.
 */
#include "plotweave/graphics/PWImages.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

#include "plotweave/base/PWFile.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PictureCodecs.h"
#include "plotweave/platform/PWPlatform.h"

using namespace plotweave;

cairo_surface_t* PWImages::keyImage = nullptr;
cairo_surface_t* PWImages::keyImageBW = nullptr;
cairo_surface_t* PWImages::indexImage = nullptr;
cairo_surface_t* PWImages::indexImageBW = nullptr;
cairo_surface_t* PWImages::tableImage = nullptr;
int PWImages::usageCount = 0;

namespace {

// Loading and freeing both walk this table, so an icon must be listed here to be handled by
// either.
constexpr std::pair<cairo_surface_t**, const char*> kIcons[] = {
    {&PWImages::keyImage, "/PW_DiagramKey.png"},     {&PWImages::keyImageBW, "/PW_DiagramKey_BW.png"},
    {&PWImages::indexImage, "/PW_DiagramIndex.png"}, {&PWImages::indexImageBW, "/PW_DiagramIndex_BW.png"},
    {&PWImages::tableImage, "/PW_Table.png"},
};

bool readBMPFile(const char* path, IMAGE* image) {
    std::ifstream file(path, std::ios::binary);
    return readBMP(file, image);
}

bool readJPEGFile(const char* path, IMAGE* image) {
    const File file(openFile(path, "rb"));
    return file && readJPG(file.get(), image);
}

bool copyAsPNG(const char* path, std::ostream& png) {
    const PWImageType type = getImageType(path);
    if (type == PWImageTypeUnknown) return false;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file, or
    // one that cannot be opened, counts as a failure.
    if (type == PWImageTypePNG) return !(png << std::ifstream(path, std::ios::binary).rdbuf()).fail();

    IMAGE image;
    const bool isBMP = type == PWImageTypeBMP;
    const bool converted =
        (isBMP ? readBMPFile(path, &image) : readJPEGFile(path, &image)) && writePNG(png, &image, isBMP);
    // Runs after failures too, when `readBMP` may already have freed the image, so `imgFree` has
    // to accept a second call.
    imgFree(&image);
    return converted;
}

cairo_surface_t* decodePNG(PWImages::ReadCursor cursor) {
    CairoSurface image(cairo_image_surface_create_from_png_stream(PWImages::pngReadFunc, &cursor));
    // A failed decode gives an error surface, which the handle releases here, so callers see null
    // instead.
    return isUsable(image.get()) ? image.release() : nullptr;
}

}  // namespace

void PWImages::loadResourceImages() {
    if (usageCount != 0) return;
    const std::string folder = pwGetResourceFolder();
    for (const auto& [icon, suffix] : kIcons) *icon = loadResourceImageMac(folder.c_str(), suffix);
    // Set even if an icon failed to load; it is not tried again until `freeResourceImages` resets
    // the flag.
    usageCount = 1;
}

void PWImages::freeResourceImages() {
    // Each pointer is nulled as its surface is released, and cairo ignores a null surface, so a
    // repeated call does no harm.
    for (const auto& [icon, suffix] : kIcons) cairo_surface_destroy(std::exchange(*icon, nullptr));
    usageCount = 0;
}

cairo_surface_t* PWImages::loadResourceImageMac(const char* folder, const char* suffix) {
    return cairo_image_surface_create_from_png((std::string(folder) + suffix).c_str());
}

long PWImages::loadImageBuffer(char** bytes, const char* path) {
    std::ostringstream stream;
    if (!bytes || !copyAsPNG(path, stream)) return 0;
    const std::string png = std::move(stream).str();
    // Allocated with `malloc` because the caller releases it with `free`. `*bytes` is assigned
    // only once nothing more can fail.
    auto* copy = static_cast<char*>(std::malloc(png.size()));
    if (!copy) return 0;
    png.copy(copy, png.size());
    *bytes = copy;
    return static_cast<long>(png.size());
}

cairo_surface_t* PWImages::loadImageFromBuffer(const char* pngBytes, std::size_t count) {
    return pngBytes && isWholePNG(pngBytes, count) ? decodePNG({pngBytes, count}) : nullptr;
}

cairo_surface_t* PWImages::loadImageFromBuffer(const char* pngBytes) {
    return pngBytes ? decodePNG({pngBytes, std::numeric_limits<std::size_t>::max()}) : nullptr;
}

cairo_status_t PWImages::pngReadFunc(void* closure, unsigned char* data, unsigned int length) {
    auto& cursor = *static_cast<ReadCursor*>(closure);
    // A request is met in full or not at all: with 8 bytes left, asking for 13 fails and the
    // cursor stays put.
    if (length > cursor.remaining) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, cursor.next, length);
    cursor.next += length;
    cursor.remaining -= length;
    return CAIRO_STATUS_SUCCESS;
}
