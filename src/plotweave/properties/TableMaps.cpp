/*
 * Chooses the table properties to compare for each database and holds the builders and conditional
 * functions of PostgreSQL, Oracle, SQLite and SQL Server. Setup runs the builder for the map's
 * type, which installs the property lists. A lookup then asks each table's model for its type and
 * edition, and the table for its engine, and yields a group only if both tables lead to the same
 * one. The conditional functions decide afterwards whether a single property stays.
 */
#include "plotweave/properties/TableMaps.h"

#include "plotweave/model/PWModel.h"
#include "plotweave/properties/TableBuilding.h"

using namespace plotweave;

// The names are the range from names to names + count, so the pointer must reach that many
// strings. SQL Server is excluded from the second test because its key goes by edition, not by
// names.
PWModelObjectPropertiesTableGroup::PWModelObjectPropertiesTableGroup(DatabaseType type, ServerEdition edition,
                                                                     const std::string* names, int count)
    : GroupKey(type, edition,
               {.edition = hasEditions(type),
                .names = isMySQLFamily(type) || (hasEditions(type) && type != DatabaseTypeSQLServer)},
               {names, names + count}) {}

void PWModelObjectPropertiesRelatedMapsTable::setupModelObjectPropertiesRelatedMaps() {
    // The order ties each builder to its database. All six have the same signature, so a swapped
    // pair compiles.
    const Builders<PWModelObjectPropertiesRelatedMapsTable> builders{
        pwSetupModelObjectPropertiesRelatedMapsTable_MySQL,     pwSetupModelObjectPropertiesRelatedMapsTable_PostgreSQL,
        pwSetupModelObjectPropertiesRelatedMapsTable_Oracle,    pwSetupModelObjectPropertiesRelatedMapsTable_SQLite,
        pwSetupModelObjectPropertiesRelatedMapsTable_SQLServer, pwSetupModelObjectPropertiesRelatedMapsTable_MariaDB,
    };
    builders.run(this, databaseType());
}

PWModelObjectPropertiesRelatedMapsTable* pwGetModelObjectPropertiesRelatedMapsTable(DatabaseType type) {
    return sharedMap<PWModelObjectPropertiesRelatedMapsTable>(type);
}

int PWModelObjectPropertiesRelatedMapsTable::getIndexOfEquivalentTableGroups(ConditionParam param) const {
    const auto groupOf = [this](const PWModelTable& table) {
        // A table outside a model has no database type or edition to search with, so it belongs to
        // no group.
        const PWModel* model = table.getModel();
        return model ? findGroup(model->getDatabaseType(), model->getServerEdition(), table.getTableType()) : kNoGroup;
    };
    const auto [a, b] = Tables(param);
    if (!a) return kNoGroup;
    const int group = groupOf(*a);
    // With one table its own group is the answer. With two, a MyISAM and an InnoDB table give
    // different groups and so kNoGroup, while a memory and a heap table meet in one group.
    return !b || groupOf(*b) == group ? group : kNoGroup;
}

void PWModelObjectPropertiesRelatedMapsTable::getRelatedProperties(Properties& out, ConditionParam param) const {
    appendProperties(out, getIndexOfEquivalentTableGroups(param), param);
}

void PWModelObjectPropertiesRelatedMapsTable::addTableGroup(ServerEdition edition, const std::string* names,
                                                            int count) {
    appendGroup<PWModelObjectPropertiesMapTable>().addTableGroup(databaseType(), edition, names, count);
}

void PWModelObjectPropertiesRelatedMapsTable::addTableGroupAndProperties(ServerEdition edition,
                                                                         const std::string* names, int count,
                                                                         const Property* properties,
                                                                         int propertyCount) {
    // Must come before the properties, which are set on the last item.
    addTableGroup(edition, names, count);
    setLastItemRelatedProperties(properties, propertyCount);
}

