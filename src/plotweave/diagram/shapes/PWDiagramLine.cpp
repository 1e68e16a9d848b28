/*
 * Holds a line as a list of two or more vertices kept on the sheet, and edits, hit-tests and
 * styles it. Whatever changes the vertices must end in `setRect`, which derives both bounding
 * rectangles from them and asks for the repaint. The `cmd` methods for vertices save the old list,
 * make the change directly and then let `recordVertexEdit` turn it into one undo step. Hit tests
 * give the index of a vertex, or of the vertex that ends the segment hit, and the methods that add
 * and delete vertices build on that number.
 */
#include "plotweave/diagram/shapes/PWDiagramLine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectEdit.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/commands/LineStyleCommands.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"

using namespace plotweave;

namespace {

/// As much of `offset` as keeps the span from `low` to `high` between 0 and `limit`.
int offsetWithin(int offset, int low, int high, int limit) {
    offset = reached(offset);
    // For a span from 10 to 60 and a limit of 100, an offset of -30 becomes -10 and one of 70
    // becomes 40.
    if (low + offset <= 0) return -low;
    return std::min(offset, limit - high);
}

}  // namespace

PWDiagramLine::PWDiagramLine(PWDiagram* diagram, const std::vector<_PWPoint>* vertices, const std::string& name,
                             PWDiagramShapeType type)
    : PWDiagramShape(diagram, {0, 0}, name, type) {
    // Held on the sheet as every change of a vertex holds it, also where a host or a record gives the points.
    const _PWSize sheet = diagram->getRealSheetSize();
    if (vertices) m_vertices = *vertices;
    for (_PWPoint& vertex : m_vertices) vertex = polyline::clampToSheet(vertex, sheet);
    // A line needs two ends. A single point is kept as the start, and no point at all means (0,
    // 0). The start is moved left where the default length would pass the right edge, as clamping
    // the second end would otherwise shorten the line.
    if (m_vertices.size() < 2) {
        _PWPoint start = m_vertices.empty() ? _PWPoint{} : m_vertices.front();
        start.x = std::min(start.x, sheet.width - kDefaultLength);
        m_vertices = {start, polyline::clampToSheet(snappedFor(*this, start + _PWPoint{kDefaultLength, 0}), sheet)};
    }
    setRect();
    // An arrow is not complete yet, and announces itself.
    if (type == PWDiagramShapeTypeLine) PWDiagramObject::rename(name);
}

void PWDiagramLine::setRect() {
    // Called both before and after the bounds change: the first call still meets the old
    // rectangles and the second the new ones, so that the line is repainted where it was and where
    // it is now.
    invalidateSurface();
    m_vertexBounds = polyline::bounds(m_vertices);
    // A vertical or horizontal line has no extent in one direction. It gets the line width there,
    // so that its bounds are not empty: (10, 20) to (60, 20) with width 1 is 50 x 1.
    if (m_vertexBounds.size.width == 0) m_vertexBounds.size.width = m_lineWidth;
    if (m_vertexBounds.size.height == 0) m_vertexBounds.size.height = m_lineWidth;
    m_vertexRectBounds = {};
    for (int i = 0; i < numberOfVertices(); ++i) {
        m_vertexRectBounds = PWUnionRect(m_vertexRectBounds, getVertexBoundedRect(i));
    }
    invalidateSurface();
    if (getSelected()) getModel()->notifyPropertiesChanged(this);
}

_PWRect PWDiagramLine::getRepaintRect() const {
    // A negative inset enlarges the rectangle. An empty one stays empty instead of growing into an
    // area at the origin.
    return PWIsEmptyRect(m_vertexRectBounds) ? _PWRect{} : PWInsetRect(m_vertexRectBounds, -kOverhang, -kOverhang);
}

_PWSize PWDiagramLine::getDefaultSize() const {
    return {kDefaultLength, 0};
}

_PWSize PWDiagramLine::getMinimumSize() const {
    return snappedFor(*this, PWMakeSize(5, 5));
}

_PWRect PWDiagramLine::getResizeButtonRect(int index) const {
    return polyline::handleRect(getVertexPointAtIndex(index));
}

_PWRect PWDiagramLine::getVertexBoundedRect(int index) const {
    // A square cap on a bold line reaches past the end vertex, so the rectangle there grows by 1
    // on each side. The repaint bounds and the hit tests both use it.
    const int capOverhang = isEndVertex(index) && getBold() && m_capStyle == PWLineCapStyleSquare ? 1 : 0;
    return PWInsetRect(getResizeButtonRect(index), -capOverhang, -capOverhang);
}

_PWPoint PWDiagramLine::getVertexPointAtIndex(int index) const {
    // An index out of range gives (0, 0), which looks the same as a vertex at the origin, so
    // callers have to check the index where that matters.
    return index >= 0 && index < numberOfVertices() ? m_vertices[static_cast<std::size_t>(index)] : _PWPoint{};
}

void PWDiagramLine::setVertexPointAtIndex(int index, _PWPoint point) {
    if (index < 0 || index >= numberOfVertices()) return;
    // Stores the point alone. The bounds are out of date until the caller runs `setRect`, which
    // `moveObject` does once after its loop.
    m_vertices[static_cast<std::size_t>(index)] = polyline::clampToSheet(point, getDiagram()->getRealSheetSize());
}

