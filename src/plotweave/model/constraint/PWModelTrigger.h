#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Records.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/constraint/ConstraintEntry.h"

class PWModelTrigger;

/// As whom a SQL Server trigger runs.
enum PWModelMSTriggerExecuteAs : std::int32_t {
    PWModelMSTriggerExecuteAsCaller = 0,
    PWModelMSTriggerExecuteAsOwner = 1,
    PWModelMSTriggerExecuteAsSelf = 2,
    PWModelMSTriggerExecuteAsPrincipal = 3,  ///< The one named by `executeAsPrincipal`.
};

/// What the statement of a SQL Server trigger holds.
enum PWModelMSTriggerType : std::int32_t {
    PWModelMSTriggerTypeStatements = 0,
    PWModelMSTriggerTypeExternalName = 1,
};

namespace plotweave {

struct TriggerAttributes {
    std::string firesTiming;  ///< The timing word as the host stores it, such as "After".
    bool isInsert = false;
    bool isUpdate = false;
    bool isDelete = false;
    bool isForEachStatement = false;
    bool enabled = false;   ///< Oracle, SQL Server.
    std::string when;       ///< The condition, verbatim.
    std::string statement;  ///< The body, verbatim. PostgreSQL calls `function` instead.

    // PostgreSQL.
    bool isTruncate = false;
    std::string functionSchema;
    std::string function;
    std::string arguments;
    bool isConstraint = false;
    bool isDeferrable = false;
    bool isDeferred = false;
    std::string refTableSchema;
    std::string refTable;  ///< The FROM table of a constraint trigger.

    // Oracle.
    std::string schema;  ///< The trigger's own; empty for that of its table.
    bool isCompound = false;
    std::string oldReference;
    std::string newReference;
    std::string follows;

    // SQL Server.
    bool isEncrypted = false;
    bool isNotForReplication = false;
    bool isAppend = false;
    PWModelMSTriggerExecuteAs executeAs = PWModelMSTriggerExecuteAsCaller;
    std::string executeAsPrincipal;
    PWModelMSTriggerType definitionType = PWModelMSTriggerTypeStatements;
};

}  // namespace plotweave

/// One column in the UPDATE OF list of a trigger.
class PWModelTriggerField : public plotweave::ConstraintEntry {
public:
    explicit PWModelTriggerField(PWModelTrigger* trigger);

    /// Takes over all of `source`, and refuses null with `PWStatusModelTriggerFieldError`. A source whose column
    /// `setField` refuses is refused as there, before anything changes.
    PWStatus setModelTriggerField(const PWModelTriggerField* source) { return assign(source); }
    /// The copy is not added to `trigger`; the caller owns it.
    [[nodiscard]] PWModelTriggerField* copy(PWModelTrigger* trigger) const;

    /// Fails without a named column.
    PWStatus save(GModelTriggerField* record) const;
    /// Fails, without a last status, when the table lacks the column.
    PWStatus load(const GModelTriggerField* record);
};

/// A trigger of a table, with all that any of the databases can say about one. A new trigger is disabled and fires on
/// no event.
class PWModelTrigger : public plotweave::ConstraintOf<plotweave::TriggerAttributes> {
public:
    PWModelTrigger(PWModel* model, std::string name, PWModelTable* table);

    std::string getFiresTiming() const { return m_attributes.firesTiming; }
    void setFiresTiming(std::string value) { m_attributes.firesTiming = std::move(value); }
    bool getIsInsert() const { return m_attributes.isInsert; }
    void setIsInsert(bool value) { m_attributes.isInsert = value; }
    bool getIsUpdate() const { return m_attributes.isUpdate; }
    void setIsUpdate(bool value) { m_attributes.isUpdate = value; }
    bool getIsDelete() const { return m_attributes.isDelete; }
    void setIsDelete(bool value) { m_attributes.isDelete = value; }
    bool getIsForEachStatement() const { return m_attributes.isForEachStatement; }
    void setIsForEachStatement(bool value) { m_attributes.isForEachStatement = value; }
    bool getEnabled() const { return m_attributes.enabled; }
    void setEnabled(bool value) { m_attributes.enabled = value; }
    std::string getWhen() const { return m_attributes.when; }
    void setWhen(std::string value) { m_attributes.when = std::move(value); }
    std::string getStatement() const { return m_attributes.statement; }
    void setStatement(std::string value) { m_attributes.statement = std::move(value); }

    bool getIsTruncate() const { return m_attributes.isTruncate; }
    void setIsTruncate(bool value) { m_attributes.isTruncate = value; }
    std::string getFunctionSchema() const { return m_attributes.functionSchema; }
    void setFunctionSchema(std::string value) { m_attributes.functionSchema = std::move(value); }
    std::string getFunction() const { return m_attributes.function; }
    void setFunction(std::string value) { m_attributes.function = std::move(value); }
    std::string getArguments() const { return m_attributes.arguments; }
    void setArguments(std::string value) { m_attributes.arguments = std::move(value); }
    bool getIsConstraint() const { return m_attributes.isConstraint; }
    void setIsConstraint(bool value) { m_attributes.isConstraint = value; }
    bool getIsDeferrable() const { return m_attributes.isDeferrable; }
    void setIsDeferrable(bool value) { m_attributes.isDeferrable = value; }
    bool getIsDeferred() const { return m_attributes.isDeferred; }
    void setIsDeferred(bool value) { m_attributes.isDeferred = value; }
    std::string getRefTableSchema() const { return m_attributes.refTableSchema; }
    void setRefTableSchema(std::string value) { m_attributes.refTableSchema = std::move(value); }
    std::string getRefTable() const { return m_attributes.refTable; }
    void setRefTable(std::string value) { m_attributes.refTable = std::move(value); }

