/*
 * Runs one editing session on a table: `createDesignModelTable` opens it, the edit methods change
 * the table through its `cmd` operations, and `cmdDesignModelTable` ends it. Those operations
 * receive `ownCommands()`, so their commands gather in the designer instead of the history; OK
 * makes one macro of that list and Cancel rolls it back. Setting or renaming a child goes through
 * `editChild`, which first asks the `ownChild` overload for that kind whether the table holds it.
 * Additions, and deletions other than of relations, rely on the checks in the table's own
 * operations.
 */
#include "plotweave/designer/PWDesignModelTable.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/DataTypes.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/table/TableChildren.h"

using namespace plotweave;

namespace {

// Compared with the whole type name, so a type that equals none of these loses its unsigned flag
// in `dropContradictions`: "bigint" keeps it, "varchar" does not. A numeric type added to the
// MySQL family must be listed here too, or its flag is dropped on every edit.
constexpr const char* kTypesWithSign[] = {"tinyint", "smallint", "mediumint", "int",     "integer", "bigint",
                                          "real",    "double",   "float",     "decimal", "numeric"};

// Changes the column in place and records no command, so it must be given a working copy and not a
// column of a model, whose change could not be undone.
void dropContradictions(PWModelField& column) {
    // NOT NULL wins over DEFAULT NULL: such a column ends up with no default, while a nullable one
    // keeps its DEFAULT NULL.
    if (column.getNotNull() && column.getDefaultType() == DefaultNull) column.setDefaultType(DefaultNone);

    const auto isItsType = [&column](const char* type) { return pwEqualStringsCI(column.getType(), type); };
    // For databases outside the MySQL family the flag is left as it came, whatever the type.
    if (isMySQLFamily(column.getDatabaseType()) && std::ranges::none_of(kTypesWithSign, isItsType)) {
        column.setUnsigned(false);
    }
}

// Each kind of child by the table's own list, so that no edit reaches what the designed table does not hold.

PWStatus ownChild(const PWModelTable& table, const PWModelField* field) {
    return requireOwn(table, field);
}
PWStatus ownChild(const PWModelTable& table, const PWModelIndex* index) {
    return requireOwn(table, index, PWModelObjectTypeIndex);
}
PWStatus ownChild(const PWModelTable& table, const PWModelUnique* unique) {
    return requireOwn(table, unique, PWModelObjectTypeUnique);
}
PWStatus ownChild(const PWModelTable& table, const PWModelCheck* check) {
    return requireOwn(table, check, PWModelObjectTypeCheck);
}
PWStatus ownChild(const PWModelTable& table, const PWModelExclude* exclude) {
    return requireOwn(table, exclude, PWModelObjectTypeExclude);
}
PWStatus ownChild(const PWModelTable& table, const PWModelRule* rule) {
    return requireOwn(table, rule, PWModelObjectTypeRule);
}
PWStatus ownChild(const PWModelTable& table, const PWModelTrigger* trigger) {
    return requireOwn(table, trigger, PWModelObjectTypeTrigger);
}
// The key is no list's, and a relation is the model's: the table holds the one and starts the other.
PWStatus ownChild(const PWModelTable& table, const PWModelPrimaryKey* key) {
    // Null is tested first, because a table without a key may return null as well, and the two
    // would then compare equal.
    if (key && key == table.getModelPrimaryKey() && table.isInModel()) return PWStatusSuccess;
    return refuse(table, missingStatus(PWModelObjectTypePrimaryKey));
}
PWStatus ownChild(const PWModelTable& table, const PWModelRelation* relation) {
    // The lookup gives a negative index for a relation that does not start here, which includes
    // one that merely points at this table.
    if (table.isInModel() && table.indexOfModelRelation(relation) >= 0) return PWStatusSuccess;
    return refuse(table, missingStatus(PWModelObjectTypeRelation));
}

/// `edit` applied to `child`, once the table is known to hold it.
template <class Child, class Edit>
PWStatus editChild(const PWModelTable& table, Child* child, Edit edit) {
    // The check must come before the edit: it refuses null, which makes the dereference below
    // valid, and on refusal the edit is not called, so no command is added. The overload is chosen
    // by the static type of `child`, so a new kind of child needs its own `ownChild`.
    if (auto status = ownChild(table, child); failed(status)) return status;
    return edit(*child);
}

}  // namespace

PWDesignModelTable* createDesignModelTable(PWModelTable* table) {
    // The null test comes first because `requireInModel` takes a reference. It also means that a
    // null table records no status, unlike a table outside its model.
    if (!table || failed(requireInModel(*table))) return nullptr;
    return new PWDesignModelTable(table);
}

