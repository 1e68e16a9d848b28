/*
 * Builds, assigns and copies check constraints, leaving the assignment to the shared base and the
 * change by command to cmdSetAll.
 */
#include "plotweave/model/constraint/PWModelCheck.h"

#include <memory>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/commands/ConstraintCommands.h"
#include "plotweave/model/table/PWModelTable.h"

// The model comes from the table, so a check without a table has no model either.
PWModelCheck::PWModelCheck(PWModelTable* table, std::string name)
    : ConstraintOf(table ? table->getModel() : nullptr, std::move(name), PWModelObjectTypeCheck, table) {}

PWStatus PWModelCheck::setModelCheck(const PWModelCheck* source) {
    return assign(source);
}

PWStatus PWModelCheck::cmdSetModelCheck(const PWModelCheck* definition, CMDList* commands) {
    if (auto status = plotweave::requireInModel(*this); plotweave::failed(status)) return status;
    return plotweave::cmdSetAll<CMDSetModelCheck>(this, definition, commands);
}

PWModelCheck* PWModelCheck::copy() const {
    // The twin names the same table but is not added to its list; the caller owns it.
    auto twin = std::make_unique<PWModelCheck>(getModelTable(), nameText());
    twin->setModelCheck(this);
    return twin.release();
}
