// The definition of a column in Oracle.

#include <limits>

#include "plotweave/sql/column/ColumnWriters.h"

namespace plotweave {
namespace {

/// "" for a type that takes no precision of time, or is given none.
std::string timeType(const ColumnSource& source) {
    if (!source.out.since(9)) return "";
    const TypeName& type = source.type;
    const bool hasPrecision = source.attributes.length >= 0;
    if (type.is("interval day to second")) {
        const int secondDigits = source.attributes.decimal;
        return "INTERVAL DAY" + (hasPrecision ? source.innerSize() : "") + " TO SECOND" +
               (secondDigits >= 0 ? inParentheses(secondDigits) : "");
    }
    if (!hasPrecision) return "";
    if (type.is("timestamp")) return "TIMESTAMP" + source.size();
    if (type.is("timestamp with time zone")) return "TIMESTAMP" + source.innerSize() + " WITH TIME ZONE";
    if (type.is("timestamp with local time zone")) return "TIMESTAMP" + source.innerSize() + " WITH LOCAL TIME ZONE";
    return type.is("interval year to month") ? "INTERVAL YEAR" + source.innerSize() + " TO MONTH" : "";
}

constexpr std::string_view kLengthUnits[] = {"BYTE", "CHAR"};

std::string sizeWithUnit(const ColumnSource& source) {
    if (!source.out.since(9) || source.reader == TypeReader::Box) return source.size();
    const std::string& stored = source.texts.unit;
    const std::string unit = source.knownWord(stored, kLengthUnits, "length unit");
    // Without a unit the blank stays, as it always has.
    if (unit.empty() && !stored.empty()) return source.size();
    return "(" + pwToString(source.attributes.length) + " " + unit + ")";
}

std::string typeArguments(const ColumnSource& source) {
    constexpr int kAnyScale = std::numeric_limits<int>::min();
    const TypeName& type = source.type;
    // Without a size the server takes its own, or refuses the type.
    if (source.attributes.length <= 0) return "";
    if (type.isAny({"varchar2", "varchar", "char varying", "character varying"}))
        return source.texts.unit.empty() ? source.size() : sizeWithUnit(source);
    if (type.isAny({"nvarchar2", "nchar varying", "national char varying", "national character varying", "raw"}))
        return source.size();
    if (type.isAny({"char", "character"})) return sizeWithUnit(source);
    if (type.isAny({"nchar", "national char", "national character"})) return source.size();
    if (type.isAny({"number", "numeric", "decimal"})) return source.sizeAndScale(kAnyScale);
    return type.is("float") && source.out.since(11) ? source.size() : "";
}

std::string dataType(const ColumnSource& source) {
    if (!source.texts.objSchema.empty() && !source.type.is("date") && timeType(source).empty())
        return source.userTypeQualifier() + source.out.quote(source.texts.objType);
    return oracleType(source);
}

/// MODIFY keeps whatever it does not mention, and NULL is the only way to say that there is no default.
bool losesDefault(const ColumnSource& source) {
    return source.altering && source.options.withDefaultValue && defaultWords(source.described).empty() &&
           source.column.getDefaultType() != DefaultNull && !defaultWords(source.column).empty();
}

}  // namespace

std::string oracleType(const ColumnSource& source) {
    std::string time = timeType(source);
    return time.empty() ? source.type.text() + typeArguments(source) : time;
}

std::string oracleDefinition(const ColumnSource& source) {
    std::string clause = dataType(source) + " ";
    clause += losesDefault(source) ? "DEFAULT NULL " : source.defaultClause();
    // The server refuses a null rule that the column already has.
    if (!source.altering || source.column.getNotNull() != source.attributes.notNull) clause += source.nullClause();
    return clause;
}

}  // namespace plotweave
