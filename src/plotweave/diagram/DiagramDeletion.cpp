// Taking objects off a diagram, undoably, with all that cannot stay without them.

#include <algorithm>
#include <unordered_set>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

using ObjectSet = std::unordered_set<PWDiagramObject*>;

bool isLinkedName(const PWDiagramObject* object) {
    return object->getObjectType() == PWDiagramObjectTypeLinkedName;
}

/// A linked name goes only with its owner, and a connector also with either of its boxes.
ObjectSet withDependents(const PWDiagram& diagram, const PWDiagram::Objects& objects) {
    ObjectSet leaving;
    const auto add = [&](PWDiagramObject* object) {
        leaving.insert(object);
        if (PWDiagramObject* name = object->getLinkedName()) leaving.insert(name);
    };
    for (PWDiagramObject* object : objects) {
        if (isLinkedName(object)) continue;
        add(object);
        if (const PWDiagramTableBase* box = asBox(object)) {
            for (PWDiagramObject* connector : diagram.getConnectorsOfBox(box)) add(connector);
        }
    }
    return leaving;
}

/// Connectors go before their boxes, and so come back after them. Each list is emptied from the top, where taking an
/// object out moves the fewest others.
PWDiagram::Objects inRemovalOrder(const ObjectSet& leaving) {
    PWDiagram::Objects objects(leaving.begin(), leaving.end());
    std::sort(objects.begin(), objects.end(), [](const PWDiagramObject* a, const PWDiagramObject* b) {
        const ListKind listA = listOfType(a->getObjectType());
        const ListKind listB = listOfType(b->getObjectType());
        if (listA != listB) return listA == ListKind::Relations || listB == ListKind::Groups;
        return ObjectList::isBelow(b, a);
    });
    return objects;
}

/// A view connector goes with either of its boxes, or once its view no longer reads its target: otherwise load would
/// make it again. A refusal is recorded with the connector's name.
PWStatus requireViewRelationsLeaveWithABox(PWModel& model, const PWDiagram::Objects& chosen) {
    const std::unordered_set<const PWDiagramObject*> boxes(chosen.begin(), chosen.end());
    for (const PWDiagramObject* object : chosen) {
        if (object->getObjectType() != PWDiagramObjectTypeViewRelation) continue;
        const auto* connector = static_cast<const PWDiagramViewRelation*>(object);
        const PWDiagramObject* ends[] = {connector->getSourceDTable(), connector->getTargetDTable()};
        if (boxes.contains(ends[0]) || boxes.contains(ends[1])) continue;
        if (auto status = rules::viewRelationLeaving(*connector); failed(status))
            return model.fail(status, connector->getName().c_str());
    }
    return PWStatusSuccess;
}

}  // namespace

PWStatus PWDiagram::cmdDeleteDiagramObjects(const PWList<PWDiagramObject>* objects, CMDList* commands) {
    if (!objects) return requireOwn(*this, nullptr);
    const Objects chosen = objects->toVector();
    return cmdDeleteDiagramObjects(&chosen, commands);
}

PWStatus PWDiagram::cmdDeleteDiagramObjects(const Objects* objects, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (!objects) return requireOwn(*this, nullptr);
    // The caller may have passed one of the diagram's own lists.
    const Objects chosen = *objects;
    for (const PWDiagramObject* object : chosen) {
        if (auto status = requireOwn(*this, object); failed(status)) return status;
    }
    if (auto status = requireViewRelationsLeaveWithABox(*m_model, chosen); failed(status)) return status;

    CommandCollector steps(m_model);
    const ObjectSet leaving = withDependents(*this, chosen);
    if (!leaving.empty()) recordCommand(m_model, steps.list(), takeOffDiagrams(inRemovalOrder(leaving)));
    for (PWDiagramObject* object : chosen) {
        if (leaving.contains(object)) continue;
        object->setSelected(false);
        object->cmdSetVisible(false, steps.list());
        object->setHighlight(false);
    }

    steps.commit(commands, this);
    if (!commands) flushDirtyRect();
    return PWStatusSuccess;
}

PWStatus PWDiagram::cmdDeleteDiagramObject(PWDiagramObject* object, CMDList* commands) {
    const Objects objects = {object};
    return cmdDeleteDiagramObjects(&objects, commands);
}
