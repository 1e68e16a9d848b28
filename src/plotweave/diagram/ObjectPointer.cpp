// How any diagram object answers the pointer and the keys, and asks for an in-place editor.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "plotweave/base/PWMessage.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

// An even size keeps the middle handle exactly centred on an even frame length, since half of 8 is
// 4.
constexpr int kHandleSize = 8;
// Measured in sheet units against the larger of the two axis distances. A drag of 5 across and 5
// down is still a press, while 6 along either axis starts a move. At zoom 2 those 6 units are 12
// control pixels.
constexpr int kMoveThreshold = 6;

/// Where a handle lies along one axis, which is also the edge that it drags.
enum class Place { Start, Middle, End };

struct Handle {
    PWObjectResizeDirection direction;
    Place across;
    Place down;
    PWCursor cursor;
};

// clang-format off
/// In the order of the directions.
constexpr std::array<Handle, 8> kHandles = {{
    {PWObjectResizeTopLeft,     Place::Start,  Place::Start,  PWCursorResizeTopLeftBottomRight},
    {PWObjectResizeTop,         Place::Middle, Place::Start,  PWCursorResizeVertical},
    {PWObjectResizeTopRight,    Place::End,    Place::Start,  PWCursorResizeTopRightBottomLeft},
    {PWObjectResizeLeft,        Place::Start,  Place::Middle, PWCursorResizeHorizontal},
    {PWObjectResizeRight,       Place::End,    Place::Middle, PWCursorResizeHorizontal},
    {PWObjectResizeBottomLeft,  Place::Start,  Place::End,    PWCursorResizeTopRightBottomLeft},
    {PWObjectResizeBottom,      Place::Middle, Place::End,    PWCursorResizeVertical},
    {PWObjectResizeBottomRight, Place::End,    Place::End,    PWCursorResizeTopLeftBottomRight},
}};
// clang-format on

const Handle& handleFor(PWObjectResizeDirection direction) {
    // The subtraction works only while the table keeps the order of the enum, with the top left
    // first. `PWObjectResizeNone` has no entry, so callers rule it out beforehand.
    return kHandles[direction - PWObjectResizeTopLeft];
}

// Handles lie inside the frame, flush with its edges. On a side of 100 their offsets are 0, 46 and
// 92. On a side shorter than 8 the end offset turns negative, so that handle reaches out past the
// start edge.
_PWRect handleRect(const Handle& handle, _PWRect frame) {
    const auto offset = [](Place place, int length) {
        if (place == Place::Start) return 0;
        return place == Place::Middle ? length / 2 - kHandleSize / 2 : length - kHandleSize;
    };
    return {frame.origin + _PWPoint{offset(handle.across, PWWidth(frame)), offset(handle.down, PWHeight(frame))},
            {kHandleSize, kHandleSize}};
}

// Tells a cursor that hovering over a handle has set from one chosen for another reason, so that
// only the former is put back to the arrow.
bool isResizeCursor(PWCursor cursor) {
    return std::any_of(kHandles.begin(), kHandles.end(), [cursor](const Handle& h) { return h.cursor == cursor; });
}

/// The two edges of a frame along one axis.
struct Span {
    int start;
    int end;
};

// Moves the one edge that the handle drags; for `Place::Middle` the span comes back unchanged. The
// distance counts from the saved edge and not from the current one, so repeated calls during a
// drag do not add up. With a saved span of 10 to 110, a minimum of 40 and a start edge dragged by
// 90, the edge stops at min(100, 70) = 70. Snapping comes after this limit.
Span dragEdge(Span span, Place edge, Span saved, int distance, int minimumLength, bool snap) {
    const auto snapped = [snap](int value) { return snap ? PWSnapCoordinate(value, false) : value; };
    if (edge == Place::Start) span.start = snapped(std::min(saved.start + distance, span.end - minimumLength));
    if (edge == Place::End) span.end = snapped(std::max(saved.end + distance, span.start + minimumLength));
    return span;
}

