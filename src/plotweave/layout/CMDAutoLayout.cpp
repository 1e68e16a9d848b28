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
    CMDList order = actualDimension;
    CMDList routes;
    std::partition_copy(moveObjects.begin(), moveObjects.end(), std::back_inserter(routes), std::back_inserter(order),
                        [](CMDBase* command) { return dynamic_cast<ChangeConnectorVertices*>(command) != nullptr; });
    order.insert(order.end(), sizeToFit.begin(), sizeToFit.end());
    order.insert(order.end(), routes.begin(), routes.end());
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
    const CMDList order = plotweave::inUndoOrder(m_sizeToFit, m_layoutDimension, m_moveObjects, m_actualDimension);
    return std::all_of(order.begin(), order.end(), std::mem_fn(&CMDBase::UnExecute));
}
