// The column types that MySQL and MariaDB share, one row each. Both maps and both sets of named conditions are made
// from these rows, so that the two cannot drift apart; what MySQL has besides is added in its own map.

#include <algorithm>
#include <array>
#include <vector>

#include "plotweave/properties/FieldBuilding.h"
#include "plotweave/properties/FieldRulesMySQL.h"

using namespace plotweave;
using namespace plotweave::column_properties;
using enum mysql_columns::Traits::Sort;
using mysql_columns::Group;

// Strips the parentheses around a row's traits. The row needs them because the commas inside would
// otherwise split the traits into several macro arguments: (Bit, 1) arrives as one argument and
// becomes Bit, 1 inside the braces.
#define PW_UNPARENTHESIZED(...) __VA_ARGS__

// X(the name in the conditions' names, its group, its `Traits`, the names the type goes by).
#define PW_SHARED_COLUMN_TYPES(X)                                          \
    X(bit, Sized, (Bit, 1), "bit")                                         \
    X(tinyint, Integer, (Tinyint, 4, 3), "tinyint", "boolean", "bool")     \
    X(smallint, Integer, (Number, 6, 5), "smallint")                       \
    X(mediumint, Integer, (Number, 9, 8), "mediumint")                     \
    X(int, Integer, (Number, 11, 10), "int", "integer")                    \
    X(bigint, Integer, (Number, 20), "bigint")                             \
    X(double, Floating, (Number), "real", "double", "double precision")    \
    X(float, Floating, (Number), "float")                                  \
    X(decimal, Decimal, (Plain, 10), "decimal", "numeric", "dec", "fixed") \
    X(date, Date, (Plain), "date")                                         \
    X(time, Sized, (Time), "time")                                         \
    X(timestamp, Stamp, (Timestamp), "timestamp")                          \
    X(datetime, Stamp, (Datetime), "datetime")                             \
    X(year, Sized, (Year), "year")                                         \
    X(char, String, (String, 1), "char")                                   \
    X(varchar, String, (String), "varchar")                                \
    X(binary, Sized, (Plain, 1), "binary", "char byte")                    \
    X(varbinary, Sized, (Plain), "varbinary")                              \
    X(tinyblob, Blob, (LargeObject), "tinyblob")                           \
    X(blob, Blob, (LargeObject), "blob")                                   \
    X(mediumblob, Blob, (LargeObject), "mediumblob")                       \
    X(longblob, Blob, (LargeObject), "longblob")                           \
    X(tinytext, Text, (LargeObject), "tinytext")                           \
    X(text, Text, (LargeObject), "text")                                   \
    X(mediumtext, Text, (LargeObject), "mediumtext")                       \
    X(longtext, Text, (LargeObject), "longtext")                           \
    X(enum, ValueList, (Plain), "enum")                                    \
    X(set, ValueList, (Plain), "set")                                      \
    X(point, Large, (WithoutDefault), "point")                             \
    X(linestring, Large, (WithoutDefault), "linestring")                   \
    X(polygon, Large, (WithoutDefault), "polygon")                         \
    X(geometry, Large, (WithoutDefault), "geometry")                       \
    X(multipoint, Large, (WithoutDefault), "multipoint")                   \
    X(multilinestring, Large, (WithoutDefault), "multilinestring")         \
    X(multipolygon, Large, (WithoutDefault), "multipolygon")               \
    X(geometrycollection, Large, (WithoutDefault), "geometrycollection")

// Makes the two conditions of a row, which differ in the database they pass on. The row of int
// gives mysql_conditional_related_int and mariadb_conditional_related_int, both with the traits
// {Number, 11, 10}. The first column of a row is pasted into these names, so it may be a keyword
// such as double but must be a single word. Group and type names are not used here.
#define PW_DEFINE_CONDITIONS(type, group, traits, ...)                                         \
    bool mysql_conditional_related_##type(Property p, ConditionParam c) {                      \
        return mysql_columns::related(DatabaseTypeMySQL, {PW_UNPARENTHESIZED traits}, p, c);   \
    }                                                                                          \
    bool mariadb_conditional_related_##type(Property p, ConditionParam c) {                    \
        return mysql_columns::related(DatabaseTypeMariaDB, {PW_UNPARENTHESIZED traits}, p, c); \
    }

// This stands outside the unnamed namespace, so that the functions can be named from other
// sources, and before the table below, which takes their addresses.
PW_SHARED_COLUMN_TYPES(PW_DEFINE_CONDITIONS)

