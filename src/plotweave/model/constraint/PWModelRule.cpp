#include "plotweave/model/constraint/PWModelRule.h"

#include <memory>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/commands/ConstraintCommands.h"

PWModelRule::PWModelRule(PWModel* model, std::string name, PWModelObject* parent)
    : ConstraintOf(model, std::move(name), PWModelObjectTypeRule, parent) {}

PWStatus PWModelRule::setModelRule(const PWModelRule* source) {
    return assign(source);
}

PWStatus PWModelRule::cmdSetModelRule(const PWModelRule* definition, CMDList* commands) {
    if (auto status = plotweave::requireInModel(*this); plotweave::failed(status)) return status;
    return plotweave::cmdSetAll<CMDSetModelRule>(this, definition, commands);
}

PWModelRule* PWModelRule::copy() const {
    auto twin = std::make_unique<PWModelRule>(getModel(), nameText(), owner());
    twin->setModelRule(this);
    return twin.release();
}
