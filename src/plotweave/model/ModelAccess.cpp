/*
 * Forwards what the undo code needs of a model to the model's own methods, so that callers of
 * these functions need not call `PWModel` themselves.
 */
#include "plotweave/undo/ModelAccess.h"

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"

namespace plotweave::model_access {

PWUndoManager& undoManager(PWModel& model) {
    return *model.getUndoManager();
}

PWDiagram* activeDiagram(PWModel& model) {
    return model.getActiveDiagram();
}

void activateDiagram(PWModel& model, PWDiagram* diagram) {
    // Undoing the creation of a diagram leaves its step's diagram out of the list: no failure, so none is recorded.
    if (diagram && model.indexOfDiagram(diagram) >= 0) model.setActiveDiagram(diagram, false);
}

// No diagram counts as success; only a given one has to belong to the model.
PWStatus requireOwnDiagram(PWModel& model, const PWDiagram* diagram) {
    return diagram ? requireOwn(model, diagram) : PWStatusSuccess;
}

// Success is recorded too, and so replaces an earlier failure as the last status.
PWStatus recordStatus(PWModel& model, PWStatus status) {
    return failed(status) ? model.fail(status) : model.succeed();
}

// Taken before other work and given to `restoreStatus` after it, this keeps the statuses recorded
// in between from showing.
RecordedStatus lastStatus(PWModel& model) {
    return {model.getLastStatus(), model.getLastStatusMessage()};
}

void restoreStatus(PWModel& model, const RecordedStatus& status) {
    model.setLastStatus(status.code, status.text.c_str());
}

void notifyBeforeMacro(PWModel& model) {
    model.notifyBeforeMacro();
}

void notifyAfterMacro(PWModel& model) {
    model.notifyAfterMacro();
}

void showChanges(PWModel& model) {
    model.flushActiveDiagram();
}

}  // namespace plotweave::model_access
