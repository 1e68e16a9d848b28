#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/Records.h"
#include "plotweave/model/OwningList.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/model/table/TableOptions.h"
#include "plotweave/undo/CMDBase.h"

class PWDiagramTable;
class PWModelCheck;
class PWModelDBSchema;

namespace plotweave {
struct SchemaLink;
}  // namespace plotweave
class PWModelExclude;
class PWModelField;
class PWModelIndex;
class PWModelPrimaryKey;
class PWModelRelation;
class PWModelRule;
class PWModelTrigger;
class PWModelUnique;

/// One table of a design, with the options of every database. It owns its columns, primary key, indexes, constraints,
/// rules and triggers; its foreign keys are relations, which belong to the model.
class PWModelTable : public PWModelObject {
public:
    /// Neither tests the name nor enters the model; `PWModel::cmdCreateModelTable` does both.
    PWModelTable(PWModel* model, std::string name);
    ~PWModelTable() override;

    /// Refuses an empty name, and one that is taken in the table's schema or, where `schemaName` names another, there
    /// too: the table stays in its schema, as `PWModelObject::rename` says (`cmdRename` moves it).
    PWStatus rename(const char* newName, const char* schemaName) override;
    /// Also sets the status of the table's children and foreign keys.
    void setAllSyncStatus(PWModelSyncStatus status) override;

    /// Fills an empty record, stopping at the first child that cannot be saved.
    PWStatus save(GModelTable* record) const;
    /// Fills a new table with all but its name. Never fails: an unknown schema or column is passed over.
    PWStatus load(const GModelTable* record);

    /// Whether the next SQL export writes this table. The export sets the flag again, and it is not saved.
    bool getExportSQL() const { return m_exportSQL; }
    void setExportSQL(bool on) { m_exportSQL = on; }
    /// The column order that the database will have, which the synchronisation keeps while it places columns.
    std::vector<std::string>* getTempOrderedFields() { return &m_tempOrderedFields; }

    // The schema.

    /// Null for a table in no schema.
    PWModelDBSchema* getModelDBSchema() const { return m_schema; }
    std::string getModelDBSchemaName() const override;
    /// Only moves the table: it rewrites no view and keeps a schema that is left empty; the connectors of the views
    /// that read it there, or read it no longer, follow, and where one changes the history lets its steps go. A schema
    /// that the table may not keep (`plotweave::mayKeep`: for a table of the model, one in the model's list) is refused
    /// with `PWStatusModelDBSchemaNotExist`; null stands for none. A table of the model is refused, as
    /// `cmdSetModelDBSchema` refuses it, where its name or that of one of its indexes, constraints, rules or triggers
    /// is taken there.
    PWStatus setModelDBSchema(PWModelDBSchema* schema);
    bool sameModelDBSchema(const PWModelTable* other) const;
    /// The quoted schema name and a dot; "" without a schema or when `qualify` is false.
    std::string formatDBSchemaIdent(bool qualify) const;
    /// Moves the table, rewrites the views that read it and deletes a schema that is left empty, as one step. Refuses a
    /// schema of another model with `PWStatusModelDBSchemaNotExist`, and one where the name of the table or of one of
    /// its indexes, constraints, rules or triggers is taken, by the rule that creating it there would follow, with
    /// `PWStatusNameUsedByOtherObject` and that name.
    PWStatus cmdSetModelDBSchema(PWModelDBSchema* schema, CMDList* commands = nullptr);
    /// The same by name (null or empty: no schema), creating a schema that does not exist.
    PWStatus cmdSetModelDBSchema(const char* schemaName, CMDList* commands = nullptr);

    // Children. The seven lists work alike:
    // - A position outside a list gives null or, when inserting, appends; an absent child has the position -1.
    // - `create` appends a new child unless the name is taken (or, for a column, rule or trigger, empty), and hands it
    //   to `out` unless that is null. A null name gives a column, rule or trigger its default name (`Field 1`,
    //   `Rule 1`, `Trigger 1`), and an index or constraint the empty one.
    // - `add` and `insert` take ownership of a child that `create` would have named so, and refuse one of a taken name
    //   as `create` does, and one whose entries name a column that the table does not list with
    //   `PWStatusModelFieldNotExist`. `remove` and `del` hand it to the caller; `remove` records its status, and `del`
    //   only a refusal.
    // - Changes to the columns and indexes redraw the table, except for `delModelField`.

