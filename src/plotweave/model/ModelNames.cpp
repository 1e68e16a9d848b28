// The names that a model finds free, and those it proposes.

#include <string>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

/// What the rule of the kind answers, as its creators and renames ask it. `found` receives the object that holds a
/// refused name, if any does.
bool isAvailable(const PWModel& model, const NameRequest& request, PWModelObject** found) {
    // The kind alone picks the rule. A table or view is asked about by name and schema, and the
    // request's table is ignored. A relation has a rule of its own, and every other kind goes to
    // the rule for a table's children, so a kind added later lands there too unless it gets a case
    // of its own.
    PWStatus answer = PWStatusSuccess;
    switch (request.kind) {
        case PWModelObjectTypeTable:
        case PWModelObjectTypeView:
            answer = rules::registryName(model, request.kind, request.name, request.schema, nullptr);
            break;
        case PWModelObjectTypeRelation:
            answer = rules::relationName(model, request.name, request.table, request.schema, nullptr);
            break;
        default:
            answer =
                rules::childName(&model, request.kind, request.name.c_str(), request.table, request.schema, nullptr);
            break;
    }
    // On this path `found` is not written, so a caller that reads it afterwards must have set it
    // to null beforehand.
    if (succeeded(answer)) return true;
    if (found) {
        // The rule answers only with a status, so the holder is searched for separately, and only
        // when the caller asked for it. A refusal for which no clash turns up leaves `*found` as
        // it was: false with a null object means that the name is refused although no holder was
        // found.
        if (PWModelObject* clash = findClash(model, request)) *found = clash;
    }
    return false;
}

/// `prefix` and the first number from `number` on that makes a free name. Leaves that number in `number`.
template <class IsFree>
std::string firstFreeName(const std::string& prefix, int& number, IsFree isFree) {
    while (!isFree(prefix + std::to_string(number))) ++number;
    // The number stays at the free name and does not step past it, since proposing a name does not
    // take it. With table_1 and table_2 taken, a search from 1 ends at 3, and the next one tests
    // table_3 again before it moves on.
    return prefix + std::to_string(number);
}

/// Goes on from where the last search ended, or creating n tables would test n * n / 2 names.
std::string defaultTableOrViewName(const PWModel& model, const std::string& prefix, const std::string& schema) {
    // `try_emplace` puts in 1 only for a new pair of prefix and schema, and otherwise yields the
    // number reached before. `number` refers into the index's map, so the search below writes its
    // progress there, even for a const model, and nothing that it calls may clear the numbering. A
    // freed name below the number is proposed again only after `forgetNumbering`.
    int& number = ModelIndex::of(model).numbering().try_emplace({prefix, schema}, 1).first->second;
    return firstFreeName(prefix, number,
                         [&](const std::string& name) { return model.isAvailableTableName(name, schema); });
}

}  // namespace

bool PWModel::isAvailableTableName(const std::string& name, const std::string& schema, PWModelObject** found) const {
    return isAvailable(*this, {PWModelObjectTypeTable, name, "", schema}, found);
}

bool PWModel::isAvailableViewName(const std::string& name, const std::string& schema, PWModelObject** found) const {
    return isAvailable(*this, {PWModelObjectTypeView, name, "", schema}, found);
}

// `table` is the name of the source table, as `getNewRelationName` and the loading of relations
// pass it.
bool PWModel::isAvailableRelationName(const std::string& name, const std::string& table, const std::string& schema,
                                      PWModelObject** found) const {
    return isAvailable(*this, {PWModelObjectTypeRelation, name, table, schema}, found);
}

bool PWModel::isAvailableCheckName(const std::string& name, const std::string& table, const std::string& schema,
                                   PWModelObject** found) const {
    return isAvailable(*this, {PWModelObjectTypeCheck, name, table, schema}, found);
}

bool PWModel::isAvailableExcludeName(const std::string& name, const std::string& table, const std::string& schema,
                                     PWModelObject** found) const {
    return isAvailable(*this, {PWModelObjectTypeExclude, name, table, schema}, found);
}

bool PWModel::isAvailableIndexName(const std::string& name, const std::string& table, const std::string& schema,
                                   PWModelObject** found) const {
    return isAvailable(*this, {PWModelObjectTypeIndex, name, table, schema}, found);
}

bool PWModel::isAvailableRuleName(const std::string& name, const std::string& table, const std::string& schema,
                                  PWModelObject** found) const {
    return isAvailable(*this, {PWModelObjectTypeRule, name, table, schema}, found);
}

bool PWModel::isAvailableTriggerName(const std::string& name, const std::string& table, const std::string& schema,
                                     PWModelObject** found) const {
    return isAvailable(*this, {PWModelObjectTypeTrigger, name, table, schema}, found);
}

