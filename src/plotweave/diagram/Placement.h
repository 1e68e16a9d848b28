#pragma once

#include "plotweave/base/PWEvent.h"
#include "plotweave/base/PWGeometry.h"

class PWDiagramObject;

// Small rules that the free objects of a diagram share.

namespace plotweave {

/// The frame of a new object: `size` at `origin`, moved as far as it takes to lie on the sheet.
_PWRect frameOnSheet(const PWDiagramObject& object, _PWPoint origin, _PWSize size);

/// The size rounded up to the grid, or the point moved to the nearest grid point, when the object's model snaps.
_PWSize snappedFor(const PWDiagramObject& object, _PWSize size);
_PWPoint snappedFor(const PWDiagramObject& object, _PWPoint point);

/// `frame` with one side shortened to the proportions of `natural`; unchanged when `natural` has none.
_PWRect withAspectRatio(_PWRect frame, _PWSize natural);

/// Whether the event is for the select tool: that of its control or, during a gesture, that of the press.
bool inSelectMode(const PWDiagramObject& object, const _PWEvent& event);

}  // namespace plotweave
