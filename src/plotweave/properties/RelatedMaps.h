#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plotweave/model/PWModelObject.h"

// A comparison of two objects looks only at their *related properties*: those that the database supports for objects
// of that sort, less those whose difference is only the server's way of spelling the same thing. There is one map for
// each kind of object and database. It is built on first use and then only read, for the life of the process.

/// Whether a property is worth comparing for the parameter's object, or pair of objects.
using PWConditionalRelatedFunction = bool(PWModelObjectProperty, PWModelObjectConditionParam);
/// Whether the parameter's two columns, whose types are spelt differently, have the same type.
using PWConditionalEquivalentFunction = bool(PWModelObjectConditionParam);

/// The two functions of a group. Either may be null, which accepts everything.
class PWModelObjectPropertiesCondition {
public:
    PWConditionalEquivalentFunction* getConditionalEquivalentFunctionPtr() const { return m_equivalent; }
    void setConditionalEquivalentFunctionPtr(PWConditionalEquivalentFunction* function) { m_equivalent = function; }
    PWConditionalRelatedFunction* getConditionalRelatedFunctionPtr() const { return m_related; }
    void setConditionalRelatedFunctionPtr(PWConditionalRelatedFunction* function) { m_related = function; }

    bool equivalent(PWModelObjectConditionParam param) const;
    /// Whether the database supports the property and the related function keeps it.
    bool match(PWModelObjectProperty property, DatabaseType type, PWModelObjectConditionParam param) const;

private:
    PWConditionalEquivalentFunction* m_equivalent = nullptr;
    PWConditionalRelatedFunction* m_related = nullptr;
};

namespace plotweave {

/// Which objects a group is for: a database and, where they matter, an edition and engine or type names.
class GroupKey {
public:
    /// Whether the key covers an object with that engine or type name. A null name is covered by any list of names.
    bool covers(DatabaseType type, ServerEdition edition, const char* name) const;
    /// Whether the key covers `other` with each of its names.
    bool containsGroup(const GroupKey& other) const;

protected:
    struct Criteria {
        bool edition;
        bool names;
    };

    GroupKey(DatabaseType type, ServerEdition edition, Criteria criteria, std::vector<std::string> names = {});

    /// Ignoring case; -1 when the key lacks the name.
    int indexOfName(std::string_view name) const;
    /// The editions of the other known databases are all alike.
    static bool hasEditions(DatabaseType type);

private:
    DatabaseType m_type;
    ServerEdition m_edition;
    Criteria m_criteria;
    std::vector<std::string> m_names;
};

}  // namespace plotweave

/// One group of a map: the properties that matter for some objects, and the condition that narrows them down.
class PWModelObjectPropertiesMap {
public:
    virtual ~PWModelObjectPropertiesMap() = default;

    void addRelatedProperty(PWModelObjectProperty property) { m_properties.push_back(property); }
    void addRelatedProperties(const PWModelObjectProperty* properties, int count);
    void setPropertiesConditionalEquivalentFunction(PWConditionalEquivalentFunction* function);
    void setPropertiesConditionalRelatedFunction(PWConditionalRelatedFunction* function);

    const std::vector<PWModelObjectProperty>* getRelatedProperties() const { return &m_properties; }
    const PWModelObjectPropertiesCondition* getPropertiesCondition() const { return &m_condition; }
    /// Null for a group that has no key.
    virtual const plotweave::GroupKey* key() const { return nullptr; }

private:
    std::vector<PWModelObjectProperty> m_properties;
    PWModelObjectPropertiesCondition m_condition;
};

/// The map of one kind of object and one database: groups, of which the first that fits counts, and the default
/// properties for objects that share no group.
class PWModelObjectPropertiesRelatedMaps {
public:
    explicit PWModelObjectPropertiesRelatedMaps(DatabaseType type) : m_type(type) {}
    virtual ~PWModelObjectPropertiesRelatedMaps() = default;

    /// Appends the properties to compare: those of the objects' group that its condition matches or, without a group,
    /// the supported default properties.
    virtual void getRelatedProperties(std::vector<PWModelObjectProperty>& out,
                                      PWModelObjectConditionParam param) const = 0;
    /// The number of groups.
    int getSize() const { return static_cast<int>(m_groups.size()); }

    // Building.

    /// Runs the builder of the map's database, if it has one.
    virtual void setupModelObjectPropertiesRelatedMaps() = 0;
    void addDefaultProperties(const PWModelObjectProperty* properties, int count);
    void setDefaultProperties(const PWModelObjectProperty* properties, int count);
    /// These complete the group added last.
    void setLastItemRelatedProperties(const PWModelObjectProperty* properties, int count);
    void setLastItemPropertiesConditionalEquivalentFunction(PWConditionalEquivalentFunction* function);
    void setLastItemPropertiesConditionalRelatedFunction(PWConditionalRelatedFunction* function);

protected:
    static constexpr int kNoGroup = -1;

    DatabaseType databaseType() const { return m_type; }
    const PWModelObjectPropertiesMap& groupAt(int index) const { return *m_groups[index]; }

    template <class Group>
    Group& appendGroup() {
        return static_cast<Group&>(*m_groups.emplace_back(std::make_unique<Group>()));
    }

    /// The first group whose key covers the given one, or `kNoGroup`.
    int findGroup(const plotweave::GroupKey& key) const;
    int findGroup(DatabaseType type, ServerEdition edition, const char* name = nullptr) const;

    void appendProperties(std::vector<PWModelObjectProperty>& out, int group, PWModelObjectConditionParam param) const;

private:
    DatabaseType m_type;
    std::vector<PWModelObjectProperty> m_defaultProperties;
    std::vector<std::unique_ptr<PWModelObjectPropertiesMap>> m_groups;
};

namespace plotweave {

template <class Key>
class KeyedGroup : public PWModelObjectPropertiesMap {
public:
    const Key* key() const override { return m_key ? &*m_key : nullptr; }

protected:
    std::optional<Key> m_key;
};

}  // namespace plotweave
