// The column map of SQL Server, which reports defaults and expressions in parentheses of its own.

#include "plotweave/properties/FieldBuilding.h"

using namespace plotweave;
using namespace plotweave::column_properties;

namespace {

// Registers the related properties of SQL Server types and supplies the rules that decide whether
// a property counts for a pair of columns; false means that it does not. The rules stack:
// sizedRule adds a length check to plainRule, which joins the comparison of defaults with the
// check of sparse columns. The exported wrappers choose a rule and, where needed, the length the
// server assumes. Defaults and computed expressions are compared after up to two brackets are
// taken off each end, so ((0)), (0) and 0 agree. The stripped result is a view into the caller's
// text, which must outlive it.
std::string_view withoutBrackets(std::string_view text) {
    std::string_view inner = text;
    // Two rounds, because SQL Server reports numeric defaults in double brackets, as in ((0)), and
    // others in single ones, as in ('x'). A third pair would stay: (((0))) becomes (0).
    for (int level = 0; level < 2; ++level) {
        // Each end is handled on its own, without matching pairs. (getdate()) loses one bracket in
        // front and two behind and becomes getdate(, which is also what getdate() becomes, so the
        // two compare equal.
        if (inner.starts_with('(')) inner.remove_prefix(1);
        if (inner.ends_with(')')) inner.remove_suffix(1);
    }
    // Text made only of brackets, such as (), would come out empty and then equal an empty text,
    // so it is returned unchanged.
    return inner.empty() ? text : inner;
}

// A missing column or a property other than the default does not count as equivalent, so the
// result is true for them.
bool defaultRule(Property property, ConditionParam param) {
    const auto [a, b] = Columns(param);
    return !is_equivalent_default_mssql(property, a, b);
}

// The sparse check looks at a single column, so it runs once for each. Either column alone can
// turn the result to false, while a missing one passes.
bool plainRule(Property property, ConditionParam param) {
    const auto [a, b] = Columns(param);
    return defaultRule(property, param) && is_conditional_related_sparse_and_related_mssql(property, a) &&
           is_conditional_related_sparse_and_related_mssql(property, b);
}

// `unset` is the marker for a length that was not given, and `defaultLength` is the length the
// server takes in that case. The length check can only turn a true from plainRule into false.
bool sizedRule(Property property, ConditionParam param, int unset, int defaultLength) {
    return plainRule(property, param) && lengthRule(property, param, unset, defaultLength);
}

}  // namespace

