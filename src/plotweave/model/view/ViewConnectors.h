#pragma once

#include <vector>

#include "plotweave/model/view/FormerName.h"
#include "plotweave/undo/CMDBase.h"

class PWModel;
class PWModelObject;
class PWModelView;

namespace plotweave {

/// Brings the connectors of every view of the model on every diagram up to what its text reads, as one step of
/// `commands`. For a change after which any text may read other objects than before, while it stays the same: of the
/// database that reads the texts, of its rule for telling names apart, or of a schema's name.
void cmdFollowAllViewTexts(PWModel& model, CMDList* commands);

/// The same for the views that may read otherwise after a plain change, which records nothing: `views`, every view of
/// the model, or those that read `object` under its `former` name or under its present one. The steps that hold what
/// leaves a diagram live until the history, which lets its steps go, is next cleared.
void followViewTexts(PWModel& model, const std::vector<PWModelView*>& views);
void followAllViewTexts(PWModel& model);
void followViewTextsOf(const PWModelObject& object, const FormerName& former);

}  // namespace plotweave
