/*
 * Puts objects on diagrams and takes them off again, handing ownership back and forth between
 * diagram and command. A creation command starts with its object on the diagram and holds nothing
 * until it is undone; a deletion command starts out holding objects that are already off. Whatever
 * a command holds is marked through `setHeldByStep`. `takeOffDiagrams` makes a first removal
 * itself and passes the recorded positions to a deletion command, which needs them to undo it.
 */
#include "plotweave/diagram/commands/ObjectListCommands.h"

#include "plotweave/diagram/commands/DiagramCommands.h"

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/commands/RegistryCommands.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

using namespace plotweave;

namespace {

/// Connectors and linked names are not counted: they only go along.
std::string describeRemovals(const CMDDeleteDiagramObjects::Removals& removals) {
    // Remembers the first object that counts; a second one switches to the general text. One box
    // removed with three connectors is thus described as that box, two boxes by the general text,
    // and connectors alone by an empty string.
    const PWDiagramObject* counted = nullptr;
    for (const auto& [object, index] : removals) {
        if (descriptionKey(ObjectChange::Delete, *object).empty()) continue;
        if (counted) {
            // The list cannot be empty inside the loop. The last removal lends its diagram, the
            // same one that the deletion command passes to its base.
            const PWDiagram* diagram = removals.back().first->getDiagram();
            return diagram->getModel()->getLocalizedString("PWCMDDeleteDiagramObjects", diagram->getName());
        }
        counted = object;
    }
    return counted ? describe(ObjectChange::Delete, *counted) : std::string();
}

}  // namespace

// The object must be on its diagram already, as the base is given that diagram. Each companion
// gets a command of its own, so it is held and put back separately.
CMDCreateDiagramObject::CMDCreateDiagramObject(PWDiagramObject* object, const std::vector<PWDiagramObject*>* companions)
    : CMDBase({}, object->getDiagram()), m_object(object) {
    describeWhenAsked();
    if (!companions) return;
    for (PWDiagramObject* companion : *companions) {
        m_companions.push_back(std::make_unique<CMDCreateDiagramObject>(companion));
    }
}

CMDCreateDiagramObject::CMDCreateDiagramObject(PWDiagramTable* box, PWModelTable* table,
                                               const std::vector<PWDiagramObject*>* companions)
    : CMDCreateDiagramObject(box, companions) {
    if (table) m_modelCommand = std::make_unique<CMDCreateModelObject>(table, nullptr);
}

CMDCreateDiagramObject::CMDCreateDiagramObject(PWDiagramView* box, PWModelView* view,
                                               const std::vector<PWDiagramObject*>* companions)
    : CMDCreateDiagramObject(box, companions) {
    if (view) m_modelCommand = std::make_unique<CMDCreateModelObject>(view, nullptr);
}

CMDCreateDiagramObject::~CMDCreateDiagramObject() = default;

// Runs in the opposite order to `UnExecute`: the model object first, then the box that shows it,
// then the companions, such as connectors that need the box.
bool CMDCreateDiagramObject::Execute() {
    if (m_modelCommand) m_modelCommand->Execute();
    // The exchange leaves `m_held` empty before the first object goes back, so running this
    // without an undo in between restores nothing twice.
    for (auto& held : std::exchange(m_held, {})) {
        DiagramObjectAccess::setHeldByStep(*held, false);
        m_activeDiagram->restoreDiagramObject(held.release(), -1);
    }
    for (const auto& companion : m_companions) companion->Execute();
    return true;
}

bool CMDCreateDiagramObject::UnExecute() {
    for (auto companion = m_companions.rbegin(); companion != m_companions.rend(); ++companion) {
        (*companion)->UnExecute();
    }
    // Asked for at each undo, so a linked name that the object has gained since the command was
    // made goes along.
    PWDiagramObject* name = m_object->getLinkedName();
    for (PWDiagramObject* object : {m_object, name}) {
        // Only what the diagram has given up is held. An object that it kept still belongs to it
        // and must not get a second owner here.
        if (object && !failed(m_activeDiagram->takeDiagramObject(object))) {
            DiagramObjectAccess::setHeldByStep(*object, true);
            m_held.emplace_back(object);
        }
    }
    if (m_modelCommand) m_modelCommand->UnExecute();
    return true;
}

