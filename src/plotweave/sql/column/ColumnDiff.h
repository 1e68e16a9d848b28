#pragma once

#include <string>

#include "plotweave/base/PWTypes.h"

class PWModelField;
class PWSQL;

// The parts of a column comparison. `column` is the one that exists and `compared` the one it is to become; neither may
// be null.

/// Texts are compared exactly. A NULL default equals an empty text, and for a nullable MySQL column no default at all.
bool fieldDefaultDiff(DatabaseType type, const PWModelField* column, const PWModelField* compared);
/// Also sets aside the parentheses in which SQL Server reports a default.
bool fieldDefaultDiffMSSQL(DatabaseType type, const PWModelField* column, const PWModelField* compared);
/// Without up to two parentheses at each end. They need not pair, so the result is only good for comparing.
std::string removeBracketsMSSQL(const std::string& text);

/// A `compared` that names no collation takes the default one: in MySQL and MariaDB that of its own character set, if
/// it names one, and otherwise the one that the buffer knows for its table.
bool fieldCollationDiff(DatabaseType type, const PWSQL& sql, const PWModelField* column, const PWModelField* compared);

/// Whether type and length are the same. Before SQL Server 9 the large types stand in for those of length MAX.
bool sameDataType_Length(int version, const PWModelField* column, const PWModelField* compared);

// What the buffer knows of the server; "" when it does not say, or for a null column.

/// The column's own character set; in MySQL and MariaDB that of its own collation; or else that of its table.
std::string getFieldCharsetDefault(const PWSQL& sql, const PWModelField* column);
/// The name of the constraint that holds the column's default.
std::string getFieldDefaultValueName_MSSQL(const PWSQL& sql, const PWModelField* column);