void pwSetupModelObjectPropertiesRelatedMapsField_SQLServer(PWModelObjectPropertiesRelatedMapsField* map) {
    const Properties all = {kComment,   kDefaultType,  kLength,     kDecimal,      kNotNull,           kDefault,
                            kCollation, kAutoInc,      kObjSchema,  kObjType,      kDefaultWithValues, kSparse,
                            kRowGUID,   kXMLColumnSet, kFileStream, kComputedExpr, kPersisted};
    // kAutoInc is limited to this set and the decimal one, because SQL Server allows IDENTITY only
    // on integer and decimal types.
    const Properties integer = {kComment, kNotNull, kDefault, kAutoInc, kDefaultWithValues, kSparse};
    const Properties plain = {kComment, kNotNull, kDefault, kDefaultWithValues, kSparse};
    const Properties decimal = {kComment, kLength, kDecimal, kNotNull, kDefault, kAutoInc, kDefaultWithValues, kSparse};
    const Properties sized = {kComment, kLength, kNotNull, kDefault, kDefaultWithValues, kSparse};
    const Properties string = {kComment, kLength, kNotNull, kDefault, kCollation, kDefaultWithValues, kSparse};
    // Has no kSparse, because SQL Server does not allow sparse columns of type text or ntext. The
    // same holds for image, geography and geometry, which use `large`.
    const Properties text = {kComment, kNotNull, kDefault, kCollation, kDefaultWithValues};
    const Properties unsizedString = {kComment, kNotNull, kDefault, kCollation, kDefaultWithValues, kSparse};
    const Properties large = {kComment, kNotNull, kDefault, kDefaultWithValues};
    // FILESTREAM is an option of varbinary(MAX) alone, so no other entry uses this set.
    const Properties stream = {kComment, kNotNull, kDefault, kDefaultWithValues, kSparse, kFileStream};
    // The server generates the values of a row version column, so there is no default to relate.
    const Properties rowVersion = {kComment, kNotNull};
    const Properties guid = {kComment, kNotNull, kDefault, kDefaultWithValues, kSparse, kRowGUID};
    const Properties xml = {kComment, kNotNull, kDefault, kDefaultWithValues, kSparse, kXMLColumnSet};
    const Properties userType = {kComment, kNotNull, kDefault, kDefaultWithValues, kObjSchema, kObjType};
    // The type and length of a computed column follow from its expression, so they are not related
    // here.
    const Properties computed = {kComment, kNotNull, kComputedExpr, kPersisted};
    // The MAX types have entries of their own because they have no length to compare. timestamp
    // and rowversion share one, as they are synonyms.
    install(map, all,
            {
                {{"bigint"}, integer, mssql_conditional_related_bigint},
                {{"bit"}, plain, mssql_conditional_related_bit},
                {{"decimal"}, decimal, mssql_conditional_related_decimal},
                {{"int"}, integer, mssql_conditional_related_int},
                {{"money"}, plain, mssql_conditional_related_money},
                {{"numeric"}, decimal, mssql_conditional_related_numeric},
                {{"smallint"}, integer, mssql_conditional_related_smallint},
                {{"smallmoney"}, plain, mssql_conditional_related_smallmoney},
                {{"tinyint"}, integer, mssql_conditional_related_tinyint},
                {{"float"}, sized, mssql_conditional_related_float},
                {{"real"}, plain, mssql_conditional_related_real},
                {{"date"}, plain, mssql_conditional_related_date},
                {{"datetime2"}, sized, mssql_conditional_related_datetime2},
                {{"datetime"}, plain, mssql_conditional_related_datetime},
                {{"datetimeoffset"}, sized, mssql_conditional_related_datetimeoffset},
                {{"smalldatetime"}, plain, mssql_conditional_related_smalldatetime},
                {{"time"}, sized, mssql_conditional_related_time},
                {{"char"}, string, mssql_conditional_related_char},
                {{"text"}, text},
                {{"varchar"}, string, mssql_conditional_related_varchar},
                {{"varchar(MAX)"}, unsizedString, mssql_conditional_related_varchar_MAX},
                {{"nchar"}, string, mssql_conditional_related_nchar},
                {{"ntext"}, text},
                {{"nvarchar"}, string, mssql_conditional_related_nvarchar},
                {{"nvarchar(MAX)"}, unsizedString, mssql_conditional_related_nvarchar_MAX},
                {{"binary"}, sized, mssql_conditional_related_binary},
                {{"image"}, large},
                {{"varbinary"}, sized, mssql_conditional_related_varbinary},
                {{"varbinary(MAX)"}, stream, mssql_conditional_related_varbinary_MAX},
                {{"hierarchyid"}, plain, mssql_conditional_related_hierarchyid},
                {{"sql_variant"}, plain, mssql_conditional_related_sql_variant},
                {{"sysname"}, unsizedString, mssql_conditional_related_sysname},
                {{"timestamp", "rowversion"}, rowVersion, mssql_conditional_related_timestamp},
                {{"uniqueidentifier"}, guid, mssql_conditional_related_uniqueidentifier},
                {{"xml"}, xml, mssql_conditional_related_xml},
                {{"geography"}, large},
                {{"geometry"}, large},
                {{"User Defined Type"}, userType},
                {{"Computed Column"}, computed, mssql_conditional_related_computed_column},
            });
}

