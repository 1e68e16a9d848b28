// Hit tests, and what the pointer and the keys do to a connector.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "plotweave/diagram/Halo.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

bool toolHighlights(PWMode mode) {
    return mode == PWModeSelect || mode == PWModeRelation;
}

/// `bend` lined up with the nearest x or y of its neighbours and, if that is near too, squared with the other one.
_PWPoint linedUp(_PWPoint bend, _PWPoint previous, _PWPoint next) {
    const int dxPrevious = std::abs(bend.x - previous.x);
    const int dyPrevious = std::abs(bend.y - previous.y);
    const int dxNext = std::abs(bend.x - next.x);
    const int dyNext = std::abs(bend.y - next.y);
    const int nearest = std::min({dxPrevious, dyPrevious, dxNext, dyNext});
    // With the bend at (102, 57), previous (100, 0) and next (200, 60), the differences are 2, 57,
    // 98 and 3. The nearest is the previous x, so the corner is (100, 60). If dyNext is the
    // nearest the same corner is chosen, otherwise the opposite one.
    const bool arrivesVertically = nearest == dxPrevious || (nearest != dyPrevious && nearest != dxNext);
    const _PWPoint corner = arrivesVertically ? _PWPoint{previous.x, next.y} : _PWPoint{next.x, previous.y};
    // Each coordinate is judged by itself, so a bend may line up in one direction and stay free in
    // the other.
    if (std::abs(bend.x - corner.x) <= ring::kAlignDistance) bend.x = corner.x;
    if (std::abs(bend.y - corner.y) <= ring::kAlignDistance) bend.y = corner.y;
    return bend;
}

}  // namespace

void stickPointToLine(_PWPoint* point, const _PWPoint* a, const _PWPoint* b) {
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    // Upright and level lines are handled first, which also keeps the divisions below from
    // dividing by zero.
    if (a->x == b->x) {
        point->x = a->x;
    } else if (a->y == b->y) {
        point->y = a->y;
    } else {
        const double x = a->x + std::trunc(dx * (point->y - a->y) / dy + 0.5);
        const double y = a->y + std::trunc(dy * (point->x - a->x) / dx + 0.5);
        // Moves the coordinate that needs the smaller shift. On the line from (0, 0) to (10, 20),
        // the point (4, 10) would need x = 5 or y = 8, a shift of 1 or 2, so it becomes (5, 10).
        if (std::abs(x - point->x) >= std::abs(y - point->y)) {
            point->y = static_cast<int>(y);
        } else {
            point->x = static_cast<int>(x);
        }
    }
}

bool PWDiagramRelationBase::ptInLineRect(_PWPoint point, _PWPoint a, _PWPoint b) {
    return polyline::onSegment(point, a, b);
}

bool PWDiagramRelationBase::lineIntersectedRectBorder(const _PWPoint& a, const _PWPoint& b, const _PWPoint& c,
                                                      const _PWPoint& d) {
    return polyline::crossesBorder(a, b, c, d);
}

bool PWDiagramRelationBase::ptInVertex(_PWPoint point, int index) const {
    // A connector of n lines has n + 1 vertices, so n itself is a valid index. The range is tested
    // before the list is read.
    return index >= 0 && index <= numberOfLines() && polyline::onHandle(point, m_vertices[index]);
}

// Where the two plugs overlap, the source is found first. The connector keeps ownership of what is
// returned.
PWDiagramCardinalPlug* PWDiagramRelationBase::plugAt(_PWPoint point) const {
    if (PWPointInRect(point, m_sourcePlug->getRect())) return m_sourcePlug.get();
    return PWPointInRect(point, m_targetPlug->getRect()) ? m_targetPlug.get() : nullptr;
}

// Null means that the active vertex is a bend. With three lines the ends are vertices 0 and 3, and
// 1 and 2 are bends.
PWDiagramCardinalPlug* PWDiagramRelationBase::activePlug() const {
    if (m_activeVertex == 0) return m_sourcePlug.get();
    return m_activeVertex >= numberOfLines() ? m_targetPlug.get() : nullptr;
}

