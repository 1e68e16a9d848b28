// The plain operations on a table's lists of children.

#include "plotweave/model/table/TableChildren.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PlainChanges.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

// Entries are matched by the column's address, not by its name, so a column of the same name in
// another table does not count.
template <class Entry>
bool listsColumn(const PWList<Entry>& entries, const PWModelField* field) {
    return std::ranges::any_of(entries, [field](const Entry* entry) { return entry->getField() == field; });
}

/// Whether the table's key, an index, constraint or trigger of it, or a relation lists the column, which a file names
/// by its name: without the column, load would not read the entry.
bool isColumnNamed(const PWModelTable& table, const PWModelField* field) {
    // The model fills `relations` with those that use the column; one is enough to make the answer
    // true.
    std::vector<PWModelRelation*> relations;
    table.getModel()->getModelRelationsWithField(field, relations);
    // The four kinds of child hand out their entries through getters of different names, so the
    // getter comes in as a pointer to a member function and one body serves them all.
    const auto anyLists = [field](const auto* children, auto entriesOf) {
        return std::ranges::any_of(*children,
                                   [&](const auto* child) { return listsColumn(*(child->*entriesOf)(), field); });
    };
    // The key holds its columns directly, so `contains` looks for the column itself, while the
    // four kinds below hold entries that point to a column.
    return !relations.empty() || contains(*table.getModelPrimaryKey()->getModelFields(), field) ||
           anyLists(table.getIndexes(), &PWModelIndex::getModelIndexFields) ||
           anyLists(table.getUniques(), &PWModelUnique::getModelUniqueFields) ||
           anyLists(table.getExcludes(), &PWModelExclude::getModelExcludeElements) ||
           anyLists(table.getTriggers(), &PWModelTrigger::getModelTriggerFields);
}

// Builds a child whose constructor takes the model, the name and the table. A kind with another
// constructor needs a specialization, declared before `create` is first used for that kind.
template <class Child>
std::unique_ptr<Child> makeChild(PWModelTable& table, const char* name) {
    return std::make_unique<Child>(table.getModel(), name, &table);
}

// A check is built from the table and the name alone. The compiler picks this version from the
// return type, as the parameters are the same for all kinds.
template <>
std::unique_ptr<PWModelCheck> makeChild(PWModelTable& table, const char* name) {
    return std::make_unique<PWModelCheck>(&table, name);
}

/// The name of a new child of the table, as its kind's rename asks it, in the table's schema.
PWStatus childName(const PWModelTable& table, PWModelObjectType kind, const char* name) {
    PWModel& model = *table.getModel();
    // The rule gets the name as it came, null included; `textOrEmpty` matters just for the
    // failure, which passes the name on as text. A success is returned without a call of
    // `succeed`, which is left to the caller.
    const PWStatus status =
        rules::childName(&model, kind, name, table.nameText(), table.getModelDBSchemaName(), nullptr);
    return failed(status) ? model.fail(status, textOrEmpty(name)) : status;
}

/// A null name is that of no name for a kind that may be nameless, and a new child's name for one that may not.
template <class Child>
PWStatus create(PWModelTable& table, OwningList<Child>& list, PWModelObjectType kind, Child** out, const char* name) {
    // Only a null name can lead to a generated one. An empty name that is not null stays empty and
    // goes to the rule like any other. The string owns the text that the calls below read through
    // `c_str()`.
    const std::string given =
        name || rules::mayBeNameless(kind)
            ? textOrEmpty(name)
            : NewChildNames(*table.getModel(), kind).next(table.nameText(), table.getModelDBSchemaName());
    // The name is settled before the child is built, so a refusal leaves the list and `*out` as
    // they were.
    if (auto status = childName(table, kind, given.c_str()); failed(status)) return status;
    // The list owns the child from here on; `child` and `*out` are plain pointers into it.
    Child* child = list.append(makeChild<Child>(table, given.c_str()));
    letStepsGoAfterPlainChange(table);
    if (out) *out = child;
    return table.getModel()->succeed();
}

