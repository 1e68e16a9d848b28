#pragma once

class PWModelField;

namespace plotweave {

class SQLContext;

/// Whether the column's own definition says PRIMARY KEY AUTOINCREMENT, in place of the table's PRIMARY KEY clause.
/// SQLite takes that only on an INTEGER that is the whole key. False for every other database.
bool hasInlinePrimaryKey(const SQLContext& out, const PWModelField& column);

}  // namespace plotweave
