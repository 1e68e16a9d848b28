/*
 * Declares the map that holds the property groups of views, the key and group types it is built
 * from, and the setup and condition functions for each database. A map is filled by
 * setupModelObjectPropertiesRelatedMaps, which runs the setup function for its database type.
 * After that, getRelatedProperties picks a group by that type and the edition in the parameter.
 */
#pragma once

#include <string>

#include "plotweave/properties/RelatedMaps.h"

/// The edition counts for every database.
class PWModelObjectPropertiesViewGroup : public plotweave::GroupKey {
public:
    // Fixing the edition flag here, whatever the type, lets SQL Server keep two groups with
    // different property lists under one database type.
    PWModelObjectPropertiesViewGroup(DatabaseType type, ServerEdition edition)
        : GroupKey(type, edition, {.edition = true, .names = false}) {}
};

class PWModelObjectPropertiesMapView : public plotweave::KeyedGroup<PWModelObjectPropertiesViewGroup> {
public:
    // The key is set after the group has been appended, not by a constructor, so this call has to
    // follow before the group can be found by its key.
    void addViewGroup(DatabaseType type, ServerEdition edition) { m_key.emplace(type, edition); }
    const PWModelObjectPropertiesViewGroup* getViewGroup() const { return key(); }
};

class PWModelObjectPropertiesRelatedMapsView : public PWModelObjectPropertiesRelatedMaps {
public:
    using PWModelObjectPropertiesRelatedMaps::PWModelObjectPropertiesRelatedMaps;

    void setupModelObjectPropertiesRelatedMaps() override;
    void getRelatedProperties(std::vector<PWModelObjectProperty>& out,
                              PWModelObjectConditionParam param) const override;

    /// A group's position, or -1 for none.
    int getIndexOfViewGroup(const PWModelObjectPropertiesViewGroup& key) const { return findGroup(key); }

    void addViewGroup(ServerEdition edition);
    // Expects `properties` to point to `propertyCount` entries, which go to the group that this
    // same call opens.
    void addViewGroupAndProperties(ServerEdition edition, const PWModelObjectProperty* properties, int propertyCount);
};

/// Null for a type that names no database.
PWModelObjectPropertiesRelatedMapsView* pwGetModelObjectPropertiesRelatedMapsView(DatabaseType type);

void pwSetupModelObjectPropertiesRelatedMapsView_MySQL(PWModelObjectPropertiesRelatedMapsView* map);
void pwSetupModelObjectPropertiesRelatedMapsView_PostgreSQL(PWModelObjectPropertiesRelatedMapsView* map);
void pwSetupModelObjectPropertiesRelatedMapsView_Oracle(PWModelObjectPropertiesRelatedMapsView* map);
void pwSetupModelObjectPropertiesRelatedMapsView_SQLite(PWModelObjectPropertiesRelatedMapsView* map);
void pwSetupModelObjectPropertiesRelatedMapsView_SQLServer(PWModelObjectPropertiesRelatedMapsView* map);
void pwSetupModelObjectPropertiesRelatedMapsView_MariaDB(PWModelObjectPropertiesRelatedMapsView* map);

// The alias names a function type, so these lines declare functions, not variables. Their
// definitions must keep the matching signature.
PWConditionalRelatedFunction mysql_conditional_related_view_all;
PWConditionalRelatedFunction mariadb_conditional_related_view_all;
PWConditionalRelatedFunction pgsql_conditional_related_view_all;
PWConditionalRelatedFunction oracle_conditional_related_view_all;
PWConditionalRelatedFunction sqlite_conditional_related_view_all;
PWConditionalRelatedFunction sqlserver_conditional_related_view_all;
PWConditionalRelatedFunction azure_conditional_related_view_all;

/// Removes white space from the start of a SELECT text, and white space and semicolons from its end.
void pwTrimViewSQL(std::string& text);
// Leaves its argument as it is and returns a new string, which is empty for a text of only white
// space and semicolons.
std::string pwTrimViewSQLAsString(const std::string& text);
