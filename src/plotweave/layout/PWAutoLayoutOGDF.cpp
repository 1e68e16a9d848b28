#include "plotweave/layout/PWAutoLayoutOGDF.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/layout/CMDAutoLayout.h"
#include "plotweave/layout/DiagramGraph.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

using Points = std::vector<_PWPoint>;

/// Between the drawings of the two passes.
constexpr int kPassGap = 60;
/// Between the drawing and the block of side objects, and all that the block needs besides its own size.
constexpr int kSideGap = 30;
constexpr int kSideRoom = 80;

/// What is added goes below a wide drawing, and to the right of any other.
bool isWide(_PWRect rect) {
    return PWWidth(rect) > PWHeight(rect);
}

_PWPoint cornerBeyond(_PWRect rect, int gap) {
    return isWide(rect) ? _PWPoint{0, PWMaxY(rect) + gap} : _PWPoint{PWMaxX(rect) + gap, 0};
}

_PWSize largerOf(_PWSize a, _PWSize b) {
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

_PWRect grownBy(_PWRect rect, _PWSize extra) {
    return {rect.origin, {PWWidth(rect) + extra.width, PWHeight(rect) + extra.height}};
}

Points snapped(Points points, _PWPoint offset = {}) {
    for (_PWPoint& point : points) point = PWAutoLayout::snapPoint(point + offset);
    return points;
}

/// Loop `index` of `count` nested ones, from the right side of a box around its corner to the bottom side.
Points selfLoop(_PWRect inner, int count, int index) {
    constexpr double kMiddleDistance = 20;
    constexpr double kBundleWidth = 15;
    const int d = static_cast<int>(((count - 1) / 2.0 - index) / count * kBundleWidth + kMiddleDistance);
    const _PWRect ring = PWDiagramRelationBase::getTableRectWithCardinal(inner);
    const int x = PWMaxX(ring);
    const int y = PWMaxY(ring);
    return {{x, y - 2 * d}, {x + d, y - 2 * d}, {x + d, y + d}, {x - 2 * d, y + d}, {x - 2 * d, y}};
}

/// How far the name stands from the corner of what it names; nowhere, for a name that lies on its connector.
_PWPoint offsetOfName(const PWDiagramObject& name, PWDiagramObject& owner) {
    if (asConnector(&owner) && owner.inRect(name.getRect())) return {};
    return name.getRect().origin - owner.getRect().origin;
}

}  // namespace

/// One run, from the moment the boxes have their sizes. All that it reads of the objects it reads before any moves.
class PWAutoLayoutOGDF::Run {
public:
    Run(PWAutoLayoutOGDF& layout, bool fitSheet, DrawingSettings settings);

    bool needsSecondPass() const { return m_input.graph.hasClusters(); }
    PWStatus firstPass(CMDAutoLayout& pass);
    PWStatus secondPass(CMDAutoLayout& pass);

private:
    struct LinkedName {
        PWDiagramObject* label;
        _PWPoint offset;
    };

    /// The drawing so far, with room for the names of its connectors.
    _PWRect layoutArea() const { return grownBy(m_layoutRect, m_layoutAllowance); }
    /// The far corner of the drawing and the side objects together.
    _PWPoint neededExtent() const;
    PWStatus planSheet(CMDAutoLayout& pass) const;

    void placeObject(CMDList& moves, PWDiagramObject* object, _PWRect frame) const;
    void placeSideObjects(CMDList& moves) const;
    void routeConnectors(CMDList& moves, const GraphDrawing& drawing) const;

    PWAutoLayoutOGDF& m_layout;
    PWDiagram& m_diagram;
    PWModel& m_model;
    const bool m_fitSheet;
    const DrawingSettings m_settings;
    const DiagramGraph m_input;

    std::unordered_map<const PWDiagramObject*, LinkedName> m_linkedNames;  ///< By what they name.
    _PWSize m_layoutAllowance;
    _PWRect m_sideArea;  ///< Where the side objects are before they move, with room for their names.
    _PWRect m_layoutRect;
};

