#include "plotweave/model/PWModelDBSchema.h"

#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/SchemaMove.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/model/view/ViewConnectors.h"

using namespace plotweave;

PWModelDBSchema::PWModelDBSchema(PWModel* model, std::string name)
    : PWModelObject(model, std::move(name), PWModelObjectTypeDBSchema) {}

PWStatus PWModelDBSchema::rename(const char* newName, const char* newSchemaName) {
    if (auto status = renameInPlace(newName, newSchemaName); failed(status)) return status;
    // A text may name the schema: what it reads is another schema's now, or nobody's.
    if (getModel() && isInModel()) followAllViewTexts(*getModel());
    return succeed();
}

PWStatus PWModelDBSchema::renameInPlace(const char* newName, const char*) {
    const std::string name = pwToString(newName);
    const PWStatus status = getModel() ? rules::registryName(*getModel(), getObjectType(), name, name, this)
                                       : rules::newObjectName(getObjectType(), name);
    if (failed(status)) {
        return fail(status, newName);
    }
    if (const PWModelObject* taken = childNameTakenUnder(name))
        return fail(PWStatusNameUsedByOtherObject, taken->getName());
    storeName(newName);
    return succeed();
}

const PWModelObject* PWModelDBSchema::childNameTakenUnder(const std::string& name) const {
    // A schema of that name may not exist, and yet hold names: those of the indexes and triggers of a schema of their
    // own. The tables and views come along with the schema, which their children then join.
    if (!getModel() || !isInModel() || name == nameText()) return nullptr;
    const auto takenAmong = [&](const auto& objects) -> const PWModelObject* {
        for (PWModelObject* object : objects) {
            if (schemaOf(*object) != this) continue;
            if (const PWModelObject* taken = nameTakenInSchema(*object, name.c_str())) return taken;
        }
        return nullptr;
    };
    if (const PWModelObject* taken = takenAmong(getModel()->getModelTables())) return taken;
    return takenAmong(getModel()->getModelViews());
}

void PWModelDBSchema::incTableCount() {
    countTables(1);
}

void PWModelDBSchema::decTableCount() {
    countTables(-1);
}

void PWModelDBSchema::countTables(int change) {
    m_tableCount += change;
    // A table or view is on the move, which frees its name where it was.
    if (getModel()) ModelIndex::of(*getModel()).forgetNumbering();
}
