#pragma once

#include <cairo.h>

#include <optional>
#include <span>

#include "plotweave/base/PWGeometry.h"

/// Geometry and drawing of a list of vertices, shared by free lines and connectors. Everything is in sheet units.
/// Segment `k` runs from vertex `k` to vertex `k + 1`.
namespace plotweave::polyline {

using Vertices = std::span<const _PWPoint>;

/// The smallest rectangle whose edges enclose every vertex. A straight horizontal or vertical line has a height or
/// width of 0; no vertices give (0, 0, 0, 0).
_PWRect bounds(Vertices vertices);

/// The 8 x 8 square centred on a vertex, by which it is grabbed.
_PWRect handleRect(_PWPoint vertex);

/// Whether `point` lies in the handle of `vertex`.
bool onHandle(_PWPoint point, _PWPoint vertex);

/// The first vertex whose handle holds `point`.
std::optional<int> handleAt(Vertices vertices, _PWPoint point);

/// Whether `point` is less than 4 units from the segment, measured along either axis.
bool onSegment(_PWPoint point, _PWPoint a, _PWPoint b);

/// The first segment that `point` is on. A vertex inserted there gets the index one above it.
std::optional<int> segmentAt(Vertices vertices, _PWPoint point);

/// Whether the segment a-b crosses the horizontal or vertical border that runs upwards along its axis from `from`
/// to `to`, or passes within `tolerance` of its ends. A slanted border is never crossed.
bool crossesBorder(_PWPoint a, _PWPoint b, _PWPoint from, _PWPoint to, int tolerance = 0);

/// Whether the segment a-b crosses one of the four borders of `rect`.
bool crossesRect(_PWPoint a, _PWPoint b, _PWRect rect, int tolerance = 0);

/// The point of the straight line through `a` and `b` that is nearest to `point`.
_PWPoint footOfPerpendicular(_PWPoint point, _PWPoint a, _PWPoint b);

/// `point` moved so that the segment from `anchor` to it is horizontal, vertical or diagonal.
_PWPoint constrainDirection(_PWPoint anchor, _PWPoint point);

/// `point` held between 0 and the size of the sheet on each axis.
_PWPoint clampToSheet(_PWPoint point, _PWSize sheet);

/// Adds the polyline to the current path, through the pixel centres so that a line of width 1 is crisp.
void addPath(cairo_t* cr, Vertices vertices);

/// Draws a white handle with a black outline on every vertex.
void paintHandles(cairo_t* cr, Vertices vertices);

}  // namespace plotweave::polyline
