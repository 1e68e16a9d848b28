#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plotweave/properties/RelatedMaps.h"

/// A data type under all its names; or, with an equivalent function, types that are the same only for some columns.
class PWModelObjectPropertiesMapField : public PWModelObjectPropertiesMap {
public:
    void addDataType(std::string name) { m_names.push_back(std::move(name)); }
    void addDataTypes(const std::string* names, int count) { m_names.insert(m_names.end(), names, names + count); }
    const std::vector<std::string>* getEquivalentTypes() const { return &m_names; }

private:
    std::vector<std::string> m_names;
};

/// Tells which columns have the same type, and which of their properties matter for it. Type names ignore case.
class PWModelObjectPropertiesRelatedMapsField : public PWModelObjectPropertiesRelatedMaps {
public:
    using PWModelObjectPropertiesRelatedMaps::PWModelObjectPropertiesRelatedMaps;

    void setupModelObjectPropertiesRelatedMaps() override;
    void getRelatedProperties(std::vector<PWModelObjectProperty>& out,
                              PWModelObjectConditionParam param) const override;

    /// Adds the positions of the groups that list the lower-case `name`, and sorts `out`.
    void getIndexesOfType(std::vector<int>& out, const std::string& name) const;
    /// The group of the parameter's column or pair of columns, or -1. For two different names, a group whose equivalent
    /// function accepts the pair goes before one that has no such function.
    int getIndexOfEquivalentTypes(PWModelObjectConditionParam param) const;
    /// Whether the parameter holds two columns that share a group or a type name.
    bool isDataTypeEquivalent(PWModelObjectConditionParam param) const;
    /// Replaces `out` by the names of that group, if there is one.
    void getEquivalentTypes(std::vector<std::string>& out, PWModelObjectConditionParam param) const;

    /// These append a group.
    void addDataTypes(const std::string* names, int count);
    void addDataTypesAndProperties(const std::string* names, int count, const PWModelObjectProperty* properties,
                                   int propertyCount);

private:
    struct IgnoringCase {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::span<const int> groupsOf(std::string_view name) const;

    std::unordered_map<std::string, std::vector<int>, IgnoringCase, IgnoringCase> m_groupsByName;
};

/// Null for a type that names no database.
PWModelObjectPropertiesRelatedMapsField* pwGetModelObjectPropertiesRelatedMapsField(DatabaseType type);

void pwSetupModelObjectPropertiesRelatedMapsField_MYSQL(PWModelObjectPropertiesRelatedMapsField* map);
void pwSetupModelObjectPropertiesRelatedMapsField_PostgreSQL(PWModelObjectPropertiesRelatedMapsField* map);
void pwSetupModelObjectPropertiesRelatedMapsField_Oracle(PWModelObjectPropertiesRelatedMapsField* map);
void pwSetupModelObjectPropertiesRelatedMapsField_SQLite(PWModelObjectPropertiesRelatedMapsField* map);
void pwSetupModelObjectPropertiesRelatedMapsField_SQLServer(PWModelObjectPropertiesRelatedMapsField* map);
void pwSetupModelObjectPropertiesRelatedMapsField_MariaDB(PWModelObjectPropertiesRelatedMapsField* map);
