#pragma once

#include <optional>
#include <string_view>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/PWTypes.h"

// What MySQL and MariaDB make of the character set and collation that a column or table names.

namespace plotweave {

/// The collation that the server gives a column which names the character set `charset` and no collation, whatever
/// its table's collation; nullopt for a character set that this table does not know. Names compare in any letter case.
std::optional<std::string_view> defaultCollation(DatabaseType type, int serverVersion, std::string_view charset);

/// The character set that a collation belongs to, and so the one that the server gives a column which names only the
/// collation: its name up to the first "_", or all of it ("binary"); "" for one that names no set (MariaDB's
/// uca1400_ai_ci), which takes that of its column or table.
std::string_view charsetOfCollation(std::string_view collation);

/// Whether two names, in any letter case, are of one character set; a null name is "". In MySQL and MariaDB utf8 is
/// utf8mb3, which the servers take it for unless told otherwise, and which newer ones report.
bool sameCharset(DatabaseType type, TextView name, TextView other);

/// Whether two names, in any letter case, are of one collation. In MySQL and MariaDB utf8_x is utf8mb3_x, and one that
/// names no character set is that collation of `charset`, the set of its column or table, if that is not "".
bool sameCollation(DatabaseType type, TextView name, TextView other, TextView charset = "");

}  // namespace plotweave