/// Shortens one side of the frame to the original proportions, leaving the corner opposite the handle where it is.
std::optional<_PWRect> keepingProportions(_PWRect frame, _PWSize original, const Handle& handle, _PWSize minimum) {
    // Only a corner handle has an opposite corner to hold still, so with proportions kept a drag
    // on a side handle changes nothing.
    if (handle.across == Place::Middle || handle.down == Place::Middle) return std::nullopt;

    const _PWSize size = withAspectRatio(frame, original).size;
    // Too small a result is refused and not enlarged, because raising one side to its minimum
    // would break the proportions.
    if (size.width < minimum.width || size.height < minimum.height) return std::nullopt;

    // The side being dragged gives way. If a frame spans 100 to 300 and its width is cut to 150, a
    // left handle yields a start of 300 - 150 = 150, and a right handle keeps the start at 100.
    return _PWRect{{handle.across == Place::Start ? PWMaxX(frame) - size.width : PWMinX(frame),
                    handle.down == Place::Start ? PWMaxY(frame) - size.height : PWMinY(frame)},
                   size};
}

}  // namespace

void PWDiagramObject::getResizeButtons(std::vector<std::pair<_PWRect, PWObjectResizeDirection>>& buttons) const {
    for (const Handle& handle : kHandles) buttons.emplace_back(handleRect(handle, m_rect), handle.direction);
}

PWObjectResizeDirection PWDiagramObject::getResizeDirection(_PWPoint point) const {
    // The first match wins, in table order. On an 8 x 8 frame all the handles coincide, and the
    // top left one answers.
    for (const Handle& handle : kHandles) {
        if (PWPointInRect(point, handleRect(handle, m_rect))) return handle.direction;
    }
    return PWObjectResizeNone;
}

// More than a query: a hit on a handle also stores its direction, which `resizeObject` needs later
// in the gesture. Handles are tried before the body because they lie inside the frame and would
// otherwise count as a press.
PWObjectAction PWDiagramObject::actionInPt(_PWPoint point) {
    const PWObjectResizeDirection direction = getResizeDirection(point);
    if (direction == PWObjectResizeNone) return ptInRect(point) ? PWObjectActionPressed : PWObjectActionNone;

    m_resizeDirection = direction;
    return PWObjectActionResizing;
}

void PWDiagramObject::mouseDown(_PWEvent event, PWObjectAction action) {
    if (event.type == PWEventLeftMouseDown) {
        // The later steps of the gesture measure from this saved frame, and `resetActions` returns
        // to it.
        saveOriginalRect();
        m_action = action;
        // The handle being dragged is shaded.
        if (action == PWObjectActionResizing) m_diagram->addDirtyRect(m_rect);
    }
    m_pressPoint = event.getMousePoint();
    // The linked name gets the same press, so that it can follow the gesture from its own saved
    // frame and press point.
    if (m_linkedName) m_linkedName->mouseDown(event, action);
}

void PWDiagramObject::startMovingIfDragged(_PWPoint pointer) {
    const _PWPoint distance = pointer - m_pressPoint;
    const bool farEnough = std::max(std::abs(distance.x), std::abs(distance.y)) >= kMoveThreshold;
    // Only a press can become a move, so a resize begins without any threshold. Once moving, the
    // object keeps following the pointer even when it comes back within the threshold.
    if (m_action == PWObjectActionPressed && farEnough) m_action = PWObjectActionMoving;
}

void PWDiagramObject::mouseMove(_PWEvent event) {
    mouseMoveAt(event, event.getMousePoint());
}

void PWDiagramObject::mouseMoveAt(const _PWEvent& event, _PWPoint pointer) {
    if (m_diagram->getToolMode(event) != PWModeSelect) return;

    if (event.type == PWEventLeftMouseDragged) {
        // This runs before the test for moving, so the event that crosses the threshold already
        // moves the object, and by the whole distance since the press.
        startMovingIfDragged(pointer);
        if (m_action == PWObjectActionMoving) moveObject(pointer);
        if (m_action == PWObjectActionResizing) resizeObject(pointer);
    }
    // The hover cursor concerns only a selected object at rest; during a gesture the cursor stays
    // as it is.
    if (!m_selected || m_action != PWObjectActionNone) return;

    if (const PWObjectResizeDirection direction = getResizeDirection(pointer); direction != PWObjectResizeNone) {
        askForCursor(event, handleFor(direction).cursor);
    } else if (isResizeCursor(m_cursor)) {
        askForCursor(event, PWCursorArrow);
    }
}

