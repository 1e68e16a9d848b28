// The column map of MySQL.

#include <limits>

#include "plotweave/properties/FieldBuilding.h"
#include "plotweave/properties/FieldRulesMySQL.h"

using namespace plotweave;
using namespace plotweave::column_properties;

using enum mysql_columns::Traits::Sort;

namespace {

bool rule(Property property, ConditionParam param, mysql_columns::Traits traits) {
    return mysql_columns::related(DatabaseTypeMySQL, traits, property, param);
}

// Old servers silently change the type of a string column: between the fixed and the varying type, and to a text or
// blob type when the length is too great.

struct StringTypes {
    const char* fixed;
    const char* varying;
};
constexpr StringTypes kCharacters = {"char", "varchar"};
constexpr StringTypes kBytes = {"binary", "varbinary"};

struct Lengths {
    int least;
    int most;

    bool hold(const PWModelField* column) const { return column->getLength() >= least && column->getLength() <= most; }
};
constexpr Lengths kShort = {0, 0xFF};
constexpr Lengths kRegular = {0x100, 0xFFFF};
constexpr Lengths kMedium = {0x10000, 0xFFFFFF};
constexpr Lengths kLong = {0x1000000, std::numeric_limits<int>::max()};

bool isA(const PWModelField* column, const char* type) { return pwEqualStringsCI(column->getType(), type); }

bool isBefore503(ConditionParam param) { return param.version >= version(3, 23) && param.version < version(5, 0, 3); }

bool sameShortString(ConditionParam param, StringTypes types) {
    return isBefore503(param) && Columns(param).eitherWay([&](auto* a, auto* b) {
        return isA(a, types.fixed) && isA(b, types.varying) && a->getLength() == b->getLength() && kShort.hold(a);
    });
}

bool outgrewBefore503(ConditionParam param, StringTypes types, const char* large, Lengths lengths) {
    return isBefore503(param) && Columns(param).eitherWay([&](auto* a, auto* b) {
        if (!lengths.hold(a)) return false;
        if (isA(b, large)) return isA(a, types.fixed) || isA(a, types.varying);
        return isA(a, types.fixed) && isA(b, types.varying) && lengths.hold(b);
    });
}

bool outgrewVarying(ConditionParam param, StringTypes types, const char* large, Lengths lengths) {
    if (param.version < version(5, 0, 3) || param.version >= version(5, 5)) return false;
    return Columns(param).eitherWay(
        [&](auto* a, auto* b) { return isA(a, types.varying) && isA(b, large) && lengths.hold(a); });
}

}  // namespace

