/*
 * Decides whether a property of a MySQL or MariaDB column matters, and whether a difference in it
 * between two columns is a real one. The conditions of the column types enter through
 * mysql_columns::related, which runs columnAllows on one column or both and then asks
 * differenceCounts about the pair. columnAllows joins rules about the storage engine, generated
 * columns, the server version and the sort of type in Traits. The global functions at the end are
 * partly building blocks of these rules and partly the same rules with the database fixed. No
 * state is kept between calls.
 */
#include "plotweave/properties/FieldRulesMySQL.h"

#include <limits>

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/properties/FieldBuilding.h"

using namespace plotweave;
using namespace plotweave::column_properties;
using mysql_columns::Traits;

namespace {

// No parsed value can be mistaken for this one, since digits never add up to less than zero.
constexpr int kNotANumber = -1;

/// The value of decimal digits in that base, where a digit may exceed the base.
int valueOf(std::string_view digits, int base) {
    if (digits.empty()) return kNotANumber;
    long long value = 0;
    for (const char digit : digits) {
        value = value * base + (digit - '0');
        // Checking the range after each digit keeps `value` within int before the next
        // multiplication, so the long long cannot overflow.
        if (!isAsciiDigit(digit) || value > std::numeric_limits<int>::max()) return kNotANumber;
    }
    return static_cast<int>(value);
}

int bitLiteralValue(std::string_view text) {
    // Four characters are the least that hold the prefix, one digit and the closing quote. In
    // "b'101'", six characters long, the three from position 2 are parsed in base 2 and give 5.
    if (text.size() < 4 || !text.starts_with("b'") || !text.ends_with('\'')) return kNotANumber;
    return valueOf(text.substr(2, text.size() - 3), 2);
}

int bitDefaultValue(TextView text) { return text.starts_with('b') ? bitLiteralValue(text) : valueOf(text, 10); }

bool spellTheSameBits(TextView a, TextView b) {
    // "b'101'" and "5" thus spell the same bits. Without the test for kNotANumber, two different
    // texts that cannot be parsed would pass as equal.
    return !pwEqualStringsCI(a, b) && bitDefaultValue(a) != kNotANumber && bitDefaultValue(a) == bitDefaultValue(b);
}

// The column must belong to a table, as the pointer is used unchecked; the callers test for that
// first.
bool hasEngine(const PWModelField* column, std::initializer_list<const char*> engines) {
    return isOneOf(column->getModelTable()->getTableType(), engines);
}

bool engineGeneratesColumns(DatabaseType type, const PWModelField* column) {
    // A column without a table is not restricted, and neither is a table that names no engine.
    // Aria and CONNECT count for MariaDB only.
    return !column->getModelTable() || hasEngine(column, {"", "MyISAM", "InnoDB"}) ||
           (type == DatabaseTypeMariaDB && hasEngine(column, {"Aria", "CONNECT"}));
}

bool allowsGeneration(DatabaseType type, Property property, const PWModelField* column) {
    return property != kVirtual || engineGeneratesColumns(type, column);
}

bool allowsGenerationDetail(DatabaseType type, Property property, const PWModelField* column) {
    if (property != kVirtualType && property != kVirtualExpr && property != kGeneratedAlways) return true;
    // Unlike kVirtual itself, its details also need a column that is generated. For a plain column
    // of an InnoDB table, kVirtual is compared but kVirtualExpr is not.
    return !column->getModelTable() || (engineGeneratesColumns(type, column) && column->getVirtual());
}

/// The versions from which each database has a property.
struct Since {
    int mysql;
    int mariadb;

