#include "plotweave/sql/DependencyOrder.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {
namespace {

/// For each position, the positions that must come before it.
using Predecessors = std::vector<std::vector<std::size_t>>;

/// Tarjan's algorithm, which finishes each cycle, or lone node, after all that it leads to.
class Sorter {
public:
    explicit Sorter(const Predecessors& predecessors)
        : m_predecessors(predecessors), m_reach(predecessors.size(), kNew) {
        for (std::size_t node = 0; node < predecessors.size(); ++node) visit(node);
    }

    const std::vector<std::size_t>& order() const { return m_order; }

private:
    static constexpr std::size_t kDone = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kNew = kDone - 1;

    std::size_t visit(std::size_t node) {
        if (m_reach[node] != kNew) return m_reach[node];
        const std::size_t depth = m_open.size();
        m_open.push_back(node);
        m_reach[node] = depth;
        for (const std::size_t predecessor : m_predecessors[node]) {
            const std::size_t reach = visit(predecessor);
            m_reach[node] = std::min(m_reach[node], reach);
        }
        if (m_reach[node] == depth) finishFrom(depth);
        return m_reach[node];
    }

    void finishFrom(std::size_t depth) {
        std::sort(m_open.begin() + static_cast<std::ptrdiff_t>(depth), m_open.end());
        for (std::size_t i = depth; i < m_open.size(); ++i) {
            m_reach[m_open[i]] = kDone;
            m_order.push_back(m_open[i]);
        }
        m_open.resize(depth);
    }

    const Predecessors& m_predecessors;
    std::vector<std::size_t> m_reach;  ///< The lowest place in `m_open` that a node leads to.
    std::vector<std::size_t> m_open;
    std::vector<std::size_t> m_order;
};

template <class Object>
std::vector<Object*> sorted(const std::vector<Object*>& objects, Predecessors& predecessors) {
    for (auto& positions : predecessors) std::sort(positions.begin(), positions.end());
    const Sorter sorter(predecessors);
    std::vector<Object*> result;
    for (const std::size_t position : sorter.order()) result.push_back(objects[position]);
    return result;
}

/// `basesOf` lists the objects that one is built on, whether or not they are among `objects`.
template <class Object, class BasesOf>
DependencyOrder<Object> order(const std::vector<Object*>& objects, BasesOf basesOf) {
    std::unordered_map<const PWModelObject*, std::size_t> positions;
    for (const Object* object : objects) positions.emplace(object, positions.size());
    Predecessors bases(objects.size());
    Predecessors dependents(objects.size());
    for (std::size_t position = 0; position < objects.size(); ++position) {
        for (const PWModelObject* base : basesOf(*objects[position])) {
            const auto found = positions.find(base);
            if (found == positions.end()) continue;
            bases[position].push_back(found->second);
            dependents[found->second].push_back(position);
        }
    }
    return {sorted(objects, bases), sorted(objects, dependents)};
}

struct NamePart {
    std::string text;
    bool quoted = false;
};

/// Splits a name as PostgreSQL reads it, such as `sales."Q1 ""final"""`, at its dots. There is at least one part.
std::vector<NamePart> splitName(std::string_view name) {
    std::vector<NamePart> parts(1);
    bool inQuotes = false;
    for (const char c : name) {
        NamePart& part = parts.back();
        if (c == '"') {
            if (!inQuotes && part.quoted) part.text += c;
            inQuotes = !inQuotes;
            part.quoted = true;
        } else if (!inQuotes && c == '.') {
            parts.emplace_back();
        } else if (inQuotes || !isAsciiSpace(c)) {
            part.text += c;
        }
    }
    return parts;
}

/// A missing schema, on either side, depends on how the script is run, and so goes with any.
bool names(const std::vector<NamePart>& parts, const PWModelObject& table) {
    const auto means = [](const NamePart& part, const std::string& name) {
        return pwEqualStrings(part.text, name, part.quoted);
    };
    const std::string schema = table.getModelDBSchemaName();
    return means(parts.back(), table.nameText()) &&
           (parts.size() == 1 || schema.empty() || means(parts[parts.size() - 2], schema));
}

}  // namespace

DependencyOrder<PWModelTable> orderTables(const std::vector<PWModelTable*>& tables, bool withInheritance) {
    return order(tables, [&](const PWModelTable& table) {
        std::vector<PWModelObject*> parents;
        if (!withInheritance) return parents;
        for (const std::string& name : *table.getInheritFrom()) {
            const std::vector<NamePart> parts = splitName(name);
            for (PWModelObject* other :
                 ModelIndex::of(*table.getModel()).named(PWModelObjectTypeTable, parts.back().text)) {
                if (names(parts, *other)) parents.push_back(other);
            }
        }
        return parents;
    });
}

DependencyOrder<PWModelView> orderViews(const std::vector<PWModelView*>& views) {
    return order(views, viewsReadBy);
}

std::vector<PWModelObject*> objectsReadBy(const PWModelView& view) {
    std::vector<PWModelObject*> objects;
    for (const PWParsedObject* item : *view.getParsedTables()) {
        std::ranges::move(view.getModel()->objectsReadBy(view, *item), std::back_inserter(objects));
    }
    return objects;
}

std::vector<PWModelView*> viewsReadBy(const PWModelView& view) {
    std::vector<PWModelView*> views;
    for (PWModelObject* object : objectsReadBy(view)) {
        if (object->getObjectType() == PWModelObjectTypeView) views.push_back(static_cast<PWModelView*>(object));
    }
    return views;
}

}  // namespace plotweave