/// The entries of an index, constraint or trigger, each of which may name a column of its table.
const PWList<PWModelIndexField>& entriesOf(const PWModelIndex& index) {
    return *index.getModelIndexFields();
}
const PWList<PWModelUniqueField>& entriesOf(const PWModelUnique& unique) {
    return *unique.getModelUniqueFields();
}
const PWList<PWModelExcludeElement>& entriesOf(const PWModelExclude& exclude) {
    return *exclude.getModelExcludeElements();
}
const PWList<PWModelTriggerField>& entriesOf(const PWModelTrigger& trigger) {
    return *trigger.getModelTriggerFields();
}

/// Refuses with `missing`, the kind's "does not exist", what is not a free child of the table, null included.
template <class Child>
PWStatus adopt(const PWModelTable& table, OwningList<Child>& list, Child* child, int position, PWStatus missing) {
    // The child still belongs to the caller after this refusal and after the one below, as nothing
    // has taken it over yet.
    if (!isFreeChild(table, child)) return refuse(table, missing);
    // A file names an entry's column by its name, and load would not read one that names a column gone from the list.
    if constexpr (requires { entriesOf(*child); }) {
        // This check is compiled for the kinds that have an `entriesOf` overload: index, unique,
        // exclude and trigger. Columns, checks and rules skip it. A new kind with entries needs
        // its overload above this template, or its columns go unchecked without a compile error.
        const auto listed = [&](const PWModelField* field) {
            return isEntryColumn(&table, field) ? PWStatusSuccess
                                                : refuse(table, missingStatus(PWModelObjectTypeField));
        };
        if (auto status = requireOfEachColumn(entriesOf(*child), listed); failed(status)) return status;
    }
    // Ownership passes to the list here, after the last check. Wrapping the pointer any earlier
    // would destroy the caller's child on a refusal.
    list.insert(std::unique_ptr<Child>(child), position);
    return PWStatusSuccess;
}

/// What a host adds plainly may name a column that a step recorded before takes out, or take the name of a child that
/// such a step puts back.
template <class Child>
PWStatus adoptPlainly(const PWModelTable& table, OwningList<Child>& list, Child* child, int position,
                      PWStatus missing) {
    // The recorded steps are let go only once the child is in the list; a refused child changes
    // nothing, so they stay. `placeModelField` calls `adopt` directly and so leaves them alone.
    const PWStatus status = adopt(table, list, child, position, missing);
    if (succeeded(status)) letStepsGoAfterPlainChange(table);
    return status;
}

/// `adopt` for a child whose name its kind's rule covers: a new one is named as `create` names one.
template <class Child>
PWStatus adoptNamed(const PWModelTable& table, OwningList<Child>& list, Child* child, int position, PWStatus missing) {
    // The test comes before the name check because `child` may be null or belong elsewhere. Such a
    // child skips the name rule and is refused by `adopt` with `missing`, not with a complaint
    // about its name.
    if (isFreeChild(table, child)) {
        if (auto status = childName(table, child->getObjectType(), child->getName()); failed(status)) return status;
    }
    return adoptPlainly(table, list, child, position, missing);
}

/// Takes a child out without destroying it: the caller holds a pointer to it. False when there is none.
template <class Child>
bool disown(OwningList<Child>& list, int position) {
    // `release` on the taken pointer gives up ownership without a delete. Callers pass the result
    // of `indexOf` straight in, so the position of an unlisted child ends as false here.
    return list.takeAt(position).release() != nullptr;
}

/// A plain removal of a child that only its list holds; one that the list does not hold is refused with its kind's
/// "does not exist".
template <class Child>
void forget(const PWModelTable& table, OwningList<Child>& list, const Child* child, PWModelObjectType kind) {
    const int position = list.indexOf(child);
    if (succeeded(requireListed(table, position, kind))) disown(list, position);
}

}  // namespace

// Shared by the `remove` methods: it finds the child, takes it out and leaves it to the caller to
// own. A child that is not in the list changes nothing and yields `missing`.
template <class Child>
PWStatus PWModelTable::release(OwningList<Child>& list, const Child* child, PWStatus missing) {
    return disown(list, list.indexOf(child)) ? succeed() : fail(missing);
}

// Columns.

