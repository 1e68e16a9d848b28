/*
 * Collects generated SQL in three lists and hands it out as one script or as separate statements,
 * in the order prefix, main, suffix. Each prefix or suffix entry is a statement of its own,
 * whereas the main entries are lines of a single statement, which `getSQLs` joins.
 */
#include "plotweave/dialect/PWSQL.h"

#include <string_view>

namespace {

void appendStatements(std::string& script, const std::vector<PWSQLQuery>& statements, std::string_view ending) {
    // An empty section adds nothing, not even its blank line.
    if (statements.empty()) return;
    for (const PWSQLQuery& statement : statements) script.append(statement.sql).append(ending);
    script += '\n';
}

}  // namespace

PWSQL::PWSQL(int databaseVersion, ServerEdition serverEdition, std::string defaultSchemaName)
    : databaseVersion(databaseVersion), serverEdition(serverEdition), defaultSchemaName(std::move(defaultSchemaName)) {}

void PWSQL::resetParams() {
    // The cast limits the assignment to the `PWSQLParams` part, so the version, edition and
    // default schema set by the constructor stay.
    static_cast<PWSQLParams&>(*this) = {};
}

void PWSQL::copyParamsTo(PWSQL* target) const {
    if (target) static_cast<PWSQLParams&>(*target) = *this;
}

void PWSQL::addPrefixSQL(std::string sql, PWModelObject* object, PWModelObject* secondObject) {
    prefixSQLs.push_back({object, secondObject, std::move(sql)});
}

void PWSQL::addSQL(std::string sql, PWModelObject* object, PWModelObject* secondObject) {
    mainSQLs.push_back({object, secondObject, std::move(sql)});
}

void PWSQL::addSuffixSQL(std::string sql, PWModelObject* object, PWModelObject* secondObject) {
    suffixSQLs.push_back({object, secondObject, std::move(sql)});
}

void PWSQL::clearSQLs() {
    prefixSQLs.clear();
    mainSQLs.clear();
    suffixSQLs.clear();
}

bool PWSQL::empty() const {
    return prefixSQLs.empty() && mainSQLs.empty() && suffixSQLs.empty();
}

std::string PWSQL::getSQLs(DatabaseType /*type*/) const {
    std::string statement;
    for (const PWSQLQuery& line : mainSQLs) {
        if (&line != &mainSQLs.front()) statement += '\n';
        statement += line.sql;
    }
    return statement;
}

// Prefix `A`, main lines `B` and `C` and suffix `D` give `A;`, a blank line, `B` and `C;` on two
// lines, a blank line, `D;` and a last blank line. For SQL Server, `GO` on a line of its own
// replaces the semicolon.
std::string PWSQL::getAllSQLs(DatabaseType type) const {
    const std::string_view ending = type == DatabaseTypeSQLServer ? "\nGO\n" : ";\n";
    std::string script;
    appendStatements(script, prefixSQLs, ending);
    if (!mainSQLs.empty()) script.append(getSQLs(type)).append(ending).append("\n");
    appendStatements(script, suffixSQLs, ending);
    return script;
}

// Appends to `out` without clearing it, and the statements carry no `;` or `GO`.
void PWSQL::getAllSQLsTo(std::vector<PWSQLQuery>& out, DatabaseType type) const {
    getPrefixSQLsTo(out, type);
    getSQLsTo(out, type);
    getSuffixSQLsTo(out, type);
}

void PWSQL::getPrefixSQLsTo(std::vector<PWSQLQuery>& out, DatabaseType /*type*/) const {
    out.insert(out.end(), prefixSQLs.begin(), prefixSQLs.end());
}

void PWSQL::getSQLsTo(std::vector<PWSQLQuery>& out, DatabaseType type) const {
    std::string statement = getSQLs(type);
    // The joined statement keeps the objects of its first line only. Text that is not empty
    // implies at least one main line, so `front()` is valid here.
    if (!statement.empty())
        out.push_back({mainSQLs.front().object, mainSQLs.front().secondObject, std::move(statement)});
}

void PWSQL::getSuffixSQLsTo(std::vector<PWSQLQuery>& out, DatabaseType /*type*/) const {
    out.insert(out.end(), suffixSQLs.begin(), suffixSQLs.end());
}
