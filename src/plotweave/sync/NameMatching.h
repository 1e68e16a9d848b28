#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/PWModelObject.h"

// How an object of one model finds its counterpart in another. An object without a name matches nothing.

class PWModelIndex;
class PWModelRelation;
class PWModelUnique;

namespace plotweave {

/// The schema of a table or view; `defaultSchema` for one that lies in none, and for every other kind.
std::string matchingSchema(const PWModelObject& object, const std::string& defaultSchema);
bool isCounterpart(const PWModelObject& candidate, const PWModelObject& object, bool caseSensitive,
                   const std::string& defaultSchema);

/// The objects of one table that share a name, as SQLite's may, and the text that creates them all.
template <class T>
struct NameGroup {
    std::vector<T*> members;
    std::string text;
};

/// The position of the first group whose first member has that name, or -1.
template <class T>
int findGroupByName(const std::vector<NameGroup<T>>* groups, const char* name, bool caseSensitive) {
    if (!groups || pwEmptyString(name)) return -1;
    const auto found = std::ranges::find_if(*groups, [&](const NameGroup<T>& group) {
        return !group.members.empty() && pwEqualStrings(group.members.front()->nameText(), name, caseSensitive);
    });
    return found == groups->end() ? -1 : static_cast<int>(found - groups->begin());
}

}  // namespace plotweave

/// The first object of `list` that has the name of `object` and, for tables and views, its schema; null when there is
/// none, or no list. `defaultSchema` stands in for a missing schema on both sides.
template <class List>
std::ranges::range_value_t<List> pwFindModelObjectByName(const List* list, const PWModelObject* object,
                                                         bool caseSensitive, const std::string& defaultSchema) {
    if (!list || !object) return nullptr;
    const auto found = std::ranges::find_if(*list, [&](const auto* candidate) {
        return plotweave::isCounterpart(*candidate, *object, caseSensitive, defaultSchema);
    });
    return found == list->end() ? nullptr : *found;
}

/// The position of that very object; -1 when the list lacks it or is null.
template <class List, class T>
long pwVectorFindObject(const List* list, const T* object) {
    if (!list) return -1;
    const auto found = std::ranges::find(*list, object);
    return found == list->end() ? -1 : static_cast<long>(found - list->begin());
}

// `plotweave::findGroupByName` for each kind that is compared in groups.
int findConsolidatedRelationsByName(const std::vector<plotweave::NameGroup<PWModelRelation>>* groups, const char* name,
                                    bool caseSensitive);
int findConsolidatedUniquesByName(const std::vector<plotweave::NameGroup<PWModelUnique>>* groups, const char* name,
                                  bool caseSensitive);
int findConsolidatedIndexsByName(const std::vector<plotweave::NameGroup<PWModelIndex>>* groups, const char* name,
                                 bool caseSensitive);

namespace plotweave {

/// Answers as `pwFindModelObjectByName` does for a model's tables or views, without walking them.
template <class T>
class CounterpartIndex {
public:
    CounterpartIndex(std::span<T* const> objects, bool caseSensitive, const std::string& defaultSchema)
        : m_caseSensitive(caseSensitive), m_defaultSchema(defaultSchema) {
        m_candidates.reserve(objects.size());
        for (T* object : objects) m_candidates[keyOf(*object)].push_back(object);
    }

    T* find(const T* object) const {
        const auto found = m_candidates.find(keyOf(*object));
        if (found == m_candidates.end()) return nullptr;
        return pwFindModelObjectByName(&found->second, object, m_caseSensitive, m_defaultSchema);
    }
    /// The first whose name and schema differ from those of `object` in their letter case at most.
    T* findFolded(const T* object) const {
        const auto found = m_candidates.find(keyOf(*object));
        return found == m_candidates.end() ? nullptr : found->second.front();
    }

private:
    std::string keyOf(const T& object) const {
        return pwToLower(matchingSchema(object, m_defaultSchema) + '.' + object.nameText());
    }

    bool m_caseSensitive;
    std::string m_defaultSchema;
    std::unordered_map<std::string, std::vector<T*>> m_candidates;
};

}  // namespace plotweave
