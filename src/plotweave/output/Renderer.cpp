#include "plotweave/output/Renderer.h"

#include <cmath>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/HostCanvas.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/graphics/Viewport.h"
#include "plotweave/model/PWModel.h"

namespace plotweave {

void render(PWDiagram& diagram, const PWPaintConfig& config, _PWRect sheetRect) {
    // Cairo answers such a scale by disabling the context, which may be the host's.
    if (!std::isnormal(config.zoom) || config.zoom < 0) return;
    const SavedState saved(config.context);
    cairo_scale(config.context, config.zoom, config.zoom);
    cairo_translate(config.context, config.origin.x, config.origin.y);
    diagram.paint(config, sheetRect);
}

void renderDeviceRect(PWDiagram& diagram, const PWPaintConfig& config, _PWRect deviceRect) {
    if (PWIsEmptyRect(deviceRect)) return;
    // An object that the rectangle cuts draws only what can show in it, so nothing may show beyond it.
    const SavedState saved(config.context);
    addRect(config.context, deviceRect);
    cairo_clip(config.context);
    render(diagram, config, Viewport{config.origin, config.zoom}.toSheet(deviceRect));
}

void renderToPrinter(PWDiagram& diagram, const CGContext& context, _PWRect printable, int dotsPerInch) {
    const HostCanvas canvas(context, {PWMaxX(printable), PWMaxY(printable)});
    renderDeviceRect(diagram, {PWPaintTypePrinter, canvas.cairo(), {}, dotsPerInch / kSheetUnitsPerInch}, printable);
}

_PWPoint pageCorner(const PWDiagram& diagram, int page) {
    const _PWSize drawable = diagram.getModel()->getPaper()->getDrawableSize();
    const int pagesAcross = diagram.getSheetDimension().width;
    const int row = page / pagesAcross;
    return {page % pagesAcross * drawable.width, truncated(static_cast<double>(row) * drawable.height)};
}

}  // namespace plotweave
