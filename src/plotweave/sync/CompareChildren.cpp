// How each kind of child is compared, and where its statements go.

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/table/TableChildren.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/sql/DependencyOrder.h"
#include "plotweave/sql/constraint/ConstraintSQL.h"
#include "plotweave/sync/ChildComparison.h"
#include "plotweave/sync/PWSyncModel.h"

using namespace plotweave;

namespace {

constexpr Placement kPrimaryKeys{Phase::ConstraintDrops, Phase::ConstraintDrops, Phase::PrimaryKeys};
constexpr Placement kForeignKeys{Phase::ForeignKeyDrops, Phase::ForeignKeyDrops, Phase::ForeignKeys};
// An index goes and comes in separate phases: its drop, for good or to be replaced, is in
// `IndexAndTriggerDrops`, while its creation joins the column changes that `DoCompareFields`
// writes in `Table`.
constexpr Placement kIndexes{Phase::IndexAndTriggerDrops, Phase::IndexAndTriggerDrops, Phase::Table};
constexpr Placement kConstraints{Phase::ConstraintDrops, Phase::ConstraintDrops, Phase::Table};
// Unlike an index, a changed trigger is dropped in a phase other than that of one that goes for
// good. It still goes ahead of `Table`, where a trigger left in place could keep a column from
// changing.
constexpr Placement kTriggers{Phase::IndexAndTriggerDrops, Phase::ConstraintDrops, Phase::Table};
/// Where a trigger never keeps a column from changing.
constexpr Placement kLooseTriggers{Phase::IndexAndTriggerDrops, Phase::Table, Phase::Table};
/// A PostgreSQL trigger may name another table, which must be there.
constexpr Placement kPostgreSQLTriggers{Phase::IndexAndTriggerDrops, Phase::ConstraintDrops, Phase::Rules};
// With the last value true, `alter` looks through what the writer wrote. If that holds a statement
// for the wanted rule alone, the old rule is dropped in `RuleDrops` first and the new one comes in
// `Rules`.
constexpr Placement kRules{Phase::RuleDrops, Phase::RuleDrops, Phase::Rules, true};

/// For what SQLite changes only by rebuilding the table.
Placement unlessRebuilt(DatabaseType type, const Placement& placement) {
    // The comparison runs for SQLite as for the others and sets the same statuses and result; what
    // changes is that its statements all go to `Never`.
    return type == DatabaseTypeSQLite ? allIn(Phase::Never) : placement;
}

/// Every table has a key object, whatever its name; one without columns stands for no key.
PWModelSyncStatus compareKeys(ChildComparison keys, const PWModelTable* source, const PWModelTable* target) {
    PWModelPrimaryKey* wanted = source->getModelPrimaryKey();
    PWModelPrimaryKey* existing = target->getModelPrimaryKey();
    // Equal answers cover two cases: both tables have a key, or neither has. Both go through
    // `alter`, so that even two empty key objects get the status of a pair.
    if (source->hasPrimaryKeyConstraint() == target->hasPrimaryKeyConstraint()) {
        keys.alter(existing, wanted);
    } else if (source->hasPrimaryKeyConstraint()) {
        keys.create(wanted);
    } else if (!isPaired(*existing)) {
        // A key object that already has the status of a pair is left alone, and the result then
        // stays identical.
        keys.drop(existing);
    }
    return keys.result();
}

/// A relation without its target table is compared, so that the comparison reports it.
bool joinsSelectedTables(const PWModelRelation* relation) {
    const PWModelTable* referenced = relation->getTargetTable();
    // Both ends must be selected, but a null target table passes. Left out here, such a relation
    // would land among the skipped ones and its failure would never reach the script.
    return relation->getSourceTable()->getSyncSelected() && (!referenced || referenced->getSyncSelected());
}

}  // namespace

PWModelSyncStatus PWSyncModel::DoCompareFields(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    ChildComparison columns = childrenOf(source, target, unlessRebuilt(m_type, allIn(Phase::Table)));
    // This refers to the blank buffer inside `columns`, which is copied for each child. The values
    // must therefore be set before `byName`, and the defaults are held by pointer into
    // `m_defaults`.
    PWSQLParams& params = columns.params();
    params.withCharsetCollation = m_options.charset;
    params.columnCharsetDefaults = &m_defaults.tableCharsetValues;
    params.columnCollationDefaults = &m_defaults.tableCollationValues;
    params.defaultConstraintNames = &m_defaults.fieldDefaultNameValues;
    params.serverCollationDefaults = &m_defaults.catalogCollationValues;
    columns.byName(*source->getFields(), *target->getFields());
    // Runs after `byName`, which sets the statuses read here. Going in the design's order matters:
    // each new column is placed behind its predecessor, which may itself be new. With a design of
    // a, b, c, d and a target order of a, d, first b goes behind a, then c behind b, which gives
    // a, b, c, d.
    for (PWModelField* column : *source->getFields()) {
        const bool added = column->getSyncStatus() == PWModelSyncStatusOneSideOnly && m_type != DatabaseTypeSQLite;
        if (added) addFieldIntoTempOrderedFields(target, column);
    }
    return columns.result();
}