    const PWList<PWModelField>* getFields() const { return &m_fields.items(); }
    int numberOfModelFields() const { return m_fields.size(); }
    PWModelField* modelFieldAtIndex(int position) const { return m_fields.at(position); }
    PWModelField* modelFieldWithName(const char* name) const;
    /// The column that a file's entry names: the column of that name or, for the empty name, which no column may
    /// have, the one that load read under a derived name in its place. What a table, relation or box of the file
    /// lists, load and paste find so.
    PWModelField* modelFieldStoredAs(const std::string& name) const;
    int indexOfModelField(const PWModelField* field) const;
    PWStatus createModelField(PWModelField** out, const char* name);
    PWStatus addModelField(PWModelField* field) { return insertModelField(field, -1); }
    /// Refuses a column of an empty name, or of one that another column of the table has, as `createModelField` does
    /// (load reads such a column under a derived name); a refused column stays the caller's.
    PWStatus insertModelField(PWModelField* field, int position);
    /// Refuses, and records, with `PWStatusModelObjectInUse` a column that the key, an index, constraint or trigger
    /// of the table, or a relation lists: the file names it there. `cmdDeleteModelField` takes the uses along.
    PWStatus removeModelField(PWModelField* field);
    /// Takes the column there out, unless something lists it, as `removeModelField` refuses it; the caller then owns
    /// it.
    void delModelField(int position);
    /// The same for one that the list holds; any other is refused, recorded, and nothing changes.
    void delModelField(PWModelField* field);
    /// Refuses an empty name with `PWStatusNewNameCannotBeEmpty`, as a rename and the plain `createModelField` do, and
    /// leaves `out` as it was.
    PWStatus cmdCreateModelField(PWModelField** out, const char* name, CMDList* commands = nullptr);

    // Indexes, constraints, rules and triggers. Their creators, adders and inserters name a new one as its rename
    // would, by `rules::childName`: they refuse, record and change nothing for a name that another object of its
    // namespace holds, and for an empty one where the kind must have a name (a rule or trigger). A null name makes an
    // index or constraint nameless, and a rule or trigger under the first free `Rule N` or `Trigger N`.

    const PWList<PWModelIndex>* getIndexes() const { return &m_indexes.items(); }
    int numberOfModelIndexes() const { return m_indexes.size(); }
    PWModelIndex* modelIndexAtIndex(int position) const { return m_indexes.at(position); }
    PWModelIndex* modelIndexWithName(const char* name) const;
    int indexOfModelIndex(const PWModelIndex* index) const;
    PWStatus createModelIndex(PWModelIndex** out, const char* name);
    PWStatus addModelIndex(PWModelIndex* index) { return insertModelIndex(index, -1); }
    PWStatus insertModelIndex(PWModelIndex* index, int position);
    PWStatus removeModelIndex(PWModelIndex* index);
    void delModelIndex(int position);
    void delModelIndex(PWModelIndex* index);
    PWStatus cmdCreateModelIndex(PWModelIndex** out, const char* name, CMDList* commands = nullptr);
    PWStatus cmdDeleteModelIndex(PWModelIndex* index, CMDList* commands = nullptr);

    const PWList<PWModelUnique>* getUniques() const { return &m_uniques.items(); }
    int numberOfModelUniques() const { return m_uniques.size(); }
    PWModelUnique* modelUniqueAtIndex(int position) const { return m_uniques.at(position); }
    PWModelUnique* modelUniqueWithName(const char* name) const;
    int indexOfModelUnique(const PWModelUnique* unique) const;
    PWStatus createModelUnique(PWModelUnique** out, const char* name);
    PWStatus addModelUnique(PWModelUnique* unique) { return insertModelUnique(unique, -1); }
    PWStatus insertModelUnique(PWModelUnique* unique, int position);
    PWStatus removeModelUnique(PWModelUnique* unique);
    void delModelUnique(int position);
    void delModelUnique(PWModelUnique* unique);
    PWStatus cmdCreateModelUnique(PWModelUnique** out, const char* name, CMDList* commands = nullptr);
    PWStatus cmdDeleteModelUnique(PWModelUnique* unique, CMDList* commands = nullptr);

