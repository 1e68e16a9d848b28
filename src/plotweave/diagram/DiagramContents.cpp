#include "plotweave/diagram/DiagramContents.h"

#include <algorithm>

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
    return static_cast<int>(m_items.find(object));
}

void ObjectList::insert(PWDiagramObject* object, int index) {
    const std::size_t position = index < 0 ? m_items.size() : std::min<std::size_t>(index, m_items.size());
    m_items.insert(position, object);
    if (object->getSelected()) m_selected.insert(object);
}

void ObjectList::release(int index) {
    m_selected.erase(m_items[index]);
    m_items.erase(index);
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
    m_members.insert(object, {});
    if (const PWModelObject* shown = shownModelObject(*object)) m_byModelObject.insertAnother(shown, object);
    if (PWDiagramRelationBase* connector = asConnector(object)) indexConnector(connector);
}

void DiagramContents::release(PWDiagramObject* object) {
    ObjectList* list = listFor(object->getObjectType());
    list->release(list->indexOf(object));
    m_members.erase(object);

    m_byModelObject.eraseIf(shownModelObject(*object),
                            [object](const PWDiagramObject* each) { return each == object; });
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

std::vector<PWDiagramRelationBase*> DiagramContents::connectorsOf(const PWDiagramObject* box) const {
    const std::span<PWDiagramRelationBase* const> connectors = connectorsInOrder(box);
    return {connectors.begin(), connectors.end()};
}

std::span<PWDiagramRelationBase* const> DiagramContents::connectorsInOrder(const PWDiagramObject* box) const {
    const auto found = m_connectorsByBox.find(box);
    if (found == m_connectorsByBox.end()) return {};
    std::vector<PWDiagramRelationBase*>& connectors = found->second;
    if (!std::is_sorted(connectors.begin(), connectors.end(), ObjectList::isBelow)) {
        std::sort(connectors.begin(), connectors.end(), ObjectList::isBelow);
    }
    return connectors;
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
