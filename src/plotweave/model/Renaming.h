#pragma once

#include <string>

#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CMDBase.h"
#include "plotweave/undo/PWUndoManager.h"

namespace plotweave {

/// Which references in the views' SELECT texts follow a renamed table or view.
enum class NameMatch {
    ByCaseRule,
    Exact,  ///< Only those in the very letter case of the old name.
};

/// The way of the undoable rename and its step to `PWModelObject::renameInPlace`: they record what follows the name
/// themselves.
struct InPlaceRename {
    static PWStatus apply(PWModelObject& object, const char* newName, const char* newSchemaName) {
        const PWUndoManager::StepInProgress step(object.getModel());
        return object.renameInPlace(newName, newSchemaName);
    }
    /// Puts back a name that a state of the model held, as undo and redo and a copy of a compared column need:
    /// also an empty or missing one and, with `shared`, one that another object has too.
    static PWStatus putBack(PWModelObject& object, const char* name, bool shared = false) {
        const PWUndoManager::StepInProgress step(object.getModel());
        return object.putBackName(name, shared);
    }
};

/// The plain rename of a table or view, and its step to `renameInPlace`, which both kinds share. The name has to be
/// free by `rules::registryName` in the schema `newSchemaName` (null: the object's own) and, since the plain rename
/// leaves the object in its schema even when it names another, in its own too, or the file would hold two objects of
/// one name. A refusal is recorded and changes nothing.
struct RegistryRename {
    /// Also brings the connectors of the views that read the object along.
    static PWStatus rename(PWModelObject& object, const char* newName, const char* newSchemaName);
    /// Asks only `newSchemaName`, where the undoable rename puts the object.
    static PWStatus inPlace(PWModelObject& object, const char* newName, const char* newSchemaName);
};

/// `PWModelObject::cmdRename` for a name or schema that is known to differ.
PWStatus cmdRenameObject(PWModelObject& object, const std::string& newName, const std::string& newSchemaName,
                         NameMatch match, CMDList* commands);

}  // namespace plotweave
