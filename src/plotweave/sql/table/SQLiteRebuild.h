#pragma once

#include <ctime>

#include "plotweave/base/PWStatus.h"

class PWModelTable;
class PWSQL;

namespace plotweave {

/// A moment of the local clock, to the microsecond.
struct LocalMoment {
    std::tm time{};
    int microsecond = 0;
};

/// Now, and later than every moment that it gave before in this process, even where the clock is coarse.
LocalMoment uniqueLocalMoment();

/// SQLite can alter little of a table, so this moves `current` out of the way, creates `wanted` and copies the columns
/// that they share. The old table stays as a backup, under a name that ends in the local date, time and microsecond
/// `now`, and a number where either model knows that name already. Where the server can rename a table, the backup's
/// name and the rows are first tried, the rows on a temporary copy, so that a script that fails there leaves
/// `current` and the foreign-key setting as they were. The foreign keys are back on before the new table's indexes and
/// triggers are made, which a name that another table's holds could refuse. Returns the status of the CREATE TABLE of
/// `wanted`.
PWStatus rebuildSQLiteTable(PWSQL& sql, PWModelTable& current, PWModelTable& wanted, const LocalMoment& now);

}  // namespace plotweave
