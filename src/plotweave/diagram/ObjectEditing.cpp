// The undoable changes of any diagram object.

#include <string>

#include "plotweave/diagram/ObjectEdit.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/diagram/commands/AppearanceCommands.h"
#include "plotweave/diagram/commands/FrameCommands.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

// A box takes its name from the table or view it shows, so the rename goes to that model object,
// which adds its commands to the same collector. Any other object is renamed in place and gets its
// own command.
PWStatus renameInto(CommandCollector& steps, PWDiagramObject* object, const std::string& name) {
    if (isBoxType(object->getObjectType())) {
        PWModelObject* shown = shownModelObject(*object);
        return shown->cmdRename(name.c_str(), shown->getModelDBSchemaName().c_str(), steps.list());
    }
    // Copied before the rename, because the command needs both names.
    const std::string oldName = object->getName();
    const PWUndoManager::StepInProgress step(object->getModel());
    if (auto status = object->rename(name); failed(status)) return status;
    steps.add<CMDRenameDiagramObject>(object, oldName, name);
    return PWStatusSuccess;
}

}  // namespace

// Renaming a linked name, or giving the name the object already has, succeeds without recording
// anything.
PWStatus PWDiagramObject::cmdRenameDiagramObject(const std::string& name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (m_objectType == PWDiagramObjectTypeLinkedName || name == getName()) return PWStatusSuccess;

    CommandCollector steps(getModel());
    if (auto status = renameInto(steps, this, name); failed(status)) return status;
    // The linked name shows the new text, so it is refitted in the same collector and committed
    // together with the rename.
    if (m_linkedName) m_linkedName->cmdSizeToFit(steps.list());
    steps.commit(commands, m_diagram);

    m_diagram->flushDirtyRect();
    announce(PWUpdateDiagramObjectRenamed, *this);
    return PWStatusSuccess;
}

PWStatus PWDiagramObject::cmdSetObjectColor(PWColor color, CMDList* commands) {
    return changeValue<CMDSetDiagramObjectColor>(this, &PWDiagramObject::setObjectColor, getObjectColor(), color,
                                                 commands);
}

PWStatus PWDiagramObject::cmdSetBold(bool bold, CMDList* commands) {
    return changeValue<CMDSetDiagramObjectBold>(this, &PWDiagramObject::setBold, m_bold, bold, commands);
}

// Does not go through changeValue, which would record the argument. This records m_opacity as the
// setter left it, so the command holds the value the object really took.
PWStatus PWDiagramObject::cmdSetOpacity(double opacity, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const double oldOpacity = m_opacity;
    if (opacity == oldOpacity) return getModel()->succeed();
    if (auto status = setOpacity(opacity); failed(status)) return status;
    return recordAndFlush<CMDSetDiagramObjectOpacity>(this, commands, oldOpacity, m_opacity);
}

PWStatus PWDiagramObject::cmdSetVisible(bool visible, CMDList* commands) {
    return changeValue<CMDSetDiagramObjectVisible>(this, &PWDiagramObject::setVisible, m_visible, visible, commands);
}

PWStatus PWDiagramObject::cmdSetObjectRect(_PWRect rect, CMDList* commands) {
    return changeValue<CMDSetDiagramObjectRect>(this, &PWDiagramObject::setRect, getRect(), rect, commands);
}

// Checks only that the model holds the object. The size stays and nothing is recorded, so
// `commands` goes unused.
PWStatus PWDiagramObject::cmdSizeToFit(CMDList* /*commands*/) {
    return requireInModel(*this);
}

// As with cmdSizeToFit above, only the check is made and no command results.
PWStatus PWDiagramObject::cmdResetAspectRatio(CMDList* /*commands*/) {
    return requireInModel(*this);
}