    const PWList<PWModelCheck>* getChecks() const { return &m_checks.items(); }
    int numberOfModelChecks() const { return m_checks.size(); }
    PWModelCheck* modelCheckAtIndex(int position) const { return m_checks.at(position); }
    PWModelCheck* modelCheckWithName(const char* name) const;
    int indexOfModelCheck(const PWModelCheck* check) const;
    PWStatus createModelCheck(PWModelCheck** out, const char* name);
    PWStatus addModelCheck(PWModelCheck* check) { return insertModelCheck(check, -1); }
    PWStatus insertModelCheck(PWModelCheck* check, int position);
    PWStatus removeModelCheck(PWModelCheck* check);
    void delModelCheck(int position);
    void delModelCheck(PWModelCheck* check);
    PWStatus cmdCreateModelCheck(PWModelCheck** out, const char* name, CMDList* commands = nullptr);
    PWStatus cmdDeleteModelCheck(PWModelCheck* check, CMDList* commands = nullptr);

    const PWList<PWModelExclude>* getExcludes() const { return &m_excludes.items(); }
    int numberOfModelExcludes() const { return m_excludes.size(); }
    PWModelExclude* modelExcludeAtIndex(int position) const { return m_excludes.at(position); }
    PWModelExclude* modelExcludeWithName(const char* name) const;
    int indexOfModelExclude(const PWModelExclude* exclude) const;
    PWStatus createModelExclude(PWModelExclude** out, const char* name);
    PWStatus addModelExclude(PWModelExclude* exclude) { return insertModelExclude(exclude, -1); }
    PWStatus insertModelExclude(PWModelExclude* exclude, int position);
    PWStatus removeModelExclude(PWModelExclude* exclude);
    void delModelExclude(int position);
    void delModelExclude(PWModelExclude* exclude);
    PWStatus cmdCreateModelExclude(PWModelExclude** out, const char* name, CMDList* commands = nullptr);
    PWStatus cmdDeleteModelExclude(PWModelExclude* exclude, CMDList* commands = nullptr);

    const PWList<PWModelRule>* getRules() const { return &m_rules.items(); }
    int numberOfModelRules() const { return m_rules.size(); }
    PWModelRule* modelRuleAtIndex(int position) const { return m_rules.at(position); }
    PWModelRule* modelRuleWithName(const char* name) const;
    int indexOfModelRule(const PWModelRule* rule) const;
    PWStatus createModelRule(PWModelRule** out, const char* name);
    PWStatus addModelRule(PWModelRule* rule) { return insertModelRule(rule, -1); }
    PWStatus insertModelRule(PWModelRule* rule, int position);
    PWStatus removeModelRule(PWModelRule* rule);
    void delModelRule(int position);
    void delModelRule(PWModelRule* rule);
    PWStatus cmdCreateModelRule(PWModelRule** out, const char* name, CMDList* commands = nullptr);
    PWStatus cmdDeleteModelRule(PWModelRule* rule, CMDList* commands = nullptr);

    const PWList<PWModelTrigger>* getTriggers() const { return &m_triggers.items(); }
    int numberOfModelTriggers() const { return m_triggers.size(); }
    PWModelTrigger* modelTriggerAtIndex(int position) const { return m_triggers.at(position); }
    PWModelTrigger* modelTriggerWithName(const char* name) const;
    int indexOfModelTrigger(const PWModelTrigger* trigger) const;
    PWStatus createModelTrigger(PWModelTrigger** out, const char* name);
    PWStatus addModelTrigger(PWModelTrigger* trigger) { return insertModelTrigger(trigger, -1); }
    PWStatus insertModelTrigger(PWModelTrigger* trigger, int position);
    PWStatus removeModelTrigger(PWModelTrigger* trigger);
    void delModelTrigger(int position);
    void delModelTrigger(PWModelTrigger* trigger);
    PWStatus cmdCreateModelTrigger(PWModelTrigger** out, const char* name, CMDList* commands = nullptr);
    PWStatus cmdDeleteModelTrigger(PWModelTrigger* trigger, CMDList* commands = nullptr);

