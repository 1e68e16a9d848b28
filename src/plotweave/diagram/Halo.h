#pragma once

#include <cairo.h>

#include "plotweave/graphics/PWColor.h"
#include "plotweave/graphics/PWPaintConfig.h"

class PWDiagramObject;

// The glow around the object under the pointer. It keeps its colour on a black-and-white diagram.

namespace plotweave {

inline constexpr PWColor kHighlightColor = rgb255(120, 189, 249);
/// What marks the target end of a connector, to tell it from the source.
inline constexpr PWColor kTargetHighlightColor{0.3, 0.7, 0.25, 1};

/// Whether the object is highlighted, the model shows highlights, and the picture is for the screen.
bool showsHalo(const PWDiagramObject& object, const PWPaintConfig& config);

/// Strokes the current path translucently. The path and the context's state stay as they were.
void strokeHalo(cairo_t* cr, double width, cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND,
                PWColor color = kHighlightColor);

/// Draws a halo in the 4 units around `inner`.
void paintHaloAround(cairo_t* cr, _PWRect inner);

}  // namespace plotweave
