/*
 * Builds a command's text from two names: without a model it is the bare key, and a null owner
 * counts as "".
 */
#include "plotweave/model/commands/SetAllCommand.h"

namespace plotweave {

std::string describeChild(const char* key, const PWModelObject* owner, const PWModelObject& object) {
    const PWModel* model = object.getModel();
    if (!model) return key;
    return model->getLocalizedString(key, owner ? owner->nameText().c_str() : "", object.nameText().c_str());
}

}  // namespace plotweave
