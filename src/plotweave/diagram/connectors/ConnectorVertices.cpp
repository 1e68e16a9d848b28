// Routing a connector, and the changes to its list of vertices.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"

using namespace plotweave;

namespace {

struct Sides {
    PWDirection source;
    PWDirection target;
};

/// A connector leaves sideways where it can, and arrives from above or below where it can.
Sides facingSides(_PWRect source, _PWRect target) {
    const bool above = PWMidY(source) > PWMaxY(target);
    const bool below = PWMidY(source) < PWMinY(target);
    Sides sides{above ? PWDirectionUp : PWDirectionDown, PWDirectionUp};
    if (PWMidX(target) > PWMaxX(source)) {
        sides = {PWDirectionRight, PWDirectionLeft};
    } else if (PWMidX(target) < PWMinX(source)) {
        sides = {PWDirectionLeft, PWDirectionRight};
    }
    if (above) sides.target = PWDirectionDown;
    if (below) sides.target = PWDirectionUp;
    return sides;
}

std::vector<_PWPoint> routeBetween(PWDiagramTableBase& source, PWDiagramTableBase& target) {
    const Sides sides = facingSides(source.getInnerRect(), target.getInnerRect());
    const _PWSize sheet = source.getDiagram()->getRealSheetSize();
    _PWPoint start = ring::middleOf(source.getInnerRect(), sides.source, sheet);
    _PWPoint end = ring::middleOf(target.getInnerRect(), sides.target, sheet);
    source.redistributeBorderSpaceToRelationships(&start, nullptr);
    target.redistributeBorderSpaceToRelationships(&end, nullptr);
    return {start, end};
}

std::vector<_PWPoint> routeToItself(PWDiagramTableBase& box) {
    constexpr int kRoomForLoop = 50;
    const _PWRect inner = box.getInnerRect();
    const _PWSize sheet = box.getDiagram()->getRealSheetSize();
    const bool fitsRight = PWMaxX(inner) + kRoomForLoop < sheet.width;
    _PWPoint start = ring::middleOf(inner, fitsRight ? PWDirectionRight : PWDirectionLeft, sheet);
    _PWPoint end = start;
    box.redistributeBorderSpaceToRelationships(&start, &end);
    return {start, end};
}

/// The diagonal step of length `distance` that keeps `bend` on the side of the route that `placed`, the shifted
/// `previous`, is on.
_PWPoint bendShift(_PWPoint previous, _PWPoint bend, _PWPoint next, _PWPoint placed, int distance) {
    if (bend.y == previous.y) {
        const int dy = previous.y <= placed.y ? distance : -distance;
        const bool turnsLeft = (previous.x > bend.x && next.y > bend.y) || (previous.x < bend.x && next.y < bend.y);
        return {turnsLeft ? dy : -dy, dy};
    }
    const int dx = previous.x <= placed.x ? distance : -distance;
    const bool turnsLeft = (previous.y > bend.y && next.x < bend.x) || (previous.y < bend.y && next.x > bend.x);
    return {dx, turnsLeft ? -dx : dx};
}

/// The route, of at least two points, shifted sideways to be line `index` of `count` parallel ones (`index` below
/// `count`, so the shift stays within the bundle).
std::vector<_PWPoint> parallelTo(const std::vector<_PWPoint>& route, int count, int index) {
    constexpr double kBundleWidth = 60;
    const int shift = static_cast<int>(((count - 1) / 2.0 - index) / count * kBundleWidth);
    std::vector<_PWPoint> line = route;

    if (route[0].x == route[1].x) {
        line[0].x += shift;
    } else if (route[0].y == route[1].y) {
        line[0].y += shift;
    }
    const std::size_t last = route.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        line[i] = route[i] + bendShift(route[i - 1], route[i], route[i + 1], line[i - 1], std::abs(shift));
    }
    if (route[last].x == route[last - 1].x) {
        line[last].x = line[last - 1].x;
    } else if (route[last].y == route[last - 1].y) {
        line[last].y = line[last - 1].y;
    }
    return line;
}

}  // namespace

