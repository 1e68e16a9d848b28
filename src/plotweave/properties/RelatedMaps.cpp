#include "plotweave/properties/RelatedMaps.h"

#include <algorithm>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PropertySupport.h"

using plotweave::GroupKey;

namespace {

/// The position of the first element that `accepts`, or -1.
template <class List, class Predicate>
int positionOf(const List& list, Predicate accepts) {
    const auto found = std::find_if(list.begin(), list.end(), accepts);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

bool PWModelObjectPropertiesCondition::equivalent(PWModelObjectConditionParam param) const {
    return !m_equivalent || m_equivalent(param);
}

bool PWModelObjectPropertiesCondition::match(PWModelObjectProperty property, DatabaseType type,
                                             PWModelObjectConditionParam param) const {
    return pwSupportModelObjectProperty(PWModelLevelPhysical, type, param.version, param.edition, property) &&
           (!m_related || m_related(property, param));
}

GroupKey::GroupKey(DatabaseType type, ServerEdition edition, Criteria criteria, std::vector<std::string> names)
    : m_type(type), m_edition(edition), m_criteria(criteria), m_names(std::move(names)) {}

bool GroupKey::covers(DatabaseType type, ServerEdition edition, const char* name) const {
    return type == m_type && (!m_criteria.edition || edition == m_edition) &&
           (!m_criteria.names || !name || indexOfName(name) >= 0);
}

bool GroupKey::containsGroup(const GroupKey& other) const {
    const auto coversName = [&](const std::string& name) {
        return covers(other.m_type, other.m_edition, name.c_str());
    };
    return covers(other.m_type, other.m_edition, nullptr) && std::ranges::all_of(other.m_names, coversName);
}

int GroupKey::indexOfName(std::string_view name) const {
    return positionOf(m_names, [name](const std::string& own) { return pwEqualStringsCI(own, name); });
}

bool GroupKey::hasEditions(DatabaseType type) {
    return type == DatabaseTypeSQLServer || type < DatabaseTypeMySQL || type > DatabaseTypeMariaDB;
}

void PWModelObjectPropertiesMap::addRelatedProperties(const PWModelObjectProperty* properties, int count) {
    m_properties.insert(m_properties.end(), properties, properties + count);
}

void PWModelObjectPropertiesMap::setPropertiesConditionalEquivalentFunction(PWConditionalEquivalentFunction* function) {
    m_condition.setConditionalEquivalentFunctionPtr(function);
}

void PWModelObjectPropertiesMap::setPropertiesConditionalRelatedFunction(PWConditionalRelatedFunction* function) {
    m_condition.setConditionalRelatedFunctionPtr(function);
}

void PWModelObjectPropertiesRelatedMaps::addDefaultProperties(const PWModelObjectProperty* properties, int count) {
    m_defaultProperties.insert(m_defaultProperties.end(), properties, properties + count);
}

void PWModelObjectPropertiesRelatedMaps::setDefaultProperties(const PWModelObjectProperty* properties, int count) {
    m_defaultProperties.assign(properties, properties + count);
}

void PWModelObjectPropertiesRelatedMaps::setLastItemRelatedProperties(const PWModelObjectProperty* properties,
                                                                      int count) {
    if (!m_groups.empty()) m_groups.back()->addRelatedProperties(properties, count);
}

void PWModelObjectPropertiesRelatedMaps::setLastItemPropertiesConditionalEquivalentFunction(
    PWConditionalEquivalentFunction* function) {
    if (!m_groups.empty()) m_groups.back()->setPropertiesConditionalEquivalentFunction(function);
}

void PWModelObjectPropertiesRelatedMaps::setLastItemPropertiesConditionalRelatedFunction(
    PWConditionalRelatedFunction* function) {
    if (!m_groups.empty()) m_groups.back()->setPropertiesConditionalRelatedFunction(function);
}

int PWModelObjectPropertiesRelatedMaps::findGroup(const GroupKey& key) const {
    return positionOf(m_groups, [&](const auto& group) { return group->key() && group->key()->containsGroup(key); });
}

int PWModelObjectPropertiesRelatedMaps::findGroup(DatabaseType type, ServerEdition edition, const char* name) const {
    return positionOf(m_groups,
                      [&](const auto& group) { return group->key() && group->key()->covers(type, edition, name); });
}

void PWModelObjectPropertiesRelatedMaps::appendProperties(std::vector<PWModelObjectProperty>& out, int group,
                                                          PWModelObjectConditionParam param) const {
    const bool found = group != kNoGroup;
    const auto& candidates = found ? *groupAt(group).getRelatedProperties() : m_defaultProperties;
    const auto condition = found ? *groupAt(group).getPropertiesCondition() : PWModelObjectPropertiesCondition();
    if (out.empty()) out.reserve(candidates.size());
    for (const PWModelObjectProperty property : candidates) {
        if (condition.match(property, m_type, param)) out.push_back(property);
    }
}