PWModelField* PWModelTable::modelFieldWithName(const char* name) const {
    // The first column is read just below for its case rule, so an empty list has to leave here.
    if (m_fields.empty()) return nullptr;
    // Every column has the same case rule, and loading comes here once for each of them.
    const bool caseSensitive = m_fields.at(0)->getIsCaseSensitive();
    // The wanted text is wrapped once, before the loop, so that its length is at hand for each
    // comparison.
    const TextView wanted(name);
    for (PWModelField* field : m_fields) {
        const std::string& own = field->nameText();
        // Lengths are compared first, which drops most columns cheaply: "id" against "identity" is
        // 2 against 8 and needs no look at the letters. "ID" against "id" goes on to the
        // comparison and matches only without case sensitivity. The first match in list order
        // wins.
        if (own.size() == wanted.size() && pwEqualStrings(wanted, own, caseSensitive)) return field;
    }
    return nullptr;
}

// An empty stored name stands for the column known as `m_namelessColumnReadAs`. When that is empty
// too, there is no such column and the answer is null.
PWModelField* PWModelTable::modelFieldStoredAs(const std::string& name) const {
    if (!name.empty()) return modelFieldWithName(name.c_str());
    return m_namelessColumnReadAs.empty() ? nullptr : modelFieldWithName(m_namelessColumnReadAs.c_str());
}

// The column rule decides, not just the search for a holder, so false can also mean that the name
// is refused for another reason. `found` is written only when a column holds the name; the caller
// should set it to null beforehand to tell the two apart.
bool PWModelTable::isAvailableFieldName(const std::string& name, PWModelObject** found) const {
    if (succeeded(rules::columnName(this, name.c_str(), nullptr))) return true;
    PWModelField* holder = modelFieldWithName(name.c_str());
    if (holder && found) *found = holder;
    return false;
}

std::string PWModelTable::getNewFieldName() const {
    return firstFreeFieldName(kNewFieldPrefix);
}

// A free name comes back unchanged. If "city" is taken and the separator is "_", the result is
// "city_1", or "city_2" when that is taken as well.
std::string PWModelTable::getAvailableFieldName(const std::string& name, const std::string& separator) const {
    return isAvailableFieldName(name) ? name : firstFreeFieldName(name + separator);
}

// Counts up from 1 and returns the first name that the column rule accepts. The loop has no other
// end, so the prefix must be one that the rule accepts with some number after it.
std::string PWModelTable::firstFreeFieldName(const std::string& prefix) const {
    for (int number = 1;; ++number) {
        std::string name = prefix + pwToString(number);
        if (isAvailableFieldName(name)) return name;
    }
}

PWStatus PWModelTable::createModelField(PWModelField** out, const char* name) {
    // Cleared first, so that a caller sees null after a refused name.
    if (out) *out = nullptr;
    // A null name skips the rule here because `getNewFieldName` has already put its result through
    // the same rule.
    if (name) {
        if (auto status = rules::columnName(this, name, nullptr); failed(status)) return fail(status, name);
    }
    PWModelField* field = m_fields.append(std::make_unique<PWModelField>(this, name ? name : getNewFieldName()));
    letStepsGoAfterPlainChange(*this);
    if (out) *out = field;
    invalidateSurfaceInAllDiagrams();
    return succeed();
}

PWStatus PWModelTable::insertModelField(PWModelField* field, int position) {
    // The list of deleted columns lends one back only to the step that deleted it.
    if (field && field->isHeldByStep()) return fail(PWStatusModelFieldNotExist);
    // A new or retired column is named as `createModelField` names one, as another column may have taken its name.
    if (m_retiredFields.indexOf(field) >= 0 || isFreeChild(*this, field)) {
        // A column that is neither retired nor free does not reach this rule; `placeModelField`
        // refuses it as one that does not exist.
        if (auto status = rules::columnName(this, field->getName(), nullptr); failed(status)) {
            return fail(status, field->getName());
        }
    }
    const PWStatus status = placeModelField(field, position);
    if (succeeded(status)) letStepsGoAfterPlainChange(*this);
    return status;
}

// Puts a new or retired column into the list without checking its name and without letting
// recorded steps go; `insertModelField` does both around this call.
PWStatus PWModelTable::placeModelField(PWModelField* field, int position) {
    // `adopt` takes only a free child, so a retired column has to leave its list first. For a new
    // column there is nothing to take out and this is false.
    const bool wasRetired = disown(m_retiredFields, m_retiredFields.indexOf(field));
    if (auto status = adopt(*this, m_fields, field, position, PWStatusModelFieldNotExist); failed(status))
        return status;
    // `countIndexMarks` visits only the columns in `m_fields`, so a column coming back may carry
    // marks from before it was retired and needs a new count.
    if (wasRetired) indexesDidChange();
    invalidateSurfaceInAllDiagrams();
    return PWStatusSuccess;
}