    bool reached(DatabaseType type, int serverVersion) const {
        // Any type other than MySQL is measured by the MariaDB number. With kFractionalSeconds,
        // version 5.5.0 is too old for MySQL but enough for MariaDB.
        return serverVersion >= (type == DatabaseTypeMySQL ? mysql : mariadb);
    }
};
constexpr Since kFractionalSeconds = {version(5, 6, 4), version(5, 3)};
constexpr Since kDatetimeOnUpdate = {version(5, 6, 5), version(10, 0, 1)};
/// From this version MariaDB takes a default on TEXT and BLOB; MySQL never does.
constexpr int kMariaDBLargeObjectDefault = version(10, 2, 1);

bool typeAllows(DatabaseType type, int serverVersion, Traits::Sort sort, Property property,
                const PWModelField* column) {
    const bool mysql = type == DatabaseTypeMySQL;
    switch (sort) {
        case Traits::Tinyint:
            // "bool" and "boolean" are a tinyint that takes no options.
            if (property != kLength && property != kUnsigned && property != kZeroFill && property != kAutoInc)
                return true;
            // For "bool" and "boolean" this is false, which drops the four properties named above.
            return pwEqualStringsCI(column->getType(), "tinyint") &&
                   is_conditional_related_autoinc_mysql(property, column);
        case Traits::Number: return is_conditional_related_autoinc_mysql(property, column);
        // MySQL compares the length of a YEAR only before 5.6.6, MariaDB at every version.
        case Traits::Year: return !mysql || property != kLength || serverVersion < version(5, 6, 6);
        case Traits::String: return !mysql || property != kBinary || serverVersion >= version(5);
        case Traits::Datetime:
            // DATETIME has one condition more than TIMESTAMP and then shares its rules, which in
            // turn end in those of TIME. On MySQL 5.6.4 a DATETIME therefore has a length, but ON
            // UPDATE only from 5.6.5.
            if (property == kOnUpdateTimestamp && !kDatetimeOnUpdate.reached(type, serverVersion)) return false;
            [[fallthrough]];
        case Traits::Timestamp:
            if (property == kOnUpdateTimestamp) return !column->getVirtual();
            [[fallthrough]];
        case Traits::Time: return property != kLength || kFractionalSeconds.reached(type, serverVersion);
        case Traits::LargeObject:
            // The default stays out for MySQL at every version, so the version is looked at for
            // MariaDB alone.
            return property != kDefault || (!mysql && serverVersion >= kMariaDBLargeObjectDefault);
        default: return true;
    }
}

bool columnAllows(DatabaseType type, int serverVersion, Traits::Sort sort, Property property,
                  const PWModelField* column) {
    const bool ownRule = type == DatabaseTypeMySQL
                             ? is_conditional_related_columnformat_and_storage_mysql(property, column)
                             : is_conditional_related_notnull_mariadb(property, column);
    // The types without a default skip the rule about defaults of generated columns. The remaining
    // rules must all agree, and a single refusal drops the property.
    return ownRule && (sort == Traits::WithoutDefault || is_conditional_related_default_mysql(property, column)) &&
           allowsGeneration(type, property, column) && allowsGenerationDetail(type, property, column) &&
           typeAllows(type, serverVersion, sort, property, column);
}

int serverWidth(Traits traits, const PWModelField* column) {
    // An `unsignedWidth` of 0 means that the sign makes no difference. With {Number, 11, 10} an
    // unsigned column gets 10 and a signed one 11; with {Number, 20} both get 20.
    return column->getUnsigned() && traits.unsignedWidth != 0 ? traits.unsignedWidth : traits.defaultWidth;
}

bool lengthsCount(Traits traits, const PWModelField* a, const PWModelField* b) {
    constexpr int kTwoDigitYear = 2;
    const int x = a->getLength();
    const int y = b->getLength();
    // Equal lengths are no difference to be excused, so the result is the neutral one.
    if (x == y) return true;
    // For YEAR only the two-digit form is distinct: 2 against 4 counts, while 4 against no length
    // does not.
    if (traits.sort == Traits::Year) return x == kTwoDigitYear || y == kTwoDigitYear;
    // A column that is given no length has the one that the server fills in.
    if (x == kNoLength) return y != serverWidth(traits, b);
    return y != kNoLength || x != serverWidth(traits, a);
}

// Both columns must be present. True leaves the property in the comparison; false excuses a
// difference that is only one of spelling.
bool differenceCounts(Traits traits, Property property, const PWModelField* a, const PWModelField* b) {
    switch (property) {
        case kLength: return lengthsCount(traits, a, b);
        case kDefault: return traits.sort != Traits::Bit || !spellTheSameBits(a->getDefault(), b->getDefault());
        case kColumnFormat: return should_compare_columnformat_mysql(property, a, b);
        case kStorage: return should_compare_storage_mysql(property, a, b);
        case kVirtualType: return should_compare_virtual_type_mysql(property, a, b);
        default: return true;
    }
}

}  // namespace