void pwSetupModelObjectPropertiesRelatedMapsTable_PostgreSQL(PWModelObjectPropertiesRelatedMapsTable* map) {
    installOneGroup(map,
                    {PropertyTableTablespace, PropertyTableUnlogged, PropertyTableOwner, PropertyTableInheritFrom,
                     PropertyTableHasOids, PropertyTableFillFactor, PropertyTableComment},
                    pgsql_conditional_related_table_all);
}

void pwSetupModelObjectPropertiesRelatedMapsTable_Oracle(PWModelObjectPropertiesRelatedMapsTable* map) {
    installOneGroup(map,
                    {PropertyTableTablespace, PropertyTableLogging, PropertyTableCompression,
                     PropertyTableCompressionOption, PropertyTableCache, PropertyTableParallel,
                     PropertyTableParallelDegree, PropertyTableRowMovement, PropertyTableComment},
                    oracle_conditional_related_table_all);
}

void pwSetupModelObjectPropertiesRelatedMapsTable_SQLite(PWModelObjectPropertiesRelatedMapsTable* map) {
    installOneGroup(map, {PropertyTableAutoIncValue, PropertyTableOnConflict, PropertyTableWithoutRowID});
}

void pwSetupModelObjectPropertiesRelatedMapsTable_SQLServer(PWModelObjectPropertiesRelatedMapsTable* map) {
    // The second list lacks lock escalation and the change tracking options. The conditional
    // function treats only properties from these apart, so the second list needs none and passes
    // nullptr.
    installEditions(
        map,
        {PropertyTableIdentitySeed, PropertyTableIdentityInc, PropertyTableNotForReplication, PropertyTableAutoIncValue,
         PropertyTableLockEscalation, PropertyTableChangeTracking, PropertyTableTrackColumnUpdated,
         PropertyTableComment},
        mssql_conditional_related_table_default,
        {PropertyTableIdentitySeed, PropertyTableIdentityInc, PropertyTableAutoIncValue, PropertyTableComment},
        nullptr);
}

// Neither argument is read, so every listed property stays.
bool pgsql_conditional_related_table_all(Property /*property*/, ConditionParam /*param*/) { return true; }

bool oracle_conditional_related_table_all(Property property, ConditionParam param) {
    const auto [a, b] = Tables(param);
    // Only the first table is required here. The second may still be null in the cases below, so
    // each of them tests it before use.
    if (!a) return true;
    switch (property) {
        // A degree means nothing without parallel on. If one side has it off, the degree drops out
        // and the difference shows through PropertyTableParallel alone.
        case PropertyTableParallelDegree: return a->getParallel() && (!b || b->getParallel());
        case PropertyTableCompressionOption:
            // The option hangs on compression in the same way: a compressed table against an
            // uncompressed one gives false, and PropertyTableCompression carries the difference.
            // BASIC is weighed only once both sides are compressed.
            if (!a->getCompression()) return false;
            return !b || (b->getCompression() &&
                          !emptyAgainst("BASIC", a->getCompressionOption(), b->getCompressionOption()));
        // A single table has no other value to weigh against the default, so the property stays.
        case PropertyTableCache: return !b || !emptyAgainst("NOCACHE", a->getCache(), b->getCache());
        case PropertyTableLogging: return !b || !emptyAgainst("LOGGING", a->getLogging(), b->getLogging());
        default: return true;
    }
}

bool mssql_conditional_related_table_default(Property property, ConditionParam param) {
    const auto [a, b] = Tables(param);
    if (!a) return true;
    switch (property) {
        // Column tracking depends on change tracking, so it stays only if each table present has
        // that on.
        case PropertyTableTrackColumnUpdated: return a->getChangeTracking() && (!b || b->getChangeTracking());
        case PropertyTableLockEscalation:
            return !b || !emptyAgainst("TABLE", a->getLockEscalation(), b->getLockEscalation());
        default: return true;
    }
}
