/*
 * Judges single values and names against what a model may hold, and answers with a status instead
 * of changing anything. Name checks go in two stages: first whether the kind may be empty, then
 * whether `findClash` meets another holder in the namespace, with the object itself left out so
 * that it can keep its own name. The `readable` functions reuse the same limits to replace a
 * refused value with an acceptable one. Only `ask` writes to the model, by recording a refusal.
 */
#include "plotweave/model/ModelRules.h"

#include <limits>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"

namespace plotweave::rules {
namespace {

/// A length is any 32-bit one: MySQL's long texts and blobs reach 4 GB, and SQLite keeps whatever a type names.
constexpr int kLongestLength = std::numeric_limits<int>::max();
/// PostgreSQL's scales, from 15 on: the most digits after the decimal point, and the most before it to which a value
/// is rounded. No other database takes a wider range (Oracle's is -84 to 127). -1 also stands for none given, where a
/// type's scale is optional.
constexpr int kMostDecimals = 1000;
constexpr int kLeastDecimals = -1000;
// Both the lowest length accepted and the value that the readable functions for length and scale
// fall back on.
constexpr int kNoPrecision = -1;

/// What a child's rename answers for a name that another object of its namespace holds.
PWStatus nameTakenStatus(PWModelObjectType kind) {
    // Covers the kinds with a status of their own; any other kind gets the general one, so a new
    // kind works without an entry here.
    switch (kind) {
        case PWModelObjectTypeIndex: return PWStatusModelIndexAlreadyExist;
        case PWModelObjectTypeUnique: return PWStatusModelUniqueNameIsNotAvailable;
        case PWModelObjectTypeCheck: return PWStatusModelCheckNameIsNotAvailable;
        case PWModelObjectTypeExclude: return PWStatusModelExcludeNameIsNotAvailable;
        case PWModelObjectTypeRule: return PWStatusModelRuleAlreadyExist;
        case PWModelObjectTypeTrigger: return PWStatusModelTriggerAlreadyExist;
        default: return PWStatusNameUsedByOtherObject;
    }
}

// Relations are left out, unlike in the helper of the same name in ModelRegistries.cpp, because
// `joiningName` handles them under rules of their own.
bool isRegistryKind(PWModelObjectType type) {
    return type == PWModelObjectTypeDBSchema || type == PWModelObjectTypeTable || type == PWModelObjectTypeView;
}

}  // namespace

PWStatus databaseType(std::int32_t type) {
    return allowIf(isKnownDatabaseType(type), PWStatusModelInvalidFileFormat);
}

PWStatus modelType(std::int32_t type) {
    // Tests a range between two enumerators, as do the setting checks below. A value added to the
    // enumeration outside these ends is refused until the bound moves with it.
    return allowIf(within<std::int32_t>(type, PWModelTypeDocument, PWModelTypeLiveDatabase),
                   PWStatusModelInvalidFileFormat);
}

PWStatus modelLevel(std::int32_t level) {
    return allowIf(within<std::int32_t>(level, PWModelLevelConceptual, PWModelLevelPhysical),
                   PWStatusModelInvalidFileFormat);
}

PWStatus caseSensitivity(std::int32_t sensitivity) {
    return allowIf(within<std::int32_t>(sensitivity, PWModelCaseSensitive, PWModelCaseInsensitive),
                   PWStatusModelInvalidFileFormat);
}

PWStatus serverEdition(std::int32_t edition) {
    return allowIf(within<std::int32_t>(edition, ServerEditionOrdinary, ServerEditionAzure),
                   PWStatusModelInvalidFileFormat);
}

PWStatus newObjectName(PWModelObjectType /*kind*/, std::string_view name) {
    return allowIf(!name.empty(), PWStatusNewNameCannotBeEmpty);
}

bool mayBeNameless(PWModelObjectType kind) {
    // Lists the kinds that need a name, so a kind not listed here may be nameless.
    return kind != PWModelObjectTypeField && kind != PWModelObjectTypeRule && kind != PWModelObjectTypeTrigger;
}

PWStatus newChildName(PWModelObjectType kind, std::string_view name) {
    return allowIf(mayBeNameless(kind) || !name.empty(), PWStatusNewNameCannotBeEmpty);
}

PWStatus childName(const PWModel* model, PWModelObjectType kind, const char* name, const std::string& owner,
                   const std::string& schema, const PWModelObject* child) {
    const TextView wanted(name);
    // One return serves three cases: a refused empty name gives its failure, while an allowed
    // empty name or a missing model gives success without a search.
    if (auto status = newChildName(kind, wanted); failed(status) || wanted.empty() || !model) return status;
    // A child that has a name asks beside its owner's other children, wherever its own name lies.
    const std::string ownerSchema = child ? child->getModelDBSchemaName() : schema;
    // The query carries two schemas: `schema`, where the name is to lie, and `ownerSchema`, where
    // the owner's other children are. They differ when `childNameInSchema` asks about a move. The
    // pointer is to a local, valid only during this call.
    return allowIf(!findClash(*model, {kind, std::string(wanted), owner, schema, child, &ownerSchema}),
                   nameTakenStatus(kind));
}

PWStatus childNameInSchema(const PWModelObject& child, const std::string& owner, const std::string& current,
                           const std::string& wanted) {
    // A copy that a designer edits lies in no namespace, though it knows its table.
    if (wanted == current || !ModelIndex::holds(child)) return PWStatusSuccess;
    // With `wanted` "audit" the name is looked for in "audit"; with an empty one, in the schema
    // the child itself reports.
    const std::string place = wanted.empty() ? child.getModelDBSchemaName() : wanted;
    return childName(child.getModel(), child.getObjectType(), child.getName(), owner, place, &child);
}

PWStatus columnName(const PWModelTable* table, const char* name, const PWModelField* column) {
    if (auto status = newChildName(PWModelObjectTypeField, TextView(name)); failed(status)) return status;
    const PWModelField* holder = table ? table->modelFieldWithName(name) : nullptr;
    // The column may be its own holder, so renaming it to the name it has, or to one its table
    // treats as equal, succeeds.
    return allowIf(!holder || holder == column, PWStatusModelFieldAlreadyExist);
}

PWStatus registryName(const PWModel& model, PWModelObjectType kind, const std::string& name, const std::string& schema,
                      const PWModelObject* asker) {
    // A name is read up to its first zero byte, as a rename reads it.
    if (auto status = newObjectName(kind, TextView(name.c_str())); failed(status)) return status;
    return allowIf(!findClash(model, {kind, name, "", schema, asker}), PWStatusNameUsedByOtherObject);
}

// Passes the object as its own asker, so one already held does not clash with itself.
PWStatus registryName(const PWModel& model, const PWModelObject& object) {
    return registryName(model, object.getObjectType(), object.nameText(), object.getModelDBSchemaName(), &object);
}

PWStatus joiningName(const PWModel& model, const PWModelObject& object) {
    if (object.getObjectType() != PWModelObjectTypeRelation) {
        return isRegistryKind(object.getObjectType()) ? registryName(model, object) : PWStatusSuccess;
    }
    const auto& relation = static_cast<const PWModelRelation&>(object);
    // These relations pass before any search. `relationName` does not refuse an empty name itself,
    // so the test for one belongs here.
    if (model.getModelType() != PWModelTypeDocument || relation.nameText().empty()) return PWStatusSuccess;
    return relationName(model, relation.nameText(), relation.sourceTableName(), relation.getModelDBSchemaName(),
                        &relation);
}

PWStatus relationName(const PWModel& model, const std::string& name, const std::string& table,
                      const std::string& schema, const PWModelObject* relation) {
    const bool taken = findClash(model, {PWModelObjectTypeRelation, name, table, schema, relation}) != nullptr;
    return allowIf(!taken, PWStatusModelRelationAlreadyExist);
}

PWStatus cardinality(std::int32_t cardinality) {
    return allowIf(within<std::int32_t>(cardinality, PWCardinalityNone, PWCardinalityZeroOrMore),
                   PWStatusModelRelationError);
}

PWStatus columnLength(int length) {
    // The upper bound is the largest `int`, so only the lower one can refuse: -1 and 0 pass, -2
    // does not.
    return allowIf(within(length, kNoPrecision, kLongestLength), PWStatusModelFieldError);
}

PWStatus columnDecimal(int decimal) {
    // Here -1 lies well inside the range, so it needs no exception: -1000 and 1000 pass, 1001 does
    // not.
    return allowIf(within(decimal, kLeastDecimals, kMostDecimals), PWStatusModelFieldError);
}

std::int32_t readableServerEdition(std::int32_t edition) {
    // Asks the rule itself instead of repeating its range, so checking and reading cannot drift
    // apart; the two functions below do the same.
    return succeeded(serverEdition(edition)) ? edition : ServerEditionOrdinary;
}

std::int32_t readableCaseSensitivity(std::int32_t sensitivity) {
    return succeeded(caseSensitivity(sensitivity)) ? sensitivity : PWModelCaseSensitive;
}

std::int32_t readableCardinality(std::int32_t value) {
    return succeeded(cardinality(value)) ? value : PWCardinalityNone;
}

int readableColumnLength(int length) {
    // A length of -5 becomes -1, which `columnLength` accepts.
    return intoRange(length, kNoPrecision, kLongestLength, kNoPrecision);
}

int readableColumnDecimal(int decimal) {
    return intoRange(decimal, kLeastDecimals, kMostDecimals, kNoPrecision);
}

PWStatus ask(PWModel& model, Answer answer) {
    // Success returns early and leaves the model's last status as it was.
    if (succeeded(answer)) return answer;
    // A refusal with nothing to add to its status goes through `fail`; any other also hands
    // `refuse` what was refused, for the text.
    return answer.what == Refused::AsItsStatus ? model.fail(answer) : model.refuse(answer, answer.what);
}

}  // namespace plotweave::rules
