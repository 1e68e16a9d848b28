#pragma once

#include <string_view>

class PWModelField;

namespace plotweave {

class SQLContext;

/// What a NOT NULL or UNIQUE clause can do with a row that breaks it, after ON CONFLICT.
inline constexpr std::string_view kConflictResolutions[] = {"ROLLBACK", "ABORT", "FAIL", "IGNORE", "REPLACE"};

/// Whether the column's own definition says PRIMARY KEY AUTOINCREMENT, in place of the table's PRIMARY KEY clause.
/// SQLite takes that only on an INTEGER that is the whole key. False for every other database.
bool hasInlinePrimaryKey(const SQLContext& out, const PWModelField& column);

}  // namespace plotweave