// Segment i runs from vertex i to i + 1. The outer ends of the first and last segments are left
// out, because they belong to the plugs and cannot be deleted as bends.
std::optional<int> PWDiagramRelationBase::bendOfSegmentAt(int segment, _PWPoint point) const {
    if (segment > 0 && ptInVertex(point, segment)) return segment;
    if (segment + 1 < numberOfLines() && ptInVertex(point, segment + 1)) return segment + 1;
    return std::nullopt;
}

bool PWDiagramRelationBase::ptInRect(_PWPoint point) const {
    if (!m_targetBox) return PWDiagramObject::ptInRect(point);
    return plugAt(point) || (m_visible && polyline::segmentAt(m_vertices, point));
}

bool PWDiagramRelationBase::inRect(_PWRect asked) const {
    // A host may ask of any rectangle at all.
    const _PWRect rect = reached(asked);
    // The cheap test against the whole frame comes first, so that most connectors outside the
    // rectangle never reach the walk along their segments.
    if (!PWIntersectsRect(rect, getRect())) return false;
    if (m_sourcePlug->inRect(rect) || m_targetPlug->inRect(rect)) return true;
    if (!m_visible) return false;
    for (int i = 0; i <= numberOfLines(); ++i) {
        if (PWPointInRect(m_vertices[i], rect)) return true;
        if (i > 0 && polyline::crossesRect(m_vertices[i - 1], m_vertices[i], rect)) return true;
    }
    return false;
}

PWObjectAction PWDiagramRelationBase::actionInPt(_PWPoint point) {
    m_action = PWObjectActionNone;
    if (PWDiagramCardinalPlug* plug = plugAt(point)) {
        m_action = plug->actionInPt(point);
    } else if (const auto bend = polyline::handleAt(bends(), point)) {
        m_action = PWObjectActionResizing;
        // `bends()` counts from the first bend, while vertex 0 is the source end, hence the + 1.
        m_activeVertex = *bend + 1;
        saveOriginalVertices();
    }
    if (m_action == PWObjectActionResizing) m_dragArmed = true;
    return m_action;
}

// The press is not passed on to the linked name, as other objects do: the name would stay pressed after the release,
// and one that is being dragged in its own right would be stopped.
void PWDiagramRelationBase::takePress(const _PWEvent& event, PWObjectAction action) {
    m_pressPoint = event.getMousePoint();
    // Any press clears the old action, but only a left one goes on to save the state that a drag
    // or a cancel needs.
    m_action = PWObjectActionNone;
    if (event.type != PWEventLeftMouseDown) return;
    m_action = action;
    saveOriginalRect();
    saveOriginalVertices();
    if (PWDiagramLinkedName* name = getLinkedName()) {
        name->saveOriginalRect();
        // Written again here, because `saveOriginalVertices` does nothing if `actionInPt` has
        // already saved the vertices.
        m_originalNameFrame = name->getRect();
    }
}

// Saves the starting state for a drag of the box without giving the connector an action of its
// own.
void PWDiagramRelationBase::boxWasPressed(_PWEvent event) {
    takePress(event, PWObjectActionNone);
}

// Drops everything that a press saved, for the connector and its name alike.
void PWDiagramRelationBase::forgetPress() {
    clearOriginalVertices();
    forgetOriginalRect();
    if (PWDiagramLinkedName* name = getLinkedName()) name->forgetOriginalRect();
}

void PWDiagramRelationBase::mouseDown(_PWEvent event, PWObjectAction action) {
    // Must come before the bend is edited, so that the saved list is the one without the new bend
    // and `mouseUp` can see the difference.
    takePress(event, action);
    if (PWDiagramCardinalPlug* plug = plugAt(m_pressPoint)) return plug->mouseDown(event, action);
    // "Pressed" is what the rest of a selection is told when the press has hit another of its members.
    if (getSelected() && event.has(PWModifierShift) && action != PWObjectActionPressed) editBendAt(m_pressPoint);
    // A press is not a drag, so this only refreshes the hover, for instance after a bend has been
    // added under the pointer.
    mouseMove(event);
}