    std::string getSchema() const { return m_attributes.schema; }
    /// The schema that the trigger lies in where it is not its table's, which its name then has to be free in: a
    /// schema where another object holds the name is refused and recorded as the last status.
    void setSchema(std::string value);
    bool getIsCompound() const { return m_attributes.isCompound; }
    void setIsCompound(bool value) { m_attributes.isCompound = value; }
    std::string getOldReference() const { return m_attributes.oldReference; }
    void setOldReference(std::string value) { m_attributes.oldReference = std::move(value); }
    std::string getNewReference() const { return m_attributes.newReference; }
    void setNewReference(std::string value) { m_attributes.newReference = std::move(value); }
    std::string getFollows() const { return m_attributes.follows; }
    void setFollows(std::string value) { m_attributes.follows = std::move(value); }

    bool getIsEncrypted() const { return m_attributes.isEncrypted; }
    void setIsEncrypted(bool value) { m_attributes.isEncrypted = value; }
    bool getIsNotForReplication() const { return m_attributes.isNotForReplication; }
    void setIsNotForReplication(bool value) { m_attributes.isNotForReplication = value; }
    bool getIsAppend() const { return m_attributes.isAppend; }
    void setIsAppend(bool value) { m_attributes.isAppend = value; }
    PWModelMSTriggerExecuteAs getExecuteAs() const { return m_attributes.executeAs; }
    void setExecuteAs(PWModelMSTriggerExecuteAs value) { m_attributes.executeAs = value; }
    std::string getExecuteAsPrincipal() const { return m_attributes.executeAsPrincipal; }
    void setExecuteAsPrincipal(std::string value) { m_attributes.executeAsPrincipal = std::move(value); }
    PWModelMSTriggerType getDefinitionType() const { return m_attributes.definitionType; }
    void setDefinitionType(PWModelMSTriggerType value) { m_attributes.definitionType = value; }

    /// Whether the trigger may be written as a constraint trigger for the buffer's database: a row-level AFTER trigger
    /// in PostgreSQL 9.0 or later.
    bool allowUseConstraint(const PWSQL& sql) const;

    // The UPDATE OF list; the trigger owns the entries.
    // An index outside the list gives null, an absent entry the index -1. A column that is not in the table's list is
    // refused as in `PWModelIndex::addModelIndexField`.

    PWModelTriggerField* addModelTriggerField(PWModelField* field);
    const PWList<PWModelTriggerField>* getModelTriggerFields() const { return &m_fields.items(); }
    int numberOfModelTriggerFields() const { return m_fields.size(); }
    PWModelTriggerField* modelTriggerFieldAtIndex(int index) const { return m_fields.at(index); }
    int indexOfModelTriggerField(const PWModelTriggerField* entry) const { return m_fields.indexOf(entry); }
    int indexOfModelTriggerField(const char* fieldName) const { return m_fields.indexOfField(fieldName); }
    void delModelTriggerField(int index) { m_fields.erase(index); }
    /// Deletes an entry of this one; any other is refused, recorded, and nothing changes.
    void delModelTriggerField(const PWModelTriggerField* entry);
    void clearModelTriggerFields() { m_fields.clear(); }

    PWStatus setModelTrigger(const PWModelTrigger* source);
    PWStatus cmdSetModelTrigger(const PWModelTrigger* definition, CMDList* commands = nullptr);
    [[nodiscard]] PWModelTrigger* copy() const;

    PWStatus save(GModelTrigger* record) const;
    /// Applies what the record holds; an absent flag or timing is cleared. A name that is taken is replaced by a free
    /// variant, and columns that the table lacks are passed over.
    PWStatus load(const GModelTrigger* record);

    // SQL; defined in sql/constraint/. None of these fails.

    /// Appends what follows CREATE TRIGGER. MySQL, MariaDB and SQLite take one event: DELETE, else INSERT, else UPDATE.
    PWStatus getSQL(PWSQL& sql, std::string& out);
    /// Whole statements, without DELIMITER, to the suffix list.
    PWStatus getCreateSQL(PWSQL& sql);
    PWStatus getDropSQL(PWSQL& sql);
    /// Whether the trigger has to be created again to become `other`. Always true without a database.
    bool getDiff(const PWSQL& sql, const PWModelTrigger* other) const;
    PWStatus getAlterSQL(PWSQL& sql, PWModelTrigger* wanted);

protected:
    PWStatus refusalOf(const plotweave::TriggerAttributes& attributes) const override;

private:
    std::string namingSchema() const override;

    plotweave::EntryList<PWModelTriggerField> m_fields;
};

/// Whether the lists name the same columns in the same order; defined in sql/constraint/.
bool triggerFieldsEqual(const PWList<PWModelTriggerField>* a, const PWList<PWModelTriggerField>* b);
