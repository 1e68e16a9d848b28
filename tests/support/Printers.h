/*
 * Prints points, sizes and rectangles as readable text; a rectangle reuses the other two, as in "3
 * x 2 at (10, 20)".
 */
#pragma once

#include <ostream>

#include "plotweave/base/PWGeometry.h"

// How GoogleTest shows the library's values.

inline std::ostream& operator<<(std::ostream& out, _PWPoint point) {
    return out << '(' << point.x << ", " << point.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, _PWSize size) {
    return out << size.width << " x " << size.height;
}
inline std::ostream& operator<<(std::ostream& out, _PWRect rect) {
    return out << rect.size << " at " << rect.origin;
}