PWAutoLayoutOGDF::Run::Run(PWAutoLayoutOGDF& layout, bool fitSheet, DrawingSettings settings)
    : m_layout(layout),
      m_diagram(*layout.m_diagram),
      m_model(*m_diagram.getModel()),
      m_fitSheet(fitSheet),
      m_settings(settings),
      m_input(m_diagram) {
    _PWSize sideAllowance;
    for (PWDiagramObject* object : *m_diagram.getShapes()) {
        PWDiagramObject* owner = ownerOfName(*object);
        if (!owner) continue;
        const _PWPoint offset = offsetOfName(*object, *owner);
        m_linkedNames.try_emplace(owner, LinkedName{object, offset});
        _PWSize& allowance = layout.isExcludedObject(owner) ? sideAllowance : m_layoutAllowance;
        allowance = largerOf(allowance, {offset.x, offset.y});
    }
    m_sideArea = grownBy(m_diagram.getExtendedObjectsRect(), sideAllowance);
}

PWStatus PWAutoLayoutOGDF::Run::firstPass(CMDAutoLayout& pass) {
    const auto drawing = m_layout.ogdfLayout(m_input.graph, m_settings);
    if (!drawing) return m_model.fail(PWStatusAutoLayoutError);
    m_layoutRect = drawing->bounds;
    if (auto status = planSheet(pass); failed(status)) return status;

    CMDList& moves = *pass.getMoveObjectsCmds();
    for (std::size_t i = 0; i < m_input.clusterLayers.size(); ++i) {
        if (PWDiagramObject* layer = m_input.clusterLayers[i]) placeObject(moves, layer, drawing->clusters[i]);
    }
    for (std::size_t i = 0; i < m_input.nodeBoxes.size(); ++i) {
        PWDiagramTableBase* box = m_input.nodeBoxes[i];
        if (box) placeObject(moves, box, box->getRectByInnerRect(drawing->nodes[i]));
    }
    if (!needsSecondPass()) placeSideObjects(moves);
    routeConnectors(moves, *drawing);
    return m_layout.applyPass(pass);
}

PWStatus PWAutoLayoutOGDF::Run::secondPass(CMDAutoLayout& pass) {
    const auto drawing = m_layout.ogdfLayout(m_input.isolatedGraph, m_settings);
    if (!drawing) return m_model.fail(PWStatusAutoLayoutError);
    const _PWPoint offset = cornerBeyond(m_layoutRect, kPassGap);
    m_layoutRect = PWUnionRect(m_layoutRect, PWOffsetRect(drawing->bounds, offset.x, offset.y));
    if (auto status = planSheet(pass); failed(status)) return status;

    CMDList& moves = *pass.getMoveObjectsCmds();
    for (std::size_t i = 0; i < m_input.isolatedBoxes.size(); ++i) {
        PWDiagramTableBase* box = m_input.isolatedBoxes[i];
        placeObject(moves, box, box->getRectByInnerRect(PWOffsetRect(drawing->nodes[i], offset.x, offset.y)));
    }
    placeSideObjects(moves);
    return m_layout.applyPass(pass);
}

_PWPoint PWAutoLayoutOGDF::Run::neededExtent() const {
    const _PWRect area = layoutArea();
    const _PWSize side = grownBy(m_sideArea, {kSideRoom, kSideRoom}).size;
    if (isWide(area)) return {PWMinX(area) + std::max(PWWidth(area), side.width), PWMaxY(area) + side.height};
    return {PWMaxX(area) + side.width, PWMinY(area) + std::max(PWHeight(area), side.height)};
}

/// Appends the changes of the sheet, or nothing when the drawing cannot be made to fit.
PWStatus PWAutoLayoutOGDF::Run::planSheet(CMDAutoLayout& pass) const {
    const _PWSize page = m_model.getPaper()->getDrawableSize();
    if (page.width < 1 || page.height < 1) return m_model.fail(PWStatusAutoLayoutDimensionTooLarge);

    const _PWPoint extent = neededExtent();
    const _PWSize needed{static_cast<int>(std::ceil(1.0 * extent.x / page.width)),
                         static_cast<int>(std::ceil(1.0 * extent.y / page.height))};
    const _PWSize current = m_diagram.getSheetDimension();
    // Until everything has moved, the sheet must hold both the old places and the new ones.
    const _PWSize roomy = largerOf(needed, current);
    const int longerSide = std::max(roomy.width, roomy.height);
    const bool fits = m_fitSheet ? longerSide <= PWDiagram::kMaxSheetDimension : roomy == current;
    if (!fits) return m_model.fail(PWStatusAutoLayoutDimensionTooLarge);

    if (m_fitSheet) {
        const bool square = m_model.getModelType() == PWModelTypeLiveDatabase;
        m_layout.appendDimension(*pass.getLayoutDimensionCmds(), current, roomy);
        m_layout.appendDimension(*pass.getActualDimensionCmds(), roomy,
                                 square ? _PWSize{longerSide, longerSide} : needed);
    }
    return PWStatusSuccess;
}

