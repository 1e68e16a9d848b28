// The table maps of MySQL and MariaDB, which have a group for each storage engine.

#include <algorithm>

#include "plotweave/properties/TableBuilding.h"

using namespace plotweave;

namespace {

/// Both lists, in the order of the options; the comment stays last.
Properties optionsAnd(Properties common, std::initializer_list<Property> further) {
    // upper_bound needs the common list to ascend by enum value up to the comment, which end() - 1
    // keeps out of the search; the list must hold at least that last entry. Each insertion shifts
    // the list, so the place is sought anew for each option and the further ones may come in any
    // order. With values 1, 4 and the comment, adding 3 and then 2 gives 1, 2, 3, 4 and the
    // comment. An option already in the list would go in twice.
    for (const Property option : further)
        common.insert(std::upper_bound(common.begin(), common.end() - 1, option), option);
    return common;
}

/// The engine keeps its auto-increment value from that version on.
bool countsFrom(int firstVersion, Property property, ConditionParam param) {
    // The second table is not looked at, so the version limit holds for a single table too.
    // Without a first table the property stays.
    return property != PropertyTableAutoIncValue || !Tables(param).a || param.version >= firstVersion;
}

// Like the other rules here, it returns true for a property that is not its own. That lets them be
// joined with && in any order: only the rule that owns a property can turn the result to false.
bool packKeysRule(Property property, ConditionParam param) {
    const auto [a, b] = Tables(param);
    // The tables are tested first, because the function called reads both.
    return !a || !b || should_compare_table_packkeys_mariadb(property, a, b);
}

bool statisticsRule(Property property, ConditionParam param) {
    const auto [a, b] = Tables(param);
    if (!a || !b) return true;
    // Two options share this rule because they share the default word. Any other property passes,
    // the sample pages included.
    switch (property) {
        case PropertyTableStatsAutoRecalc:
            return !emptyAgainst("DEFAULT", a->getStatsAutoRecalc(), b->getStatsAutoRecalc());
        case PropertyTableStatsPersistent:
            return !emptyAgainst("DEFAULT", a->getStatsPersistent(), b->getStatsPersistent());
        default: return true;
    }
}

// Kept apart from statisticsRule because only the MariaDB InnoDB function adds it.
bool samplePagesRule(Property property, ConditionParam param) {
    const auto [a, b] = Tables(param);
    return !a || !b || property != PropertyTableStatsSamplePages ||
           !emptyAgainst("DEFAULT", a->getStatsSamplePages(), b->getStatsSamplePages());
}

bool rowFormatRule(Property property, ConditionParam param) {
    const auto [a, b] = Tables(param);
    // The version picks the column of the engine's rules. At 50150 an InnoDB table uses the entry
    // of 50100, where only differences to or from REDUNDANT count: COMPACT against DYNAMIC gives
    // false, COMPACT against REDUNDANT gives true.
    return !a || !b || should_compare_table_rowformat_mysql(property, a, b, param.version);
}

// The part common to most MySQL engines: storage and row format. It tests the tables itself, since
// the storage function runs before rowFormatRule gets to its own test.
bool mysqlRule(Property property, ConditionParam param) {
    const auto [a, b] = Tables(param);
    return !a || !b || (should_compare_table_storage_mysql(property, a, b) && rowFormatRule(property, param));
}

// The part common to all MariaDB engines. Pack keys belong here because the MariaDB common list
// has them for every group, while in MySQL only the ISAM and MyISAM groups do.
bool mariadbRule(Property property, ConditionParam param) {
    const auto [a, b] = Tables(param);
    return !a || !b ||
           (should_compare_table_rowformat_mariadb(property, a, b, param.version) && packKeysRule(property, param));
}

}  // namespace