std::span<const _PWPoint> PWDiagramRelationBase::bends() const {
    if (m_vertices.size() <= 2) return {};
    return std::span(m_vertices).subspan(1, m_vertices.size() - 2);
}

const _PWPoint* PWDiagramRelationBase::getVerticeAtIndex(int index) const {
    return index >= 0 && index <= numberOfLines() ? &m_vertices[index] : nullptr;
}

int PWDiagramRelationBase::getVertexIndex(_PWPoint point) const {
    const auto segment = polyline::segmentAt(m_vertices, point);
    return segment ? *segment + 1 : -1;
}

_PWPoint PWDiagramRelationBase::checkVerticeLinkedToTable(_PWPoint point, const PWDiagramTableBase* box) {
    if (!box) return point;
    const _PWRect ring = ring::lines(box->getInnerRect(), box->getDiagram()->getRealSheetSize());
    const int left = point.x - PWMinX(ring);
    const int right = PWMaxX(ring) - point.x;
    const int top = point.y - PWMinY(ring);
    const int bottom = PWMaxY(ring) - point.y;
    // A negative distance means that the point is outside; beyond a corner only x is corrected.
    const int sideways = std::min(left, right);
    if (sideways < 0 || sideways <= std::min(top, bottom))
        return {left <= right ? PWMinX(ring) : PWMaxX(ring), point.y};
    return {point.x, top <= bottom ? PWMinY(ring) : PWMaxY(ring)};
}

/// Every list of vertices comes in here. None stays off the sheet, where it could not be reached.
void PWDiagramRelationBase::replaceVertices(std::span<const _PWPoint> vertices) {
    if (numberOfLines() > 0) invalidateSurface();
    endChange();
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    // Built aside, since the points may be the connector's own.
    VertexList clamped;
    clamped.reserve(vertices.size());
    for (const _PWPoint vertex : vertices) clamped.push_back(polyline::clampToSheet(vertex, sheet));
    m_vertices = std::move(clamped);
    m_sourcePlug->updateDirection(PWDirectionNone);
    m_targetPlug->updateDirection(PWDirectionNone);
    invalidateSurface();
}

void PWDiagramRelationBase::initVertices() {
    if (!m_sourceBox || !m_targetBox) return;
    if (numberOfLines() > 0) invalidateSurface();
    // Without a segment, the old ends take up no places on the boxes.
    m_vertices.resize(1);
    replaceVertices(m_sourceBox == m_targetBox ? routeToItself(*m_sourceBox)
                                               : routeBetween(*m_sourceBox, *m_targetBox));
}

void PWDiagramRelationBase::setVertices(std::vector<_PWPoint> points) {
    setVertices(std::move(points), 1, 0, true);
}

void PWDiagramRelationBase::setVertices(std::vector<_PWPoint> points, int count, int index, bool forward) {
    if (points.size() < 2) return initVertices();
    for (_PWPoint& point : points) point = reached(point);
    if (count >= 2) {
        // A place outside the bundle is its nearest line.
        points = parallelTo(points, count, std::clamp(index, 0, count - 1));
        if (!forward) std::reverse(points.begin(), points.end());
    }
    points.front() = checkVerticeLinkedToTable(points.front(), m_sourceBox);
    points.back() = checkVerticeLinkedToTable(points.back(), m_targetBox);
    replaceVertices(points);
}

void PWDiagramRelationBase::restoreVertices(std::span<const _PWPoint> points) {
    if (points.size() < 2) return initVertices();
    replaceVertices(points);
}

