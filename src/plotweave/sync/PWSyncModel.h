#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/PWStatus.h"
#include "plotweave/base/PWTypes.h"
#include "plotweave/dialect/PWModelObjectProperty.h"
#include "plotweave/dialect/PWSQL.h"

class PWModel;
class PWModelField;
class PWModelObject;
class PWModelTable;
class PWModelView;

namespace plotweave {

class ChildComparison;
struct Placement;
class SyncScript;

/// In the order of `PWSyncModel::setCompareOptions`.
struct SyncOptions {
    bool tables = true;
    bool views = true;
    bool identCaseSensitive = true;
    bool primaryKey = true;
    bool foreignKey = true;
    bool unique = true;
    bool index = true;
    bool check = true;
    bool exclude = true;
    bool rule = true;
    bool trigger = true;
    bool charset = true;
    bool autoIncValue = false;
    bool definer = true;
    bool viewRule = true;
    bool toBeCreated = true;
    bool toBeAltered = true;
    bool toBeDropped = true;
    bool existInSourceOnly = false;
};

/// What the server assumes where an object names nothing.
struct ServerDefaults {
    PWNameMap schemaCharsetValues;
    PWNameMap schemaCollationValues;
    PWTableNameMap tableCharsetValues;
    PWTableNameMap tableCollationValues;
    PWNameMap serverUserValues;  ///< Under the empty key.
    PWNameMap catalogTablespaceValues;
    PWNameMap schemaTablespaceValues;
    PWColumnNameMap fieldDefaultNameValues;
    PWNameMap catalogCollationValues;  ///< Under the empty key.
};

}  // namespace plotweave

/// Compares a design (the source model) with what a live database holds (the target model, which the host fills), marks
/// the objects of both with a `PWModelSyncStatus`, and writes the script that turns the database into the design.
///
/// Names are the only link between the two sides: a renamed table or column is dropped, with its data, and created
/// anew. docs/synchronisation.md has the call sequence and the changes that no script is written for.
class PWSyncModel {
public:
    /// Borrows `model`, which must not be null. `defaultSchema` is the schema of the objects that lie in none.
    PWSyncModel(PWModel* model, DatabaseType type, int version, ServerEdition edition,
                const std::string& defaultSchema);
    /// For the model's own database type, version 0 and no default schema.
    explicit PWSyncModel(PWModel* model);
    PWSyncModel(const PWSyncModel&) = delete;
    PWSyncModel& operator=(const PWSyncModel&) = delete;
    ~PWSyncModel();

    PWModel* getSourceModel() const { return m_source; }
    /// Never null. It has the source's type and level, and the database type, version and edition given here. Give it a
    /// schema object for every schema that is to take part, the default one included.
    PWModel* getTargetModel() const { return m_target.get(); }
    /// Replaces the target model by an empty one; the objects that the last script points to go with the old one. A
    /// comparison leaves its marks on the target, so each needs a fresh one.
    void recreateTargetModel();

    void setDatabaseType(DatabaseType type);
    void setServerVersion(int version);
    void setServerEdition(ServerEdition edition);
    void setDbSchemaName(const std::string& name) { m_defaultSchema = name; }
    /// `compare` adds 1 to the borrowed counter for each table and view of either model. Null: no counting.
    void setProgressCounter(int* counter) { m_progress = counter; }

    // Options. All start on but `autoIncValue` and `existInSourceOnly`. The last four concern whole tables and views.

    void setCompareOptions(bool tables, bool views, bool identCaseSensitive, bool primaryKey, bool foreignKey,
                           bool unique, bool index, bool check, bool exclude, bool rule, bool trigger, bool charset,
                           bool autoIncValue, bool definer, bool viewRule, bool toBeCreated, bool toBeAltered,
                           bool toBeDropped, bool existInSourceOnly);
    bool getCompareTables() const { return m_options.tables; }
    bool getCompareViews() const { return m_options.views; }
    bool getCompareIdentCaseSensitive() const { return m_options.identCaseSensitive; }
    bool getComparePrimaryKey() const { return m_options.primaryKey; }
    bool getCompareForeignKey() const { return m_options.foreignKey; }
    bool getCompareUnique() const { return m_options.unique; }
    bool getCompareIndex() const { return m_options.index; }
    bool getCompareCheck() const { return m_options.check; }
    bool getCompareExclude() const { return m_options.exclude; }
    bool getCompareRule() const { return m_options.rule; }
    bool getCompareTrigger() const { return m_options.trigger; }
    bool getCompareCharset() const { return m_options.charset; }
    bool getCompareAutoIncValue() const { return m_options.autoIncValue; }
    bool getCompareDefiner() const { return m_options.definer; }
    bool getCompareViewRule() const { return m_options.viewRule; }
    bool getSyncObjectsToBeCreated() const { return m_options.toBeCreated; }
    bool getSyncObjectsToBeAltered() const { return m_options.toBeAltered; }
    bool getSyncObjectsToBeDropped() const { return m_options.toBeDropped; }
    bool getSyncExistInSourceOnly() const { return m_options.existInSourceOnly; }

    // Server defaults, so that a difference that only they cause is none. The first value for a key stays, and a call
    // with an empty text is ignored.

