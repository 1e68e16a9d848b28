#pragma once

#include <cairo.h>

#include <cstddef>

/// The icons of table boxes, and the pictures that users place on a diagram, which a model keeps as PNG bytes.
class PWImages {
public:
    PWImages() = delete;

    /// Null until they are loaded, and an error surface if the file is missing: draw them with `drawImage`.
    static cairo_surface_t* keyImage;
    static cairo_surface_t* keyImageBW;
    static cairo_surface_t* indexImage;
    static cairo_surface_t* indexImageBW;
    static cairo_surface_t* tableImage;

    /// 1 while the icons are loaded, else 0.
    static int usageCount;

    /// Loads the icons from `pwGetResourceFolder()` unless they are loaded. Every new model calls it.
    static void loadResourceImages();

    /// Releases the icons, however often they were asked for.
    static void freeResourceImages();

    /// Reads the PNG file at `folder` joined directly with `suffix`. The caller owns the result, which is cairo's
    /// error surface when the file cannot be read.
    static cairo_surface_t* loadResourceImageMac(const char* folder, const char* suffix);

    /// Reads a PNG, BMP or JPEG file, told apart by its extension, into PNG bytes that the caller releases with `free`.
    /// A PNG file is taken unchecked. Returns the byte count, or 0 with `*bytes` untouched on failure.
    static long loadImageBuffer(char** bytes, const char* path);

    /// Decodes PNG bytes into an image that the caller owns; null if they are damaged or cut short.
    static cairo_surface_t* loadImageFromBuffer(const char* pngBytes, std::size_t count);

    /// The same for bytes that are known to hold a whole PNG: nothing stops it reading past the end of a truncated one.
    static cairo_surface_t* loadImageFromBuffer(const char* pngBytes);

    /// The bytes that `pngReadFunc` has yet to hand out.
    struct ReadCursor {
        const char* next;
        std::size_t remaining;
    };

    /// A read function for cairo whose closure is a `ReadCursor`.
    static cairo_status_t pngReadFunc(void* closure, unsigned char* data, unsigned int length);
};