void PWDiagramLine::assignVertices(const std::vector<_PWPoint>* vertices) {
    // A list too short to be a line is ignored, and the present vertices stay.
    if (!vertices || vertices->size() < 2) return;
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    m_vertices.clear();
    for (const _PWPoint vertex : *vertices) m_vertices.push_back(polyline::clampToSheet(vertex, sheet));
    setRect();
}

bool PWDiagramLine::addVertex(_PWPoint point, int index) {
    const _PWPoint vertex = polyline::clampToSheet(snappedFor(*this, point), getDiagram()->getRealSheetSize());
    // The new vertex goes before the one at `index`, so it can become the first but never the
    // last: with three vertices, an index of 7 is taken as 2, and the old end remains the end.
    m_vertices.insert(m_vertices.begin() + std::clamp(index, 0, numberOfVertices() - 1), vertex);
    setRect();
    return true;
}

bool PWDiagramLine::addVertex(_PWPoint point) {
    // A miss gives -1 and the first vertex 0; neither has a segment before it, so nothing is
    // added. A hit between vertices 1 and 2 gives 2, and the insertion at 2 lands between them.
    // The foot of the perpendicular puts the new vertex on the segment, so the line does not jump
    // to the pointer, though the grid may still shift it.
    const int end = ptInLine(point);
    if (end < 1) return false;
    return addVertex(polyline::footOfPerpendicular(point, getVertexPointAtIndex(end - 1), getVertexPointAtIndex(end)),
                     end);
}

bool PWDiagramLine::deleteVertex(int index) {
    if (numberOfVertices() <= 2) return false;
    // An index outside the list is brought to the nearest end, so -1 would delete the first
    // vertex.
    m_vertices.erase(m_vertices.begin() + std::clamp(index, 0, numberOfVertices() - 1));
    setRect();
    return true;
}

bool PWDiagramLine::deleteVertex(_PWPoint point) {
    // A miss must be caught here, because the overload for an index would turn -1 into 0 and
    // delete the start of the line.
    const int index = ptOnVertex(point);
    // The area around an arrow's end can cover the handle of a bend, and then the bend is meant.
    return index >= 0 && deleteVertex(polyline::handleAt(m_vertices, point).value_or(index));
}

bool PWDiagramLine::deleteAllVertices() {
    if (numberOfVertices() <= 2) return false;
    // The range leaves out both ends: A, B, C, D becomes A, D.
    m_vertices.erase(m_vertices.begin() + 1, m_vertices.end() - 1);
    setRect();
    return true;
}

PWStatus PWDiagramLine::cmdAddVertex(_PWPoint point) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    saveOriginalVertices();
    // The edit is made while the argument is evaluated, after the old vertices were saved and
    // before the step is recorded. Saving later would record the new vertices as the old ones.
    return recordVertexEdit(addVertex(point));
}

PWStatus PWDiagramLine::cmdDeleteVertex(_PWPoint point) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    saveOriginalVertices();
    return recordVertexEdit(deleteVertex(point));
}

PWStatus PWDiagramLine::cmdDeleteAllVertices() {
    if (auto status = requireInModel(*this); failed(status)) return status;
    saveOriginalVertices();
    return recordVertexEdit(deleteAllVertices());
}

PWStatus PWDiagramLine::recordVertexEdit(bool changed) {
    // The vertices saved for the edit are spent with it: its step holds them, and a later cancel must not put them
    // back.
    const std::vector<_PWPoint> before = std::exchange(m_originalVertices, {});
    // A click that missed, or a line already down to two vertices, is no failure and leaves no
    // step in the history.
    if (!changed) return PWStatusSuccess;
    return recordAndFlush<CMDChangeLineVertices>(this, nullptr, &before, -1, false);
}

PWStatus PWDiagramLine::moveObject(int dx, int dy) {
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    // Measured afresh because `m_vertexBounds` is padded with the line width. A vertical line on
    // the right edge would seem to lie beyond the sheet and be pushed back.
    const _PWRect bounds = polyline::bounds(m_vertices);
    // One offset is limited for the whole line before it is applied. If each vertex were merely
    // clamped, those at the edge would stop while the others went on, and the line would change
    // its shape.
    const _PWPoint offset = {offsetWithin(dx, PWMinX(bounds), PWMaxX(bounds), sheet.width),
                             offsetWithin(dy, PWMinY(bounds), PWMaxY(bounds), sheet.height)};
    for (int i = 0; i < numberOfVertices(); ++i) setVertexPointAtIndex(i, getVertexPointAtIndex(i) + offset);
    setRect();
    return PWStatusSuccess;
}

bool PWDiagramLine::ptInLineSegment(_PWPoint point, _PWPoint a, _PWPoint b) const {
    return polyline::onSegment(point, a, b);
}

