// How a connector follows its boxes, and returns when the change is cancelled.

#include <optional>
#include <utility>
#include <vector>

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

// A box takes part either through its own selection or because a layer that is being moved carries
// it.
bool takesPartInDrag(const PWDiagramTableBase& box) {
    return box.getSelected() || box.getMovingLayer();
}

// Narrower than taking part: a selected box that is being resized does not count, only one whose
// own action, or that of its layer, is moving.
bool isMoving(const PWDiagramTableBase& box) {
    const PWDiagramLayer* layer = box.getMovingLayer();
    return (box.getSelected() && box.getMouseObjectAction() == PWObjectActionMoving) ||
           (layer && layer->getMouseObjectAction() == PWObjectActionMoving);
}

/// `end` on its side of the box, pulled in if it is too close to a corner or past it, and on the sheet: both its
/// coordinates are held there.
_PWPoint movedEnd(_PWPoint end, _PWRect inner, PWDirection side, bool snap, _PWSize sheet) {
    const ring::Span span = ring::spanOf(inner, side);
    int& place = ring::along(end, side);
    // An end inside the span is not snapped here, because the caller has already snapped the moved
    // point.
    if (place < span.low) place = snap ? span.snappedAboveLow(span.low) : span.low;
    if (place > span.high) place = snap ? span.snappedBelowHigh(span.high) : span.high;
    place = ring::heldAlong(place, side, sheet);
    // This coordinate is replaced, not limited: whatever came in, the end lies on the line of its
    // side.
    ring::across(end, side) = ring::lineOf(inner, side, sheet);
    return end;
}

/// The same after a resize, judged by where the end was at the start: once pulled in, it does not slide back.
_PWPoint resizedEnd(_PWPoint end, _PWPoint original, _PWRect inner, PWDirection side, bool snap, _PWSize sheet) {
    const ring::Span span = ring::spanOf(inner, side);
    int& place = ring::along(end, side);
    // Say the end started at 40 and the box shrinks until the span ends at 30: the end goes to 30.
    // If the box grows again to 50, the original 40 is within the span, so the end, now at 30,
    // stays there.
    if (ring::along(original, side) < span.low) place = span.low;
    if (snap) place = span.snappedAboveLow(place);
    if (ring::along(original, side) > span.high) place = span.high;
    if (snap) place = span.snappedBelowHigh(place);
    place = ring::heldAlong(place, side, sheet);
    ring::across(end, side) = ring::lineOf(inner, side, sheet);
    return end;
}

}  // namespace

void PWDiagramRelationBase::saveOriginalVertices() {
    // The first call in a gesture wins. Several steps of a press and a drag call this, and a later
    // one must not replace the starting state with a half-moved one.
    if (checkIfHaveOriginalVertices()) return;
    m_originalVertices = m_vertices;
    m_sourcePlug->saveOriginalPointingDirection();
    m_targetPlug->saveOriginalPointingDirection();
    if (const PWDiagramLinkedName* name = getLinkedName()) m_originalNameFrame = name->getRect();
}

// The saved name frame stays behind, which does no harm to `resetActions` or the vertex command,
// as both read it only while there are saved vertices.
void PWDiagramRelationBase::clearOriginalVertices() {
    m_originalVertices.clear();
    m_sourcePlug->clearOriginalPointingDirection();
    m_targetPlug->clearOriginalPointingDirection();
}

void PWDiagramRelationBase::registerCmdChangeVertices(CMDList* commands) {
    // Works on a copy of the saved list, so the saved state outlives the call and the caller has
    // to clear it.
    recordCommand(getModel(), commands,
                  makeChangeOfVertices(VertexList(getOriginalVertices()), plotweave::Described::Yes));
}

std::unique_ptr<CMDBase> PWDiagramRelationBase::takeChangeOfVertices(plotweave::Described described) {
    std::unique_ptr<CMDBase> command = makeChangeOfVertices(std::move(m_originalVertices), described);
    // Comes after the command is made, since that may read the saved name frame while the vertices
    // still count as saved. The moved-from list must not be used again, and the directions saved
    // by the plugs go with it.
    clearOriginalVertices();
    return command;
}

void PWDiagramRelationBase::endChange() {
    clearOriginalVertices();
    m_dragArmed = false;
    m_bendInserted = false;
}

void PWDiagramRelationBase::updateVerticeOnTableMove(PWDiagramTableBase* box, int dx, int dy, bool both) {
    if (failed(requireOwn(*getDiagram(), box)) || !checkIfHaveOriginalVertices()) return;
    // With `both` false, a connector whose two ends are on the same box moves only its source end,
    // so callers must pass true for that case.
    const bool movesSource = both || box == m_sourceBox;
    const bool movesTarget = both || (box == m_targetBox && !movesSource);
    if (!movesSource && !movesTarget) return;

    const bool snap = getModel()->getSnapToGrid();
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    const auto moved = [&](_PWPoint original) {
        // The distance is counted from the saved point, not the present one. A drag reported as 5
        // and then 8 ends at the original plus 8, not plus 13, and rounding does not add up.
        const _PWPoint point = original + _PWPoint{dx, dy};
        return snap ? PWSnapPoint(point, false) : point;
    };
    const auto moveEnd = [&](PWDiagramCardinalPlug& plug, _PWPoint original) {
        plug.moveEnd(movedEnd(moved(original), plug.boxRect(), plug.getPointingDirection(), snap, sheet));
    };

    invalidateSurface();
    // Bends move only when both ends do. If their number has changed since the save, the indexes
    // no longer match and the bends stay put. The loop leaves out the first and last vertex, which
    // the plugs place.
    if (both && m_vertices.size() == m_originalVertices.size()) {
        for (int i = 1; i < numberOfLines(); ++i)
            m_vertices[i] = polyline::clampToSheet(moved(m_originalVertices[i]), sheet);
    }
    if (movesSource) moveEnd(*m_sourcePlug, m_originalVertices.front());
    if (movesTarget) moveEnd(*m_targetPlug, m_originalVertices.back());
    invalidateSurface();
}

