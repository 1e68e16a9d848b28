#pragma once

#include <string>

#include "plotweave/dialect/PostgreSQLIndexMethods.h"
#include "plotweave/sql/SQLContext.h"

// How the statements of PostgreSQL's indexes and exclusion constraints name an access method.

namespace plotweave {

/// The built-in method that a design's method stands for on the target, or null (see `postgreSQLIndexMethod`).
inline const PostgreSQLIndexMethod* builtInMethod(const SQLContext& out, const std::string& method) {
    return postgreSQLIndexMethod(method, out.sql().databaseVersion);
}

/// The word after USING for a design's method: the server's own word for a built-in one, and for any other its name,
/// quoted so that no method can end the clause: a plain word in lower case, as the server reads it unquoted (BLOOM is
/// bloom), and anything else as given. "" for no method, and for a built-in one that the server is too old for, which
/// then makes a B-tree.
std::string postgreSQLMethodSQL(const SQLContext& out, const std::string& method);

/// Whether the entries of an index or exclusion constraint with a design's method take a sort order and a NULLS
/// placement on the target: those of a B-tree do, and so do those of no method.
bool sortsEntries(const SQLContext& out, const std::string& method);

/// The method that the server reports for an index or exclusion constraint made with a design's method: "btree" where
/// `postgreSQLMethodSQL` writes none, the replacing method for a replaced one, and any other by the name written.
std::string postgreSQLMethodOnServer(int serverVersion, const std::string& method);

}  // namespace plotweave
