#pragma once

#include "plotweave/undo/CMDBase.h"

class PWModel;

namespace plotweave {

/// Brings the connectors of every view of the model on every diagram up to what its text reads, as one step of
/// `commands`. For a change after which any text may read other objects than before, while it stays the same: of the
/// database that reads the texts, of its rule for telling names apart, or of a schema's name.
void cmdFollowAllViewTexts(PWModel& model, CMDList* commands);

}  // namespace plotweave
