/*
 * Checks the pointer table as a multimap and as a plain map. The keys are addresses of elements in
 * a local container, used for identity only, never to read the `int` behind them. The first test
 * mirrors random steps in a `std::multimap` and compares sizes after each step and all contents at
 * the end. The second walks through lookup, `[]`, erasure and clearing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "plotweave/base/PointerTable.h"

namespace {

using Table = plotweave::PointerTable<const int*, int>;

std::vector<int> valuesOf(const Table& table, const int* key) {
    std::vector<int> values;
    table.forEachOf(key, [&values](int value) { values.push_back(value); });
    // Sorted because the order among values of one key is not part of the comparison.
    std::sort(values.begin(), values.end());
    return values;
}

/// Random steps against a multimap that took the same ones: growth, duplicate keys and erasure from long runs of
/// neighbouring keys, whose entries erasing must move back, and room made ahead both when empty and when it holds
/// entries, duplicate keys among them.
TEST(PointerTable, HoldsWhatAMultimapHolds) {
    std::vector<int> objects(3000);
    Table table;
    table.reserve(100);
    std::multimap<const int*, int> expected;
    std::mt19937 random(7);
    for (int step = 0; step < 60000; ++step) {
        if (step == 20000) table.reserve(4 * table.size());
        // The first 30000 steps spread over 3000 keys; the rest draw from the first 200, which
        // brings many duplicates and dense neighbours.
        const int* key = &objects[random() % (step < 30000 ? objects.size() : 200)];
        const int value = static_cast<int>(random() % 4);
        switch (random() % 4) {
            case 0:
                table.insertAnother(key, value);
                expected.emplace(key, value);
                break;
            case 1: {
                const bool inserted = table.insert(key, value);
                // `insert` refuses a key that is present, whatever its value, so this must be
                // checked before `expected` takes the entry.
                ASSERT_EQ(inserted, !expected.contains(key));
                if (inserted) expected.emplace(key, value);
                break;
            }
            default: {
                const auto [first, last] = expected.equal_range(key);
                const auto entry =
                    std::find_if(first, last, [value](const auto& each) { return each.second == value; });
                ASSERT_EQ(table.eraseIf(key, [value](int each) { return each == value; }), entry != last);
                // Erases by iterator, since `eraseIf` takes out one matching entry, while erasing
                // by key would drop all duplicates.
                if (entry != last) expected.erase(entry);
            }
        }
        ASSERT_EQ(table.size(), expected.size());
    }
    for (const int& object : objects) {
        std::vector<int> wanted;
        for (auto [entry, last] = expected.equal_range(&object); entry != last; ++entry)
            wanted.push_back(entry->second);
        std::sort(wanted.begin(), wanted.end());
        ASSERT_EQ(valuesOf(table, &object), wanted);
        ASSERT_EQ(table.contains(&object), !wanted.empty());
    }
}

TEST(PointerTable, MapAccess) {
    int objects[3] = {};
    Table table;
    EXPECT_EQ(table.find(&objects[0]), nullptr);
    EXPECT_FALSE(table.erase(&objects[0]));
    table[&objects[0]] = 5;
    ++table[&objects[0]];
    // The bare access has an effect: it creates the entry with value 0, which the size of 2 below
    // counts.
    table[&objects[1]];
    EXPECT_EQ(*table.find(&objects[0]), 6);
    EXPECT_EQ(*table.find(&objects[1]), 0);
    EXPECT_EQ(table.size(), 2U);
    EXPECT_TRUE(table.erase(&objects[0]));
    EXPECT_FALSE(table.contains(&objects[0]));
    EXPECT_TRUE(table.contains(&objects[1]));
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(table.contains(&objects[1]));
}

}  // namespace
