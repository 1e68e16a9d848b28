// A table box shows a column's type as the column's definition writes it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "plotweave/dialect/PWIdentifier.h"
#include "sql/TableDraft.h"

using namespace plotweave;
using namespace plotweave::test;

namespace {

/// The type in a definition that writes nothing else.
std::string writtenType(const TableDraft& draft, PWModelField& column) {
    PWSQL sql = draft.buffer();
    sql.inCreateTable = true;
    sql.withNullability = sql.withDefaultValue = sql.withCharsetCollation = sql.withAutoIncrement = false;
    std::string definition;
    column.getSQL(sql, definition);
    const std::string name = pwFormatIdent(draft.model->getDatabaseType(), column.getName()) + " ";
    return definition.starts_with(name) ? definition.substr(name.size()) : "no name in " + definition;
}

/// The box puts a blank after the comma between a length and a scale, and Oracle's before a precision that stands
/// inside the type's name; the script puts none. It leaves out Oracle's unit of a length, and so the blank that the
/// script keeps for one that is not set. Otherwise the texts are the same.
std::string withoutBlanks(std::string text) {
    for (std::size_t at = 0; (at = text.find(' ', at)) != std::string::npos;) {
        const bool beforeParenthesis = at + 1 < text.size() && (text[at + 1] == '(' || text[at + 1] == ')');
        const bool afterComma = at > 0 && text[at - 1] == ',';
        if (beforeParenthesis || afterComma)
            text.erase(at, 1);
        else
            ++at;
    }
    return text;
}

}  // namespace

TEST(ShownType, IsTheTypeThatTheDefinitionWrites) {
    const struct {
        DatabaseType database;
        std::initializer_list<const char*> types;
        int version = 0;  ///< 0 for a recent one.
    } kTypes[] = {
        {DatabaseTypeMySQL,
         {"int", "decimal", "double", "float", "varchar", "char", "binary", "bit", "text", "blob", "datetime",
          "timestamp", "time", "enum", "year", "json", "mpaa_rating"}},
        {DatabaseTypeMariaDB, {"bigint", "numeric", "real", "varbinary", "datetime", "time", "set", "mpaa_rating"}},
        {DatabaseTypePostgreSQL,
         {"int4", "numeric", "decimal", "varchar", "bpchar", "char", "bit", "varbit", "float", "text", "time", "timetz",
          "timestamp", "timestamptz", "interval", "time with time zone", "money", "bytea", "mpaa_rating"}},
        {DatabaseTypeOracle,
         {"NUMBER", "VARCHAR2", "CHAR", "NCHAR", "RAW", "FLOAT", "DATE", "TIMESTAMP", "TIMESTAMP WITH TIME ZONE",
          "timestamp with local time zone", "INTERVAL DAY TO SECOND", "INTERVAL YEAR TO MONTH", "CLOB", "INTEGER",
          "DECIMAL", "mpaa_rating"}},
        {DatabaseTypeSQLite, {"INTEGER", "TEXT", "REAL", "BLOB", "VARCHAR", "NUMERIC", "mpaa_rating"}},
        {DatabaseTypeSQLServer,
         {"int", "decimal", "numeric", "varchar", "nvarchar", "char", "float", "datetime2", "datetimeoffset", "time",
          "money", "varchar(MAX)", "xml", "mpaa_rating"}},
        // Older servers, which take fewer sizes or only other spellings.
        {DatabaseTypeMySQL, {"datetime", "time"}, version(5, 5)},
        {DatabaseTypePostgreSQL, {"bpchar", "varbit", "timetz"}, version(8, 2)},
        {DatabaseTypeOracle, {"TIMESTAMP WITH TIME ZONE", "INTERVAL DAY TO SECOND", "CHAR"}, version(8)},
    };
    const struct {
        int length;
        int decimal;
    } kSizes[] = {{-1, -1}, {-1, 3}, {0, 0}, {0, 2}, {5, -2}, {5, 0}, {5, 2}, {12, 4}, {38, 0}};

    std::vector<std::string> differences;
    int cases = 0;
    for (const auto& [database, types, version] : kTypes) {
        const TableDraft draft(database);
        if (version != 0) draft.model->setDatabaseVersion(version);
        for (const char* type : types) {
            for (const auto [length, decimal] : kSizes) {
                draft.b->setType(type);
                draft.b->setLength(length);
                draft.b->setDecimal(decimal);
                const std::string written = writtenType(draft, *draft.b);
                const std::string shown = draft.b->getDisplayType();
                ++cases;
                if (withoutBlanks(shown) != withoutBlanks(written)) {
                    differences.push_back(std::to_string(database) + " " + type + " " + std::to_string(length) + "," +
                                          std::to_string(decimal) + ": shown \"" + shown + "\", written \"" + written +
                                          "\"");
                }
            }
        }
    }
    EXPECT_GT(cases, 500);
    std::string report;
    for (const std::string& difference : differences) report += "\n" + difference;
    EXPECT_TRUE(differences.empty()) << differences.size() << " of " << cases << " cases differ:" << report;
}
