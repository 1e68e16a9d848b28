/*
 * Declares the maps that tell which properties count when two relations are compared. A related
 * map holds groups of properties, each with a key made from the database type and the edition.
 * Setup fills the groups through addRelationGroup, and getRelatedProperties later finds the
 * fitting one for a condition.
 */
#pragma once

#include "plotweave/properties/RelatedMaps.h"

/// The edition counts for SQL Server only.
class PWModelObjectPropertiesRelationGroup : public plotweave::GroupKey {
public:
    // The flags tell GroupKey what counts: the edition for types that have editions, and names for
    // no type, since relations have nothing like a table's engine.
    PWModelObjectPropertiesRelationGroup(DatabaseType type, ServerEdition edition)
        : GroupKey(type, edition, {.edition = hasEditions(type), .names = false}) {}
};

class PWModelObjectPropertiesMapRelation : public plotweave::KeyedGroup<PWModelObjectPropertiesRelationGroup> {
public:
    void addRelationGroup(DatabaseType type, ServerEdition edition) { m_key.emplace(type, edition); }
    const PWModelObjectPropertiesRelationGroup* getRelationGroup() const { return key(); }
};

class PWModelObjectPropertiesRelatedMapsRelation : public PWModelObjectPropertiesRelatedMaps {
public:
    using PWModelObjectPropertiesRelatedMaps::PWModelObjectPropertiesRelatedMaps;

    void setupModelObjectPropertiesRelatedMaps() override;
    void getRelatedProperties(std::vector<PWModelObjectProperty>& out,
                              PWModelObjectConditionParam param) const override;

    /// A group's position, or -1 for none.
    int getIndexOfRelationGroup(const PWModelObjectPropertiesRelationGroup& key) const { return findGroup(key); }
    // Builds the lookup from the map's type and the condition's edition, and gives -1 when the
    // condition holds no first relation.
    int getIndexOfEquivalentRelationGroups(PWModelObjectConditionParam param) const;

    void addRelationGroup(ServerEdition edition);
    // The pointer must reach propertyCount properties, which go to the group just added.
    void addRelationGroupAndProperties(ServerEdition edition, const PWModelObjectProperty* properties,
                                       int propertyCount);
};

/// Null for a type that names no database.
PWModelObjectPropertiesRelatedMapsRelation* pwGetModelObjectPropertiesRelatedMapsRelation(DatabaseType type);

void pwSetupModelObjectPropertiesRelatedMapsRelation_MySQL(PWModelObjectPropertiesRelatedMapsRelation* map);
void pwSetupModelObjectPropertiesRelatedMapsRelation_PostgreSQL(PWModelObjectPropertiesRelatedMapsRelation* map);
void pwSetupModelObjectPropertiesRelatedMapsRelation_Oracle(PWModelObjectPropertiesRelatedMapsRelation* map);
void pwSetupModelObjectPropertiesRelatedMapsRelation_SQLite(PWModelObjectPropertiesRelatedMapsRelation* map);
void pwSetupModelObjectPropertiesRelatedMapsRelation_SQLServer(PWModelObjectPropertiesRelatedMapsRelation* map);
void pwSetupModelObjectPropertiesRelatedMapsRelation_MariaDB(PWModelObjectPropertiesRelatedMapsRelation* map);

// The alias is a function type, so each line declares a function and a change to the alias changes
// them all. Oracle has none, as its builder passes none.
PWConditionalRelatedFunction mysql_conditional_related_relation;
PWConditionalRelatedFunction mariadb_conditional_related_relation;
PWConditionalRelatedFunction pgsql_conditional_related_relation;
PWConditionalRelatedFunction sqlite_conditional_related_relation;
PWConditionalRelatedFunction mssql_conditional_related_relation;
