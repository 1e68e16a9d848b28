// The column map of PostgreSQL, which reports most defaults with a cast that the model does not have.

#include "plotweave/properties/FieldBuilding.h"

using namespace plotweave;
using namespace plotweave::column_properties;

namespace {

// Registers, for groups of PostgreSQL type names, which column properties are related and which
// rule decides for a given pair of columns whether a property counts. A rule returns false when
// the columns mean the same in spite of a different spelling or length, or when the server manages
// the property itself, and true otherwise. The exported pgsql_conditional functions only pick a
// shared rule and its parameters. The shared rules first narrow the question by property; for
// defaults they compare NULL and empty spellings and the literals between the quotes. LetterCase
// tells that comparison whether 'A' and 'a' differ.
enum class LetterCase { Ignored, Counts };

/// What stands between the first and the last quote; empty when there is nothing.
std::string_view quotedPart(std::string_view text) {
    // For 'abc'::text the quotes stand at 0 and 4, so the three characters from 1 on are returned.
    // Searching from both ends keeps doubled quotes inside the literal, so 'it''s' gives it''s.
    const std::size_t first = text.find('\'');
    const std::size_t last = text.rfind('\'');
    // The positions are equal when there is no quote, as both are npos, and when there is just
    // one. Without this test the length for a single quote would wrap around to a huge number.
    return first == last ? std::string_view() : text.substr(first + 1, last - first - 1);
}

// Compares only the quoted parts, so 'abc' equals 'abc'::character varying. Identical texts give
// false, as there is no difference in spelling to excuse, and so does an empty literal, which is
// why empty defaults need emptyStringAgainst.
bool quoteTheSameLiteral(TextView value, TextView other, std::size_t prefixLength, TextView prefix,
                         LetterCase letterCase) {
    // The first quote may stand no further in than prefixLength: at 0 for plain strings, at 0 or 1
    // for bit strings. This keeps out calls such as nextval('s'), whose quote is at 8, and text
    // without a quote, where npos exceeds the limit.
    if (value == other || value.find('\'') > prefixLength) return false;
    const std::string_view start = value.substr(0, prefixLength);
    // With the prefix B, the first character must be B or b or already the opening quote, so both
    // B'101' and '101' pass. A prefix length of 0 skips the test.
    if (prefixLength > 0 && !prefix.empty() && !pwEqualStringsCI(start, prefix) && start != "'") return false;
    const std::string_view literal = quotedPart(value);
    return !literal.empty() && pwEqualStrings(literal, quotedPart(other), letterCase == LetterCase::Counts);
}

// Covers one direction only, so the caller asks again with the columns swapped. An empty string
// default is ruled out by its type, because it is a value and not the lack of one.
bool nullAgainstNothing(const PWModelField* a, const PWModelField* b) {
    return a->getDefaultType() == DefaultNull && b->getDefaultType() != DefaultEmptyString &&
           isOneOf(b->getDefault(), {"", "NULL"});
}

// A missing column gives false, so defaultRule answers true for it. The NULL test runs in both
// directions, while the literal test runs once, with the text of `a` as the one that has to begin
// with a quote.
bool spellTheSameDefault(const PWModelField* a, const PWModelField* b, LetterCase letterCase) {
    return a && b &&
           (nullAgainstNothing(a, b) || nullAgainstNothing(b, a) ||
            quoteTheSameLiteral(a->getDefault(), b->getDefault(), 0, "", letterCase));
}

// Properties other than the default give true. For the default, '(1,2)' against '(1,2)'::point
// gives false, because only the cast differs.
bool defaultRule(Property property, ConditionParam param, LetterCase letterCase = LetterCase::Ignored) {
    const auto [a, b] = Columns(param);
    return property != kDefault || !spellTheSameDefault(a, b, letterCase);
}

/// A serial column's default and NOT NULL are the server's business.
bool integerRule(Property property, ConditionParam param, std::initializer_list<const char*> serialNames) {
    const Columns columns(param);
    if (!columns.a || (property != kDefault && property != kNotNull)) return true;
    return !columns.any([&](auto* column) { return isOneOf(column->getType(), serialNames); }) &&
           defaultRule(property, param);
}

bool boolRule(Property property, ConditionParam param) {
    const auto [a, b] = Columns(param);
    if (!a || !b || property != kDefault) return true;
    const int value = boolDefaultValue(a->getDefault());
    // The test for a negative value is needed because two unrecognised defaults both yield -1 and
    // would pass as equal. The defaults true and 't' both yield 1 and give false; an unrecognised
    // one such as 't'::boolean is left to the comparison of literals.
    return (value < 0 || value != boolDefaultValue(b->getDefault())) && defaultRule(property, param);
}

// These are the values that floatLengthValue returns as an int. The enum is unscoped so that they
// compare with that int without a cast.
enum FloatStorage { kNoFloat = -1, kDoublePrecision = 0, kReal = 1 };

// Compares storage, not length: float(10) and float(24) are both kReal, float(25) and float(53)
// both kDoublePrecision. Lengths out of range all yield kNoFloat, so that value is excluded, or 60
// would match 70.
bool storedAlike(ConditionParam param) {
    const auto [a, b] = Columns(param);
    return a && b && floatLengthValue(a->getLength()) != kNoFloat &&
           floatLengthValue(a->getLength()) == floatLengthValue(b->getLength());
}

// Only the length asks for the storage. The default is compared even when the storage differs,
// unlike in mixedFloatRule.
bool floatRule(Property property, ConditionParam param) {
    return property == kLength ? !storedAlike(param) : defaultRule(property, param);
}

// Different storage gives true whatever the property, even if the defaults differ only by a cast.
// The default is examined only once the storage agrees.
bool mixedFloatRule(Property property, ConditionParam param) {
    return !storedAlike(param) || defaultRule(property, param);
}

bool floatIsStoredAs(FloatStorage storage, ConditionParam param) {
    const auto [a, b] = Columns(param);
    if (!a || !b) return false;
    // Takes `a` if it is the float column and `b` otherwise, so the type has to be checked once
    // more below, as neither may be float. float8 against double precision gives false, float(10)
    // against real gives true for kReal. If both are float, `a` alone decides.
    const PWModelField* column = pwEqualStringsCI(a->getType(), "float") ? a : b;
    return pwEqualStringsCI(column->getType(), "float") && floatLengthValue(column->getLength()) == storage;
}

// Tells which lengths mean that no precision was given: kNoPrecision alone, or any value below
// zero.
enum class Unset { MinusOne, AnyNegative };

/// Six digits of a second are both the default and the most; the server lowers a greater precision.
bool timeRule(Property property, ConditionParam param, Unset unset) {
    constexpr int kFullPrecision = 6;
    if (property != kLength) return defaultRule(property, param);
    // In either order, 6 matches anything above it, and an unset precision matches 6 or more. So
    // unset against 6 and 6 against 9 give false, while 3 against 6 gives true.
    return !Columns(param).eitherWay([unset](auto* a, auto* b) {
        const int precision = a->getLength();
        if (precision == kFullPrecision) return b->getLength() > kFullPrecision;
        return (unset == Unset::AnyNegative ? precision < 0 : precision == kNoPrecision) &&
               b->getLength() >= kFullPrecision;
    });
}

// PostgreSQL names the collation of the database "default", so this is the name an unset collation
// is measured against. An incomplete pair gives true.
bool collationCounts(const Columns& columns) {
    return !columns.complete() || !emptyAgainst("default", columns.a->getCollation(), columns.b->getCollation());
}

// Recognises the empty string by the type of the default, not by its text, since
// quoteTheSameLiteral rejects empty literals. The direction matters: `a` has the typed empty
// string and `b` the text with the cast.
bool emptyStringAgainst(const char* castEmpty, const PWModelField* a, const PWModelField* b) {
    return a->getDefaultType() == DefaultEmptyString && pwEqualStringsCI(b->getDefault(), castEmpty);
}

// Letter case counts because 'A' and 'a' are different text values. The empty string has to be
// tried separately, as the comparison of literals cannot match it.
bool textRule(Property property, ConditionParam param) {
    const Columns columns(param);
    if (property == kCollation) return collationCounts(columns);
    if (property != kDefault) return true;
    return !columns.eitherWay([](auto* a, auto* b) { return emptyStringAgainst("''::text", a, b); }) &&
           defaultRule(property, param, LetterCase::Counts);
}

/// How the server reports the defaults of a character or bit string.
struct StringType {
    // Decides whether a literal may start with B, whether its letter case is ignored and whether
    // the collation is examined.
    bool ofBits;
    // A varying type has an upper limit instead of a fixed length, so an omitted length does not
    // stand for 1.
    bool varying;
    const char* castNull;
    // Used when the column with the reported default has dimensions, as the cast then names the
    // array type.
    const char* castNullArray;
    const char* castEmpty;