    // More on columns.

    /// The default name of a new column: this and the first number that makes a name free.
    static constexpr const char* kNewFieldPrefix = "Field ";
    std::string getNewFieldName() const;
    /// Whether a new column may take the name, as `createModelField` asks it: never the empty one. When the name is
    /// taken, `found` receives the column that has it.
    bool isAvailableFieldName(const std::string& name, PWModelObject** found = nullptr) const;
    /// `name` when it is free, else `name`, `separator` and the first free number from 1.
    std::string getAvailableFieldName(const std::string& name, const std::string& separator) const;
    /// A position outside the table changes nothing and succeeds; the column's own position fails.
    PWStatus moveModelField(PWModelField* field, int position);
    PWStatus cmdMoveModelField(PWModelField* field, int position, CMDList* commands = nullptr);
    /// `removeModelField`, but the table keeps the column alive until it is inserted again, and frees it with itself.
    /// Refuses a column that its key, an index, constraint or trigger of it, or a relation lists, as `removeModelField`
    /// does, with `PWStatusModelObjectInUse` and the column's name, recorded.
    PWStatus retireModelField(PWModelField* field);
    /// Takes the column out of the table and its key, and out of all that uses it. With `cascade` the relations,
    /// indexes, unique and exclusion constraints that use it are deleted whole; without it they stay and no longer
    /// list it, a relation losing the key pairs that hold it. Triggers stay in both cases and no longer list it.
    PWStatus cmdDeleteModelField(PWModelField* field, bool cascade, CMDList* commands = nullptr);
    /// Works out again which indexes each column is in, see `PWModelField::getContainInIndex`, and repaints its boxes
    /// at once.
    void handleFieldInIndex();

    // Keys.

    /// Never null: a table without a primary key has one without columns.
    PWModelPrimaryKey* getModelPrimaryKey() const { return m_primaryKey.get(); }
    const char* getModelPrimaryKeyName() const;
    PWStatus setModelPrimaryKeyName(const char* name);
    PWStatus cmdSetPrimaryKeyName(const char* name, CMDList* commands = nullptr);
    bool hasPrimaryKeyConstraint() const;
    bool isOneOfPrimaryKey(const PWModelField* field) const;
    /// Whether `fields` are the key's columns, in any order.
    bool isCompletePrimaryKey(const std::vector<PWModelField*>* fields) const;
    /// Takes the column out of the key, if it is there, and appends the command to `commands` when that is given.
    PWStatus reorderModelFieldPrimaryKey(PWModelField* field, CMDList* commands);
    /// Whether the table has a unique index or a unique constraint.
    bool hasUniqueConstraint() const;
    /// Replaces the contents of `out` by the columns of all of those.
    void getUniqueModelFields(std::set<PWModelField*>& out) const;

    // Foreign keys: the model's relations whose source is this table, in the model's order.

    /// Appends them to `out`.
    void getModelRelations(std::vector<PWModelRelation*>& out) const;
    int numberOfModelRelations() const;
    PWModelRelation* modelRelationAtIndex(int position) const;
    PWModelRelation* modelRelationWithName(const char* name) const;
    int indexOfModelRelation(const PWModelRelation* relation) const;
    /// Whether one of them uses a column of the table.
    bool isDependent() const;

    // Options by property. A property that is no table option changes nothing; none of these fails or notifies.

    const plotweave::TableOptions& options() const { return m_options; }
    /// Unlike `setTableOption`, this can unset the engine, character set and collation.
    PWStatus setTableOptionValue(const plotweave::TableOptionValue& value, PWModelObjectProperty property);
    /// Uses the argument of the option's kind and ignores the others. A null list changes nothing.
    PWStatus setTableOption(bool flag, long long number, std::string text, const std::vector<std::string>* list,
                            PWModelObjectProperty property);
    PWStatus setTableOption(bool flag, PWModelObjectProperty property);
    PWStatus setTableOption(long long number, PWModelObjectProperty property);
    PWStatus setTableOption(int number, PWModelObjectProperty property);
    PWStatus setTableOption(std::string text, PWModelObjectProperty property);
    PWStatus setTableOption(const char* text, PWModelObjectProperty property);
    PWStatus setTableOption(const std::vector<std::string>* list, PWModelObjectProperty property);

