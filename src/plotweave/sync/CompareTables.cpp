#include <algorithm>
#include <span>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/DependencyOrder.h"
#include "plotweave/sync/ChildComparison.h"
#include "plotweave/sync/OwnerComparison.h"
#include "plotweave/sync/PWSyncModel.h"
#include "plotweave/sync/SyncScript.h"

using namespace plotweave;

namespace {

using Step = PWModelSyncStatus (PWSyncModel::*)(PWModelTable*, PWModelTable*);

constexpr Step kMySQLSteps[] = {&PWSyncModel::DoCompareFieldsForMySQL, &PWSyncModel::DoComparePrimaryKeysForMySQL,
                                &PWSyncModel::DoCompareForeignKeys, &PWSyncModel::DoCompareIndexes,
                                &PWSyncModel::DoCompareTriggers};
/// For what is part of a CREATE TABLE.
constexpr Step kDefinitionSteps[] = {&PWSyncModel::DoCompareFields, &PWSyncModel::DoComparePrimaryKeys,
                                     &PWSyncModel::DoCompareForeignKeys, &PWSyncModel::DoCompareUniques,
                                     &PWSyncModel::DoCompareChecks};
constexpr Step kAttachmentSteps[] = {&PWSyncModel::DoCompareIndexes, &PWSyncModel::DoCompareTriggers};
constexpr Step kPostgreSQLSteps[] = {&PWSyncModel::DoCompareExcludes, &PWSyncModel::DoCompareRules};

/// Runs all of the steps, and tells whether any found a difference.
bool run(std::span<const Step> steps, PWSyncModel& sync, PWModelTable* source, PWModelTable* target) {
    bool differs = false;
    for (const Step step : steps) differs |= (sync.*step)(source, target) != PWModelSyncStatusIdentical;
    return differs;
}

/// Whether a foreign key of a dropped table would keep the table that it refers to from being altered or dropped.
bool standsInTheWay(const PWModelRelation& relation, DatabaseType type) {
    const PWModelTable* referenced = relation.getTargetTable();
    if (!referenced || referenced == relation.getSourceTable()) return false;
    // With its checks off MySQL drops a table that is referred to, but still refuses to change the columns.
    if (referenced->getSyncStatus() == PWModelSyncStatusOneSideOnly) return !isMySQLFamily(type);
    return referenced->getSyncStatus() == PWModelSyncStatusDifferent;
}

bool isReferenced(const PWModelTable* table) {
    return !table->getModel()->relationsTo(table).empty();
}

}  // namespace

void PWSyncModel::DoCompareTables() {
    // SQLite takes two names of tables that differ only in their letter case for one.
    OwnerComparison<PWModelTable> tables(*this, m_target->getModelTables(), m_progress, m_type == DatabaseTypeSQLite);
    tables.compare(
        orderTables(m_source->getModelTables(), m_type == DatabaseTypePostgreSQL).create,
        [this](PWModelTable* table) {
            createTable(table);
            m_script->finishTable();
        },
        [this](PWModelTable* source, PWModelTable* target) {
            m_alteredTables.push_back(target);
            alterTable(source, target);
            m_script->finishTable();
        });
    m_droppedTables = tables.leftOver();
    dropTables(m_droppedTables);
}

PWSQL PWSyncModel::creationBufferFor(const PWModelTable* table) const {
    PWSQL sql = bufferFor(table);
    sql.inCreateTable = true;
    sql.withPrimaryKey = m_options.primaryKey;
    // Only SQLite takes a foreign key to a table that does not exist yet, and it takes none afterwards.
    sql.withForeignKeys = m_options.foreignKey && m_type == DatabaseTypeSQLite;
    sql.withUniques = m_options.unique;
    sql.withIndexes = m_options.index;
    sql.withChecks = m_options.check;
    sql.withExcludes = m_options.exclude;
    sql.withRules = m_options.rule;
    sql.withTriggers = m_options.trigger;
    sql.withCharsetCollation = m_options.charset;
    sql.withAutoIncValue = m_options.autoIncValue;
    return sql;
}

