/*
 * Draws a line with an optional head at either end and keeps room for those heads in its frame.
 * paintLine paints the heads, then the shortened line, then the heads again; paintArrow moves the
 * origin to the tip and calls the path function that kHeads holds for the style. The path
 * functions only add outlines, which lets other code draw the same heads, and the caller strokes
 * or fills them. Head size comes from headLength, so bold changes both the drawing and the frame.
 */
#include "plotweave/diagram/shapes/PWDiagramArrow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectEdit.h"
#include "plotweave/diagram/commands/LineStyleCommands.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/ModelRules.h"

using namespace plotweave;

namespace {

constexpr int kHaloExtraWidth = 5;

struct Point {
    double x, y;
};

// The half unit puts a line of width 1 on whole pixels at a scale of 1, where it would otherwise
// straddle two rows.
Point pixelCentre(_PWPoint point) {
    return {point.x + 0.5, point.y + 0.5};
}

/// Adds lines through points given for a head whose line leaves along the x axis.
void addRotated(cairo_t* cr, double angle, std::initializer_list<Point> points) {
    // cairo keeps the path outside its saved state, so the points stay rotated after the rotation
    // itself is undone. With no current point after cairo_new_sub_path, the first cairo_line_to
    // acts as a move.
    const SavedState saved(cr);
    cairo_rotate(cr, angle);
    cairo_new_sub_path(cr);
    for (const Point point : points) cairo_line_to(cr, point.x, point.y);
}

/// Indexed by `PWArrowStyle`.
constexpr std::array<void (*)(cairo_t*, double, double, double), 6> kHeads = {
    nullptr,
    PWDiagramArrow::paintArrowNormal,
    PWDiagramArrow::paintArrowOpen,
    PWDiagramArrow::paintArrowStealth,
    PWDiagramArrow::paintArrowDiamond,
    PWDiagramArrow::paintArrowOval,
};

/// Where the line ends. Under a pointed head it stops short, or its width would blunt the tip.
Point lineEnd(_PWPoint tip, _PWPoint neighbour, PWArrowStyle style, int headLength) {
    const Point end = pixelCentre(tip);
    // Equal points give no direction, and the division below would be by zero.
    if ((style != PWArrowStyleNormal && style != PWArrowStyleStealth) || tip == neighbour) return end;
    const _PWPoint back = neighbour - tip;
    // Stopping at headLength - 1 leaves the line one unit inside the head, so no gap shows. With a
    // length of 7 and a neighbour 12 to the right, the share is 6 / 12 and the line ends 6 from
    // the tip. The cap at 1 stops a short segment at its neighbour.
    const double share = std::min(1.0, (headLength - 1) / std::hypot(back.x, back.y));
    return {end.x + share * back.x, end.y + share * back.y};
}

}  // namespace

// While the base constructor runs, virtual calls reach the line's own versions, so
// getVertexBoundedRect below takes part only once this body runs.
PWDiagramArrow::PWDiagramArrow(PWDiagram* diagram, const std::vector<_PWPoint>* vertices, const std::string& name)
    : PWDiagramLine(diagram, vertices, name, PWDiagramShapeTypeArrow) {
    // The line's constructor did not yet see the room that the heads need.
    setRect();
    PWDiagramObject::rename(name);
}

// The model's rules are asked first, and a refusal leaves the old style in place.
PWStatus PWDiagramArrow::setBeginArrowStyle(PWArrowStyle style) {
    if (auto status = rules::ask(*getModel(), rules::drawingStyle(style, PWArrowStyleOval)); failed(status))
        return status;
    m_beginStyle = style;
    return appearanceDidChange(*this);
}

PWStatus PWDiagramArrow::setEndArrowStyle(PWArrowStyle style) {
    if (auto status = rules::ask(*getModel(), rules::drawingStyle(style, PWArrowStyleOval)); failed(status))
        return status;
    m_endStyle = style;
    return appearanceDidChange(*this);
}

PWStatus PWDiagramArrow::cmdSetBeginArrowStyle(PWArrowStyle style) {
    // m_beginStyle still holds the old value here, and it is passed along with the new one.
    return changeValue<CMDSetDiagramArrowBeginArrowStyle>(this, &PWDiagramArrow::setBeginArrowStyle, m_beginStyle,
                                                          style);
}

PWStatus PWDiagramArrow::cmdSetEndArrowStyle(PWArrowStyle style) {
    return changeValue<CMDSetDiagramArrowEndArrowStyle>(this, &PWDiagramArrow::setEndArrowStyle, m_endStyle, style);
}

