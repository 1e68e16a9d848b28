/*
 * Paints into an image in memory and examines the result pixel by pixel. Counting, ink bounds and
 * comparison all read through `at`, which masks each pixel to its colour, and they gather what
 * they find as a number or a bounding rectangle. `renderDiagram` supplies such a picture from part
 * of a diagram.
 */
#include "support/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "plotweave/graphics/Viewport.h"
#include "plotweave/output/Renderer.h"

namespace plotweave::test {

Rgb toRgb(PWColor color) {
    // Clamped first, so that no component spills into its neighbour's bits; 0.5 becomes 127.5 and
    // rounds to 128.
    const auto byte = [](double value) { return static_cast<Rgb>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

bool isNear(Rgb a, Rgb b, int tolerance) {
    const auto agree = [&](int shift) {
        // Signed, as the difference of two unsigned components would wrap below zero.
        return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <= tolerance;
    };
    return agree(16) && agree(8) && agree(0);
}

Picture::Picture(_PWSize size, PWColor background) : Picture(makeImage(size)) {
    const SavedState saved(context());
    FillRect(context(), bounds(), background);
}

Picture::Picture(CairoSurface image) : m_image(std::move(image)), m_context(makeContext(m_image.get())) {}

Picture Picture::loadPNG(const std::string& path) {
    return Picture(CairoSurface(cairo_image_surface_create_from_png(path.c_str())));
}

void Picture::savePNG(const std::string& path) const {
    cairo_surface_write_to_png(surface(), path.c_str());
}

Rgb Picture::at(_PWPoint point) const {
    if (!PWPointInRect(point, bounds())) throw std::out_of_range("a pixel outside the picture");
    // Cairo may hold drawing back, so it is flushed before the memory is read.
    cairo_surface_flush(surface());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface());
    Rgb pixel = 0;
    std::memcpy(&pixel, cairo_image_surface_get_data(surface()) + point.y * stride + point.x * sizeof pixel,
                sizeof pixel);
    // Drops the top byte, which holds no colour.
    return pixel & kWhitePixel;
}

int Picture::count(Rgb color, _PWRect area) const {
    // Clipped, as `at` throws outside the picture.
    area = PWIntersectionRect(area, bounds());
    int matches = 0;
    for (int y = PWMinY(area); y < PWMaxY(area); ++y) {
        for (int x = PWMinX(area); x < PWMaxX(area); ++x) matches += isNear(at({x, y}), color);
    }
    return matches;
}

_PWRect Picture::inkBounds(Rgb background) const {
    const auto [width, height] = size();
    _PWRect ink;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at({x, y}) != background) ink = PWUnionRect(ink, PWMakeRect(x, y, 1, 1));
        }
    }
    return ink;
}

_PWRect Picture::differenceFrom(const Picture& other, int tolerance) const {
    const auto row = [](const Picture& picture, std::ptrdiff_t y) {
        cairo_surface_flush(picture.surface());
        return cairo_image_surface_get_data(picture.surface()) + y * cairo_image_surface_get_stride(picture.surface());
    };
    const auto [width, height] = size();
    _PWRect differing;
    for (int y = 0; y < height; ++y) {
        // Equal rows are skipped quickly. Rows that differ only in the top byte go on to the pixel
        // test, which ignores it.
        if (std::memcmp(row(*this, y), row(other, y), width * sizeof(Rgb)) == 0) continue;
        for (int x = 0; x < width; ++x) {
            if (!isNear(at({x, y}), other.at({x, y}), tolerance)) differing = PWUnionRect(differing, {{x, y}, {1, 1}});
        }
    }
    return differing;
}

bool Picture::operator==(const Picture& other) const {
    // The sizes come first, as the comparison reads `other` at this picture's width and height.
    return size() == other.size() && PWIsEmptyRect(differenceFrom(other, 0));
}

Picture renderDiagram(PWDiagram& diagram, _PWRect area, PWPaintType type, double zoom) {
    // The negated corner shifts the area to the origin: for one at (100, 50), the view starts at
    // (-100, -50).
    const Viewport view{_PWPoint{} - area.origin, zoom};
    Picture picture(view.toDevice(area.size));
    render(diagram, {type, picture.context(), view.origin, zoom}, area);
    return picture;
}

}  // namespace plotweave::test
