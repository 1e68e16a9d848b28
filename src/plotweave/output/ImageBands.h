#pragma once

#include <cstddef>
#include <vector>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/graphics/PWPaintConfig.h"
#include "plotweave/graphics/PictureCodecs.h"

class PWDiagram;

namespace plotweave {

/// A picture of part of a diagram at one pixel to the sheet unit, painted a band of rows at a time, so that a
/// picture of any size takes little memory; the pixels are those of one image surface of the whole picture. A band
/// wider than an image surface may be is painted in tiles side by side, each moved by its corner, where the edges
/// that a seam cuts may be shaded slightly differently.
class ImageBands {
public:
    static constexpr std::size_t kBandBytes = 16 << 20;
    /// Cairo's limit. A band up to this wide is painted whole.
    static constexpr int kWidestSurface = 32767;
    /// Near the far side of a surface that wide, text would reach beyond cairo's 16-bit coordinates and be lost, so
    /// a band that must be split takes narrower tiles.
    static constexpr int kWidestTile = 16384;
    /// Wider than this, a row of cairo pixels has more bytes than cairo can count.
    static constexpr int kWidestImage = (1 << 29) - 1;

    /// The diagram must not change while the rows are read. `bandBytes` is for tests.
    ImageBands(PWDiagram& diagram, PWPaintType type, _PWRect area, std::size_t bandBytes = kBandBytes);

    _PWSize size() const { return m_area.size; }
    /// The rows from `first` on, painted; none if the drawing failed, which `isDrawn` then tells.
    PixelRows paint(int first);
    RowSource rows() {
        return [this](int first) { return paint(first); };
    }
    bool isDrawn() const { return m_isDrawn; }

private:
    bool paintTile(_PWRect tile);

    PWDiagram& m_diagram;
    const PWPaintType m_type;
    const _PWRect m_area;
    const int m_tileWidth;
    const std::size_t m_stride;
    const int m_bandRows;
    std::vector<unsigned char> m_pixels;
    bool m_isDrawn = true;
};

}  // namespace plotweave