PWStatus cmdDesignModelTable(PWDesignModelTable* designer, bool ok) {
    // Takes ownership before anything else, so the designer is destroyed on each return path,
    // after OK or Cancel has produced its status. The host's pointer is dangling once this
    // returns.
    const std::unique_ptr<PWDesignModelTable> closing(designer);
    if (!closing) return PWStatusSuccess;
    return ok ? closing->okDesignModelTable() : closing->cancelDesignModelTable();
}

PWStatus PWDesignModelTable::cancelDesignModelTable() {
    // The model is reached through the table, so the table must still exist when the designer
    // closes.
    return cancel(m_table->getModel());
}

PWStatus PWDesignModelTable::okDesignModelTable() {
    // Without this test, OK on an untouched table would record an empty macro and leave the user
    // an undo step that does nothing.
    if (ownCommands()->empty()) return PWStatusSuccess;
    const bool physical = m_table->getModel()->getModelLevel() == PWModelLevelPhysical;
    // The null list sends the macro to the history rather than into a list of the caller's. A
    // model at any level but the physical one gets the entity description.
    return commit(*m_table, physical ? "PWCMDMacroDesignTable" : "PWCMDMacroDesignEntity", nullptr);
}

// Columns and the primary key.

PWStatus PWDesignModelTable::addField(PWModelField** out, const char* name) {
    return m_table->cmdCreateModelField(out, name, ownCommands());
}
PWStatus PWDesignModelTable::setField(PWModelField* field, PWModelField* edited) {
    return editChild(*m_table, field, [&](PWModelField& column) {
        // A column that a table or a step holds is no working copy but a model's own, of this model or another, which
        // must not change outside a step: its values are adjusted in a copy.
        std::unique_ptr<PWModelField> copy;
        if (edited && (edited->getContainer() || edited->isHeldByStep())) {
            // The copy is owned by the lambda and lives until it returns, long enough for the
            // command call below to read its values.
            copy.reset(edited->copy());
            edited = copy.get();
        }
        // Adjusted before the command is made, so that the step already holds the corrected values
        // and redo brings back the same ones. A null `edited` skips this and is passed on as it
        // is.
        if (edited) dropContradictions(*edited);
        return column.cmdSetModelField(edited, ownCommands());
    });
}
PWStatus PWDesignModelTable::setFieldPrimaryKey(PWModelField* field) {
    return editChild(*m_table, field,
                     [&](PWModelField& column) { return column.cmdSetModelFieldPrimaryKey(ownCommands()); });
}
PWStatus PWDesignModelTable::renameField(PWModelField* field, const char* name) {
    return editChild(*m_table, field,
                     [&](PWModelField& column) { return column.cmdRenameModelField(name, ownCommands()); });
}
PWStatus PWDesignModelTable::deleteField(PWModelField* field) {
    // There is no `ownChild` call here: the table's operation is the one that looks the column up
    // and refuses it.
    return m_table->cmdDeleteModelField(field, /*cascade=*/true, ownCommands());
}
PWStatus PWDesignModelTable::moveField(PWModelField* field, int position) {
    return m_table->cmdMoveModelField(field, position, ownCommands());
}
PWStatus PWDesignModelTable::moveFieldByDistance(PWModelField* field, int distance) {
    // Added as `long long`, because an index of 3 plus the largest `int` would overflow in `int`
    // arithmetic.
    const long long position = static_cast<long long>(m_table->indexOfModelField(field)) + distance;
    // Clamped back into the range of `int`: a column at 2 moved by -5 gives -3 and is passed on as
    // -1, while one at 3 moved by 2 gives 5. The upper bound is not the column count, so a
    // position past the end goes to `moveField` unchanged.
    return moveField(field, static_cast<int>(std::clamp<long long>(position, -1, std::numeric_limits<int>::max())));
}
PWStatus PWDesignModelTable::guessFieldType(PWModelField* field) {
    // No column is no fault here: there is nothing to guess.
    if (!field) return m_table->getModel()->succeed();
    if (auto status = ownChild(*m_table, field); failed(status)) return status;
    PWModel& model = *m_table->getModel();
    // A type that is already set is not overwritten. If the model does not guess, or the column
    // has a type, no command is added and the call still succeeds.
    if (model.getGuessField() && pwEmptyString(field->getType())) pwGuessFieldType(field, ownCommands());
    return model.succeed();
}
PWStatus PWDesignModelTable::setPrimaryKey(PWModelPrimaryKey* key, const PWModelPrimaryKey* edited) {
    return editChild(*m_table, key,
                     [&](PWModelPrimaryKey& own) { return own.cmdSetModelPrimaryKey(edited, ownCommands()); });
}

// Foreign keys.

