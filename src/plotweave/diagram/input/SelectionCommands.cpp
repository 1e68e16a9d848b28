// The undoable changes that a host's menus make to the selection and the sheet.

#include <algorithm>
#include <string>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/commands/DiagramCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/PWMacroNotifier.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// Makes one step of what `change` links for each object, or takes it all back at the first failure.
template <class Change>
PWStatus changeAllOrNone(PWDiagram& diagram, const PWDiagram::Objects& objects, const std::string& description,
                         Change change) {
    if (auto status = requireInModel(diagram); failed(status)) return status;
    PWUndoManager& history = *diagram.getModel()->getUndoManager();
    PWStatus status = history.startMacro();
    if (failed(status)) return status;

    diagram.cancelObjectDrag();
    // The status is tested before each object, so the first failure ends the loop and becomes the
    // result. With no objects the success of `startMacro` stands.
    for (auto object = objects.begin(); object != objects.end() && !failed(status); ++object) status = change(*object);
    // Reached after success and failure alike, since a macro that was started has to be ended. The
    // first argument, true after a failure, has the changes taken back.
    history.endMacro(failed(status), &diagram, description);
    diagram.flushDirtyRect();
    return status;
}

/// The text of one of two keys, by the model's level, filled with the diagram's name.
std::string describeByLevel(const PWDiagram& diagram, const char* physicalKey, const char* otherKey) {
    // Only the physical level takes the first key; all other levels share the second.
    const PWModel& model = *diagram.getModel();
    return model.getLocalizedString(model.getModelLevel() == PWModelLevelPhysical ? physicalKey : otherKey,
                                    diagram.getName());
}

}  // namespace

// Gives the common type of the selected objects, `PWDiagramObjectTypeNone` when nothing is
// selected, and `PWDiagramObjectTypeMixed` at the first that differs. For two tables and then a
// view, the view decides it.
int PWDiagram::getSelectedObjectsType() const {
    PWDiagramObjectType type = PWDiagramObjectTypeNone;
    for (const PWDiagramObject* object : getSelectedDiagramObjects()) {
        if (type != PWDiagramObjectTypeNone && type != object->getObjectType()) return PWDiagramObjectTypeMixed;
        type = object->getObjectType();
    }
    return static_cast<int>(type);
}

PWStatus PWDiagram::cmdToggleBoldSelectedObjects() {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const Objects objects = joined({getSelectedRelations(), getSelectedShapes()});
    // Bold is taken away only when every object has it. With one bold object out of three all
    // three become bold, and the next call clears them all.
    const bool bold = !std::all_of(objects.begin(), objects.end(), [](const auto* each) { return each->getBold(); });
    CMDList steps;
    // Each object puts its command into the same list, which a single macro then takes, so one
    // undo covers them all.
    for (PWDiagramObject* object : objects) object->cmdSetBold(bold, &steps);
    return record<CMDMacro>(m_model, nullptr, &steps, this, m_model->getLocalizedString("PWCMDMacroSetBoldToObjects"));
}

PWStatus PWDiagram::cmdDeleteSelectedDiagramRelationAllVertices() {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // Declared before the collector, so it is destroyed after it and spans the edits as well as
    // the commit.
    const PWMacroNotifier bracket(m_model);
    cancelObjectDrag();
    CommandCollector steps(m_model);
    for (PWDiagramObject* object : getSelectedRelations()) {
        // The result is used without a check, which relies on the selected relations being
        // connectors, all of them.
        asConnector(object)->cmdDeleteAllMiddleVertices(steps.list());
    }
    flushDirtyRect();
    // A macro's description is given only for two commands or more. With a single one, or none,
    // the commit goes without it.
    if (steps.list()->size() <= 1) return steps.commit(nullptr, this);
    return steps.commit(nullptr, this,
                        describeByLevel(*this, "PWCMDMacroDeleteDiagramForeignKeyAllVertices",
                                        "PWCMDMacroDeleteDiagramRelationAllVertices"));
}

PWStatus PWDiagram::cmdSetDiagramDimension(_PWSize pages) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    cancelObjectDrag();
    // The old size has to be read before `setSheetDimension` replaces it, since the command needs
    // both for undo and redo. The size is set first and recorded only if that succeeds, so a
    // refused size leaves no step in the history.
    const _PWSize oldPages = m_sheetDimension;
    if (auto status = setSheetDimension(pages); failed(status)) return status;
    return record<CMDSetDiagramDimension>(m_model, nullptr, this, oldPages, pages);
}

// Boxes, other shapes and layers are resized, while selected connectors are left out. If one
// object fails, those already resized go back too.
PWStatus PWDiagram::cmdDiagramObjectsSizeToFit() {
    return changeAllOrNone(*this, joined({getSelectedShapes(), getSelectedGroups()}),
                           m_model->getLocalizedString("PWCMDResizeDiagramObjects"),
                           [](PWDiagramObject* object) { return object->cmdSizeToFit(); });
}

PWStatus PWDiagram::cmdSelectedTableBaseAddRelatedObjects() {
    return changeAllOrNone(*this, getSelectedShapes(),
                           describeByLevel(*this, "PWCMDMacroAddRelatedObjects", "PWCMDMacroAddRelatedEntities"),
                           [](PWDiagramObject* object) {
                               PWDiagramTableBase* box = asBox(object);
                               // A selected shape that is not a box, such as a line, counts as a
                               // success. A failure status here would end the loop and take back
                               // what the boxes before it had added.
                               return box ? box->cmdAddRelatedObjects() : PWStatusSuccess;
                           });
}
