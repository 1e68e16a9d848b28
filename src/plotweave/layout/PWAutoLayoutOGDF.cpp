/*
 * Lays the diagram out by drawing its boxes and layers as a graph and turning the drawing into
 * commands. `ogdfLayout` builds `m_graph`, draws it into `m_drawing` and copies the places into
 * `m_infos`; `setObjectsLayout` then works from `m_infos` and the diagram, plans the sheet,
 * appends the moves and runs them. The two must alternate, since the second pass overwrites the
 * graph and the drawing and starts from the `layoutRect` that the first one left. Whichever pass
 * is the last also moves the side objects and may shrink the sheet.
 */
#include "plotweave/layout/PWAutoLayoutOGDF.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/layout/CMDAutoLayout.h"
#include "plotweave/model/OwnObjects.h"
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
    // With a gap of 60, a 400 by 200 drawing at the origin gives (0, 260), and a 200 by 400 one
    // gives (260, 0).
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
    // Index 0 is the outermost loop: three loops get 25, 20 and 15, a single one 20. However many
    // there are, `d` stays within 12 to 27.
    const int d = static_cast<int>(((count - 1) / 2.0 - index) / count * kBundleWidth + kMiddleDistance);
    const _PWRect ring = PWDiagramRelationBase::getTableRectWithCardinal(inner);
    const int x = PWMaxX(ring);
    const int y = PWMaxY(ring);
    return {{x, y - 2 * d}, {x + d, y - 2 * d}, {x + d, y + d}, {x - 2 * d, y + d}, {x - 2 * d, y}};
}

/// The far corner of the drawing and the block of side objects together.
_PWPoint neededExtent(_PWRect area, _PWRect sideArea) {
    // The side chosen here must be the one `cornerOfSideBlock` chooses, so both ask `isWide` of
    // the same area. A 400 by 200 drawing at the origin with a 100 by 50 block needs (400, 330).
    const _PWSize side = grownBy(sideArea, {kSideRoom, kSideRoom}).size;
    if (isWide(area)) return {PWMinX(area) + std::max(PWWidth(area), side.width), PWMaxY(area) + side.height};
    return {PWMaxX(area) + side.width, PWMinY(area) + std::max(PWHeight(area), side.height)};
}

_PWPoint cornerOfSideBlock(_PWRect area) {
    // A diagram without boxes is drawn as a single dot.
    const bool hasDrawing = PWWidth(area) > 1 && PWHeight(area) > 1;
    // The 400 by 200 drawing puts the block at (30, 230); without a drawing it starts at (30, 30).
    return (hasDrawing ? cornerBeyond(area, 0) : _PWPoint{}) + _PWPoint{kSideGap, kSideGap};
}

}  // namespace

PWStatus PWAutoLayoutOGDF::cmdAutoLayout(bool fitSheet, bool sizeToFit, int spacing, int runs) {
    if (auto status = requireInModel(*m_diagram); failed(status)) return status;
    // Each early return below leaves the run uncommitted, so a failing second pass also takes back
    // the first and the resized boxes.
    CommandCollector run(m_diagram->getModel());
    CMDAutoLayout& first = beginPass(run);
    if (sizeToFit) {
        if (auto status = sizeObjectsToFit(first.getSizeToFitCmds()); failed(status)) return status;
    }
    if (auto status = runPass(first, fitSheet, spacing, runs, /*secondPass=*/false); failed(status)) return status;
    if (m_hasClusters) {
        CMDAutoLayout& second = beginPass(run);
        if (auto status = runPass(second, fitSheet, spacing, runs, /*secondPass=*/true); failed(status)) return status;
    }
    return finishRun(run);
}

PWStatus PWAutoLayoutOGDF::sizeObjectsToFit(CMDList* commands) {
    if (auto status = requireLists({commands}); failed(status)) return status;
    BoxFrames frames;
    for (PWDiagramObject* object : *m_diagram->getShapes()) {
        if (PWDiagramTableBase* box = asBox(object)) {
            const _PWRect fit = box->getFitRect(true);
            // Only the origin is snapped. A fit of 80 by 20 with a minimum of 100 by 15 gives 100
            // by 20: each side takes its own maximum.
            frames.emplace_back(box, _PWRect{snapPoint(fit.origin), largerOf(fit.size, box->getMinimumSize())});
        }
    }
    return fitBoxes(*commands, frames);
}

PWStatus PWAutoLayoutOGDF::runPass(CMDAutoLayout& pass, bool fitSheet, int spacing, int runs, bool secondPass) {
    if (!ogdfLayout(spacing, runs, secondPass)) return m_diagram->getModel()->fail(PWStatusAutoLayoutError);
    return endPass(pass, setObjectsLayout(nullptr, pass.getLayoutDimensionCmds(), pass.getMoveObjectsCmds(),
                                          pass.getActualDimensionCmds(), fitSheet, secondPass));
}

// Drawing.