    /// Does nothing when the value is the present one; for key words, letter case makes no difference. The list of
    /// parents is emptied with `clear`, and otherwise gains `text`.
    PWStatus cmdSetTableOption(bool flag, long long number, std::string text, bool clear,
                               PWModelObjectProperty property, CMDList* commands = nullptr);
    PWStatus cmdSetTableOption(bool flag, PWModelObjectProperty property, CMDList* commands = nullptr);
    PWStatus cmdSetTableOption(long long number, PWModelObjectProperty property, CMDList* commands = nullptr);
    PWStatus cmdSetTableOption(int number, PWModelObjectProperty property, CMDList* commands = nullptr);
    PWStatus cmdSetTableOption(std::string text, PWModelObjectProperty property, CMDList* commands = nullptr);
    PWStatus cmdSetTableOption(const char* text, PWModelObjectProperty property, CMDList* commands = nullptr);
    /// The same as setting `text`.
    PWStatus cmdAddTableOption(std::string text, PWModelObjectProperty property, CMDList* commands = nullptr);
    /// Sets false, empty or 0; a number does not become unset.
    PWStatus cmdClearTableOption(PWModelObjectProperty property, CMDList* commands = nullptr);

    // Options by name. A `const char*` is null, and a number `plotweave::kUnsetOption`, when unset.

    /// These three compare exactly, and accept null.
    PWStatus cmdSetTableType(const char* type, CMDList* commands = nullptr);
    PWStatus cmdSetCharset(const char* charset, CMDList* commands = nullptr);
    PWStatus cmdSetCollation(const char* collation, CMDList* commands = nullptr);
    PWStatus cmdSetAutoIncValue(long long value, CMDList* commands = nullptr);
    PWStatus cmdSetIdentitySeed(long long value, CMDList* commands = nullptr);
    PWStatus cmdSetIdentityInc(long long value, CMDList* commands = nullptr);

    const char* getTableType() const { return plotweave::textOrNull(m_options.tableType); }
    PWStatus setTableType(const char* text) { return store(m_options.tableType, plotweave::optionalText(text)); }
    const char* getCharset() const { return plotweave::textOrNull(m_options.charset); }
    PWStatus setCharset(const char* text) { return store(m_options.charset, plotweave::optionalText(text)); }
    const char* getCollation() const { return plotweave::textOrNull(m_options.collation); }
    PWStatus setCollation(const char* text) { return store(m_options.collation, plotweave::optionalText(text)); }