void PWDiagramObject::askForCursor(const _PWEvent& event, PWCursor cursor) {
    // Remembered even when the event has no control, since later events compare against it.
    m_cursor = cursor;
    if (event.control) event.control->notifyCursorChanged(cursor);
}

void PWDiagramObject::moveObject(_PWPoint pointer) {
    pointer = reached(pointer);
    // Counted from the saved origin, so the rounding of earlier snapped steps does not build up.
    // With an origin of 20, a press at 25 and the pointer at 40, the target is 20 + 15 = 35.
    _PWPoint target = m_originalRect.origin + (pointer - m_pressPoint);
    if (target == m_rect.origin) return;

    target = snappedFor(*this, target);
    // The gesture holds the connectors of every box that it moves, and places their ends itself.
    moveFrame(target.x - PWMinX(m_rect), target.y - PWMinY(m_rect));
    // The qualified call runs this class's version whatever a derived class provides. The name
    // works out its own target from its own saved frame.
    if (m_linkedName) m_linkedName->PWDiagramObject::moveObject(pointer);
}

void PWDiagramObject::resizeObject(_PWPoint pointer) {
    if (m_resizeDirection == PWObjectResizeNone) return;
    pointer = reached(pointer);

    const Handle& handle = handleFor(m_resizeDirection);
    const bool snap = getModel()->getSnapToGrid();
    const _PWSize minimum = snappedFor(*this, getMinimumSize());
    const _PWPoint distance = pointer - m_pressPoint;
    // Both axes go through the same function. A top handle is in the middle across, so its
    // horizontal edges stay put while its upper edge follows the pointer.
    const Span across = dragEdge({PWMinX(m_rect), PWMaxX(m_rect)}, handle.across,
                                 {PWMinX(m_originalRect), PWMaxX(m_originalRect)}, distance.x, minimum.width, snap);
    const Span down = dragEdge({PWMinY(m_rect), PWMaxY(m_rect)}, handle.down,
                               {PWMinY(m_originalRect), PWMaxY(m_originalRect)}, distance.y, minimum.height, snap);

    std::optional<_PWRect> frame = rectFromEdges(across.start, down.start, across.end, down.end);
    if (m_keepAspect) frame = keepingProportions(*frame, m_originalRect.size, handle, minimum);
    // Without an acceptable frame this step is dropped, and the object keeps the one it last had.
    if (!frame) return;

    // The overload with four numbers takes changes and not positions. Dragging the left edge from
    // 100 to 80 passes -20 for x and +20 for the width.
    resizeObject(PWMinX(*frame) - PWMinX(m_rect), PWMinY(*frame) - PWMinY(m_rect), PWWidth(*frame) - PWWidth(m_rect),
                 PWHeight(*frame) - PWHeight(m_rect));
}

void PWDiagramObject::mouseUp(_PWEvent event) {
    m_action = PWObjectActionNone;
    // Ends the gesture for good: a later `resetActions` no longer finds a frame to put back.
    m_hasOriginalRect = false;
    if (m_resizeDirection != PWObjectResizeNone) {
        m_resizeDirection = PWObjectResizeNone;
        invalidateSurface();
    }
    if (event.control) event.control->notifyCursorChanged(PWCursorArrow);
    if (m_linkedName) m_linkedName->mouseUp(event);
}

void PWDiagramObject::mouseEnter(_PWEvent event) {
    const PWMode mode = m_diagram->getToolMode(event);
    if (m_visible && (mode == PWModeSelect || mode == PWModeRelation)) setHighlight(true);
}