PWStatus PWDesignModelTable::addRelation(PWModelRelation** out, const char* name, const char* targetTableName,
                                         const char* targetSchemaName) {
    // Without a table there is no model to record the failure in, so the bare status is returned.
    if (!m_table) return PWStatusModelRelationSrcTableNotExist;
    PWModel& model = *m_table->getModel();
    // Searched in the designed table's own model, so a table of another model is not found.
    // Nothing here excludes the designed table itself as the target.
    PWModelTable* target = model.modelTableWithNameAndSchema(targetTableName, targetSchemaName);
    if (!target) {
        // The label names the relation in the recorded failure, since no relation object exists
        // yet to take a name from.
        const std::string label = relationLabel(pwToString(name), m_table->nameText(), pwToString(targetTableName));
        return model.fail(PWStatusModelRelationTarTableNotExist, label.c_str());
    }
    // The source table comes before the target: the foreign key starts at the designed table,
    // which is what lets `ownChild` accept it in later edits.
    return model.cmdCreateModelRelation(out, name, nullptr, m_table, target, /*uniqueName=*/false, ownCommands());
}
PWStatus PWDesignModelTable::setRelation(PWModelRelation* relation, const PWModelRelation* edited) {
    return editChild(*m_table, relation,
                     [&](PWModelRelation& own) { return own.cmdSetModelRelation(edited, ownCommands()); });
}
PWStatus PWDesignModelTable::renameRelation(PWModelRelation* relation, const char* name) {
    // Relations and the kinds below are renamed by the general `renameChild`, unlike columns,
    // which have a rename operation of their own.
    return editChild(*m_table, relation, [&](PWModelRelation& own) { return renameChild(own, name); });
}
PWStatus PWDesignModelTable::deleteRelation(PWModelRelation* relation) {
    // Must be checked here, because the deletion goes to the model, which holds the relations of
    // other tables too; the table's operations do not see it.
    if (auto status = ownChild(*m_table, relation); failed(status)) return status;
    return m_table->getModel()->cmdDeleteModelRelation(relation, ownCommands());
}

// Indexes, constraints, rules and triggers.

PWStatus PWDesignModelTable::addIndex(PWModelIndex** out, const char* name) {
    // The six kinds from here on follow one pattern: add and delete are calls on the table, while
    // set and rename act on the child itself and therefore need the check in `editChild` first.
    return m_table->cmdCreateModelIndex(out, name, ownCommands());
}
PWStatus PWDesignModelTable::setIndex(PWModelIndex* index, const PWModelIndex* edited) {
    return editChild(*m_table, index, [&](PWModelIndex& own) { return own.cmdSetModelIndex(edited, ownCommands()); });
}
PWStatus PWDesignModelTable::renameIndex(PWModelIndex* index, const char* name) {
    return editChild(*m_table, index, [&](PWModelIndex& own) { return renameChild(own, name); });
}
PWStatus PWDesignModelTable::deleteIndex(PWModelIndex* index) {
    return m_table->cmdDeleteModelIndex(index, ownCommands());
}

PWStatus PWDesignModelTable::addUnique(PWModelUnique** out, const char* name) {
    return m_table->cmdCreateModelUnique(out, name, ownCommands());
}
PWStatus PWDesignModelTable::setUnique(PWModelUnique* unique, const PWModelUnique* edited) {
    return editChild(*m_table, unique,
                     [&](PWModelUnique& own) { return own.cmdSetModelUnique(edited, ownCommands()); });
}
PWStatus PWDesignModelTable::renameUnique(PWModelUnique* unique, const char* name) {
    return editChild(*m_table, unique, [&](PWModelUnique& own) { return renameChild(own, name); });
}
PWStatus PWDesignModelTable::deleteUnique(PWModelUnique* unique) {
    return m_table->cmdDeleteModelUnique(unique, ownCommands());
}

PWStatus PWDesignModelTable::addCheck(PWModelCheck** out, const char* name) {
    return m_table->cmdCreateModelCheck(out, name, ownCommands());
}
PWStatus PWDesignModelTable::setCheck(PWModelCheck* check, const PWModelCheck* edited) {
    return editChild(*m_table, check, [&](PWModelCheck& own) { return own.cmdSetModelCheck(edited, ownCommands()); });
}
PWStatus PWDesignModelTable::renameCheck(PWModelCheck* check, const char* name) {
    return editChild(*m_table, check, [&](PWModelCheck& own) { return renameChild(own, name); });
}
PWStatus PWDesignModelTable::deleteCheck(PWModelCheck* check) {
    return m_table->cmdDeleteModelCheck(check, ownCommands());
}

PWStatus PWDesignModelTable::addExclude(PWModelExclude** out, const char* name) {
    return m_table->cmdCreateModelExclude(out, name, ownCommands());
}
PWStatus PWDesignModelTable::setExclude(PWModelExclude* exclude, const PWModelExclude* edited) {
    return editChild(*m_table, exclude,
                     [&](PWModelExclude& own) { return own.cmdSetModelExclude(edited, ownCommands()); });
}
PWStatus PWDesignModelTable::renameExclude(PWModelExclude* exclude, const char* name) {
    return editChild(*m_table, exclude, [&](PWModelExclude& own) { return renameChild(own, name); });
}
PWStatus PWDesignModelTable::deleteExclude(PWModelExclude* exclude) {
    return m_table->cmdDeleteModelExclude(exclude, ownCommands());
}

