/*
 * Holds the lists of type names and picks one by database. The lists are global arrays whose
 * lengths are also part of their declarations in the header, so adding or removing a name means
 * changing the bound there too, or this no longer compiles. getSupportedDataTypes passes the
 * chosen array through listOf, which takes the length from the array's type, so the count always
 * matches the list.
 */
#include "plotweave/model/column/DataTypes.h"

#include <cstddef>

// clang-format off
const char* pwDataTypesGeneric[] = {
    "CHARACTER", "CHAR", "CHARACTER VARYING", "CHAR VARYING", "VARCHAR", "CHARACTER LARGE OBJECT",
    "CHAR LARGE OBJECT", "CLOB", "NATIONAL CHARACTER", "NATIONAL CHAR", "NCHAR", "NATIONAL CHARACTER VARYING",
    "NATIONAL CHAR VARYING", "NCHAR VARYING", "NATIONAL CHARACTER LARGE OBJECT", "NCHAR LARGE OBJECT", "NCLOB",
    "BINARY LARGE OBJECT", "BLOB", "BIT", "BIT VARYING", "NUMERIC", "DECIMAL", "DEC", "INTEGER", "INT", "SMALLINT",
    "FLOAT", "REAL", "DOUBLE PRECISION", "DATE", "TIME", "TIME WITH TIME ZONE", "TIMESTAMP",
    "TIMESTAMP WITH TIME ZONE", "INTERVAL",
};

// MariaDB reads this same array, so an edit here changes the offer for both databases.
const char* pwDataTypesMySQL[] = {
    "bit", "tinyint", "smallint", "mediumint", "int", "integer", "bigint", "real", "double", "float", "decimal",
    "numeric", "date", "time", "timestamp", "datetime", "year", "char", "varchar", "binary", "varbinary", "tinyblob",
    "blob", "mediumblob", "longblob", "tinytext", "text", "mediumtext", "longtext", "enum", "set", "point",
    "linestring", "polygon", "geometry", "multipoint", "multilinestring", "multipolygon", "geometrycollection",
};

// A reference, not a second array. Its bound is written out and must match the MySQL list, since a
// reference to an array of another length does not bind.
const char* (&pwDataTypesMARIADB)[39] = pwDataTypesMySQL;

const char* pwDataTypesPGSQL[] = {
    "int8", "serial8", "bit", "varbit", "bool", "box", "bytea", "varchar", "char", "cidr", "circle", "date", "float8",
    "inet", "int", "int4", "interval", "json", "jsonb", "line", "lseg", "macaddr", "money", "decimal", "path",
    "pg_lsn", "point", "polygon", "float4", "int2", "serial2", "serial4", "text", "time", "timetz", "timestamp",
    "timestamptz", "tsquery", "tsvector", "txid_snapshot", "uuid", "xml",
};

const char* pwDataTypesOracle[] = {
    "CHAR", "NCHAR", "VARCHAR2", "VARCHAR", "NVARCHAR2", "CLOB", "NCLOB", "LONG", "NUMBER", "BINARY_FLOAT",
    "BINARY_DOUBLE", "DATE", "INTERVAL DAY TO SECOND", "INTERVAL YEAR TO MONTH", "TIMESTAMP",
    "TIMESTAMP WITH TIME ZONE", "TIMESTAMP WITH LOCAL TIME ZONE", "BLOB", "BFILE", "RAW", "LONG RAW", "ROWID",
    "CHARACTER", "CHARACTER VARYING", "CHAR VARYING", "NATIONAL CHARACTER", "NATIONAL CHAR",
    "NATIONAL CHARACTER VARYING", "NATIONAL CHAR VARYING", "NCHAR VARYING", "NUMERIC", "DECIMAL", "INTEGER", "INT",
    "SMALLINT", "FLOAT", "DOUBLE PRECISION", "REAL",
};

const char* pwDataTypesSQLite[] = {
    "INTEGER", "TEXT", "REAL", "BLOB",
};

// Entries may carry a size as part of the text: "varchar" and "varchar(MAX)" are separate choices.
const char* pwDataTypesMSSQL[] = {
    "bigint", "bit", "decimal", "int", "money", "numeric", "smallint", "smallmoney", "tinyint", "float", "real",
    "date", "datetime2", "datetime", "datetimeoffset", "smalldatetime", "time", "char", "text", "varchar",
    "varchar(MAX)", "nchar", "ntext", "nvarchar", "nvarchar(MAX)", "binary", "image", "varbinary", "varbinary(MAX)",
    "hierarchyid", "sql_variant", "sysname", "timestamp", "uniqueidentifier", "xml", "geography", "geometry",
    "User Defined Type", "Computed Column",
};
// clang-format on

namespace {

// The size is deduced from the argument, which must be a real array; a plain pointer would not
// compile. For the SQLite list, count becomes 4 and the result points to "INTEGER".
template <std::size_t size>
const char** listOf(const char* (&names)[size], int& count) {
    count = size;
    return names;
}

}  // namespace

// Every case goes through listOf, so `count` is set on each path. The result points into the
// global array itself and must not be freed.
const char** getSupportedDataTypes(DatabaseType type, int& count) {
    switch (type) {
        case DatabaseTypeMySQL: return listOf(pwDataTypesMySQL, count);
        case DatabaseTypeMariaDB: return listOf(pwDataTypesMARIADB, count);
        case DatabaseTypePostgreSQL: return listOf(pwDataTypesPGSQL, count);
        case DatabaseTypeOracle: return listOf(pwDataTypesOracle, count);
        case DatabaseTypeSQLite: return listOf(pwDataTypesSQLite, count);
        case DatabaseTypeSQLServer: return listOf(pwDataTypesMSSQL, count);
        // The generic database has no case of its own and lands here with the unknown ones, so the
        // result is never null.
        default: return listOf(pwDataTypesGeneric, count);
    }
}
