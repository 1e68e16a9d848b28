#include "plotweave/model/ModelRules.h"

#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"

namespace plotweave::rules {
namespace {

/// The largest length that any of the databases takes: a PostgreSQL value of 1 GB.
constexpr int kLongestLength = 1 << 30;
/// The most digits after the decimal point that any of the databases keeps.
constexpr int kMostDecimals = 1000;
/// Oracle's least scale, which rounds to the left of the decimal point. -1 also stands for none given, where a type's
/// scale is optional.
constexpr int kLeastDecimals = -84;
constexpr int kNoPrecision = -1;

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

PWStatus ask(PWModel& model, Answer answer) {
    if (succeeded(answer)) return answer;
    return answer.what == Refused::AsItsStatus ? model.fail(answer) : model.refuse(answer, answer.what);
}

}  // namespace plotweave::rules
