/*
 * Checks the keyed list against a plain vector that takes the same insertions, erasures and moves.
 * The list holds pointers to items that the tests own, and orders them by a key it keeps inside
 * each item. The first test takes random steps, the second empties and refills the list at its
 * front. Both also read through a `PWList` reference taken once, which must show every later
 * change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

#include "plotweave/base/KeyedList.h"

namespace {

struct Item {
    std::int64_t key = 0;
};

using List = plotweave::KeyedList<Item, &Item::key>;

/// Holds the list to a plain vector that took the same steps.
void expectSame(const List& list, const std::vector<Item*>& expected) {
    // The sizes must match first, as the `std::equal` below would otherwise read past the end of a
    // shorter `expected`.
    ASSERT_EQ(list.size(), expected.size());
    EXPECT_TRUE(std::equal(list.begin(), list.end(), expected.begin()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(list.find(expected[i]), static_cast<std::ptrdiff_t>(i));
        if (i > 0) {
            // Keys must rise strictly: two equal ones would leave the order of their items
            // undecided.
            ASSERT_LT(expected[i - 1]->key, expected[i]->key);
        }
    }
}

// A host reads the list in place and copies it only when it asks to.
static_assert(std::ranges::contiguous_range<const PWList<Item>>);
static_assert(std::is_convertible_v<const PWList<Item>&, std::span<Item* const>>);
static_assert(!std::is_convertible_v<const PWList<Item>&, std::vector<Item*>>);
static_assert(!std::is_convertible_v<const PWList<Item>&, const std::vector<Item*>&>);
static_assert(!std::is_copy_constructible_v<PWList<Item>>);

TEST(KeyedList, KeepsTheOrderOfAVectorThroughRandomSteps) {
    std::deque<Item> pool(400);
    std::vector<Item*> outside;
    for (Item& item : pool) outside.push_back(&item);
    std::vector<Item*> expected;
    List list;
    // A host holds the list from the start and reads it after every step.
    const PWList<Item>& held = list.list();
    std::mt19937 random(7);
    // The bound is included: `below(3)` picks one of four places, `below(9)` one of ten kinds.
    const auto below = [&](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound)(random); };

    for (int step = 0; step < 20000; ++step) {
        // Mostly at the ends, where the list has its shortcuts.
        const std::size_t size = expected.size();
        const std::size_t places[] = {0, size, below(size), size / 2};
        const std::size_t place = places[below(3)];
        // Kinds 0 to 3 insert, 4 to 7 erase, 8 and 9 move. With no item left outside, an insertion
        // turns into an erasure; with too few items in the list for its kind, a step changes
        // nothing.
        const int kind = static_cast<int>(below(9));
        if (kind < 4 && !outside.empty()) {
            Item* item = outside.back();
            outside.pop_back();
            list.insert(place, item);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(place), item);
        } else if (kind < 8 && size > 0) {
            // `place` may be the size, which is valid for an insertion but one past the last item
            // for an erasure.
            const std::size_t position = std::min(place, size - 1);
            // Erased items go to the back, where the next insertion takes them, so items soon
            // return with a key from their earlier place.
            outside.push_back(expected[position]);
            ASSERT_EQ(list.find(outside.back()), static_cast<std::ptrdiff_t>(position));
            list.erase(position);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(position));
            EXPECT_EQ(list.find(outside.back()), -1);
        } else if (size > 1) {
            const std::size_t from = below(size - 1);
            // `to` counts places after the item is taken out: moving 0 to 2 in A, B, C gives B, C,
            // A.
            const std::size_t to = std::min(place, size - 1);
            list.move(from, to);
            Item* moved = expected[from];
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from));
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(to), moved);
        }
        ASSERT_EQ(held.toVector(), expected);
        // A failed `ASSERT` only leaves the helper, so this wrapper is what ends the test at the
        // first wrong step.
        ASSERT_NO_FATAL_FAILURE(expectSame(list, expected));
    }
}

TEST(KeyedList, EmptiedFromTheFrontAndFilledThereAgainKeepsItsPlaces) {
    // Sized once and never grown, since the list points into it.
    std::vector<Item> items(1000);
    List list;
    for (Item& item : items) list.insert(list.size(), &item);
    std::vector<std::int64_t> keys;
    for (const Item& item : items) keys.push_back(item.key);

    const PWList<Item>& held = list.list();
    for (std::size_t i = 0; i < items.size(); ++i) {
        list.erase(0);
        ASSERT_EQ(held.size(), items.size() - i - 1);
        if (!held.empty()) {
            ASSERT_EQ(held.front(), &items[i + 1]);
        }
    }
    // Testing before decrementing lets the unsigned index run from 999 down to 0 without wrapping.
    for (std::size_t i = items.size(); i-- > 0;) {
        list.insert(0, &items[i]);
        ASSERT_EQ(held.size(), items.size() - i);
        ASSERT_EQ(held.front(), &items[i]);
    }

    std::vector<Item*> expected;
    for (Item& item : items) expected.push_back(&item);
    expectSame(list, expected);
    // Back in their old places, the items keep their keys, so the gaps between them are not used up.
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].key, keys[i]);
    EXPECT_EQ(list.toVector(), expected);
}

}  // namespace
