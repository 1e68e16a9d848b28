/*
 * Turns pointer and key events on a line into moves of the whole line, drags of one vertex, and
 * vertices added or deleted with Shift. actionInPt picks the active vertex, mouseDown saves the
 * vertices as they stand, mouseMove applies the drag, and mouseUp records the change and drops the
 * saved copy. That saved copy is also what resetActions puts back, so it must exist just as long
 * as a press can be cancelled. The cursor follows the same hit tests as the edits.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

constexpr PWCursor kVertexCursor = PWCursorOpenHand;

int blockDistance(_PWPoint a, _PWPoint b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

/// The coordinate across the line from `origin` by `delta`, at the coordinate `along` it.
int across(int along, int originAlong, int deltaAlong, int originAcross, int deltaAcross) {
    // The product is taken in double, so large coordinates cannot overflow int, and the cast then
    // cuts towards zero. deltaAlong must not be 0; constrainBend deals with vertical and
    // horizontal spans before it calls this.
    return originAcross + static_cast<int>(static_cast<double>(along - originAlong) * deltaAcross / deltaAlong);
}

/// A bend between two neighbours either makes a right angle or lies on the straight line through them.
_PWPoint constrainBend(_PWPoint bend, _PWPoint previous, _PWPoint next) {
    constexpr float kWidestCorner = 120;
    const _PWPoint span = previous - next;
    // Neighbours on one vertical or horizontal line leave no rectangle to take a corner from, so
    // the bend goes straight onto that line.
    if (span.x == 0) return {next.x, bend.y};
    if (span.y == 0) return {bend.x, next.y};
    // A right angle can sit at either free corner of the rectangle that the neighbours span, and
    // the nearer one wins. With neighbours (0,0) and (100,100) and the bend at (90,20), the angle
    // is about 110 degrees; the corners (0,100) and (100,0) are 170 and 30 away, so the bend goes
    // to (100,0).
    if (getAngle(bend, previous, next) < kWidestCorner) {
        const _PWPoint first = {previous.x, next.y};
        const _PWPoint second = {next.x, previous.y};
        return blockDistance(bend, first) < blockDistance(bend, second) ? first : second;
    }
    // Following the longer axis keeps the divisor large, so one unit along moves the other
    // coordinate by at most about one. For next (0,0), previous (100,200) and a bend at y 50, x
    // becomes 50 * 100 / 200 = 25.
    if (std::abs(span.x) <= std::abs(span.y)) return {across(bend.y, next.y, span.y, next.x, span.x), bend.y};
    return {bend.x, across(bend.x, next.x, span.x, next.y, span.y)};
}

}  // namespace

// The result is in degrees from 0 to 180. The clamp matters because rounding can push the cosine
// just past 1 or -1, where acos gives NaN.
float getAngle(_PWPoint vertex, _PWPoint p1, _PWPoint p2) {
    const _PWPoint u = p1 - vertex;
    const _PWPoint v = p2 - vertex;
    const double dot = static_cast<double>(u.x) * v.x + static_cast<double>(u.y) * v.y;
    const double cosine = dot / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
    return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi);
}

// More than a query: a hit on a handle also selects the vertex that mouseDown and moveVertex then
// work on. Handles are tried before the body, so they win where the two overlap.
PWObjectAction PWDiagramLine::actionInPt(_PWPoint point) {
    const std::optional<int> vertex = polyline::handleAt(m_vertices, point);
    if (!vertex) return ptInRect(point) ? PWObjectActionPressed : PWObjectActionNone;
    m_activeVertex = *vertex;
    m_resizeDirection = PWObjectResizeTopLeft;
    m_draggingVertex = true;
    return PWObjectActionResizing;
}

// A line needs two vertices, so with just two left neither may be deleted.
bool PWDiagramLine::isOnIndispensableVertex(_PWPoint point) const {
    return numberOfVertices() == 2 && (ptOnVertex(point, 0) || ptOnVertex(point, 1));
}

PWDiagramLine::VertexEdit PWDiagramLine::vertexEditAt(_PWPoint point) const {
    const std::optional<int> segment = polyline::segmentAt(m_vertices, point);
    if (!segment || isOnIndispensableVertex(point)) return VertexEdit::None;
    // Segment i joins vertices i and i + 1, so these are the two handles that the point could be
    // on.
    const bool onEnd =
        PWPointInRect(point, getResizeButtonRect(*segment)) || PWPointInRect(point, getResizeButtonRect(*segment + 1));
    return onEnd ? VertexEdit::Delete : VertexEdit::Add;
}

PWObjectAction PWDiagramLine::editVertexAt(_PWPoint point, PWObjectAction action) {
    m_draggingVertex = false;
    const VertexEdit edit = vertexEditAt(point);
    if (edit == VertexEdit::None) return action;

    // The start that mouseDown took belongs to the numbering before the edit. While it is empty,
    // moveVertex does nothing.
    m_activeVertexStart.reset();
    if (edit == VertexEdit::Add) {
        addVertex(point);
        return PWObjectActionResizing;
    }
    cmdDeleteVertex(point);
    // The deletion is in the history, so cancelling this press must not bring the vertex back.
    saveOriginalVertices();
    return PWObjectActionNone;
}

void PWDiagramLine::mouseDown(_PWEvent event, PWObjectAction action) {
    m_action = PWObjectActionNone;
    const bool leftPress = event.type == PWEventLeftMouseDown;
    if (leftPress) {
        // Saved before any edit below, so that mouseUp can compare against, and resetActions can
        // restore, the line as it was before the press.
        saveOriginalVertices();
        m_activeVertexStart = getVertexPointAtIndex(m_activeVertex);
    }
    const _PWPoint point = event.getMousePoint();
    if (isOnIndispensableVertex(point)) {
        PWDiagramShape::mouseDown(event, action);
        return;
    }
    // Only the release of a left press records an added vertex.
    if (leftPress && getSelected() && event.has(PWModifierShift)) action = editVertexAt(point, action);
    PWDiagramShape::mouseDown(event, action);
    // A press is not a drag event, so this call can do no more than refresh the cursor.
    mouseMove(event);
}

void PWDiagramLine::mouseMove(_PWEvent event) {
    if (!inSelectMode(*this, event)) return;
    if (event.type == PWEventLeftMouseDragged) {
        // Comes before the tests of m_action, so that a move it starts takes effect with this same
        // event.
        startMovingIfDragged(event.getMousePoint());
        if (m_action == PWObjectActionMoving) moveObject(event);
        if (m_action == PWObjectActionResizing) moveVertex(event);
    }
    updateMouseCursor(event);
}

void PWDiagramLine::moveObject(_PWEvent event) {
    const _PWPoint origin = getRect().origin;
    // Measured from the frame at the press plus the whole pointer travel, so snapping errors do
    // not add up over a drag. With the frame first at (10,10) and a travel of (7,0), wanted is
    // (17,10); if that snaps to (20,10) while the frame stands at (15,10), the line moves by
    // (5,0).
    const _PWPoint wanted = m_originalRect.origin + (event.getMousePoint() - m_pressPoint);
    if (wanted == origin) return;
    const _PWPoint offset = snappedFor(*this, wanted) - origin;
    moveObject(offset.x, offset.y);
}

void PWDiagramLine::moveVertex(_PWEvent event) {
    if (!m_draggingVertex || !m_activeVertexStart) return;
    _PWPoint wanted = *m_activeVertexStart + (event.getMousePoint() - m_pressPoint);
    // The constraint comes before snapping, so it works on the free pointer position. The frame is
    // refitted last because it depends on the new vertex.
    if (event.has(PWModifierShift)) wanted = constrainedVertex(wanted);
    setVertexPointAtIndex(m_activeVertex, snappedFor(*this, wanted));
    setRect();
}

_PWPoint PWDiagramLine::constrainedVertex(_PWPoint wanted) const {
    const _PWPoint previous = getVertexPointAtIndex(m_activeVertex - 1);
    const _PWPoint next = getVertexPointAtIndex(m_activeVertex + 1);
    if (!isEndVertex(m_activeVertex)) return constrainBend(wanted, previous, next);
    // An end vertex has a single neighbour, and that one serves as the anchor.
    return polyline::constrainDirection(m_activeVertex == 0 ? next : previous, wanted);
}

void PWDiagramLine::mouseUp(_PWEvent event) {
    m_draggingVertex = false;
    // A press on a handle without any change makes no history step. For an added vertex, the saved
    // list predates the addition, so one step covers both the new vertex and its drag. Recording
    // has to come before the list is cleared.
    if (m_action == PWObjectActionResizing && !m_originalVertices.empty() && m_originalVertices != m_vertices) {
        record<CMDChangeLineVertices>(getModel(), nullptr, this, &m_originalVertices, m_activeVertex, false);
    }
    // As a box's saved frame, the vertices that the press saved are spent with its release: the diagram's own drag has
    // built its step from them already, and a later cancel must not put them back.
    clearOriginalVertices();
    PWDiagramShape::mouseUp(event);
    if (!ptInRect(event.getMousePoint())) setHighlight(false);
    updateMouseCursor(event);
}

void PWDiagramLine::mouseLeave(_PWEvent event) {
    // A vertex drag may run outside the line's frame, and leaving must not interrupt it.
    if (m_draggingVertex) return;
    PWDiagramShape::mouseLeave(event);
    updateMouseCursor(event);
}

void PWDiagramLine::keyDown(_PWEvent event) {
    if (event.key != PWKeyConstrain) return;
    mouseMove(event);
    // A key event is not a drag, so mouseMove alone would leave the vertex where it is. This
    // applies or lifts the constraint at once, with the pointer at rest.
    if (getVisible() && m_action == PWObjectActionResizing) moveVertex(event);
}

void PWDiagramLine::keyUp(_PWEvent event) {
    PWDiagramLine::keyDown(event);
}

PWStatus PWDiagramLine::resetActions() {
    // An empty list means that no left press is pending, so there is nothing to put back.
    if (m_originalVertices.empty()) return PWStatusSuccess;
    assignVertices(&m_originalVertices);
    clearOriginalVertices();
    m_draggingVertex = false;
    return PWStatusSuccess;
}

PWCursor PWDiagramLine::cursorFor(const _PWEvent& event) const {
    const _PWPoint point = event.getMousePoint();
    if (!getSelected() || !PWPointInRect(point, getDiagram()->getRealSheetRect())) return PWCursorArrow;
    // The modifiers are compared as a whole, so Shift together with another modifier gets the
    // plain cursors.
    if (event.modifiers != PWModifierShift) {
        return m_draggingVertex || polyline::handleAt(m_vertices, point) ? kVertexCursor : PWCursorArrow;
    }
    switch (vertexEditAt(point)) {
        case VertexEdit::Add: return PWCursorAddVertex;
        case VertexEdit::Delete: return PWCursorDeleteVertex;
        case VertexEdit::None: break;
    }
    return PWCursorArrow;
}

void PWDiagramLine::updateMouseCursor(_PWEvent event) {
    // An unselected line has no say over the cursor, except to take back a vertex cursor that it
    // set itself.
    if (!getSelected() && m_cursor != kVertexCursor) return;
    const PWCursor cursor = cursorFor(event);
    // A release resets the control's cursor behind the line's back, so the one over a handle is always sent.
    if (cursor == m_cursor && cursor != kVertexCursor) return;
    m_cursor = cursor;
    if (event.control) event.control->notifyCursorChanged(cursor);
}