    void addSchemaCharsetValue(std::string schema, std::string charset);
    void addSchemaCollationValue(std::string schema, std::string collation);
    void addTableCharsetValue(std::string schema, std::string table, std::string charset);
    void addTableCollationValue(std::string schema, std::string table, std::string collation);
    void addServerUserValue(std::string user);
    /// `catalog` may be empty, and only the tablespace under the empty name serves as the default.
    void addCatalogTablespaceValue(std::string catalog, std::string tablespace);
    void addSchemaTablespaceValue(std::string schema, std::string tablespace);
    /// The name of a SQL Server column's default constraint.
    void addFieldDefaultNameValue(std::string schema, std::string table, std::string column, std::string name);
    void addCatalogCollationValue(std::string collation);
    void clearAllDefaultMaps();

    // Running and reading.

    /// Returns its status and records it in the source model. When a server default that the database type needs is
    /// missing, that is `PWStatusSyncDefaultsMissing`: the script is then empty and no object's status has changed.
    /// An object of the design that cannot be written, such as a relation whose column its table lacks, is left out of
    /// the script and differs from its counterpart; the comparison goes on, and then fails with the first such
    /// object's status and text, which name it.
    PWStatus compare();
    /// The statements of the last `compare`, in the order to run them. They are valid until the next one.
    const std::vector<PWSQLQuery>& getSyncSQLs() const { return m_syncSQLs; }
    /// The SQL definition of a column, key, index, constraint, trigger or rule; the name of any other object.
    std::string getObjectInfo(PWModelObject* object) const;
    /// The schema of a table or view; the default one for those in none, for other objects and for null.
    std::string getSchemaName(const PWModelObject* object) const;

    // The steps of `compare`. Called on their own they only set statuses. Those for a pair of owners return
    // `PWModelSyncStatusIdentical` or `PWModelSyncStatusDifferent`; the former also when their option is off. A
    // source that the source model does not hold as a table (or view), null included, or a target that the target
    // model does not hold so, is refused with `PWModelSyncStatusNotCompared`, recording the kind's "does not exist" in
    // the source model, before any status is set.

    void DoCompareTables();
    void DoCompareViews();
    PWModelSyncStatus DoCompareFields(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoCompareFieldsForMySQL(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoComparePrimaryKeys(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoComparePrimaryKeysForMySQL(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoCompareForeignKeys(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoCompareIndexes(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoCompareUniques(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoCompareChecks(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoCompareExcludes(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoCompareTriggers(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoCompareRules(PWModelTable* source, PWModelTable* target);
    PWModelSyncStatus DoCompareRules(PWModelView* source, PWModelView* target);

private:
    bool hasRequiredDefaults() const;
    /// Whether a step for a pair of owners may compare `source` and `target`, as above; records the refusal.
    bool isPair(const PWModelObject* source, const PWModelObject* target, PWModelObjectType kind) const;
    /// An empty buffer with default options, for statements about a table or view or its children.
    PWSQL bufferFor(const PWModelObject* owner) const;
    /// A comparison of two owners' children, each change a statement of its own.
    plotweave::ChildComparison childrenOf(const PWModelObject* source, const PWModelObject* target,
                                          const plotweave::Placement& placement) const;
    bool targetSupports(PWModelObjectProperty kind) const;

    /// A buffer for a whole CREATE TABLE, with the kinds of children that the options ask for.
    PWSQL creationBufferFor(const PWModelTable* table) const;
    void createTable(PWModelTable* table);
    void alterTable(PWModelTable* source, PWModelTable* target);
    void alterSQLiteTable(PWModelTable* source, PWModelTable* target);
    void dropTables(const std::vector<PWModelTable*>& tables);

    void createView(PWModelView* view);
    void alterView(PWModelView* source, PWModelView* target);
    /// For a view that reads what the script drops, which it drops first: makes it again as the design has it.
    void remakeView(PWModelView* source, PWModelView* target);
    void dropViews(const std::vector<PWModelView*>& views);
    /// The server holds a table's rule to what it names: one that names a table that goes or one of `droppedViews` is
    /// dropped before them, and made again at the end where its table stays.
    void remakeRulesInTheWay(const std::vector<PWModelView*>& droppedViews);

    PWModel* m_source;
    std::unique_ptr<PWModel> m_target;
    DatabaseType m_type;
    int m_version;
    ServerEdition m_edition;
    std::string m_defaultSchema;
    int* m_progress = nullptr;
    plotweave::SyncOptions m_options;
    plotweave::ServerDefaults m_defaults;

    std::unique_ptr<plotweave::SyncScript> m_script;
    std::vector<PWSQLQuery> m_syncSQLs;
    /// The tables of the target that this comparison drops, and those that it compares with the design's: the
    /// statuses of the target may be left from an earlier comparison.
    std::vector<PWModelTable*> m_droppedTables;
    std::vector<PWModelTable*> m_alteredTables;
    /// Copies of columns that statements of the script point to.
    std::vector<std::unique_ptr<PWModelField>> m_tempFields;
};

/// Null for a null model. Free the result with `freeSyncModel`, which ignores null.
[[nodiscard]] PWSyncModel* createSyncModel(PWModel* model, DatabaseType type, int version, ServerEdition edition,
                                           const std::string& defaultSchema);
void freeSyncModel(PWSyncModel* sync);

/// Enters `field`, a column of another table, into the temporary column order of `table`: behind the column that it
/// follows in its own table, or at the end when the order lacks that one. Nothing happens when either is null.
void addFieldIntoTempOrderedFields(PWModelTable* table, PWModelField* field);
