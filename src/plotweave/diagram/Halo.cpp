/*
 * Decides when an object gets a translucent outline and strokes it, along a path the caller has
 * built or around a rectangle.
 */
#include "plotweave/diagram/Halo.h"

#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/PWModel.h"

namespace plotweave {

bool showsHalo(const PWDiagramObject& object, const PWPaintConfig& config) {
    return config.type == PWPaintTypeScreen && object.getHighlight() && object.getModel()->getHighlight();
}

void strokeHalo(cairo_t* cr, double width, cairo_line_join_t join, PWColor color) {
    constexpr double kAlpha = 0.8;
    const SavedState saved(cr);
    cairo_set_line_join(cr, join);
    cairo_set_line_width(cr, width);
    setColor(cr, withAlpha(color, kAlpha));
    cairo_stroke_preserve(cr);
}

void paintHaloAround(cairo_t* cr, _PWRect inner) {
    constexpr int kWidth = 4;
    // A stroke straddles its path. With the path 2 units out, the 4-wide line covers 0 to 4 units
    // outside `inner`.
    addRect(cr, PWInsetRect(inner, -kWidth / 2, -kWidth / 2));
    strokeHalo(cr, kWidth);
    // strokeHalo keeps the path, which would otherwise join the caller's next one.
    cairo_new_path(cr);
}

}  // namespace plotweave
