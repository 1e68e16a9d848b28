/*
 * Renames a registry object once its name proves free, without recording a step. The plain rename
 * adds a check of the object's own schema and the update of view connectors around inPlace, which
 * checks the target schema and stores the name.
 */
#include "plotweave/model/Renaming.h"

#include <string>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/view/FormerName.h"
#include "plotweave/model/view/ViewConnectors.h"

namespace plotweave {

PWStatus RegistryRename::rename(PWModelObject& object, const char* newName, const char* newSchemaName) {
    // Must be copied before inPlace stores the new name, because the views are matched by the old
    // one.
    const FormerName former{object.nameText(), object.getModelDBSchemaName()};
    // For an object in schema a and newSchemaName b, a is checked here and b in inPlace; otherwise
    // one check covers both.
    if (newSchemaName && !isSchemaNamed(schemaOf(object), newSchemaName)) {
        const PWStatus status = rules::registryName(*object.getModel(), object.getObjectType(), pwToString(newName),
                                                    object.getModelDBSchemaName(), &object);
        if (failed(status)) return object.fail(status, newName);
    }
    if (auto status = inPlace(object, newName, newSchemaName); failed(status)) return status;
    followViewTextsOf(object, former);
    return object.succeed();
}

PWStatus RegistryRename::inPlace(PWModelObject& object, const char* newName, const char* newSchemaName) {
    const std::string schema = newSchemaName ? newSchemaName : object.getModelDBSchemaName();
    const PWStatus status =
        rules::registryName(*object.getModel(), object.getObjectType(), pwToString(newName), schema, &object);
    if (failed(status)) return object.fail(status, newName);
    object.storeName(newName);
    object.nameDidChange();
    return object.succeed();
}

}  // namespace plotweave