bool PWAutoLayoutOGDF::ogdfLayout(int spacing, int runs, bool secondPass) {
    DrawingSettings settings;
    if (spacing >= 0) settings.separation = spacing;
    if (runs >= 0) settings.runs = runs;

    bool hasClusters = false;
    if (!(secondPass ? setOGDFInputSecondPass() : setOGDFInput(hasClusters))) return false;
    // A failed drawing leaves this empty, which the readers below report as false.
    m_drawing = draw(m_graph, settings);
    return secondPass ? getOGDFOutputSecondPass(kPassGap) : getOGDFOutput(hasClusters);
}

std::optional<GraphDrawing> PWAutoLayoutOGDF::draw(const LayoutGraph& graph, DrawingSettings settings) const {
    return drawGraph(graph, settings);
}

void PWAutoLayoutOGDF::createLayoutInfos() {
    // Resizing keeps the places already read and only pads or cuts the rest, so the loops over
    // objects can index these lists without a check.
    m_infos.nodeRects.resize(m_infos.nodeObjects.size());
    m_infos.isolatedRects.resize(m_infos.isolatedBoxes.size());
    m_infos.clusterRects.resize(m_infos.clusterLayers.size());
    m_infos.edgeBends.resize(m_infos.edgeRelationGroups.size());
}

bool PWAutoLayoutOGDF::getOGDFOutput(bool hasClusters) {
    if (!m_drawing) return false;
    m_infos.nodeRects = m_drawing->nodes;
    m_infos.edgeBends = m_drawing->routes;
    if (hasClusters) m_infos.clusterRects = m_drawing->clusters;
    m_infos.layoutRect = m_drawing->bounds;
    return true;
}

bool PWAutoLayoutOGDF::getOGDFOutputSecondPass(int gap) {
    if (!m_hasClusters || !m_drawing) return false;
    // The offset must be taken before `layoutRect` grows below. A first drawing of 400 by 200 and
    // a second of 100 by 50, both at the origin, with a gap of 60 give a union of 400 by 310.
    const _PWPoint offset = cornerBeyond(m_infos.layoutRect, gap == -1 ? kPassGap : gap);
    m_infos.isolatedRects = m_drawing->nodes;
    for (_PWRect& frame : m_infos.isolatedRects) frame = PWOffsetRect(frame, offset.x, offset.y);
    m_infos.layoutRect = PWUnionRect(m_infos.layoutRect, PWOffsetRect(m_drawing->bounds, offset.x, offset.y));
    return true;
}

// Applying the result.

PWStatus PWAutoLayoutOGDF::setObjectsLayout(CMDList* /*sizeToFitCmds*/, CMDList* layoutDimensionCmds,
                                            CMDList* moveObjectsCmds, CMDList* actualDimensionCmds, bool fitSheet,
                                            bool secondPass) {
    if (auto status = requireLists({layoutDimensionCmds, moveObjectsCmds}); failed(status)) return status;
    createLayoutInfos();
    const _PWRect area = grownBy(m_infos.layoutRect, nameAllowance(/*ofSideObjects=*/false));
    const _PWRect sideArea = grownBy(m_diagram->getExtendedObjectsRect(), nameAllowance(/*ofSideObjects=*/true));
    // Without clusters the first pass is the last; with them, the second is.
    const bool isLastPass = secondPass == m_hasClusters;
    const PWStatus status = planSheet(neededExtent(area, sideArea), fitSheet, *layoutDimensionCmds,
                                      isLastPass ? actualDimensionCmds : nullptr);
    if (failed(status)) return status;

    CMDList& moves = *moveObjectsCmds;
    if (secondPass) {
        placeBoxes(moves, m_infos.isolatedBoxes, m_infos.isolatedRects);
    } else {
        for (std::size_t i = 0; i < m_infos.clusterLayers.size(); ++i) {
            if (PWDiagramLayer* layer = m_infos.clusterLayers[i]) placeObject(moves, layer, m_infos.clusterRects[i]);
        }
        placeBoxes(moves, m_infos.nodeObjects, m_infos.nodeRects);
    }
    // One offset for the whole block keeps its objects in place relative to each other, up to
    // snapping. A block at (500, 40) that belongs at (30, 230) moves by (-470, 190).
    if (isLastPass) moveSideObjects(moves, cornerOfSideBlock(area) - sideArea.origin);
    if (!secondPass) routeConnectors(moves);
    return layoutObjects(nullptr, layoutDimensionCmds, moveObjectsCmds, actualDimensionCmds);
}

_PWSize PWAutoLayoutOGDF::nameAllowance(bool ofSideObjects) const {
    _PWSize allowance;
    for (const auto& [owner, entry] : m_infos.linkedNameOffsets) {
        if (isExcludedObject(ownerOfName(*entry.first)) == ofSideObjects) allowance = largerOf(allowance, entry.second);
    }
    return allowance;
}

