/*
 * Converts points to and from records, cuts strips off rectangles and snaps values to the grid.
 * Snapping turns units into fractional steps, rounds those and turns them back, one axis at a
 * time.
 */
#include "plotweave/base/PWGeometry.h"

#include <cmath>
#include <limits>
#include <optional>

#include "plotweave/base/plotweave.pb.h"

using plotweave::kGridStep;
using plotweave::rectFromEdges;

namespace {

struct Division {
    _PWRect slice;
    _PWRect remainder;
};

// The amount is capped at the extent, so a strip never takes more than the rectangle has. Cutting
// 30 off the right of columns 0 to 100 gives 70 to 100 and leaves 0 to 70.
std::optional<Division> divide(_PWRect rect, int amount, PWRectEdge edge) {
    if (PWIsEmptyRect(rect)) return Division{};
    const int dx = std::min(amount, PWWidth(rect));
    const int dy = std::min(amount, PWHeight(rect));
    const auto columns = [&](int from, int to) { return rectFromEdges(from, PWMinY(rect), to, PWMaxY(rect)); };
    const auto rows = [&](int from, int to) { return rectFromEdges(PWMinX(rect), from, PWMaxX(rect), to); };
    const int left = PWMinX(rect), top = PWMinY(rect), right = PWMaxX(rect), bottom = PWMaxY(rect);
    switch (edge) {
        case PWRectEdgeLeft: return Division{columns(left, left + dx), columns(left + dx, right)};
        case PWRectEdgeTop: return Division{rows(top, top + dy), rows(top + dy, bottom)};
        case PWRectEdgeRight: return Division{columns(right - dx, right), columns(left, right - dx)};
        case PWRectEdgeBottom: return Division{rows(bottom - dy, bottom), rows(top, bottom - dy)};
    }
    return std::nullopt;
}

double inSteps(int units) {
    return static_cast<double>(units) / kGridStep;
}

int inUnits(double steps) {
    // The integer division keeps the product within `int`: 2147483647 rounds up to 214748365
    // steps, is held at 214748364 and gives 2147483640.
    constexpr double kMostSteps = int{std::numeric_limits<int>::max() / kGridStep};
    return static_cast<int>(std::clamp(steps, -kMostSteps, kMostSteps)) * kGridStep;
}

}  // namespace

_PWPoint PWMakePoint(const GPoint& record) {
    return {record.x(), record.y()};
}

GPoint PWMakeGPoint(_PWPoint point) {
    GPoint record;
    record.set_x(point.x);
    record.set_y(point.y);
    return record;
}

void PWDivideRect(_PWRect rect, _PWRect* slice, _PWRect* remainder, int amount, PWRectEdge edge) {
    const auto division = divide(rect, amount, edge);
    // An edge outside the four leaves both outputs untouched, whereas an empty rectangle zeroes
    // them.
    if (!division) return;
    if (slice) *slice = division->slice;
    if (remainder) *remainder = division->remainder;
}

int PWSnapCoordinate(int value, bool roundDown) {
    // For -14, flooring -1.4 gives -20, while truncating -0.9 gives 0.
    return inUnits(roundDown ? std::floor(inSteps(value)) : std::trunc(inSteps(value) + 0.5));
}

_PWPoint PWSnapPoint(_PWPoint point, bool roundDown) {
    return {PWSnapCoordinate(point.x, roundDown), PWSnapCoordinate(point.y, roundDown)};
}

int PWSnapDimension(int length) {
    return inUnits(std::ceil(inSteps(length)));
}

_PWSize PWSnapSize(_PWSize size) {
    return {PWSnapDimension(size.width), PWSnapDimension(size.height)};
}