void pwSetupModelObjectPropertiesRelatedMapsTable_MySQL(PWModelObjectPropertiesRelatedMapsTable* map) {
    // The order matters: optionsAnd searches this list by enum value and expects the comment at
    // the end. A new common option has to go to its sorted place.
    const Properties common = {PropertyTableCharset, PropertyTableCollation, PropertyTableTablespace,
                               PropertyTableStorage, PropertyTableRowFormat, PropertyTableAvgRowLength,
                               PropertyTableMaxRows, PropertyTableMinRows,   PropertyTableKeyBlockSize,
                               PropertyTableComment};
    // Every option of any group, plus PropertyTableType, which no group lists. It is handed to
    // install apart from the groups. An option added to a group belongs here too.
    const Properties all = optionsAnd(
        common, {PropertyTableType, PropertyTableAutoIncValue, PropertyTableInsertMethod, PropertyTableConnection,
                 PropertyTableChecksum, PropertyTablePackKeys, PropertyTableDelayKeyWrite, PropertyTableDataDirectory,
                 PropertyTableIndexDirectory, PropertyTableStatsAutoRecalc, PropertyTableStatsPersistent,
                 PropertyTableStatsSamplePages, PropertyTableUnions});
    // Each row gives the engine names, the properties and the conditional function. ISAM and BDB
    // spell out their lists because they lack some of the common options, such as storage and key
    // block size; the others start from the common list. The place of the first row matters as
    // well, since a table without an engine falls into it.
    install(
        map, all,
        {
            {{"isam"},
             {PropertyTableAutoIncValue, PropertyTableChecksum, PropertyTableRowFormat, PropertyTableAvgRowLength,
              PropertyTableMaxRows, PropertyTableMinRows, PropertyTablePackKeys, PropertyTableDelayKeyWrite,
              PropertyTableComment},
             mysql_conditional_related_table_isam},
            {{"myisam"},
             optionsAnd(common, {PropertyTableAutoIncValue, PropertyTableChecksum, PropertyTablePackKeys,
                                 PropertyTableDelayKeyWrite, PropertyTableDataDirectory, PropertyTableIndexDirectory}),
             mysql_conditional_related_table_myisam},
            {{"memory", "heap"},
             optionsAnd(common, {PropertyTableAutoIncValue}),
             mysql_conditional_related_table_memory},
            {{"merge", "mrg_myisam"},
             optionsAnd(common, {PropertyTableInsertMethod, PropertyTableUnions}),
             mysql_conditional_related_table_mrg_myisam},
            {{"innodb"},
             optionsAnd(common,
                        {PropertyTableAutoIncValue, PropertyTableDataDirectory, PropertyTableIndexDirectory,
                         PropertyTableStatsAutoRecalc, PropertyTableStatsPersistent, PropertyTableStatsSamplePages}),
             mysql_conditional_related_table_innodb},
            {{"bdb", "berkeleydb"},
             {PropertyTableCharset, PropertyTableCollation, PropertyTableRowFormat, PropertyTableAvgRowLength,
              PropertyTableMaxRows, PropertyTableMinRows, PropertyTableComment},
             mysql_conditional_related_table_bdb},
            {{"ndb", "ndbcluster"}, common, mysql_conditional_related_table_ndb},
            {{"example"}, common, mysql_conditional_related_table_example},
            {{"archive"}, optionsAnd(common, {PropertyTableAutoIncValue}), mysql_conditional_related_table_archive},
            {{"csv"}, common, mysql_conditional_related_table_csv},
            {{"blackhole"}, common, mysql_conditional_related_table_blackhole},
            {{"federated"}, optionsAnd(common, {PropertyTableConnection}), mysql_conditional_related_table_federated},
            {{"ibmdb2i"}, common, mysql_conditional_related_table_ibmdb2i},
            {{"performance_schema"}, common, mysql_conditional_related_table_performance_schema},
        });
}