void PWDiagramRelationBase::editBendAt(_PWPoint point) {
    const auto segment = polyline::segmentAt(m_vertices, point);
    if (!segment) return;
    // The same gesture deletes a bend when it hits one and otherwise adds one.
    if (const auto bend = bendOfSegmentAt(*segment, point)) {
        cmdDeleteVertice(*bend);
        return;
    }
    if (getModel()->getSnapToGrid()) {
        point = PWSnapPoint(point, false);
    } else {
        // Without the grid the new bend is put on the segment itself, so adding it does not
        // visibly shift the line.
        stickPointToLine(&point, &m_vertices[*segment], &m_vertices[*segment + 1]);
    }
    // The new vertex goes between the two ends of the segment. It is only marked as inserted; the
    // release commits it, together with any drag that follows.
    insertVertice(point, *segment + 1);
    m_bendInserted = true;
}

// An end can only slide along its side, so an end on the top or bottom gets the horizontal cursor.
PWDiagramRelationBase::Hover PWDiagramRelationBase::hoverOverEnd(const PWDiagramCardinalPlug& plug) {
    return ring::isTopOrBottom(plug.getPointingDirection()) ? Hover::EndOnTopOrBottom : Hover::EndOnLeftOrRight;
}

PWDiagramRelationBase::Hover PWDiagramRelationBase::hoverAt(const _PWEvent& event) {
    if (!getSelected()) return m_hover;
    const _PWPoint point = event.getMousePoint();
    PWDiagramCardinalPlug* plug = plugAt(point);
    // Shift must be the only modifier here. The cursor then shows what a press would do: delete
    // the bend, or add one to the segment.
    if (event.modifiers == PWModifierShift) {
        if (plug) return Hover::Nothing;
        const auto segment = polyline::segmentAt(m_vertices, point);
        if (!segment) return m_hover;
        return bendOfSegmentAt(*segment, point) ? Hover::DeletableBend : Hover::Segment;
    }
    if (!plug) return polyline::handleAt(bends(), point) ? Hover::Bend : Hover::Nothing;
    // The plug has to be told of the move before it is asked whether the pointer is in its handle.
    plug->mouseMove(event);
    return plug->isMouseInHandle() ? hoverOverEnd(*plug) : Hover::Nothing;
}

PWDiagramRelationBase::Hover PWDiagramRelationBase::dragActiveVertex(const _PWEvent& event) {
    invalidateSurface();
    PWDiagramCardinalPlug* plug = activePlug();
    if (plug) {
        plug->mouseMove(event);
    } else {
        _PWPoint bend = snappedFor(*this, event.getMousePoint());
        if (!event.has(PWModifierAlternate)) {
            // Both neighbours exist, because the ends have plugs and do not get here. Holding the
            // alternate key switches the lining up off.
            bend = linedUp(bend, m_vertices[m_activeVertex - 1], m_vertices[m_activeVertex + 1]);
        }
        // Limited to the sheet last, so that neither the grid nor the lining up can push the bend
        // off it.
        m_vertices[m_activeVertex] = polyline::clampToSheet(bend, getDiagram()->getRealSheetSize());
    }
    invalidateSurface();
    return plug ? hoverOverEnd(*plug) : Hover::Bend;
}

void PWDiagramRelationBase::mouseMove(_PWEvent event) {
    if (!inSelectMode(*this, event)) return;
    Hover hover = m_hover;
    // Without a drag the hover is looked up; with one, either the active vertex moves or the
    // connector follows the boxes being dragged, which leaves the hover alone.
    if (event.type != PWEventLeftMouseDragged) {
        hover = hoverAt(event);
    } else if (isDraggingVertex()) {
        hover = dragActiveVertex(event);
    } else {
        followDraggedBoxes();
    }
    // The control hears of the cursor only when the hover has changed, not on each move.
    if (hover == m_hover) return;
    m_hover = hover;
    updateMouseCursor(event.control);
}

