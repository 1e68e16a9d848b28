/*
 * Writes PostgreSQL's rewrite rules and compares them. Create and alter share addRule, whose
 * CREATE OR REPLACE overwrites a rule of the same name on the same table, so an alter needs no
 * drop before it.
 */
#include <string>
#include <string_view>

#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/sql/constraint/ConstraintSQL.h"

using namespace plotweave;

namespace {

constexpr std::string_view kEvents[] = {"SELECT", "INSERT", "UPDATE", "DELETE"};

std::string definitionSQL(const SQLContext& out, const RuleAttributes& rule) {
    const std::string event = out.knownWord(rule.eventType, kEvents, "Rule " + out.name() + ", event");
    std::string text = out.name() + " AS ON " + event + " TO " + out.qualifiedTable();
    if (!rule.condition.empty()) text += " WHERE " + out.fragment(rule.condition);
    text += rule.doInstead ? " DO INSTEAD " : " DO ALSO ";
    // DO must be followed by something, so a rule without commands says NOTHING. With `doInstead`
    // set, an UPDATE rule then ends in "DO INSTEAD NOTHING", which suppresses the update.
    return text + (rule.commands.empty() ? "NOTHING" : rule.commands);
}

void addRule(PWSQL& sql, PWModelRule& rule) {
    // Builds its own context because getAlterSQL passes the wanted rule, while the context there
    // belongs to the existing one.
    const SQLContext out(sql, rule, rule.getModelObject());
    out.addSuffix(out.readyForTerminator("CREATE OR REPLACE RULE " + definitionSQL(out, rule.attributes())));
}

/// As the server reports them.
std::string commandsOf(const RuleAttributes& rule) {
    // Makes empty commands in a design equal to a server's "NOTHING;" in getDiff, which would
    // otherwise rewrite an unchanged rule.
    return rule.commands.empty() ? "NOTHING;" : rule.commands;
}

}  // namespace

PWStatus PWModelRule::getSQL(PWSQL& sql, std::string& text) {
    const SQLContext out(sql, *this, owner());
    if (out.writes(PropertyRule)) text += definitionSQL(out, m_attributes);
    return PWStatusSuccess;
}

PWStatus PWModelRule::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    if (!out.writes(PropertyRule)) return PWStatusSuccess;
    addRule(sql, *this);
    out.addFirstComment();
    return PWStatusSuccess;
}

PWStatus PWModelRule::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    if (out.writes(PropertyRule))
        addDropStatement(out, "DROP RULE " + out.name() + " ON " + out.qualifiedTable() + out.cascade());
    return PWStatusSuccess;
}

bool PWModelRule::getDiff(const PWSQL& /*sql*/, const PWModelRule* other) const {
    if (!other || getDatabaseType() != DatabaseTypePostgreSQL) return false;
    const RuleAttributes& a = m_attributes;
    const RuleAttributes& b = other->m_attributes;
    return !sameName(owner(), other->owner()) || a.doInstead != b.doInstead || commandsOf(a) != commandsOf(b) ||
           a.condition != b.condition || !pwEqualStringsCI(a.eventType, b.eventType);
}

PWStatus PWModelRule::getAlterSQL(PWSQL& sql, PWModelRule* wanted) {
    const SQLContext out(sql, *this, owner(), wanted);
    if (!wanted || !out.writes(PropertyRule)) return PWStatusSuccess;
    if (getDiff(sql, wanted)) addRule(sql, *wanted);
    // Stands outside the condition because the comment can change while the rule itself stays the
    // same.
    out.addChangedComment();
    return PWStatusSuccess;
}
