#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "plotweave/base/PWList.h"

namespace plotweave {

/// The storage of an ordered list of borrowed pointers, whose objects each carry a key (`item->*Key`, an
/// `std::int64_t`) that the list assigns and that grows along it. So the position of an object is a binary search
/// away, and any handful of objects can be put in list order without looking at the others.
///
/// Inserting or erasing at either end takes constant time, and elsewhere moves the shorter side: a list emptied from
/// the front and filled again there, as deleting one object after the other and undoing it all does, stays linear.
/// The room at the front is a run of null slots before the items, which the `PWList` that it hands out skips.
template <class Item, auto Key>
class KeyedList : public PWList<Item> {
public:
    KeyedList() = default;

    using PWList<Item>::size;
    using PWList<Item>::begin;
    using PWList<Item>::end;
    using PWList<Item>::operator[];

    /// The list as the library's getters hand it out, which follows every change.
    const PWList<Item>& list() const { return *this; }

    /// The position of `item`, or -1. The item must be alive, in this list or not.
    ///
    /// Keys are spread about evenly, so the search starts where the key falls between the first and the last, and
    /// gallops from there: it reads few items, however long the list, where one item is found after another.
    std::ptrdiff_t find(const Item* item) const {
        const std::size_t count = size();
        if (count == 0) return -1;
        const std::int64_t key = item->*Key;
        const auto keyAt = [this](std::size_t position) { return (*this)[position]->*Key; };
        const std::int64_t first = keyAt(0);
        const std::int64_t last = keyAt(count - 1);
        std::size_t guess = 0;
        if (key >= last) {
            guess = count - 1;
        } else if (key > first) {
            const double share = static_cast<double>(key - first) / static_cast<double>(last - first);
            guess = std::min(count - 1, static_cast<std::size_t>(share * static_cast<double>(count - 1)));
        }

        // The first position whose key is not below `key` lies in [low, high].
        std::size_t low = 0;
        std::size_t high = count;
        if (keyAt(guess) < key) {
            low = guess + 1;
            for (std::size_t step = 1; guess + step < count; step *= 2) {
                if (keyAt(guess + step) >= key) {
                    high = guess + step;
                    break;
                }
                low = guess + step + 1;
            }
        } else {
            high = guess;
            for (std::size_t step = 1; step <= guess; step *= 2) {
                if (keyAt(guess - step) < key) {
                    low = guess - step + 1;
                    break;
                }
                high = guess - step;
            }
        }
        const auto found =
            std::lower_bound(begin() + static_cast<std::ptrdiff_t>(low), begin() + static_cast<std::ptrdiff_t>(high),
                             key, [](const Item* each, std::int64_t wanted) { return each->*Key < wanted; });
        return found != end() && *found == item ? found - begin() : -1;
    }

    /// Puts `item` at `position`, at most the size, and gives it a key between those of its neighbours.
    void insert(std::size_t position, Item* item) {
        if (position < size() / 2) {
            if (m_front == 0) openFront();
            Item** first = m_slots.data() + m_front;
            std::move(first, first + position, first - 1);
            --m_front;
        } else {
            m_slots.insert(slot(position), nullptr);
        }
        m_slots[m_front + position] = item;
        assignKey(position);
    }

    void erase(std::size_t position) {
        if (position < size() / 2) {
            Item** first = m_slots.data() + m_front;
            std::move_backward(first, first + position, first + position + 1);
            m_slots[m_front++] = nullptr;
            // A list that loses its front and grows at its back, as undoing and redoing do, would otherwise grow
            // without end; closing only a room that outweighs the items twice costs a constant for each erasure.
            if (m_front > 2 * size() + kLeastRoom) closeFront();
        } else {
            m_slots.erase(slot(position));
        }
    }

    /// Moves the item at `from` so that it ends at `to`; both must be inside the list.
    void move(std::size_t from, std::size_t to) {
        const auto source = slot(from);
        const auto target = slot(to);
        if (from < to) {
            std::rotate(source, source + 1, target + 1);
        } else {
            std::rotate(target, source, source + 1);
        }
        assignKey(to);
    }

    /// Puts `order` in the places from `first` to the end, which it must fill with the items that they hold, each once.
    /// The keys there are spread anew.
    void reorderFrom(std::size_t first, std::span<Item* const> order) {
        std::copy(order.begin(), order.end(), slot(first));
        std::int64_t key = first > 0 ? (*this)[first - 1]->*Key : 0;
        for (std::size_t position = first; position < size(); ++position) (*this)[position]->*Key = key += kKeyStep;
    }

    void clear() {
        m_slots.clear();
        m_front = 0;
    }

private:
    using PWList<Item>::m_slots;
    using PWList<Item>::m_front;

    typename std::vector<Item*>::iterator slot(std::size_t position) {
        return m_slots.begin() + static_cast<std::ptrdiff_t>(m_front + position);
    }

    static constexpr std::int64_t kKeyStep = std::int64_t{1} << 24;
    static constexpr std::size_t kLeastRoom = 8;

    /// Room for as many insertions at the front as the list has items, so that filling it there costs a constant
    /// amount for each.
    void openFront() {
        const std::size_t room = size() + kLeastRoom;
        m_slots.insert(m_slots.begin(), room, nullptr);
        m_front = room;
    }

    void closeFront() {
        if (m_front == 0) return;
        m_slots.erase(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(m_front));
        m_front = 0;
    }

    void assignKey(std::size_t position) {
        std::int64_t& key = (*this)[position]->*Key;
        const bool isBottom = position == 0;
        const bool isTop = position + 1 == size();
        const std::int64_t below = isBottom ? 0 : (*this)[position - 1]->*Key;
        const std::int64_t above = isTop ? 0 : (*this)[position + 1]->*Key;

        // An object that returns to its old place keeps its key, so undoing a large deletion uses up no gaps.
        if ((isBottom || below < key) && (isTop || key < above)) return;

        if (isTop) {
            key = below + kKeyStep;
        } else if (isBottom) {
            key = above - kKeyStep;
        } else if (above - below > 1) {
            key = below + (above - below) / 2;
        } else {
            std::int64_t next = 0;
            for (Item* item : *this) item->*Key = next += kKeyStep;
        }
    }
};

}  // namespace plotweave
