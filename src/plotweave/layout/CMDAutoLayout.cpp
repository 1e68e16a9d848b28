/*
 * Runs the commands of one layout pass as a single command, and takes them back in an order of
 * their own. `Execute` walks the four lists from front to back. `UnExecute` reverses copies of
 * them and lets `inUndoOrder` merge these into one sequence. The destructor discards the commands,
 * which belong to this object.
 */
#include "plotweave/layout/CMDAutoLayout.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {

CMDList inUndoOrder(const CMDList& sizeToFit, const CMDList& layoutDimension, const CMDList& moveObjects,
                    const CMDList& actualDimension) {
    const auto isRoute = [](CMDBase* command) { return dynamic_cast<ChangeConnectorVertices*>(command) != nullptr; };
    CMDList order = actualDimension;
    CMDList routes;
    CMDList fittedRoutes;
    // The copy keeps the order within each half, so both stay newest first. Routes wait in their
    // own list until every frame is back.
    std::partition_copy(moveObjects.begin(), moveObjects.end(), std::back_inserter(routes), std::back_inserter(order),
                        isRoute);
    std::partition_copy(sizeToFit.begin(), sizeToFit.end(), std::back_inserter(fittedRoutes), std::back_inserter(order),
                        isRoute);
    // The connectors that followed the fitted boxes regain what they had before the moves did theirs.
    order.insert(order.end(), routes.begin(), routes.end());
    order.insert(order.end(), fittedRoutes.begin(), fittedRoutes.end());
    order.insert(order.end(), layoutDimension.begin(), layoutDimension.end());
    return order;
}

}  // namespace plotweave

CMDAutoLayout::CMDAutoLayout(PWDiagram* diagram)
    : CMDBase(diagram->getModel()->getLocalizedString("PWCMDAutoLayout"), diagram) {}

CMDAutoLayout::~CMDAutoLayout() {
    for (CMDList* list : {&m_sizeToFit, &m_layoutDimension, &m_moveObjects, &m_actualDimension}) {
        plotweave::discard(*list);
    }
}

bool CMDAutoLayout::Execute() {
    for (const CMDList* list : {&m_sizeToFit, &m_layoutDimension, &m_moveObjects, &m_actualDimension}) {
        if (!std::all_of(list->begin(), list->end(), std::mem_fn(&CMDBase::Execute))) return false;
    }
    return true;
}

bool CMDAutoLayout::UnExecute() {
    // `inUndoOrder` does not reverse anything itself. Fits S1, S2, growth L, frame M1, route M2
    // and final size A, run in that order, are undone as A, M1, S2, S1, M2, L.
    const auto newestFirst = [](const CMDList& list) { return CMDList(list.rbegin(), list.rend()); };
    const CMDList order = plotweave::inUndoOrder(newestFirst(m_sizeToFit), newestFirst(m_layoutDimension),
                                                 newestFirst(m_moveObjects), newestFirst(m_actualDimension));
    return std::all_of(order.begin(), order.end(), std::mem_fn(&CMDBase::UnExecute));
}
