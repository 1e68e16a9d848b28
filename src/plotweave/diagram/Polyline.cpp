/*
 * Hit-tests handles and segments, tests segments against borders, projects and constrains points,
 * and draws polylines with cairo. Slanted segments and borders are worked out for one axis only;
 * the other axis runs through the same code with x and y swapped. Searches return the lowest
 * matching index, so earlier vertices and segments win where several overlap. Nothing is kept
 * between calls.
 */
#include "plotweave/diagram/Polyline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plotweave::polyline {
namespace {

constexpr int kHandleSize = 8;
constexpr int kHitTolerance = 4;
constexpr double kPixelCentre = 0.5;

_PWPoint transposed(_PWPoint point) {
    return PWMakePoint(point.y, point.x);
}

bool withinSpan(int value, int a, int b) {
    return value >= std::min(a, b) - kHitTolerance && value <= std::max(a, b) + kHitTolerance;
}

/// Whether `point` is close to the slanted line a-b, measured horizontally.
bool horizontallyNear(_PWPoint point, _PWPoint a, _PWPoint b) {
    // Needs a.y and b.y to differ. `onSegment` ensures this by settling level and upright segments
    // first, the latter for its swapped call.
    const double x = a.x + std::ceil(static_cast<double>(b.x - a.x) * (point.y - a.y) / (b.y - a.y));
    return std::abs(point.x - x) < kHitTolerance;
}

bool crossesVerticalBorder(_PWPoint a, _PWPoint b, _PWPoint top, _PWPoint bottom, int tolerance) {
    // A point exactly on the border counts as left of it. Past this test a.x and b.x differ, so
    // the division below has a nonzero divisor.
    if ((a.x > top.x) == (b.x > top.x)) return false;
    if (std::max(a.y, b.y) < top.y || std::min(a.y, b.y) > bottom.y) return false;
    const double t = static_cast<double>(top.x - a.x) / (b.x - a.x);
    const double y = a.y + std::trunc((b.y - a.y) * t);
    return y + tolerance >= top.y && y - tolerance <= bottom.y;
}

int rounded(double value) {
    // Halves go upwards on both sides of zero, so -2.5 becomes -2.
    return static_cast<int>(std::floor(value + 0.5));
}

}  // namespace

_PWRect bounds(Vertices vertices) {
    if (vertices.empty()) return PWMakeRect(0, 0, 0, 0);
    _PWPoint low = vertices.front();
    _PWPoint high = low;
    for (const _PWPoint vertex : vertices) {
        low = PWMakePoint(std::min(low.x, vertex.x), std::min(low.y, vertex.y));
        high = PWMakePoint(std::max(high.x, vertex.x), std::max(high.y, vertex.y));
    }
    return PWMakeRect(low.x, low.y, high.x - low.x, high.y - low.y);
}

_PWRect handleRect(_PWPoint vertex) {
    return PWMakeRect(vertex.x - kHandleSize / 2, vertex.y - kHandleSize / 2, kHandleSize, kHandleSize);
}

bool onHandle(_PWPoint point, _PWPoint vertex) {
    return PWPointInRect(point, handleRect(vertex));
}

std::optional<int> handleAt(Vertices vertices, _PWPoint point) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (onHandle(point, vertices[i])) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool onSegment(_PWPoint point, _PWPoint a, _PWPoint b) {
    if (!withinSpan(point.x, a.x, b.x) || !withinSpan(point.y, a.y, b.y)) return false;
    if (a.x == b.x) return std::abs(point.x - a.x) < kHitTolerance;
    if (a.y == b.y) return std::abs(point.y - a.y) < kHitTolerance;
    // Shallow segments need the swapped test: for (50, 8) against (0, 0)-(100, 10) the horizontal
    // distance is 30, but the vertical one is 3, which is a hit.
    return horizontallyNear(point, a, b) || horizontallyNear(transposed(point), transposed(a), transposed(b));
}

std::optional<int> segmentAt(Vertices vertices, _PWPoint point) {
    // Adding to `i` keeps an empty list out of the loop, where `size() - 1` would wrap around.
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        if (onSegment(point, vertices[i], vertices[i + 1])) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool crossesBorder(_PWPoint a, _PWPoint b, _PWPoint from, _PWPoint to, int tolerance) {
    if (from.x == to.x) return crossesVerticalBorder(a, b, from, to, tolerance);
    return from.y == to.y &&
           crossesVerticalBorder(transposed(a), transposed(b), transposed(from), transposed(to), tolerance);
}

bool crossesRect(_PWPoint a, _PWPoint b, _PWRect rect, int tolerance) {
    const _PWPoint topLeft = rect.origin;
    const _PWPoint topRight = PWMakePoint(PWMaxX(rect), PWMinY(rect));
    const _PWPoint bottomLeft = PWMakePoint(PWMinX(rect), PWMaxY(rect));
    const _PWPoint bottomRight = PWMakePoint(PWMaxX(rect), PWMaxY(rect));
    // Each border is passed from its smaller coordinate to its larger, as the range test requires.
    // A segment strictly inside the rectangle crosses none of them.
    return crossesBorder(a, b, topLeft, bottomLeft, tolerance) || crossesBorder(a, b, topLeft, topRight, tolerance) ||
           crossesBorder(a, b, topRight, bottomRight, tolerance) ||
           crossesBorder(a, b, bottomLeft, bottomRight, tolerance);
}

_PWPoint footOfPerpendicular(_PWPoint point, _PWPoint a, _PWPoint b) {
    // Also catches a equal to b, where the divisor below would be zero. `t` is not limited to
    // 0..1, so the foot may lie beyond either end.
    if (a.x == b.x) return PWMakePoint(a.x, point.y);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / (dx * dx + dy * dy);
    return PWMakePoint(rounded(a.x + t * dx), rounded(a.y + t * dy));
}

_PWPoint constrainDirection(_PWPoint anchor, _PWPoint point) {
    const int dx = point.x - anchor.x;
    const int dy = point.y - anchor.y;
    if (2 * std::abs(dy) <= std::abs(dx)) return PWMakePoint(point.x, anchor.y);
    if (2 * std::abs(dx) <= std::abs(dy)) return PWMakePoint(anchor.x, point.y);
    // The shorter leg sets the diagonal: from (0, 0), the point (30, -20) becomes (20, -20).
    const int run = std::min(std::abs(dx), std::abs(dy));
    return PWMakePoint(anchor.x + (dx < 0 ? -run : run), anchor.y + (dy < 0 ? -run : run));
}

_PWPoint clampToSheet(_PWPoint point, _PWSize sheet) {
    return PWMakePoint(std::min(std::max(point.x, 0), sheet.width), std::min(std::max(point.y, 0), sheet.height));
}

void addPath(cairo_t* cr, Vertices vertices) {
    // Drops the current point, so that the first cairo_line_to only moves there instead of joining
    // on to an earlier path.
    cairo_new_sub_path(cr);
    for (const _PWPoint vertex : vertices) cairo_line_to(cr, vertex.x + kPixelCentre, vertex.y + kPixelCentre);
}

void paintHandles(cairo_t* cr, Vertices vertices) {
    cairo_save(cr);
    for (const _PWPoint vertex : vertices) {
        const _PWPoint corner = handleRect(vertex).origin;
        cairo_rectangle(cr, corner.x + kPixelCentre, corner.y + kPixelCentre, kHandleSize, kHandleSize);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Keeps the path for the stroke, which then clears it. cairo_save does not set the path aside,
    // so one already pending would be painted too.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace plotweave::polyline
