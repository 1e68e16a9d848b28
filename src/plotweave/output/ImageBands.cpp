/*
 * Paints a picture in bands into one buffer that is used again for each band. An encoder asks for
 * rows by number; `paint` clears the buffer and has `paintTile` draw straight into it through
 * short-lived cairo surfaces. The rows handed out point into that buffer, so they hold only until
 * the next call. A failed tile ends the painting for good.
 */
#include "plotweave/output/ImageBands.h"

#include <algorithm>

#include "plotweave/graphics/Cairo.h"
#include "plotweave/output/Renderer.h"

namespace plotweave {

// A picture 1000 wide has rows of 4000 bytes, so 16 MiB hold 4194 of them. A band has at least one
// row, even if that row alone exceeds `bandBytes`.
ImageBands::ImageBands(PWDiagram& diagram, PWPaintType type, _PWRect area, std::size_t bandBytes)
    : m_diagram(diagram),
      m_type(type),
      m_area(area),
      m_tileWidth(PWWidth(area) <= kWidestSurface ? std::max(1, PWWidth(area)) : kWidestTile),
      m_stride(std::size_t{static_cast<unsigned>(std::max(0, PWWidth(area)))} * kCairoPixelBytes),
      m_bandRows(m_stride == 0 ? 1
                               : static_cast<int>(std::clamp<std::size_t>(bandBytes / m_stride, 1, kWidestSurface))) {}

PixelRows ImageBands::paint(int first) {
    const int rows = std::min(m_bandRows, PWHeight(m_area) - first);
    if (!m_isDrawn || rows < 1 || PWWidth(m_area) > kWidestImage) return {};
    // The band is as cleared as a new image surface.
    m_pixels.assign(m_stride * rows, 0);
    for (int left = 0; left < PWWidth(m_area) && m_isDrawn; left += m_tileWidth) {
        m_isDrawn = paintTile(PWMakeRect(left, first, std::min(m_tileWidth, PWWidth(m_area) - left), rows));
    }
    return m_isDrawn ? PixelRows{m_pixels.data(), rows, m_stride} : PixelRows{};
}

/// `tile` is in pixels of the whole picture, and lies in the band in hand.
bool ImageBands::paintTile(_PWRect tile) {
    // Only the column moves the start, as the buffer begins at the band's first row. The stride of
    // the whole picture then steps over the neighbouring tiles.
    unsigned char* corner = m_pixels.data() + static_cast<std::size_t>(PWMinX(tile)) * kCairoPixelBytes;
    const CairoSurface surface(cairo_image_surface_create_for_data(corner, CAIRO_FORMAT_ARGB32, PWWidth(tile),
                                                                   PWHeight(tile), static_cast<int>(m_stride)));
    const CairoContext context = isUsable(surface.get()) ? makeContext(surface.get()) : nullptr;
    if (!isUsable(context.get())) return false;
    const _PWRect shown{m_area.origin + tile.origin, tile.size};
    render(m_diagram, {m_type, context.get(), _PWPoint{} - shown.origin}, shown);
    // Cairo may hold drawing back, so it must reach the buffer before the rows are read.
    cairo_surface_flush(surface.get());
    return isUsable(context.get()) && isUsable(surface.get());
}

}  // namespace plotweave
