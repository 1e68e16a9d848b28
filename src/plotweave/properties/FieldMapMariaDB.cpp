// The column map of MariaDB.

#include "plotweave/properties/FieldBuilding.h"
#include "plotweave/properties/FieldRulesMySQL.h"

using namespace plotweave;
using namespace plotweave::column_properties;

using enum mysql_columns::Traits::Sort;

namespace {

// Binds the dialect, so that each function below states only its own traits: the sort, then any
// sizes. Sizes left out take their defaults.
bool rule(Property property, ConditionParam param, mysql_columns::Traits traits) {
    return mysql_columns::related(DatabaseTypeMariaDB, traits, property, param);
}

}  // namespace

// Each row joins the names of a type, the properties that such a column has, and the function that
// judges a property for a pair of columns. The functions are defined further down, so an included
// header must declare them before their addresses are taken here.
void pwSetupModelObjectPropertiesRelatedMapsField_MariaDB(PWModelObjectPropertiesRelatedMapsField* map) {
    // Holds every property of the lists below and also `kDefaultType`, which none of them has.
    // Each list has `kNotNull`, `kComment` and the four properties of generated columns; they
    // differ in the rest.
    const Properties all = {kDefaultType,       kLength,   kDecimal,         kNotNull,     kEnumValue,  kDefault,
                            kComment,           kUnsigned, kAutoInc,         kZeroFill,    kCharset,    kCollation,
                            kOnUpdateTimestamp, kVirtual,  kGeneratedAlways, kVirtualExpr, kVirtualType};
    // Serves bit, time, year, binary and varbinary, which share a single size and have no sign,
    // scale or character set.
    const Properties sized = {kLength,  kNotNull,         kDefault,     kComment,
                              kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    // There is no `kDecimal`, because the number in `int(11)` is a display width and the type has
    // no scale.
    const Properties integer = {kLength,   kNotNull, kDefault,         kComment,     kUnsigned,   kAutoInc,
                                kZeroFill, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    // Has a scale as well as a length, as in `double(10,2)`. It keeps `kAutoInc`, which `decimal`
    // below lacks: the server allows auto-increment on integer and floating columns, but not on
    // exact decimals.
    const Properties floating = {kLength,  kDecimal,  kNotNull, kDefault,         kComment,     kUnsigned,
                                 kAutoInc, kZeroFill, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties decimal = {kLength,   kDecimal, kNotNull,         kDefault,     kComment,    kUnsigned,
                                kZeroFill, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    // Dates have no fraction of a second and so no length, unlike `time(3)` or `datetime(6)`,
    // whose number is that precision.
    const Properties date = {kNotNull, kDefault, kComment, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties stamp = {kLength,  kNotNull,         kDefault,     kComment,    kOnUpdateTimestamp,
                              kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties string = {kLength,    kNotNull, kDefault,         kComment,     kCharset,
                               kCollation, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    // Used for the spatial types. The absence of `kDefault` is in step with the `WithoutDefault`
    // sort that their functions pass.
    const Properties large = {kNotNull, kComment, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    // Has `kDefault`, unlike `large`, since MariaDB accepts a default on blob and text columns.
    const Properties blob = {kNotNull, kDefault, kComment, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties text = {kNotNull, kDefault,         kComment,     kCharset,    kCollation,
                             kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    // `kEnumValue` takes the place of a length: the members, as in `enum('a','b')`, define the
    // type. They are strings, hence the character set and collation.
    const Properties valueList = {kNotNull,   kEnumValue, kDefault,         kComment,     kCharset,
                                  kCollation, kVirtual,   kGeneratedAlways, kVirtualExpr, kVirtualType};
    // Names that share a row are synonyms to the server: `bool` makes a tinyint, `fixed` a
    // decimal, and `char byte` a binary. No name stands in two rows, so each leads to one list and
    // one function.
    install(map, all,
            {
                {{"bit"}, sized, mariadb_conditional_related_bit},
                {{"tinyint", "boolean", "bool"}, integer, mariadb_conditional_related_tinyint},
                {{"smallint"}, integer, mariadb_conditional_related_smallint},
                {{"mediumint"}, integer, mariadb_conditional_related_mediumint},
                {{"int", "integer"}, integer, mariadb_conditional_related_int},
                {{"bigint"}, integer, mariadb_conditional_related_bigint},
                {{"real", "double", "double precision"}, floating, mariadb_conditional_related_double},
                {{"float"}, floating, mariadb_conditional_related_float},
                {{"decimal", "numeric", "dec", "fixed"}, decimal, mariadb_conditional_related_decimal},
                {{"date"}, date, mariadb_conditional_related_date},
                {{"time"}, sized, mariadb_conditional_related_time},
                {{"timestamp"}, stamp, mariadb_conditional_related_timestamp},
                {{"datetime"}, stamp, mariadb_conditional_related_datetime},
                {{"year"}, sized, mariadb_conditional_related_year},
                {{"char"}, string, mariadb_conditional_related_char},
                {{"varchar"}, string, mariadb_conditional_related_varchar},
                {{"binary", "char byte"}, sized, mariadb_conditional_related_binary},
                {{"varbinary"}, sized, mariadb_conditional_related_varbinary},
                {{"tinyblob"}, blob, mariadb_conditional_related_tinyblob},
                {{"blob"}, blob, mariadb_conditional_related_blob},
                {{"mediumblob"}, blob, mariadb_conditional_related_mediumblob},
                {{"longblob"}, blob, mariadb_conditional_related_longblob},
                {{"tinytext"}, text, mariadb_conditional_related_tinytext},
                {{"text"}, text, mariadb_conditional_related_text},
                {{"mediumtext"}, text, mariadb_conditional_related_mediumtext},
                {{"longtext"}, text, mariadb_conditional_related_longtext},
                {{"enum"}, valueList, mariadb_conditional_related_enum},
                {{"set"}, valueList, mariadb_conditional_related_set},
                {{"point"}, large, mariadb_conditional_related_point},
                {{"linestring"}, large, mariadb_conditional_related_linestring},
                {{"polygon"}, large, mariadb_conditional_related_polygon},
                {{"geometry"}, large, mariadb_conditional_related_geometry},
                {{"multipoint"}, large, mariadb_conditional_related_multipoint},
                {{"multilinestring"}, large, mariadb_conditional_related_multilinestring},
                {{"multipolygon"}, large, mariadb_conditional_related_multipolygon},
                {{"geometrycollection"}, large, mariadb_conditional_related_geometrycollection},
            });
}

bool mariadb_conditional_related_bit(Property p, ConditionParam c) { return rule(p, c, {Bit, 1}); }
// The server gives tinyint a display width of 4, or 3 when it is unsigned and needs no room for a
// minus sign. The next three follow the same pattern: `int` is `int(11)` and `int unsigned` is
// `int(10)`.
bool mariadb_conditional_related_tinyint(Property p, ConditionParam c) { return rule(p, c, {Tinyint, 4, 3}); }
bool mariadb_conditional_related_smallint(Property p, ConditionParam c) { return rule(p, c, {Number, 6, 5}); }
bool mariadb_conditional_related_mediumint(Property p, ConditionParam c) { return rule(p, c, {Number, 9, 8}); }
bool mariadb_conditional_related_int(Property p, ConditionParam c) { return rule(p, c, {Number, 11, 10}); }
// One width is enough: the longest signed value, -9223372036854775808, and the longest unsigned
// one, 18446744073709551615, both take 20 characters.
bool mariadb_conditional_related_bigint(Property p, ConditionParam c) { return rule(p, c, {Number, 20}); }
bool mariadb_conditional_related_double(Property p, ConditionParam c) { return rule(p, c, {Number}); }
bool mariadb_conditional_related_float(Property p, ConditionParam c) { return rule(p, c, {Number}); }
// A plain `decimal` is `decimal(10,0)` to the server; the 10 is its precision.
bool mariadb_conditional_related_decimal(Property p, ConditionParam c) { return rule(p, c, {Plain, 10}); }
bool mariadb_conditional_related_date(Property p, ConditionParam c) { return rule(p, c, {Plain}); }
// This and the next three each have a sort of their own. Timestamp and datetime share a property
// list, yet merging their functions would lose that difference.
bool mariadb_conditional_related_time(Property p, ConditionParam c) { return rule(p, c, {Time}); }
bool mariadb_conditional_related_timestamp(Property p, ConditionParam c) { return rule(p, c, {Timestamp}); }
bool mariadb_conditional_related_datetime(Property p, ConditionParam c) { return rule(p, c, {Datetime}); }
bool mariadb_conditional_related_year(Property p, ConditionParam c) { return rule(p, c, {Year}); }
// `char` alone means `char(1)`. `varchar` has no such default, as its length must be written, so
// it passes none. `binary` and `varbinary` differ in the same way.
bool mariadb_conditional_related_char(Property p, ConditionParam c) { return rule(p, c, {String, 1}); }
bool mariadb_conditional_related_varchar(Property p, ConditionParam c) { return rule(p, c, {String}); }
bool mariadb_conditional_related_binary(Property p, ConditionParam c) { return rule(p, c, {Plain, 1}); }
bool mariadb_conditional_related_varbinary(Property p, ConditionParam c) { return rule(p, c, {Plain}); }
// The eight blob and text types are judged alike; the text types differ only by the character set
// and collation in their property list.
bool mariadb_conditional_related_tinyblob(Property p, ConditionParam c) { return rule(p, c, {LargeObject}); }
bool mariadb_conditional_related_blob(Property p, ConditionParam c) { return rule(p, c, {LargeObject}); }
bool mariadb_conditional_related_mediumblob(Property p, ConditionParam c) { return rule(p, c, {LargeObject}); }
bool mariadb_conditional_related_longblob(Property p, ConditionParam c) { return rule(p, c, {LargeObject}); }
bool mariadb_conditional_related_tinytext(Property p, ConditionParam c) { return rule(p, c, {LargeObject}); }
bool mariadb_conditional_related_text(Property p, ConditionParam c) { return rule(p, c, {LargeObject}); }
bool mariadb_conditional_related_mediumtext(Property p, ConditionParam c) { return rule(p, c, {LargeObject}); }
bool mariadb_conditional_related_longtext(Property p, ConditionParam c) { return rule(p, c, {LargeObject}); }
bool mariadb_conditional_related_enum(Property p, ConditionParam c) { return rule(p, c, {Plain}); }
bool mariadb_conditional_related_set(Property p, ConditionParam c) { return rule(p, c, {Plain}); }
bool mariadb_conditional_related_point(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mariadb_conditional_related_linestring(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mariadb_conditional_related_polygon(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mariadb_conditional_related_geometry(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mariadb_conditional_related_multipoint(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mariadb_conditional_related_multilinestring(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mariadb_conditional_related_multipolygon(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mariadb_conditional_related_geometrycollection(Property p, ConditionParam c) {
    return rule(p, c, {WithoutDefault});
}
