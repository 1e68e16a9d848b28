/*
 * Turns a foreign key into its constraint text and into the SQL that creates, drops or alters it,
 * and decides whether two keys differ. Creating a key and writing it inline both pass writeDefect
 * first and then share definitionSQL, which ends in the options that the server type takes. An
 * alter checks the wanted key, compares the properties that matter to the server, and then either
 * recreates the key or changes just its comment and enabled state. A failed check goes through
 * refuse, which reports it to the model if there is one.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/properties/RelationMaps.h"
#include "plotweave/sql/constraint/ConstraintSQL.h"

using namespace plotweave;

namespace {

enum class Event { Delete, Update };
enum class Action { Cascade, SetNull, NoAction, Restrict, SetDefault };

// Pairs an action with the word that a design stores and the words that SQL takes. The two differ
// for SetDefault alone, where a stored DEFAULT is written as SET DEFAULT.
struct ActionWord {
    Action action;
    const char* stored;
    const char* sql;
};

constexpr ActionWord kActionWords[] = {
    {Action::Cascade, "CASCADE", "CASCADE"},        {Action::SetNull, "SET NULL", "SET NULL"},
    {Action::NoAction, "NO ACTION", "NO ACTION"},   {Action::Restrict, "RESTRICT", "RESTRICT"},
    {Action::SetDefault, "DEFAULT", "SET DEFAULT"},
};

// Whether the server type takes the action for this event. An action turned down here is left out
// of the text by actionSQL without any report.
bool takesAction(const SQLContext& out, Event event, Action action) {
    switch (out.type()) {
        // Oracle has no ON UPDATE clause, and its ON DELETE knows just these two actions.
        case DatabaseTypeOracle:
            return event == Event::Delete && (action == Action::Cascade || action == Action::SetNull);
        // NO ACTION is what SQLite does without a clause, so leaving it out keeps the meaning.
        case DatabaseTypeSQLite: return action != Action::NoAction;
        case DatabaseTypeSQLServer:
            if (action == Action::SetNull || action == Action::SetDefault)
                return event == Event::Delete || out.since(9);
            // SQL Server has no RESTRICT. Without a clause it applies NO ACTION, which rejects the
            // change as well.
            return action != Action::Restrict;
        default: return true;
    }
}

// Finds the stored word without regard to case and returns the clause with a leading blank, so
// that clauses can be joined directly. For PostgreSQL, a stored "default" on delete gives " ON
// DELETE SET DEFAULT".
std::string actionSQL(const SQLContext& out, Event event, const std::string& stored) {
    for (const ActionWord& word : kActionWords) {
        if (pwEqualStringsCI(stored, word.stored) && takesAction(out, event, word.action))
            return std::string(event == Event::Delete ? " ON DELETE " : " ON UPDATE ") + word.sql;
    }
    // An empty or unknown word, or one that takesAction turns down, leaves the key without a
    // clause for this event.
    return {};
}

// Appends what may follow the referenced columns. The order of the parts is fixed by each server's
// grammar; PostgreSQL, for one, wants MATCH FULL before the actions and the deferral after them.
std::string optionsSQL(const SQLContext& out, const RelationAttributes& key) {
    std::string actions = actionSQL(out, Event::Delete, key.onDelete) + actionSQL(out, Event::Update, key.onUpdate);
    switch (out.type()) {
        case DatabaseTypePostgreSQL:
            return (key.matchFull ? " MATCH FULL" : "") + actions + deferralSQL(key.deferrable, key.deferred);
        // Oracle states a disabled key within the definition, while SQL Server needs a statement
        // of its own for it (see getCreateSQL). The deferral is taken from `deferred` alone.
        case DatabaseTypeOracle: return actions + deferralSQL(false, key.deferred) + (key.enable ? "" : " DISABLE");
        // In SQLite a key that is deferrable but not initially deferred acts like an immediate
        // one, so `deferred` decides both arguments.
        case DatabaseTypeSQLite: return actions + deferralSQL(key.deferred, key.deferred);
        case DatabaseTypeSQLServer:
            return actions + (key.notForReplication && !out.isAzure() ? " NOT FOR REPLICATION" : "");
        default: return actions;
    }
}

/// Where a target table lies that has no schema.
const std::string& impliedSchema(const PWSQL& sql) {
    // A fallback that is set wins even when it is empty; the default counts only when there is no
    // fallback.
    return sql.fallbackSchemaName ? *sql.fallbackSchemaName : sql.defaultSchemaName;
}

std::string targetQualifier(const SQLContext& out, const PWModelTable& target) {
    // A SQLite key cannot leave its database.
    if (out.isSQLite()) return {};
    const std::string schema = target.getModelDBSchemaName();
    return target.formatParentIdent(schema.empty() ? impliedSchema(out.sql()) : schema, out.sql().useDBSchemaName);
}

// Dereferences the target table without a test, so callers must have a success from writeDefect
// first.
std::string definitionSQL(const SQLContext& out, const PWModelRelation& relation) {
    const RelationAttributes& key = relation.attributes();
    const PWModelTable& target = *relation.getTargetTable();
    return out.leadingName() + "FOREIGN KEY (" + out.columnList(key.sourceFields) + ") REFERENCES " +
           targetQualifier(out, target) + out.quote(target.nameText()) + " (" + out.columnList(key.targetFields) + ")" +
           optionsSQL(out, key);
}

/// Whether each entry is a column that `table` has (see `isColumnOfTable`).
bool areColumnsOf(const PWModelTable& table, const std::vector<PWModelField*>& columns) {
    return std::ranges::all_of(columns, [&](const PWModelField* column) { return isColumnOfTable(&table, column); });
}

/// Whether the tables of `wanted` lack a column that `existing` uses.
bool losesColumn(const PWModelRelation& wanted, const PWModelRelation& existing) {
    // A table that `wanted` lacks counts as no loss. If it lacks both, the result is false and
    // getAlterSQL drops nothing.
    const RelationAttributes& key = existing.attributes();
    const PWModelTable* source = wanted.getSourceTable();
    const PWModelTable* target = wanted.getTargetTable();
    return (source && !areColumnsOf(*source, key.sourceFields)) || (target && !areColumnsOf(*target, key.targetFields));
}

/// Records that the relation cannot be written, in a text that names it.
PWStatus refuse(const PWModelRelation& relation, PWStatus status) {
    // Without a model there is no place for the text, but the status still reaches the caller.
    PWModel* model = relation.getModel();
    return model ? model->fail(status, relationLabel(relation).c_str()) : status;
}

// Compares schemas with a missing one read as the implied schema. If "public" is implied, a table
// without a schema matches one in "public" but not one in "sales". Two missing tables count as the
// same, one missing table as a difference.
bool sameSchema(const PWSQL& sql, const PWModelTable* current, const PWModelTable* wanted) {
    if (!current || !wanted) return current == wanted;
    const PWModelDBSchema* a = current->getModelDBSchema();
    const PWModelDBSchema* b = wanted->getModelDBSchema();
    if (impliedSchema(sql).empty() || !a == !b) return current->sameModelDBSchema(wanted);
    // Exactly one of the two schemas is set here, and it has to carry the implied name.
    return (a ? a : b)->hasName(impliedSchema(sql).c_str());
}

/// Whether the index has the columns of the key, in its order, and nothing else.
bool isOnColumnsOf(const PWModelIndex& index, const PWModelRelation& key) {
    std::vector<PWModelField*> columns;
    for (const PWModelIndexField* entry : *index.getModelIndexFields()) columns.push_back(entry->getField());
    return sameFields(&columns, &key.attributes().sourceFields);
}

// Compares a single property. One without a case counts as equal; the enabled state is such a
// property, because getAlterSQL can change it without recreating the key.
bool differsIn(PWModelObjectProperty property, const PWSQL& sql, const PWModelRelation& current,
               const PWModelRelation& wanted) {
    const RelationAttributes& a = current.attributes();
    const RelationAttributes& b = wanted.attributes();
    switch (property) {
        case PropertyRelationSourceFields: return !sameSetOfRelationFields(&a.sourceFields, &b.sourceFields);
        case PropertyRelationTargetSchema: return !sameSchema(sql, current.getTargetTable(), wanted.getTargetTable());
        case PropertyRelationTargetTable: return !sameName(wanted.getTargetTable(), current.getTargetTable());
        case PropertyRelationTargetFields: return !sameSetOfRelationFields(&a.targetFields, &b.targetFields);
        case PropertyRelationMatchFull: return a.matchFull != b.matchFull;
        case PropertyRelationDeferrable: return a.deferrable != b.deferrable;
        case PropertyRelationDeferred: return a.deferred != b.deferred;
        case PropertyRelationNotForReplication:
            // Follows optionsSQL, which writes this option for SQL Server but not for Azure. A
            // difference that the text cannot express would otherwise recreate the key on every
            // run.
            return current.getDatabaseType() == DatabaseTypeSQLServer && sql.serverEdition != ServerEditionAzure &&
                   a.notForReplication != b.notForReplication;
        // The case of the action words is ignored, as in actionSQL, so "cascade" against "CASCADE"
        // does not recreate the key.
        case PropertyRelationOnDelete: return !pwEqualStringsCI(a.onDelete, b.onDelete);
        case PropertyRelationOnUpdate: return !pwEqualStringsCI(a.onUpdate, b.onUpdate);
        default: return false;
    }
}

}  // namespace

bool sameSetOfRelationFields(const std::vector<PWModelField*>* a, const std::vector<PWModelField*>* b) {
    return sameFields(a, b);
}

// Returns the first reason why the key cannot be written, or success. The tables are tested before
// the columns because the column tests dereference both of them.
PWStatus plotweave::writeDefect(const PWModelRelation& relation) {
    const PWModelTable* source = relation.getSourceTable();
    const PWModelTable* target = relation.getTargetTable();
    if (!source) return PWStatusModelRelationSrcTableNotExist;
    if (!target) return PWStatusModelRelationTarTableNotExist;
    // A conceptual relation joins tables without key columns.
    const PWModel* model = relation.getModel();
    if (model && model->getModelLevel() == PWModelLevelConceptual) return PWStatusSuccess;
    const RelationAttributes& key = relation.attributes();
    // areColumnsOf also holds for an empty list, so emptiness needs its own test. Two source
    // columns against one target column fail on the sizes and give PWStatusModelRelationError.
    const bool pairs = !key.sourceFields.empty() && key.sourceFields.size() == key.targetFields.size() &&
                       areColumnsOf(*source, key.sourceFields) && areColumnsOf(*target, key.targetFields);
    return pairs ? PWStatusSuccess : PWStatusModelRelationError;
}

// Adds a clause that gives an index bearing the key's name the name of the table's own index on
// the same columns. With key fk_a on column a and index ix_a on (a) in both tables, the clause
// renames fk_a to ix_a. The first index that fits is used.
void plotweave::addIndexNameKept(PWSQL& sql, PWModelRelation& key, const PWModelTable& existing) {
    const PWModelTable* table = key.getSourceTable();
    const SQLContext out(sql, key, table);
    // Only MariaDB can rename an index if it exists.
    if (out.type() != DatabaseTypeMariaDB || !out.since(10, 5, 2) || !out.isNamed()) return;
    // writeDefect must come first: its success proves that `table` is not null. If the table has
    // an index of its own under the key's name, that name has to stay.
    if (failed(writeDefect(key)) || table->modelIndexWithName(key.getName())) return;
    for (const PWModelIndex* index : *table->getIndexes()) {
        if (isOnColumnsOf(*index, key) && existing.modelIndexWithName(index->getName())) {
            out.addClause("RENAME INDEX IF EXISTS " + out.name() + " TO " + out.quote(index->nameText()));
            return;
        }
    }
}

// Appends the definition to the caller's text and adds no statement. After a refusal, or where the
// context writes no relations, `text` stays as it was.
PWStatus PWModelRelation::getSQL(PWSQL& sql, std::string& text) {
    if (const PWStatus status = writeDefect(*this); failed(status)) return refuse(*this, status);
    const SQLContext out(sql, *this, m_sourceTable);
    if (out.writes(PropertyRelation)) text += definitionSQL(out, *this);
    return PWStatusSuccess;
}

PWStatus PWModelRelation::getCreateSQL(PWSQL& sql) {
    if (const PWStatus status = writeDefect(*this); failed(status)) return refuse(*this, status);
    const SQLContext out(sql, *this, m_sourceTable);
    // The defect test stands before this one, so a broken key is reported even where relations are
    // not written.
    if (!out.writes(PropertyRelation)) return PWStatusSuccess;

    // For SQLite the ADD clause is no runnable SQL, but the synchronisation compares keys by it.
    if (out.isSQLite() && !sql.standaloneConstraints)
        out.addConstraint(out.constraintWord() + definitionSQL(out, *this));
    else
        addDefinition(out, definitionSQL(out, *this));
    out.addFirstComment();
    // This has to follow the definition, since the state of a key can be changed only once the key
    // exists.
    if (out.isSQLServer() && !m_attributes.enable) addStateChange(out, false);
    return PWStatusSuccess;
}

PWStatus PWModelRelation::getDropSQL(PWSQL& sql) {
    // The drop names only the table and the key.
    if (!m_sourceTable) return refuse(*this, PWStatusModelRelationSrcTableNotExist);
    const SQLContext out(sql, *this, m_sourceTable);
    // An unnamed key cannot be addressed by a drop, and SQLite's ALTER TABLE does not drop foreign
    // keys. Both cases succeed with nothing written.
    if (!out.writes(PropertyRelation) || out.isSQLite() || !out.isNamed()) return PWStatusSuccess;
    // Older servers of the MySQL family know no DROP CONSTRAINT, so the family's own wording is
    // used.
    if (out.isMySQLFamily())
        out.addDrop("DROP FOREIGN KEY " + out.name());
    else
        out.dropConstraint();
    return PWStatusSuccess;
}

// True as soon as one of the listed properties differs. The caller's list sets the scope: an empty
// list, like a null `other`, means no difference.
bool PWModelRelation::getDiff(const PWSQL& sql, const PWModelRelation* other, PWModelObjectConditionParam /*param*/,
                              const std::vector<PWModelObjectProperty>& properties) const {
    return other && std::any_of(properties.begin(), properties.end(), [&](PWModelObjectProperty property) {
               return differsIn(property, sql, *this, *other);
           });
}

