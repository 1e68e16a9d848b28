#pragma once

#include "plotweave/base/PWGeometry.h"

class PWDiagram;

// What the arrow keys do to the selection. Each is at most one undo step.

namespace plotweave {

/// Moves the selection, with what its layers hold, as a whole: it stops where any of it meets the edge of the sheet.
void nudgeSelection(PWDiagram& diagram, _PWPoint step);

/// Moves the right and bottom edges of each selected object, other than lines and connectors, as far as they may go.
void stretchSelection(PWDiagram& diagram, _PWPoint step);

}  // namespace plotweave
