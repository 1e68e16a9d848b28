// The column map of Oracle.

#include "plotweave/properties/FieldBuilding.h"

using namespace plotweave;
using namespace plotweave::column_properties;

namespace {

// The precisions that the server takes when none is given.
constexpr int kLeadingDigits = 2;
constexpr int kSecondDigits = 6;
constexpr int kDoubleBits = 126;
// Oracle defines REAL as FLOAT(63) and DOUBLE PRECISION as FLOAT(126), counted in binary digits.
// Unlike 126, 63 is not what a bare `float` gets; it serves only the comparison with `real`.
constexpr int kRealBits = 63;

/// Whether one column is `type` of exactly that length, and the other has one of the names for that.
bool isAlias(ConditionParam param, const char* type, int length, std::initializer_list<const char*> aliases) {
    // The alias's own length is not looked at, since its name fixes the precision: `float(63)`
    // against `real` passes, `float(64)` does not.
    return Columns(param).eitherWay([&](auto* a, auto* b) {
        return pwEqualStringsCI(a->getType(), type) && a->getLength() == length && isOneOf(b->getType(), aliases);
    });
}

}  // namespace

void pwSetupModelObjectPropertiesRelatedMapsField_Oracle(PWModelObjectPropertiesRelatedMapsField* map) {
    const Properties all = {kDefaultType, kLength, kDecimal, kNotNull, kDefault, kComment, kObjSchema, kObjType, kUnit};
    // Only this list has `kUnit`, which tells `varchar2(10 BYTE)` from `varchar2(10 CHAR)`. The
    // national types use `sized`, as their length is always in characters.
    const Properties string = {kNotNull, kLength, kUnit, kDefault, kComment};
    const Properties sized = {kNotNull, kLength, kDefault, kComment};
    const Properties large = {kNotNull, kComment};
    const Properties plain = {kNotNull, kDefault, kComment};
    const Properties scaled = {kNotNull, kLength, kDecimal, kDefault, kComment};
    const Properties userType = {kObjSchema, kObjType, kNotNull, kDefault, kComment};
    // The last three rows repeat names from earlier ones. They join different types, so they give
    // an equivalent function that says when a pair may pass as one, with `nullptr` in the place of
    // the related function.
    install(map, all,
            {
                {{"char", "character"}, string, oracle_conditional_related_char},
                {{"nchar", "national char", "national character"}, sized, oracle_conditional_related_nchar},
                {{"varchar2", "varchar", "char varying", "character varying"}, string},
                {{"nvarchar2", "national char varying", "national character varying", "nchar varying"}, sized},
                {{"clob"}, large},
                {{"nclob"}, large},
                {{"long"}, plain},
                {{"number", "numeric", "decimal"}, scaled, oracle_conditional_related_number_numeric},
                {{"integer", "int", "smallint"}, plain},
                {{"binary_float"}, plain},
                {{"binary_double"}, plain},
                {{"date"}, plain},
                {{"interval day to second"}, scaled, oracle_conditional_related_interval_day_to_second},
                {{"interval year to month"}, sized, oracle_conditional_related_interval_year_to_month},
                {{"timestamp"}, sized, oracle_conditional_related_timestamp},
                {{"timestamp with time zone"}, sized, oracle_conditional_related_timestamp_with_time_zone},
                {{"timestamp with local time zone"}, sized, oracle_conditional_related_timestamp_with_local_time_zone},
                {{"blob"}, large},
                {{"bfile"}, large},
                {{"raw"}, sized},
                {{"long raw"}, plain},
                {{"rowid"}, plain},
                {{"float"}, sized, oracle_conditional_related_float},
                {{"double precision"}, plain},
                {{"real"}, plain},
                {{"complex"}, userType},
                {{"number", "integer", "int", "smallint"}, plain, nullptr, oracle_equivalent_number_integer},
                {{"float", "double precision"}, plain, nullptr, oracle_equivalent_float_double_precision},
                {{"float", "real"}, plain, nullptr, oracle_equivalent_float_real},
            });
}