void pwSetupModelObjectPropertiesRelatedMapsField_MYSQL(PWModelObjectPropertiesRelatedMapsField* map) {
    const Properties all = {kDefaultType, kLength,    kDecimal,         kNotNull,           kEnumValue,
                            kDefault,     kComment,   kUnsigned,        kAutoInc,           kZeroFill,
                            kCharset,     kCollation, kBinary,          kOnUpdateTimestamp, kColumnFormat,
                            kStorage,     kVirtual,   kGeneratedAlways, kVirtualExpr,       kVirtualType};
    const Properties sized = {kLength,  kNotNull, kDefault,         kComment,     kColumnFormat,
                              kStorage, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties integer = {kLength,          kNotNull,     kDefault,      kComment, kUnsigned,
                                kAutoInc,         kZeroFill,    kColumnFormat, kStorage, kVirtual,
                                kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties floating = {kLength,   kDecimal,         kNotNull,     kDefault,      kComment,
                                 kUnsigned, kAutoInc,         kZeroFill,    kColumnFormat, kStorage,
                                 kVirtual,  kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties decimal = {kLength,          kDecimal,     kNotNull,      kDefault, kComment,
                                kUnsigned,        kZeroFill,    kColumnFormat, kStorage, kVirtual,
                                kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties date = {kNotNull, kDefault,         kComment,     kColumnFormat, kStorage,
                             kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties stamp = {kLength,  kNotNull, kDefault,         kComment,     kOnUpdateTimestamp, kColumnFormat,
                              kStorage, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties string = {kLength,       kNotNull, kDefault, kComment,         kCharset,     kCollation,  kBinary,
                               kColumnFormat, kStorage, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties large = {kNotNull, kComment,         kColumnFormat, kStorage,
                              kVirtual, kGeneratedAlways, kVirtualExpr,  kVirtualType};
    const Properties text = {kNotNull, kComment, kCharset,         kCollation,   kBinary,     kColumnFormat,
                             kStorage, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties valueList = {kNotNull,      kEnumValue, kDefault, kComment,         kCharset,     kCollation,
                                  kColumnFormat, kStorage,   kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    const Properties stringAsText = {kNotNull, kComment, kCharset,         kCollation,   kColumnFormat,
                                     kStorage, kVirtual, kGeneratedAlways, kVirtualExpr, kVirtualType};
    install(map, all,
            {
                {{"bit"}, sized, mysql_conditional_related_bit},
                {{"tinyint", "boolean", "bool"}, integer, mysql_conditional_related_tinyint},
                {{"smallint"}, integer, mysql_conditional_related_smallint},
                {{"mediumint"}, integer, mysql_conditional_related_mediumint},
                {{"int", "integer"}, integer, mysql_conditional_related_int},
                {{"bigint"}, integer, mysql_conditional_related_bigint},
                {{"real", "double", "double precision"}, floating, mysql_conditional_related_double},
                {{"float"}, floating, mysql_conditional_related_float},
                {{"decimal", "numeric", "dec", "fixed"}, decimal, mysql_conditional_related_decimal},
                {{"date"}, date, mysql_conditional_related_date},
                {{"time"}, sized, mysql_conditional_related_time},
                {{"timestamp"}, stamp, mysql_conditional_related_timestamp},
                {{"datetime"}, stamp, mysql_conditional_related_datetime},
                {{"year"}, sized, mysql_conditional_related_year},
                {{"char"}, string, mysql_conditional_related_char},
                {{"varchar"}, string, mysql_conditional_related_varchar},
                {{"binary", "char byte"}, sized, mysql_conditional_related_binary},
                {{"varbinary"}, sized, mysql_conditional_related_varbinary},
                {{"tinyblob"}, large, mysql_conditional_related_tinyblob},
                {{"blob"}, large, mysql_conditional_related_blob},
                {{"mediumblob"}, large, mysql_conditional_related_mediumblob},
                {{"longblob"}, large, mysql_conditional_related_longblob},
                {{"tinytext"}, text, mysql_conditional_related_tinytext},
                {{"text"}, text, mysql_conditional_related_text},
                {{"mediumtext"}, text, mysql_conditional_related_mediumtext},
                {{"longtext"}, text, mysql_conditional_related_longtext},
                {{"enum"}, valueList, mysql_conditional_related_enum},
                {{"set"}, valueList, mysql_conditional_related_set},
                {{"point"}, large, mysql_conditional_related_point},
                {{"linestring"}, large, mysql_conditional_related_linestring},
                {{"polygon"}, large, mysql_conditional_related_polygon},
                {{"geometry"}, large, mysql_conditional_related_geometry},
                {{"multipoint"}, large, mysql_conditional_related_multipoint},
                {{"multilinestring"}, large, mysql_conditional_related_multilinestring},
                {{"multipolygon"}, large, mysql_conditional_related_multipolygon},
                {{"geometrycollection"}, large, mysql_conditional_related_geometrycollection},
                {{"char", "varchar"},
                 string,
                 mysql_conditional_related_char_varchar,
                 mysql_conditional_equivalent_char_varchar},
                {{"char", "varchar", "text"},
                 stringAsText,
                 mysql_conditional_related_char_varchar_text,
                 mysql_conditional_equivalent_char_varchar_text},
                {{"char", "varchar", "mediumtext"},
                 stringAsText,
                 mysql_conditional_related_char_varchar_mediumtext,
                 mysql_conditional_equivalent_char_varchar_mediumtext},
                {{"char", "varchar", "longtext"},
                 stringAsText,
                 mysql_conditional_related_char_varchar_longtext,
                 mysql_conditional_equivalent_char_varchar_longtext},
                {{"varchar", "mediumtext"},
                 stringAsText,
                 mysql_conditional_related_varchar_mediumtext,
                 mysql_conditional_equivalent_varchar_mediumtext},
                {{"varchar", "longtext"},
                 stringAsText,
                 mysql_conditional_related_varchar_longtext,
                 mysql_conditional_equivalent_varchar_longtext},
                {{"binary", "varbinary"},
                 sized,
                 mysql_conditional_related_binary_varbinary,
                 mysql_conditional_equivalent_binary_varbinary},
                {{"binary", "varbinary", "blob"},
                 large,
                 mysql_conditional_related_binary_varbinary_blob,
                 mysql_conditional_equivalent_binary_varbinary_blob},
                {{"binary", "varbinary", "mediumblob"},
                 large,
                 mysql_conditional_related_binary_varbinary_mediumblob,
                 mysql_conditional_equivalent_binary_varbinary_mediumblob},
                {{"binary", "varbinary", "longblob"},
                 large,
                 mysql_conditional_related_binary_varbinary_longblob,
                 mysql_conditional_equivalent_binary_varbinary_longblob},
                {{"varbinary", "mediumblob"},
                 large,
                 mysql_conditional_related_varbinary_mediumblob,
                 mysql_conditional_equivalent_varbinary_mediumblob},
                {{"varbinary", "longblob"},
                 large,
                 mysql_conditional_related_varbinary_longblob,
                 mysql_conditional_equivalent_varbinary_longblob},
            });
}

bool mysql_conditional_related_bit(Property p, ConditionParam c) { return rule(p, c, {Bit, 1}); }
bool mysql_conditional_related_tinyint(Property p, ConditionParam c) { return rule(p, c, {Tinyint, 4, 3}); }
bool mysql_conditional_related_smallint(Property p, ConditionParam c) { return rule(p, c, {Number, 6, 5}); }
bool mysql_conditional_related_mediumint(Property p, ConditionParam c) { return rule(p, c, {Number, 9, 8}); }
bool mysql_conditional_related_int(Property p, ConditionParam c) { return rule(p, c, {Number, 11, 10}); }
bool mysql_conditional_related_bigint(Property p, ConditionParam c) { return rule(p, c, {Number, 20}); }
bool mysql_conditional_related_double(Property p, ConditionParam c) { return rule(p, c, {Number}); }
bool mysql_conditional_related_float(Property p, ConditionParam c) { return rule(p, c, {Number}); }
bool mysql_conditional_related_decimal(Property p, ConditionParam c) { return rule(p, c, {Plain, 10}); }
bool mysql_conditional_related_date(Property p, ConditionParam c) { return rule(p, c, {Plain}); }
bool mysql_conditional_related_time(Property p, ConditionParam c) { return rule(p, c, {Time}); }
bool mysql_conditional_related_timestamp(Property p, ConditionParam c) { return rule(p, c, {Timestamp}); }
bool mysql_conditional_related_datetime(Property p, ConditionParam c) { return rule(p, c, {Datetime}); }
bool mysql_conditional_related_year(Property p, ConditionParam c) { return rule(p, c, {Year}); }
bool mysql_conditional_related_char(Property p, ConditionParam c) { return rule(p, c, {String, 1}); }
bool mysql_conditional_related_varchar(Property p, ConditionParam c) { return rule(p, c, {String}); }
bool mysql_conditional_related_binary(Property p, ConditionParam c) { return rule(p, c, {Plain, 1}); }
bool mysql_conditional_related_varbinary(Property p, ConditionParam c) { return rule(p, c, {Plain}); }
bool mysql_conditional_related_tinyblob(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_blob(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_mediumblob(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_longblob(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_tinytext(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_text(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_mediumtext(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_longtext(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_enum(Property p, ConditionParam c) { return rule(p, c, {Plain}); }
bool mysql_conditional_related_set(Property p, ConditionParam c) { return rule(p, c, {Plain}); }
bool mysql_conditional_related_point(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_linestring(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_polygon(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_geometry(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_multipoint(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_multilinestring(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_multipolygon(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_geometrycollection(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_char_varchar(Property p, ConditionParam c) { return rule(p, c, {String}); }
bool mysql_conditional_related_char_varchar_text(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_char_varchar_mediumtext(Property p, ConditionParam c) {
    return rule(p, c, {WithoutDefault});
}
bool mysql_conditional_related_char_varchar_longtext(Property p, ConditionParam c) {
    return rule(p, c, {WithoutDefault});
}
bool mysql_conditional_related_varchar_mediumtext(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_varchar_longtext(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }
bool mysql_conditional_related_binary_varbinary(Property p, ConditionParam c) { return rule(p, c, {Plain}); }
bool mysql_conditional_related_binary_varbinary_blob(Property p, ConditionParam c) {
    return rule(p, c, {WithoutDefault});
}
bool mysql_conditional_related_binary_varbinary_mediumblob(Property p, ConditionParam c) {
    return rule(p, c, {WithoutDefault});
}
bool mysql_conditional_related_binary_varbinary_longblob(Property p, ConditionParam c) {
    return rule(p, c, {WithoutDefault});
}
bool mysql_conditional_related_varbinary_mediumblob(Property p, ConditionParam c) {
    return rule(p, c, {WithoutDefault});
}
bool mysql_conditional_related_varbinary_longblob(Property p, ConditionParam c) { return rule(p, c, {WithoutDefault}); }

bool mysql_conditional_equivalent_char_varchar(ConditionParam c) { return sameShortString(c, kCharacters); }
bool mysql_conditional_equivalent_char_varchar_text(ConditionParam c) {
    return outgrewBefore503(c, kCharacters, "text", kRegular);
}
bool mysql_conditional_equivalent_char_varchar_mediumtext(ConditionParam c) {
    return outgrewBefore503(c, kCharacters, "mediumtext", kMedium);
}
bool mysql_conditional_equivalent_char_varchar_longtext(ConditionParam c) {
    return outgrewBefore503(c, kCharacters, "longtext", kLong);
}
bool mysql_conditional_equivalent_varchar_mediumtext(ConditionParam c) {
    return outgrewVarying(c, kCharacters, "mediumtext", kMedium);
}
bool mysql_conditional_equivalent_varchar_longtext(ConditionParam c) {
    return outgrewVarying(c, kCharacters, "longtext", kLong);
}
bool mysql_conditional_equivalent_binary_varbinary(ConditionParam c) { return sameShortString(c, kBytes); }
bool mysql_conditional_equivalent_binary_varbinary_blob(ConditionParam c) {
    return outgrewBefore503(c, kBytes, "blob", kRegular);
}
bool mysql_conditional_equivalent_binary_varbinary_mediumblob(ConditionParam c) {
    return outgrewBefore503(c, kBytes, "mediumblob", kMedium);
}
bool mysql_conditional_equivalent_binary_varbinary_longblob(ConditionParam c) {
    return outgrewBefore503(c, kBytes, "longblob", kLong);
}
bool mysql_conditional_equivalent_varbinary_mediumblob(ConditionParam c) {
    return outgrewVarying(c, kBytes, "mediumblob", kMedium);
}
bool mysql_conditional_equivalent_varbinary_longblob(ConditionParam c) {
    return outgrewVarying(c, kBytes, "longblob", kLong);
}
