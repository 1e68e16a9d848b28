#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "plotweave/base/Records.h"

// Positions and extents, in sheet units (150 per inch) or control pixels. The y axis grows downwards.
//
// The sums and differences here are plain `int` arithmetic. Geometry that the library keeps lies on a sheet, far inside
// `kCoordinateReach`; a value that comes from outside (a host's offset or pointer, a setter's frame, a file's record)
// is brought within that reach where it enters, with `reached`, so that no sum of two such values overflows.

namespace plotweave {
/// Far larger than any sheet, and small enough that a sum or difference of two values within it, or twice one, fits.
inline constexpr int kCoordinateReach = 1 << 29;

constexpr int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
/// Within `-kCoordinateReach..kCoordinateReach`; a value beyond it lies beyond every sheet either way.
constexpr int reached(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kCoordinateReach, kCoordinateReach));
}
}  // namespace plotweave

struct _PWPoint {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(_PWPoint, _PWPoint) = default;
    friend constexpr _PWPoint operator+(_PWPoint a, _PWPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr _PWPoint operator-(_PWPoint a, _PWPoint b) { return {a.x - b.x, a.y - b.y}; }
};

struct _PWSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(_PWSize, _PWSize) = default;
};

/// The right and bottom edges lie outside the rectangle. The size may be negative during a drag: see `PWFlipRect`.
struct _PWRect {
    _PWPoint origin;
    _PWSize size;

    friend constexpr bool operator==(_PWRect, _PWRect) = default;
};

struct _PWDoubleSize {
    double width = 0;
    double height = 0;
};

struct _PWDoubleRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

enum PWRectEdge : std::uint32_t {
    PWRectEdgeLeft = 0,
    PWRectEdgeTop = 1,
    PWRectEdgeRight = 2,
    PWRectEdgeBottom = 3,
};

namespace plotweave {
inline constexpr int kGridStep = 10;
}

constexpr _PWPoint PWMakePoint(int x, int y) {
    return {x, y};
}
constexpr _PWSize PWMakeSize(int width, int height) {
    return {width, height};
}
constexpr _PWRect PWMakeRect(int x, int y, int width, int height) {
    return {{x, y}, {width, height}};
}
constexpr _PWDoubleSize PWMakeDoubleSize(double width, double height) {
    return {width, height};
}
constexpr _PWDoubleRect PWMakeDoubleRect(double x, double y, double width, double height) {
    return {x, y, width, height};
}

_PWPoint PWMakePoint(const GPoint& record);
GPoint PWMakeGPoint(_PWPoint point);

constexpr int PWMinX(_PWRect rect) {
    return rect.origin.x;
}
constexpr int PWMinY(_PWRect rect) {
    return rect.origin.y;
}
constexpr int PWMaxX(_PWRect rect) {
    return rect.origin.x + rect.size.width;
}
constexpr int PWMaxY(_PWRect rect) {
    return rect.origin.y + rect.size.height;
}
constexpr int PWMidX(_PWRect rect) {
    return static_cast<int>(rect.origin.x + rect.size.width / 2.0);
}
constexpr int PWMidY(_PWRect rect) {
    return static_cast<int>(rect.origin.y + rect.size.height / 2.0);
}
constexpr int PWWidth(_PWRect rect) {
    return rect.size.width;
}
constexpr int PWHeight(_PWRect rect) {
    return rect.size.height;
}
constexpr bool PWIsEmptyRect(_PWRect rect) {
    return rect.size.width < 1 || rect.size.height < 1;
}

constexpr bool PWEqualPoints(_PWPoint a, _PWPoint b) {
    return a == b;
}
constexpr bool PWEqualSizes(_PWSize a, _PWSize b) {
    return a == b;
}
constexpr bool PWEqualRects(_PWRect a, _PWRect b) {
    return a == b;
}

constexpr bool PWPointInRect(_PWPoint point, _PWRect rect) {
    return PWMinX(rect) <= point.x && point.x < PWMaxX(rect) && PWMinY(rect) <= point.y && point.y < PWMaxY(rect);
}

