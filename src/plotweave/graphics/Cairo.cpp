/*
 * Wraps cairo's objects in owning handles and builds the shared drawing steps on them. The path
 * helpers only append to the current path, while `fillBetween` and `drawImage` also consume it,
 * inside a `SavedState` that puts back source, clip, fill rule and scale. Cairo does not save the
 * path with the state, so callers of those two must come with an empty one.
 */
#include "plotweave/graphics/Cairo.h"

#include <pango/pango.h>

#include <cmath>
#include <numbers>

#include "plotweave/graphics/Viewport.h"

namespace plotweave {

void GraphicsRelease::operator()(PangoLayout* layout) const {
    g_object_unref(layout);
}

bool isUsable(cairo_surface_t* surface) {
    return surface && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
}

bool isUsable(cairo_t* cr) {
    return cr && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

CairoSurface makeImage(_PWSize size, cairo_format_t format) {
    return CairoSurface(cairo_image_surface_create(format, size.width, size.height));
}

CairoContext makeContext(cairo_surface_t* surface) {
    return CairoContext(cairo_create(surface));
}

_PWSize imageSize(cairo_surface_t* image) {
    return {cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
}

void setColor(cairo_t* cr, PWColor color) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

_PWRect visiblePart(cairo_t* cr, _PWRect rect) {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    const _PWRect shown = rectFromEdges(truncated(std::floor(left)), truncated(std::floor(top)),
                                        truncated(std::ceil(right)), truncated(std::ceil(bottom)));
    return PWIntersectionRect(reached(rect), shown);
}

void addRect(cairo_t* cr, _PWRect rect) {
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

void addRoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
    // arcs run from the top right corner through bottom right and bottom left to top left; cairo
    // joins them with straight sides, and closing the path adds the top one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kQuarter, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kQuarter);
    cairo_arc(cr, x + radius, y + height - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void fillBetween(cairo_t* cr, _PWRect outer, _PWRect inner, PWColor color) {
    if (PWEqualRects(outer, inner)) return;
    const SavedState saved(cr);
    addRect(cr, outer);
    addRect(cr, inner);
    // Under the even-odd rule a point inside both rectangles is enclosed twice and stays
    // unpainted.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, color);
    cairo_fill(cr);
}

void drawImage(cairo_t* cr, cairo_surface_t* image, _PWRect rect, double opacity) {
    if (!isUsable(image)) return;
    const _PWSize size = imageSize(image);
    // Scaling by zero would disable the context.
    if (size.width < 1 || size.height < 1 || rect.size.width < 1 || rect.size.height < 1) return;

    const SavedState saved(cr);
    addRect(cr, rect);
    // The clip is what bounds the picture, since painting covers everything the clip lets through.
    // It is set before the scale, while `rect` is still in the caller's units.
    cairo_clip(cr);
    cairo_translate(cr, rect.origin.x, rect.origin.y);
    cairo_scale(cr, static_cast<double>(rect.size.width) / size.width,
                static_cast<double>(rect.size.height) / size.height);
    cairo_set_source_surface(cr, image, 0, 0);
    // Repeats the border pixels outwards, so that a stretched image does not fade into
    // transparency at its edges. It changes the current source, so it must follow the call that
    // sets it.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, opacity);
}

}  // namespace plotweave
