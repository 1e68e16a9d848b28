#pragma once

#include <string>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/PWTypes.h"

/// The name as a quoted identifier of the database. The closing quote is doubled wherever the name holds it, so no
/// name can end the identifier early.
std::string pwFormatIdent(DatabaseType type, plotweave::TextView name);

/// The dialect code under which the SQL parser reads this database's SQL. MySQL's grammar serves those that have none.
int databaseTypeToParserServerType(DatabaseType type);