/// Coinciding edges count as contained.
constexpr bool PWContainsRect(_PWRect outer, _PWRect inner) {
    return PWMinX(outer) <= PWMinX(inner) && PWMinY(outer) <= PWMinY(inner) && PWMaxX(outer) >= PWMaxX(inner) &&
           PWMaxY(outer) >= PWMaxY(inner);
}

/// Rectangles that only touch intersect, and so do empty ones.
constexpr bool PWIntersectsRect(_PWRect a, _PWRect b) {
    return PWMaxX(a) >= PWMinX(b) && PWMaxX(b) >= PWMinX(a) && PWMaxY(a) >= PWMinY(b) && PWMaxY(b) >= PWMinY(a);
}

constexpr _PWRect PWOffsetRect(_PWRect rect, int dx, int dy) {
    return {rect.origin + _PWPoint{dx, dy}, rect.size};
}

/// Negative amounts grow the rectangle.
constexpr _PWRect PWInsetRect(_PWRect rect, int dx, int dy) {
    return PWMakeRect(PWMinX(rect) + dx, PWMinY(rect) + dy, PWWidth(rect) - 2 * dx, PWHeight(rect) - 2 * dy);
}

/// Turns any empty rectangle into the zero rectangle.
constexpr _PWRect PWIntegralRect(_PWRect rect) {
    return PWIsEmptyRect(rect) ? _PWRect{} : rect;
}

namespace plotweave {
constexpr _PWRect rectFromEdges(int left, int top, int right, int bottom) {
    return PWMakeRect(left, top, right - left, bottom - top);
}

constexpr _PWPoint reached(_PWPoint point) {
    return {reached(point.x), reached(point.y)};
}
constexpr _PWSize reached(_PWSize size) {
    return {reached(size.width), reached(size.height)};
}
/// The rectangle with its edges within reach, so that it covers all that the given one covers there. Its size may
/// be twice the reach.
constexpr _PWRect reached(_PWRect rect) {
    const std::int64_t left = rect.origin.x;
    const std::int64_t top = rect.origin.y;
    return rectFromEdges(reached(left), reached(top), reached(left + rect.size.width), reached(top + rect.size.height));
}
}  // namespace plotweave

/// The same area with a size that is not negative.
constexpr _PWRect PWFlipRect(_PWRect rect) {
    return plotweave::rectFromEdges(std::min(PWMinX(rect), PWMaxX(rect)), std::min(PWMinY(rect), PWMaxY(rect)),
                                    std::max(PWMinX(rect), PWMaxX(rect)), std::max(PWMinY(rect), PWMaxY(rect)));
}

/// An empty rectangle adds nothing.
constexpr _PWRect PWUnionRect(_PWRect a, _PWRect b) {
    if (PWIsEmptyRect(a)) return PWIntegralRect(b);
    if (PWIsEmptyRect(b)) return a;
    return plotweave::rectFromEdges(std::min(PWMinX(a), PWMinX(b)), std::min(PWMinY(a), PWMinY(b)),
                                    std::max(PWMaxX(a), PWMaxX(b)), std::max(PWMaxY(a), PWMaxY(b)));
}

/// The zero rectangle when the two are apart.
constexpr _PWRect PWIntersectionRect(_PWRect a, _PWRect b) {
    if (!PWIntersectsRect(a, b)) return {};
    return plotweave::rectFromEdges(std::max(PWMinX(a), PWMinX(b)), std::max(PWMinY(a), PWMinY(b)),
                                    std::min(PWMaxX(a), PWMaxX(b)), std::min(PWMaxY(a), PWMaxY(b)));
}

/// Cuts a strip of at most `amount` units off one edge. Either output may be null.
void PWDivideRect(_PWRect rect, _PWRect* slice, _PWRect* remainder, int amount, PWRectEdge edge);

/// Snaps to the grid line below, or else to the nearest one. In the second case negative values lean toward zero:
/// -14 gives 0 and -16 gives -10.
int PWSnapCoordinate(int value, bool roundDown);
_PWPoint PWSnapPoint(_PWPoint point, bool roundDown);

/// Rounds up to whole grid steps.
int PWSnapDimension(int length);
_PWSize PWSnapSize(_PWSize size);