bool PWModel::isAvailableUniqueName(const std::string& name, const std::string& table, const std::string& schema,
                                    PWModelObject** found) const {
    return isAvailable(*this, {PWModelObjectTypeUnique, name, table, schema}, found);
}

// A name that is taken gets the separator and a number after it: "orders" with the separator
// "_copy_" becomes "orders_copy_" and a number.
std::string PWModel::getAvailableTableName(const std::string& name, const std::string& separator,
                                           const std::string& schema) const {
    return availableName(*this, {PWModelObjectTypeTable, name, "", schema}, separator);
}

std::string PWModel::getAvailableViewName(const std::string& name, const std::string& separator,
                                          const std::string& schema) const {
    return availableName(*this, {PWModelObjectTypeView, name, "", schema}, separator);
}

std::string PWModel::getAvailableRelationName(const std::string& name, const std::string& separator,
                                              const std::string& table, const std::string& schema) const {
    return availableName(*this, {PWModelObjectTypeRelation, name, table, schema}, separator);
}

std::string PWModel::getAvailableCheckName(const std::string& name, const std::string& separator,
                                           const std::string& table, const std::string& schema) const {
    return availableName(*this, {PWModelObjectTypeCheck, name, table, schema}, separator);
}

std::string PWModel::getAvailableExcludeName(const std::string& name, const std::string& separator,
                                             const std::string& table, const std::string& schema) const {
    return availableName(*this, {PWModelObjectTypeExclude, name, table, schema}, separator);
}

std::string PWModel::getAvailableIndexName(const std::string& name, const std::string& separator,
                                           const std::string& table, const std::string& schema) const {
    return availableName(*this, {PWModelObjectTypeIndex, name, table, schema}, separator);
}

std::string PWModel::getAvailableRuleName(const std::string& name, const std::string& separator,
                                          const std::string& table, const std::string& schema) const {
    return availableName(*this, {PWModelObjectTypeRule, name, table, schema}, separator);
}

std::string PWModel::getAvailableTriggerName(const std::string& name, const std::string& separator,
                                             const std::string& table, const std::string& schema) const {
    return availableName(*this, {PWModelObjectTypeTrigger, name, table, schema}, separator);
}

std::string PWModel::getAvailableUniqueName(const std::string& name, const std::string& separator,
                                            const std::string& table, const std::string& schema) const {
    return availableName(*this, {PWModelObjectTypeUnique, name, table, schema}, separator);
}

// The level is asked before the database, so a logical model gets the form with spaces even when
// its database is Oracle. Loading uses this separator too, for children that give way to a table's
// name, which is why the settings have to be stored before the contents are read.
const char* PWModel::copySeparator() const {
    if (m_modelLevel != PWModelLevelPhysical) return " Copy ";
    // Oracle folds unquoted names to upper case, so the capitals match the names around them.
    return m_databaseType == DatabaseTypeOracle ? "_COPY_" : "_copy_";
}

std::string PWModel::getNewDiagramName() const {
    int number = 1;
    // Each call counts from 1 and remembers nothing, so gaps are filled: beside "Diagram 1" and
    // "Diagram 3" the answer is "Diagram 2".
    return firstFreeName("Diagram ", number, [this](const std::string& name) { return isAvailableDiagramName(name); });
}

std::string PWModel::getNewTableName(const std::string& schema) const {
    const char* physicalPrefix = m_databaseType == DatabaseTypeOracle ? "TABLE_" : "table_";
    // The database matters only at the physical level; elsewhere the first name is "Entity 1". As
    // the prefix is part of the numbering's key, a change of level or database starts a count of
    // its own.
    return defaultTableOrViewName(*this, m_modelLevel == PWModelLevelPhysical ? physicalPrefix : "Entity ", schema);
}

std::string PWModel::getNewViewName(const std::string& schema) const {
    return defaultTableOrViewName(*this, m_databaseType == DatabaseTypeOracle ? "VIEW_" : "view_", schema);
}

// From orders to customers the first proposal is fk_orders_customers_1, or FK_ORDERS_CUSTOMERS_1
// for Oracle.
std::string PWModel::getNewRelationName(const std::string& schema, const PWModelTable* source,
                                        const PWModelTable* target) const {
    std::string prefix = "fk_";
    for (const PWModelTable* table : {source, target}) {
        // A missing or unnamed table adds nothing, not even its underscore, so without both the
        // name is fk_1.
        if (table && !table->nameText().empty()) prefix += table->nameText() + "_";
    }
    // This comes before the search, so that the names tested are spelled exactly as the one
    // returned.
    if (m_databaseType == DatabaseTypeOracle) prefix = pwToUpper(prefix);
    // The owner keeps its own letters, unlike the prefix, because it is there to identify the
    // source table.
    const std::string owner = source ? source->nameText() : "";
    int number = 1;
    return firstFreeName(prefix, number,
                         [&](const std::string& name) { return isAvailableRelationName(name, owner, schema); });
}
