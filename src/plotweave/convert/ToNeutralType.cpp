// Reading a column's type as a neutral one.

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/column/PWModelField.h"

using namespace plotweave;

namespace {

using NeutralType = PWModelField::QuorbelTypeStruct;

/// What some type names of one database stand for. The column's length and decimal count unless the row has its own.
struct Reading {
    // The neutral type that all names of the row are read as.
    PWNeutralType code;
    // Slots that a row leaves out are null, and `find` skips them. A seventh name needs a larger
    // array or a second row with the same code.
    std::array<const char*, 6> names;
    // Empty means that the column's own length is taken. A 0 is a value like any other and
    // replaces the column's length, as in the PostgreSQL row for `name`.
    std::optional<int> length = {};
    std::optional<int> decimal = {};
};

// The fallback for a name that no row matches, except in SQLite: text of 255 characters, whatever
// length the column has.
constexpr Reading kUnknown{PWNeutralTypeVarChar, {}, 255};

// Names are compared whole and without regard to case, so each spelling with spaces must be listed
// in full.
constexpr Reading kGeneric[] = {
    {PWNeutralTypeChar, {"CHARACTER", "CHAR"}},
    {PWNeutralTypeVarChar, {"CHARACTER VARYING", "CHAR VARYING", "VARCHAR"}},
    {PWNeutralTypeClob, {"CHARACTER LARGE OBJECT", "CHAR LARGE OBJECT", "CLOB"}},
    {PWNeutralTypeNChar, {"NATIONAL CHARACTER", "NATIONAL CHAR", "NCHAR"}},
    {PWNeutralTypeNVarChar, {"NATIONAL CHARACTER VARYING", "NATIONAL CHAR VARYING", "NCHAR VARYING"}},
    {PWNeutralTypeNClob, {"NATIONAL CHARACTER LARGE OBJECT", "NCHAR LARGE OBJECT", "NCLOB"}},
    {PWNeutralTypeBlob, {"BINARY LARGE OBJECT", "BLOB", "BIT", "BIT VARYING"}},
    {PWNeutralTypeDecimal, {"NUMERIC", "DECIMAL", "DEC"}},
    {PWNeutralTypeInt, {"INTEGER", "INT"}},
    {PWNeutralTypeSmallInt, {"SMALLINT"}},
    {PWNeutralTypeFloat, {"FLOAT", "REAL"}},
    {PWNeutralTypeDouble, {"DOUBLE PRECISION"}},
    {PWNeutralTypeDate, {"DATE"}},
    {PWNeutralTypeTime, {"TIME", "TIME WITH TIME ZONE"}},
    {PWNeutralTypeTimestamp, {"TIMESTAMP", "TIMESTAMP WITH TIME ZONE"}},
};

// `year`, `enum` and `set` have no neutral counterpart here and become text, with a fixed length
// in place of the column's own.
constexpr Reading kMySQL[] = {
    {PWNeutralTypeTinyInt, {"bit", "tinyint"}},
    {PWNeutralTypeSmallInt, {"smallint"}},
    {PWNeutralTypeMediumInt, {"mediumint"}},
    {PWNeutralTypeInt, {"int", "integer"}},
    {PWNeutralTypeBigInt, {"bigint"}},
    {PWNeutralTypeDouble, {"real", "double"}},
    {PWNeutralTypeFloat, {"float"}},
    {PWNeutralTypeDecimal, {"decimal", "numeric"}},
    {PWNeutralTypeDate, {"date"}},
    {PWNeutralTypeTime, {"time"}},
    {PWNeutralTypeTimestamp, {"timestamp", "datetime"}},
    {PWNeutralTypeVarChar, {"year"}, 4},
    {PWNeutralTypeChar, {"char"}},
    {PWNeutralTypeVarChar, {"varchar"}},
    {PWNeutralTypeBlob, {"binary", "varbinary", "tinyblob", "blob", "mediumblob", "longblob"}},
    {PWNeutralTypeClob, {"tinytext", "text", "mediumtext", "longtext"}},
    {PWNeutralTypeVarChar, {"enum", "set"}, 255},
};

/// For a column whose character set is latin1, these come first.
constexpr Reading kMySQLLatin1[] = {
    {PWNeutralTypeNChar, {"char"}},
    {PWNeutralTypeNVarChar, {"varchar"}},
    {PWNeutralTypeNClob, {"tinytext", "text", "mediumtext", "longtext"}},
    {PWNeutralTypeNVarChar, {"enum", "set"}, 255},
};

// The quotes in `"char"` are part of the name, which keeps it apart from `char`: the quoted one
// has a fixed length of 1, the other takes the column's.
constexpr Reading kPostgreSQL[] = {
    {PWNeutralTypeSmallInt, {"int2", "serial2"}},
    {PWNeutralTypeInt, {"int", "int4", "serial4"}},
    {PWNeutralTypeBigInt, {"int8", "serial8"}},
    {PWNeutralTypeBlob, {"bit", "varbit", "bytea"}},
    {PWNeutralTypeVarChar, {"bool"}, 5},
    {PWNeutralTypeVarChar, {"varchar"}},
    {PWNeutralTypeVarChar, {"name"}, 0},
    {PWNeutralTypeChar, {"char"}},
    {PWNeutralTypeChar, {"\"char\""}, 1},
    {PWNeutralTypeClob, {"text"}},
    {PWNeutralTypeFloat, {"float4"}},
    {PWNeutralTypeDouble, {"float8"}},
    {PWNeutralTypeDecimal, {"money"}, 19, 2},
    {PWNeutralTypeDecimal, {"decimal", "numeric"}},
    {PWNeutralTypeDate, {"date"}},
    {PWNeutralTypeTime, {"time", "timetz"}},
    {PWNeutralTypeTimestamp, {"timestamp", "timestamptz"}},
    {PWNeutralTypeUUID, {"uuid"}},
};

// `LONG` and `LONG RAW` are told apart because whole names are compared, so their order does not
// matter.
constexpr Reading kOracle[] = {
    {PWNeutralTypeChar, {"CHAR", "CHARACTER"}},
    {PWNeutralTypeNChar, {"NCHAR", "NATIONAL CHARACTER", "NATIONAL CHAR"}},
    {PWNeutralTypeVarChar, {"VARCHAR2", "VARCHAR", "CHARACTER VARYING", "CHAR VARYING"}},
    {PWNeutralTypeNVarChar, {"NVARCHAR2", "NATIONAL CHARACTER VARYING", "NATIONAL CHAR VARYING", "NCHAR VARYING"}},
    {PWNeutralTypeClob, {"CLOB", "LONG"}},
    {PWNeutralTypeNClob, {"NCLOB"}},
    {PWNeutralTypeDecimal, {"NUMBER", "NUMERIC", "DECIMAL"}},
    {PWNeutralTypeFloat, {"BINARY_FLOAT", "REAL"}},
    {PWNeutralTypeDouble, {"BINARY_DOUBLE", "FLOAT", "DOUBLE PRECISION"}},
    {PWNeutralTypeDate, {"DATE"}},
    {PWNeutralTypeTimestamp, {"TIMESTAMP", "TIMESTAMP WITH TIME ZONE", "TIMESTAMP WITH LOCAL TIME ZONE"}},
    {PWNeutralTypeBlob, {"BLOB", "RAW", "LONG RAW"}},
    {PWNeutralTypeInt, {"INTEGER", "INT"}},
    {PWNeutralTypeSmallInt, {"SMALLINT"}},
};

/// SQLite takes any text for a type and goes by what it contains, so these are parts of names.
constexpr Reading kSQLite[] = {
    {PWNeutralTypeInt, {"INT"}},
    {PWNeutralTypeDouble, {"REAL", "FLOA", "DOUB"}},
    {PWNeutralTypeNClob, {"CHAR", "CLOB", "TEXT"}},
};
// Has no length of its own, so the column's length is carried along, unlike with `kUnknown`.
constexpr Reading kSQLiteUnknown{PWNeutralTypeBlob, {}};

// The `(MAX)` forms are type names in their own right and lead to large objects, while plain
// `varchar` keeps its length. `timestamp` is binary in this database, not a point in time.
constexpr Reading kSQLServer[] = {
    {PWNeutralTypeTinyInt, {"bit", "tinyint"}},
    {PWNeutralTypeSmallInt, {"smallint"}},
    {PWNeutralTypeInt, {"int"}},
    {PWNeutralTypeBigInt, {"bigint"}},
    {PWNeutralTypeDecimal, {"decimal", "numeric"}},
    {PWNeutralTypeDecimal, {"money"}, 19, 4},
    {PWNeutralTypeDecimal, {"smallmoney"}, 10, 4},
    {PWNeutralTypeDouble, {"float"}},
    {PWNeutralTypeFloat, {"real"}},
    {PWNeutralTypeDate, {"date"}},
    {PWNeutralTypeTimestamp, {"datetime2", "datetime", "datetimeoffset", "smalldatetime"}},
    {PWNeutralTypeTime, {"time"}},
    {PWNeutralTypeChar, {"char"}},
    {PWNeutralTypeVarChar, {"varchar"}},
    {PWNeutralTypeClob, {"text", "varchar(MAX)"}},
    {PWNeutralTypeNChar, {"nchar"}},
    {PWNeutralTypeNVarChar, {"nvarchar"}},
    {PWNeutralTypeNVarChar, {"sysname"}, 128},
    {PWNeutralTypeNClob, {"ntext", "nvarchar(MAX)", "xml"}},
    {PWNeutralTypeBlob, {"binary", "image", "varbinary", "varbinary(MAX)", "sql_variant", "timestamp"}},
    {PWNeutralTypeUUID, {"uniqueidentifier"}},
};

/// The length of a SQL Server float counts bits of mantissa.
constexpr int kSinglePrecisionBits = 24;

// Returns a reference to a row or to `otherwise`, so whatever is passed as the fallback must
// outlive the result; the constants of this file do.
const Reading& find(std::span<const Reading> readings, const char* type, const Reading& otherwise = kUnknown,
                    bool (*matches)(TextView, TextView) = pwEqualStringsCI) {
    // The order of the arguments matters for SQLite, where the column's type is the text searched
    // and the row's name is the part looked for.
    const auto isType = [&](const char* name) { return name && matches(type, name); };
    // The first matching row wins. In SQLite `FLOATING POINT` contains both `FLOA` and `INT`, and
    // is read as an integer because that row comes first.
    for (const Reading& reading : readings) {
        if (std::ranges::any_of(reading.names, isType)) return reading;
    }
    return otherwise;
}

// Returns a copy, since the last case has no table row to refer to.
Reading readingOf(const PWModelField& field, DatabaseType source) {
    const char* type = field.getType();
    switch (source) {
        case DatabaseTypeGeneric: return find(kGeneric, type);
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB: {
            const Reading& usual = find(kMySQL, type);
            // The usual reading serves as the fallback, so a latin1 column of type `int`, which
            // the latin1 table does not list, is still read as an integer.
            return pwEqualStringsCI(field.getCharset(), "latin1") ? find(kMySQLLatin1, type, usual) : usual;
        }
        case DatabaseTypePostgreSQL: return find(kPostgreSQL, type);
        case DatabaseTypeOracle: return find(kOracle, type);
        case DatabaseTypeSQLite: return find(kSQLite, type, kSQLiteUnknown, pwContainStringCI);
        case DatabaseTypeSQLServer: return find(kSQLServer, type);
        default: return {PWNeutralTypeNone, {}};
    }
}

}  // namespace

