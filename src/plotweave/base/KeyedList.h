#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plotweave {

/// The storage of an ordered list of borrowed pointers, whose objects each carry a key (`item->*Key`, an
/// `std::int64_t`) that the list assigns and that grows along it. So the position of an object is a binary search
/// away, and any handful of objects can be put in list order without looking at the others.
///
/// Inserting or erasing at either end takes constant time, and elsewhere moves the shorter side: a list emptied from
/// the front and filled again there, as deleting one object after the other and undoing it all does, stays linear.
/// The room at the front is a run of null slots before the items, which `vector()` closes up; hand that out only to
/// callers that need the list as a `std::vector`, since a vector can only lose its front by moving all the rest.
template <class Item, auto Key>
class KeyedList {
public:
    using Slots = std::vector<Item*>;
    using const_iterator = typename Slots::const_iterator;

    std::size_t size() const { return m_slots.size() - m_front; }
    bool empty() const { return m_slots.size() == m_front; }
    Item* operator[](std::size_t position) const { return m_slots[m_front + position]; }
    const_iterator begin() const { return m_slots.begin() + static_cast<std::ptrdiff_t>(m_front); }
    const_iterator end() const { return m_slots.end(); }

    /// The items alone, as a vector that stays valid until the list changes.
    const Slots& vector() const {
        closeFront();
        return m_slots;
    }
    Slots& vector() {
        closeFront();
        return m_slots;
    }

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
            m_slots.insert(begin() + static_cast<std::ptrdiff_t>(position), nullptr);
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
            m_slots.erase(begin() + static_cast<std::ptrdiff_t>(position));
        }
    }

    /// Moves the item at `from` so that it ends at `to`; both must be inside the list.
    void move(std::size_t from, std::size_t to) {
        const auto first = m_slots.begin() + static_cast<std::ptrdiff_t>(m_front);
        const auto source = first + static_cast<std::ptrdiff_t>(from);
        const auto target = first + static_cast<std::ptrdiff_t>(to);
        if (from < to) {
            std::rotate(source, source + 1, target + 1);
        } else {
            std::rotate(target, source, source + 1);
        }
        assignKey(to);
    }

    void clear() {
        m_slots.clear();
        m_front = 0;
    }

private:
    static constexpr std::int64_t kKeyStep = std::int64_t{1} << 24;
    static constexpr std::size_t kLeastRoom = 8;

    /// Room for as many insertions at the front as the list has items, so that filling it there costs a constant
    /// amount for each.
    void openFront() {
        const std::size_t room = size() + kLeastRoom;
        m_slots.insert(m_slots.begin(), room, nullptr);
        m_front = room;
    }

    void closeFront() const {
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

    mutable Slots m_slots;
    mutable std::size_t m_front = 0;  ///< The null slots before the first item.
};

}  // namespace plotweave
