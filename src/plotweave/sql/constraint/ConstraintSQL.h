#pragma once

#include <string>

#include "plotweave/sql/SQLContext.h"

class PWModelCheck;
class PWModelExclude;
class PWModelField;
class PWModelRelation;
class PWModelTable;

// What the SQL of foreign keys, constraints, rules and triggers shares.

namespace plotweave {

class Constraint;
class ConstraintEntry;

/// Places a constraint, given from its name on, where the database and the buffer's options want it.
void addDefinition(const SQLContext& out, const std::string& definition);

/// Switches an existing constraint on or off, in Oracle and SQL Server.
void addStateChange(const SQLContext& out, bool enabled);

/// Adds a whole DROP statement: among the changes of a table that stays, or else ahead of everything.
void addDropStatement(const SQLContext& out, const std::string& statement);

/// Whether the check has a condition in that database: more than blanks and comments. Without one it is written
/// nowhere, since CHECK () is refused everywhere, and the comparison takes it for none.
bool hasCondition(const PWModelCheck& check, DatabaseType type);
/// Whether a PostgreSQL server of that version can make the exclusion constraint with its index method. One that it
/// cannot is written nowhere, and the comparison takes it for none.
bool hasFitMethod(const PWModelExclude& constraint, int serverVersion);

/// MariaDB replaces the index that it made for a foreign key with one of the key's own name when a key with a name is
/// added on the same columns, even after the first key is dropped. For `key`, which the script adds to `existing`, this
/// writes what names that index back as the design has it: where the design names an index on exactly the key's columns
/// otherwise, and `existing` has one of that name. The statement does nothing where the server kept the index.
void addIndexNameKept(PWSQL& sql, PWModelRelation& key, const PWModelTable& existing);

/// Whether `column` is not null and `table` has a column of its name; any column counts for no table. The server finds
/// a column by its name, so a column deleted from the design that another of the same name has replaced still counts;
/// one deleted without what uses it does not.
bool isColumnOfTable(const PWModelTable* table, const PWModelField* column);
/// The same for the entry's column and the constraint's table.
bool isColumnOfTable(const Constraint& constraint, const ConstraintEntry& entry);
/// Records `status` for a constraint that cannot be written, in a text that names it: by its name, or by its table's
/// when it has none.
PWStatus refuseToWrite(const Constraint& constraint, PWStatus status);

/// Whether the objects, either of which may be null, have the same name under the case rule of `a`.
bool sameName(const PWModelObject* a, const PWModelObject* b);
/// `sameName` of the entries' columns.
bool sameColumn(const ConstraintEntry* a, const ConstraintEntry* b);

/// " DEFERRABLE" and " INITIALLY DEFERRED", each by its own flag: the second implies the first.
std::string deferralSQL(bool deferrable, bool deferred);

}  // namespace plotweave
