#pragma once

#include <string>

#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CMDBase.h"

namespace plotweave {

/// Which references in the views' SELECT texts follow a renamed table or view.
enum class NameMatch {
    ByCaseRule,
    Exact,  ///< Only those in the very letter case of the old name.
};

/// `PWModelObject::cmdRename` for a name or schema that is known to differ.
PWStatus cmdRenameObject(PWModelObject& object, const std::string& newName, const std::string& newSchemaName,
                         NameMatch match, CMDList* commands);

}  // namespace plotweave