bool mssql_conditional_related_bigint(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_bit(Property p, ConditionParam c) { return plainRule(p, c); }
// decimal without a precision is decimal(18) in SQL Server, so 18 stands in for the unset value.
bool mssql_conditional_related_decimal(Property p, ConditionParam c) { return sizedRule(p, c, kNoLength, 18); }
bool mssql_conditional_related_int(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_money(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_numeric(Property p, ConditionParam c) { return sizedRule(p, c, kNoLength, 18); }
bool mssql_conditional_related_smallint(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_smallmoney(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_tinyint(Property p, ConditionParam c) { return plainRule(p, c); }
// SQL Server takes float without a length as float(53).
bool mssql_conditional_related_float(Property p, ConditionParam c) { return sizedRule(p, c, kNoLength, 53); }
bool mssql_conditional_related_real(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_date(Property p, ConditionParam c) { return plainRule(p, c); }
// The server uses 7 fractional digits if none are given. The marker is kNoPrecision because 0 is a
// valid number of fractional digits.
bool mssql_conditional_related_datetime2(Property p, ConditionParam c) { return sizedRule(p, c, kNoPrecision, 7); }
bool mssql_conditional_related_datetime(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_datetimeoffset(Property p, ConditionParam c) { return sizedRule(p, c, kNoPrecision, 7); }
bool mssql_conditional_related_smalldatetime(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_time(Property p, ConditionParam c) { return sizedRule(p, c, kNoPrecision, 7); }
// A column declared as char without a length holds one character.
bool mssql_conditional_related_char(Property p, ConditionParam c) { return sizedRule(p, c, kNoLength, 1); }
bool mssql_conditional_related_varchar(Property p, ConditionParam c) { return sizedRule(p, c, kNoLength, 1); }
bool mssql_conditional_related_varchar_MAX(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_nchar(Property p, ConditionParam c) { return sizedRule(p, c, kNoLength, 1); }
bool mssql_conditional_related_nvarchar(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_nvarchar_MAX(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_binary(Property p, ConditionParam c) { return sizedRule(p, c, kNoLength, 1); }
bool mssql_conditional_related_varbinary(Property p, ConditionParam c) { return sizedRule(p, c, kNoLength, 1); }
bool mssql_conditional_related_varbinary_MAX(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_hierarchyid(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_sql_variant(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_sysname(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_uniqueidentifier(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_xml(Property p, ConditionParam c) { return plainRule(p, c); }
bool mssql_conditional_related_text(Property p, ConditionParam c) { return defaultRule(p, c); }
bool mssql_conditional_related_ntext(Property p, ConditionParam c) { return defaultRule(p, c); }
bool mssql_conditional_related_image(Property p, ConditionParam c) { return defaultRule(p, c); }
bool mssql_conditional_related_geography(Property p, ConditionParam c) { return defaultRule(p, c); }
bool mssql_conditional_related_geometry(Property p, ConditionParam c) { return defaultRule(p, c); }
bool mssql_conditional_related_user_defined_type(Property p, ConditionParam c) { return defaultRule(p, c); }

// There is no default or sparse setting to weigh for this type, so its related properties count
// unconditionally.
bool mssql_conditional_related_timestamp(Property /*property*/, ConditionParam /*param*/) { return true; }

bool mssql_conditional_related_computed_column(Property property, ConditionParam param) {
    const auto [a, b] = Columns(param);
    if (!a || !b) return true;
    // SQL Server accepts NOT NULL on a computed column only if it is persisted, so the property
    // counts only when both columns are.
    if (property == kNotNull) return a->getPersisted() && b->getPersisted();
    // ([a]+[b]) against [a]+[b] gives false, as only the outer brackets differ. Persisted and the
    // comment are not examined and give true.
    return property != kComputedExpr || withoutBrackets(a->getComputedExpr()) != withoutBrackets(b->getComputedExpr());
}

// For types whose missing length is marked by kNoLength; date and time types need the variant
// below with its other marker.
bool is_equivalent_length_mssql(Property property, const PWModelField* a, const PWModelField* b, int defaultValue) {
    return impliesLength(property, a, b, kNoLength, defaultValue);
}

// Differs from is_equivalent_length_mssql only in the marker, kNoPrecision, for a precision that
// was not given.
bool is_equivalent_length_time_mssql(Property property, const PWModelField* a, const PWModelField* b,
                                     int defaultValue) {
    return impliesLength(property, a, b, kNoPrecision, defaultValue);
}

bool is_equivalent_default_mssql(Property property, const PWModelField* a, const PWModelField* b) {
    if (property != kDefault || !a || !b) return false;
    // Two null defaults are equivalent, a null against a text is not. The return also keeps null
    // away from withoutBrackets.
    if (!a->getDefault() || !b->getDefault()) return !a->getDefault() && !b->getDefault();
    // The comparison is exact apart from the outer brackets: ((0)) equals 0, but GETDATE() and
    // getdate() differ by letter case.
    return withoutBrackets(a->getDefault()) == withoutBrackets(b->getDefault());
}

// SQL Server does not let a sparse column have a default, IDENTITY, ROWGUIDCOL, FILESTREAM or NOT
// NULL, and this check keeps such combinations apart. A missing column gives true, so that the
// other column decides in plainRule.
bool is_conditional_related_sparse_and_related_mssql(Property property, const PWModelField* column) {
    if (!column) return true;
    switch (property) {
        // These properties share one answer: once the column is sparse, none of them counts.
        case kDefault:
        case kAutoInc:
        case kRowGUID:
        case kFileStream: return !column->getSparse();
        case kSparse:
            // The reverse direction: one conflicting setting is enough to make sparse irrelevant.
            // A NOT NULL column gives false here, while kNotNull itself still gives true for a
            // sparse column, so NOT NULL prevails.
            return !column->getNotNull() && pwEmptyString(column->getDefault()) && !column->getRowGUID() &&
                   !column->getAutoInc() && !column->getFileStream();
        default: return true;
    }
}

// Copies the result into a string of its own, so the caller may let go of `text` afterwards.
std::string remove_brackets(const std::string& text) { return std::string(withoutBrackets(text)); }
