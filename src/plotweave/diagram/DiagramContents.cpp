/*
 * Keeps a diagram's objects in owning lists, with indexes beside them that tell which objects show
 * a model object and which connectors touch a box. DiagramContents::insert and release change list
 * and indexes together, so going to an ObjectList directly would leave the indexes behind. A box
 * that is kept here holds its own connectors; those of any other box wait in m_strays under its
 * address. Boxes and connectors can therefore arrive and leave in either order.
 */
#include "plotweave/diagram/DiagramContents.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"

namespace plotweave {
namespace {

template <class Container>
auto inListOrder(const Container& objects) {
    std::vector<typename Container::value_type> sorted(objects.begin(), objects.end());
    std::sort(sorted.begin(), sorted.end(), ObjectList::isBelow);
    return sorted;
}

}  // namespace

// The lists follow each other as given and are not merged by z-order.
ObjectList::Objects joined(std::initializer_list<std::span<PWDiagramObject* const>> lists) {
    ObjectList::Objects objects;
    for (const auto list : lists) objects.insert(objects.end(), list.begin(), list.end());
    return objects;
}

_PWRect boundsOf(const ObjectList::Objects& objects) {
    _PWRect bounds;
    for (const PWDiagramObject* object : objects) bounds = PWUnionRect(bounds, object->getRect());
    return bounds;
}

// The list owns what is in it at the end. An object that was released earlier belongs to whoever
// released it.
ObjectList::~ObjectList() {
    for (PWDiagramObject* object : m_items) delete object;
}

bool ObjectList::isBelow(const PWDiagramObject* first, const PWDiagramObject* second) {
    return first->m_zKey < second->m_zKey;
}

int ObjectList::indexOf(const PWDiagramObject* object) const {
    return static_cast<int>(m_items.find(object));
}

void ObjectList::insert(PWDiagramObject* object, int index) {
    // A negative index means on top, and one past the end is brought back to it: with 3 items, -1
    // and 7 both give position 3.
    const std::size_t position = index < 0 ? m_items.size() : std::min<std::size_t>(index, m_items.size());
    m_items.insert(position, object);
    // An object can arrive already selected, and no selection change would follow to report it.
    if (object->getSelected()) m_selected.insert(object);
}

void ObjectList::release(int index) {
    // Comes first because it reads the object at `index`, which the next line removes. The index
    // must be valid.
    m_selected.erase(m_items[index]);
    m_items.erase(index);
}

bool ObjectList::reorderFrom(int first, const Objects& order) {
    const auto start = static_cast<std::size_t>(std::max(first, 0));
    // `order` has to cover the list from `first` to the top: with 5 items and `first` 2, it must
    // hold exactly 3.
    if (start + order.size() != m_items.size()) return false;
    Objects held(m_items.begin() + static_cast<std::ptrdiff_t>(start), m_items.end());
    Objects wanted = order;
    std::sort(held.begin(), held.end());
    std::sort(wanted.begin(), wanted.end());
    // Sorted by address, the two are equal only if they hold the same objects. The search for
    // equal neighbours also refuses an object that occurs twice. Nothing has been changed up to
    // here.
    if (held != wanted || std::adjacent_find(wanted.begin(), wanted.end()) != wanted.end()) return false;
    m_items.reorderFrom(start, order);
    return true;
}

ObjectList::Objects ObjectList::selected() const {
    // Sorting reads the selected objects at random, a few times each; once a fair share of the list is selected, one
    // walk through the list in order reads less, and in order.
    constexpr std::size_t kWalkShare = 4;
    // With 100 items, 24 selected ones are sorted (96 is below 100), while 25 lead to the walk.
    // Both ways give the same result only as long as m_selected agrees with the objects' own
    // flags.
    if (m_selected.size() * kWalkShare < m_items.size()) return inListOrder(m_selected);
    Objects objects;
    objects.reserve(m_selected.size());
    for (PWDiagramObject* object : m_items) {
        if (object->getSelected()) objects.push_back(object);
    }
    return objects;
}

// Called once the object's flag has its new value. A selected object that is not in this list is
// ignored, so m_selected never gains one from outside.
void ObjectList::selectionDidChange(PWDiagramObject* object) {
    if (!object->getSelected()) {
        m_selected.erase(object);
    } else if (indexOf(object) >= 0) {
        m_selected.insert(object);
    }
}

ObjectList* DiagramContents::listFor(PWDiagramObjectType type) {
    switch (listOfType(type)) {
        case ListKind::Shapes: return &shapes;
        case ListKind::Groups: return &groups;
        case ListKind::Relations: return &relations;
        case ListKind::None: break;
    }
    return nullptr;
}

DiagramContents::Objects DiagramContents::all() const {
    return joined({shapes.items(), groups.items(), relations.items()});
}

void DiagramContents::insert(PWDiagramObject* object, int index) {
    // The object's type must be one that has a list, since listFor returns null for the others.
    listFor(object->getObjectType())->insert(object, index);
    m_members.insert(object, {});
    if (const PWModelObject* shown = shownModelObject(*object)) m_byModelObject.insertAnother(shown, object);
    if (PWDiagramTableBase* box = asBox(object)) keepConnectorsOf(box);
    if (PWDiagramRelationBase* connector = asConnector(object)) indexConnector(connector);
}

// Takes the object out without deleting it; the caller has it from here on. It must be in its
// list, as its index is used unchecked.
void DiagramContents::release(PWDiagramObject* object) {
    ObjectList* list = listFor(object->getObjectType());
    list->release(list->indexOf(object));
    m_members.erase(object);

    // Only this object's entry goes; others that show the same model object stay indexed.
    m_byModelObject.eraseIf(shownModelObject(*object),
                            [object](const PWDiagramObject* each) { return each == object; });
    if (PWDiagramTableBase* box = asBox(object)) letGoConnectorsOf(box);
    if (PWDiagramRelationBase* connector = asConnector(object)) unindexConnector(connector);
}

PWDiagramObject* DiagramContents::showing(const PWModelObject* modelObject) const {
    PWDiagramObject* lowest = nullptr;
    m_byModelObject.forEachOf(modelObject, [&lowest](PWDiagramObject* each) {
        if (!lowest || ObjectList::isBelow(each, lowest)) lowest = each;
    });
    return lowest;
}

DiagramContents::Objects DiagramContents::allShowing(const PWModelObject* modelObject) const {
    Objects found;
    m_byModelObject.forEachOf(modelObject, [&found](PWDiagramObject* each) { found.push_back(each); });
    std::sort(found.begin(), found.end(), ObjectList::isBelow);
    return found;
}

std::vector<PWDiagramRelationBase*> DiagramContents::connectorsOf(const PWDiagramTableBase* box) const {
    const std::span<PWDiagramRelationBase* const> connectors = connectorsInOrder(box);
    return {connectors.begin(), connectors.end()};
}

std::span<PWDiagramRelationBase* const> DiagramContents::connectorsInOrder(const PWDiagramTableBase* box) const {
    Connectors* connectors = nullptr;
    // A host may ask about a box that is gone: only one in the lists is read.
    if (box && contains(box) && box->m_connectorsKeptBy == this) {
        connectors = &box->m_connectors;
    } else if (const auto found = m_strays.find(box); found != m_strays.end()) {
        connectors = &found->second;
    } else {
        return {};
    }
    // Filing appends without regard to z-order, and reordering a list does not touch these
    // vectors, so the order is restored here when someone asks.
    if (!std::is_sorted(connectors->begin(), connectors->end(), ObjectList::isBelow)) {
        std::sort(connectors->begin(), connectors->end(), ObjectList::isBelow);
    }
    return *connectors;
}

void DiagramContents::connectorBoxesDidChange(PWDiagramRelationBase* connector) {
    if (connector->m_filedBy != this) return;
    // Must come before indexConnector, which does nothing for a connector that is still filed.
    unindexConnector(connector);
    indexConnector(connector);
}

void DiagramContents::indexConnector(PWDiagramRelationBase* connector) {
    // An object in the lists of two diagrams stays filed by the first.
    if (connector->m_filedBy) return;
    const PWDiagramTableBase* source = connector->getSourceDTable();
    const PWDiagramTableBase* target = connector->getTargetDTable();
    connector->m_filedBy = this;
    connector->m_filedSource = source;
    connector->m_filedTarget = target;
    connectorsUnder(source).push_back(connector);
    // A connector from a box to itself is filed once, so it is not listed twice for that box.
    if (target != source) connectorsUnder(target).push_back(connector);
}

void DiagramContents::unindexConnector(PWDiagramRelationBase* connector) {
    if (connector->m_filedBy != this) return;
    connector->m_filedBy = nullptr;
    // The ends as they were filed are used, because the connector may point to other boxes by now.
    const PWDiagramTableBase* source = std::exchange(connector->m_filedSource, nullptr);
    const PWDiagramTableBase* target = std::exchange(connector->m_filedTarget, nullptr);
    unfile(connector, source);
    if (target != source) unfile(connector, target);
}

DiagramContents::Connectors& DiagramContents::connectorsUnder(const PWDiagramTableBase* box) {
    // A null box is not dereferenced: its connectors are filed in m_strays under the null key.
    return box && box->m_connectorsKeptBy == this ? box->m_connectors : m_strays[box];
}

void DiagramContents::unfile(PWDiagramRelationBase* connector, const PWDiagramTableBase* box) {
    // A box that is not kept here may be gone, so only its address is used.
    if (!m_strays.empty()) {
        if (const auto found = m_strays.find(box); found != m_strays.end()) {
            std::erase(found->second, connector);
            if (found->second.empty()) m_strays.erase(found);
            return;
        }
    }
    // A box without an entry in m_strays is one that holds its connectors itself.
    std::erase(box->m_connectors, connector);
}

void DiagramContents::keepConnectorsOf(PWDiagramTableBase* box) {
    // A box that is in two diagrams stays with the first; the second files its connectors in
    // m_strays.
    if (box->m_connectorsKeptBy) return;
    box->m_connectorsKeptBy = this;
    if (m_strays.empty()) return;
    // Connectors that were filed before their box came in move over to it, and their entry in
    // m_strays goes away.
    if (auto waiting = m_strays.extract(box)) {
        box->m_connectors.insert(box->m_connectors.end(), waiting.mapped().begin(), waiting.mapped().end());
    }
}

void DiagramContents::letGoConnectorsOf(PWDiagramTableBase* box) {
    if (box->m_connectorsKeptBy != this) return;
    box->m_connectorsKeptBy = nullptr;
    if (box->m_connectors.empty()) return;
    // Connectors can outlast their box in the lists. Moving them here keeps them findable by its
    // address and lets keepConnectorsOf hand them back if the box returns.
    Connectors& waiting = m_strays[box];
    waiting.insert(waiting.end(), box->m_connectors.begin(), box->m_connectors.end());
    box->m_connectors.clear();
}

}  // namespace plotweave