// On success the column belongs to the caller, which has to destroy it or insert it again. A
// column still named by a key, index, constraint, trigger or relation stays in the list.
PWStatus PWModelTable::removeModelField(PWModelField* field) {
    if (auto status = requireUnnamedField(field); failed(status)) return status;
    return takeModelField(field);
}

// A column that is not in the list passes, so that the step after this one refuses it with "does
// not exist" instead of "in use".
PWStatus PWModelTable::requireUnnamedField(const PWModelField* field) {
    if (indexOfModelField(field) >= 0 && isColumnNamed(*this, field)) {
        return fail(PWStatusModelObjectInUse, field->getName());
    }
    return PWStatusSuccess;
}

// Takes the column out without asking whether something names it; `removeModelField` asks first,
// while `shelveModelField` leaves that to its caller.
PWStatus PWModelTable::takeModelField(PWModelField* field) {
    const PWStatus status = release(m_fields, field, PWStatusModelFieldNotExist);
    if (succeeded(status)) invalidateSurfaceInAllDiagrams();
    return status;
}

// Unlike `removeModelField`, this keeps the column with the table, in `m_retiredFields`, from
// where `insertModelField` can bring it back.
PWStatus PWModelTable::retireModelField(PWModelField* field) {
    if (auto status = requireUnnamedField(field); failed(status)) return status;
    return shelveModelField(field);
}

PWStatus PWModelTable::requireShelvable(const PWModelField* field) {
    // A listed column is the table's own and has no other holder: once out of the list it is a free child, which the
    // shelf takes, unless a step holds it.
    if (indexOfModelField(field) < 0 || field->isHeldByStep()) return fail(PWStatusModelFieldNotExist);
    return PWStatusSuccess;
}

PWStatus PWModelTable::shelveModelField(PWModelField* field) {
    // Checked before the column is taken out, since between the two lists nothing owns it and
    // `adopt` must then accept it.
    if (auto status = requireShelvable(field); failed(status)) return status;
    const PWStatus status = takeModelField(field);
    return succeeded(status) ? adopt(*this, m_retiredFields, field, -1, PWStatusModelFieldNotExist) : status;
}

void PWModelTable::delModelField(int position) {
    // A column that something still names stays in the list. The method returns nothing, so the
    // caller has to look elsewhere for the refusal.
    if (failed(requireUnnamedField(m_fields.at(position)))) return;
    disown(m_fields, position);
}

void PWModelTable::delModelField(PWModelField* field) {
    const int position = indexOfModelField(field);
    if (succeeded(requireListed(*this, position, PWModelObjectTypeField))) delModelField(position);
}

// `position` is the index the column is to have. Its present index is refused as an error, not
// treated as a move that has nothing to do.
PWStatus PWModelTable::moveModelField(PWModelField* field, int position) {
    const int present = indexOfModelField(field);
    if (present < 0) return fail(PWStatusModelFieldNotExist);
    if (present == position) return fail(PWStatusModelFieldError);
    // A position that holds no column moves nothing, yet the call still succeeds.
    if (m_fields.at(position)) {
        m_fields.move(present, position);
        invalidateSurfaceInAllDiagrams();
    }
    return succeed();
}

// Indexes.

PWModelIndex* PWModelTable::modelIndexWithName(const char* name) const {
    return m_indexes.withName(name);
}

// A new index changes the marks of the columns, so they are recounted after `create`, once the
// index has its place in the list.
PWStatus PWModelTable::createModelIndex(PWModelIndex** out, const char* name) {
    const PWStatus status = create(*this, m_indexes, PWModelObjectTypeIndex, out, name);
    if (succeeded(status)) indexesDidChange();
    return status;
}

PWStatus PWModelTable::insertModelIndex(PWModelIndex* index, int position) {
    if (auto status = adoptNamed(*this, m_indexes, index, position, PWStatusModelIndexNotExist); failed(status))
        return status;
    indexesDidChange();
    return PWStatusSuccess;
}

