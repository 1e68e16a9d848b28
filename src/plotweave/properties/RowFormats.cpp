// Which row formats a MySQL or MariaDB engine tells apart. A server reports the format that it uses, not the one that
// it was asked for, so formats that it treats alike are no difference.

#include <algorithm>
#include <array>

#include "plotweave/properties/TableBuilding.h"

using namespace plotweave;

namespace {

/// Which differences count.
enum Rule {
    All,
    None,
    Fixed,           ///< Those to or from FIXED.
    Dynamic,         ///< Those to or from DYNAMIC.
    Redundant,       ///< Those to or from REDUNDANT.
    FixedOrDynamic,  ///< Those to or from either.
    Oldest,          ///< All but those among the dynamic formats, or among the fixed ones with COMPRESSED.
    Old,             ///< The same, but COMPRESSED is dynamic too.
    Width,           ///< All but those among the fixed formats, or among those of variable width.
};

bool differenceCounts(Rule rule, TextView a, TextView b) {
    const auto both = [&](std::initializer_list<const char*> formats) {
        return isOneOf(a, formats) && isOneOf(b, formats);
    };
    const auto either = [&](std::initializer_list<const char*> formats) {
        return isOneOf(a, formats) || isOneOf(b, formats);
    };
    switch (rule) {
        case All: break;
        case None: return false;
        case Fixed: return either({"FIXED"});
        case Dynamic: return either({"DYNAMIC"});
        case Redundant: return either({"REDUNDANT"});
        case FixedOrDynamic: return either({"FIXED", "DYNAMIC"});
        case Oldest: return !both({"", "DEFAULT", "DYNAMIC"}) && !both({"", "DEFAULT", "FIXED", "COMPRESSED"});
        case Old:
            return !both({"", "DEFAULT", "DYNAMIC", "COMPRESSED"}) && !both({"", "DEFAULT", "FIXED", "COMPRESSED"});
        case Width: return !both({"", "DEFAULT", "FIXED"}) && !both({"DYNAMIC", "COMPACT", "COMPRESSED", "REDUNDANT"});
    }
    return true;
}

/// An engine's rule from each of a database's versions on.
template <std::size_t versions>
struct EngineRules {
    const char* engine;
    std::array<Rule, versions> rules;
};

// clang-format off
constexpr std::array kMySQLVersions =
                   {32300,  40000,   40100,   50000,     50100,     50500,     50600};
constexpr EngineRules<kMySQLVersions.size()> kMySQLRules[] = {
    {"",           {Oldest, Old,     Old,     Fixed,     Dynamic,   Redundant, Redundant}},
    {"ISAM",       {Oldest, Old,     All,     All,       All,       All,       All}},
    {"MyISAM",     {Oldest, Old,     Old,     Fixed,     Dynamic,   Fixed,     Dynamic}},
    {"MERGE",      {None,   None,    None,    None,      Dynamic,   Fixed,     Dynamic}},
    {"MRG_MyISAM", {None,   None,    None,    None,      Dynamic,   Fixed,     Dynamic}},
    {"MEMORY",     {Oldest, Dynamic, Dynamic, None,      None,      None,      None}},
    {"HEAP",       {Oldest, Dynamic, Dynamic, None,      None,      None,      None}},
    {"InnoDB",     {All,    Old,     Dynamic, Redundant, Redundant, Redundant, Redundant}},
    {"BDB",        {All,    Old,     All,     Fixed,     All,       All,       All}},
    {"BerkeleyDB", {All,    Old,     All,     Fixed,     All,       All,       All}},
    {"ARCHIVE",    {All,    All,     Dynamic, All,       None,      None,      None}},
    {"CSV",        {All,    All,     All,     All,       Dynamic,   Fixed,     Dynamic}},
    {"BLACKHOLE",  {All,    All,     All,     All,       Dynamic,   Fixed,     Dynamic}},
};

constexpr std::array kMariaDBVersions =
                   {50200,          50300,          50500,          100000,         100100};
constexpr EngineRules<kMariaDBVersions.size()> kMariaDBRules[] = {
    {"",           {Redundant,      Redundant,      Redundant,      Redundant,      Redundant}},
    {"InnoDB",     {Redundant,      Redundant,      Redundant,      Redundant,      Redundant}},
    {"XtraDB",     {Redundant,      Redundant,      Redundant,      Redundant,      Redundant}},
    {"MyISAM",     {Width,          Width,          Width,          Dynamic,        Fixed}},
    {"MERGE",      {Width,          Width,          Width,          Dynamic,        Fixed}},
    {"MRG_MyISAM", {Width,          Width,          Width,          Dynamic,        Fixed}},
    {"BLACKHOLE",  {Width,          Width,          All,            All,            All}},
    {"MEMORY",     {None,           None,           None,           None,           None}},
    {"HEAP",       {None,           None,           None,           None,           None}},
    {"CSV",        {Redundant,      Fixed,          Width,          Dynamic,        Fixed}},
    {"Aria",       {FixedOrDynamic, FixedOrDynamic, FixedOrDynamic, FixedOrDynamic, FixedOrDynamic}},
    {"ARCHIVE",    {None,           None,           All,            All,            All}},
    {"Sphinx",     {All,            All,            Fixed,          Fixed,          Fixed}},
};
// clang-format on

template <class Versions, class Engines>
bool shouldCompare(const Versions& versions, const Engines& engines, const PWModelTable& a, const PWModelTable& b,
                   int serverVersion) {
    const auto reached = std::ranges::upper_bound(versions, serverVersion) - versions.begin();
    if (reached == 0 || pwEqualStringsCI(a.getRowFormat(), b.getRowFormat())) return true;
    for (const auto& [engine, rules] : engines) {
        if (pwEqualStringsCI(engine, a.getTableType()))
            return differenceCounts(rules[reached - 1], a.getRowFormat(), b.getRowFormat());
    }
    return true;
}

}  // namespace

bool should_compare_table_rowformat_mysql(Property property, const PWModelTable* a, const PWModelTable* b,
                                          int version) {
    return property != PropertyTableRowFormat || shouldCompare(kMySQLVersions, kMySQLRules, *a, *b, version);
}

bool should_compare_table_rowformat_mariadb(Property property, const PWModelTable* a, const PWModelTable* b,
                                            int version) {
    return property != PropertyTableRowFormat || shouldCompare(kMariaDBVersions, kMariaDBRules, *a, *b, version);
}
