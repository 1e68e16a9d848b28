#pragma once

#include "plotweave/base/Records.h"
#include "plotweave/model/FirstFailure.h"
#include "plotweave/undo/CMDBase.h"

class PWModel;

namespace plotweave {

/// Adds the tables, views and relations of a clipboard record to the model, under free names and with the schemas that
/// it lacks, and converts the tables to its database. Afterwards the record's diagram names these copies. An object
/// that its reading refuses is left out, and so is what names it; the first such refusal is returned.
FirstFailure cmdAddCopies(PWModel& model, GModel& record, CMDList* commands);

}  // namespace plotweave