PWStatus PWModelField::convertToQorFieldTypeStruct(DatabaseType source, QuorbelTypeStruct* out) const {
    const Reading reading = readingOf(*this, source);
    // A `varchar` column of length 80 keeps 80, whereas a MySQL `year` gets 4 whatever the column
    // says.
    NeutralType type{reading.code, reading.length.value_or(getLength()), reading.decimal.value_or(getDecimal())};

    // In these two databases a number without a precision holds as many digits as the server can keep.
    const bool unboundedByDefault = source == DatabaseTypePostgreSQL || source == DatabaseTypeOracle;
    // Both numbers must be 0: a `NUMBER` with length 10 and decimal 0 keeps them, and `money` is
    // not affected because its row supplies 19 and 2.
    if (unboundedByDefault && type.code == PWNeutralTypeDecimal && type.length == 0 && type.decimal == 0) {
        type.length = type.decimal = NeutralType::kUnspecified;
    }
    // A `float` of length 24 becomes single precision and one of 53 stays double. A length of 0
    // means that none was given, and it stays double too.
    if (source == DatabaseTypeSQLServer && type.code == PWNeutralTypeDouble && type.length > 0 &&
        type.length <= kSinglePrecisionBits) {
        type.code = PWNeutralTypeFloat;
    }
    // A null `out` is accepted; the result is then dropped and the call still succeeds.
    if (out) *out = type;
    return succeed();
}