namespace {

struct SharedType {
    // Four is the longest list of a row, that of decimal. A row with five names will not compile
    // until this size is raised.
    std::array<const char*, 4> names;  ///< The unused ones are null.
    Group group;
    PWConditionalRelatedFunction* mysql;
    PWConditionalRelatedFunction* mariadb;
};

// The comma at the end separates the rows once they stand side by side in the table.
#define PW_SHARED_TYPE_ROW(type, group, traits, ...) \
    {{__VA_ARGS__}, Group::group, mysql_conditional_related_##type, mariadb_conditional_related_##type},

// Made from the same rows as the conditions, so a new row brings its functions and its entry here
// together.
constexpr SharedType kSharedTypes[] = {PW_SHARED_COLUMN_TYPES(PW_SHARED_TYPE_ROW)};

/// The properties of each group but those of generated columns, which every group has.
Properties ownPropertiesOf(Group group) {
    // There is no default case, which lets a compiler warn when a new group is left out. The empty
    // list at the end is for a value outside the enumeration.
    switch (group) {
        // The one group with kDefaultType. A property added to another group belongs here too, as
        // this is the full list that installSharedTypes hands to the map.
        case Group::All:
            return {kDefaultType, kLength,  kDecimal,  kNotNull, kEnumValue, kDefault,          kComment,
                    kUnsigned,    kAutoInc, kZeroFill, kCharset, kCollation, kOnUpdateTimestamp};
        case Group::Sized: return {kLength, kNotNull, kDefault, kComment};
        case Group::Integer: return {kLength, kNotNull, kDefault, kComment, kUnsigned, kAutoInc, kZeroFill};
        case Group::Floating: return {kLength, kDecimal, kNotNull, kDefault, kComment, kUnsigned, kAutoInc, kZeroFill};
        case Group::Decimal: return {kLength, kDecimal, kNotNull, kDefault, kComment, kUnsigned, kZeroFill};
        case Group::Date: return {kNotNull, kDefault, kComment};
        case Group::Stamp: return {kLength, kNotNull, kDefault, kComment, kOnUpdateTimestamp};
        case Group::String: return {kLength, kNotNull, kDefault, kComment, kCharset, kCollation};
        // Goes with the WithoutDefault sort: kDefault is missing for both databases.
        case Group::Large: return {kNotNull, kComment};
        // The default is listed here and in Text for the sake of MariaDB; propertiesOf takes it
        // out again for MySQL.
        case Group::Blob: return {kNotNull, kDefault, kComment};
        case Group::Text: return {kNotNull, kDefault, kComment, kCharset, kCollation};
        case Group::ValueList: return {kNotNull, kEnumValue, kDefault, kComment, kCharset, kCollation};
        // Character columns with neither a length nor a default. None of the shared rows has this
        // group.
        case Group::StringAsText: return {kNotNull, kComment, kCharset, kCollation};
    }
    return {};
}

}  // namespace

Properties mysql_columns::propertiesOf(Group group, DatabaseType type) {
    // A copy to be edited for the database. Text starts with five properties: MySQL loses the
    // default and gains kBinary, two for format and storage and four for generated columns, which
    // makes 11; MariaDB gains just the last four and has 9.
    Properties properties = ownPropertiesOf(group);
    if (type == DatabaseTypeMySQL) {
        // MySQL never takes a default on TEXT and BLOB, has the BINARY attribute of character columns, and has the
        // format and the storage of every column.
        if (group == Group::Blob || group == Group::Text) std::erase(properties, kDefault);
        if (group == Group::All || group == Group::String || group == Group::Text) {
            // The groups tested above must contain kCollation. Without it, find would return the
            // end and the step beyond it would be undefined.
            properties.insert(std::ranges::find(properties, kCollation) + 1, kBinary);
        }
        properties.insert(properties.end(), {kColumnFormat, kStorage});
    }
    // Appended for both databases, after whatever MySQL has added.
    properties.insert(properties.end(), {kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType});
    return properties;
}

void mysql_columns::installSharedTypes(PWModelObjectPropertiesRelatedMapsField* map, DatabaseType type,
                                       std::initializer_list<GroupRow> ownRows) {
    // The list is built anew on each call, since properties and conditions depend on the database.
    std::vector<GroupRow> rows;
    for (const SharedType& shared : kSharedTypes) {
        // The reference is good only until the next emplace_back, so it is not kept beyond this
        // pass.
        GroupRow& row = rows.emplace_back();
        for (const char* name : shared.names) {
            // Unused places in the array are null, and a string must not be made from a null
            // pointer.
            if (name) row.names.emplace_back(name);
        }
        row.properties = propertiesOf(shared.group, type);
        // Any type but MySQL gets the MariaDB condition, just as propertiesOf treats it.
        row.related = type == DatabaseTypeMySQL ? shared.mysql : shared.mariadb;
    }
    // The caller's rows go behind the shared ones and are taken as they are: propertiesOf is not
    // applied to them here.
    rows.insert(rows.end(), ownRows);
    install(map, propertiesOf(Group::All, type), rows);
}

void pwSetupModelObjectPropertiesRelatedMapsField_MariaDB(PWModelObjectPropertiesRelatedMapsField* map) {
    // MariaDB has no rows of its own, so its map consists of the shared types.
    mysql_columns::installSharedTypes(map, DatabaseTypeMariaDB, {});
}