    std::string getTablespace() const { return m_options.tablespace; }
    PWStatus setTablespace(std::string text) { return store(m_options.tablespace, std::move(text)); }
    std::string getStorage() const { return m_options.storage; }
    PWStatus setStorage(std::string text) { return store(m_options.storage, std::move(text)); }
    std::string getInsertMethod() const { return m_options.insertMethod; }
    PWStatus setInsertMethod(std::string text) { return store(m_options.insertMethod, std::move(text)); }
    std::string getConnection() const { return m_options.connection; }
    PWStatus setConnection(std::string text) { return store(m_options.connection, std::move(text)); }
    std::string getRowFormat() const { return m_options.rowFormat; }
    PWStatus setRowFormat(std::string text) { return store(m_options.rowFormat, std::move(text)); }
    std::string getPackKeys() const { return m_options.packKeys; }
    PWStatus setPackKeys(std::string text) { return store(m_options.packKeys, std::move(text)); }
    std::string getDataDirectory() const { return m_options.dataDirectory; }
    PWStatus setDataDirectory(std::string text) { return store(m_options.dataDirectory, std::move(text)); }
    std::string getIndexDirectory() const { return m_options.indexDirectory; }
    PWStatus setIndexDirectory(std::string text) { return store(m_options.indexDirectory, std::move(text)); }
    std::string getStatsAutoRecalc() const { return m_options.statsAutoRecalc; }
    PWStatus setStatsAutoRecalc(std::string text) { return store(m_options.statsAutoRecalc, std::move(text)); }
    std::string getStatsPersistent() const { return m_options.statsPersistent; }
    PWStatus setStatsPersistent(std::string text) { return store(m_options.statsPersistent, std::move(text)); }
    std::string getStatsSamplePages() const { return m_options.statsSamplePages; }
    PWStatus setStatsSamplePages(std::string text) { return store(m_options.statsSamplePages, std::move(text)); }
    std::string getUnions() const { return m_options.unions; }
    PWStatus setUnions(std::string text) { return store(m_options.unions, std::move(text)); }
    std::string getOwner() const { return m_options.owner; }
    PWStatus setOwner(std::string text) { return store(m_options.owner, std::move(text)); }
    std::string getLogging() const { return m_options.logging; }
    PWStatus setLogging(std::string text) { return store(m_options.logging, std::move(text)); }
    std::string getCompressionOption() const { return m_options.compressionOption; }
    PWStatus setCompressionOption(std::string text) { return store(m_options.compressionOption, std::move(text)); }
    std::string getCache() const { return m_options.cache; }
    PWStatus setCache(std::string text) { return store(m_options.cache, std::move(text)); }
    std::string getOnConflict() const { return m_options.onConflict; }
    PWStatus setOnConflict(std::string text) { return store(m_options.onConflict, std::move(text)); }
    std::string getLockEscalation() const { return m_options.lockEscalation; }
    PWStatus setLockEscalation(std::string text) { return store(m_options.lockEscalation, std::move(text)); }

    long long getAutoIncValue() const { return m_options.autoIncValue; }
    PWStatus setAutoIncValue(long long value) { return store(m_options.autoIncValue, value); }
    long long getIdentitySeed() const { return m_options.identitySeed; }
    PWStatus setIdentitySeed(long long value) { return store(m_options.identitySeed, value); }
    long long getIdentityInc() const { return m_options.identityInc; }
    PWStatus setIdentityInc(long long value) { return store(m_options.identityInc, value); }
    long long getAvgRowLength() const { return m_options.avgRowLength; }
    PWStatus setAvgRowLength(long long value) { return store(m_options.avgRowLength, value); }
    long long getMaxRows() const { return m_options.maxRows; }
    PWStatus setMaxRows(long long value) { return store(m_options.maxRows, value); }
    long long getMinRows() const { return m_options.minRows; }
    PWStatus setMinRows(long long value) { return store(m_options.minRows, value); }
    long long getKeyBlockSize() const { return m_options.keyBlockSize; }
    PWStatus setKeyBlockSize(long long value) { return store(m_options.keyBlockSize, value); }
    long long getFillFactor() const { return m_options.fillFactor; }
    PWStatus setFillFactor(long long value) { return store(m_options.fillFactor, value); }
    long long getParallelDegree() const { return m_options.parallelDegree; }
    PWStatus setParallelDegree(long long value) { return store(m_options.parallelDegree, value); }

    bool getChecksum() const { return m_options.checksum; }
    PWStatus setChecksum(bool on) { return store(m_options.checksum, on); }
    bool getDelayKeyWrite() const { return m_options.delayKeyWrite; }
    PWStatus setDelayKeyWrite(bool on) { return store(m_options.delayKeyWrite, on); }
    bool getPageChecksum() const { return m_options.pageChecksum; }
    PWStatus setPageChecksum(bool on) { return store(m_options.pageChecksum, on); }
    bool getTransactional() const { return m_options.transactional; }
    PWStatus setTransactional(bool on) { return store(m_options.transactional, on); }
    bool getUnlogged() const { return m_options.unlogged; }
    PWStatus setUnlogged(bool on) { return store(m_options.unlogged, on); }
    bool getHasOids() const { return m_options.hasOids; }
    PWStatus setHasOids(bool on) { return store(m_options.hasOids, on); }
    bool getCompression() const { return m_options.compression; }
    PWStatus setCompression(bool on) { return store(m_options.compression, on); }
    bool getParallel() const { return m_options.parallel; }
    PWStatus setParallel(bool on) { return store(m_options.parallel, on); }
    bool getRowMovement() const { return m_options.rowMovement; }
    PWStatus setRowMovement(bool on) { return store(m_options.rowMovement, on); }
    bool getWithoutRowID() const { return m_options.withoutRowID; }
    PWStatus setWithoutRowID(bool on) { return store(m_options.withoutRowID, on); }
    bool getNotForReplication() const { return m_options.notForReplication; }
    PWStatus setNotForReplication(bool on) { return store(m_options.notForReplication, on); }
    bool getChangeTracking() const { return m_options.changeTracking; }
    PWStatus setChangeTracking(bool on) { return store(m_options.changeTracking, on); }
    bool getTrackColumnUpdated() const { return m_options.trackColumnUpdated; }
    PWStatus setTrackColumnUpdated(bool on) { return store(m_options.trackColumnUpdated, on); }

