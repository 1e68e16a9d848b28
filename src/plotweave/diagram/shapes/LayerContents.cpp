/*
 * Finds what belongs to a layer by geometry alone and fits the layer around it. Membership is not
 * stored but computed at each call from the present rectangles, so it changes as soon as something
 * moves. cmdSizeToFit gathers the contents, measures them and, when the new frame would pass the
 * top or left edge, first shifts them through shiftObjects.
 */
#include <algorithm>
#include <unordered_set>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/ObjectEdit.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/model/OwnObjects.h"

using namespace plotweave;

namespace {

using Objects = PWDiagram::Objects;

/// Whether `object` is the name of a connector whose source end, which the name follows, moves with `moved`.
bool followsOneOf(const PWDiagramObject& object, const std::unordered_set<const PWDiagramObject*>& moved) {
    const PWDiagramRelationBase* connector = asConnector(ownerOfName(object));
    return connector && moved.contains(connector->getSourceDTable());
}

void shiftObjects(const Objects& objects, _PWPoint offset, CMDList* commands) {
    const std::unordered_set<const PWDiagramObject*> moved(objects.begin(), objects.end());
    for (PWDiagramObject* object : objects) {
        if (PWDiagramLine* line = asLine(object)) {
            // The vertices must be saved before the move, as the undo step is recorded from them.
            line->saveOriginalVertices();
            line->moveObject(offset.x, offset.y);
            recordAndFlush<CMDChangeLineVertices>(line, commands, line->getOriginalVertices(), -1, false);
            line->clearOriginalVertices();  // The step holds them.
        } else if (!followsOneOf(*object, moved)) {
            object->cmdSetObjectRect(PWOffsetRect(object->getRect(), offset.x, offset.y), commands);
        }
    }
}

}  // namespace

void PWDiagramLayer::getRelatedObjects(Objects& out) const {
    getRelatedLayers(out);
    getRelatedShapes(out);
}

void PWDiagramLayer::getRelatedLayers(Objects& out) const {
    for (PWDiagramObject* layer : *getDiagram()->getGroups()) {
        // A layer's own rectangle equals m_rect, so this keeps it out of its own contents, along
        // with any layer of exactly the same frame.
        if (layer->getRect() != m_rect && PWContainsRect(m_rect, layer->getRect())) out.push_back(layer);
    }
}

void PWDiagramLayer::getRelatedShapes(Objects& out) const {
    const auto holds = [this](const PWDiagramObject* object) {
        return object && PWContainsRect(m_rect, object->getRect());
    };
    for (PWDiagramObject* shape : *getDiagram()->getShapes()) {
        if (holds(shape)) out.push_back(shape);
    }
    for (PWDiagramObject* object : *getDiagram()->getRelations()) {
        const PWDiagramRelationBase* connector = asConnector(object);
        // One end inside is enough, and an end that is null counts as outside.
        if (holds(connector->getSourceDTable()) || holds(connector->getTargetDTable())) out.push_back(object);
    }
}

PWStatus PWDiagramLayer::cmdSizeToFit(CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    constexpr int kGap = 20;
    Objects contents;
    getRelatedObjects(contents);
    // Connectors follow their boxes, so they neither widen the frame nor get shifted on their own.
    std::erase_if(contents, asConnector);
    if (contents.empty()) return getModel()->succeed();

    _PWRect fit = PWInsetRect(boundsOf(contents), -kGap, -kGap);
    _PWPoint shift;
    if (hasTitle()) {
        fit = rectFromEdges(PWMinX(fit), PWMinY(fit) - titleHeight(), PWMaxX(fit), PWMaxY(fit));
        // A left edge at -30 gives a shift of 30, and an edge at 0 or beyond gives none.
        shift = {std::max(0, -PWMinX(fit)), std::max(0, -PWMinY(fit))};
    }
    if (shift == _PWPoint{}) return cmdSetObjectRect(fit, commands);

    CommandCollector steps(getModel());
    shiftObjects(contents, shift, steps.list());
    cmdSetObjectRect(fit, steps.list());
    // With a caller's list the steps join it. Otherwise they become one commit named after the
    // last step, and the test for empty guards the back() below.
    if (commands || steps.empty()) return steps.commitEach(commands);
    return steps.commit(nullptr, getDiagram(), steps.list()->back()->getDescription());
}
