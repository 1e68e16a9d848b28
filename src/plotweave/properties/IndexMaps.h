#pragma once

#include "plotweave/properties/RelatedMaps.h"

/// The edition counts for SQL Server only.
class PWModelObjectPropertiesIndexGroup : public plotweave::GroupKey {
public:
    PWModelObjectPropertiesIndexGroup(DatabaseType type, ServerEdition edition)
        : GroupKey(type, edition, {.edition = hasEditions(type), .names = false}) {}
};

class PWModelObjectPropertiesMapIndex : public plotweave::KeyedGroup<PWModelObjectPropertiesIndexGroup> {
public:
    void addIndexGroup(DatabaseType type, ServerEdition edition) { m_key.emplace(type, edition); }
    const PWModelObjectPropertiesIndexGroup* getIndexGroup() const { return key(); }
};

class PWModelObjectPropertiesRelatedMapsIndex : public PWModelObjectPropertiesRelatedMaps {
public:
    using PWModelObjectPropertiesRelatedMaps::PWModelObjectPropertiesRelatedMaps;

    void setupModelObjectPropertiesRelatedMaps() override;
    void getRelatedProperties(std::vector<PWModelObjectProperty>& out,
                              PWModelObjectConditionParam param) const override;

    /// A group's position, or -1 for none.
    int getIndexOfIndexGroup(const PWModelObjectPropertiesIndexGroup& key) const { return findGroup(key); }
    int getIndexOfEquivalentIndexGroups(PWModelObjectConditionParam param) const;

    void addIndexGroup(ServerEdition edition);
    void addIndexGroupAndProperties(ServerEdition edition, const PWModelObjectProperty* properties, int propertyCount);
};

/// Null for a type that names no database.
PWModelObjectPropertiesRelatedMapsIndex* pwGetModelObjectPropertiesRelatedMapsIndex(DatabaseType type);

void pwSetupModelObjectPropertiesRelatedMapsIndex_MySQL(PWModelObjectPropertiesRelatedMapsIndex* map);
void pwSetupModelObjectPropertiesRelatedMapsIndex_PostgreSQL(PWModelObjectPropertiesRelatedMapsIndex* map);
void pwSetupModelObjectPropertiesRelatedMapsIndex_Oracle(PWModelObjectPropertiesRelatedMapsIndex* map);
void pwSetupModelObjectPropertiesRelatedMapsIndex_SQLite(PWModelObjectPropertiesRelatedMapsIndex* map);
void pwSetupModelObjectPropertiesRelatedMapsIndex_SQLServer(PWModelObjectPropertiesRelatedMapsIndex* map);
void pwSetupModelObjectPropertiesRelatedMapsIndex_MariaDB(PWModelObjectPropertiesRelatedMapsIndex* map);

// These leave out the method when one index names none and the other names the one that the server then uses.
PWConditionalRelatedFunction mysql_conditional_related_index;
PWConditionalRelatedFunction mariadb_conditional_related_index;
PWConditionalRelatedFunction pgsql_conditional_related_index;