    const std::vector<std::string>* getInheritFrom() const { return &m_options.inheritFrom; }
    int numberOfInheritFrom() const { return static_cast<int>(m_options.inheritFrom.size()); }
    /// "" for a position outside the list.
    std::string getInheritFromAtIndex(int position) const;
    PWStatus addInheritFrom(std::string parent);
    PWStatus clearInheritFrom();
    /// A null list changes nothing.
    PWStatus setInheritFrom(const std::vector<std::string>* parents);

    // SQL; defined in sql/. For a target without tables these write nothing, and none of them fails.

    /// The CREATE TABLE as the buffer's main statement, which must be empty, and all that follows it in the suffix
    /// list. Turn `inCreateTable` on first.
    PWStatus getCreateSQL(PWSQL& sql);
    /// The lines that follow the closing parenthesis, as one main entry.
    PWStatus getCreateSQL_Options(PWSQL& sql);
    /// Adds to the prefix list.
    PWStatus getDropSQL(PWSQL& sql);
    /// Turns the options and the comment of this table into those of `wanted`; the children compare themselves. With
    /// `rebuildTable` a SQLite table is instead created anew and its rows are copied. The old rows then stay in the
    /// database under a dated name, in a table without keys, constraints, indexes or triggers.
    PWStatus getAlterSQL(PWSQL& sql, PWModelTable* wanted);
    /// Looks only at the options among `properties`.
    PWStatus getAlterSQL_Options(PWSQL& sql, PWModelTable* wanted, const std::set<PWModelObjectProperty>& properties);

    // The table's boxes; defined in diagram/.

    /// Marks every box that shows the table for repainting.
    void invalidateSurfaceInAllDiagrams() const;
    /// The first box that shows the table on the active diagram, or null.
    PWDiagramTable* getActiveDiagramTable() const;
    void invalidateSurfaceInActiveDiagram() const;

private:
    /// Tells the host that the properties of the table's box on the active diagram have changed, if that box is
    /// selected. Defined in diagram/.
    void notifySelectedBoxChanged() const;

    void nameDidChange() override;
    void childDidJoin(const PWModelObject& child) override;
    void childDidLeave(const PWModelObject& child) override;
    /// Whether a list may hold a child of `kind`, which the model's index asks before it reads the list: true for a
    /// kind that the table does not count.
    bool holdsChildOf(PWModelObjectType kind) const;
    /// `handleFieldInIndex` within a change, whose end sends the repaint.
    void indexesDidChange();
    /// Counts the marks of every column, if an index has changed since they were counted.
    void countIndexMarks() const;

    /// While one lives, a change of the indexes leaves the columns' marks to be counted when one is read, or when the
    /// last hold ends: a step that changes many indexes, as deleting a column that they list does, counts them once.
    class IndexMarksHold {
    public:
        explicit IndexMarksHold(PWModelTable& table) : m_table(table) { ++m_table.m_indexMarkHolds; }
        ~IndexMarksHold() {
            if (--m_table.m_indexMarkHolds == 0) m_table.countIndexMarks();
        }
        IndexMarksHold(const IndexMarksHold&) = delete;
        IndexMarksHold& operator=(const IndexMarksHold&) = delete;

    private:
        PWModelTable& m_table;
    };
    std::string firstFreeFieldName(const std::string& prefix) const;
    /// Takes a child out of its list for the caller; fails with `missing` when the list does not hold it.
    template <class Child>
    PWStatus release(plotweave::OwningList<Child>& list, const Child* child, PWStatus missing);