void PWDiagramObject::mouseLeave(_PWEvent event) {
    if (!m_visible) return;
    setHighlight(false);
    // The cursor is left alone during a gesture, because the pointer may well leave the frame
    // while it drags a handle.
    if (m_action == PWObjectActionNone && isResizeCursor(m_cursor)) askForCursor(event, PWCursorArrow);
}

void PWDiagramObject::mouseDoubleClick(_PWEvent /*event*/) {}

void PWDiagramObject::keyDown(_PWEvent event) {
    setKeepAspect(event, true);
}

void PWDiagramObject::keyUp(_PWEvent event) {
    setKeepAspect(event, false);
}

// Pressing or releasing the key in the middle of a resize applies at once, without waiting for the
// pointer to move. Releasing it brings back the free shape, because the dragged edges are worked
// out again from the saved frame.
void PWDiagramObject::setKeepAspect(_PWEvent event, bool keep) {
    if (!m_visible || event.key != PWKeyConstrain) return;
    m_keepAspect = keep;
    if (m_action == PWObjectActionResizing) resizeObject(event.getMousePoint());
}

PWStatus PWDiagramObject::resetActions() {
    // The action has to be read before it is cleared below, as the shaded handle needs repainting
    // only after a resize.
    if (m_action == PWObjectActionResizing) m_diagram->addDirtyRect(m_rect);
    // The flag is cleared before the frame is put back, so a second reset does not restore it
    // again.
    if (std::exchange(m_hasOriginalRect, false)) putBackFrame(m_originalRect);
    m_action = PWObjectActionNone;
    m_resizeDirection = PWObjectResizeNone;
    if (m_linkedName) m_linkedName->resetActions();
    return PWStatusSuccess;
}

void PWDiagramObject::beginEdit(PWControl* control, EditorFieldType kind, _PWRect frame, PWColor background,
                                const char* text, const std::string& fontName, int fontSize, int lineHeight,
                                PWColor textColor) {
    // The second check also refuses a null control, which the lines below rely on.
    if (failed(requireInModel(*this)) || failed(requireOwn(*getModel(), control))) return;
    // Scrolling comes first because it changes the sheet origin, and the frame sent to the host is
    // converted with that origin.
    control->scrollToVisible(frame, false);
    // The line height is scaled by the zoom and truncated, so 15 at zoom 1.5 goes out as 22. The
    // font size is passed on as given.
    PWMsgBeginEditParam editor = {.object = this,
                                  .kind = kind,
                                  .frame = control->sheetToControl(frame),
                                  .backgroundColor = background,
                                  .text = text,
                                  .fontName = fontName.c_str(),
                                  .fontSize = fontSize,
                                  .lineHeight = static_cast<int>(lineHeight * control->getZoomRatio()),
                                  .textColor = textColor};
    // Set before the host is called, so whatever it does within that call already finds the object
    // being edited.
    m_editing = true;
    getModel()->notifyFullScreenDirtyRect();
    control->DoCallback(PWMessageBeginEdit, asParam1(&editor), 0);
}

PWStatus PWDiagramObject::endEdit(PWControl* control, const char* text, int step) {
    if (auto status = requireInModel(*this); failed(status)) {
        // The host's editor over it, which undo may have taken away, closes all the same; what was typed is dropped.
        const bool ownControl = control && control->getModel() == getModel();
        // The qualified call skips any override that would store the text. A null or foreign
        // control gets no message, but the editing flag is cleared either way.
        PWDiagramObject::applyEdit(ownControl ? control : nullptr, nullptr, 0);
        return status;
    }
    if (auto status = requireOwn(*getModel(), control); failed(status)) return status;
    return applyEdit(control, text, step);
}

// The plain ending, which ignores the text: it clears the flag, asks for a repaint and tells the
// host if there is a control.
PWStatus PWDiagramObject::applyEdit(PWControl* control, const char* /*text*/, int /*step*/) {
    m_editing = false;
    getModel()->notifyFullScreenDirtyRect();
    if (control) control->DoCallback(PWMessageEndEdit, 0, 0);
    return PWStatusSuccess;
}
