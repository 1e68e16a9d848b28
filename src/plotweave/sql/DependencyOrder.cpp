#include "plotweave/sql/DependencyOrder.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/PointerTable.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/model/view/ViewWords.h"

namespace plotweave {
namespace {

/// For each position, the positions that must come before it.
using Predecessors = std::vector<std::vector<std::size_t>>;

/// What comes before each position: all that it is built on, or may be, and of that what it is surely built on.
struct Bases {
    Predecessors all;
    Predecessors firm;
};

/// Tarjan's algorithm, which finishes each cycle, or lone node, after all that it leads to. A cycle is ordered by its
/// firm edges alone, where there are any, and else kept in the given order.
class Sorter {
public:
    explicit Sorter(const Predecessors& predecessors, const Predecessors* firm = nullptr)
        : m_predecessors(predecessors), m_firm(firm), m_reach(predecessors.size(), kNew) {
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
        const auto cycle = m_open.begin() + static_cast<std::ptrdiff_t>(depth);
        std::sort(cycle, m_open.end());
        for (std::size_t i = depth; i < m_open.size(); ++i) m_reach[m_open[i]] = kDone;
        if (m_firm && m_open.size() - depth > 1) {
            const Predecessors within = firmWithin({cycle, m_open.end()});
            const Sorter sorter(within);
            for (const std::size_t member : sorter.order())
                m_order.push_back(cycle[static_cast<std::ptrdiff_t>(member)]);
        } else {
            m_order.insert(m_order.end(), cycle, m_open.end());
        }
        m_open.resize(depth);
    }

    /// The firm edges between the `members` of a cycle, which are in ascending order, numbered by their place there.
    Predecessors firmWithin(std::span<const std::size_t> members) const {
        Predecessors within(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (const std::size_t predecessor : (*m_firm)[members[i]]) {
                const auto found = std::ranges::lower_bound(members, predecessor);
                if (found != members.end() && *found == predecessor) {
                    within[i].push_back(static_cast<std::size_t>(found - members.begin()));
                }
            }
        }
        return within;
    }

