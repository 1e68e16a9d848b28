#pragma once

#include <string>
#include <utility>

#include "plotweave/base/Records.h"
#include "plotweave/model/constraint/Constraint.h"

namespace plotweave {

struct CheckAttributes {
    std::string expression;          ///< What stands between the parentheses, verbatim.
    bool enabled = true;             ///< Oracle, SQL Server.
    bool notForReplication = false;  ///< SQL Server.
    bool noInherit = false;          ///< PostgreSQL.
};

}  // namespace plotweave

/// A CHECK constraint of a table.
class PWModelCheck : public plotweave::ConstraintOf<plotweave::CheckAttributes> {
public:
    PWModelCheck(PWModelTable* table, std::string name);

    std::string getExpression() const { return m_attributes.expression; }
    void setExpression(std::string value) { m_attributes.expression = std::move(value); }
    bool getEnabled() const { return m_attributes.enabled; }
    void setEnabled(bool value) { m_attributes.enabled = value; }
    bool getNotForReplication() const { return m_attributes.notForReplication; }
    void setNotForReplication(bool value) { m_attributes.notForReplication = value; }
    bool getNoInherit() const { return m_attributes.noInherit; }
    void setNoInherit(bool value) { m_attributes.noInherit = value; }

    PWStatus setModelCheck(const PWModelCheck* source);
    PWStatus cmdSetModelCheck(const PWModelCheck* definition, CMDList* commands = nullptr);
    [[nodiscard]] PWModelCheck* copy() const;

    PWStatus save(GModelCheck* record) const;
    /// Applies what the record holds, passing over a name that is taken.
    PWStatus load(const GModelCheck* record);

    // SQL; defined in sql/constraint/. None of these fails; MySQL and MariaDB get nothing.

    /// Appends the definition, without the word CONSTRAINT.
    PWStatus getSQL(PWSQL& sql, std::string& out);
    /// SQLite takes the constraint only inside CREATE TABLE.
    PWStatus getCreateSQL(PWSQL& sql);
    /// Nothing for SQLite, or without a name.
    PWStatus getDropSQL(PWSQL& sql);
    /// Whether the constraint has to be dropped and added again to become `other`.
    bool getDiff(const PWSQL& sql, const PWModelCheck* other) const;
    /// SQLite cannot alter a check: one empty statement tells the caller that the table has to be rebuilt.
    PWStatus getAlterSQL(PWSQL& sql, PWModelCheck* wanted);
};
