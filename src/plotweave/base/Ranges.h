#pragma once

#include <algorithm>
#include <iterator>

namespace plotweave {

/// Whether one of `items` equals `wanted`. It walks them, so it is for short lists.
template <class Items, class Item>
constexpr bool contains(const Items& items, const Item& wanted) {
    return std::find(std::begin(items), std::end(items), wanted) != std::end(items);
}

}  // namespace plotweave
