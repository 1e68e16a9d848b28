#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "plotweave/base/PoolAllocator.h"

namespace {

using plotweave::PooledMap;
using plotweave::PooledMultimap;
using plotweave::PooledSet;

/// The containers hold what a plain map that took the same steps holds, through growth, erasure and reuse of nodes.
TEST(PoolAllocator, ContainersKeepWhatTheyAreGiven) {
    PooledMap<int, std::string> map;
    std::map<int, std::string> expected;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5000; ++i) {
            const std::string value = "value number " + std::to_string(i * 7 + round);
            map[i] = value;
            expected[i] = value;
        }
        for (int i = round; i < 5000; i += 2) {
            map.erase(i);
            expected.erase(i);
        }
        ASSERT_EQ(map.size(), expected.size());
        for (const auto& [key, value] : expected) ASSERT_EQ(map.at(key), value);
    }
}

TEST(PoolAllocator, SetsAndMultimapsOfPointers) {
    int objects[64] = {};
    PooledSet<const int*> set;
    PooledMultimap<const int*, int> multimap;
    for (int& object : objects) {
        set.insert(&object);
        multimap.emplace(&object, 1);
        multimap.emplace(&object, 2);
    }
    for (int i = 0; i < 64; i += 2) set.erase(&objects[i]);
    EXPECT_EQ(set.size(), 32U);
    EXPECT_FALSE(set.contains(&objects[0]));
    EXPECT_TRUE(set.contains(&objects[1]));
    EXPECT_EQ(multimap.count(&objects[5]), 2U);

    PooledSet<const int*> moved = std::move(set);
    EXPECT_EQ(moved.size(), 32U);
    PooledSet<const int*> copied = moved;
    copied.erase(&objects[1]);
    EXPECT_TRUE(moved.contains(&objects[1]));
}

/// Arrays too large for the pool's classes, such as the bucket array of a large map, come from the heap and go back.
TEST(PoolAllocator, LargeArraysAndOverflow) {
    plotweave::PoolAllocator<std::uint64_t> allocator;
    std::uint64_t* array = allocator.allocate(100000);
    array[0] = 1;
    array[99999] = 2;
    allocator.deallocate(array, 100000);
    EXPECT_THROW(static_cast<void>(allocator.allocate(SIZE_MAX / 4)), std::bad_array_new_length);
}

}  // namespace
