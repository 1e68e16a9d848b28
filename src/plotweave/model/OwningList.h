#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "plotweave/base/KeyedList.h"
#include "plotweave/model/PWModelObject.h"

namespace plotweave {

/// An ordered list of model objects that owns them: a registry of the model, or the children of one kind of a
/// table, view, index or constraint. `T` need only be complete where members are used, the destructor included.
///
/// A list of children names its owner as their container, which keeps the model's name index true as children come
/// and go, and tells a child whether the model holds it (`PWModelObject::isInModel`). Finding an object is a binary
/// search, and taking one out or putting one in at either end takes constant time (see `KeyedList`).
template <class T>
class OwningList {
public:
    explicit OwningList(PWModelObject* container = nullptr) : m_container(container) {}
    OwningList(const OwningList&) = delete;
    OwningList& operator=(const OwningList&) = delete;
    ~OwningList() {
        for (T* item : m_items) delete item;
    }

    const PWList<T>& items() const { return m_items.list(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    int size() const { return static_cast<int>(m_items.size()); }
    bool empty() const { return m_items.empty(); }

    /// Null when `position` is outside the list.
    T* at(int position) const { return holds(position) ? m_items[position] : nullptr; }

    /// -1 when the list does not hold `item`, which must be alive.
    int indexOf(const T* item) const { return item ? static_cast<int>(m_items.find(item)) : -1; }

    /// The first object that has `name` under its own case rule, or null.
    T* withName(const char* name) const {
        const auto found = std::find_if(begin(), end(), [name](const T* item) { return item->hasName(name); });
        return found == end() ? nullptr : *found;
    }

    /// Inserts before `position`, or appends when that is outside the list. Returns the object.
    T* insert(std::unique_ptr<T> item, int position) {
        T* added = item.release();
        m_items.insert(holds(position) ? position : m_items.size(), added);
        if (m_container) added->didJoin(*m_container);
        return added;
    }
    T* append(std::unique_ptr<T> item) { return insert(std::move(item), -1); }

    /// Hands the object over to the caller; null when there is no such object.
    [[nodiscard]] std::unique_ptr<T> takeAt(int position) {
        if (!holds(position)) return nullptr;
        std::unique_ptr<T> item(m_items[position]);
        m_items.erase(position);
        if (m_container) item->didLeave();
        return item;
    }
    [[nodiscard]] std::unique_ptr<T> take(const T* item) { return takeAt(indexOf(item)); }

    /// Moves the object at `from` so that it ends at `to`; nothing happens when either is outside the list.
    void move(int from, int to) {
        if (holds(from) && holds(to)) m_items.move(from, to);
    }

    /// Destroys every object.
    void clear() {
        while (!empty()) takeAt(size() - 1).reset();
    }

private:
    bool holds(int position) const { return position >= 0 && position < size(); }

    PWModelObject* m_container;
    KeyedList<T, &PWModelObject::m_listKey> m_items;
};

}  // namespace plotweave
