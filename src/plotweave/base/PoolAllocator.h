#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "plotweave/base/Pool.h"

namespace plotweave {

/// Takes the memory of a container from `pool`, so that the nodes of a hash container sit together in the order they
/// were made, and a node freed is soon reused by the next one of its size, without the general heap's searches.
/// Meant for containers of small nodes that come and go in great numbers, such as indexes over a model or a diagram,
/// and for the short lists that an object keeps and that a pass over many objects reads beside them.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= pool::kAlignment, "the pool aligns no further than plain new");
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(pool::allocate(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t count) noexcept { pool::release(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
using PooledMap = std::unordered_map<Key, Value, Hash, Equal, PoolAllocator<std::pair<const Key, Value>>>;

template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
using PooledMultimap = std::unordered_multimap<Key, Value, Hash, Equal, PoolAllocator<std::pair<const Key, Value>>>;

template <class Key, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
using PooledSet = std::unordered_set<Key, Hash, Equal, PoolAllocator<Key>>;

}  // namespace plotweave
