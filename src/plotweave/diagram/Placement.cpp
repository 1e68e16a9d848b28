/*
 * Fits frames and points to the sheet, the grid or given proportions, and tells whether an event
 * belongs to the select tool, keeping no state of its own.
 */
#include "plotweave/diagram/Placement.h"

#include <algorithm>
#include <cstdint>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/PWModel.h"

namespace plotweave {

_PWRect frameOnSheet(const PWDiagramObject& object, _PWPoint origin, _PWSize size) {
    const _PWSize sheet = object.getDiagram()->getRealSheetSize();
    // The bound of 0 is applied last, so a size larger than the sheet starts at 0 and overhangs
    // the far edge: width 300 on a sheet of 200 gives max(0, -100).
    return {{std::max(0, std::min(origin.x, sheet.width - size.width)),
             std::max(0, std::min(origin.y, sheet.height - size.height))},
            size};
}

_PWSize snappedFor(const PWDiagramObject& object, _PWSize size) {
    return object.getModel()->getSnapToGrid() ? PWSnapSize(size) : size;
}

_PWPoint snappedFor(const PWDiagramObject& object, _PWPoint point) {
    return object.getModel()->getSnapToGrid() ? PWSnapPoint(point, false) : point;
}

_PWRect withAspectRatio(_PWRect frame, _PWSize natural) {
    if (natural.width < 1 || natural.height < 1) return frame;
    // Whole numbers, since a rounded ratio can lose a unit where the proportions fit exactly.
    const std::int64_t across = std::int64_t{frame.size.width} * natural.height;
    const std::int64_t down = std::int64_t{frame.size.height} * natural.width;
    // Both products predate any change, so at most one side shrinks: 200 x 100 with natural 100 x
    // 100 compares 20000 to 10000, and the width becomes 100.
    if (across > down) frame.size.width = static_cast<int>(std::max<std::int64_t>(down, 0) / natural.height);
    if (down > across) frame.size.height = static_cast<int>(std::max<std::int64_t>(across, 0) / natural.width);
    return frame;
}

bool inSelectMode(const PWDiagramObject& object, const _PWEvent& event) {
    return event.control && object.getDiagram()->getToolMode(event) == PWModeSelect;
}

}  // namespace plotweave
