// The definition of a column in PostgreSQL, and the actions of its ALTER COLUMN.

#include <algorithm>

#include "plotweave/sql/column/ColumnWriters.h"

namespace plotweave {
namespace {

/// A damaged file may claim billions of dimensions. The server's arrays have at most six, whatever the column declares.
constexpr int kMostDimensions = 255;

bool namesUserType(const ColumnSource& source) {
    return isUserType(source.type) && !source.texts.objSchema.empty();
}

/// Old servers take a size only after the standard's names of these types. "" for every other type.
std::string standardSpelling(const ColumnSource& source) {
    const TypeName& type = source.type;
    if (type.is("timetz")) return "time" + source.size() + " with time zone";
    if (type.is("timestamptz")) return "timestamp" + source.size() + " with time zone";
    if (source.attributes.length == 0) return "";
    if (type.is("bpchar")) return "char" + source.size();
    return type.is("varbit") ? "bit varying" + source.size() : "";
}

std::string sizedType(const ColumnSource& source) {
    if (namesUserType(source)) return source.userTypeQualifier() + source.out.quote(source.texts.objType);
    return postgresqlType(source);
}

/// A cast to a size cuts values silently, so the size is left to the column, which refuses what does not fit. But a
/// bare "char" or "bit" means one of length 1.
std::string castType(const ColumnSource& source) {
    if (namesUserType(source) || source.type.is("bit")) return sizedType(source);
    if (source.type.isAny({"char", "character"})) return "bpchar";
    const char* integer = integerBehindSerial(source.type);
    return integer ? integer : source.type.text();
}

std::string brackets(const ColumnSource& source) {
    std::string text;
    if (source.type.is("(domain)")) return text;
    for (int i = 0; i < std::min(source.attributes.dimension, kMostDimensions); ++i) text += "[]";
    return text;
}

std::string collation(const ColumnSource& source) {
    if (TextView(source.texts.collation).empty() || !source.out.since(9, 1)) return "";
    const bool collatable = source.type.isAny({"text", "char", "character", "bpchar", "varchar", "character varying",
                                               "char varying", "type", "domain", "(domain)"});
    return collatable ? " COLLATE " + source.out.quote(source.texts.collation) : "";
}

bool keepsType(const ColumnSource& source) {
    PWModelField& column = source.column;
    PWModelField& wanted = source.described;
    return source.altering && pwEqualStringsCI(column.getType(), wanted.getType()) &&
           !writesOtherSize(source.out, column, wanted) && column.getDimension() == wanted.getDimension() &&
           pwEqualStringsCI(column.getCollation(), wanted.getCollation()) &&
           !userTypeSchemaDiffers(source.options, column, wanted) &&
           !(isUserType(source.type) && userTypeNameDiffers(column, wanted));
}

/// What each value becomes. A scalar turns into an array that holds it alone, since the server would read its text as
/// an array's.
std::string conversion(const ColumnSource& source, const std::string& cast) {
    const std::string value = source.out.name();
    const std::string arrays = brackets(source);
    if (arrays.empty() || source.column.getDimension() > 0) return value + "::" + cast + arrays;
    return "CASE WHEN " + value + " IS NOT NULL THEN ARRAY[" + value + "::" + cast + "] END";
}

std::string typeAction(const ColumnSource& source) {
    std::string action = sizedType(source);
    if (!source.options.inCreateTable) {
        const char* integer = integerBehindSerial(source.type);
        action = "TYPE " + (integer ? integer : action);
    }
    action += brackets(source) + collation(source);
    const std::string cast = castType(source);
    if (source.out.since(8) && !cast.empty()) action += " USING " + conversion(source, cast);
    return action;
}

std::string alterActions(const ColumnSource& source) {
    std::string actions = keepsType(source) ? "" : typeAction(source);
    const auto add = [&](const std::string& action) {
        if (!action.empty()) actions += actions.empty() ? action : ", " + alterColumn(source.out) + action;
    };
    if (source.options.withNullability) add(nullAction(source.column, source.described));
    if (source.options.withDefaultValue) add(defaultAction(source.column, source.described));
    return actions + " ";
}

}  // namespace

std::string postgresqlType(const ColumnSource& source) {
    const TypeName& type = source.type;
    std::string text = type.text();
    if (source.attributes.length < 0) return text;
    if (!source.out.since(8, 3)) {
        if (std::string spelling = standardSpelling(source); !spelling.empty()) return spelling;
    }
    if (type.isAny({"interval", "time", "timestamp", "timetz", "timestamptz"})) return text + source.size();
    if (type.isAny({"time without time zone", "time with time zone", "timestamp without time zone",
                    "timestamp with time zone"})) {
        return text.insert(text.find(' '), " " + source.size());
    }
    if (source.attributes.length == 0) return text;
    if (type.isAny({"bit", "bit varying", "varbit", "character varying", "char varying", "varchar", "character", "char",
                    "bpchar", "float"})) {
        return text + source.size();
    }
    // A negative scale rounds to the left of the decimal point from PostgreSQL 15 on; before, the server refuses one.
    return type.isAny({"numeric", "decimal"}) ? text + source.sizeAndScale(1, source.out.since(15)) : text;
}

std::string postgresqlDefinition(const ColumnSource& source) {
    if (source.altering && source.options.standaloneConstraints) return alterActions(source);
    std::string clause = keepsType(source) ? " " : sizedType(source) + brackets(source) + collation(source) + " ";
    if (source.attributes.notNull) clause += source.nullClause();
    clause += source.defaultClause();
    return clause;
}

const char* integerBehindSerial(const TypeName& type) {
    if (type.isAny({"serial2", "smallserial"})) return "int2";
    if (type.isAny({"serial", "serial4"})) return "int4";
    return type.isAny({"serial8", "bigserial"}) ? "int8" : nullptr;
}

std::string nullAction(const PWModelField& column, const PWModelField& wanted) {
    if (column.getNotNull() == wanted.getNotNull()) return "";
    return wanted.getNotNull() ? "SET NOT NULL" : "DROP NOT NULL";
}

std::string defaultAction(const PWModelField& column, const PWModelField& wanted) {
    if (column.getDefaultType() == wanted.getDefaultType() &&
        pwEqualStringsCS(column.getDefault(), wanted.getDefault()))
        return "";
    const std::string set = setDefaultAction(wanted);
    return set.empty() ? "DROP DEFAULT" : set;
}

std::string setDefaultAction(const PWModelField& wanted) {
    const std::string words = defaultWords(wanted);
    return words.empty() ? "" : "SET " + words;
}

}  // namespace plotweave