std::string CMDCreateDiagramObject::makeDescription() {
    return plotweave::describe(ObjectChange::Create, *m_object);
}

CMDCreateDiagramViewRelation::CMDCreateDiagramViewRelation(PWDiagramViewRelation* connector)
    : PresenceCommand(Presence::Added, connector, {}) {}

// The connector has to keep its pointer to the diagram while it is off, as this is the only way
// back to it.
bool CMDCreateDiagramViewRelation::attach() {
    return !failed(object()->getDiagram()->restoreDiagramObject(object(), -1));
}

bool CMDCreateDiagramViewRelation::detach() {
    return !failed(object()->getDiagram()->takeDiagramObject(object()));
}

CMDDeleteDiagramObjects::CMDDeleteDiagramObjects(const Removals* removals)
    : CMDDeleteDiagramObjects(Removals(*removals)) {}

// The base reads the list before it is moved into `m_removals`, and `m_held` takes its size from
// the member, so that has to be declared first. An empty list gives the base no diagram.
CMDDeleteDiagramObjects::CMDDeleteDiagramObjects(Removals&& removals)
    : CMDBase({}, removals.empty() ? nullptr : removals.back().first->getDiagram()),
      m_removals(std::move(removals)),
      m_held(m_removals.size(), true) {
    describeWhenAsked();
    for (const auto& [object, index] : m_removals) DiagramObjectAccess::setHeldByStep(*object, true);
}

// Objects that are back on their diagrams are left alone, as they are no longer the command's.
CMDDeleteDiagramObjects::~CMDDeleteDiagramObjects() {
    for (std::size_t i = 0; i < m_removals.size(); ++i) {
        if (m_held[i]) delete m_removals[i].first;
    }
}

bool CMDDeleteDiagramObjects::Execute() {
    for (std::size_t i = 0; i < m_removals.size(); ++i) {
        PWDiagramObject* object = m_removals[i].first;
        // Right after construction everything is held, so a first run takes nothing off.
        if (m_held[i] || plotweave::failed(object->getDiagram()->takeDiagramObject(object))) continue;
        DiagramObjectAccess::setHeldByStep(*object, true);
        m_held[i] = true;
    }
    return true;
}

std::string CMDDeleteDiagramObjects::makeDescription() {
    return describeRemovals(m_removals);
}

bool CMDDeleteDiagramObjects::UnExecute() {
    // Backwards, because each index was noted after the removals before it. With A, B, C on a
    // diagram, removing A and then B records 0 and 0; putting back B and then A gives A, B, C
    // again, while the other order would give B, A, C.
    for (std::size_t i = m_removals.size(); i-- > 0;) {
        const auto& [object, index] = m_removals[i];
        if (!m_held[i]) continue;
        DiagramObjectAccess::setHeldByStep(*object, false);
        if (plotweave::failed(object->getDiagram()->restoreDiagramObject(object, index))) {
            // The diagram refused the object, so the command goes on holding it: the mark returns
            // and `m_held` stays true, which leaves the deletion to the destructor.
            DiagramObjectAccess::setHeldByStep(*object, true);
            continue;
        }
        m_held[i] = false;
    }
    return true;
}

std::unique_ptr<CMDDeleteDiagramObjects> plotweave::takeOffDiagrams(const std::vector<PWDiagramObject*>& objects) {
    CMDDeleteDiagramObjects::Removals removals;
    removals.reserve(objects.size());
    for (PWDiagramObject* object : objects) {
        // Read just before the object's own removal, as earlier removals from the same diagram may
        // have shifted it.
        const int index = object->getDiagram()->indexOfDiagramObject(object);
        if (index < 0) continue;
        DiagramAccess::takeObject(*object->getDiagram(), object);
        removals.emplace_back(object, index);
    }
    return std::make_unique<CMDDeleteDiagramObjects>(std::move(removals));
}
