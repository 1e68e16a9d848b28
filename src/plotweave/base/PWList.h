#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

/// A list of objects that the library owns, as its getters hand it out: the model's tables, a table's columns, a
/// diagram's shapes and the like, in their order.
///
/// It is the list itself, not a copy: a reference or pointer kept across edits reads the list as it is at that
/// moment, its size, its order and its objects, with no empty places. Its items lie next to each other, so it can be
/// read as a `std::span`; iterators, `data()` and spans hold until the list changes. It cannot be copied, and does not
/// become a `std::vector` on its own: `toVector()` takes a copy that stays as it is while the list changes.
template <class T>
class PWList {
public:
    using value_type = T*;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T* const&;
    using const_reference = T* const&;
    using const_iterator = T* const*;
    using iterator = const_iterator;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;
    using reverse_iterator = const_reverse_iterator;

    PWList(const PWList&) = delete;
    PWList& operator=(const PWList&) = delete;

    std::size_t size() const { return m_slots.size() - m_front; }
    bool empty() const { return m_slots.size() == m_front; }
    T* const* data() const { return m_slots.data() + m_front; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return m_slots.data() + m_slots.size(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    const_reverse_iterator crbegin() const { return rbegin(); }
    const_reverse_iterator crend() const { return rend(); }

    T* const& operator[](std::size_t position) const { return data()[position]; }
    /// Throws `std::out_of_range` for a position outside the list.
    T* const& at(std::size_t position) const {
        if (position >= size()) throw std::out_of_range("PWList::at");
        return data()[position];
    }
    T* const& front() const { return data()[0]; }
    T* const& back() const { return m_slots.back(); }

    operator std::span<T* const>() const { return {data(), size()}; }
    std::vector<T*> toVector() const { return {begin(), end()}; }

protected:
    PWList() = default;
    ~PWList() = default;

    /// The storage, which the owner of the list changes: room for insertions at the front, as null slots, and the
    /// items after it.
    std::vector<T*> m_slots;
    std::size_t m_front = 0;  ///< The null slots before the first item.
};
