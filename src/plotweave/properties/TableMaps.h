/*
 * Declares the maps that tell which properties count when two tables are compared, with the
 * builders that fill them and the functions that filter single properties. Each group joins a key,
 * made of database type, edition and engine names, with its properties. A builder must have filled
 * the map before a lookup can find a group. The conditional functions then take one property and a
 * condition, and the should_compare functions beneath them take the two tables directly.
 */
#pragma once

#include <string>

#include "plotweave/properties/RelatedMaps.h"

// A declaration is enough, because this header uses the class only through pointers.
class PWModelTable;

/// Keyed by the storage engine for MySQL and MariaDB, and by the edition for SQL Server.
class PWModelObjectPropertiesTableGroup : public plotweave::GroupKey {
public:
    // The pointer must reach count strings. Builders for databases without engines have no names
    // to give.
    PWModelObjectPropertiesTableGroup(DatabaseType type, ServerEdition edition, const std::string* names, int count);

    // The position of the engine among this group's own names, not the position of the group in a
    // map.
    int indexOfTableType(const std::string& engine) const { return indexOfName(engine); }
};

// Joins a key with the properties of one group; the key is given after the group has been created.
class PWModelObjectPropertiesMapTable : public plotweave::KeyedGroup<PWModelObjectPropertiesTableGroup> {
public:
    // Builds the key in place from its parts. The related map passes its own database type here,
    // which keeps all its groups on one database.
    void addTableGroup(DatabaseType type, ServerEdition edition, const std::string* names, int count) {
        m_key.emplace(type, edition, names, count);
    }
    const PWModelObjectPropertiesTableGroup* getTableGroup() const { return key(); }
};

/// The key of a table comes from its own model. A table whose engine is unset falls into the first group. No group
/// lists the engine itself, so engines are compared only when the tables share no group.
class PWModelObjectPropertiesRelatedMapsTable : public PWModelObjectPropertiesRelatedMaps {
public:
    using PWModelObjectPropertiesRelatedMaps::PWModelObjectPropertiesRelatedMaps;

    void setupModelObjectPropertiesRelatedMaps() override;
    void getRelatedProperties(std::vector<PWModelObjectProperty>& out,
                              PWModelObjectConditionParam param) const override;

    /// A group's position, or -1 for none.
    int getIndexOfTableGroup(const PWModelObjectPropertiesTableGroup& key) const { return findGroup(key); }
    // Takes one or two tables from the condition. Two tables must lead to the same group; a
    // missing first table, a first table without a model, or two different groups give -1.
    int getIndexOfEquivalentTableGroups(PWModelObjectConditionParam param) const;

    // One group may carry several names for the same engine, such as memory and heap, so that
    // tables under either name still meet.
    void addTableGroup(ServerEdition edition, const std::string* names, int count);
    // Two arrays with two counts: the names make the key, and the properties go to the group that
    // was just added.
    void addTableGroupAndProperties(ServerEdition edition, const std::string* names, int count,
                                    const PWModelObjectProperty* properties, int propertyCount);
};

/// Null for a type that names no database.
PWModelObjectPropertiesRelatedMapsTable* pwGetModelObjectPropertiesRelatedMapsTable(DatabaseType type);

// Builders for one database each, called by setupModelObjectPropertiesRelatedMaps. The MySQL and
// MariaDB ones are in TableMapsMySQL.cpp, the others in TableMaps.cpp.
void pwSetupModelObjectPropertiesRelatedMapsTable_MySQL(PWModelObjectPropertiesRelatedMapsTable* map);
void pwSetupModelObjectPropertiesRelatedMapsTable_PostgreSQL(PWModelObjectPropertiesRelatedMapsTable* map);
void pwSetupModelObjectPropertiesRelatedMapsTable_Oracle(PWModelObjectPropertiesRelatedMapsTable* map);
void pwSetupModelObjectPropertiesRelatedMapsTable_SQLite(PWModelObjectPropertiesRelatedMapsTable* map);
void pwSetupModelObjectPropertiesRelatedMapsTable_SQLServer(PWModelObjectPropertiesRelatedMapsTable* map);
void pwSetupModelObjectPropertiesRelatedMapsTable_MariaDB(PWModelObjectPropertiesRelatedMapsTable* map);

