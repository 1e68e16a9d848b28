#pragma once

#include <string>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/undo/Recording.h"

// What tables and views have in common when they move to another schema.

namespace plotweave {

/// The localised text of `key`, filled with the names of the object and of both schemas.
std::string describeSchemaMove(const char* key, const PWModelObject& object, const PWModelDBSchema* oldSchema,
                               const PWModelDBSchema* newSchema);

/// For a table or view that has left `oldSchema`: rewrites the views that read it and renews their connectors.
void cmdUpdateViewsAfterMove(PWModelObject& object, const PWModelDBSchema* oldSchema, CMDList* commands);

/// Deletes `schema`, which may be null, if it holds no table or view any more.
PWStatus cmdDeleteSchemaIfEmpty(PWModelDBSchema* schema, CMDList* commands);

/// Whether another table or view has the name of `object` in the schema `schemaName` (null or empty: in none).
bool clashesInSchema(const PWModelObject& object, const char* schemaName);

/// The whole of `cmdSetModelDBSchema` by name, in terms of the form that takes a schema.
template <class TableOrView>
PWStatus cmdMoveToNamedSchema(TableOrView& object, const char* schemaName, CMDList* commands) {
    PWModel& model = *object.getModel();
    if (clashesInSchema(object, schemaName)) return model.fail(PWStatusNameUsedByOtherObject, object.getName());

    const PWModelDBSchema* present = object.getModelDBSchema();
    PWModelDBSchema* target = nullptr;
    if (pwEmptyString(schemaName)) return present ? object.cmdSetModelDBSchema(target, commands) : PWStatusSuccess;
    if (present && present->hasName(schemaName)) return PWStatusSuccess;
    target = model.modelDBSchemaWithName(schemaName);
    if (target) return object.cmdSetModelDBSchema(target, commands);

    CommandCollector steps(&model);
    if (auto status = model.cmdCreateModelDBSchema(&target, schemaName, steps.list()); failed(status)) return status;
    if (auto status = object.cmdSetModelDBSchema(target, steps.list()); failed(status)) return status;
    return steps.commit(commands, steps.list()->back()->getDescription());
}

}  // namespace plotweave
