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

/// SQLite can alter little of a table, so this moves the rows of `current` out of the way, drops it, creates `wanted`
/// and copies the columns that they share. The old rows stay as a backup, a plain table that binds nothing, under a
/// name that ends in the local date, time and microsecond `now`, and a number where either model knows that name
/// already. Before version 3 it is a temporary table of the connection; from 3 on, the rows are first tried on a
/// temporary copy, and the backup is made before the foreign keys go off, so that a script that fails there leaves
/// `current` and the foreign-key setting as they were. The foreign keys are back on before the new table's indexes and
/// triggers are made, which a name that another table's holds could refuse. Returns the status of the CREATE TABLE of
/// `wanted`.
PWStatus rebuildSQLiteTable(PWSQL& sql, PWModelTable& current, PWModelTable& wanted, const LocalMoment& now);

}  // namespace plotweave