// True keeps a property in the comparison. SQLite has no function here, because its builder passes
// none.
PWConditionalRelatedFunction pgsql_conditional_related_table_all;
PWConditionalRelatedFunction oracle_conditional_related_table_all;
PWConditionalRelatedFunction mssql_conditional_related_table_default;

// One function for each MySQL group. Engines with two names, such as bdb and berkeleydb, share
// one.
PWConditionalRelatedFunction mysql_conditional_related_table_isam;
PWConditionalRelatedFunction mysql_conditional_related_table_myisam;
PWConditionalRelatedFunction mysql_conditional_related_table_memory;
PWConditionalRelatedFunction mysql_conditional_related_table_mrg_myisam;
PWConditionalRelatedFunction mysql_conditional_related_table_innodb;
PWConditionalRelatedFunction mysql_conditional_related_table_bdb;
PWConditionalRelatedFunction mysql_conditional_related_table_ndb;
PWConditionalRelatedFunction mysql_conditional_related_table_example;
PWConditionalRelatedFunction mysql_conditional_related_table_archive;
PWConditionalRelatedFunction mysql_conditional_related_table_csv;
PWConditionalRelatedFunction mysql_conditional_related_table_blackhole;
PWConditionalRelatedFunction mysql_conditional_related_table_federated;
PWConditionalRelatedFunction mysql_conditional_related_table_ibmdb2i;
PWConditionalRelatedFunction mysql_conditional_related_table_performance_schema;

// One function for each MariaDB group. Most only forward to a common rule, but an engine can get a
// rule of its own without touching the builder.
PWConditionalRelatedFunction mariadb_conditional_related_table_innodb;
PWConditionalRelatedFunction mariadb_conditional_related_table_aria;
PWConditionalRelatedFunction mariadb_conditional_related_table_myisam;
PWConditionalRelatedFunction mariadb_conditional_related_table_archive;
PWConditionalRelatedFunction mariadb_conditional_related_table_blackhole;
PWConditionalRelatedFunction mariadb_conditional_related_table_csv;
PWConditionalRelatedFunction mariadb_conditional_related_table_federated;
PWConditionalRelatedFunction mariadb_conditional_related_table_memory;
PWConditionalRelatedFunction mariadb_conditional_related_table_mrg_myisam;
PWConditionalRelatedFunction mariadb_conditional_related_table_sphinx;
PWConditionalRelatedFunction mariadb_conditional_related_table_performance_schema;
PWConditionalRelatedFunction mariadb_conditional_related_table_cassandra;
PWConditionalRelatedFunction mariadb_conditional_related_table_connect;
PWConditionalRelatedFunction mariadb_conditional_related_table_spider;
PWConditionalRelatedFunction mariadb_conditional_related_table_oqgraph;
PWConditionalRelatedFunction mariadb_conditional_related_table_mroonga;

// Whether a difference in the option that the function names counts; true for any other property.
bool should_compare_table_storage_mysql(PWModelObjectProperty property, const PWModelTable* a, const PWModelTable* b);
// Used for MySQL's ISAM and MyISAM tables as well, through packKeysRule.
bool should_compare_table_packkeys_mariadb(PWModelObjectProperty property, const PWModelTable* a,
                                           const PWModelTable* b);
/// The row formats that the engine of `a` does not tell apart are the same.
bool should_compare_table_rowformat_mysql(PWModelObjectProperty property, const PWModelTable* a, const PWModelTable* b,
                                          int version);
// Reads both tables when the property is the row format, so neither may be null then. At version
// 100050 a MyISAM table uses the entry of 100000, where only differences to or from DYNAMIC count:
// FIXED against COMPACT gives false. Versions before the first entry give true.
bool should_compare_table_rowformat_mariadb(PWModelObjectProperty property, const PWModelTable* a,
                                            const PWModelTable* b, int version);
