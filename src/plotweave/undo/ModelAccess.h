#pragma once

#include <string>

#include "plotweave/base/PWStatus.h"

class PWDiagram;
class PWModel;
class PWUndoManager;

/// All that the history needs of its model. Defined in model/ModelAccess.cpp.
namespace plotweave::model_access {

struct RecordedStatus {
    PWStatus code;
    std::string text;
};

PWUndoManager& undoManager(PWModel& model);
PWDiagram* activeDiagram(PWModel& model);
/// Makes `diagram` the active one, if it is one of the model's.
void activateDiagram(PWModel& model, PWDiagram* diagram);
/// Success, not recorded, for null or a diagram in the model's list: what a host hands the history to activate later.
/// Otherwise `PWStatusDiagramNotExist`, recorded.
PWStatus requireOwnDiagram(PWModel& model, const PWDiagram* diagram);
/// Records `status` with its localised text, and returns it.
PWStatus recordStatus(PWModel& model, PWStatus status);
RecordedStatus lastStatus(PWModel& model);
void restoreStatus(PWModel& model, const RecordedStatus& status);
void notifyBeforeMacro(PWModel& model);
void notifyAfterMacro(PWModel& model);
/// Sends the active diagram's dirty rectangle to the viewers, once a change is complete.
void showChanges(PWModel& model);

/// Takes back a drag under way, whose objects are not where the history left them. Defined in diagram/input/.
void cancelObjectDrag(PWModel& model);

}  // namespace plotweave::model_access
