#pragma once

// The one way from a diagram onto a surface, for controls and outputs alike.

#include "plotweave/base/PWGeometry.h"
#include "plotweave/graphics/PWPaintConfig.h"

class CGContext;
class PWDiagram;

namespace plotweave {

/// Paints the part `sheetRect` of the diagram at the zoom and origin of `config`, and leaves the context's state as it
/// was. A zoom that is not above 0 paints nothing.
void render(PWDiagram& diagram, const PWPaintConfig& config, _PWRect sheetRect);

/// Paints all that shows in `deviceRect`.
void renderDeviceRect(PWDiagram& diagram, const PWPaintConfig& config, _PWRect deviceRect);

/// Paints all that shows in `printable`, in dots, with the sheet's corner at the origin of the host's context.
void renderToPrinter(PWDiagram& diagram, const CGContext& context, _PWRect printable, int dotsPerInch);

/// Where a page, counted from 0 and row by row, begins on the sheet.
_PWPoint pageCorner(const PWDiagram& diagram, int page);

}  // namespace plotweave
