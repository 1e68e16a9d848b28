/*
 * Holds a line or arrow while it is drawn, as fixed vertices plus one live point. Pointer moves go
 * through ChangeLastPt, which constrains the point and cuts it at the sheet's edge, and then
 * through invalidateLine, which refits the frame. addVertex turns the live point into a fixed
 * vertex, for a bend on Space or for the end on release. Painting and the frame both use
 * drawnPoints, so they cover the same points.
 */
#include "plotweave/diagram/shapes/PWDiagramCreateLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/graphics/Cairo.h"

using namespace plotweave;

namespace {

/// Where the segment from `anchor`, which is on the sheet, to `point` leaves the sheet; `point` when it does not.
_PWPoint stopAtSheetEdge(_PWPoint anchor, _PWPoint point, _PWSize sheet) {
    const _PWPoint run = point - anchor;
    const auto scaled = [](int length, int part, int whole) {
        // Rounds down for negative results too, and returns 0 where the run has no extent to
        // divide by.
        return whole == 0 ? 0 : static_cast<int>(std::floor(static_cast<double>(length) * part / whole));
    };
    // Moving the other coordinate in proportion keeps the segment's direction. From (50,50)
    // towards (150,100), with x stopped at 100, y becomes 50 + 50 * 50 / 100 = 75. The y step
    // below still uses the original run, so rounding here does not bend the slope.
    if (const int x = polyline::clampToSheet(point, sheet).x; x != point.x) {
        point = {x, anchor.y + scaled(run.y, x - anchor.x, run.x)};
    }
    if (const int y = polyline::clampToSheet(point, sheet).y; y != point.y) {
        point = {anchor.x + scaled(run.x, y - anchor.y, run.y), y};
    }
    return point;
}

}  // namespace

// m_livePoint is declared before m_vertices and so is initialised first; the first vertex copies
// it, already on the sheet.
PWDiagramCreateLine::PWDiagramCreateLine(PWDiagram* diagram, _PWPoint point, PWDiagramShapeType type)
    : PWDiagramObject(diagram, point, PWDiagramObjectTypeDrawingLine),
      m_shapeType(type),
      m_livePoint(polyline::clampToSheet(point, diagram->getRealSheetSize())),
      m_vertices{m_livePoint} {}

bool PWDiagramCreateLine::addVertex(bool finishing) {
    constexpr int kShortestDrag = 5;
    _PWPoint& last = m_vertices.back();
    const _PWPoint run = m_livePoint - last;
    // Both axes must stay under 5: a run of (3,4) counts as a click, one of (5,0) as a drag.
    if (finishing && m_vertices.size() == 1 && std::max(std::abs(run.x), std::abs(run.y)) < kShortestDrag) {
        // Shifts the start left when the default line would pass the right edge: on a sheet 1000
        // wide, a click at x = 900 gives a line from 800 to 1000.
        last.x = std::min(last.x, getDiagram()->getRealSheetSize().width - PWDiagramLine::kDefaultLength);
        m_livePoint = last + _PWPoint{PWDiagramLine::kDefaultLength, 0};
    }
    if (m_livePoint == last) return false;
    m_vertices.push_back(m_livePoint);
    return true;
}

// The live point stays where it is, so the live segment now starts from the vertex before.
bool PWDiagramCreateLine::removeLastVertex() {
    if (m_vertices.size() < 2) return false;
    m_vertices.pop_back();
    invalidateLine();
    return true;
}

void PWDiagramCreateLine::ChangeLastPt(_PWPoint point) {
    const _PWPoint last = m_vertices.back();
    // The constraint comes first, since cutting at the edge keeps the direction, while
    // constraining afterwards could move the point off the sheet.
    m_livePoint = stopAtSheetEdge(last, m_constrain ? polyline::constrainDirection(last, point) : point,
                                  getDiagram()->getRealSheetSize());
}

std::vector<_PWPoint> PWDiagramCreateLine::drawnPoints() const {
    std::vector<_PWPoint> points = m_vertices;
    points.push_back(m_livePoint);
    return points;
}

void PWDiagramCreateLine::invalidateLine() {
    // The head is 3.5 to each side of the line and drawn half a unit off, so an arrow needs the
    // wider margin.
    const int margin = m_shapeType == PWDiagramShapeTypeArrow ? 5 : 1;
    setRect(PWInsetRect(polyline::bounds(drawnPoints()), -margin, -margin));
    invalidateSurface();
}

PWStatus PWDiagramCreateLine::storeObjectColor(PWColor /*color*/) {
    return PWStatusSuccess;
}

void PWDiagramCreateLine::mouseMove(_PWEvent event) {
    ChangeLastPt(event.getMousePoint());
    invalidateLine();
}

void PWDiagramCreateLine::mouseUp(_PWEvent /*event*/) {
    // The event's own position is not read; the line ends at the live point that the last move
    // left.
    addVertex(true);
}

void PWDiagramCreateLine::keyDown(_PWEvent event) {
    // The event that first brings Shift turns the live segment at once. Later ones fall through,
    // so Space still fixes bends while Shift is held.
    if (!m_constrain && event.has(PWModifierShift)) {
        m_constrain = true;
        mouseMove(event);
    } else if (event.key == PWKeySpace) {
        // Brings the live point to the pointer first, so that the bend is fixed there.
        ChangeLastPt(event.getMousePoint());
        if (addVertex(false)) mouseMove(event);
    }
}

void PWDiagramCreateLine::keyUp(_PWEvent event) {
    // Releasing another key while Shift is still down keeps the constraint.
    if (!m_constrain || event.has(PWModifierShift)) return;
    m_constrain = false;
    mouseMove(event);
}

void PWDiagramCreateLine::paintDefault(PWPaintConfig config, _PWRect /*rect*/) {
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    polyline::addPath(cr, drawnPoints());
    setColor(cr, kBlack);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The head is filled with the black set above, so it is drawn before the state is restored.
    if (m_shapeType == PWDiagramShapeTypeArrow) paintArrow(config);
}

void PWDiagramCreateLine::paintArrow(PWPaintConfig config) {
    const auto from =
        std::find_if(m_vertices.rbegin(), m_vertices.rend(), [&](_PWPoint vertex) { return vertex != m_livePoint; });
    if (from == m_vertices.rend()) return;

    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const _PWPoint back = *from - m_livePoint;
    cairo_translate(cr, m_livePoint.x + 0.5, m_livePoint.y + 0.5);
    PWDiagramArrow::paintArrowNormal(cr, std::atan2(back.y, back.x), PWDiagramArrow::kHeadLength / 2.0,
                                     PWDiagramArrow::kHeadLength);
    cairo_fill(cr);
}
