#pragma once

#include "plotweave/model/PWModel.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {

/// Records the steps of a conversion as one, also when there are none: a conversion counts as a step whenever it had
/// something to look at, though it keeps a command only for the objects that it changed.
inline PWStatus commitInternalStep(PWModel& model, CommandCollector& steps, CMDList* commands) {
    const CMDList list = steps.release();
    return record<CMDMacro>(&model, commands, &list, model.getActiveDiagram(), "Internal Command");
}

}  // namespace plotweave
