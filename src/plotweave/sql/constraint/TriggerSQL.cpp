/*
 * Writes a trigger as text or as create, drop and alter statements. The create path puts the
 * CREATE statement first and then any separate ENABLE or DISABLE statement. The alter path falls
 * back on the create path where Oracle can replace the trigger, and otherwise on recreate.
 */
#include <string>

#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/sql/constraint/ConstraintSQL.h"
#include "plotweave/sql/constraint/TriggerDefinition.h"

using namespace plotweave;

namespace {

const char* createWords(const SQLContext& out, const PWModelTrigger& trigger) {
    // OR REPLACE is what lets getAlterSQL reuse getCreateSQL on Oracle without a drop.
    if (out.isOracle()) return "CREATE OR REPLACE TRIGGER ";
    return isConstraintTrigger(out, trigger) ? "CREATE CONSTRAINT TRIGGER " : "CREATE TRIGGER ";
}

void addSQLServerState(const SQLContext& out, bool enabled) {
    out.addSuffix(out.alterTable() + (enabled ? "ENABLE" : "DISABLE") + " TRIGGER " + out.name());
}

/// Before version 11 the definition cannot say whether the trigger is enabled.
void addOracleState(const SQLContext& out, const PWModelTrigger& trigger) {
    // A disabled trigger before version 11 gets its ALTER TRIGGER in either mode; an enabled one
    // gets it only when standaloneConstraints is off.
    if (out.since(11) || (trigger.getEnabled() && out.sql().standaloneConstraints)) return;
    out.addSuffix("ALTER TRIGGER " + triggerQualifier(out, trigger) + out.name() +
                  (trigger.getEnabled() ? " ENABLE" : " DISABLE"));
}

}  // namespace

PWStatus PWModelTrigger::getSQL(PWSQL& sql, std::string& text) {
    const SQLContext out(sql, *this, owner());
    if (out.writes(PropertyTrigger)) text += triggerDefinition(out, *this);
    return PWStatusSuccess;
}

PWStatus PWModelTrigger::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    if (!out.writes(PropertyTrigger)) return PWStatusSuccess;
    out.addSuffix(out.readyForTerminator(createWords(out, *this) + triggerDefinition(out, *this)));
    out.addFirstComment();
    if (out.isOracle()) addOracleState(out, *this);
    // SQL Server creates a trigger enabled, so only the disabled state needs a statement, and it
    // has to follow the CREATE.
    if (out.isSQLServer() && !getEnabled()) addSQLServerState(out, false);
    return PWStatusSuccess;
}

PWStatus PWModelTrigger::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    if (!out.writes(PropertyTrigger)) return PWStatusSuccess;
    std::string statement = "DROP TRIGGER " + triggerQualifier(out, *this) + out.name();
    // PostgreSQL trigger names are unique per table only, so the drop must name the table.
    if (out.isPostgreSQL()) statement += " ON " + out.qualifiedTable() + out.cascade();
    addDropStatement(out, statement);
    return PWStatusSuccess;
}

PWStatus PWModelTrigger::getAlterSQL(PWSQL& sql, PWModelTrigger* wanted) {
    const SQLContext out(sql, *this, owner(), wanted);
    if (!wanted || !out.writes(PropertyTrigger)) return PWStatusSuccess;
    if (!getDiff(sql, wanted)) {
        out.addChangedCommentOrNull();
        // The enabled flag is checked even though getDiff found nothing, because SQL Server can
        // switch it in place.
        if (out.isSQLServer() && getEnabled() != wanted->getEnabled()) addSQLServerState(out, wanted->getEnabled());
        return PWStatusSuccess;
    }
    // Oracle replaces a trigger, but only one in the same schema.
    if (out.isOracle() && triggerQualifier(out, *this) == triggerQualifier(out, *wanted))
        return wanted->getCreateSQL(sql);
    return recreate(sql, *this, *wanted);
}
