// The statements that add a column to a table and drop it.

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/column/ColumnDiff.h"
#include "plotweave/sql/column/ColumnWriters.h"

using namespace plotweave;

namespace {

// Oracle takes the definition in parentheses, SQL Server wants ADD without the word COLUMN, and
// the other dialects get ADD COLUMN.
void addColumn(const SQLContext& out, const std::string& definition) {
    const std::string clause =
        out.isOracle() ? "ADD (" + definition + ") " : (out.isSQLServer() ? "ADD " : "ADD COLUMN ") + definition;
    // A standalone statement needs its own ALTER TABLE head, except inside CREATE TABLE, where the
    // bare clause is queued. Otherwise the clause joins the main list, where a comma ends it
    // unless the dialect is Oracle, whose parenthesized clauses follow each other without one.
    if (out.sql().standaloneConstraints)
        out.addPrefix(out.sql().inCreateTable ? clause : out.alterTable() + clause);
    else
        out.addMain(out.isOracle() ? clause : clause + ",");
}

void addDefaultAndNullRule(const SQLContext& out, const PWModelField& column) {
    const std::string head = out.alterTable() + alterColumn(out);
    if (const std::string words = defaultWords(column); !words.empty()) out.addSuffix(head + "SET " + words);
    if (column.getNotNull()) out.addSuffix(head + "SET NOT NULL");
}

}  // namespace

PWStatus PWModelField::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, m_table);
    if (!out.writes(PropertyTableField)) return PWStatusSuccess;

    // Old PostgreSQL servers add a column only without a default and a null rule.
    const bool inSteps = out.isPostgreSQL() && !out.since(8);
    // getSQL reads these flags, so they have to be off before it runs. They stay off in the
    // caller's buffer afterwards. addDefaultAndNullRule reads the column itself and is not
    // affected by them.
    if (inSteps) sql.withNullability = sql.withDefaultValue = false;
    std::string definition;
    getSQL(sql, definition);
    addColumn(out, definition);
    if (inSteps) addDefaultAndNullRule(out, *this);
    if (!pwEmptyString(getComment()) && !(out.isSQLServer() && out.isAzure())) out.addComment(getComment());
    return PWStatusSuccess;
}

PWStatus PWModelField::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, m_table);
    if (!out.writes(PropertyTableField)) return PWStatusSuccess;

    // SQL Server refuses to drop a column that a default constraint still depends on, so the
    // constraint goes to the prefix list, ahead of the column.
    if (out.isSQLServer()) dropDefaultConstraint(out, *this);
    const std::string clause = "DROP COLUMN " + out.name();
    if (sql.standaloneConstraints)
        out.addSuffix(out.alterTable() + clause);
    else
        out.addMain((out.isSQLServer() ? out.alterTable() : "") + clause + ",");
    return PWStatusSuccess;
}

// The name comes from the constraint names collected in the SQL buffer. A column without a known
// one gets no statement.
void plotweave::dropDefaultConstraint(const SQLContext& out, const PWModelField& column) {
    const std::string constraint = getFieldDefaultValueName_MSSQL(out.sql(), &column);
    if (!constraint.empty()) out.addPrefix(out.alterTable() + "DROP CONSTRAINT " + out.quote(constraint));
}
