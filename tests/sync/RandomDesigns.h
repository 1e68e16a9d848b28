#pragma once

#include <string>
#include <utility>

#include "plotweave/base/PWTypes.h"

namespace plotweave::test {

/// Sketches of an old and a new design that differ only in ways that a script can carry out, on tables whose n-th row
/// holds n in every column.
std::pair<std::string, std::string> randomDesigns(DatabaseType type, unsigned seed);

}  // namespace plotweave::test
