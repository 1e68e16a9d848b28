/*
 * Holds the per-database choice of relation properties to compare. A map is filled once its setup
 * override picks the builder for its database type; the builder installs a list of properties and,
 * except for Oracle, a conditional function. A lookup finds the group from the map's own type and
 * the edition in the condition, and appendProperties does the rest. The conditional functions
 * answer for one property at a time: true keeps it in the comparison, false drops it.
 */
#include "plotweave/properties/RelationMaps.h"

#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/properties/MapBuilding.h"

using namespace plotweave;

namespace {

using Relations = ObjectPair<PWModelRelation, PWModelObjectTypeRelation>;

/// The two ends, which count everywhere, around the options that a database has.
Properties endsAnd(std::initializer_list<Property> options) {
    // The options keep the order in which they are given, between the first four ends and the
    // target table; nothing is sorted. Oracle's two options thus make a list of seven.
    Properties properties = {PropertyRelationTargetFields, PropertyRelationTargetSchema, PropertyRelationSourceTable,
                             PropertyRelationSourceFields};
    for (const Property option : options) properties.push_back(option);
    properties.push_back(PropertyRelationTargetTable);
    return properties;
}

// With either relation missing there is no pair to weigh, so every property stays. Otherwise the
// result of emptyAgainst is negated: when it holds for the two actions and the database's default
// action, the property drops out.
bool actionRule(Property property, ConditionParam param, const char* defaultAction) {
    const auto [a, b] = Relations(param);
    if (!a || !b) return true;
    switch (property) {
        case PropertyRelationOnDelete: return !emptyAgainst(defaultAction, a->getOnDelete(), b->getOnDelete());
        case PropertyRelationOnUpdate: return !emptyAgainst(defaultAction, a->getOnUpdate(), b->getOnUpdate());
        default: return true;
    }
}

}  // namespace

void PWModelObjectPropertiesRelatedMapsRelation::setupModelObjectPropertiesRelatedMaps() {
    // Builders are matched to databases by position. They share one signature, so the compiler
    // accepts two swapped entries and the maps end up with each other's properties.
    const Builders<PWModelObjectPropertiesRelatedMapsRelation> builders{
        pwSetupModelObjectPropertiesRelatedMapsRelation_MySQL,
        pwSetupModelObjectPropertiesRelatedMapsRelation_PostgreSQL,
        pwSetupModelObjectPropertiesRelatedMapsRelation_Oracle,
        pwSetupModelObjectPropertiesRelatedMapsRelation_SQLite,
        pwSetupModelObjectPropertiesRelatedMapsRelation_SQLServer,
        pwSetupModelObjectPropertiesRelatedMapsRelation_MariaDB,
    };
    builders.run(this, databaseType());
}

PWModelObjectPropertiesRelatedMapsRelation* pwGetModelObjectPropertiesRelatedMapsRelation(DatabaseType type) {
    return sharedMap<PWModelObjectPropertiesRelatedMapsRelation>(type);
}

// The second relation is not looked at, because the group depends on the database and the edition
// alone.
int PWModelObjectPropertiesRelatedMapsRelation::getIndexOfEquivalentRelationGroups(ConditionParam param) const {
    return Relations(param).a ? findGroup(databaseType(), param.edition) : kNoGroup;
}

void PWModelObjectPropertiesRelatedMapsRelation::getRelatedProperties(Properties& out, ConditionParam param) const {
    appendProperties(out, getIndexOfEquivalentRelationGroups(param), param);
}

// The type comes from the map, so callers cannot key a group for another database.
void PWModelObjectPropertiesRelatedMapsRelation::addRelationGroup(ServerEdition edition) {
    appendGroup<PWModelObjectPropertiesMapRelation>().addRelationGroup(databaseType(), edition);
}