void PWSyncModel::createTable(PWModelTable* table) {
    PWSQL sql = creationBufferFor(table);
    const bool triggersLater = m_type == DatabaseTypePostgreSQL;
    sql.withRules = false;
    sql.withTriggers = sql.withTriggers && !triggersLater;
    m_script->failure().note(table->getCreateSQL(sql), *m_source);
    m_script->add(Phase::Table, sql);

    // What may name any table or view comes once all are made.
    ChildComparison late = childrenOf(table, table, allIn(Phase::Rules));
    for (PWModelRule* rule : *table->getRules()) {
        if (m_options.rule) late.create(rule);
    }
    for (PWModelTrigger* trigger : *table->getTriggers()) {
        if (m_options.trigger && triggersLater) late.create(trigger);
    }

    if (!m_options.foreignKey || sql.withForeignKeys) return;
    ChildComparison keys = childrenOf(table, table, allIn(Phase::ForeignKeys));
    for (PWModelRelation* relation : m_source->relationsFrom(table)) keys.create(relation);
}

void PWSyncModel::alterTable(PWModelTable* source, PWModelTable* target) {
    PWSQL sql = bufferFor(source);
    sql.standaloneConstraints = true;
    sql.withCharsetCollation = m_options.charset;
    sql.withAutoIncValue = m_options.autoIncValue;
    bool differs = false;
    const auto compareBy = [&](auto&... steps) { ((differs |= run(steps, *this, source, target)), ...); };
    switch (m_type) {
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB:
            compareBy(kMySQLSteps);
            sql.tableCharsetDefaults = &m_defaults.schemaCharsetValues;
            sql.tableCollationDefaults = &m_defaults.schemaCollationValues;
            break;
        case DatabaseTypePostgreSQL:
            compareBy(kDefinitionSteps, kAttachmentSteps, kPostgreSQLSteps);
            sql.ownerDefaults = &m_defaults.serverUserValues;
            break;
        case DatabaseTypeOracle:
            compareBy(kDefinitionSteps, kAttachmentSteps);
            sql.tableTablespaceDefaults = &m_defaults.schemaTablespaceValues;
            break;
        case DatabaseTypeSQLServer: compareBy(kDefinitionSteps, kAttachmentSteps); break;
        case DatabaseTypeSQLite: alterSQLiteTable(source, target); return;
        default: return;
    }
    target->getAlterSQL(sql, source);
    m_script->add(Phase::Table, sql);
    markPair(*source, *target, differs || !sql.empty());
}

void PWSyncModel::alterSQLiteTable(PWModelTable* source, PWModelTable* target) {
    PWSQL sql = creationBufferFor(source);
    // SQLite cannot rename a table to a name that it takes for the same, so where the letter case counts the rebuild
    // renames it.
    const bool renamed = m_options.identCaseSensitive && source->nameText() != target->nameText();
    sql.rebuildTable = run(kDefinitionSteps, *this, source, target) || renamed;
    // A rebuild writes the whole design of the table, which may hold what cannot be written.
    m_script->failure().note(target->getAlterSQL(sql, source), *m_source);
    m_script->add(Phase::Table, sql);
    // A rebuild writes the indexes and triggers anew.
    const bool attachmentsDiffer = !sql.rebuildTable && run(kAttachmentSteps, *this, source, target);
    markPair(*source, *target, attachmentsDiffer || !sql.empty());
}

void PWSyncModel::dropTables(const std::vector<PWModelTable*>& tables) {
    // A foreign key that stands in the way goes first where it can. The others stay until their table goes, and that
    // goes before the table that they refer to.
    std::vector<PWModelRelation*> held;
    for (PWModelTable* table : tables) {
        ChildComparison keys = childrenOf(table, table, allIn(Phase::ForeignKeyDrops));
        for (PWModelRelation* relation : m_target->relationsFrom(table)) {
            const bool dropsFirst = m_type != DatabaseTypeSQLite && standsInTheWay(*relation, m_type);
            if (!dropsFirst || !keys.drop(relation)) held.push_back(relation);
        }
    }
    const std::vector<PWModelTable*> order = orderTables(tables, m_type == DatabaseTypePostgreSQL, held).drop;
    // SQLite empties a table before it drops it, which fails on the rows that refer to it, or cascades to them.
    const bool suspendsKeys = m_type == DatabaseTypeSQLite && std::ranges::any_of(order, isReferenced);
    if (suspendsKeys) m_script->add(Phase::TableDrops, {order.front(), nullptr, "PRAGMA foreign_keys = OFF"});
    for (PWModelTable* table : order) {
        PWSQL sql = bufferFor(table);
        table->getDropSQL(sql);
        m_script->add(Phase::TableDrops, sql);
    }
    if (suspendsKeys) m_script->add(Phase::TableDrops, {order.back(), nullptr, "PRAGMA foreign_keys = ON"});
}
