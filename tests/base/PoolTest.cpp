#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "plotweave/base/Pool.h"

namespace {

namespace pool = plotweave::pool;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolIsPlain = true;
#elif defined(__has_feature)
constexpr bool kPoolIsPlain = __has_feature(address_sanitizer);
#else
constexpr bool kPoolIsPlain = false;
#endif

/// A size that nothing else in these tests asks for, so that the pool's list of its size holds only what a test gave.
constexpr std::size_t kSize = 1000;

std::vector<void*> allocateMany(std::size_t count) {
    std::vector<void*> objects(count);
    for (void*& object : objects) object = pool::allocate(kSize);
    return objects;
}

void releaseAll(const std::vector<void*>& objects) {
    for (void* object : objects) pool::release(object, kSize);
}

/// Freed in any order, as a closed design frees its objects, the objects go out again lowest address first, so the
/// next design's objects lie in the order they are made.
TEST(Pool, ManyFreedObjectsComeBackInAddressOrder) {
    if (kPoolIsPlain) GTEST_SKIP() << "under the address sanitizer every object has its own allocation";
    std::vector<void*> objects = allocateMany(2000);
    std::ranges::shuffle(objects, std::mt19937(7));
    releaseAll(objects);

    const std::vector<void*> again = allocateMany(objects.size());
    EXPECT_TRUE(std::ranges::is_sorted(again, std::less<>()));
    std::vector<void*> sorted = objects;
    std::ranges::sort(sorted, std::less<>());
    EXPECT_EQ(again, sorted);
    releaseAll(again);
}

/// A design closed while more is already kept, as when a small one follows a large one, still comes back lowest
/// address first rather than in the order it was freed.
TEST(Pool, ObjectsFreedBesideALargerStockComeBackInAddressOrder) {
    if (kPoolIsPlain) GTEST_SKIP() << "under the address sanitizer every object has its own allocation";
    const std::vector<void*> stock = allocateMany(2000);
    std::vector<void*> batch = allocateMany(500);
    releaseAll(stock);
    void* first = pool::allocate(kSize);
    std::ranges::shuffle(batch, std::mt19937(7));
    releaseAll(batch);

    const std::vector<void*> again = allocateMany(stock.size() - 1 + batch.size());
    EXPECT_TRUE(std::ranges::is_sorted(again, std::less<>()));
    releaseAll(again);
    pool::release(first, kSize);
}

/// An object freed and made again at once, as by a passing edit, takes the memory that was just freed, which is
/// still in the caches; a few such objects come back latest first.
TEST(Pool, TheLatestFewAreReusedFirst) {
    if (kPoolIsPlain) GTEST_SKIP() << "under the address sanitizer every object has its own allocation";
    const std::vector<void*> kept = allocateMany(100);
    const std::vector<void*> passing = allocateMany(4);
    releaseAll(passing);
    const std::vector<void*> again = allocateMany(passing.size());
    EXPECT_EQ(again, std::vector<void*>(passing.rbegin(), passing.rend()));
    releaseAll(again);
    releaseAll(kept);
}

struct PooledBase : plotweave::Pooled {
    virtual ~PooledBase() = default;
};
struct PooledDerived : PooledBase {
    char bytes[kSize - sizeof(PooledBase)];
};

/// A class derived from a pooled base is pooled at its own size: deleted through the base, its memory goes back to its
/// own size, and the next object of that size takes it.
TEST(Pool, APooledClassHandsBackItsObjectsAtTheirOwnSize) {
    if (kPoolIsPlain) GTEST_SKIP() << "under the address sanitizer every object has its own allocation";
    static_assert(sizeof(PooledDerived) == kSize);
    PooledBase* object = new PooledDerived;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object) % pool::kAlignment, 0U);
    void* const memory = object;
    delete object;
    void* again = pool::allocate(kSize);
    EXPECT_EQ(again, memory);
    pool::release(again, kSize);
}

}  // namespace
