#include "plotweave/properties/IndexMaps.h"

#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/properties/MapBuilding.h"

using namespace plotweave;

namespace {

using Indexes = ObjectPair<PWModelIndex, PWModelObjectTypeIndex>;

/// The method of an index that names none; empty when it is not known.
std::string_view defaultMethod(DatabaseType type, int serverVersion, const PWModelIndex& index) {
    if (type == DatabaseTypePostgreSQL) return "B-Tree";
    if (!index.getModelTable()) return {};
    const bool mysql = type == DatabaseTypeMySQL;
    if (mysql && serverVersion < version(3, 23)) return {};

    const TextView engine = index.getModelTable()->getTableType();
    if (isOneOf(engine, {"MEMORY", "HEAP"})) return "HASH";
    if (isOneOf(engine, {"NDB"})) return mysql && serverVersion >= version(5, 6) ? "HASH" : "BTREE";
    if (isOneOf(engine, {"MyISAM", "InnoDB"}) || (!mysql && isOneOf(engine, {"Aria"}))) return "BTREE";
    return {};
}

bool methodRule(Property property, ConditionParam param, DatabaseType type) {
    const auto [a, b] = Indexes(param);
    if (!a || !b || property != PropertyIndexMethod) return true;
    const std::string_view method = defaultMethod(type, param.version, *a);
    return method.empty() || method != defaultMethod(type, param.version, *b) ||
           !emptyAgainst(method, a->getMethod(), b->getMethod());
}

}  // namespace

void PWModelObjectPropertiesRelatedMapsIndex::setupModelObjectPropertiesRelatedMaps() {
    const Builders<PWModelObjectPropertiesRelatedMapsIndex> builders{
        pwSetupModelObjectPropertiesRelatedMapsIndex_MySQL,     pwSetupModelObjectPropertiesRelatedMapsIndex_PostgreSQL,
        pwSetupModelObjectPropertiesRelatedMapsIndex_Oracle,    pwSetupModelObjectPropertiesRelatedMapsIndex_SQLite,
        pwSetupModelObjectPropertiesRelatedMapsIndex_SQLServer, pwSetupModelObjectPropertiesRelatedMapsIndex_MariaDB,
    };
    builders.run(this, databaseType());
}

PWModelObjectPropertiesRelatedMapsIndex* pwGetModelObjectPropertiesRelatedMapsIndex(DatabaseType type) {
    return sharedMap<PWModelObjectPropertiesRelatedMapsIndex>(type);
}

int PWModelObjectPropertiesRelatedMapsIndex::getIndexOfEquivalentIndexGroups(ConditionParam param) const {
    return Indexes(param).a ? findGroup(databaseType(), param.edition) : kNoGroup;
}

void PWModelObjectPropertiesRelatedMapsIndex::getRelatedProperties(Properties& out, ConditionParam param) const {
    appendProperties(out, getIndexOfEquivalentIndexGroups(param), param);
}

void PWModelObjectPropertiesRelatedMapsIndex::addIndexGroup(ServerEdition edition) {
    appendGroup<PWModelObjectPropertiesMapIndex>().addIndexGroup(databaseType(), edition);
}

void PWModelObjectPropertiesRelatedMapsIndex::addIndexGroupAndProperties(ServerEdition edition,
                                                                         const Property* properties,
                                                                         int propertyCount) {
    addIndexGroup(edition);
    setLastItemRelatedProperties(properties, propertyCount);
}

static void openGroup(PWModelObjectPropertiesRelatedMapsIndex& map, const GroupRow& row) {
    map.addIndexGroup(row.edition);
}

void pwSetupModelObjectPropertiesRelatedMapsIndex_MySQL(PWModelObjectPropertiesRelatedMapsIndex* map) {
    installOneGroup(map, {PropertyIndexComment, PropertyIndexType, PropertyIndexMethod},
                    mysql_conditional_related_index);
}

void pwSetupModelObjectPropertiesRelatedMapsIndex_MariaDB(PWModelObjectPropertiesRelatedMapsIndex* map) {
    installOneGroup(map, {PropertyIndexComment, PropertyIndexType, PropertyIndexMethod},
                    mariadb_conditional_related_index);
}

void pwSetupModelObjectPropertiesRelatedMapsIndex_PostgreSQL(PWModelObjectPropertiesRelatedMapsIndex* map) {
    installOneGroup(map,
                    {PropertyIndexComment, PropertyIndexFillFactor, PropertyIndexBuffering, PropertyIndexFastUpdate,
                     PropertyIndexTablespace, PropertyIndexMethod, PropertyIndexUnique, PropertyIndexClustered,
                     PropertyIndexConstraint, PropertyIndexConcurrently},
                    pgsql_conditional_related_index);
}

void pwSetupModelObjectPropertiesRelatedMapsIndex_Oracle(PWModelObjectPropertiesRelatedMapsIndex* map) {
    installOneGroup(map,
                    {PropertyIndexType, PropertyIndexTablespace, PropertyIndexSchema, PropertyIndexParallelDegree});
}

void pwSetupModelObjectPropertiesRelatedMapsIndex_SQLite(PWModelObjectPropertiesRelatedMapsIndex* map) {
    installOneGroup(map, {PropertyIndexUnique});
}

void pwSetupModelObjectPropertiesRelatedMapsIndex_SQLServer(PWModelObjectPropertiesRelatedMapsIndex* map) {
    installEditions(map, {PropertyIndexComment, PropertyIndexType, PropertyIndexUnique}, nullptr,
                    {PropertyIndexType, PropertyIndexUnique}, nullptr);
}

bool mysql_conditional_related_index(Property p, ConditionParam c) { return methodRule(p, c, DatabaseTypeMySQL); }
bool mariadb_conditional_related_index(Property p, ConditionParam c) { return methodRule(p, c, DatabaseTypeMariaDB); }
bool pgsql_conditional_related_index(Property p, ConditionParam c) { return methodRule(p, c, DatabaseTypePostgreSQL); }
