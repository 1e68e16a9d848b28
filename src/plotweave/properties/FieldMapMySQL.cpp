// The column map of MySQL.

#include <limits>
#include <string>
#include <utility>
#include <vector>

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

// An inclusive range of column lengths. The four below meet without gap or overlap, so a length
// from 0 upwards belongs to exactly one: 255 is short, 256 and 65535 are regular, and 65536 is
// medium. A negative length fits none.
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

// On 4.1, `char(20)` against `varchar(20)` holds, while `char(20)` against `varchar(30)` does not.
// Testing the range of one column is enough, because the lengths are equal by then.
bool sameShortString(ConditionParam param, StringTypes types) {
    return isBefore503(param) && Columns(param).eitherWay([&](auto* a, auto* b) {
        return isA(a, types.fixed) && isA(b, types.varying) && a->getLength() == b->getLength() && kShort.hold(a);
    });
}

// With "text" and `kRegular`, `varchar(300)` against `text` holds, but `varchar(70000)` does not:
// its match is `mediumtext`, with `kMedium`.
bool outgrewBefore503(ConditionParam param, StringTypes types, const char* large, Lengths lengths) {
    return isBefore503(param) && Columns(param).eitherWay([&](auto* a, auto* b) {
        // Only `a` is tested at first, since `b` may be the large type, whose own length says
        // nothing about the one asked for.
        if (!lengths.hold(a)) return false;
        if (isA(b, large)) return isA(a, types.fixed) || isA(a, types.varying);
        // Neither column need be the large type: `char(300)` and `varchar(400)` would both have
        // become `text`, so they match although their lengths differ. Both must lie in the range,
        // or they would have become different types.
        return isA(a, types.fixed) && isA(b, types.varying) && lengths.hold(b);
    });
}

bool outgrewVarying(ConditionParam param, StringTypes types, const char* large, Lengths lengths) {
    // Takes over where `isBefore503` stops, so the two never hold for the same server: 5.0.3 is
    // the first version to pass here, and 5.5 the first to fail.
    if (param.version < version(5, 0, 3) || param.version >= version(5, 5)) return false;
    return Columns(param).eitherWay(
        [&](auto* a, auto* b) { return isA(a, types.varying) && isA(b, large) && lengths.hold(a); });
}

}  // namespace

// These rows join types that are normally different, so each carries an equivalent function that
// says when a pair counts as one. `varchar` with `mediumtext` has its own row beside that of
// `char`, `varchar` and `mediumtext`, because their functions accept different server versions.
void pwSetupModelObjectPropertiesRelatedMapsField_MYSQL(PWModelObjectPropertiesRelatedMapsField* map) {
    using enum mysql_columns::Group;
    // Inside this function `String` is a `Group`, because the `using enum` of this block hides the
    // one at the top of the file. In the functions further down, the same word is a
    // `Traits::Sort`.
    const auto row = [](std::vector<std::string> names, mysql_columns::Group group,
                        PWConditionalRelatedFunction* related, PWConditionalEquivalentFunction* equivalent) {
        return GroupRow{std::move(names), mysql_columns::propertiesOf(group, DatabaseTypeMySQL), related, equivalent};
    };
    // The types that old servers put in place of the one asked for.
    mysql_columns::installSharedTypes(
        map, DatabaseTypeMySQL,
        {
            row({"char", "varchar"}, String, mysql_conditional_related_char_varchar,
                mysql_conditional_equivalent_char_varchar),
            row({"char", "varchar", "text"}, StringAsText, mysql_conditional_related_char_varchar_text,
                mysql_conditional_equivalent_char_varchar_text),
            row({"char", "varchar", "mediumtext"}, StringAsText, mysql_conditional_related_char_varchar_mediumtext,
                mysql_conditional_equivalent_char_varchar_mediumtext),
            row({"char", "varchar", "longtext"}, StringAsText, mysql_conditional_related_char_varchar_longtext,
                mysql_conditional_equivalent_char_varchar_longtext),
            row({"varchar", "mediumtext"}, StringAsText, mysql_conditional_related_varchar_mediumtext,
                mysql_conditional_equivalent_varchar_mediumtext),
            row({"varchar", "longtext"}, StringAsText, mysql_conditional_related_varchar_longtext,
                mysql_conditional_equivalent_varchar_longtext),
            row({"binary", "varbinary"}, Sized, mysql_conditional_related_binary_varbinary,
                mysql_conditional_equivalent_binary_varbinary),
            row({"binary", "varbinary", "blob"}, Large, mysql_conditional_related_binary_varbinary_blob,
                mysql_conditional_equivalent_binary_varbinary_blob),
            row({"binary", "varbinary", "mediumblob"}, Large, mysql_conditional_related_binary_varbinary_mediumblob,
                mysql_conditional_equivalent_binary_varbinary_mediumblob),
            row({"binary", "varbinary", "longblob"}, Large, mysql_conditional_related_binary_varbinary_longblob,
                mysql_conditional_equivalent_binary_varbinary_longblob),
            row({"varbinary", "mediumblob"}, Large, mysql_conditional_related_varbinary_mediumblob,
                mysql_conditional_equivalent_varbinary_mediumblob),
            row({"varbinary", "longblob"}, Large, mysql_conditional_related_varbinary_longblob,
                mysql_conditional_equivalent_varbinary_longblob),
        });
}

bool mysql_conditional_related_char_varchar(Property p, ConditionParam c) { return rule(p, c, {String}); }
// One column of such a pair may be a text or blob, to which these old servers give no default.
// Every function whose row names a large type therefore passes `WithoutDefault`.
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
// The range has to suit the large type: `kRegular` for text and blob, `kMedium` for the medium
// types, `kLong` for the long ones. A wrong pairing would still compile and match the wrong
// lengths.
bool mysql_conditional_equivalent_char_varchar_text(ConditionParam c) {
    return outgrewBefore503(c, kCharacters, "text", kRegular);
}
bool mysql_conditional_equivalent_char_varchar_mediumtext(ConditionParam c) {
    return outgrewBefore503(c, kCharacters, "mediumtext", kMedium);
}
bool mysql_conditional_equivalent_char_varchar_longtext(ConditionParam c) {
    return outgrewBefore503(c, kCharacters, "longtext", kLong);
}
// `char` never matches here: `varchar(70000)` against `mediumtext` holds on 5.1, but `char(70000)`
// does not.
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
// The varying column needs a length of at least 16777216; one less belongs to `mediumblob`.
bool mysql_conditional_equivalent_varbinary_longblob(ConditionParam c) {
    return outgrewVarying(c, kBytes, "longblob", kLong);
}