void PWAutoLayoutOGDF::Run::placeObject(CMDList& moves, PWDiagramObject* object, _PWRect frame) const {
    frame.origin = snapPoint(frame.origin);
    appendFrame(moves, object, frame);
    if (const auto found = m_linkedNames.find(object); found != m_linkedNames.end()) {
        const auto [label, offset] = found->second;
        appendFrame(moves, label, {snapPoint(frame.origin + offset), label->getRect().size});
    }
}

void PWAutoLayoutOGDF::Run::placeSideObjects(CMDList& moves) const {
    const _PWRect area = layoutArea();
    // A diagram without boxes is drawn as a single dot.
    const bool hasDrawing = PWWidth(area) > 1 && PWHeight(area) > 1;
    const _PWPoint corner = (hasDrawing ? cornerBeyond(area, 0) : _PWPoint{}) + _PWPoint{kSideGap, kSideGap};
    const _PWPoint offset = corner - m_sideArea.origin;

    for (PWDiagramObject* object : *m_diagram.getShapes()) {
        if (!m_layout.isExcludedObject(object)) continue;
        if (PWDiagramLine* line = asLine(object)) {
            const Points vertices = snapped(*line->getVertices(), offset);
            moves.push_back(new CMDChangeLineVertices(line, &vertices, -1, /*givenIsNew=*/true));
        } else {
            placeObject(moves, object, PWOffsetRect(object->getRect(), offset.x, offset.y));
        }
    }
}

void PWAutoLayoutOGDF::Run::routeConnectors(CMDList& moves, const GraphDrawing& drawing) const {
    for (std::size_t edge = 0; edge < m_input.edgeConnectors.size(); ++edge) {
        const DiagramGraph::Connectors& group = m_input.edgeConnectors[edge];
        const Points route = snapped(drawing.routes[edge]);
        const int count = static_cast<int>(group.size());
        for (int i = 0; i < count; ++i) {
            appendRoute(moves, group[i], route, count, i, group[i]->getSourceDTable() == group[0]->getSourceDTable());
        }
    }
    for (std::size_t node = 0; node < m_input.selfConnectors.size(); ++node) {
        const DiagramGraph::Connectors& group = m_input.selfConnectors[node];
        const int count = static_cast<int>(group.size());
        for (int i = 0; i < count; ++i) appendRoute(moves, group[i], snapped(selfLoop(drawing.nodes[node], count, i)));
    }
}

PWStatus PWAutoLayoutOGDF::cmdAutoLayout(bool fitSheet, bool sizeToFit, int spacing, int runs) {
    DrawingSettings settings;
    if (spacing >= 0) settings.separation = spacing;
    if (runs >= 0) settings.runs = runs;

    CommandCollector passes(m_diagram->getModel());
    CMDAutoLayout& first = beginPass(passes);
    if (sizeToFit) {
        if (auto status = sizeObjectsToFit(first.getSizeToFitCmds()); failed(status)) return status;
    }
    Run run(*this, fitSheet, settings);
    if (auto status = run.firstPass(first); failed(status)) return status;
    if (run.needsSecondPass()) {
        if (auto status = run.secondPass(beginPass(passes)); failed(status)) return status;
    }
    return finishRun(passes);
}

PWStatus PWAutoLayoutOGDF::sizeObjectsToFit(CMDList* commands) {
    for (PWDiagramObject* object : *m_diagram->getShapes()) {
        if (const PWDiagramTableBase* box = asBox(object)) {
            const _PWRect fit = box->getFitRect(true);
            appendFrame(*commands, object, {snapPoint(fit.origin), largerOf(fit.size, box->getMinimumSize())});
        }
    }
    return layoutObjects(commands, nullptr, nullptr, nullptr);
}

std::optional<GraphDrawing> PWAutoLayoutOGDF::ogdfLayout(const LayoutGraph& graph, DrawingSettings settings) const {
    return drawGraph(graph, settings);
}
