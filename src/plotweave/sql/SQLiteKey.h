#pragma once

#include <string>
#include <string_view>

class PWModelField;
class PWModelTable;

namespace plotweave {

class SQLContext;

/// What a NOT NULL or UNIQUE clause can do with a row that breaks it, after ON CONFLICT.
inline constexpr std::string_view kConflictResolutions[] = {"ROLLBACK", "ABORT", "FAIL", "IGNORE", "REPLACE"};

/// Whether the column's own definition says PRIMARY KEY AUTOINCREMENT, in place of the table's PRIMARY KEY clause.
/// SQLite takes that only on an INTEGER that is the whole key. False for every other database.
bool hasInlinePrimaryKey(const SQLContext& out, const PWModelField& column);
/// Whether a column of the table says PRIMARY KEY AUTOINCREMENT, so that SQLite keeps the table's counter in
/// sqlite_sequence.
bool countsUp(const SQLContext& out, const PWModelTable& table);
/// Whether the table's text says WITHOUT ROWID, so that its key is all that it is stored by, and no column of it can
/// count: SQLite refuses AUTOINCREMENT there. False for every other database.
bool hasNoRowID(const SQLContext& out, const PWModelTable& table);
/// "CONSTRAINT" and the key's name, for the key of a SQLite table: the design's, or else, for a rebuilt table, the one
/// that it has. SQLite keeps the name only in the table's text, which is where a host reads it back. Empty for a key
/// without a name, and for every other database.
std::string sqliteKeyConstraint(const SQLContext& out, const PWModelTable& table);

}  // namespace plotweave