void pwSetupModelObjectPropertiesRelatedMapsTable_MariaDB(PWModelObjectPropertiesRelatedMapsTable* map) {
    // Unlike the MySQL list, this one has pack keys, so no group below may add them again through
    // optionsAnd, which does not remove duplicates.
    const Properties common = {PropertyTableCharset,  PropertyTableCollation, PropertyTableTablespace,
                               PropertyTableStorage,  PropertyTableRowFormat, PropertyTableAvgRowLength,
                               PropertyTableMaxRows,  PropertyTableMinRows,   PropertyTableKeyBlockSize,
                               PropertyTablePackKeys, PropertyTableComment};
    // Has the page checksum and transactional options as well, which only the Aria group takes up,
    // and the engine itself, which no group lists.
    const Properties all =
        optionsAnd(common, {PropertyTableType, PropertyTableAutoIncValue, PropertyTableInsertMethod,
                            PropertyTableConnection, PropertyTableChecksum, PropertyTableDelayKeyWrite,
                            PropertyTableDataDirectory, PropertyTableIndexDirectory, PropertyTableStatsAutoRecalc,
                            PropertyTableStatsPersistent, PropertyTableStatsSamplePages, PropertyTableUnions,
                            PropertyTablePageChecksum, PropertyTableTransactional});
    // Here InnoDB stands first and so takes the tables without an engine. All rows start from the
    // common list. XtraDB shares the InnoDB row, and federatedx the federated one.
    install(
        map, all,
        {
            {{"innodb", "xtradb"},
             optionsAnd(common,
                        {PropertyTableAutoIncValue, PropertyTableDataDirectory, PropertyTableIndexDirectory,
                         PropertyTableStatsAutoRecalc, PropertyTableStatsPersistent, PropertyTableStatsSamplePages}),
             mariadb_conditional_related_table_innodb},
            {{"aria"},
             optionsAnd(common, {PropertyTableAutoIncValue, PropertyTableChecksum, PropertyTableDelayKeyWrite,
                                 PropertyTableDataDirectory, PropertyTableIndexDirectory, PropertyTablePageChecksum,
                                 PropertyTableTransactional}),
             mariadb_conditional_related_table_aria},
            {{"myisam"},
             optionsAnd(common, {PropertyTableAutoIncValue, PropertyTableChecksum, PropertyTableDelayKeyWrite,
                                 PropertyTableDataDirectory, PropertyTableIndexDirectory}),
             mariadb_conditional_related_table_myisam},
            {{"archive"}, optionsAnd(common, {PropertyTableAutoIncValue}), mariadb_conditional_related_table_archive},
            {{"blackhole"}, common, mariadb_conditional_related_table_blackhole},
            {{"csv"}, common, mariadb_conditional_related_table_csv},
            {{"federated", "federatedx"},
             optionsAnd(common, {PropertyTableConnection}),
             mariadb_conditional_related_table_federated},
            {{"memory", "heap"},
             optionsAnd(common, {PropertyTableAutoIncValue}),
             mariadb_conditional_related_table_memory},
            {{"mrg_myisam", "merge"},
             optionsAnd(common, {PropertyTableInsertMethod, PropertyTableUnions}),
             mariadb_conditional_related_table_mrg_myisam},
            {{"sphinx"}, optionsAnd(common, {PropertyTableConnection}), mariadb_conditional_related_table_sphinx},
            {{"performance_schema"}, common, mariadb_conditional_related_table_performance_schema},
            {{"cassandra"}, common, mariadb_conditional_related_table_cassandra},
            {{"connect"}, optionsAnd(common, {PropertyTableConnection}), mariadb_conditional_related_table_connect},
            {{"spider"}, optionsAnd(common, {PropertyTableConnection}), mariadb_conditional_related_table_spider},
            {{"oqgraph"}, common, mariadb_conditional_related_table_oqgraph},
            {{"mroonga"}, common, mariadb_conditional_related_table_mroonga},
        });
}

// The ISAM list has no storage option, so mysqlRule with its storage test is not needed.
bool mysql_conditional_related_table_isam(Property p, ConditionParam c) {
    return packKeysRule(p, c) && rowFormatRule(p, c);
}
// MyISAM has both storage and pack keys in its list, so it needs the pack keys rule on top of the
// common one.
bool mysql_conditional_related_table_myisam(Property p, ConditionParam c) {
    return packKeysRule(p, c) && mysqlRule(p, c);
}
// A 4.0 server falls below the limit, so a different auto-increment value is ignored there; from
// 4.1 on it counts.
bool mysql_conditional_related_table_memory(Property p, ConditionParam c) {
    return countsFrom(version(4, 1), p, c) && mysqlRule(p, c);
}
// Row formats of merge tables do not count at all up to the entry of 50000. From 50100 on DYNAMIC
// against FIXED does.
bool mysql_conditional_related_table_mrg_myisam(Property p, ConditionParam c) { return mysqlRule(p, c); }
// Three rules for different properties: the auto-increment value, dropped at 4.1.1 and kept from
// 4.1.2 on, the two statistics options, and the common part.
bool mysql_conditional_related_table_innodb(Property p, ConditionParam c) {
    return countsFrom(version(4, 1, 2), p, c) && statisticsRule(p, c) && mysqlRule(p, c);
}
// The BDB list has neither storage nor pack keys, which leaves only the row format to weigh.
bool mysql_conditional_related_table_bdb(Property p, ConditionParam c) { return rowFormatRule(p, c); }
// The row format table has no entry for NDB, so shouldCompare reaches its end and returns true:
// any difference in format counts. The same goes for the example, federated, ibmdb2i and
// performance_schema engines.
bool mysql_conditional_related_table_ndb(Property p, ConditionParam c) { return mysqlRule(p, c); }
bool mysql_conditional_related_table_example(Property p, ConditionParam c) { return mysqlRule(p, c); }
// At 5.1.5 the auto-increment value drops out, at 5.1.6 it stays.
bool mysql_conditional_related_table_archive(Property p, ConditionParam c) {
    return countsFrom(version(5, 1, 6), p, c) && mysqlRule(p, c);
}
// CSV and BLACKHOLE have equal row format rules. FIXED against COMPACT counts at 50500, where
// FIXED is told apart, but not at 50600, where only DYNAMIC is.
bool mysql_conditional_related_table_csv(Property p, ConditionParam c) { return mysqlRule(p, c); }
bool mysql_conditional_related_table_blackhole(Property p, ConditionParam c) { return mysqlRule(p, c); }
bool mysql_conditional_related_table_federated(Property p, ConditionParam c) { return mysqlRule(p, c); }
bool mysql_conditional_related_table_ibmdb2i(Property p, ConditionParam c) { return mysqlRule(p, c); }
bool mysql_conditional_related_table_performance_schema(Property p, ConditionParam c) { return mysqlRule(p, c); }

