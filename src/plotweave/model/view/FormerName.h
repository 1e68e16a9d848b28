#pragma once

#include <string>

namespace plotweave {

/// What a table or view was called before it was renamed, moved to another schema, or both.
struct FormerName {
    std::string name;
    std::string schemaName;
    /// Whether only references in the very same letter case meant the object. That is so when two objects are renamed
    /// apart because the case rule has changed.
    bool exactCase = false;
};

}  // namespace plotweave
