// How tables, views and relations reach the boxes and connectors that show them.

#include <algorithm>
#include <memory>
#include <utility>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

// The template below calls these overloads by their shared name. They have to stay declared ahead
// of it: their parameter types live in another namespace, so an overload added after the template
// would not be found.
PWDiagramTable* shownIn(const PWDiagram& diagram, const PWModelTable* table) {
    return diagram.findDiagramTableByModelTable(table);
}

PWDiagramView* shownIn(const PWDiagram& diagram, const PWModelView* view) {
    return diagram.findDiagramViewByModelView(view);
}

PWDiagramRelation* shownIn(const PWDiagram& diagram, const PWModelRelation* relation) {
    return diagram.findDiagramRelationByModelRelation(relation);
}

// Yields null both for an object outside a model and for a model without an active diagram, so
// callers have a single test to make. The return type follows the overload chosen: a PWModelView
// gives a PWDiagramView*. The object itself must not be null.
template <class Object>
auto* shownInActiveDiagram(const Object* object) {
    const PWDiagram* active = object->getModel() ? object->getModel()->getActiveDiagram() : nullptr;
    return active ? shownIn(*active, object) : nullptr;
}

// Takes null so that callers can pass on a lookup that found nothing. The linked name is an object
// with a surface of its own, and would keep its old picture if only the box or connector were
// redrawn.
void invalidate(PWDiagramObject* shown) {
    if (!shown) return;
    shown->invalidateSurface();
    if (PWDiagramObject* name = shown->getLinkedName()) name->invalidateSurface();
}

/// Every box or connector of the object, diagram by diagram.
PWDiagram::Objects shownEverywhere(const PWModel& model, const PWModelObject* object) {
    PWDiagram::Objects all;
    for (const PWDiagram* diagram : model.getDiagrams()) {
        PWDiagram::Objects shown = diagram->getObjectsShowing(object);
        // Most objects are shown in one diagram at most, whose list is then taken as it is.
        if (all.empty()) {
            all = std::move(shown);
        } else {
            all.insert(all.end(), shown.begin(), shown.end());
        }
    }
    // The list is built here and belongs to the caller, so a loop over it is not disturbed when
    // its body takes boxes or connectors off their diagrams.
    return all;
}

void invalidateEverywhere(const PWModelObject* object) {
    if (!object->getModel()) return;
    for (PWDiagramObject* shown : shownEverywhere(*object->getModel(), object)) invalidate(shown);
}

void notifyIfSelected(PWDiagramObject* shown) {
    if (shown && shown->getSelected()) shown->getModel()->notifyPropertiesChanged(shown);
}

// Puts the linked name ahead of its connector. The name is an entry of its own, so a removal that
// listed only the connector would not cover it.
void appendWithName(PWDiagram::Objects& objects, PWDiagramObject* connector) {
    if (PWDiagramObject* name = connector->getLinkedName()) objects.push_back(name);
    objects.push_back(connector);
}

/// Makes and routes the relation's connector, if the diagram shows both of its tables.
PWDiagramRelation* addConnector(PWDiagram& diagram, PWModelRelation* relation, CMDList* commands) {
    // With a list, the connector is a step's.
    const PWUndoManager::StepInProgress step(commands ? diagram.getModel() : nullptr);
    // Whether a connector was made is read from this pointer, not from the status of the call: it
    // stays null when the diagram has nothing to connect.
    PWDiagramRelation* connector = nullptr;
    diagram.createDiagramRelationFromModelRelation(&connector, relation);
    if (!connector) return nullptr;
    if (commands) record<CMDCreateDiagramObject>(diagram.getModel(), commands, connector);
    return connector;
}

}  // namespace

PWDiagramTable* PWModelTable::getActiveDiagramTable() const {
    return shownInActiveDiagram(this);
}

void PWModelTable::invalidateSurfaceInActiveDiagram() const {
    invalidate(getActiveDiagramTable());
}

void PWModelTable::invalidateSurfaceInAllDiagrams() const {
    invalidateEverywhere(this);
}

void PWModelTable::notifySelectedBoxChanged() const {
    notifyIfSelected(getActiveDiagramTable());
}

PWDiagramView* PWModelView::getActiveDiagramView() const {
    return shownInActiveDiagram(this);
}

void PWModelView::invalidateSurfaceInActiveDiagram() {
    invalidate(getActiveDiagramView());
}

void PWModelView::invalidateSurfaceInAllDiagrams() {
    invalidateEverywhere(this);
}

void PWModelView::notifySelectedBox() {
    notifyIfSelected(getActiveDiagramView());
}

PWDiagramRelation* PWModelRelation::getActiveDiagramRelation() const {
    return shownInActiveDiagram(this);
}

void PWModelRelation::invalidateSurfaceInActiveDiagram() {
    invalidate(getActiveDiagramRelation());
}

