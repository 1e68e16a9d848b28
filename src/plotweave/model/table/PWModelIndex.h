#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Records.h"
#include "plotweave/model/OwningList.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/undo/CMDBase.h"

class PWModelTable;

/// A number without a name here is written like `PWModelIndexTypeNormal`.
enum PWModelIndexType : std::int32_t {
    PWModelIndexTypeNormal = 0,
    PWModelIndexTypeUnique = 1,
    PWModelIndexTypeFullText = 4,           ///< MySQL and MariaDB.
    PWModelIndexTypeBitmap = 5,             ///< Oracle.
    PWModelIndexTypeWithoutTablespace = 6,  ///< Oracle.
    PWModelIndexTypeClustered = 7,          ///< SQL Server.
    PWModelIndexTypeSpatial = 8,            ///< MySQL, MariaDB and SQL Server.
    PWModelIndexTypeNonClustered = 10,      ///< SQL Server; unique by the index's flag.
    PWModelIndexTypePrimaryXML = 11,        ///< SQL Server.
};

namespace plotweave {

struct IndexAttributes {
    PWModelIndexType type = PWModelIndexTypeNormal;
    int fillFactor = -1;  ///< -1: unset.
    int parallelDegree = 1;
    std::string buffering;
    std::string fastUpdate;
    std::string tablespace;
    std::string method;
    std::string constraint;  ///< The predicate of a partial index.
    std::string schema;      ///< Where the index itself lives, if not with its table.
    bool unique = false;
    bool clustered = false;
    bool concurrently = false;

    friend bool operator==(const IndexAttributes&, const IndexAttributes&) = default;
};

}  // namespace plotweave

/// One index of a table, with the attributes of every database. It owns its entries.
///
/// Setters and list operations only store; after changing the entries of an index that is in a table, call the table's
/// `handleFieldInIndex`.
class PWModelIndex : public PWModelObject {
public:
    /// Does not enter the table's list; `PWModelTable::createModelIndex` does. `table` may be null.
    PWModelIndex(PWModel* model, std::string name, PWModelTable* table);

    PWModelTable* getModelTable() const { return m_table; }
    /// That of the table, whatever `getSchema` says.
    std::string getModelDBSchemaName() const override;
    /// Where the name of the index has to be free: `getSchema`, or the table's schema when that is empty.
    std::string namespaceName() const;

    /// Refuses a name that is taken in `getSchema`, or in the table's schema when that is empty. Null leaves the index
    /// without a name, which is the empty one. The second argument is ignored.
    PWStatus rename(const char* newName, const char* newSchemaName) override;
    bool setName(const char* name) { return rename(name, nullptr) == PWStatusSuccess; }
    PWStatus setComment(const char* comment) { return changeComment(comment); }

    const plotweave::IndexAttributes& attributes() const { return m_attributes; }
    /// By its type or by its flag.
    bool isUnique() const { return m_attributes.type == PWModelIndexTypeUnique || m_attributes.unique; }
    PWModelIndexType getType() const { return m_attributes.type; }
    void setType(PWModelIndexType type) { m_attributes.type = type; }
    int getFillFactor() const { return m_attributes.fillFactor; }
    void setFillFactor(int value) { m_attributes.fillFactor = value; }
    int getParallelDegree() const { return m_attributes.parallelDegree; }
    void setParallelDegree(int value) { m_attributes.parallelDegree = value; }
    std::string getBuffering() const { return m_attributes.buffering; }
    void setBuffering(std::string text) { m_attributes.buffering = std::move(text); }
    std::string getFastUpdate() const { return m_attributes.fastUpdate; }
    void setFastUpdate(std::string text) { m_attributes.fastUpdate = std::move(text); }
    std::string getTablespace() const { return m_attributes.tablespace; }
    void setTablespace(std::string text) { m_attributes.tablespace = std::move(text); }
    std::string getMethod() const { return m_attributes.method; }
    void setMethod(std::string text) { m_attributes.method = std::move(text); }
    std::string getConstraint() const { return m_attributes.constraint; }
    void setConstraint(std::string text) { m_attributes.constraint = std::move(text); }
    std::string getSchema() const { return m_attributes.schema; }
    /// The schema that the index lies in where it is not its table's, which its name then has to be free in: a schema
    /// where another index holds the name is refused and recorded as the last status.
    void setSchema(std::string text);
    bool getUnique() const { return m_attributes.unique; }
    void setUnique(bool on) { m_attributes.unique = on; }
    bool getClustered() const { return m_attributes.clustered; }
    void setClustered(bool on) { m_attributes.clustered = on; }
    bool getConcurrently() const { return m_attributes.concurrently; }
    void setConcurrently(bool on) { m_attributes.concurrently = on; }

    // Entries. A position outside the list gives null or changes nothing; an absent entry has the position -1.