PWStatus PWDesignModelTable::addRule(PWModelRule** out, const char* name) {
    return m_table->cmdCreateModelRule(out, name, ownCommands());
}
PWStatus PWDesignModelTable::setRule(PWModelRule* rule, const PWModelRule* edited) {
    return editChild(*m_table, rule, [&](PWModelRule& own) { return own.cmdSetModelRule(edited, ownCommands()); });
}
PWStatus PWDesignModelTable::renameRule(PWModelRule* rule, const char* name) {
    return editChild(*m_table, rule, [&](PWModelRule& own) { return renameChild(own, name); });
}
PWStatus PWDesignModelTable::deleteRule(PWModelRule* rule) {
    return m_table->cmdDeleteModelRule(rule, ownCommands());
}

PWStatus PWDesignModelTable::addTrigger(PWModelTrigger** out, const char* name) {
    return m_table->cmdCreateModelTrigger(out, name, ownCommands());
}
PWStatus PWDesignModelTable::setTrigger(PWModelTrigger* trigger, const PWModelTrigger* edited) {
    return editChild(*m_table, trigger,
                     [&](PWModelTrigger& own) { return own.cmdSetModelTrigger(edited, ownCommands()); });
}
PWStatus PWDesignModelTable::renameTrigger(PWModelTrigger* trigger, const char* name) {
    return editChild(*m_table, trigger, [&](PWModelTrigger& own) { return renameChild(own, name); });
}
PWStatus PWDesignModelTable::deleteTrigger(PWModelTrigger* trigger) {
    return m_table->cmdDeleteModelTrigger(trigger, ownCommands());
}

// The table itself.

PWStatus PWDesignModelTable::changeComment(const char* comment) {
    // The edits from here on act on the table itself, which was checked when the designer was
    // opened, so they need no ownership check.
    return m_table->cmdChangeComment(comment, ownCommands());
}
PWStatus PWDesignModelTable::setSchemaName(const char* name) {
    return m_table->cmdSetModelDBSchema(name, ownCommands());
}
PWStatus PWDesignModelTable::setPrimaryKeyName(const char* name) {
    return m_table->cmdSetPrimaryKeyName(name, ownCommands());
}
PWStatus PWDesignModelTable::setTableType(const char* type) {
    return m_table->cmdSetTableType(type, ownCommands());
}
PWStatus PWDesignModelTable::setCharset(const char* charset) {
    return m_table->cmdSetCharset(charset, ownCommands());
}
PWStatus PWDesignModelTable::setCollation(const char* collation) {
    return m_table->cmdSetCollation(collation, ownCommands());
}
// Numbers are passed on as they come; a refusal by the table's operation is returned unchanged.
PWStatus PWDesignModelTable::setAutoIncValue(long long value) {
    return m_table->cmdSetAutoIncValue(value, ownCommands());
}
PWStatus PWDesignModelTable::setIdentitySeed(long long value) {
    return m_table->cmdSetIdentitySeed(value, ownCommands());
}
PWStatus PWDesignModelTable::setIdentityInc(long long value) {
    return m_table->cmdSetIdentityInc(value, ownCommands());
}

// The overload decides the kind of value stored. A plain `int` argument is ambiguous between
// `bool` and `long long`, so callers must pass one of these types exactly.
PWStatus PWDesignModelTable::setTableOption(bool flag, PWModelObjectProperty property) {
    return m_table->cmdSetTableOption(flag, property, ownCommands());
}
PWStatus PWDesignModelTable::setTableOption(long long number, PWModelObjectProperty property) {
    return m_table->cmdSetTableOption(number, property, ownCommands());
}
// Needed although there is a `std::string` overload: without it a string literal would pick the
// `bool` one, since C++ prefers the built-in conversion from pointer to `bool` over constructing a
// string.
PWStatus PWDesignModelTable::setTableOption(const char* text, PWModelObjectProperty property) {
    return setTableOption(pwToString(text), property);
}
PWStatus PWDesignModelTable::setTableOption(std::string text, PWModelObjectProperty property) {
    return m_table->cmdSetTableOption(std::move(text), property, ownCommands());
}
PWStatus PWDesignModelTable::addTableOption(std::string text, PWModelObjectProperty property) {
    return m_table->cmdAddTableOption(std::move(text), property, ownCommands());
}
// Clearing is a command like the others, so Cancel brings the option back.
PWStatus PWDesignModelTable::clearTableOption(PWModelObjectProperty property) {
    return m_table->cmdClearTableOption(property, ownCommands());
}
