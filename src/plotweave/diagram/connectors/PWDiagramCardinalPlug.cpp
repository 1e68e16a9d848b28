// Where a plug stands, and the dragging of its end. What it draws is in CardinalitySymbols.cpp.

#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

constexpr int kPlugBreadth = 16;
constexpr int kHandleInset = 4;
/// How far from the ring an end may lie and still be taken for a point on it.
constexpr int kRingTolerance = 2;

/// The diagonals of a box divide the sheet among its four sides.
PWDirection sideFacing(_PWRect inner, _PWPoint point) {
    const _PWPoint centre{PWMidX(inner), PWMidY(inner)};
    const _PWPoint way = point - centre;
    const _PWPoint half = centre - inner.origin;
    // Compares the slopes by cross-multiplying, so a box without width causes no division by zero,
    // and in double, so large coordinates don't overflow. With half = (50, 20) and way = (30, 15),
    // 750 >= 600 makes it steep, and the side is down. A point on a diagonal counts as steep, and
    // the centre itself gives up. The test of way.y keeps a point level with the centre of a box
    // without height on the left or right.
    const bool steep = way.x == 0 || (way.y != 0 && std::abs(1.0 * way.y * half.x) >= std::abs(1.0 * way.x * half.y));
    if (steep) return way.y <= 0 ? PWDirectionUp : PWDirectionDown;
    return way.x <= 0 ? PWDirectionLeft : PWDirectionRight;
}

}  // namespace

PWDiagramCardinalPlug::PWDiagramCardinalPlug(PWDiagram* diagram, PWDiagramRelationBase* connector, bool isSource)
    : PWDiagramObject(diagram, {}, PWDiagramObjectTypeRelation), m_connector(connector), m_isSource(isSource) {}

_PWRect PWDiagramCardinalPlug::boxRect() const {
    const PWDiagramTableBase* box = m_isSource ? m_connector->getSourceDTable() : m_connector->getTargetDTable();
    return box ? box->getInnerRect() : _PWRect{};
}

_PWRect PWDiagramCardinalPlug::handleRect() const {
    return PWInsetRect(m_rect, kHandleInset, kHandleInset);
}

// The last vertex has the number of lines as its index: three lines join four vertices, 0 to 3.
int PWDiagramCardinalPlug::endIndex() const {
    return m_isSource ? 0 : m_connector->numberOfLines();
}

// Refers into the connector's own list, so writing to it moves the connector's end. The list must
// not be empty, and the reference must not be kept across a change that can reallocate it.
_PWPoint& PWDiagramCardinalPlug::endVertex() const {
    return m_connector->m_vertices[static_cast<std::size_t>(endIndex())];
}

_PWRect PWDiagramCardinalPlug::getMaxRect() const {
    constexpr int kSize = 30;
    constexpr int kLabelRise = 10;
    return PWMakeRect(PWMinX(m_rect), PWMinY(m_rect) - kLabelRise, kSize, kSize);
}

// The long side of the plug crosses the gap between box and ring, so width and height swap with
// the side. Without a side the plug has no area.
_PWSize PWDiagramCardinalPlug::getMinimumSize() const {
    if (m_direction == PWDirectionNone) return {};
    if (ring::isTopOrBottom(m_direction)) return {kPlugBreadth, ring::kPlugLength};
    return {ring::kPlugLength, kPlugBreadth};
}

PWStatus PWDiagramCardinalPlug::setVisible(bool visible) {
    m_visible = visible;
    invalidateSurface();
    return PWStatusSuccess;
}

// PWDirectionNone asks for the side to be worked out from where the end lies; a side that is given
// is taken as it is, and the end is not moved.
void PWDiagramCardinalPlug::updateDirection(PWDirection direction) {
    if (direction == PWDirectionNone) {
        const _PWRect inner = boxRect();
        const _PWSize sheet = getDiagram()->getRealSheetSize();
        direction = ring::sideOf(inner, endVertex(), kRingTolerance, sheet);
        // An end found within the tolerance is pulled exactly onto the line, which changes the
        // connector's vertex. Where no side is found, the end stays put and the plug is left
        // without a direction.
        if (direction != PWDirectionNone) ring::across(endVertex(), direction) = ring::lineOf(inner, direction, sheet);
    }
    m_direction = direction;
    updatePosition();
}

void PWDiagramCardinalPlug::updatePosition() {
    // Marks the old place for repainting before m_rect changes; followEnd marks the new one.
    invalidateSurface();
    followEnd(false);
}

void PWDiagramCardinalPlug::followEnd(bool connectorRepaints) {
    _PWPoint origin;
    if (m_direction != PWDirectionNone) {
        origin = endVertex();
        ring::along(origin, m_direction) -= kPlugBreadth / 2;
        // The rectangle starts at its top left corner. For up and left the end already is the
        // outer edge there; for down and right the plug must be set back by its length to lie
        // between ring and box.
        if (m_direction == PWDirectionDown || m_direction == PWDirectionRight) {
            ring::across(origin, m_direction) -= ring::kPlugLength;
        }
    }
    // Taken before m_rect is overwritten, since the linked name has to move by the same step.
    const _PWPoint distance = origin - m_rect.origin;
    m_rect = {origin, getMinimumSize()};
    if (!connectorRepaints) invalidateSurface();

    PWDiagramLinkedName* name = m_connector->getLinkedName();
    // Only the source plug carries the name along, so moving both ends does not shift it twice.
    if (name && m_isSource) name->moveObject(distance.x, distance.y);
}

