#pragma once

#include <string>
#include <utility>

#include "plotweave/base/Records.h"
#include "plotweave/model/constraint/Constraint.h"

namespace plotweave {

struct RuleAttributes {
    std::string eventType = "SELECT";  ///< The word after AS ON.
    bool doInstead = false;            ///< False: DO ALSO.
    std::string condition;             ///< Empty: no WHERE.
    std::string commands;              ///< Empty: NOTHING.
};

}  // namespace plotweave

/// A PostgreSQL rewrite rule on a table or a view.
class PWModelRule : public plotweave::ConstraintOf<plotweave::RuleAttributes> {
public:
    PWModelRule(PWModel* model, std::string name, PWModelObject* parent);

    /// The table or view.
    PWModelObject* getModelObject() const { return owner(); }

    std::string getEventType() const { return m_attributes.eventType; }
    void setEventType(std::string value) { m_attributes.eventType = std::move(value); }
    bool getDoInstead() const { return m_attributes.doInstead; }
    void setDoInstead(bool value) { m_attributes.doInstead = value; }
    std::string getCondition() const { return m_attributes.condition; }
    void setCondition(std::string value) { m_attributes.condition = std::move(value); }
    std::string getCommands() const { return m_attributes.commands; }
    void setCommands(std::string value) { m_attributes.commands = std::move(value); }

    PWStatus setModelRule(const PWModelRule* source);
    PWStatus cmdSetModelRule(const PWModelRule* definition, CMDList* commands = nullptr);
    [[nodiscard]] PWModelRule* copy() const;

    PWStatus save(GModelRule* record) const;
    /// Applies what the record holds, passing over a name that is taken.
    PWStatus load(const GModelRule* record);

    // SQL; defined in sql/constraint/. None of these fails; only PostgreSQL gets anything.

    /// Appends what follows CREATE RULE.
    PWStatus getSQL(PWSQL& sql, std::string& out);
    PWStatus getCreateSQL(PWSQL& sql);
    PWStatus getDropSQL(PWSQL& sql);
    /// Whether the definitions differ; names and comments do not count.
    bool getDiff(const PWSQL& sql, const PWModelRule* other) const;
    /// Replaces a changed rule in place.
    PWStatus getAlterSQL(PWSQL& sql, PWModelRule* wanted);
};
