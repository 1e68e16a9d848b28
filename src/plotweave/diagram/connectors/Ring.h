#pragma once

#include <algorithm>
#include <cstdlib>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/diagram/PWDiagramTypes.h"

/// The ring of a box, on which the ends of its connectors lie: its inner rectangle grown by the length of a plug, and
/// held on the sheet, as every vertex is, so that a box at the sheet's edge has its ends on that edge.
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

/// `place` held on the sheet along the side, as the line across it is: on a side shorter than its corner margins the
/// span of places reaches past the box, and so may pass the sheet.
constexpr int heldAlong(int place, PWDirection side, _PWSize sheet) {
    return std::clamp(place, 0, isTopOrBottom(side) ? sheet.width : sheet.height);
}

/// The across coordinate of every point on a side.
constexpr int lineOf(_PWRect inner, PWDirection side, _PWSize sheet) {
    const _PWRect ring = around(inner);
    switch (side) {
        case PWDirectionDown: return std::clamp(PWMaxY(ring), 0, sheet.height);
        case PWDirectionLeft: return std::clamp(PWMinX(ring), 0, sheet.width);
        case PWDirectionUp: return std::clamp(PWMinY(ring), 0, sheet.height);
        default: return std::clamp(PWMaxX(ring), 0, sheet.width);
    }
}

/// The rectangle whose edges are the lines of the four sides.
constexpr _PWRect lines(_PWRect inner, _PWSize sheet) {
    return rectFromEdges(lineOf(inner, PWDirectionLeft, sheet), lineOf(inner, PWDirectionUp, sheet),
                         lineOf(inner, PWDirectionRight, sheet), lineOf(inner, PWDirectionDown, sheet));
}

constexpr _PWPoint middleOf(_PWRect inner, PWDirection side, _PWSize sheet) {
    _PWPoint middle{PWMidX(inner), PWMidY(inner)};
    across(middle, side) = lineOf(inner, side, sheet);
    return middle;
}

/// The first side whose line is no more than `tolerance` from `point`.
inline PWDirection sideOf(_PWRect inner, _PWPoint point, int tolerance, _PWSize sheet) {
    for (const PWDirection side : {PWDirectionDown, PWDirectionLeft, PWDirectionUp, PWDirectionRight}) {
        if (std::abs(across(point, side) - lineOf(inner, side, sheet)) <= tolerance) return side;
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