void PWModelRelation::invalidateSurfaceInAllDiagrams() {
    invalidateEverywhere(this);
}

void PWModelRelation::notifySelectedConnector(bool alsoLinkedName) {
    PWDiagramRelation* connector = getActiveDiagramRelation();
    // A connector is found only by way of the model's active diagram, so getModel() needs no null
    // check from here on.
    if (!connector || !connector->getSelected()) return;
    getModel()->notifyPropertiesChanged(connector);
    if (alsoLinkedName && connector->getLinkedName()) getModel()->notifyPropertiesChanged(connector->getLinkedName());
}

// Works diagram by diagram, and takes the old connectors off before the new one is made, so that
// the two never stand side by side. A diagram that had no connector but shows both tables gains
// one here. The relation must belong to a model.
PWStatus PWModelRelation::recreateDiagramRelation(CMDList* commands) {
    for (PWDiagram* diagram : getModel()->getDiagrams()) {
        for (PWDiagramObject* old : diagram->getObjectsShowing(this)) {
            PWDiagram::Objects leaving;
            appendWithName(leaving, old);
            std::unique_ptr<CMDBase> removal = takeOffDiagrams(leaving);
            // Without a list the removal is not recorded, and the command is destroyed at the end
            // of this turn of the loop.
            if (commands) recordCommand(getModel(), commands, std::move(removal));
        }
        addConnector(*diagram, this, commands);
    }
    return succeed();
}

// Tries each diagram of the model. One that lacks either table adds nothing and is no failure, so
// the result is success even if no connector was made.
PWStatus PWModel::createConnectors(PWModelRelation* relation, std::vector<PWDiagramRelation*>* connectors,
                                   CMDList* commands) {
    for (PWDiagram* diagram : m_diagrams) {
        PWDiagramRelation* connector = addConnector(*diagram, relation, commands);
        // Appends to what the caller's vector already holds, and never adds a null. The vector may
        // therefore end up shorter than the list of diagrams.
        if (connector && connectors) connectors->push_back(connector);
    }
    return PWStatusSuccess;
}

// Gathers the connectors of all diagrams first and takes them off with a single command, so one
// undo step brings them back together.
void PWModel::removeConnectors(PWModelRelation* relation, CMDList& commands) {
    PWDiagram::Objects leaving;
    for (PWDiagramObject* connector : shownEverywhere(*this, relation)) appendWithName(leaving, connector);
    recordCommand(this, &commands, takeOffDiagrams(leaving));
}

void PWModel::removeBoxes(PWModelTable* table, CMDList& commands) {
    const PWDiagram::Objects boxes = shownEverywhere(*this, table);
    // An upper bound for the reservation: one entry for each box and two for each of its
    // connectors, the connector and its possible name. A single box with 3 connectors gives 1 + 2
    // * 3 = 7, and connectors without a name leave some of that unused.
    std::size_t count = boxes.size();
    for (PWDiagramObject* box : boxes) count += 2 * box->getDiagram()->connectorsOfBox(asBox(box)).size();
    PWDiagram::Objects leaving;
    leaving.reserve(count);
    for (PWDiagramObject* box : boxes) {
        leaving.push_back(box);
        // The connectors leave in the same command as their box, since they cannot stay on a
        // diagram that no longer shows one of their ends.
        for (PWDiagramObject* connector : box->getDiagram()->getConnectorsOfBox(asBox(box))) {
            leaving.push_back(connector);
            if (PWDiagramObject* name = connector->getLinkedName()) leaving.push_back(name);
        }
    }
    recordCommand(this, &commands, takeOffDiagrams(leaving));
}

// Unlike the boxes of a table, each box of a view goes through its own diagram's delete command,
// so the list receives its steps box by box.
void PWModel::removeBoxes(PWModelView* view, CMDList& commands) {
    for (PWDiagramObject* box : shownEverywhere(*this, view)) box->getDiagram()->cmdDeleteDiagramObject(box, &commands);
}

// Stops at the first diagram that shows the object.
bool PWModel::isShownOnDiagram(const PWModelObject& object) const {
    return std::ranges::any_of(getDiagrams(),
                               [&](const PWDiagram* diagram) { return !diagram->getObjectsShowing(&object).empty(); });
}

PWStatus PWModel::cmdUpdateDiagramViewRelations(PWModelView* view, CMDList* commands) {
    if (auto status = requireOwn(*this, view, PWModelObjectTypeView); failed(status)) return status;
    // The steps of all the diagrams gather in a list of their own, and reach the caller's only
    // through the commit at the end.
    CommandCollector steps(this);
    for (PWDiagramObject* box : shownEverywhere(*this, view)) {
        box->getDiagram()->cmdUpdateDiagramViewRelation(asViewBox(box), steps.list());
    }
    return steps.commit(commands);
}
