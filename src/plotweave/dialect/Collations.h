#pragma once

#include <optional>
#include <string_view>

#include "plotweave/base/PWTypes.h"

// What MySQL and MariaDB make of a column that names only one of its character set and collation.

namespace plotweave {

/// The collation that the server gives a column which names the character set `charset` and no collation, whatever
/// its table's collation; nullopt for a character set that this table does not know. Names compare in any letter case.
std::optional<std::string_view> defaultCollation(DatabaseType type, int serverVersion, std::string_view charset);

/// The character set that a collation belongs to, and so the one that the server gives a column which names only the
/// collation: its name up to the first "_", or all of it ("binary").
std::string_view charsetOfCollation(std::string_view collation);

}  // namespace plotweave
