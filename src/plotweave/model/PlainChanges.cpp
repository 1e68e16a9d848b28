/*
 * Passes an unrecorded change on to the model's undo manager; isInModel() is asked first, since
 * getModel() may be null.
 */
#include "plotweave/model/PlainChanges.h"

#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/PWUndoManager.h"

void plotweave::letStepsGoAfterPlainChange(const PWModelObject& object) {
    if (object.isInModel()) object.getModel()->getUndoManager()->forgetStepsAfterPlainChange();
}
