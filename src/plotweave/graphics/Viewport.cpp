/*
 * Converts points, sizes and rectangles between sheet units and device units, dividing by the zoom
 * one way and multiplying the other. Each result is worked out in double and comes back to int
 * through `truncated`, whose clamp keeps it small enough to add to another. The rectangle versions
 * build on those for points and sizes.
 */
#include "plotweave/graphics/Viewport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plotweave {
namespace {

int roundedDown(double value) {
    return truncated(std::floor(value));
}

int roundedUp(double value) {
    return truncated(std::ceil(value));
}

}  // namespace

int truncated(double value) {
    constexpr double kLimit = kCoordinateReach;
    // NaN is caught first, since the clamp would let it through and its cast to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

_PWPoint Viewport::toSheet(_PWPoint point) const {
    return _PWPoint{roundedDown(point.x / zoom), roundedDown(point.y / zoom)} - origin;
}

_PWSize Viewport::toSheet(_PWSize size) const {
    return {roundedUp(size.width / zoom), roundedUp(size.height / zoom)};
}

_PWRect Viewport::toSheet(_PWRect rect) const {
    const _PWPoint near = toSheet(rect.origin);
    // A host's rectangle may reach past the end of `int`.
    const _PWSize far = toSheet(_PWSize{saturated(std::int64_t{rect.origin.x} + rect.size.width),
                                        saturated(std::int64_t{rect.origin.y} + rect.size.height)});
    // With zoom 2 and origin 0, x 3 and width 4 give the edges floor(1.5) = 1 and ceil(3.5) = 4.
    return rectFromEdges(near.x, near.y, far.width - origin.x, far.height - origin.y);
}

_PWPoint Viewport::toDevice(_PWPoint point) const {
    return {roundedDown((static_cast<double>(point.x) + origin.x) * zoom),
            roundedDown((static_cast<double>(point.y) + origin.y) * zoom)};
}

_PWSize Viewport::toDevice(_PWSize size) const {
    return {roundedUp(size.width * zoom), roundedUp(size.height * zoom)};
}

_PWRect Viewport::toDevice(_PWRect rect) const {
    // By the far edges, so that a rectangle that reaches past the reach still covers all that lies within it.
    const auto farEdge = [this](int start, int shift, int length) {
        // With zoom 1.5, start 1 and length 3 the edge is 1 + 5 = 6.
        return truncated(std::floor((static_cast<double>(start) + shift) * zoom) + std::ceil(length * zoom));
    };
    const _PWPoint near = toDevice(rect.origin);
    return rectFromEdges(near.x, near.y, farEdge(rect.origin.x, origin.x, rect.size.width),
                         farEdge(rect.origin.y, origin.y, rect.size.height));
}

}  // namespace plotweave