void PWDiagramRelationBase::putBackVertices(std::span<const _PWPoint> points) {
    if (points.size() < 2) return initVertices();
    // On the sheet, as a load holds them: the ends of any vertices that the connector had lie there already.
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    const _PWPoint source = polyline::clampToSheet(points.front(), sheet);
    const _PWPoint target = polyline::clampToSheet(points.back(), sheet);
    replaceVertices(points);
    // Finding their sides pulls the ends onto them; an end that was stored a unit off stays where it was.
    m_vertices.front() = source;
    m_vertices.back() = target;
    m_sourcePlug->updatePosition();
    m_targetPlug->updatePosition();
    invalidateSurface();
}

PWStatus PWDiagramRelationBase::insertVertice(_PWPoint point, int index) {
    if (index < 1 || index > numberOfLines()) return PWStatusSuccess;
    // On the sheet, as a frame is kept: a bend beyond it would stop the sheet from ever shrinking back.
    m_vertices.insert(m_vertices.begin() + index, polyline::clampToSheet(point, getDiagram()->getRealSheetSize()));
    invalidateSurface();
    return PWStatusSuccess;
}

/// Removes the vertices from `first` up to, but not including, `last`.
void PWDiagramRelationBase::eraseBends(int first, int last) {
    invalidateSurface();
    m_vertices.erase(m_vertices.begin() + first, m_vertices.begin() + last);
}

PWStatus PWDiagramRelationBase::deleteVertice(int index) {
    if (index >= 1 && index < numberOfLines()) eraseBends(index, index + 1);
    return PWStatusSuccess;
}

PWStatus PWDiagramRelationBase::deleteAllMiddleVertices() {
    if (numberOfLines() > 1) eraseBends(1, numberOfLines());
    return PWStatusSuccess;
}

void PWDiagramRelationBase::offset(int dx, int dy) {
    invalidateSurface();
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    const _PWPoint by{reached(dx), reached(dy)};
    for (int i = 1; i < numberOfLines(); ++i) m_vertices[i] = polyline::clampToSheet(m_vertices[i] + by, sheet);
    m_sourcePlug->updateDirection(PWDirectionNone);
    m_targetPlug->updateDirection(PWDirectionNone);
    invalidateSurface();
}

void PWDiagramRelationBase::commitChange(CMDList* commands) {
    registerCmdChangeVertices(commands);
    endChange();
}

bool PWDiagramRelationBase::saveForEdit() {
    if (checkIfHaveOriginalVertices()) return false;
    saveOriginalVertices();
    return true;
}

PWStatus PWDiagramRelationBase::commitIfLinesDiffer(int oldLines, bool savedForEdit, CMDList* commands) {
    if (numberOfLines() != oldLines) {
        commitChange(commands);
        getDiagram()->flushDirtyRect();
    } else if (savedForEdit) {
        // Nothing changed: what the edit saved must not stay behind for a later step or cancel.
        clearOriginalVertices();
    }
    return PWStatusSuccess;
}

PWStatus PWDiagramRelationBase::cmdAddVertice(_PWPoint point, int index) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const int lines = numberOfLines();
    if (auto status = rules::ask(*getModel(), rules::newVertex(index, lines)); failed(status)) return status;
    const bool saved = saveForEdit();
    insertVertice(point, index);
    return commitIfLinesDiffer(lines, saved, nullptr);
}

PWStatus PWDiagramRelationBase::cmdDeleteVertice(int index) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const int lines = numberOfLines();
    if (auto status = rules::ask(*getModel(), rules::middleVertex(index, lines)); failed(status)) return status;
    const bool saved = saveForEdit();
    deleteVertice(index);
    return commitIfLinesDiffer(lines, saved, nullptr);
}

PWStatus PWDiagramRelationBase::cmdDeleteAllMiddleVertices(CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const int lines = numberOfLines();
    const bool saved = saveForEdit();
    deleteAllMiddleVertices();
    return commitIfLinesDiffer(lines, saved, commands);
}

PWStatus PWDiagramRelationBase::cmdOffset(int dx, int dy, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    saveOriginalVertices();
    offset(dx, dy);
    commitChange(commands);
    return PWStatusSuccess;
}
