#pragma once

#include <string>

#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/undo/CMDBase.h"

// Moving a table or view, here `object`, to another schema. A null schema, or a null or empty name, stands for none.

namespace plotweave {

/// The localised text of `key`, filled with the names of the object and of both schemas.
std::string describeSchemaMove(const char* key, const PWModelObject& object, const PWModelDBSchema* oldSchema,
                               const PWModelDBSchema* newSchema);

/// The undoable moves' way to the link of a table or view: they renew the views' texts and connectors themselves.
struct SchemaLink {
    template <class Object>
    static PWStatus store(Object& object, PWModelDBSchema* schema) {
        return object.storeModelDBSchema(schema);
    }
};

/// The first of the object and its children whose name would be taken in the schema `schemaName`, by the rule that
/// each one's creation follows, or null. The children still lie in the old schema, so none is in the way of another.
const PWModelObject* nameTakenInSchema(PWModelObject& object, const char* schemaName);

/// The whole of the plain `setModelDBSchema`: moves only the link, and the connectors of the views that read the object
/// there, or read it no longer, follow. An object of the model is refused, recorded, as `cmdSetModelDBSchema` refuses
/// it, where its name or that of one of its children is taken in that schema.
PWStatus setSchemaOf(PWModelObject& object, PWModelDBSchema* schema);

/// The whole of `cmdSetModelDBSchema`. `formerName` is the name by which views read the object: its own, unless it has
/// just been renamed.
PWStatus cmdMoveToSchema(PWModelObject& object, PWModelDBSchema* schema, const std::string& formerName,
                         CMDList* commands);
PWStatus cmdMoveToNamedSchema(PWModelObject& object, const char* schemaName, const std::string& formerName,
                              CMDList* commands);

/// Puts a new object into the schema of that name, which is created if there is none. Rewrites no view: one that reads
/// the object's name in no schema means another table.
void cmdEnterSchema(PWModelObject& object, const char* schemaName, CMDList* commands);

/// Takes the object out of its schema, which is deleted if that leaves it empty. Rewrites no view.
void cmdLeaveSchema(PWModelObject& object, CMDList* commands);

}  // namespace plotweave