PWStatus PWModelRelation::getAlterSQL(PWSQL& sql, PWModelRelation* wanted) {
    if (!wanted) return PWStatusSuccess;
    // A key that exists needs no more than its table to be dropped, for any difference of the rest.
    if (!m_sourceTable) return refuse(*this, PWStatusModelRelationSrcTableNotExist);
    if (const PWStatus status = writeDefect(*wanted); failed(status)) {
        // No server keeps the key through the drop of a column that it uses, and some refuse that drop before it.
        if (losesColumn(*wanted, *this)) getDropSQL(sql);
        // The caller gets the defect of the wanted key even if a drop was written. The drop itself
        // cannot be refused here, because the source table was tested above.
        return refuse(*wanted, status);
    }
    const SQLContext out(sql, *this, m_sourceTable, wanted);
    if (!out.writes(PropertyRelation)) return PWStatusSuccess;

    // The maps for the server type narrow the comparison, and the enabled state below is looked up
    // in the same list.
    const auto properties =
        relatedProperties(pwGetModelObjectPropertiesRelatedMapsRelation(out.type()), sql, this, wanted);
    // Returns at once, so the comment and state changes below apply to a key that stays in place.
    if (getDiff(sql, wanted, {}, properties)) return recreate(sql, *this, *wanted);
    out.addChangedComment();
    if (contains(properties, PropertyRelationEnable) && getEnable() != wanted->getEnable())
        addStateChange(out, wanted->getEnable());
    return PWStatusSuccess;
}