    bool lacksLength(const PWModelField* column) const {
        // Bit strings lack a length at exactly kNoLength, character strings at that value or a
        // lower one.
        return ofBits ? column->getLength() == kNoLength : column->getLength() <= kNoLength;
    }

    /// Whether `b` has the server's spelling of the NULL or empty default of `a`.
    bool reports(const PWModelField* a, const PWModelField* b) const {
        if (b->getDimension() == 0 && emptyStringAgainst(castEmpty, a, b)) return true;
        if (a->getDefaultType() != DefaultNull) return false;
        // A fixed type, or a varying one with a length, has its NULL reported with a cast:
        // varchar(20) with a NULL default matches NULL::character varying, or the array form if
        // `b` has dimensions.
        if (!varying || a->getLength() > 0)
            return pwEqualStringsCI(b->getDefault(), b->getDimension() > 0 ? castNullArray : castNull);
        // Without a length to cast to, the server drops a NULL default.
        return lacksLength(a) && pwEmptyString(b->getDefault()) &&
               (b->getDefaultType() == DefaultNone || b->getDefaultType() == DefaultValue);
    }
};

// PostgreSQL reports char under its internal name bpchar.
constexpr StringType kChar = {false, false, "NULL::bpchar", "NULL::bpchar[]", "''::bpchar"};
constexpr StringType kVarchar = {false, true, "NULL::character varying", "NULL::character varying[]",
                                 "''::character varying"};
// Raw strings, because the type name bit stands in double quotes in these casts.
constexpr StringType kBit = {true, false, R"(NULL::"bit")", R"(NULL::"bit"[])", R"(B''::"bit")"};
constexpr StringType kVarbit = {true, true, "NULL::bit varying", "NULL::bit varying[]", "B''::bit varying"};

bool stringRule(Property property, ConditionParam param, const StringType& type) {
    const Columns columns(param);
    if (!columns.complete()) return true;
    // Its size is also the furthest position at which the first quote may stand, so plain strings
    // must open with the quote.
    const std::string_view prefix = type.ofBits ? "B" : "";
    switch (property) {
        case kCollation: return type.ofBits || collationCounts(columns);
        case kLength:
            // A char or bit column without a length has length 1, so unset against 1 gives false.
            // The varying types have no such default and give true.
            return type.varying ||
                   !columns.eitherWay([&](auto* a, auto* b) { return type.lacksLength(a) && b->getLength() == 1; });
        case kDefault:
            // NULL and empty defaults are looked up in the spellings of the type first, as they
            // have no literal to compare. After that, B'101' against B'101'::"bit" leaves 101 on
            // both sides and gives false.
            return !columns.eitherWay([&](auto* a, auto* b) { return type.reports(a, b); }) &&
                   !quoteTheSameLiteral(columns.a->getDefault(), columns.b->getDefault(), prefix.size(), prefix,
                                        type.ofBits ? LetterCase::Ignored : LetterCase::Counts);
        default: return true;
    }
}

}  // namespace