    template <class Value>
    static PWStatus store(Value& option, Value value) {
        option = std::move(value);
        return PWStatusSuccess;
    }

    /// `setModelDBSchema` once the schema has passed, and for the history, which puts back the link that it recorded.
    void linkModelDBSchema(PWModelDBSchema* schema);
    /// `setModelDBSchema` without the views' connectors, for load and for the undoable move, which renews them itself.
    PWStatus storeModelDBSchema(PWModelDBSchema* schema);
    /// `removeModelField` for the step that deletes a column, which takes its uses away in its own order.
    PWStatus takeModelField(PWModelField* field);
    /// `retireModelField` for that step, which redoes the deletion before it takes the uses away again. It asks
    /// `requireShelvable` first, so that a refusal leaves the column listed.
    PWStatus shelveModelField(PWModelField* field);
    /// Refuses with `PWStatusModelFieldNotExist`, recorded, a column that the list does not hold or that a step holds:
    /// one that the shelf of deleted columns would not take.
    PWStatus requireShelvable(const PWModelField* field);
    /// `insertModelField` for the undo of that step, which puts the column back where its name is free again.
    PWStatus placeModelField(PWModelField* field, int position);
    /// Refuses, recorded, a listed column that a record of the file names by its name, which load would then not read.
    PWStatus requireUnnamedField(const PWModelField* field);
    PWStatus renameInPlace(const char* newName, const char* schemaName) override;

    friend class plotweave::ModelIndex;
    friend class PWModelIndex;
    friend class PWModelField;
    friend class CMDSetModelTableDBSchema;
    friend struct plotweave::SchemaLink;
    friend class CMDDeleteModelField;

    // First what the model's index reads of a table as it comes and goes, so that a deletion and its undo read few
    // lines of it. With these fields spread over the object and no counts, undoing the deletion of 4,000 drawn tables,
    // one at a time, had 52.3 k read misses of an 8 MiB cache against 40.5 k (callgrind). The constructor checks the
    // offsets.
    PWModelDBSchema* m_schema = nullptr;
    /// The relations of the model's index that start and end here, by rank; only the index changes them.
    std::vector<PWModelRelation*> m_relationsFrom;
    std::vector<PWModelRelation*> m_relationsTo;
    /// How many indexes, unique keys, checks, exclusions and triggers the lists hold, in that order, so that the index
    /// reads no empty list. Kept by `childDidJoin` and `childDidLeave`, which every list calls.
    std::array<std::uint32_t, 5> m_childCounts{};
    plotweave::OwningList<PWModelIndex> m_indexes;
    /// Whether the columns' marks of the indexes they are in wait to be counted, which they do only under a hold.
    mutable bool m_indexMarksDue = false;
    int m_indexMarkHolds = 0;

    plotweave::OwningList<PWModelField> m_fields;
    plotweave::OwningList<PWModelField> m_retiredFields;
    plotweave::OwningList<PWModelUnique> m_uniques;
    plotweave::OwningList<PWModelCheck> m_checks;
    plotweave::OwningList<PWModelExclude> m_excludes;
    plotweave::OwningList<PWModelRule> m_rules;
    plotweave::OwningList<PWModelTrigger> m_triggers;
    std::unique_ptr<PWModelPrimaryKey> m_primaryKey;
    plotweave::TableOptions m_options;
    std::vector<std::string> m_tempOrderedFields;
    bool m_exportSQL = true;
    /// The name under which load read the table's nameless column, where its file held one.
    std::string m_namelessColumnReadAs;
};

// What a table gets from the server when it names nothing itself; "" when the buffer does not say. Defined in sql/.

/// These two answer with the table's own value when it has one; in MySQL and MariaDB a table's own collation brings
/// its character set.
std::string getTableCharsetDefault(const PWSQL& sql, const PWModelTable* table);
std::string getTableCollationDefault(const PWSQL& sql, const PWModelTable* table);
std::string getTableOwnerDefault(const PWSQL& sql);
std::string getTableTablespaceDefault(const PWSQL& sql, const PWModelTable* table);
