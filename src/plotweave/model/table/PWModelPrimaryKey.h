#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Records.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CMDBase.h"

class PWModelField;
class PWModelTable;

namespace plotweave {

struct PrimaryKeyAttributes {
    std::string tablespace;
    int fillFactor = -1;  ///< -1: unset.
    bool deferrable = false;
    bool deferred = false;

    friend bool operator==(const PrimaryKeyAttributes&, const PrimaryKeyAttributes&) = default;
};

}  // namespace plotweave

/// The primary key of a table, which lives as long as the table and borrows its columns. Its comment is neither copied
/// nor saved.
class PWModelPrimaryKey : public PWModelObject {
public:
    PWModelPrimaryKey(PWModelTable* table, std::string name);

    PWModelTable* getModelTable() const { return m_table; }
    std::string getModelDBSchemaName() const override;

    /// Accepts any name, null too, and records no status. The second argument is ignored.
    PWStatus rename(const char* newName, const char* newSchemaName) override;
    PWStatus setName(const char* name) { return rename(name, nullptr); }

    /// The columns in key order.
    const std::vector<PWModelField*>* getModelFields() const { return &m_fields; }
    /// The column's position in the key, or -1.
    int getFieldOrder(const PWModelField* field) const;
    /// Takes the column out of the key and, with `on`, puts it in at `position`; one outside the key appends. Null is
    /// refused, and so is a column to put in that is not in the table's list.
    PWStatus setModelFieldPrimaryKey(PWModelField* field, int position, bool on);
    /// Appends the column or takes it out, and either way makes it NOT NULL. A caller's list gains two commands when
    /// the column was nullable; the history always gains one step. A column that is not in the key's table is refused
    /// with `PWStatusModelFieldNotExist`.
    PWStatus cmdSetModelFieldPrimaryKey(PWModelField* field, bool on, CMDList* commands = nullptr);
    /// Toggles.
    PWStatus cmdSetModelFieldPrimaryKey(PWModelField* field, CMDList* commands = nullptr);

    const plotweave::PrimaryKeyAttributes& attributes() const { return m_attributes; }
    std::string getTablespace() const { return m_attributes.tablespace; }
    void setTablespace(std::string name) { m_attributes.tablespace = std::move(name); }
    int getFillFactor() const { return m_attributes.fillFactor; }
    void setFillFactor(int value) { m_attributes.fillFactor = value; }
    bool getDeferrable() const { return m_attributes.deferrable; }
    void setDeferrable(bool on) { m_attributes.deferrable = on; }
    bool getDeferred() const { return m_attributes.deferred; }
    void setDeferred(bool on) { m_attributes.deferred = on; }

    /// Takes the name, attributes and columns of `other`. A table whose key columns change is redrawn. A column that is
    /// not of the key's table is refused with `PWStatusModelFieldNotExist`, and nothing changes.
    PWStatus setModelPrimaryKey(const PWModelPrimaryKey* other);
    /// Records a command even when nothing changes. A column of `other` that is not in the key's table is refused with
    /// `PWStatusModelFieldNotExist`.
    PWStatus cmdSetModelPrimaryKey(const PWModelPrimaryKey* other, CMDList* commands = nullptr);
    /// A key that points to the same table and columns, unknown to that table. The caller owns it.
    [[nodiscard]] PWModelPrimaryKey* copy() const;

    PWStatus save(GModelPrimaryKey* record) const;
    /// Sets what the record holds, passing over columns that the table lacks.
    PWStatus load(const GModelPrimaryKey* record);

    // SQL; defined in sql/. None of these fails.

    /// Appends the definition, without the word CONSTRAINT; nothing for a key without columns.
    PWStatus getSQL(PWSQL& sql, std::string& out);
    PWStatus getCreateSQL(PWSQL& sql);
    /// Nothing for SQLite, or where a key must be dropped by a name that it lacks.
    PWStatus getDropSQL(PWSQL& sql);
    /// Whether the key has to be dropped and added again to become `other`.
    bool getDiff(const PWSQL& sql, const PWModelPrimaryKey* other) const;
    PWStatus getAlterSQL(PWSQL& sql, PWModelPrimaryKey* wanted);

private:
    PWModelTable* m_table;
    std::vector<PWModelField*> m_fields;
    plotweave::PrimaryKeyAttributes m_attributes;
};

// Comparing keys; defined in sql/.

/// Whether the lists name the same columns in the same order, under the case rule of those in `a`.
bool sameFields(const std::vector<PWModelField*>* a, const std::vector<PWModelField*>* b);
/// True when a key is null. A key without a name goes with any name.
bool pkeyNameDiff(const PWModelPrimaryKey* a, const PWModelPrimaryKey* b);
/// The server's; "" when the buffer does not say.
std::string getPrimaryKeyTablespaceDefault(const PWSQL& sql);
