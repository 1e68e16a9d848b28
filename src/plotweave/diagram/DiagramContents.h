#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plotweave/base/KeyedList.h"
#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/PointerTable.h"
#include "plotweave/base/PoolAllocator.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/diagram/PWDiagramTypes.h"

class PWDiagramRelationBase;
class PWDiagramTableBase;
class PWModelObject;

namespace plotweave {

/// Owns diagram objects in z-order, bottom first.
///
/// Each object carries a key that grows from the bottom up (see `KeyedList`), which `isBelow` compares.
class ObjectList {
public:
    using Objects = std::vector<PWDiagramObject*>;

    ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    ~ObjectList();

    const PWList<PWDiagramObject>& items() const { return m_items.list(); }
    int size() const { return static_cast<int>(m_items.size()); }
    int indexOf(const PWDiagramObject* object) const;

    /// An index outside the list puts the object on top.
    void insert(PWDiagramObject* object, int index);
    /// Gives up the ownership of the object at `index`.
    void release(int index);
    /// Puts the objects from `first` on in the order of `order`, in one pass, unless `order` holds other objects than
    /// they are or holds one twice: false then, and the list is as it was.
    bool reorderFrom(int first, const Objects& order);

    Objects selected() const;
    int selectedCount() const { return static_cast<int>(m_selected.size()); }
    void selectionDidChange(PWDiagramObject* object);

    /// For two objects of one list.
    static bool isBelow(const PWDiagramObject* first, const PWDiagramObject* second);

private:
    KeyedList<PWDiagramObject, &PWDiagramObject::m_zKey> m_items;
    PooledSet<PWDiagramObject*> m_selected;
};

/// A copy of a box's connectors, for a loop whose calls may reach the host. It stays on the stack while they are few.
class ConnectorsCopy {
public:
    explicit ConnectorsCopy(std::span<PWDiagramRelationBase* const> connectors) : m_size(connectors.size()) {
        if (m_size <= m_few.size()) {
            std::ranges::copy(connectors, m_few.begin());
        } else {
            m_many.assign(connectors.begin(), connectors.end());
        }
    }

    PWDiagramRelationBase* const* begin() const { return m_size <= m_few.size() ? m_few.data() : m_many.data(); }
    PWDiagramRelationBase* const* end() const { return begin() + m_size; }

private:
    std::array<PWDiagramRelationBase*, 4> m_few{};
    std::vector<PWDiagramRelationBase*> m_many;
    std::size_t m_size;
};

/// One list after the other.
ObjectList::Objects joined(std::initializer_list<std::span<PWDiagramObject* const>> lists);

/// The union of the frames.
_PWRect boundsOf(const ObjectList::Objects& objects);

/// The objects of a diagram and the indexes over them. Whatever an index answers is in list order.
class DiagramContents {
public:
    using Objects = ObjectList::Objects;

    ObjectList shapes;
    ObjectList groups;
    ObjectList relations;

    /// Null for a type that is never listed.
    ObjectList* listFor(PWDiagramObjectType type);

    /// Shapes, layers and connectors, as a copy that a host's callback cannot change under a loop.
    Objects all() const;

    /// Goes by the address alone, so it may be asked about an object that has been destroyed.
    bool contains(const PWDiagramObject* object) const { return m_members.contains(object); }

    /// Objects enter and leave the lists only through these two.
    void insert(PWDiagramObject* object, int index);
    void release(PWDiagramObject* object);

    /// The lowest box or connector that shows a table, view or relation; null when none does.
    PWDiagramObject* showing(const PWModelObject* modelObject) const;
    Objects allShowing(const PWModelObject* modelObject) const;
    std::vector<PWDiagramRelationBase*> connectorsOf(const PWDiagramTableBase* box) const;
    /// The same without a copy; it holds until a connector is added, removed or given other boxes.
    std::span<PWDiagramRelationBase* const> connectorsInOrder(const PWDiagramTableBase* box) const;
    void connectorBoxesDidChange(PWDiagramRelationBase* connector);

private:
    using Connectors = PooledVector<PWDiagramRelationBase*>;

    void indexConnector(PWDiagramRelationBase* connector);
    void unindexConnector(PWDiagramRelationBase* connector);
    void keepConnectorsOf(PWDiagramTableBase* box);
    void letGoConnectorsOf(PWDiagramTableBase* box);
    Connectors& connectorsUnder(const PWDiagramTableBase* box);
    void unfile(PWDiagramRelationBase* connector, const PWDiagramTableBase* box);

    PointerSet<const PWDiagramObject*> m_members;
    PointerTable<const PWModelObject*, PWDiagramObject*> m_byModelObject;
    /// A box in the lists keeps its own connectors, and a connector the boxes that it is filed under, so that filing
    /// reads only the objects involved. The connectors of any other box, or of none, wait here by its address: the
    /// box may be destroyed while they still point to it. Each list is put in list order when it is asked for.
    mutable PooledMap<const PWDiagramObject*, Connectors> m_strays;
};

}  // namespace plotweave