void PWDiagramRelationBase::updateVerticeOnTableResize(PWDiagramTableBase* box) {
    if (failed(requireOwn(*getDiagram(), box))) return;
    if (!checkIfHaveOriginalVertices() || (box != m_sourceBox && box != m_targetBox)) return;
    const _PWRect inner = box->getInnerRect();
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    invalidateSurface();
    // Two separate tests, because a connector from a box to itself must adjust both ends. Each end
    // starts from its present place, and only the source end follows the grid setting.
    if (box == m_sourceBox) {
        m_sourcePlug->moveEnd(resizedEnd(m_vertices.front(), m_originalVertices.front(), inner,
                                         m_sourcePlug->getPointingDirection(), getModel()->getSnapToGrid(), sheet));
    }
    if (box == m_targetBox) {
        m_targetPlug->moveEnd(resizedEnd(m_vertices.back(), m_originalVertices.back(), inner,
                                         m_targetPlug->getPointingDirection(), false, sheet));
    }
    invalidateSurface();
}

void PWDiagramRelationBase::followSheet() {
    if (numberOfLines() == 0) return;
    invalidateSurface();
    m_sourcePlug->followSheet();
    m_targetPlug->followSheet();
    invalidateSurface();
}

void PWDiagramRelationBase::followBoxSides(CMDList* commands) {
    if (numberOfLines() == 0) return;
    saveOriginalVertices();
    invalidateSurface();
    m_sourcePlug->followBox();
    m_targetPlug->followBox();
    invalidateSurface();
    // A box change that leaves the vertices as they were records no command. The saved state is
    // cleared either way.
    if (m_vertices != m_originalVertices) registerCmdChangeVertices(commands);
    clearOriginalVertices();
}

void PWDiagramRelationBase::didJoinDiagram() {
    // The frames are taken out as they are read, so they serve for one return to the diagram only.
    const std::optional<BoxFrames> left = std::exchange(m_framesWhenLeft, std::nullopt);
    if (!left || numberOfLines() == 0 || !m_sourceBox || !m_targetBox) return;
    const bool isSelf = m_sourceBox == m_targetBox;
    const auto follow = [&](PWDiagramTableBase* box, _PWRect before) {
        if (box->getRect() == before) return;
        const _PWPoint distance = box->getRect().origin - before.origin;
        // The move works from saved vertices, so they are saved afresh for each box; the target's
        // pass then starts from what the source's has done. A box that changed only in size gives
        // a distance of 0, 0, yet its end is still fitted to the side.
        saveOriginalVertices();
        updateVerticeOnTableMove(box, distance.x, distance.y, isSelf);
        clearOriginalVertices();
    };
    follow(m_sourceBox, left->source);
    if (!isSelf) follow(m_targetBox, left->target);
}

void PWDiagramRelationBase::followDraggedBoxes() {
    if (!m_sourceBox || !m_targetBox || (!isMoving(*m_sourceBox) && !isMoving(*m_targetBox))) return;
    saveOriginalVertices();
    // The source leads if it takes part in the drag, otherwise the target does. Only when both
    // take part do the bends travel too; with one box moving, just its end follows.
    const bool sourceLeads = takesPartInDrag(*m_sourceBox);
    PWDiagramTableBase* leader = sourceLeads ? m_sourceBox : m_targetBox;
    const _PWPoint distance = leader->getRect().origin - leader->getOriginalRect().origin;
    updateVerticeOnTableMove(leader, distance.x, distance.y, sourceLeads && takesPartInDrag(*m_targetBox));
}

PWStatus PWDiagramRelationBase::resetActions() {
    if (!checkIfHaveOriginalVertices()) return PWStatusSuccess;
    invalidateSurface();
    // The list goes back before the plugs are reset, and the name after both, so that the last
    // word on its place is the saved frame.
    m_vertices = m_originalVertices;
    m_sourcePlug->resetActions();
    m_targetPlug->resetActions();
    // The source plug has moved the name by its own way back, which is wrong if the name was reset before, or had
    // been stopped by the edge of the sheet.
    if (PWDiagramLinkedName* name = getLinkedName()) DiagramObjectAccess::putBackFrame(*name, m_originalNameFrame);
    endChange();
    // Tells the next `mouseUp` to work out the hover again, since the connector has moved away
    // under the pointer.
    m_cancelled = true;
    invalidateSurface();
    return PWStatusSuccess;
}