// The only MariaDB engine with rules beyond the common part, as only its group lists the
// statistics options. No MariaDB function calls countsFrom, so the auto-increment value is not
// tied to a version.
bool mariadb_conditional_related_table_innodb(Property p, ConditionParam c) {
    return statisticsRule(p, c) && samplePagesRule(p, c) && mariadbRule(p, c);
}
// Aria's rule is the same in each version listed: a format counts only against FIXED or DYNAMIC,
// so PAGE against DYNAMIC gives true and PAGE against COMPACT false.
bool mariadb_conditional_related_table_aria(Property p, ConditionParam c) { return mariadbRule(p, c); }
// Up to the entry of 50500 MyISAM goes by width: COMPACT against DYNAMIC gives false, since both
// vary in width, and FIXED against DYNAMIC gives true.
bool mariadb_conditional_related_table_myisam(Property p, ConditionParam c) { return mariadbRule(p, c); }
// Row formats are ignored at 50200 and 50300, and every difference counts from 50500 on.
bool mariadb_conditional_related_table_archive(Property p, ConditionParam c) { return mariadbRule(p, c); }
// Goes by width at 50200 and 50300; from 50500 on every difference in row format counts.
bool mariadb_conditional_related_table_blackhole(Property p, ConditionParam c) { return mariadbRule(p, c); }
bool mariadb_conditional_related_table_csv(Property p, ConditionParam c) { return mariadbRule(p, c); }
bool mariadb_conditional_related_table_federated(Property p, ConditionParam c) { return mariadbRule(p, c); }
// From 50200 on no difference in row format counts for memory tables, so only pack keys can be
// weighed against a default.
bool mariadb_conditional_related_table_memory(Property p, ConditionParam c) { return mariadbRule(p, c); }
bool mariadb_conditional_related_table_mrg_myisam(Property p, ConditionParam c) { return mariadbRule(p, c); }
// Every format difference counts before 50500; after that only those to or from FIXED do.
bool mariadb_conditional_related_table_sphinx(Property p, ConditionParam c) { return mariadbRule(p, c); }
// This engine and the five after it have no row format entry, nor does federated, so each
// difference in format counts for them.
bool mariadb_conditional_related_table_performance_schema(Property p, ConditionParam c) { return mariadbRule(p, c); }
bool mariadb_conditional_related_table_cassandra(Property p, ConditionParam c) { return mariadbRule(p, c); }
bool mariadb_conditional_related_table_connect(Property p, ConditionParam c) { return mariadbRule(p, c); }
bool mariadb_conditional_related_table_spider(Property p, ConditionParam c) { return mariadbRule(p, c); }
bool mariadb_conditional_related_table_oqgraph(Property p, ConditionParam c) { return mariadbRule(p, c); }
bool mariadb_conditional_related_table_mroonga(Property p, ConditionParam c) { return mariadbRule(p, c); }

// The property is tested first, so the tables are read only for the storage option. Callers must
// have ruled out null tables by then.
bool should_compare_table_storage_mysql(Property property, const PWModelTable* a, const PWModelTable* b) {
    return property != PropertyTableStorage || !emptyAgainst("DEFAULT", a->getStorage(), b->getStorage());
}

// The same order of tests as for storage. True only means that the option stays in the comparison,
// not that the two values differ.
bool should_compare_table_packkeys_mariadb(Property property, const PWModelTable* a, const PWModelTable* b) {
    return property != PropertyTablePackKeys || !emptyAgainst("DEFAULT", a->getPackKeys(), b->getPackKeys());
}