void pwSetupModelObjectPropertiesRelatedMapsField_PostgreSQL(PWModelObjectPropertiesRelatedMapsField* map) {
    const Properties all = {kDefaultType, kLength, kDecimal, kNotNull, kDefault, kCollation, kComment, kDimension};
    const Properties plain = {kNotNull, kDefault, kComment, kDimension};
    const Properties sized = {kLength, kNotNull, kDefault, kComment, kDimension};
    const Properties numeric = {kLength, kDecimal, kNotNull, kDefault, kComment, kDimension};
    const Properties string = {kLength, kNotNull, kDefault, kComment, kCollation, kDimension};
    const Properties text = {kNotNull, kDefault, kComment, kCollation, kDimension};
    const Properties userType = {kNotNull, kDefault, kComment, kCollation, kObjSchema, kObjType};
    // float has an entry of its own and also stands beside the names of double precision and of
    // real, because its length decides which of the two it is. The equivalence functions in the
    // last two entries settle that for a pair.
    install(map, all,
            {
                {{"bigserial", "serial8", "bigint", "int8"}, plain, pgsql_conditional_related_int8},
                {{"serial", "serial4", "int", "int4", "integer"}, plain, pgsql_conditional_related_int4},
                {{"smallserial", "serial2", "smallint", "int2"}, plain, pgsql_conditional_related_int2},
                {{"float"}, sized, pgsql_conditional_related_float},
                {{"double precision", "float8"}, plain, pgsql_conditional_related_float8},
                {{"real", "float4"}, plain, pgsql_conditional_related_float4},
                {{"numeric", "decimal"}, numeric, pgsql_conditional_related_numeric},
                {{"bit"}, sized, pgsql_conditional_related_bit},
                {{"bit varying", "varbit"}, sized, pgsql_conditional_related_varbit},
                {{"boolean", "bool"}, plain, pgsql_conditional_related_bool},
                {{"box"}, plain, pgsql_conditional_related_box},
                {{"bytea"}, plain, pgsql_conditional_related_bytea},
                {{"character", "char"}, string, pgsql_conditional_related_char},
                {{"character varying", "char varying", "varchar"}, string, pgsql_conditional_related_varchar},
                {{"cidr"}, plain, pgsql_conditional_related_cidr},
                {{"circle"}, plain, pgsql_conditional_related_circle},
                {{"date"}, plain, pgsql_conditional_related_date},
                {{"inet"}, plain, pgsql_conditional_related_inet},
                {{"interval"}, sized, pgsql_conditional_related_interval},
                {{"json"}, plain, pgsql_conditional_related_json},
                {{"jsonb"}, plain, pgsql_conditional_related_jsonb},
                {{"line"}, plain, pgsql_conditional_related_line},
                {{"lseg"}, plain, pgsql_conditional_related_lseg},
                {{"macaddr"}, plain, pgsql_conditional_related_macaddr},
                {{"money"}, plain, pgsql_conditional_related_money},
                {{"path"}, plain, pgsql_conditional_related_path},
                {{"pg_lsn"}, plain, pgsql_conditional_related_pg_lsn},
                {{"point"}, plain, pgsql_conditional_related_point},
                {{"polygon"}, plain, pgsql_conditional_related_polygon},
                {{"text"}, text, pgsql_conditional_related_text},
                {{"time", "time without time zone"}, sized, pgsql_conditional_related_time},
                {{"timetz", "time with time zone"}, sized, pgsql_conditional_related_timetz},
                {{"timestamp", "timestamp without time zone"}, sized, pgsql_conditional_related_timestamp},
                {{"timestamptz", "timestamp with time zone"}, sized, pgsql_conditional_related_timestamptz},
                {{"tsquery"}, plain, pgsql_conditional_related_tsquery},
                {{"tsvector"}, plain, pgsql_conditional_related_tsvector},
                {{"txid_snapshot"}, plain, pgsql_conditional_related_txid_snapshot},
                {{"uuid"}, plain, pgsql_conditional_related_uuid},
                {{"xml"}, plain, pgsql_conditional_related_xml},
                {{"domain"}, userType},
                {{"type"}, userType, pgsql_conditional_related_type},
                {{"double precision", "float8", "float"},
                 plain,
                 pgsql_conditional_related_doublePrecision_float8_float,
                 pgsql_conditional_equivalent_doublePrecision_float8_float},
                {{"real", "float4", "float"},
                 plain,
                 pgsql_conditional_related_real_float4_float,
                 pgsql_conditional_equivalent_real_float4_float},
            });
}

