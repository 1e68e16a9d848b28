#pragma once

#include "plotweave/base/PWGeometry.h"

namespace plotweave {

/// Truncates toward zero. A value far outside any sheet is cut to one that can still be added to another, and NaN is 0.
int truncated(double value);

/// How a sheet lies on a device: device unit = (sheet unit + origin) * zoom.
/// Points are rounded down and sizes up.
struct Viewport {
    _PWPoint origin;
    double zoom = 1.0;

    _PWPoint toSheet(_PWPoint point) const;
    _PWSize toSheet(_PWSize size) const;
    /// Covers every sheet unit that `rect` touches.
    _PWRect toSheet(_PWRect rect) const;

    _PWPoint toDevice(_PWPoint point) const;
    _PWSize toDevice(_PWSize size) const;
    /// The origin and the size as their own conversions give them, but for edges that are cut to the reach.
    _PWRect toDevice(_PWRect rect) const;
};

}  // namespace plotweave
