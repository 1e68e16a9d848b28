/*
 * Decides which table options differ, picks the writer for a database and works out the defaults
 * that stand in for empty options. A writer asks `TableChange` about one property at a time and
 * adds a statement only where the answer is yes. The default functions prefer the table's own
 * value and then turn to the maps in `PWSQL`, by schema where the default depends on one. Nothing
 * here keeps state between calls.
 */
#include "plotweave/sql/table/TableWriter.h"

#include <variant>

#include "plotweave/dialect/Collations.h"
#include "plotweave/model/column/PWModelField.h"

namespace plotweave {

// False for a property that is no table option or is not among those to look at, whatever the two
// tables hold.
bool TableChange::changes(PWModelObjectProperty property) const {
    const TableOption* option = findTableOption(property);
    if (!option || !properties.contains(property)) return false;
    const TableOptionValue from = option->get(before());
    const TableOptionValue to = option->get(after());
    const auto* text = std::get_if<OptionalText>(&from);
    // Both values come from the same option and so hold the same type, which makes the second
    // `std::get` valid once the first is known to be a text. Other types are compared exactly.
    return text ? !pwEqualStringsCI(*text, std::get<OptionalText>(to)) : from != to;
}

// `flag` has to be a table option that holds a bool, as its value is read without a check. A
// changed detail counts only while the flag is on in the wanted table, since it has no effect
// otherwise.
bool TableChange::switchChanges(PWModelObjectProperty flag, PWModelObjectProperty detail) const {
    if (changes(flag)) return true;
    return properties.contains(flag) && std::get<bool>(findTableOption(flag)->get(after())) && changes(detail);
}

const TableWriter* tableWriter(DatabaseType type) {
    switch (type) {
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB: return &mySQLTableWriter();
        case DatabaseTypePostgreSQL: return &postgreSQLTableWriter();
        case DatabaseTypeOracle: return &oracleTableWriter();
        case DatabaseTypeSQLite: return &sqliteTableWriter();
        case DatabaseTypeSQLServer: return &sqlServerTableWriter();
        default: return nullptr;
    }
}

void addTableAndColumnComments(const SQLContext& out, const PWModelTable& table) {
    if (!pwEmptyString(table.getComment())) out.addComment(table.getComment());
    for (PWModelField* column : *table.getFields()) {
        if (!pwEmptyString(column->getComment()))
            SQLContext(out.sql(), *column, &table).addComment(column->getComment());
    }
}

std::string wantedOrDefault(const std::string& current, const std::string& wanted, const std::string& serverDefault) {
    if (!wanted.empty()) return wanted;
    // With a current owner "bob", nothing wanted and the default "postgres", this gives
    // "postgres". With "Postgres" as the current owner it gives "", because case is ignored.
    return pwEqualStringsCI(current, serverDefault) ? "" : serverDefault;
}

}  // namespace plotweave

namespace {

std::string ownOrSchemaDefault(const PWSQL& sql, const PWModelTable& table, const char* own,
                               const PWNameMap* defaults) {
    return pwEmptyString(own) ? plotweave::serverDefault(defaults, plotweave::lookupSchema(sql, table)) : own;
}

}  // namespace

std::string getTableCharsetDefault(const PWSQL& sql, const PWModelTable* table) {
    if (!table) return "";
    // A collation of the table's own brings its character set, if it names one.
    if (pwEmptyString(table->getCharset()) && plotweave::isMySQLFamily(table->getDatabaseType())) {
        // Comes before the schema's default, since the collation is the table's own setting and a
        // character set that does not match it would be refused by the server.
        const std::string_view charset = plotweave::charsetOfCollation(plotweave::TextView(table->getCollation()));
        if (!charset.empty()) return std::string(charset);
    }
    return ownOrSchemaDefault(sql, *table, table->getCharset(), sql.tableCharsetDefaults);
}

std::string getTableCollationDefault(const PWSQL& sql, const PWModelTable* table) {
    return table ? ownOrSchemaDefault(sql, *table, table->getCollation(), sql.tableCollationDefaults) : "";
}

std::string getTableOwnerDefault(const PWSQL& sql) {
    return plotweave::serverDefault(sql.ownerDefaults);
}

std::string getTableTablespaceDefault(const PWSQL& sql, const PWModelTable* table) {
    return table ? plotweave::serverDefault(sql.tableTablespaceDefaults, table->getModelDBSchemaName()) : "";
}
