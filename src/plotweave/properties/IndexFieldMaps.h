#pragma once

#include <string>

#include "plotweave/properties/RelatedMaps.h"

/// Keyed by the data type of the indexed column, where the database cares about it.
class PWModelObjectPropertiesIndexFieldGroup : public plotweave::GroupKey {
public:
    PWModelObjectPropertiesIndexFieldGroup(DatabaseType type, ServerEdition edition, std::string name);
    PWModelObjectPropertiesIndexFieldGroup(DatabaseType type, ServerEdition edition, const std::string* names,
                                           int count);

    int indexOfDataType(const std::string& name) const { return indexOfName(name); }
};

class PWModelObjectPropertiesMapIndexField : public plotweave::KeyedGroup<PWModelObjectPropertiesIndexFieldGroup> {
public:
    void addIndexFieldGroup(DatabaseType type, ServerEdition edition, const std::string* names, int count) {
        m_key.emplace(type, edition, names, count);
    }
    const PWModelObjectPropertiesIndexFieldGroup* getIndexFieldGroup() const { return key(); }
};

class PWModelObjectPropertiesRelatedMapsIndexField : public PWModelObjectPropertiesRelatedMaps {
public:
    using PWModelObjectPropertiesRelatedMaps::PWModelObjectPropertiesRelatedMaps;

    void setupModelObjectPropertiesRelatedMaps() override;
    void getRelatedProperties(std::vector<PWModelObjectProperty>& out,
                              PWModelObjectConditionParam param) const override;

    /// A group's position, or -1 for none.
    int getIndexOfIndexFieldGroup(const PWModelObjectPropertiesIndexFieldGroup& key) const { return findGroup(key); }
    int getIndexOfEquivalentIndexFieldGroups(PWModelObjectConditionParam param) const;

    void addIndexFieldGroup(ServerEdition edition, const std::string* names, int count);
    void addIndexFieldGroupAndProperties(ServerEdition edition, const std::string* names, int count,
                                         const PWModelObjectProperty* properties, int propertyCount);
};

/// Null for a type that names no database.
PWModelObjectPropertiesRelatedMapsIndexField* pwGetModelObjectPropertiesRelatedMapsIndexField(DatabaseType type);

void pwSetupModelObjectPropertiesRelatedMapsIndexField_MySQL(PWModelObjectPropertiesRelatedMapsIndexField* map);
void pwSetupModelObjectPropertiesRelatedMapsIndexField_PostgreSQL(PWModelObjectPropertiesRelatedMapsIndexField* map);
void pwSetupModelObjectPropertiesRelatedMapsIndexField_Oracle(PWModelObjectPropertiesRelatedMapsIndexField* map);
void pwSetupModelObjectPropertiesRelatedMapsIndexField_SQLite(PWModelObjectPropertiesRelatedMapsIndexField* map);
void pwSetupModelObjectPropertiesRelatedMapsIndexField_SQLServer(PWModelObjectPropertiesRelatedMapsIndexField* map);
void pwSetupModelObjectPropertiesRelatedMapsIndexField_MariaDB(PWModelObjectPropertiesRelatedMapsIndexField* map);

PWConditionalRelatedFunction pgsql_conditional_index_field_without_collation;
PWConditionalRelatedFunction pgsql_conditional_index_field_with_collation;
PWConditionalRelatedFunction mssql_conditional_related_order;
