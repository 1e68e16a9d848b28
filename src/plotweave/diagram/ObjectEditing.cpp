// The undoable changes of any diagram object.

#include <string>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/diagram/commands/AppearanceCommands.h"
#include "plotweave/diagram/commands/FrameCommands.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

template <class Command, class Value>
PWStatus recordAndRepaint(PWDiagramObject* object, CMDList* commands, Value oldValue, Value newValue) {
    record<Command>(object->getModel(), commands, object, oldValue, newValue);
    object->getDiagram()->flushDirtyRect();
    return PWStatusSuccess;
}

PWStatus renameInto(CommandCollector& steps, PWDiagramObject* object, const std::string& name) {
    if (isBoxType(object->getObjectType())) {
        PWModelObject* shown = shownModelObject(*object);
        return shown->cmdRename(name.c_str(), shown->getModelDBSchemaName().c_str(), steps.list());
    }
    const std::string oldName = object->getName();
    if (auto status = object->rename(name); failed(status)) return status;
    steps.add<CMDRenameDiagramObject>(object, oldName, name);
    return PWStatusSuccess;
}

}  // namespace

PWStatus PWDiagramObject::cmdRenameDiagramObject(const std::string& name, CMDList* commands) {
    if (m_objectType == PWDiagramObjectTypeLinkedName || name == getName()) return PWStatusSuccess;

    CommandCollector steps(getModel());
    if (auto status = renameInto(steps, this, name); failed(status)) return status;
    if (m_linkedName) m_linkedName->cmdSizeToFit(steps.list());
    steps.commit(commands, m_diagram);

    m_diagram->flushDirtyRect();
    announce(PWUpdateDiagramObjectRenamed, *this);
    return PWStatusSuccess;
}

PWStatus PWDiagramObject::cmdSetObjectColor(PWColor color, CMDList* commands) {
    const PWColor oldColor = getObjectColor();
    if (color == oldColor) return PWStatusSuccess;
    if (auto status = setObjectColor(color); failed(status)) return status;
    return recordAndRepaint<CMDSetDiagramObjectColor>(this, commands, oldColor, color);
}

PWStatus PWDiagramObject::cmdSetBold(bool bold, CMDList* commands) {
    if (bold == m_bold) return PWStatusSuccess;
    if (auto status = setBold(bold); failed(status)) return status;
    return recordAndRepaint<CMDSetDiagramObjectBold>(this, commands, !bold, m_bold);
}

PWStatus PWDiagramObject::cmdSetOpacity(double opacity, CMDList* commands) {
    const double oldOpacity = m_opacity;
    if (opacity == oldOpacity) return getModel()->succeed();
    setOpacity(opacity);
    return recordAndRepaint<CMDSetDiagramObjectOpacity>(this, commands, oldOpacity, m_opacity);
}

PWStatus PWDiagramObject::cmdSetVisible(bool visible, CMDList* commands) {
    if (visible == m_visible) return PWStatusSuccess;
    if (auto status = setVisible(visible); failed(status)) return status;
    return recordAndRepaint<CMDSetDiagramObjectVisible>(this, commands, !visible, m_visible);
}

PWStatus PWDiagramObject::cmdSetObjectRect(_PWRect rect, CMDList* commands) {
    const _PWRect oldRect = getRect();
    if (rect == oldRect) return PWStatusSuccess;
    setRect(rect);
    return recordAndRepaint<CMDSetDiagramObjectRect>(this, commands, oldRect, rect);
}

PWStatus PWDiagramObject::cmdSizeToFit(CMDList* /*commands*/) {
    return PWStatusSuccess;
}

PWStatus PWDiagramObject::cmdResetAspectRatio(CMDList* /*commands*/) {
    return PWStatusSuccess;
}
