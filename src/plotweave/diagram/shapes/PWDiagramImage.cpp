/*
 * Draws a picture from PNG bytes that are decoded anew for an ordinary paint, and keeps that work
 * out of a resize drag. Both constructors go through `adopt`, which sets the name, the bytes and
 * the natural size together or none of them. In a resize, `mouseMove` holds on to the cached
 * surface, `paintDefault` stretches it over the changing frame, and `mouseUp` lets it go and asks
 * for a fresh drawing.
 */
#include "plotweave/diagram/shapes/PWDiagramImage.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/graphics/PWImages.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

CairoSurface decode(const std::string& pngBytes) {
    return CairoSurface(PWImages::loadImageFromBuffer(pngBytes.data(), pngBytes.size()));
}

}  // namespace

PWDiagramImage::PWDiagramImage(PWDiagram* diagram, _PWPoint origin, const char* path)
    : PWDiagramObject(diagram, origin, PWDiagramObjectTypeImage) {
    char* bytes = nullptr;
    const long count = PWImages::loadImageBuffer(&bytes, path);
    // Takes the buffer over before the count is looked at, so that the early return frees it as
    // well. `free` accepts null.
    const std::unique_ptr<char, decltype(&std::free)> owner(bytes, &std::free);
    if (count <= 0) return;

    const std::string_view fullPath = path;
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name: "a/cat.png" and "cat.png" both give "cat.png".
    adopt(std::string(fullPath.substr(fullPath.rfind('/') + 1)), std::string(bytes, static_cast<std::size_t>(count)));
}

PWDiagramImage::PWDiagramImage(PWDiagram* diagram, _PWPoint origin, const std::string& name,
                               const std::string& pngBytes)
    : PWDiagramObject(diagram, origin, PWDiagramObjectTypeImage) {
    adopt(name, pngBytes);
}

void PWDiagramImage::adopt(std::string name, std::string pngBytes) {
    // Decoded before anything is stored, so bytes that fail leave `m_pngBytes` empty, which is
    // what `isValidImage` reports.
    const CairoSurface image = decode(pngBytes);
    if (!image) return;
    m_name = std::move(name);
    m_pngBytes = std::move(pngBytes);
    m_imageSize = imageSize(image.get());
    setSize(m_imageSize);
}

_PWSize PWDiagramImage::getMinimumSize() const {
    return {10, 10};
}

PWStatus PWDiagramImage::storeObjectColor(PWColor /*color*/) {
    return getModel()->succeed();
}

void PWDiagramImage::setHighlight(bool highlight) {
    if (highlight == m_highlight || getDiagram()->getIsMultipleSelectionTriggered()) return;
    m_highlight = highlight;
    // The veil is drawn over the cached bitmap, which therefore stays.
    getDiagram()->addDirtyRect(m_rect);
}

PWStatus PWDiagramImage::cmdResetSize() {
    return cmdSetObjectRect({m_rect.origin, m_imageSize}, nullptr);
}

PWStatus PWDiagramImage::cmdResetAspectRatio(CMDList* commands) {
    return cmdSetObjectRect(withAspectRatio(m_rect, m_imageSize), commands);
}

void PWDiagramImage::mouseMove(_PWEvent event) {
    if (m_action == PWObjectActionResizing && !m_resizeSnapshot) {
        // Taken before the base handles the move, and only once for each drag. This is a counted
        // reference, not a copy. Cairo passes null through, and then `paintDefault` goes on
        // decoding.
        m_resizeSnapshot.reset(cairo_surface_reference(getCacheSurface()));
    }
    PWDiagramObject::mouseMove(event);
}

void PWDiagramImage::mouseUp(_PWEvent event) {
    PWDiagramObject::mouseUp(event);
    if (!m_resizeSnapshot) return;
    m_resizeSnapshot.reset();
    // The cache may still hold the stretched snapshot; with the snapshot gone, the next drawing
    // comes from the bytes again.
    invalidateSurface();
}

void PWDiagramImage::paintCache(PWPaintConfig config, _PWRect rect) {
    constexpr PWColor kVeil = grey(1, 0.2);
    PWDiagramObject::paintCache(config, rect);
    if (!m_highlight) return;

    const SavedState saved(config.context);
    addRect(config.context, m_rect);
    cairoSetColor(config.context, kVeil);
    cairo_fill(config.context);
}

void PWDiagramImage::paintDefault(PWPaintConfig config, _PWRect /*rect*/) {
    if (m_resizeSnapshot && m_action == PWObjectActionResizing) {
        // The opacity is already in the snapshot.
        drawImage(config.context, m_resizeSnapshot.get(), m_rect);
    } else {
        // The decoded surface is a temporary that lives until the end of this statement, so it
        // outlasts the call that draws it.
        drawImage(config.context, decode(m_pngBytes).get(), m_rect, m_opacity);
    }
}
