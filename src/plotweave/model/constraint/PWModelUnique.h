#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Records.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/constraint/ConstraintEntry.h"
#include "plotweave/model/table/FieldOrder.h"

class PWModelUnique;

namespace plotweave {

struct UniqueAttributes {
    int fillFactor = -1;     ///< -1: unset.
    bool enabled = false;    ///< Oracle.
    bool clustered = false;  ///< SQL Server.
    bool deferrable = false;
    bool deferred = false;
    std::string tablespace;
    std::string onConflict;  ///< SQLite: the word after ON CONFLICT.
};

struct UniqueFieldAttributes {
    PWModelFieldOrder order{};
    std::string collation;  ///< SQLite.
};

}  // namespace plotweave

/// One column of a unique constraint.
class PWModelUniqueField : public plotweave::ConstraintEntry {
public:
    explicit PWModelUniqueField(PWModelUnique* unique);

    const plotweave::UniqueFieldAttributes& attributes() const { return m_attributes; }
    PWModelFieldOrder getOrder() const { return m_attributes.order; }
    void setOrder(PWModelFieldOrder value) { m_attributes.order = value; }
    std::string getCollation() const { return m_attributes.collation; }
    void setCollation(std::string value) { m_attributes.collation = std::move(value); }

    /// Takes over all of `source`, and refuses null with `PWStatusModelUniqueFieldError`. A source whose column
    /// `setField` refuses is refused as there, before anything changes.
    PWStatus setModelUniqueField(const PWModelUniqueField* source);
    /// The copy is not added to `unique`; the caller owns it.
    [[nodiscard]] PWModelUniqueField* copy(PWModelUnique* unique) const;

    /// Fails without a named column.
    PWStatus save(GModelUniqueField* record) const;
    /// Fails, without a last status, when the table lacks the column.
    PWStatus load(const GModelUniqueField* record);

private:
    plotweave::UniqueFieldAttributes m_attributes;
};

/// A UNIQUE constraint of a table.
class PWModelUnique : public plotweave::ConstraintOf<plotweave::UniqueAttributes> {
public:
    PWModelUnique(PWModel* model, std::string name, PWModelTable* table);

    int getFillFactor() const { return m_attributes.fillFactor; }
    void setFillFactor(int value) { m_attributes.fillFactor = value; }
    bool getEnabled() const { return m_attributes.enabled; }
    void setEnabled(bool value) { m_attributes.enabled = value; }
    bool getClustered() const { return m_attributes.clustered; }
    void setClustered(bool value) { m_attributes.clustered = value; }
    bool getDeferrable() const { return m_attributes.deferrable; }
    void setDeferrable(bool value) { m_attributes.deferrable = value; }
    bool getDeferred() const { return m_attributes.deferred; }
    void setDeferred(bool value) { m_attributes.deferred = value; }
    std::string getTablespace() const { return m_attributes.tablespace; }
    void setTablespace(std::string value) { m_attributes.tablespace = std::move(value); }
    std::string getOnConflict() const { return m_attributes.onConflict; }
    void setOnConflict(std::string value) { m_attributes.onConflict = std::move(value); }

    // The columns in key order; the constraint owns the entries.
    // An index outside the list gives null, an absent entry the index -1. A column that is not in the table's list is
    // refused as in `PWModelIndex::addModelIndexField`.

    PWModelUniqueField* addModelUniqueField(PWModelField* field, PWModelFieldOrder order, std::string collation);
    const PWList<PWModelUniqueField>* getModelUniqueFields() const { return &m_fields.items(); }
    int numberOfModelUniqueFields() const { return m_fields.size(); }
    PWModelUniqueField* modelUniqueFieldAtIndex(int index) const { return m_fields.at(index); }
    int indexOfModelUniqueField(const PWModelUniqueField* entry) const { return m_fields.indexOf(entry); }
    int indexOfModelUniqueField(const char* fieldName) const { return m_fields.indexOfField(fieldName); }
    void delModelUniqueField(int index) { m_fields.erase(index); }
    /// Deletes an entry of this one; any other is refused, recorded, and nothing changes.
    void delModelUniqueField(const PWModelUniqueField* entry);
    void clearModelUniqueFields() { m_fields.clear(); }

    PWStatus setModelUnique(const PWModelUnique* source);
    PWStatus cmdSetModelUnique(const PWModelUnique* definition, CMDList* commands = nullptr);
    [[nodiscard]] PWModelUnique* copy() const;

    PWStatus save(GModelUnique* record) const;
    /// Applies what the record holds, passing over a name that is taken and columns that the table lacks.
    PWStatus load(const GModelUnique* record);

    // SQL; defined in sql/constraint/. MySQL and MariaDB, which use indexes, get nothing. A constraint that cannot be
    // written (see `plotweave::writeDefect`) writes nothing and records why, in a text that names it.

    /// Appends the definition, without the word CONSTRAINT.
    PWStatus getSQL(PWSQL& sql, std::string& out);
    /// SQLite takes the constraint only inside CREATE TABLE.
    PWStatus getCreateSQL(PWSQL& sql);
    /// Nothing for SQLite, or without a name.
    PWStatus getDropSQL(PWSQL& sql);
    /// Whether the constraint has to be dropped and added again to become `other`.
    bool getDiff(const PWSQL& sql, const PWModelUnique* other) const;
    PWStatus getAlterSQL(PWSQL& sql, PWModelUnique* wanted);

private:
    plotweave::EntryList<PWModelUniqueField> m_fields;
};

// Comparing unique constraints; defined in sql/constraint/.

/// Whether the lists describe the same key. For PostgreSQL and Oracle the order of the columns does not matter.
bool sameSetOfFields(DatabaseType type, std::span<PWModelUniqueField* const> a, std::span<PWModelUniqueField* const> b);
/// The server's; "" when the buffer does not say.
std::string getUniqueTablespaceDefault(const PWSQL& sql);

namespace plotweave {

/// What keeps the constraint from being written: `PWStatusModelUniqueError` when it has no columns, or one that its
/// table lacks; `PWStatusSuccess` when nothing does. Defined in sql/constraint/.
PWStatus writeDefect(const PWModelUnique& unique);

}  // namespace plotweave
