/*
 * Records a change of an object's frame together with the connector changes that come with it.
 * Execute places the new frame and UnExecute puts back the old one, and both then run the
 * connector commands in the same order. The classes for tables and views add nothing but a
 * narrower type for the box.
 */
#include "plotweave/diagram/commands/FrameCommands.h"

#include <algorithm>
#include <string>

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"

using namespace plotweave;

namespace {

std::string describeFrameChange(const PWDiagramObject& object, _PWRect oldFrame, _PWRect newFrame) {
    // Size is compared first, so a frame that both moves and grows, say from 0, 0 at 100 by 50 to
    // 10, 0 at 120 by 50, counts as a resize. Equal frames give an empty description.
    if (oldFrame.size != newFrame.size) return describe(ObjectChange::Resize, object);
    if (oldFrame.origin == newFrame.origin) return {};
    if (object.getObjectType() == PWDiagramObjectTypeShape) return describe("PWCMDMoveDiagramShape", object);
    return describe(ObjectChange::Move, object);
}

}  // namespace

CMDSetDiagramObjectRect::CMDSetDiagramObjectRect(PWDiagramObject* object, _PWRect oldFrame, _PWRect newFrame,
                                                 const CMDList* connectorCommands)
    : CMDBase(describeFrameChange(*object, oldFrame, newFrame), object->getDiagram()),
      m_object(object),
      m_oldFrame(oldFrame),
      m_newFrame(newFrame) {
    if (!connectorCommands) return;
    // Each command gets its owner here, so the same list must not be handed to a second step,
    // which would delete the commands again.
    for (CMDBase* command : *connectorCommands) m_connectorCommands.emplace_back(command);
}

bool CMDSetDiagramObjectRect::Execute() {
    DiagramObjectAccess::placeFrame(*m_object, m_newFrame);
    return runConnectorCommands(&CMDBase::Execute);
}

bool CMDSetDiagramObjectRect::UnExecute() {
    DiagramObjectAccess::putBackFrame(*m_object, m_oldFrame);
    return runConnectorCommands(&CMDBase::UnExecute);
}

bool CMDSetDiagramObjectRect::runConnectorCommands(bool (CMDBase::*run)()) {
    // Stops at the first command that fails and returns false. Without connector commands the
    // result is true.
    return std::all_of(m_connectorCommands.begin(), m_connectorCommands.end(),
                       [run](const auto& command) { return (*command.*run)(); });
}

CMDSetDiagramTableRect::CMDSetDiagramTableRect(PWDiagramTable* box, _PWRect oldFrame, _PWRect newFrame,
                                               const CMDList* connectorCommands)
    : CMDSetDiagramObjectRect(box, oldFrame, newFrame, connectorCommands) {}

CMDSetDiagramViewRect::CMDSetDiagramViewRect(PWDiagramView* box, _PWRect oldFrame, _PWRect newFrame,
                                             const CMDList* connectorCommands)
    : CMDSetDiagramObjectRect(box, oldFrame, newFrame, connectorCommands) {}