PWModelSyncStatus PWSyncModel::DoComparePrimaryKeys(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    // A kind that is switched off counts as no difference, and its children keep whatever status
    // they had.
    if (!m_options.primaryKey) return PWModelSyncStatusIdentical;
    ChildComparison keys = childrenOf(source, target, unlessRebuilt(m_type, kPrimaryKeys));
    keys.params().indexTablespaceDefaults = &m_defaults.catalogTablespaceValues;
    return compareKeys(std::move(keys), source, target);
}

PWModelSyncStatus PWSyncModel::DoComparePrimaryKeysForMySQL(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    if (!m_options.primaryKey) return PWModelSyncStatusIdentical;
    // Drop and creation share one phase, so the writer's order between them holds. The column
    // changes that need the new key, such as gaining AUTO_INCREMENT, wait in
    // `ColumnChangesAfterKey`.
    return compareKeys(childrenOf(source, target, allIn(Phase::KeyChanges)), source, target);
}

PWModelSyncStatus PWSyncModel::DoCompareForeignKeys(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    if (!m_options.foreignKey) return PWModelSyncStatusIdentical;
    ChildComparison keys = childrenOf(source, target, unlessRebuilt(m_type, kForeignKeys));
    std::vector<PWModelRelation*> wanted;
    std::vector<PWModelRelation*> skipped;
    for (PWModelRelation* relation : m_source->relationsFrom(source)) {
        (joinsSelectedTables(relation) ? wanted : skipped).push_back(relation);
    }
    std::vector<PWModelRelation*> existing = m_target->relationsFrom(target);
    // Leaves alone a key whose only namesake in the design is a skipped relation. If the design's
    // fk_a leads to a table that is not selected, the database's fk_a would otherwise find no
    // partner in `byName` and be dropped. Where a wanted relation has the name too, the key stays
    // in the list to pair with it.
    std::erase_if(existing, [&](const PWModelRelation* relation) {
        return keys.counterpartOf(relation, skipped) && !keys.counterpartOf(relation, wanted);
    });
    if (m_type == DatabaseTypeSQLite) return keys.byText(wanted, existing);
    keys.byName(wanted, existing);
    // After the keys that it adds.
    for (PWModelRelation* relation : wanted) {
        // Relies on the statuses that `byName` has just set: added and changed relations both go
        // on from here. What is written below does not enter the result, which these relations
        // have already made different.
        if (relation->getSyncStatus() == PWModelSyncStatusIdentical) continue;
        PWSQL sql = keys.buffer();
        addIndexNameKept(sql, *relation, *target);
        m_script->add(Phase::ForeignKeys, sql);
    }
    return keys.result();
}

PWModelSyncStatus PWSyncModel::DoCompareIndexes(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    if (!m_options.index) return PWModelSyncStatusIdentical;
    // No `unlessRebuilt` here: SQLite can create and drop an index without rebuilding the table,
    // so these statements go to real phases.
    ChildComparison indexes = childrenOf(source, target, kIndexes);
    indexes.params().standaloneConstraints = false;
    indexes.params().standaloneIndexesAndViews = true;
    if (m_type == DatabaseTypeSQLite) {
        // The last argument replaces the whole set of parameters for the text that is compared, so
        // the two set above have no part in it. They still apply to the drops and creations that
        // go to the script.
        return indexes.byText(*source->getIndexes(), *target->getIndexes(), {.standaloneConstraints = true});
    }
    indexes.params().indexTablespaceDefaults = &m_defaults.catalogTablespaceValues;
    return indexes.byName(*source->getIndexes(), *target->getIndexes());
}

PWModelSyncStatus PWSyncModel::DoCompareUniques(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    if (!m_options.unique) return PWModelSyncStatusIdentical;
    ChildComparison uniques = childrenOf(source, target, unlessRebuilt(m_type, kConstraints));
    // A group whose text differs is dropped and created as a whole, then marked as a changed pair.
    // For SQLite those statements end in `Never`, which leaves the statuses as the outcome.
    if (m_type == DatabaseTypeSQLite) return uniques.byText(*source->getUniques(), *target->getUniques());
    uniques.params().indexTablespaceDefaults = &m_defaults.catalogTablespaceValues;
    return uniques.byName(*source->getUniques(), *target->getUniques());
}