bool mysql_columns::related(DatabaseType type, Traits traits, Property property, ConditionParam param) {
    const auto [a, b] = Columns(param);
    // Without a column there is nothing that could rule the property out.
    if (!a) return true;
    if (!columnAllows(type, param.version, traits.sort, property, a)) return false;
    // With one column its own rules decide. With two, a property that either column does not allow
    // is dropped before their values are looked at.
    return !b ||
           (columnAllows(type, param.version, traits.sort, property, b) && differenceCounts(traits, property, a, b));
}

bool is_conditional_related_default_mysql(Property property, const PWModelField* column) {
    return property != kDefault || !column->getVirtual();
}

bool is_conditional_related_notnull_mariadb(Property property, const PWModelField* column) {
    return property != kNotNull || !column->getVirtual();
}

bool is_conditional_related_autoinc_mysql(Property property, const PWModelField* column) {
    // The test for a table comes first because hasEngine needs one. It also means that a generated
    // column outside a table still passes.
    return property != kAutoInc || !column->getModelTable() || (!hasEngine(column, {"CSV"}) && !column->getVirtual());
}

bool is_conditional_related_columnformat_and_storage_mysql(Property property, const PWModelField* column) {
    if (property != kColumnFormat && property != kStorage) return true;
    // Both properties are tied to the NDB engine, so a table with another engine, or with none
    // given, drops them.
    return !column->getModelTable() || (hasEngine(column, {"NDB"}) && !column->getVirtual());
}

bool is_conditional_related_virtual_mysql(Property property, const PWModelField* column) {
    return allowsGeneration(DatabaseTypeMySQL, property, column);
}

bool is_conditional_related_virtual_mariadb(Property property, const PWModelField* column) {
    // Differs from the MySQL function above by the two engines that MariaDB adds.
    return allowsGeneration(DatabaseTypeMariaDB, property, column);
}

bool is_conditional_related_virtual_related_properties_mysql(Property property, const PWModelField* column) {
    return allowsGenerationDetail(DatabaseTypeMySQL, property, column);
}

bool is_conditional_related_virtual_related_properties_mariadb(Property property, const PWModelField* column) {
    return allowsGenerationDetail(DatabaseTypeMariaDB, property, column);
}

bool is_conditional_related_default_mariadb(Property property, const PWModelField* column) {
    return is_conditional_related_default_mysql(property, column);
}

bool is_conditional_related_autoinc_mariadb(Property property, const PWModelField* column) {
    return is_conditional_related_autoinc_mysql(property, column);
}

bool should_compare_columnformat_mysql(Property property, const PWModelField* a, const PWModelField* b) {
    // A missing column or another property gives true before either pointer is used.
    return !a || !b || property != kColumnFormat ||
           !emptyAgainst("Default", a->getColumnFormat(), b->getColumnFormat());
}

bool should_compare_storage_mysql(Property property, const PWModelField* a, const PWModelField* b) {
    return !a || !b || property != kStorage || !emptyAgainst("Default", a->getStorage(), b->getStorage());
}

bool should_compare_virtual_type_mysql(Property property, const PWModelField* a, const PWModelField* b) {
    return !a || !b || property != kVirtualType || !emptyAgainst("VIRTUAL", a->getVirtualType(), b->getVirtualType());
}

bool should_compare_virtual_type_mariadb(Property property, const PWModelField* a, const PWModelField* b) {
    return should_compare_virtual_type_mysql(property, a, b);
}

// Accepts the b'...' form only: "b'11'" gives 3, while a plain "3" gives -1, unlike in the
// comparison of defaults above.
int convert_bit_default_value_to_decimal_value_mysql(const std::string& text) { return bitLiteralValue(text); }

int convert_bit_default_value_to_decimal_value_mariadb(const std::string& text) { return bitLiteralValue(text); }
