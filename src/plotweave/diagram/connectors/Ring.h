#pragma once

#include <cstdlib>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/diagram/PWDiagramTypes.h"

/// The ring of a box, on which the ends of its connectors lie: its inner rectangle grown by the length of a plug.
/// A point on a side is described *along* the side and *across* it, so that one piece of code serves all four.
/// `PWDirectionNone` counts as the right side.
namespace plotweave::ring {

inline constexpr int kPlugLength = 20;
/// How close to a corner of the box an end may be placed.
inline constexpr int kCornerMargin = 10;
/// How close a dragged vertex must come to the x or y of its neighbour to line up with it.
inline constexpr int kAlignDistance = 10;

constexpr _PWRect around(_PWRect inner) {
    return PWInsetRect(inner, -kPlugLength, -kPlugLength);
}

constexpr bool isTopOrBottom(PWDirection side) {
    return side == PWDirectionDown || side == PWDirectionUp;
}

constexpr int& along(_PWPoint& point, PWDirection side) {
    return isTopOrBottom(side) ? point.x : point.y;
}
constexpr int& across(_PWPoint& point, PWDirection side) {
    return isTopOrBottom(side) ? point.y : point.x;
}

/// The across coordinate of every point on a side.
constexpr int lineOf(_PWRect inner, PWDirection side) {
    const _PWRect ring = around(inner);
    switch (side) {
        case PWDirectionDown: return PWMaxY(ring);
        case PWDirectionLeft: return PWMinX(ring);
        case PWDirectionUp: return PWMinY(ring);
        default: return PWMaxX(ring);
    }
}

constexpr _PWPoint middleOf(_PWRect inner, PWDirection side) {
    _PWPoint middle{PWMidX(inner), PWMidY(inner)};
    across(middle, side) = lineOf(inner, side);
    return middle;
}

/// The first side whose line is no more than `tolerance` from `point`.
inline PWDirection sideOf(_PWRect inner, _PWPoint point, int tolerance) {
    for (const PWDirection side : {PWDirectionDown, PWDirectionLeft, PWDirectionUp, PWDirectionRight}) {
        if (std::abs(across(point, side) - lineOf(inner, side)) <= tolerance) return side;
    }
    return PWDirectionNone;
}

/// The along coordinates at which an end may be placed. On a very short side, `low` exceeds `high`.
struct Span {
    int low;
    int high;

    /// The nearest grid line, moved one step inwards if it is past that end of the span.
    int snappedAboveLow(int value) const {
        const int snapped = PWSnapCoordinate(value, false);
        return snapped < low ? snapped + kGridStep : snapped;
    }
    int snappedBelowHigh(int value) const {
        const int snapped = PWSnapCoordinate(value, false);
        return snapped > high ? snapped - kGridStep : snapped;
    }
};

constexpr Span spanOf(_PWRect inner, PWDirection side) {
    const _PWRect usable = PWInsetRect(inner, kCornerMargin, kCornerMargin);
    return isTopOrBottom(side) ? Span{PWMinX(usable), PWMaxX(usable)} : Span{PWMinY(usable), PWMaxY(usable)};
}

}  // namespace plotweave::ring
