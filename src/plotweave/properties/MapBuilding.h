#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/properties/RelatedMaps.h"

// What the builders and the conditions of all kinds share.

namespace plotweave {

using Property = PWModelObjectProperty;
using Properties = std::vector<Property>;
using ConditionParam = PWModelObjectConditionParam;

/// One row of a builder's table.
struct GroupRow {
    std::vector<std::string> names;  ///< Of engines or data types, for the kinds that have them.
    Properties properties;
    PWConditionalRelatedFunction* related = nullptr;
    PWConditionalEquivalentFunction* equivalent = nullptr;
    ServerEdition edition = ServerEditionOrdinary;
};

template <class List>
int countOf(const List& list) {
    return static_cast<int>(list.size());
}

/// Fills a map. Each kind supplies `openGroup(map, row)`, which appends a group with the row's key.
template <class Map, class Rows = std::initializer_list<GroupRow>>
void install(Map* map, const Properties& defaults, const Rows& rows) {
    map->setDefaultProperties(defaults.data(), countOf(defaults));
    for (const GroupRow& row : rows) {
        openGroup(*map, row);
        map->setLastItemRelatedProperties(row.properties.data(), countOf(row.properties));
        map->setLastItemPropertiesConditionalRelatedFunction(row.related);
        map->setLastItemPropertiesConditionalEquivalentFunction(row.equivalent);
    }
}

/// Fills a map in which one group, with the default properties, serves every object.
template <class Map>
void installOneGroup(Map* map, const Properties& properties, PWConditionalRelatedFunction* related = nullptr) {
    install(map, properties, {{{}, properties, related}});
}

/// Fills a SQL Server map, which has a group for each edition.
template <class Map>
void installEditions(Map* map, const Properties& ordinary, PWConditionalRelatedFunction* ordinaryRelated,
                     const Properties& azure, PWConditionalRelatedFunction* azureRelated) {
    install(map, ordinary, {{{}, ordinary, ordinaryRelated}, {{}, azure, azureRelated, nullptr, ServerEditionAzure}});
}

template <class Map>
struct Builders {
    using Builder = void (*)(Map*);
    Builder mysql, postgresql, oracle, sqlite, sqlServer, mariadb;

    void run(Map* map, DatabaseType type) const {
        switch (type) {
            case DatabaseTypeMySQL: return mysql(map);
            case DatabaseTypePostgreSQL: return postgresql(map);
            case DatabaseTypeOracle: return oracle(map);
            case DatabaseTypeSQLite: return sqlite(map);
            case DatabaseTypeSQLServer: return sqlServer(map);
            case DatabaseTypeMariaDB: return mariadb(map);
            default: return;
        }
    }
};

/// The process's one map of that kind and database; null for a type that names no database.
template <class Map>
Map* sharedMap(DatabaseType type) {
    // Never freed, so that a host's static model can still use them while the process exits.
    static std::array<Map*, DatabaseTypeMariaDB + 1> maps{};
    if (type < DatabaseTypeMySQL || type > DatabaseTypeMariaDB) return nullptr;
    Map*& map = maps[type];
    if (!map) {
        map = new Map(type);
        map->setupModelObjectPropertiesRelatedMaps();
    }
    return map;
}

/// A parameter's two objects; each is null when it is missing or of another kind.
template <class Object, PWModelObjectType kind>
struct ObjectPair {
    explicit ObjectPair(const ConditionParam& param) : a(narrow(param.object)), b(narrow(param.otherObject)) {}

    bool complete() const { return a && b; }
    /// Whether `test` holds for the first object or for the second, as far as they are there.
    template <class Test>
    bool any(Test test) const {
        return (a && test(a)) || (b && test(b));
    }
    /// Whether both are there and `test` holds for them in one order or the other.
    template <class Test>
    bool eitherWay(Test test) const {
        return complete() && (test(a, b) || test(b, a));
    }

    Object* a;
    Object* b;

private:
    static Object* narrow(PWModelObject* object) {
        return object && object->getObjectType() == kind ? static_cast<Object*>(object) : nullptr;
    }
};

/// Whether one text is empty and the other is the word that the server reports for that.
inline bool emptyAgainst(TextView word, TextView a, TextView b) {
    return (a.empty() && pwEqualStringsCI(b, word)) || (b.empty() && pwEqualStringsCI(a, word));
}

/// Ignoring case.
inline bool isOneOf(TextView text, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        if (pwEqualStringsCI(text, word)) return true;
    }
    return false;
}

}  // namespace plotweave
