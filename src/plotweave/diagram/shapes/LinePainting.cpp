/*
 * Strokes a line's vertices as one path, in full style for the sheet or in a single colour for the
 * navigator. paintDefault puts dash, cap and join on the context and hands over to paintLine,
 * which a subclass may replace; paintHalo and selectPen are the parts that such a replacement can
 * reuse. The halo goes down before the pen stroke so that the line lies on top of it.
 */
#include <span>

#include "plotweave/diagram/Halo.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/graphics/Cairo.h"

using namespace plotweave;

namespace {

// Lengths on and off, in sheet units whatever the line width.
constexpr double dsDash[] = {20, 10};
constexpr double dsDashDot[] = {20, 5, 5, 5};
constexpr double dsLongDash[] = {50, 10};
constexpr double dsLongDashDot[] = {50, 10, 10, 10};

// A style with no pattern of its own gives an empty span, which cairo_set_dash takes as zero
// dashes, meaning a solid line.
std::span<const double> dashesOf(PWLineDashStyle style) {
    switch (style) {
        case PWLineDashStyleDash: return dsDash;
        case PWLineDashStyleDashDot: return dsDashDot;
        case PWLineDashStyleLongDash: return dsLongDash;
        case PWLineDashStyleLongDashDot: return dsLongDashDot;
        default: return {};
    }
}

cairo_line_cap_t capOf(PWLineCapStyle style) {
    switch (style) {
        case PWLineCapStyleSquare: return CAIRO_LINE_CAP_SQUARE;
        case PWLineCapStyleRound: return CAIRO_LINE_CAP_ROUND;
        default: return CAIRO_LINE_CAP_BUTT;
    }
}

cairo_line_join_t joinOf(PWLineJoinStyle style) {
    switch (style) {
        case PWLineJoinStyleBevel: return CAIRO_LINE_JOIN_BEVEL;
        case PWLineJoinStyleRound: return CAIRO_LINE_JOIN_ROUND;
        default: return CAIRO_LINE_JOIN_MITER;
    }
}

}  // namespace

void PWDiagramLine::paint(PWPaintConfig config, _PWRect rect) {
    // The tip of a corner may show in a rectangle that the path itself misses.
    PWDiagramShape::paint(config, PWInsetRect(rect, -kOverhang, -kOverhang));
}

// The navigator has its own painter, so this one leaves without touching the context.
void PWDiagramLine::paintDefault(PWPaintConfig config, _PWRect /*rect*/) {
    if (config.type == PWPaintTypeNavigator) return;
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const std::span<const double> dashes = dashesOf(m_dashStyle);
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_set_line_cap(cr, capOf(m_capStyle));
    cairo_set_line_join(cr, joinOf(m_joinStyle));
    paintLine(config);
}

void PWDiagramLine::paintLine(PWPaintConfig config) {
    constexpr int kHaloExtraWidth = 6;
    polyline::addPath(config.context, m_vertices);
    paintHalo(config, kHaloExtraWidth);
    selectPen(config.context);
    cairo_stroke(config.context);
}

void PWDiagramLine::paintHalo(PWPaintConfig config, int extraWidth) const {
    if (showsHalo(*this, config)) strokeHalo(config.context, m_lineWidth + extraWidth);
}

void PWDiagramLine::selectPen(cairo_t* cr) const {
    cairoSetColor(cr, m_color, m_opacity);
    cairo_set_line_width(cr, m_lineWidth);
}

// Dash, cap, join and opacity are not set here, so the line's own style does not reach the
// navigator; its width does.
void PWDiagramLine::paintNavigator(PWPaintConfig config, _PWRect /*rect*/) {
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    polyline::addPath(cr, m_vertices);
    setColor(cr, navigatorColor());
    cairo_set_line_width(cr, m_lineWidth);
    cairo_stroke(cr);
}

void PWDiagramLine::paintResizeButtons(PWPaintConfig config) {
    if (config.type == PWPaintTypeScreen && getSelected()) polyline::paintHandles(config.context, m_vertices);
}
