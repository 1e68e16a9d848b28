/*
 * Writes two related designs as sketch text from one seed. A single designer is asked for the old
 * side and then for the new one; it remembers each random choice under a name, so both sides see
 * the same value unless that name was redrawn. Conditions that look at the old side keep the new
 * design reachable for tables that already hold rows.
 */
#include "sync/RandomDesigns.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <vector>

namespace plotweave::test {
namespace {

constexpr int kTables = 4;
constexpr int kViews = 3;

enum Side { Old, New };

/// Every choice has a name, and is mostly the same on both sides.
class Designer {
public:
    Designer(DatabaseType type, unsigned seed) : m_type(type), m_random(seed) {}

    // Sets the side that pick reads, so the helpers below must run from here.
    std::string design(Side side) {
        m_side = side;
        std::string text;
        for (int number = 0; number < kTables; ++number) {
            if (has(tableName(number), side)) text += table(number);
        }
        // Readers come first, so that the order of the list is of no help.
        for (int number = kViews - 1; number >= 0; --number) text += view(number);
        return text;
    }

private:
    static std::string tableName(int number) { return "t" + std::to_string(number); }

    // The first use of a name draws for both sides at once, and about one name in three gets a
    // second value for the new side. Draws of 12 and 7 give 12 on both sides, as 7 % 3 is not 0;
    // draws of 12, 9 and 5 give 12 for the old side and 5 for the new.
    unsigned choice(const std::string& name, Side side) {
        const auto [entry, isNew] = m_choices.try_emplace(name);
        std::array<unsigned, 2>& values = entry->second;
        if (isNew) {
            values[Old] = m_random();
            values[New] = m_random() % 3 == 0 ? m_random() : values[Old];
        }
        return values[side];
    }
    int pick(const std::string& name, std::size_t count) { return static_cast<int>(choice(name, m_side) % count); }
    // True for about three names in four.
    bool has(const std::string& name, Side side) { return choice(name, side) % 4 != 0; }
    // The same pick decides the whole key: 2 or 3 is a key on id, 1 a key of two columns in
    // children(), and 0 no key.
    bool hasIdKey(const std::string& table) { return pick(table + " key", 4) > 1; }
    /// Whether the column is added to a table that has rows.
    bool isAdded(const std::string& table, const std::string& column) {
        // Asks about the old side whichever side is being written, so both sides get the same
        // answer.
        return has(table, Old) && !has(table + column, Old);
    }

    std::string table(int number) {
        const std::string name = tableName(number);
        const bool counts = hasIdKey(name) && m_type != DatabaseTypePostgreSQL && pick(name + " counts", 2) == 0;
        std::vector<std::string> columns = {counts ? "id+" : "id"};
        std::vector<std::string> filled = {"id"};
        for (const std::string column : {"a", "b", "c"}) {
            if (!has(name + column, m_side)) continue;
            constexpr const char* kRules[] = {"", "=1", "!=2", "!"};
            const bool isBig = pick(name + column + " type", 2) == 0;
            // An added column may take the first three rules only: the last one, not null without
            // a default, would leave the existing rows without a value.
            columns.push_back(column + (isBig ? ":big" : "") +
                              kRules[pick(name + column + " rule", isAdded(name, column) ? 3 : 4)]);
            // Keys, indexes and constraints choose from these columns, so none of them rests on a
            // column that the old rows have yet to receive.
            if (!isAdded(name, column)) filled.push_back(column);
        }
        if (has(name + "note", m_side))
            columns.emplace_back(pick(name + "note type", 2) ? "note:text" : "note:long='x'");
        if (has(name + "ref", m_side)) columns.emplace_back("ref");
        if (m_type == DatabaseTypeMariaDB) {
            // A generator of its own, seeded from a named choice, so both sides share one order
            // unless that choice was redrawn.
            std::mt19937 order(choice(name + " order", m_side));
            std::shuffle(columns.begin(), columns.end(), order);
        }

        std::string text = "table " + name;
        for (const std::string& column : columns) text += " " + column;
        return text + "; " + children(name, filled) + foreignKey(number) + "\nview over_" + name + " SELECT id FROM " +
               name + ";\n";
    }

    std::string children(const std::string& table, const std::vector<std::string>& filled) {
        const auto column = [&](const std::string& use) {
            return filled[pick(table + use + " column", filled.size())];
        };
        const auto maybe = [&](const std::string& kind, const std::string& rest) {
            return pick(table + kind, 2) ? kind + " " + table + "_" + kind + " " + rest + "; " : "";
        };
        std::string text;
        if (hasIdKey(table)) {
            text += "key id; ";
        } else if (pick(table + " key", 4) == 1) {
            text += filled.size() > 1 ? "key " + filled.back() + " id; " : "";
        }
        text += maybe("index", column("index"));
        // PostgreSQL does not create a unique constraint that repeats the key.
        if (const std::string unique = column("unique"); unique != "id") text += maybe("unique", unique);
        text += maybe("check", column("check") + " > 0");
        text += maybe("exclude", column("exclude"));
        text += maybe("rule", pick(table + " event", 2) ? "DELETE" : "UPDATE");
        text += maybe("trigger", has(table + "ref", m_side) ? "ref" : "id");
        return text + maybe("comment", std::to_string(pick(table + " words", 2)));
    }

    std::string foreignKey(int number) {
        const std::string name = tableName(number);
        // The parent of t2 is t0, t1 or t2 itself, so two different tables never refer to each
        // other.
        const std::string parent = tableName(pick(name + " parent", number + 1));
        // Old rows with a filled ref need their parent rows: a parent that is new would be empty.
        // A new child has no rows yet, and an added ref holds no old values.
        const bool rowsAgree = has(parent, Old) || !has(name, Old) || isAdded(name, "ref");
        if (!has(name + "ref", m_side) || !has(parent, m_side) || !hasIdKey(parent) || !rowsAgree) return "";
        return "fk " + name + "_fk ref " + parent + (pick(name + " action", 2) ? " id CASCADE; " : " id; ");
    }

    std::string view(int number) {
        const std::string name = "v" + std::to_string(number);
        std::vector<std::string> sources = {"(SELECT 1 AS id) one"};
        for (int other = 0; other < kTables; ++other) {
            // A table that exists on one side only is not offered as a source.
            if (has(tableName(other), Old) && has(tableName(other), New)) sources.push_back(tableName(other));
        }
        if (const std::string below = "v" + std::to_string(number - 1); number > 0 && has(below, m_side)) {
            // Added once per possible table, so that views on views are about as likely as views
            // on tables.
            sources.insert(sources.end(), kTables, below);
        }
        if (!has(name, m_side)) return "";
        return "view " + name + " SELECT id FROM " + sources[pick(name + " source", sources.size())] + ";\n";
    }

    DatabaseType m_type;
    std::mt19937 m_random;
    std::map<std::string, std::array<unsigned, 2>> m_choices;
    Side m_side = Old;
};

}  // namespace

std::pair<std::string, std::string> randomDesigns(DatabaseType type, unsigned seed) {
    Designer designer(type, seed);
    // A braced list is evaluated from left to right, so the old side is written first and a seed
    // repeats its result.
    return {designer.design(Old), designer.design(New)};
}

}  // namespace plotweave::test
