#pragma once

#include <ctime>

#include "plotweave/base/PWStatus.h"

class PWModelTable;
class PWSQL;

namespace plotweave {

/// SQLite can alter little of a table, so this moves `current` out of the way, creates `wanted` and copies the columns
/// that they share. The old table stays as a backup, under a name that ends in the local date and time `now`, and a
/// number where either model knows that name already. Where the server can rename a table, the rows are first tried on
/// a temporary copy, so that a script that fails leaves `current` and the foreign-key setting as they were. Returns the
/// status of the CREATE TABLE of `wanted`.
PWStatus rebuildSQLiteTable(PWSQL& sql, PWModelTable& current, PWModelTable& wanted, const std::tm& now);

}  // namespace plotweave