    const Predecessors& m_predecessors;
    const Predecessors* m_firm;
    std::vector<std::size_t> m_reach;  ///< The lowest place in `m_open` that a node leads to.
    std::vector<std::size_t> m_open;
    std::vector<std::size_t> m_order;
};

template <class Object>
std::vector<Object*> sorted(std::span<Object* const> objects, Bases& bases) {
    for (Predecessors* edges : {&bases.all, &bases.firm}) {
        for (auto& positions : *edges) {
            std::sort(positions.begin(), positions.end());
            positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        }
    }
    const Sorter sorter(bases.all, &bases.firm);
    std::vector<Object*> result;
    for (const std::size_t position : sorter.order()) result.push_back(objects[position]);
    return result;
}

/// What one object is built on, whether or not those are among the objects being ordered.
struct BuiltOn {
    std::vector<PWModelObject*> firm;
    std::vector<PWModelObject*> likely;  ///< Those that it may be built on, as far as can be told.
};

template <class Object, class BasesOf>
DependencyOrder<Object> order(std::span<Object* const> objects, BasesOf basesOf) {
    PointerTable<const PWModelObject*, std::size_t> positions;
    for (std::size_t position = 0; position < objects.size(); ++position) positions.insert(objects[position], position);
    Bases bases{Predecessors(objects.size()), Predecessors(objects.size())};
    Bases dependents = bases;
    for (std::size_t position = 0; position < objects.size(); ++position) {
        const BuiltOn builtOn = basesOf(*objects[position]);
        const auto link = [&](const std::vector<PWModelObject*>& others, bool firm) {
            for (const PWModelObject* base : others) {
                const std::size_t* found = positions.find(base);
                if (!found) continue;
                bases.all[position].push_back(*found);
                dependents.all[*found].push_back(position);
                if (!firm) continue;
                bases.firm[position].push_back(*found);
                dependents.firm[*found].push_back(position);
            }
        };
        link(builtOn.firm, true);
        link(builtOn.likely, false);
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

DependencyOrder<PWModelTable> orderTables(std::span<PWModelTable* const> tables, bool withInheritance,
                                          std::span<PWModelRelation* const> heldKeys) {
    std::unordered_map<const PWModelTable*, std::vector<PWModelObject*>> referenced;
    for (const PWModelRelation* key : heldKeys) {
        PWModelTable* target = key->getTargetTable();
        if (target && target != key->getSourceTable()) referenced[key->getSourceTable()].push_back(target);
    }
    return order(tables, [&](const PWModelTable& table) {
        BuiltOn builtOn;
        if (const auto found = referenced.find(&table); found != referenced.end()) builtOn.firm = found->second;
        if (!withInheritance) return builtOn;
        for (const std::string& name : *table.getInheritFrom()) {
            const std::vector<NamePart> parts = splitName(name);
            for (PWModelObject* other :
                 ModelIndex::of(*table.getModel()).named(PWModelObjectTypeTable, parts.back().text)) {
                if (names(parts, *other)) builtOn.firm.push_back(other);
            }
        }
        return builtOn;
    });
}

DependencyOrder<PWModelView> orderViews(std::span<PWModelView* const> views) {
    return order(views, [](const PWModelView& view) {
        BuiltOn builtOn;
        std::ranges::copy(viewsReadBy(view), std::back_inserter(builtOn.firm));
        builtOn.likely = objectsNamedIn(view, PWModelObjectTypeView);
        return builtOn;
    });
}

std::vector<PWModelObject*> objectsReadBy(const PWModelView& view) {
    std::vector<PWModelObject*> objects;
    for (const PWParsedObject* item : *view.getParsedTables()) {
        std::ranges::move(view.getModel()->objectsReadBy(view, *item), std::back_inserter(objects));
    }
    return objects;
}

namespace {

/// The tables and views of `model`, or those of one kind, whose name one of the words means by `means`.
template <class Means>
std::vector<PWModelObject*> objectsNamedBy(const PWModel& model, std::vector<TextWord> words,
                                           std::optional<PWModelObjectType> kind, const Means& means) {
    const ModelIndex& index = ModelIndex::of(model);
    // A text names its objects and repeats its keywords many times over.
    const auto key = [](const TextWord& word) { return std::tie(word.text, word.quoted); };
    std::sort(words.begin(), words.end(), [&](const TextWord& a, const TextWord& b) { return key(a) < key(b); });
    const auto same = [&](const TextWord& a, const TextWord& b) { return key(a) == key(b); };
    words.erase(std::unique(words.begin(), words.end(), same), words.end());
    std::vector<PWModelObject*> objects;
    for (const TextWord& word : words) {
        for (const PWModelObjectType each : {PWModelObjectTypeTable, PWModelObjectTypeView}) {
            if (kind && each != *kind) continue;
            for (PWModelObject* object : index.named(each, word.text)) {
                if (means(object->nameText(), word)) objects.push_back(object);
            }
        }
    }
    return objects;
}

void addWordsOf(const PWModelRule& rule, DatabaseType type, std::vector<TextWord>& words) {
    for (const std::string& text : {rule.getCondition(), rule.getCommands()})
        std::ranges::move(wordsOf(text, type), std::back_inserter(words));
}

}  // namespace

std::vector<PWModelObject*> objectsNamedIn(const PWModelView& view, std::optional<PWModelObjectType> kind) {
    std::vector<TextWord> words = wordsOf(view.getSelectSQL(), view.getDatabaseType());
    // A rule goes and comes with its view, and the server holds the view to what the rule names too.
    for (const PWModelRule* rule : *view.getRules()) addWordsOf(*rule, view.getDatabaseType(), words);
    return objectsNamedBy(*view.getModel(), std::move(words), kind, [&](const std::string& name, const TextWord& word) {
        return view.compareSchemaTableName(name, word.text, word.quoted);
    });
}

std::vector<PWModelObject*> objectsNamedIn(const PWModelRule& rule) {
    std::vector<TextWord> words;
    addWordsOf(rule, rule.getDatabaseType(), words);
    // Only PostgreSQL has rules: a quoted name is exact, and another is folded.
    return objectsNamedBy(*rule.getModel(), std::move(words), {}, [](const std::string& name, const TextWord& word) {
        return pwEqualStrings(name, word.text, word.quoted);
    });
}

std::vector<PWModelView*> viewsReadBy(const PWModelView& view) {
    std::vector<PWModelView*> views;
    for (PWModelObject* object : objectsReadBy(view)) {
        if (object->getObjectType() == PWModelObjectTypeView) views.push_back(static_cast<PWModelView*>(object));
    }
    return views;
}

}  // namespace plotweave