void PWModelObjectPropertiesRelatedMapsRelation::addRelationGroupAndProperties(ServerEdition edition,
                                                                               const Property* properties,
                                                                               int propertyCount) {
    // The group has to be there first, because the properties go to the last item.
    addRelationGroup(edition);
    setLastItemRelatedProperties(properties, propertyCount);
}

// The counterpart of the table version in TableBuilding.h. It takes no names from the row, as the
// key of a relation uses none.
static void openGroup(PWModelObjectPropertiesRelatedMapsRelation& map, const GroupRow& row) {
    map.addRelationGroup(row.edition);
}

void pwSetupModelObjectPropertiesRelatedMapsRelation_MySQL(PWModelObjectPropertiesRelatedMapsRelation* map) {
    installOneGroup(map, endsAnd({PropertyRelationOnUpdate, PropertyRelationOnDelete}),
                    mysql_conditional_related_relation);
}

void pwSetupModelObjectPropertiesRelatedMapsRelation_MariaDB(PWModelObjectPropertiesRelatedMapsRelation* map) {
    installOneGroup(map, endsAnd({PropertyRelationOnUpdate, PropertyRelationOnDelete}),
                    mariadb_conditional_related_relation);
}

void pwSetupModelObjectPropertiesRelatedMapsRelation_PostgreSQL(PWModelObjectPropertiesRelatedMapsRelation* map) {
    installOneGroup(map,
                    endsAnd({PropertyRelationOnUpdate, PropertyRelationOnDelete, PropertyRelationMatchFull,
                             PropertyRelationDeferrable, PropertyRelationDeferred}),
                    pgsql_conditional_related_relation);
}

void pwSetupModelObjectPropertiesRelatedMapsRelation_Oracle(PWModelObjectPropertiesRelatedMapsRelation* map) {
    // Oracle has no ON UPDATE action for foreign keys, so only the delete action is listed.
    installOneGroup(map, endsAnd({PropertyRelationOnDelete, PropertyRelationEnable}));
}

void pwSetupModelObjectPropertiesRelatedMapsRelation_SQLite(PWModelObjectPropertiesRelatedMapsRelation* map) {
    installOneGroup(map, endsAnd({PropertyRelationOnUpdate, PropertyRelationOnDelete, PropertyRelationDeferred}),
                    sqlite_conditional_related_relation);
}

void pwSetupModelObjectPropertiesRelatedMapsRelation_SQLServer(PWModelObjectPropertiesRelatedMapsRelation* map) {
    // Each list is followed by its conditional function. Only the first list has
    // PropertyRelationNotForReplication; the function is the same for both.
    installEditions(map,
                    endsAnd({PropertyRelationOnUpdate, PropertyRelationOnDelete, PropertyRelationEnable,
                             PropertyRelationNotForReplication}),
                    mssql_conditional_related_relation,
                    endsAnd({PropertyRelationOnUpdate, PropertyRelationOnDelete, PropertyRelationEnable}),
                    mssql_conditional_related_relation);
}

// The string is the action that the database applies when none is written. It must fit the
// database, or actionRule weighs the pair against the wrong default.
bool mysql_conditional_related_relation(Property p, ConditionParam c) { return actionRule(p, c, "RESTRICT"); }
bool mariadb_conditional_related_relation(Property p, ConditionParam c) { return actionRule(p, c, "RESTRICT"); }
bool sqlite_conditional_related_relation(Property p, ConditionParam c) { return actionRule(p, c, "NO ACTION"); }
bool mssql_conditional_related_relation(Property p, ConditionParam c) { return actionRule(p, c, "NO ACTION"); }

bool pgsql_conditional_related_relation(Property property, ConditionParam param) {
    const auto [a, b] = Relations(param);
    // One deferred side is enough: false and true keep the property, false and false drop it. With
    // a relation missing, actionRule takes over and returns true.
    if (a && b && property == PropertyRelationDeferred) return a->getDeferred() || b->getDeferred();
    return actionRule(property, param, "NO ACTION");
}