void PWDiagramCardinalPlug::placeEnd(_PWPoint end) {
    const _PWRect inner = boxRect();
    // A plug that has a side keeps it, even if the point faces another one; dragEnd, in contrast,
    // chooses the side anew.
    const PWDirection side = m_direction != PWDirectionNone ? m_direction : sideFacing(inner, end);
    m_direction = side;
    moveEnd(pointOnSide(inner, side, end));
}

_PWPoint PWDiagramCardinalPlug::pointOnSide(_PWRect inner, PWDirection side, _PWPoint point) const {
    const ring::Span span = ring::spanOf(inner, side);
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    ring::across(point, side) = ring::lineOf(inner, side, sheet);
    int& place = ring::along(point, side);
    // For a span whose low exceeds its high this order yields high, where std::clamp would be
    // undefined. Otherwise, a span of 10 to 90 turns 120 into 90, before heldAlong has the last
    // word.
    place = ring::heldAlong(std::min(std::max(place, span.low), span.high), side, sheet);
    return point;
}

void PWDiagramCardinalPlug::moveEnd(_PWPoint end) {
    endVertex() = end;
    followEnd(true);
}

void PWDiagramCardinalPlug::followSheet() {
    followLine(kRingTolerance);
}

void PWDiagramCardinalPlug::followBox() {
    // The side moved: the end goes onto its new line, even one that a file held a pixel off it.
    followLine(0);
}

void PWDiagramCardinalPlug::followLine(int slack) {
    if (m_direction == PWDirectionNone) return;
    _PWPoint end = endVertex();
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    const int line = ring::lineOf(boxRect(), m_direction, sheet);
    // An end a little off its line may stay there, but not beyond the sheet, which load would grow to hold it.
    const int edge = ring::isTopOrBottom(m_direction) ? sheet.height : sheet.width;
    const int across = ring::across(end, m_direction);
    // With a slack of 2 and the line at 200, an end at 202 stays if the sheet reaches that far,
    // but goes back to 200 if the sheet ends at 201.
    if (std::abs(across - line) <= slack && across <= edge) return;
    ring::across(end, m_direction) = line;
    PWDiagramLinkedName* name = m_isSource ? m_connector->getLinkedName() : nullptr;
    // moveEnd shifts the name along with the source end, so its frame is copied first and put back
    // afterwards.
    const std::optional<_PWRect> nameFrame = name ? std::optional(name->getRect()) : std::nullopt;
    moveEnd(end);
    if (nameFrame) DiagramObjectAccess::putBackFrame(*name, *nameFrame);
}

PWStatus PWDiagramCardinalPlug::resetActions() {
    // Passing the saved side skips the search, so the end vertex is left alone.
    if (m_originalDirection != PWDirectionNone) updateDirection(m_originalDirection);
    clearOriginalPointingDirection();
    return PWStatusSuccess;
}

PWObjectAction PWDiagramCardinalPlug::actionInPt(_PWPoint point) {
    m_action = PWObjectActionNone;
    if (PWPointInRect(point, handleRect())) m_action = m_connector->m_action = PWObjectActionResizing;
    // The active vertex and the original vertices are set even when the point misses the handle.
    m_connector->m_activeVertex = endIndex();
    m_connector->saveOriginalVertices();
    return m_action;
}

void PWDiagramCardinalPlug::mouseMove(_PWEvent event) {
    if (event.type == PWEventLeftMouseDragged) {
        dragEnd(event);
    } else if (m_connector->getSelected()) {
        m_mouseInHandle = PWPointInRect(event.getMousePoint(), handleRect());
    }
}

void PWDiagramCardinalPlug::dragEnd(const _PWEvent& event) {
    const _PWRect inner = boxRect();
    _PWPoint end = event.getMousePoint();
    const PWDirection side = sideFacing(inner, end);
    const ring::Span span = ring::spanOf(inner, side);
    end = pointOnSide(inner, side, end);

    int& place = ring::along(end, side);
    if (getModel()->getSnapToGrid()) {
        // Snapping can carry the place out of the span: with low at 13, a place that snaps to 10
        // is taken from the low end instead. Any other goes through the limit at the high end.
        place = PWSnapCoordinate(place, false) < span.low ? span.snappedAboveLow(place) : span.snappedBelowHigh(place);
    }
    const _PWPoint* neighbour = m_connector->getVerticeAtIndex(m_isSource ? 1 : endIndex() - 1);
    if (neighbour && !event.has(PWModifierAlternate)) {
        // A copy, because ring::along hands out a reference that can be written through, and the
        // neighbour must stay where it is.
        _PWPoint near = *neighbour;
        const int square = ring::along(near, side);
        // Comes after the grid, so a straight last segment wins over a snapped place, but only if
        // the neighbour's coordinate lies within the span.
        if (std::abs(place - square) <= ring::kAlignDistance && square >= span.low && square <= span.high)
            place = square;
    }
    // Set before moveEnd, which lays out the plug from m_direction.
    m_direction = side;
    moveEnd(end);
}

void PWDiagramCardinalPlug::mouseUp(_PWEvent event) {
    m_mouseInHandle = PWPointInRect(event.getMousePoint(), handleRect());
    invalidateSurface();
}
