#include "plotweave/diagram/DiagramContents.h"

#include <algorithm>
#include <cstdint>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"

namespace plotweave {
namespace {

constexpr std::int64_t kKeyStep = std::int64_t{1} << 24;

template <class Container>
auto inListOrder(const Container& objects) {
    std::vector<typename Container::value_type> sorted(objects.begin(), objects.end());
    std::sort(sorted.begin(), sorted.end(), ObjectList::isBelow);
    return sorted;
}

}  // namespace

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

ObjectList::~ObjectList() {
    for (PWDiagramObject* object : m_items) delete object;
}

bool ObjectList::isBelow(const PWDiagramObject* first, const PWDiagramObject* second) {
    return first->m_zKey < second->m_zKey;
}

int ObjectList::indexOf(const PWDiagramObject* object) const {
    const auto found = std::lower_bound(m_items.begin(), m_items.end(), object, isBelow);
    return found != m_items.end() && *found == object ? static_cast<int>(found - m_items.begin()) : -1;
}

void ObjectList::insert(PWDiagramObject* object, int index) {
    const std::size_t position = index < 0 ? m_items.size() : std::min<std::size_t>(index, m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(position), object);
    assignKey(position);
    if (object->getSelected()) m_selected.insert(object);
}

void ObjectList::assignKey(std::size_t position) {
    std::int64_t& key = m_items[position]->m_zKey;
    const bool isBottom = position == 0;
    const bool isTop = position + 1 == m_items.size();
    const std::int64_t below = isBottom ? 0 : m_items[position - 1]->m_zKey;
    const std::int64_t above = isTop ? 0 : m_items[position + 1]->m_zKey;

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
        for (PWDiagramObject* object : m_items) object->m_zKey = next += kKeyStep;
    }
}

void ObjectList::release(int index) {
    m_selected.erase(m_items[index]);
    m_items.erase(m_items.begin() + index);
}

ObjectList::Objects ObjectList::selected() const {
    return inListOrder(m_selected);
}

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
    listFor(object->getObjectType())->insert(object, index);
    m_members.insert(object);
    if (const PWModelObject* shown = shownModelObject(*object)) m_byModelObject.emplace(shown, object);
    if (PWDiagramRelationBase* connector = asConnector(object)) indexConnector(connector);
}

void DiagramContents::release(PWDiagramObject* object) {
    ObjectList* list = listFor(object->getObjectType());
    list->release(list->indexOf(object));
    m_members.erase(object);

    const auto [first, last] = m_byModelObject.equal_range(shownModelObject(*object));
    const auto entry = std::find_if(first, last, [object](const auto& each) { return each.second == object; });
    if (entry != last) m_byModelObject.erase(entry);
    if (PWDiagramRelationBase* connector = asConnector(object)) unindexConnector(connector);
}

PWDiagramObject* DiagramContents::showing(const PWModelObject* modelObject) const {
    PWDiagramObject* lowest = nullptr;
    for (auto [entry, last] = m_byModelObject.equal_range(modelObject); entry != last; ++entry) {
        if (!lowest || ObjectList::isBelow(entry->second, lowest)) lowest = entry->second;
    }
    return lowest;
}

DiagramContents::Objects DiagramContents::allShowing(const PWModelObject* modelObject) const {
    Objects found;
    for (auto [entry, last] = m_byModelObject.equal_range(modelObject); entry != last; ++entry) {
        found.push_back(entry->second);
    }
    std::sort(found.begin(), found.end(), ObjectList::isBelow);
    return found;
}

std::vector<PWDiagramRelationBase*> DiagramContents::connectorsOf(const PWDiagramObject* box) const {
    const auto found = m_connectorsByBox.find(box);
    if (found == m_connectorsByBox.end()) return {};
    return inListOrder(found->second);
}

void DiagramContents::connectorBoxesDidChange(PWDiagramRelationBase* connector) {
    if (!m_filedUnder.contains(connector)) return;
    unindexConnector(connector);
    indexConnector(connector);
}

void DiagramContents::indexConnector(PWDiagramRelationBase* connector) {
    PWDiagramObject* source = connector->getSourceDTable();
    PWDiagramObject* target = connector->getTargetDTable();
    m_filedUnder[connector] = {source, target};
    m_connectorsByBox[source].push_back(connector);
    if (target != source) m_connectorsByBox[target].push_back(connector);
}

void DiagramContents::unindexConnector(PWDiagramRelationBase* connector) {
    const auto [source, target] = m_filedUnder.extract(connector).mapped();
    for (const PWDiagramObject* box : {source, target}) {
        const auto found = m_connectorsByBox.find(box);
        if (found == m_connectorsByBox.end()) continue;
        std::erase(found->second, connector);
        if (found->second.empty()) m_connectorsByBox.erase(found);
    }
}

}  // namespace plotweave