// Only the serial spellings are passed; bigint and int8 from the same table entry go on to the
// comparison of defaults.
bool pgsql_conditional_related_int8(Property p, ConditionParam c) {
    return integerRule(p, c, {"bigserial", "serial8"});
}
bool pgsql_conditional_related_int4(Property p, ConditionParam c) { return integerRule(p, c, {"serial", "serial4"}); }
bool pgsql_conditional_related_int2(Property p, ConditionParam c) {
    return integerRule(p, c, {"smallserial", "serial2"});
}
bool pgsql_conditional_related_float(Property p, ConditionParam c) { return floatRule(p, c); }
bool pgsql_conditional_related_float8(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_float4(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_numeric(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_bit(Property p, ConditionParam c) { return stringRule(p, c, kBit); }
bool pgsql_conditional_related_varbit(Property p, ConditionParam c) { return stringRule(p, c, kVarbit); }
bool pgsql_conditional_related_bool(Property p, ConditionParam c) { return boolRule(p, c); }
bool pgsql_conditional_related_box(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_bytea(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_char(Property p, ConditionParam c) { return stringRule(p, c, kChar); }
bool pgsql_conditional_related_varchar(Property p, ConditionParam c) { return stringRule(p, c, kVarchar); }
bool pgsql_conditional_related_cidr(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_circle(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_date(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_inet(Property p, ConditionParam c) { return defaultRule(p, c); }
// For interval any negative length counts as unset, whereas the time and timestamp rules accept
// kNoPrecision alone.
bool pgsql_conditional_related_interval(Property p, ConditionParam c) { return timeRule(p, c, Unset::AnyNegative); }
// JSON keys and strings are case sensitive, so defaults that differ in letter case are different
// values.
bool pgsql_conditional_related_json(Property p, ConditionParam c) { return defaultRule(p, c, LetterCase::Counts); }
bool pgsql_conditional_related_jsonb(Property p, ConditionParam c) { return defaultRule(p, c, LetterCase::Counts); }
bool pgsql_conditional_related_line(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_lseg(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_macaddr(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_money(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_path(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_pg_lsn(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_point(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_polygon(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_text(Property p, ConditionParam c) { return textRule(p, c); }
bool pgsql_conditional_related_time(Property p, ConditionParam c) { return timeRule(p, c, Unset::MinusOne); }
bool pgsql_conditional_related_timetz(Property p, ConditionParam c) { return timeRule(p, c, Unset::MinusOne); }
bool pgsql_conditional_related_timestamp(Property p, ConditionParam c) { return timeRule(p, c, Unset::MinusOne); }
bool pgsql_conditional_related_timestamptz(Property p, ConditionParam c) { return timeRule(p, c, Unset::MinusOne); }
bool pgsql_conditional_related_tsquery(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_tsvector(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_txid_snapshot(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_uuid(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_xml(Property p, ConditionParam c) { return defaultRule(p, c, LetterCase::Counts); }
bool pgsql_conditional_related_type(Property p, ConditionParam c) { return defaultRule(p, c); }
bool pgsql_conditional_related_doublePrecision_float8_float(Property p, ConditionParam c) {
    return mixedFloatRule(p, c);
}
bool pgsql_conditional_related_real_float4_float(Property p, ConditionParam c) { return mixedFloatRule(p, c); }

// True for a float column without a length or with a length from 25 to 53.
bool pgsql_conditional_equivalent_doublePrecision_float8_float(ConditionParam c) {
    return floatIsStoredAs(kDoublePrecision, c);
}
// True for a float column with a length from 1 to 24.
bool pgsql_conditional_equivalent_real_float4_float(ConditionParam c) { return floatIsStoredAs(kReal, c); }

// Ignores letter case, unlike the rules for text and json, so 'A' and 'a'::text are the same here.
bool checkNeedIgnoreDefaultNullOrDefaultSame(const PWModelField* column, const PWModelField* other) {
    return spellTheSameDefault(column, other, LetterCase::Ignored);
}

bool checkDefaultValueSame(const std::string& value, const std::string& otherValue, int prefixLength,
                           const std::string& prefix) {
    // A negative length has to be stopped here: converted to std::size_t, -1 would become the
    // largest value, and no quote position could exceed it.
    return prefixLength >= 0 && quoteTheSameLiteral(value, otherValue, prefixLength, prefix, LetterCase::Ignored);
}

// Returns 1 for true, 0 for false and -1 for anything else, including NULL and literals with a
// cast. Callers must test for -1 before they compare two results.
int boolDefaultValue(TextView text) {
    if (isOneOf(text, {"true", "'t'", "'true'", "'y'", "'yes'", "'1'"})) return 1;
    return isOneOf(text, {"false", "'f'", "'false'", "'n'", "'no'", "'0'"}) ? 0 : -1;
}

int floatLengthValue(int length) {
    constexpr int kRealBits = 24;
    constexpr int kDoubleBits = 53;
    if (length < 0 || length > kDoubleBits) return kNoFloat;
    // PostgreSQL takes float without a length as double precision, so the unset length has to be
    // tested along with the limit, or it would fall to kReal. 24 gives kReal and 25 gives
    // kDoublePrecision, while 54 has already been turned away.
    return length == kNoLength || length > kRealBits ? kDoublePrecision : kReal;
}