/// Appends the changes of the sheet, or nothing when it cannot be made to reach `extent`.
PWStatus PWAutoLayoutOGDF::planSheet(_PWPoint extent, bool fitSheet, CMDList& layoutDimension,
                                     CMDList* actualDimension) const {
    PWModel& model = *m_diagram->getModel();
    const _PWSize page = model.getPaper()->getDrawableSize();
    // Guards the divisions below, as a page without size would divide by zero.
    if (page.width < 1 || page.height < 1) return model.fail(PWStatusAutoLayoutDimensionTooLarge);

    // An extent of 1100 by 700 on pages of 500 by 700 needs 3 by 1.
    const _PWSize needed{static_cast<int>(std::ceil(1.0 * extent.x / page.width)),
                         static_cast<int>(std::ceil(1.0 * extent.y / page.height))};
    const _PWSize current = m_diagram->getSheetDimension();
    // Until everything has moved, the sheet must hold both the old places and the new ones.
    const _PWSize roomy = largerOf(needed, current);
    const int longerSide = std::max(roomy.width, roomy.height);
    // A sheet that may not change must already hold the result: `roomy` equals `current` just when
    // neither side of `needed` is larger.
    const bool fits = fitSheet ? longerSide <= PWDiagram::kMaxSheetDimension : roomy == current;
    if (!fits) return model.fail(PWStatusAutoLayoutDimensionTooLarge);

    if (fitSheet) {
        const bool square = model.getModelType() == PWModelTypeLiveDatabase;
        appendDimension(layoutDimension, current, roomy);
        if (actualDimension) {
            // From 4 by 4 pages with 3 by 1 needed, the sheet shrinks to 3 by 1, but that of a
            // live database stays 4 by 4, as `longerSide` counts the current size too.
            appendDimension(*actualDimension, roomy, square ? _PWSize{longerSide, longerSide} : needed);
        }
    }
    return PWStatusSuccess;
}

void PWAutoLayoutOGDF::placeObject(CMDList& moves, PWDiagramObject* object, _PWRect frame) const {
    // Snapped first, so that the linked name is placed from where the object really lands.
    frame.origin = snapPoint(frame.origin);
    appendFrame(moves, object, frame);
    setLinkedNameLayoutCmds(object, frame, &moves);
}

void PWAutoLayoutOGDF::placeBoxes(CMDList& moves, const std::vector<PWDiagramTableBase*>& boxes,
                                  const std::vector<_PWRect>& innerFrames) const {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The graph's frames are inner ones, and the box works out its full frame. Null entries
        // stay in the list because box `i` goes with frame `i`.
        if (boxes[i]) placeObject(moves, boxes[i], boxes[i]->getRectByInnerRect(innerFrames[i]));
    }
}

void PWAutoLayoutOGDF::setLinkedNameLayoutCmds(PWDiagramObject* object, _PWRect newFrame, CMDList* commands) const {
    const LinkedNameOffset* entry = getLabelOffsetWithLinkedObject(object);
    if (!entry || !commands) return;
    const auto [name, offset] = *entry;
    // The name keeps its old distance: an object going to (200, 100) with an offset of (0, -20)
    // puts it at (200, 80), before the snap.
    const _PWPoint origin = snapPoint(newFrame.origin + _PWPoint{offset.width, offset.height});
    appendFrame(*commands, name, {origin, name->getRect().size});
}

const PWAutoLayoutOGDF::LinkedNameOffset* PWAutoLayoutOGDF::getLabelOffsetWithLinkedObject(
    const PWDiagramObject* object) const {
    const auto found = m_infos.linkedNameOffsets.find(object);
    return found == m_infos.linkedNameOffsets.end() ? nullptr : &found->second;
}

void PWAutoLayoutOGDF::moveSideObjects(CMDList& moves, _PWPoint offset) const {
    for (PWDiagramObject* object : *m_diagram->getShapes()) {
        if (!isExcludedObject(object)) continue;
        if (PWDiagramLine* line = asLine(object)) {
            // A line is moved by its points instead of its frame, each snapped by itself.
            const Points vertices = snapped(*line->getVertices(), offset);
            moves.push_back(new CMDChangeLineVertices(line, &vertices, -1, /*givenIsNew=*/true));
        } else {
            placeObject(moves, object, PWOffsetRect(object->getRect(), offset.x, offset.y));
        }
    }
}

void PWAutoLayoutOGDF::routeConnectors(CMDList& moves) const {
    for (std::size_t edge = 0; edge < m_infos.edgeRelationGroups.size(); ++edge) {
        const Connectors& group = m_infos.edgeRelationGroups[edge];
        const Points route = snapped(m_infos.edgeBends[edge]);
        const int count = static_cast<int>(group.size());
        for (int i = 0; i < count; ++i) {
            // The route has the direction of the group's first connector. If that goes from A to
            // B, one from B to A gets `forward` false.
            appendRoute(moves, group[i], route, count, i, group[i]->getSourceDTable() == group[0]->getSourceDTable());
        }
    }
    for (std::size_t node = 0; node < m_infos.selfRelationGroups.size(); ++node) {
        const Connectors& group = m_infos.selfRelationGroups[node];
        const int count = static_cast<int>(group.size());
        for (int i = 0; i < count; ++i) {
            // `selfLoop` already sets the loops apart, so each has a route of its own and shares
            // it with none.
            appendRoute(moves, group[i], snapped(selfLoop(m_infos.nodeRects[node], count, i)));
        }
    }
}