_PWRect PWDiagramArrow::getVertexBoundedRect(int index) const {
    if (!isEndVertex(index)) return PWDiagramLine::getVertexBoundedRect(index);
    // An empty rectangle at the vertex grows by twice the head length on each side: 28 by 28 for a
    // length of 7, and 56 by 56 when bold. That also covers the diamond and the oval, which reach
    // past the tip.
    return PWInsetRect({getVertexPointAtIndex(index), {}}, -2 * headLength(), -2 * headLength());
}

void PWDiagramArrow::paintLine(PWPaintConfig config) {
    cairo_t* cr = config.context;
    const std::vector<_PWPoint>& vertices = *getVertices();
    // At least two vertices are required, since each head takes its direction from the vertex next
    // to it.
    const std::size_t last = vertices.size() - 1;
    const auto paintHeads = [&](bool second) {
        paintArrow(config, vertices[0], vertices[1], true, second);
        paintArrow(config, vertices[last], vertices[last - 1], false, second);
    };
    const auto lineTo = [cr](Point point) { cairo_line_to(cr, point.x, point.y); };

    // The heads come before the line for the sake of their halos, and again after it to lie on top of its halo.
    paintHeads(false);
    cairo_new_sub_path(cr);
    lineTo(lineEnd(vertices[0], vertices[1], m_beginStyle, headLength()));
    // Only inner vertices are added here, as both ends are placed by lineEnd; a line of two
    // vertices skips the loop.
    for (std::size_t i = 1; i < last; ++i) lineTo(pixelCentre(vertices[i]));
    lineTo(lineEnd(vertices[last], vertices[last - 1], m_endStyle, headLength()));
    paintHalo(config, kHaloExtraWidth);
    selectPen(cr);
    cairo_stroke(cr);
    paintHeads(true);
}

void PWDiagramArrow::paintArrow(PWPaintConfig config, _PWPoint tip, _PWPoint from, bool begin, bool second) {
    const PWArrowStyle style = begin ? m_beginStyle : m_endStyle;
    // None has a null entry in kHeads, and a value past the table must not be used as an index.
    if (style == PWArrowStyleNone || style >= kHeads.size()) return;

    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const Point origin = pixelCentre(tip);
    cairo_translate(cr, origin.x, origin.y);
    // The angle runs from the tip back along the line. For a tip at (100,0) and from at (0,0) it
    // is pi, so a point at x = 7 in the head lands at 93, over the line.
    kHeads[style](cr, std::atan2(from.y - tip.y, from.x - tip.x), headLength() / 2.0, headLength());
    if (!second) paintHalo(config, kHaloExtraWidth);
    // An open head is a bare polyline and needs a stroke, for which selectPen also sets the width;
    // the others are closed outlines and are filled.
    selectPen(cr);
    (style == PWArrowStyleOpen ? cairo_stroke : cairo_fill)(cr);
}

void PWDiagramArrow::paintArrowNormal(cairo_t* cr, double angle, double halfWidth, double length) {
    // For a length of 7 the base runs from (7,-3.5) to (7,3.5). The first point lies in the middle
    // of it and leaves the triangle's outline as it is.
    addRotated(cr, angle, {{length, 0}, {length, -halfWidth}, {0, 0}, {length, halfWidth}});
    cairo_close_path(cr);
}

void PWDiagramArrow::paintArrowOpen(cairo_t* cr, double angle, double halfWidth, double length) {
    addRotated(cr, angle, {{length, -halfWidth}, {0, 0}, {length, halfWidth}});
}

void PWDiagramArrow::paintArrowStealth(cairo_t* cr, double angle, double halfWidth, double length) {
    // The barbs reach 3 further back than the first point, which makes the notch: for a length of
    // 7 they lie at x = 10 and the notch at 7.
    const double barb = length + 3;
    addRotated(cr, angle, {{length, 0}, {barb, -halfWidth}, {0, 0}, {barb, halfWidth}});
    cairo_close_path(cr);
}

void PWDiagramArrow::paintArrowDiamond(cairo_t* cr, double angle, double halfWidth, double length) {
    // The diamond sits around the vertex, not behind it: for a length of 7 it reaches 5 along the
    // line, about 4.7 beyond the vertex and 4.5 to each side.
    addRotated(cr, angle, {{length / 2 + 1.5, 0}, {0, -halfWidth - 1}, {-length / 1.5, 0}, {0, halfWidth + 1}});
    cairo_close_path(cr);
}

void PWDiagramArrow::paintArrowOval(cairo_t* cr, double /*angle*/, double halfWidth, double /*length*/) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, halfWidth + 1.5, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}
