/*
 * Writes check constraints and decides whether two of them differ. One builder makes the clause
 * for both getSQL, which appends it to the caller's text, and getCreateSQL, which passes it to
 * addDefinition to be placed in the script. The writing methods first make an SQLContext and
 * succeed without output when it does not write checks. getAlterSQL relies on getDiff: outside
 * SQLite, a difference leads to recreate.
 */
#include <string>

#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/sql/constraint/ConstraintSQL.h"

using namespace plotweave;

namespace {

// The optional words depend on the database and its version. In Oracle a disabled check on qty > 0
// ends up as "CHECK (qty > 0) DISABLE" after its leading name.
std::string definitionSQL(const SQLContext& out, const CheckAttributes& check) {
    std::string text = out.leadingName() + "CHECK ";
    if (out.isSQLServer() && !out.isAzure() && check.notForReplication) text += "NOT FOR REPLICATION ";
    text += "(" + out.fragment(check.expression) + ")";
    if (out.isPostgreSQL() && out.since(9, 2) && check.noInherit) text += " NO INHERIT";
    if (out.isOracle()) text += check.enabled ? " ENABLE" : " DISABLE";
    return text;
}

}  // namespace

namespace plotweave {

bool hasCondition(const PWModelCheck& check) {
    return !pwTrimAsString(check.attributes().expression).empty();
}

}  // namespace plotweave

PWStatus PWModelCheck::getSQL(PWSQL& sql, std::string& text) {
    const SQLContext out(sql, *this, owner());
    if (out.writes(PropertyCheck)) text += definitionSQL(out, m_attributes);
    return PWStatusSuccess;
}

PWStatus PWModelCheck::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    if (!out.writes(PropertyCheck)) return PWStatusSuccess;
    // CHECK () is refused everywhere.
    if (!hasCondition(*this)) {
        out.addRemark("Check " + out.leadingName() + "left out, no expression");
        return PWStatusSuccess;
    }
    addDefinition(out, definitionSQL(out, m_attributes));
    // SQL Server has no word for a disabled check within the definition, so a second statement
    // switches it off and must come after the one that adds it. Oracle's definition already holds
    // the state.
    if (out.isSQLServer() && !m_attributes.enabled) addStateChange(out, false);
    out.addFirstComment();
    return PWStatusSuccess;
}

PWStatus PWModelCheck::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    // One without a condition was never made.
    if (out.writes(PropertyCheck) && !out.isSQLite() && hasCondition(*this)) out.dropConstraint();
    return PWStatusSuccess;
}

bool PWModelCheck::getDiff(const PWSQL& sql, const PWModelCheck* other) const {
    if (!other) return false;
    const CheckAttributes& a = m_attributes;
    const CheckAttributes& b = other->m_attributes;
    // Expressions are compared as plain text, so "a > 0" and "a>0" count as different.
    const bool differs = !sameName(owner(), other->owner()) || a.expression != b.expression;
    switch (getDatabaseType()) {
        case DatabaseTypePostgreSQL:
            // NO INHERIT counts from 9.2 on, the same limit as in definitionSQL; without it an
            // older server would get a new check identical to the one it has.
            return differs || (sql.databaseVersion >= version(9, 2) && a.noInherit != b.noInherit);
        case DatabaseTypeOracle: return differs || a.enabled != b.enabled;
        case DatabaseTypeSQLite: return differs;
        case DatabaseTypeSQLServer:
            return differs || a.enabled != b.enabled || a.notForReplication != b.notForReplication;
        default: return false;
    }
}

PWStatus PWModelCheck::getAlterSQL(PWSQL& sql, PWModelCheck* wanted) {
    const SQLContext out(sql, *this, owner(), wanted);
    if (!wanted || !out.writes(PropertyCheck)) return PWStatusSuccess;
    if (!getDiff(sql, wanted))
        out.addChangedComment();
    else if (out.isSQLite())
        sql.addSQL("");
    else
        return recreate(sql, *this, *wanted);
    return PWStatusSuccess;
}