void PWDiagramRelationBase::updateMouseCursor(PWControl* control) {
    if (failed(requireOwn(*getModel(), control))) return;
    switch (m_hover) {
        case Hover::Nothing: m_cursor = PWCursorArrow; break;
        case Hover::Segment: m_cursor = PWCursorAddVertex; break;
        case Hover::DeletableBend: m_cursor = PWCursorDeleteVertex; break;
        case Hover::Bend: m_cursor = PWCursorOpenHand; break;
        case Hover::EndOnTopOrBottom: m_cursor = PWCursorResizeHorizontal; break;
        case Hover::EndOnLeftOrRight: m_cursor = PWCursorResizeVertical; break;
    }
    control->notifyCursorChanged(m_cursor);
}

void PWDiagramRelationBase::mouseUp(_PWEvent event) {
    PWDiagramCardinalPlug* draggedPlug = isDraggingVertex() ? activePlug() : nullptr;
    // Worked out before the flags are reset, as it depends on them. A drag that ends where it
    // began leaves the lists equal and commits nothing.
    const bool changed =
        (isDraggingVertex() || m_bendInserted) && checkIfHaveOriginalVertices() && m_vertices != m_originalVertices;
    m_dragArmed = false;
    m_bendInserted = false;

    // Reading the flag also clears it, so a cancelled drag refreshes the hover once.
    bool refreshHover = std::exchange(m_cancelled, false);
    if (changed) commitChange(nullptr);
    if (changed && draggedPlug) {
        draggedPlug->mouseUp(event);
        // The end may have been held back at a corner or the sheet's edge, leaving the pointer
        // outside its handle and the hover out of date.
        refreshHover = refreshHover || !draggedPlug->isMouseInHandle();
    }
    // Only a lit connector has a light to put out: the others, most of those that a move carries, skip the hit test.
    if (m_highlight && !ptInRect(event.getMousePoint())) setHighlight(false, true, kHighlightColor);
    if (refreshHover) mouseMove(event);
}

void PWDiagramRelationBase::mouseEnter(_PWEvent event) {
    if (!toolHighlights(getDiagram()->getToolMode(event))) return;
    setHighlight(true, true, kHighlightColor);
    highlightRelationFields();
    invalidateSurface();
}

void PWDiagramRelationBase::mouseLeave(_PWEvent event) {
    const bool draggingEnd = event.type == PWEventLeftMouseDragged &&
                             (m_hover == Hover::EndOnTopOrBottom || m_hover == Hover::EndOnLeftOrRight);
    // While an end is being dragged the pointer may stray off the connector, and the resize cursor
    // has to stay.
    if (m_hover != Hover::Nothing && !draggingEnd) {
        m_hover = Hover::Nothing;
        updateMouseCursor(event.control);
    }
    if (!toolHighlights(getDiagram()->getToolMode(event))) return;
    clearColumnHighlights();
    // The field highlights go out in any case, but the connector stays lit as long as a vertex
    // drag is armed.
    if (!m_dragArmed) setHighlight(false, true, kHighlightColor);
}

void PWDiagramRelationBase::keyDown(_PWEvent event) {
    // This key changes what the pointer would do, so the hover is looked up at once and not at the
    // next move; `keyUp` does the same on release.
    if (event.key == PWKeyConstrain) mouseMove(event);
    if (event.key != PWKeyReturn) return;
    // The designer opens for a single object. With several selected there is only a beep, and that
    // needs a control.
    if (getDiagram()->isMultiSelection()) {
        if (event.control) event.control->beep();
    } else {
        openDesigner();
    }
}

void PWDiagramRelationBase::keyUp(_PWEvent event) {
    if (event.key == PWKeyConstrain) mouseMove(event);
}

void PWDiagramRelationBase::mouseDoubleClick(_PWEvent event) {
    if (event.type == PWEventDoubleClick) openDesigner();
}