PWModelSyncStatus PWSyncModel::DoCompareChecks(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    if (!m_options.check || !targetSupports(PropertyCheck)) return PWModelSyncStatusIdentical;
    // One without a condition is no check: the writers leave it out, so no table has it.
    const auto isWritten = [this](const PWModelCheck& check) { return hasCondition(check, m_type); };
    // The phase for the writers' remarks is passed apart from the placement. Under SQLite the
    // remarks on a check without a condition thus go to `Table`, while the statements for the
    // other checks go to `Never`.
    return childrenOf(source, target, unlessRebuilt(m_type, kConstraints))
        .byNameOfWritten(*source->getChecks(), *target->getChecks(), isWritten, Phase::Table);
}

PWModelSyncStatus PWSyncModel::DoCompareExcludes(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    if (!m_options.exclude || !targetSupports(PropertyExclude)) return PWModelSyncStatusIdentical;
    ChildComparison excludes = childrenOf(source, target, kConstraints);
    excludes.params().indexTablespaceDefaults = &m_defaults.catalogTablespaceValues;
    // Nor is one whose index method cannot hold it an exclusion constraint.
    const auto isWritten = [this](const PWModelExclude& exclude) { return hasFitMethod(exclude, m_version); };
    return excludes.byNameOfWritten(*source->getExcludes(), *target->getExcludes(), isWritten, Phase::Table);
}

PWModelSyncStatus PWSyncModel::DoCompareTriggers(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    if (!m_options.trigger || !targetSupports(PropertyTrigger)) return PWModelSyncStatusIdentical;
    const bool loose = isMySQLFamily(m_type) || m_type == DatabaseTypeSQLite;
    // For a changed trigger, the loose placement keeps drop and creation together in `Table`. The
    // other two drop it in `ConstraintDrops` and differ in where it comes again: PostgreSQL waits
    // until `Rules`, the rest use `Table`.
    const Placement& placement = loose                              ? kLooseTriggers
                                 : m_type == DatabaseTypePostgreSQL ? kPostgreSQLTriggers
                                                                    : kTriggers;
    return childrenOf(source, target, placement).byName(*source->getTriggers(), *target->getTriggers());
}

PWModelSyncStatus PWSyncModel::DoCompareRules(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    if (!m_options.rule) return PWModelSyncStatusIdentical;
    return childrenOf(source, target, kRules).byName(*source->getRules(), *target->getRules());
}

// Clears away rules that name a view or table about to be dropped, which would keep the server
// from dropping it. It reads the statuses that `DoCompareRules` sets for the altered tables, so
// that comparison must come first.
void PWSyncModel::remakeRulesInTheWay(const std::vector<PWModelView*>& droppedViews) {
    if (!m_options.rule || !targetSupports(PropertyRule)) return;
    // Membership is by address, so these must be the same objects of the database's model that
    // `objectsNamedIn` returns.
    std::unordered_set<const PWModelObject*> goes(droppedViews.begin(), droppedViews.end());
    goes.insert(m_droppedTables.begin(), m_droppedTables.end());
    const auto inTheWay = [&](PWModelTable& table, PWModelRule& rule) {
        return std::ranges::any_of(objectsNamedIn(rule), [&](const PWModelObject* object) {
            // A rule that names its own table is not in the way by that, since it goes along with
            // the table. A rule on dropped t1 that writes to dropped t2 is, because t2 may be
            // dropped while t1 still stands.
            return object != &table && goes.contains(object);
        });
    };
    const auto drop = [&](PWModelTable& table, PWModelRule& rule) {
        PWSQL sql = bufferFor(&table);
        rule.getDropSQL(sql);
        m_script->add(Phase::RuleDrops, sql);
    };
    // These rules are not created again, as their table goes too.
    for (PWModelTable* table : m_droppedTables) {
        for (PWModelRule* rule : *table->getRules()) {
            if (inTheWay(*table, *rule)) drop(*table, *rule);
        }
    }
    for (PWModelTable* table : m_alteredTables) {
        for (PWModelRule* rule : *table->getRules()) {
            // One that changes or goes is dropped before the views already.
            if (rule->getSyncStatus() != PWModelSyncStatusIdentical || !inTheWay(*table, *rule)) continue;
            drop(*table, *rule);
            // It is as the design wants it, and comes again once what it names is made again.
            PWSQL sql = bufferFor(table);
            rule->getCreateSQL(sql);
            m_script->add(Phase::Rules, sql);
        }
    }
}

PWModelSyncStatus PWSyncModel::DoCompareRules(PWModelView* source, PWModelView* target) {
    if (!isPair(source, target, PWModelObjectTypeView)) return PWModelSyncStatusNotCompared;
    if (!m_options.viewRule) return PWModelSyncStatusIdentical;
    // One phase takes everything, and `allIn` leaves `dropsBeforeReplacing` false, so a view's
    // rule that the writer replaces in place gets no drop of its own first, unlike a table's rule.
    return childrenOf(source, target, allIn(Phase::Views)).byName(*source->getRules(), *target->getRules());
}