PWStatus PWModelTable::removeModelIndex(PWModelIndex* index) {
    const PWStatus status = release(m_indexes, index, PWStatusModelIndexNotExist);
    if (succeeded(status)) indexesDidChange();
    return status;
}

// The marks depend on the positions of the indexes, so those after the removed one need new bits,
// not just the columns it listed.
void PWModelTable::delModelIndex(int position) {
    disown(m_indexes, position);
    indexesDidChange();
}

void PWModelTable::delModelIndex(PWModelIndex* index) {
    const int position = indexOfModelIndex(index);
    if (succeeded(requireListed(*this, position, PWModelObjectTypeIndex))) delModelIndex(position);
}

// For a change to the columns within an index, where the list of indexes stays the same but the
// marks do not. The marks are brought up to date before the diagram is flushed. The table may have
// no model here.
void PWModelTable::handleFieldInIndex() {
    indexesDidChange();
    if (PWModel* model = getModel()) model->flushActiveDiagram();
}

void PWModelTable::indexesDidChange() {
    // The flag is set even while holds are in force. The count is then put off, and a later call
    // of `countIndexMarks` does it once for all the changes made meanwhile.
    m_indexMarksDue = true;
    if (m_indexMarkHolds == 0) countIndexMarks();
    invalidateSurfaceInAllDiagrams();
}

void PWModelTable::countIndexMarks() const {
    // Costs nothing when no change is waiting, so it can be called freely before the marks are
    // read.
    if (!m_indexMarksDue) return;
    m_indexMarksDue = false;
    // The loop below only sets bits, so old ones have to be cleared first, or a column would keep
    // the mark of an index that no longer lists it.
    for (PWModelField* field : m_fields) field->m_indexMask = 0;
    for (int position = 0; position < m_indexes.size(); ++position) {
        // The bit is the index's position: the first index gives 1, the second 2, the third 4, so
        // a column in the first and third has 5. Indexes from `kLastIndexBit` on share that last
        // bit, which keeps the shift within range.
        const int mark = 1 << std::min(position, kLastIndexBit);
        for (const PWModelIndexField* entry : *m_indexes.at(position)->getModelIndexFields()) {
            // An entry may have no column, and then it marks nothing.
            if (PWModelField* field = entry->getField()) field->m_indexMask |= mark;
        }
    }
}

// Constraints, rules and triggers.

PWModelUnique* PWModelTable::modelUniqueWithName(const char* name) const {
    return m_uniques.withName(name);
}
// Uniques and the kinds after them do not count towards the index marks, so these methods have no
// call of `indexesDidChange`.
PWStatus PWModelTable::createModelUnique(PWModelUnique** out, const char* name) {
    return create(*this, m_uniques, PWModelObjectTypeUnique, out, name);
}
PWStatus PWModelTable::insertModelUnique(PWModelUnique* unique, int position) {
    return adoptNamed(*this, m_uniques, unique, position, PWStatusModelUniqueNotExist);
}
// The caller owns the unique after a success, as with the other `remove` methods below.
PWStatus PWModelTable::removeModelUnique(PWModelUnique* unique) {
    return release(m_uniques, unique, PWStatusModelUniqueNotExist);
}
// The unique is taken out but not destroyed, so whoever holds a pointer to it is left to own it.
void PWModelTable::delModelUnique(int position) {
    disown(m_uniques, position);
}

void PWModelTable::delModelUnique(PWModelUnique* unique) {
    forget(*this, m_uniques, unique, PWModelObjectTypeUnique);
}

PWModelCheck* PWModelTable::modelCheckWithName(const char* name) const {
    return m_checks.withName(name);
}
PWStatus PWModelTable::createModelCheck(PWModelCheck** out, const char* name) {
    return create(*this, m_checks, PWModelObjectTypeCheck, out, name);
}
// A check has no entries that `adopt` could look through, so only its name and its being free are
// tested.
PWStatus PWModelTable::insertModelCheck(PWModelCheck* check, int position) {
    return adoptNamed(*this, m_checks, check, position, PWStatusModelCheckNotExist);
}
PWStatus PWModelTable::removeModelCheck(PWModelCheck* check) {
    return release(m_checks, check, PWStatusModelCheckNotExist);
}
void PWModelTable::delModelCheck(int position) {
    disown(m_checks, position);
}

