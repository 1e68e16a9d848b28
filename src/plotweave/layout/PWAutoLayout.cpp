/*
 * Turns a computed layout into commands on the diagram, and takes back what ran when one fails. A
 * pass is opened by `beginPass`, its lists are filled through the `append` helpers,
 * `layoutObjects` runs them in a fixed order, and `endPass` clears up after a failure; `finishRun`
 * then commits the whole run. `fitBoxes` stands apart, for it runs its commands while it appends
 * them, so its list must not go through `layoutObjects` as well.
 */
#include "plotweave/layout/PWAutoLayout.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/commands/DiagramCommands.h"
#include "plotweave/diagram/commands/ResizeCommands.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/layout/CMDAutoLayout.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// Stops at the first failure. `done` receives the commands that succeeded.
bool execute(const CMDList& commands, CMDList& done) {
    for (CMDBase* command : commands) {
        // The command that fails is not added to `done`, so it is not undone: if the third of
        // three fails, `done` holds the first two.
        if (!command->Execute()) return false;
        done.push_back(command);
    }
    return true;
}

void holdObjects(const CMDList& dimensionCommands) {
    for (CMDBase* command : dimensionCommands) {
        if (auto* dimension = dynamic_cast<CMDSetDiagramDimension*>(command)) dimension->holdObjects();
    }
}

}  // namespace

bool PWAutoLayout::isExcludedObject(PWDiagramObject* object) const {
    if (!object) return false;
    const PWDiagramObjectType type = object->getObjectType();
    return type == PWDiagramObjectTypeShape || type == PWDiagramObjectTypeNote || type == PWDiagramObjectTypeLabel ||
           type == PWDiagramObjectTypeImage;
}

_PWPoint PWAutoLayout::snapPoint(_PWPoint point) {
    const _PWPoint snapped = PWSnapPoint(point, true);
    // The clamp follows the snap, so a point that lands on or beyond an edge is brought back in:
    // (0, 0) becomes (`kGridStep`, `kGridStep`).
    return {std::max(snapped.x, kGridStep), std::max(snapped.y, kGridStep)};
}

PWStatus PWAutoLayout::layoutObjects(CMDList* sizeToFitCmds, CMDList* layoutDimensionCmds, CMDList* moveObjectsCmds,
                                     CMDList* actualDimensionCmds) {
    const std::array lists{sizeToFitCmds, layoutDimensionCmds, moveObjectsCmds, actualDimensionCmds};
    std::array<CMDList, lists.size()> done;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // The sheet that the layout leaves holds all that lies on it once everything has moved, whatever the plan
        // counted: a linked name may reach well beyond the frame of its owner.
        if (lists[i] && lists[i] == actualDimensionCmds) holdObjects(*lists[i]);
        if (!lists[i] || execute(*lists[i], done[i])) continue;

        // Within each list the command that ran last now comes first; the order among the four
        // lists comes from `inUndoOrder`.
        for (CMDList& commands : done) std::reverse(commands.begin(), commands.end());
        for (CMDBase* command : inUndoOrder(done[0], done[1], done[2], done[3])) command->UnExecute();
        // Lists after the failing one keep their commands: when the moves fail (`i` is 2), list 3
        // is still full and is left to `endPass`.
        for (std::size_t reached = 0; reached <= i; ++reached) {
            if (lists[reached]) discard(*lists[reached]);
        }
        return m_diagram->getModel()->fail(PWStatusAutoLayoutError);
    }
    return m_diagram->getModel()->succeed();
}

PWStatus PWAutoLayout::requireLists(std::initializer_list<const CMDList*> lists) const {
    if (std::ranges::find(lists, nullptr) != lists.end()) return m_diagram->getModel()->fail(PWStatusAutoLayoutError);
    return PWStatusSuccess;
}

PWStatus PWAutoLayout::fitBoxes(CMDList& commands, const BoxFrames& frames) const {
    for (const auto& [box, frame] : frames) {
        // Both this and `appendFrame` read the frame as it was, so they must come before
        // `Execute`.
        const _PWRect oldFrame = box->getRect();
        appendFrame(commands, box, frame);
        commands.back()->Execute();
        // A box that already had its frame still leaves one command in the list, but its
        // connectors are not touched.
        if (box->getRect() == oldFrame) continue;
        // Each change starts from the connector as it stands, not from what an edit before saved of it.
        for (PWDiagramRelationBase* connector : m_diagram->getConnectorsOfBox(box)) connector->clearOriginalVertices();
        DiagramObjectAccess::followFrame(*box, oldFrame, &commands);
    }
    return m_diagram->getModel()->succeed();
}

CMDAutoLayout& PWAutoLayout::beginPass(CommandCollector& run) const {
    // The release of a drag under way would record frames from before the layout.
    m_diagram->cancelObjectDrag();
    run.add<CMDAutoLayout>(m_diagram);
    return static_cast<CMDAutoLayout&>(*run.list()->back());
}

PWStatus PWAutoLayout::endPass(CMDAutoLayout& pass, PWStatus status) {
    if (failed(status)) {
        // Two lists suffice: `layoutObjects` has emptied those up to the one that failed, and the
        // commands of the size-to-fit list have run and must stay for the run to undo.
        discard(*pass.getMoveObjectsCmds());
        discard(*pass.getActualDimensionCmds());
    }
    return status;
}

PWStatus PWAutoLayout::finishRun(CommandCollector& run) const {
    run.commit(nullptr, m_diagram);
    return m_diagram->getModel()->succeed();
}

void PWAutoLayout::appendFrame(CMDList& commands, PWDiagramObject* object, _PWRect frame) {
    // The old frame is read now, not when the command runs, so nothing may move the object in
    // between.
    commands.push_back(new CMDResizeDiagramObject(object, object->getRect(), frame, Described::No));
}

void PWAutoLayout::appendRoute(CMDList& commands, PWDiagramRelationBase* connector, const std::vector<_PWPoint>& route,
                               int count, int index, bool forward) {
    // Whatever is not a plain relation is cast to a view relation without a check, so a third kind
    // of connector needs a branch of its own.
    if (connector->getObjectType() == PWDiagramObjectTypeRelation) {
        commands.push_back(new CMDChangeRelationVertices(static_cast<PWDiagramRelation*>(connector), &route, count,
                                                         index, forward, /*givenIsNew=*/true,
                                                         plotweave::Described::No));
    } else {
        commands.push_back(new CMDChangeViewRelationVertices(static_cast<PWDiagramViewRelation*>(connector), &route,
                                                             count, index, forward, /*givenIsNew=*/true,
                                                             plotweave::Described::No));
    }
}

void PWAutoLayout::appendDimension(CMDList& commands, _PWSize oldPages, _PWSize newPages) const {
    commands.push_back(new CMDSetDiagramDimension(m_diagram, oldPages, newPages));
}