int PWDiagramLine::ptInLine(_PWPoint point) const {
    if (!getVisible() || !PWPointInRect(point, getDirtyRect())) return -1;
    for (int i = 0; i < numberOfVertices(); ++i) {
        // Each vertex is tried before the segment that ends in it, and both give the same index.
        // The first match from the start of the line wins, also where the line crosses itself.
        if (ptOnVertex(point, i)) return i;
        if (i > 0 && ptInLineSegment(point, getVertexPointAtIndex(i - 1), getVertexPointAtIndex(i))) return i;
    }
    return -1;
}

int PWDiagramLine::ptOnVertex(_PWPoint point) const {
    if (!PWPointInRect(point, getDirtyRect())) return -1;
    for (int i = 0; i < numberOfVertices(); ++i) {
        if (ptOnVertex(point, i)) return i;
    }
    return -1;
}

bool PWDiagramLine::ptOnVertex(_PWPoint point, int index) const {
    return getVisible() && PWPointInRect(point, getVertexBoundedRect(index));
}

bool PWDiagramLine::inLine(_PWRect asked) const {
    // A host may ask of any rectangle at all.
    const _PWRect rect = reached(asked);
    // A cheap test against the whole line first, so that most rectangles elsewhere never reach the
    // loop.
    if (!getVisible() || !PWIntersectsRect(rect, getDirtyRect())) return false;
    for (int i = 0; i < numberOfVertices(); ++i) {
        if (PWIntersectsRect(rect, getVertexBoundedRect(i))) return true;
        if (i > 0 && segmentTouches(getVertexPointAtIndex(i - 1), getVertexPointAtIndex(i), rect)) return true;
    }
    return false;
}

bool PWDiagramLine::segmentTouches(_PWPoint a, _PWPoint b, _PWRect rect) const {
    // Two units more than the line, to make a thin one easier to hit. With width 1 this is 3, and
    // a vertical line at x = 50 is tested as a strip that starts at 49 and is 3 wide.
    const int thickness = m_lineWidth + 2;
    const _PWPoint ends[] = {a, b};
    const auto [origin, size] = polyline::bounds(ends);
    if (a.x == b.x) return PWIntersectsRect(rect, PWMakeRect(a.x - thickness / 2, origin.y, thickness, size.height));
    if (a.y == b.y) return PWIntersectsRect(rect, PWMakeRect(origin.x, a.y - thickness / 2, size.width, thickness));
    // A slanting line cannot be tested by its bounds, which also cover the empty corners beside
    // it.
    return polyline::crossesRect(a, b, rect, m_lineWidth);
}

bool PWDiagramLine::lineIntersectedRectBorder(const _PWPoint& p1, const _PWPoint& p2, const _PWPoint& a,
                                              const _PWPoint& b) const {
    return polyline::crossesBorder(p1, p2, a, b, m_lineWidth);
}

PWStatus PWDiagramLine::setBold(bool bold) {
    m_lineWidth = bold ? kBoldWidth : 1;
    return PWDiagramShape::setBold(bold);
}

PWStatus PWDiagramLine::setLineWidth(int width) {
    if (width == m_lineWidth) return PWStatusSuccess;
    // A width out of range is brought to the nearest limit and not refused: 0 becomes 1. The bold
    // setting is left as it is.
    m_lineWidth = std::clamp(width, 1, kBoldWidth);
    invalidateSurface();
    return PWStatusSuccess;
}

PWStatus PWDiagramLine::setLineDashStyle(PWLineDashStyle style) {
    // A refused style returns before the member is set, so the line keeps its old look. The cap
    // and join setters follow the same order.
    if (auto status = rules::ask(*getModel(), rules::drawingStyle(style, PWLineDashStyleLongDashDot)); failed(status))
        return status;
    m_dashStyle = style;
    return appearanceDidChange(*this);
}

PWStatus PWDiagramLine::setLineCapStyle(PWLineCapStyle style) {
    if (auto status = rules::ask(*getModel(), rules::drawingStyle(style, PWLineCapStyleFlat)); failed(status))
        return status;
    m_capStyle = style;
    return appearanceDidChange(*this);
}

PWStatus PWDiagramLine::setLineJoinStyle(PWLineJoinStyle style) {
    if (auto status = rules::ask(*getModel(), rules::drawingStyle(style, PWLineJoinStyleRound)); failed(status))
        return status;
    m_joinStyle = style;
    return appearanceDidChange(*this);
}

PWStatus PWDiagramLine::cmdSetLineDashStyle(PWLineDashStyle style) {
    // Nothing is checked here: the rule for styles sits in the setter that is handed over with the
    // present and the wanted value.
    return changeValue<CMDSetDiagramLineDashStyle>(this, &PWDiagramLine::setLineDashStyle, m_dashStyle, style);
}

PWStatus PWDiagramLine::cmdSetLineCapStyle(PWLineCapStyle style) {
    return changeValue<CMDSetDiagramLineCapStyle>(this, &PWDiagramLine::setLineCapStyle, m_capStyle, style);
}

PWStatus PWDiagramLine::cmdSetLineJoinStyle(PWLineJoinStyle style) {
    return changeValue<CMDSetDiagramLineJoinStyle>(this, &PWDiagramLine::setLineJoinStyle, m_joinStyle, style);
}