void PWModelTable::delModelCheck(PWModelCheck* check) {
    forget(*this, m_checks, check, PWModelObjectTypeCheck);
}

PWModelExclude* PWModelTable::modelExcludeWithName(const char* name) const {
    return m_excludes.withName(name);
}
PWStatus PWModelTable::createModelExclude(PWModelExclude** out, const char* name) {
    return create(*this, m_excludes, PWModelObjectTypeExclude, out, name);
}
// Besides the name, the columns of the exclude's elements are tested: one that is not in this
// table's list makes `adopt` refuse the whole exclude.
PWStatus PWModelTable::insertModelExclude(PWModelExclude* exclude, int position) {
    return adoptNamed(*this, m_excludes, exclude, position, PWStatusModelExcludeNotExist);
}
PWStatus PWModelTable::removeModelExclude(PWModelExclude* exclude) {
    return release(m_excludes, exclude, PWStatusModelExcludeNotExist);
}
void PWModelTable::delModelExclude(int position) {
    disown(m_excludes, position);
}

void PWModelTable::delModelExclude(PWModelExclude* exclude) {
    forget(*this, m_excludes, exclude, PWModelObjectTypeExclude);
}

PWModelRule* PWModelTable::modelRuleWithName(const char* name) const {
    return m_rules.withName(name);
}
PWStatus PWModelTable::createModelRule(PWModelRule** out, const char* name) {
    return create(*this, m_rules, PWModelObjectTypeRule, out, name);
}
// Like a check, a rule goes in without any test of columns.
PWStatus PWModelTable::insertModelRule(PWModelRule* rule, int position) {
    return adoptNamed(*this, m_rules, rule, position, PWStatusModelRuleNotExist);
}
PWStatus PWModelTable::removeModelRule(PWModelRule* rule) {
    return release(m_rules, rule, PWStatusModelRuleNotExist);
}
void PWModelTable::delModelRule(int position) {
    disown(m_rules, position);
}

void PWModelTable::delModelRule(PWModelRule* rule) {
    forget(*this, m_rules, rule, PWModelObjectTypeRule);
}

PWModelTrigger* PWModelTable::modelTriggerWithName(const char* name) const {
    return m_triggers.withName(name);
}
PWStatus PWModelTable::createModelTrigger(PWModelTrigger** out, const char* name) {
    return create(*this, m_triggers, PWModelObjectTypeTrigger, out, name);
}
// The trigger's columns must be in the table before it is inserted, so when both are put back the
// columns go first.
PWStatus PWModelTable::insertModelTrigger(PWModelTrigger* trigger, int position) {
    return adoptNamed(*this, m_triggers, trigger, position, PWStatusModelTriggerNotExist);
}
PWStatus PWModelTable::removeModelTrigger(PWModelTrigger* trigger) {
    return release(m_triggers, trigger, PWStatusModelTriggerNotExist);
}
void PWModelTable::delModelTrigger(int position) {
    disown(m_triggers, position);
}

void PWModelTable::delModelTrigger(PWModelTrigger* trigger) {
    forget(*this, m_triggers, trigger, PWModelObjectTypeTrigger);
}

// Negative when the column is not in the list, which the callers here use as their test of
// membership. Retired columns are in another list and so count as absent.
int PWModelTable::indexOfModelField(const PWModelField* field) const {
    return m_fields.indexOf(field);
}

int PWModelTable::indexOfModelIndex(const PWModelIndex* index) const {
    return m_indexes.indexOf(index);
}

int PWModelTable::indexOfModelUnique(const PWModelUnique* unique) const {
    return m_uniques.indexOf(unique);
}

int PWModelTable::indexOfModelCheck(const PWModelCheck* check) const {
    return m_checks.indexOf(check);
}

int PWModelTable::indexOfModelExclude(const PWModelExclude* exclude) const {
    return m_excludes.indexOf(exclude);
}

int PWModelTable::indexOfModelRule(const PWModelRule* rule) const {
    return m_rules.indexOf(rule);
}

int PWModelTable::indexOfModelTrigger(const PWModelTrigger* trigger) const {
    return m_triggers.indexOf(trigger);
}
