#include "plotweave/model/ModelRules.h"

#include <limits>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"

namespace plotweave::rules {
namespace {

/// A length is any 32-bit one: MySQL's long texts and blobs reach 4 GB, and SQLite keeps whatever a type names.
constexpr int kLongestLength = std::numeric_limits<int>::max();
/// PostgreSQL's scales, from 15 on: the most digits after the decimal point, and the most before it to which a value
/// is rounded. No other database takes a wider range (Oracle's is -84 to 127). -1 also stands for none given, where a
/// type's scale is optional.
constexpr int kMostDecimals = 1000;
constexpr int kLeastDecimals = -1000;
constexpr int kNoPrecision = -1;

bool isRegistryKind(PWModelObjectType type) {
    return type == PWModelObjectTypeDBSchema || type == PWModelObjectTypeTable || type == PWModelObjectTypeView;
}

/// Whether another schema of the model has the very same name, letter case included.
bool isSchemaNameRepeated(const PWModel& model, const PWModelObject& schema) {
    const TextView name(schema.getName());
    for (const PWModelObject* other : ModelIndex::of(model).named(PWModelObjectTypeDBSchema, name)) {
        if (other != &schema && pwEqualStringsCS(other->getName(), name)) return true;
    }
    return false;
}

}  // namespace

PWStatus databaseType(std::int32_t type) {
    return allowIf(isKnownDatabaseType(type), PWStatusModelInvalidFileFormat);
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

PWStatus newObjectName(PWModelObjectType kind, std::string_view name) {
    return allowIf(kind == PWModelObjectTypeDBSchema || !name.empty(), PWStatusNewNameCannotBeEmpty);
}

PWStatus newChildName(PWModelObjectType kind, std::string_view name) {
    const bool named =
        kind == PWModelObjectTypeField || kind == PWModelObjectTypeRule || kind == PWModelObjectTypeTrigger;
    return allowIf(!named || !name.empty(), PWStatusNewNameCannotBeEmpty);
}

PWStatus registryName(const PWModel& model, const PWModelObject& object) {
    // A name is read up to its first zero byte, as a rename reads it.
    const std::string_view name = textOrEmpty(object.getName());
    if (auto status = newObjectName(object.getObjectType(), name); failed(status)) return status;
    if (object.getObjectType() == PWModelObjectTypeDBSchema) {
        return allowIf(!isSchemaNameRepeated(model, object), PWStatusNameUsedByOtherObject);
    }
    const PWModelObject* clash =
        findClash(model, {object.getObjectType(), object.nameText(), "", object.getModelDBSchemaName(), &object});
    return allowIf(!clash || !isRegistryKind(clash->getObjectType()), PWStatusNameUsedByOtherObject);
}

PWStatus joiningName(const PWModel& model, const PWModelObject& object) {
    if (object.getObjectType() != PWModelObjectTypeRelation) {
        return isRegistryKind(object.getObjectType()) ? registryName(model, object) : PWStatusSuccess;
    }
    const auto& relation = static_cast<const PWModelRelation&>(object);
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
    return allowIf(within(length, kNoPrecision, kLongestLength), PWStatusModelFieldError);
}

PWStatus columnDecimal(int decimal) {
    return allowIf(within(decimal, kLeastDecimals, kMostDecimals), PWStatusModelFieldError);
}

std::int32_t readableServerEdition(std::int32_t edition) {
    return succeeded(serverEdition(edition)) ? edition : ServerEditionOrdinary;
}

std::int32_t readableCaseSensitivity(std::int32_t sensitivity) {
    return succeeded(caseSensitivity(sensitivity)) ? sensitivity : PWModelCaseSensitive;
}

std::int32_t readableCardinality(std::int32_t value) {
    return succeeded(cardinality(value)) ? value : PWCardinalityNone;
}

int readableColumnLength(int length) {
    return intoRange(length, kNoPrecision, kLongestLength, kNoPrecision);
}

int readableColumnDecimal(int decimal) {
    return intoRange(decimal, kLeastDecimals, kMostDecimals, kNoPrecision);
}

PWStatus ask(PWModel& model, Answer answer) {
    if (succeeded(answer)) return answer;
    return answer.what == Refused::AsItsStatus ? model.fail(answer) : model.refuse(answer, answer.what);
}

}  // namespace plotweave::rules
