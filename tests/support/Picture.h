#pragma once

#include <cstdint>
#include <string>

#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWPaintConfig.h"

class PWDiagram;

namespace plotweave::test {

/// A pixel as 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb kWhitePixel = 0xFFFFFF;
inline constexpr Rgb kBlackPixel = 0x000000;

Rgb toRgb(PWColor color);

/// Whether no component differs by more than `tolerance`.
bool isNear(Rgb a, Rgb b, int tolerance = 3);

/// An image to paint into and to examine.
class Picture {
public:
    /// Filled with `background`.
    explicit Picture(_PWSize size, PWColor background = kWhite);
    explicit Picture(CairoSurface image);

    /// 0 x 0 if the file cannot be read.
    static Picture loadPNG(const std::string& path);
    void savePNG(const std::string& path) const;

    cairo_t* context() const { return m_context.get(); }
    cairo_surface_t* surface() const { return m_image.get(); }
    _PWSize size() const { return imageSize(surface()); }
    _PWRect bounds() const { return {{}, size()}; }

    /// Throws outside the image.
    Rgb at(_PWPoint point) const;

    /// The pixels of `area` that are near `color`.
    int count(Rgb color, _PWRect area) const;
    int count(Rgb color) const { return count(color, bounds()); }

    /// The bounds of the pixels that differ from `background`; empty if there are none.
    _PWRect inkBounds(Rgb background = kWhitePixel) const;

    /// The bounds of the pixels that are not near those of `other`, which has the same size; empty if there are none.
    _PWRect differenceFrom(const Picture& other, int tolerance) const;

    bool operator==(const Picture& other) const;

private:
    CairoSurface m_image;
    CairoContext m_context;
};

/// The part `area` of the sheet, whose corner becomes pixel (0, 0).
Picture renderDiagram(PWDiagram& diagram, _PWRect area, PWPaintType type = PWPaintTypePNG, double zoom = 1.0);

}  // namespace plotweave::test