bool oracle_conditional_related_nchar(Property p, ConditionParam c) { return lengthRule(p, c, kNoLength, 1); }
// Precisions -1 and 2 mean the same, so the length is dropped; 0 and 2 differ, so it is kept.
bool oracle_conditional_related_interval_year_to_month(Property p, ConditionParam c) {
    return lengthRule(p, c, kNoPrecision, kLeadingDigits);
}
bool oracle_conditional_related_float(Property p, ConditionParam c) { return lengthRule(p, c, kNoLength, kDoubleBits); }
bool oracle_conditional_related_timestamp(Property p, ConditionParam c) {
    return lengthRule(p, c, kNoPrecision, kSecondDigits);
}
bool oracle_conditional_related_timestamp_with_time_zone(Property p, ConditionParam c) {
    return lengthRule(p, c, kNoPrecision, kSecondDigits);
}
bool oracle_conditional_related_timestamp_with_local_time_zone(Property p, ConditionParam c) {
    return lengthRule(p, c, kNoPrecision, kSecondDigits);
}

bool oracle_conditional_related_char(Property property, ConditionParam param) {
    const auto [a, b] = Columns(param);
    // A length counts bytes by default, so a missing unit should not differ from `BYTE`. If a
    // column is missing there is nothing to compare, and `lengthRule` below keeps the unit.
    if (a && b && property == kUnit) return !emptyAgainst("BYTE", a->getUnit(), b->getUnit());
    return lengthRule(property, param, kNoLength, 1);
}

// Without a precision there is no scale either.
bool oracle_conditional_related_number_numeric(Property property, ConditionParam param) {
    // The scale is judged by the lengths, never by its own value. `number` against `number`,
    // lengths 0 and 0, drops both properties; `number` against `number(10,2)`, lengths 0 and 10,
    // keeps both.
    return lengthRule(property == kDecimal ? kLength : property, param, kNoLength, kNoLength);
}

bool oracle_conditional_related_interval_day_to_second(Property property, ConditionParam param) {
    const auto impliesSeconds = [&](auto* a, auto* b) {
        return is_equivalent_decimal_time_oracle(property, a, b, kSecondDigits);
    };
    // Each half passes the property that the other judges: `lengthRule` decides on the leading
    // digits, where -1 matches 2, and the lambda on the fraction of a second, where -1 matches 6.
    return lengthRule(property, param, kNoPrecision, kLeadingDigits) && !Columns(param).eitherWay(impliesSeconds);
}

bool oracle_equivalent_number_integer(ConditionParam c) {
    // Only a `number` without a precision qualifies; `number(10)` against `int` does not.
    return isAlias(c, "number", kNoLength, {"int", "integer", "smallint"});
}
bool oracle_equivalent_float_double_precision(ConditionParam c) {
    return isAlias(c, "float", kDoubleBits, {"double precision"});
}
bool oracle_equivalent_float_real(ConditionParam c) { return isAlias(c, "float", kRealBits, {"real"}); }

bool is_equivalent_length_oracle(Property property, const PWModelField* a, const PWModelField* b, int defaultValue) {
    return impliesLength(property, a, b, kNoLength, defaultValue);
}

bool is_equivalent_length_time_oracle(Property property, const PWModelField* a, const PWModelField* b,
                                      int defaultValue) {
    // Unset is -1 here and 0 in the function above, so a length of 0 counts as given.
    return impliesLength(property, a, b, kNoPrecision, defaultValue);
}

bool is_equivalent_decimal_time_oracle(Property property, const PWModelField* a, const PWModelField* b,
                                       int defaultValue) {
    // Judges one order only: -1 against 6 gives true, 6 against -1 false, so a caller has to try
    // both. A missing column gives false.
    return property == kDecimal && a && b && impliesSize(a->getDecimal(), b->getDecimal(), kNoPrecision, defaultValue);
}
