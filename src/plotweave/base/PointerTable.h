#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace plotweave {

/// Where an open table of `slots` slots, a power of two of at least two, puts a hash: Fibonacci hashing takes the high
/// bits of the product, which every bit of the hash reaches, so that neighbouring values spread over the whole array.
/// A table without slots asks nothing.
class OpenSlots {
public:
    OpenSlots() = default;
    explicit OpenSlots(std::size_t slots) : m_shift(64 - std::countr_zero(slots)) {}

    std::size_t homeOf(std::uint64_t hash) const {
        return static_cast<std::size_t>((hash * std::uint64_t{0x9E3779B97F4A7C15}) >> m_shift);
    }

private:
    int m_shift = 64;
};

/// A hash table keyed by pointers that keeps its entries in one array, so that a lookup reads one or two
/// neighbouring cache lines where a node-based container reads a bucket, the node before and the node itself, each
/// anywhere in the heap. A key may be filed more than once (`insertAnother`), as in a multimap.
///
/// Entries move when the table changes, so neither pointers to values nor the order of a walk survive a change; it is
/// meant for indexes that are only asked, never walked in order. Null is never filed, and asking for it finds nothing.
template <class Key, class Value>
class PointerTable {
public:
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    bool contains(Key key) const { return find(key) != nullptr; }

    /// The value of the first entry of `key`; null when there is none.
    const Value* find(Key key) const {
        if (m_slots.empty()) return nullptr;
        for (std::size_t slot = homeOf(key); m_slots[slot].key; slot = nextOf(slot)) {
            if (m_slots[slot].key == key) return &m_slots[slot].value;
        }
        return nullptr;
    }
    Value* find(Key key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    /// Calls `visit(value)` for each entry of `key`, in no particular order.
    template <class Visit>
    void forEachOf(Key key, Visit visit) const {
        if (m_slots.empty()) return;
        for (std::size_t slot = homeOf(key); m_slots[slot].key; slot = nextOf(slot)) {
            if (m_slots[slot].key == key) visit(m_slots[slot].value);
        }
    }

    /// Files `key` unless it is there already; true when it was not.
    bool insert(Key key, Value value) {
        if (contains(key)) return false;
        insertAnother(key, std::move(value));
        return true;
    }

    /// Files one more entry of `key`.
    void insertAnother(Key key, Value value) {
        if (2 * (m_size + 1) > m_slots.size()) grow();
        std::size_t slot = homeOf(key);
        while (m_slots[slot].key) slot = nextOf(slot);
        m_slots[slot] = {key, std::move(value)};
        ++m_size;
    }

    /// The value of `key`, filed with a default value if it was not there.
    Value& operator[](Key key) {
        if (Value* value = find(key)) return *value;
        insertAnother(key, Value());
        return *find(key);
    }

    /// Removes the first entry of `key` whose value satisfies `matches`; true when there was one.
    template <class Matches>
    bool eraseIf(Key key, Matches matches) {
        if (m_slots.empty()) return false;
        for (std::size_t slot = homeOf(key); m_slots[slot].key; slot = nextOf(slot)) {
            if (m_slots[slot].key == key && matches(std::as_const(m_slots[slot].value))) {
                vacate(slot);
                return true;
            }
        }
        return false;
    }
    bool erase(Key key) {
        return eraseIf(key, [](const Value& /*value*/) { return true; });
    }

    void clear() {
        m_slots.clear();
        m_size = 0;
    }

    /// Makes room for `count` entries in all, so that filing them rehashes nothing.
    void reserve(std::size_t count) {
        if (2 * count > m_slots.size()) rehash(std::max(kLeastSlots, std::bit_ceil(2 * count)));
    }

private:
    struct Slot {
        Key key{};
        [[no_unique_address]] Value value{};
    };

    static constexpr std::size_t kLeastSlots = 16;

    std::size_t homeOf(Key key) const { return m_home.homeOf(reinterpret_cast<std::uintptr_t>(key)); }
    std::size_t nextOf(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }

    void grow() { rehash(std::max(kLeastSlots, 2 * m_slots.size())); }

    void rehash(std::size_t slots) {
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slots));
        m_home = OpenSlots(m_slots.size());
        m_size = 0;
        for (Slot& slot : old) {
            if (slot.key) insertAnother(slot.key, std::move(slot.value));
        }
    }

    /// Empties `slot` and moves back the entries after it that would otherwise no longer be found, so that no run of
    /// entries is ever broken by a hole.
    void vacate(std::size_t slot) {
        std::size_t hole = slot;
        for (std::size_t next = nextOf(hole); m_slots[next].key; next = nextOf(next)) {
            const std::size_t home = homeOf(m_slots[next].key);
            // The entry may fill the hole unless its home lies after the hole, up to where the entry is.
            const bool homeAfterHole = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!homeAfterHole) {
                m_slots[hole] = std::move(m_slots[next]);
                hole = next;
            }
        }
        m_slots[hole] = Slot();
        --m_size;
    }

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    OpenSlots m_home;
};

/// The value of a table that is a set.
struct NoValue {};

template <class Key>
using PointerSet = PointerTable<Key, NoValue>;

}  // namespace plotweave