    const PWList<PWModelIndexField>* getModelIndexFields() const { return &m_entries.items(); }
    int numberOfModelIndexFields() const { return m_entries.size(); }
    PWModelIndexField* modelIndexFieldAtIndex(int position) const { return m_entries.at(position); }
    int indexOfModelIndexField(const PWModelIndexField* entry) const { return m_entries.indexOf(entry); }
    /// Whether an entry has a column of that name.
    bool isFoundIndexField(const char* name) const;
    /// These two append an entry and return it. A column that is not in the table's list (null, another table's, one
    /// that a step took out), and an empty expression, are refused, recorded, and give null.
    PWModelIndexField* addModelIndexField(PWModelField* field, PWModelFieldOrder order = PWModelFieldOrderNone,
                                          int subpart = 0, std::string collation = {},
                                          PWModelIndexFieldNullsOrder nullsOrder = PWModelIndexFieldNullsOrderNone);
    PWModelIndexField* addModelIndexField(std::string expression, PWModelFieldOrder order = PWModelFieldOrderNone,
                                          int subpart = 0, std::string collation = {},
                                          PWModelIndexFieldNullsOrder nullsOrder = PWModelIndexFieldNullsOrderNone);
    /// These three destroy what they take out.
    void delModelIndexField(int position) { m_entries.takeAt(position).reset(); }
    /// Deletes an entry of the index; any other is refused, recorded, and nothing changes.
    void delModelIndexField(PWModelIndexField* entry);
    void clearModelIndexFields() { m_entries.clear(); }

    /// Takes the comment, attributes and entries of `source`, but not its name, and brings the table up to date. An
    /// entry naming a column that is not of the index's table is refused with `PWStatusModelFieldNotExist`, and nothing
    /// changes.
    PWStatus setModelIndex(const PWModelIndex* source);
    /// Records a command even when nothing changes.
    PWStatus cmdSetModelIndex(const PWModelIndex* source, CMDList* commands = nullptr);
    /// An index of the same name that points to the same table and is not in its list. The caller owns it.
    [[nodiscard]] PWModelIndex* copy() const;

    PWStatus save(GModelIndex* record) const;
    /// Sets what the record holds. A name that is taken gets a number, and entries that do not load are passed over.
    PWStatus load(const GModelIndex* record);

    // SQL; defined in sql/. An index that cannot be written (see `plotweave::writeDefect`) writes nothing and records
    // why, in a text that names it. A statement that must name the index is left out when it has no name.

    /// Appends the definition: all that follows the word CREATE.
    PWStatus getSQL(PWSQL& sql, std::string& out);
    PWStatus getCreateSQL(PWSQL& sql);
    PWStatus getDropSQL(PWSQL& sql);
    /// Whether the entries, or one of `properties` that cannot be changed in place, differ. `param` is not read.
    bool getDiff(const PWSQL& sql, const PWModelIndex* target, PWModelObjectConditionParam param,
                 const std::vector<PWModelObjectProperty>& properties) const;
    /// Turns this index into `target`: in place where the database can, else by dropping and creating it. Fails, and
    /// writes nothing, only for a `target` that cannot be written.
    PWStatus getAlterSQL(PWSQL& sql, PWModelIndex* target);

private:
    /// The name under which the model tests the name of the index.
    std::string ownerName() const;
    /// `setModelIndex` without the table's count of which indexes its columns are in.
    PWStatus store(const PWModelIndex& source);
    /// Whether the name of an index of the model is free in `schema`, its own or, when empty, its table's.
    PWStatus requireNameFreeIn(const std::string& schema) const;
    /// The model files the index's name under the schema that it lies in.
    void schemaDidChange();

    PWModelTable* m_table;
    plotweave::IndexAttributes m_attributes;
    plotweave::OwningList<PWModelIndexField> m_entries;

    PWModelIndexField* appendModelIndexField(PWModelField* field, PWModelFieldOrder order, int subpart,
                                             std::string collation, PWModelIndexFieldNullsOrder nullsOrder);
};

namespace plotweave {

/// How a status text names an index: by its name, or by its table's when it has none.
std::string indexLabel(const PWModelIndex& index);

/// What keeps the index from being written: `PWStatusModelIndexError` when it has no entries, or one with neither an
/// expression nor a column that its table has; `PWStatusSuccess` when nothing does. Defined in sql/.
PWStatus writeDefect(const PWModelIndex& index);

}  // namespace plotweave

// Comparing indexes; defined in sql/.

/// Whether the database would take the two lists for the same. Names compare under the case rule of `index`.
bool indexFieldsEqual(const PWList<PWModelIndexField>* targetEntries, const PWList<PWModelIndexField>* currentEntries,
                      DatabaseType type, int version, ServerEdition edition, const PWModelIndex* index);
/// The server's; "" when the buffer does not say.
std::string getIndexTablespaceDefault(const PWSQL& sql);
