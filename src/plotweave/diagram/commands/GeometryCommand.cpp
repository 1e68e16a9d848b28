/*
 * Moves or resizes objects and reroutes their connectors, for one object or for a group as a
 * single step. A command works in two halves, placeObject and routeConnectors, which its own apply
 * runs in turn. A group instead runs the first half for all its commands before it starts on the
 * second. Connector changes are collected beforehand from the vertices that the connectors have
 * saved.
 */
#include "plotweave/diagram/commands/GeometryCommand.h"

#include <string>
#include <utility>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/model/PWModel.h"

namespace plotweave {

GeometryCommand::GeometryCommand(PWDiagramObject* object, ObjectChange change, Described described)
    : CMDBase(object && described == Described::Yes ? describe(change, *object) : std::string(),
              object ? object->getDiagram() : nullptr),
      m_object(object),
      m_described(described) {}

GeometryCommand::~GeometryCommand() = default;

bool GeometryCommand::placeObject(Moment moment) {
    if (m_object) place(*m_object, moment);
    return m_object != nullptr;
}

void GeometryCommand::routeConnectors(Moment moment) {
    // Maps the wanted state to a direction: After runs the connector commands forwards, Before
    // undoes them. Their results are not passed on.
    const auto run = moment == Moment::After ? &CMDBase::Execute : &CMDBase::UnExecute;
    for (const auto& command : m_connectorCommands) (*command.*run)();
}

bool GeometryCommand::apply(Moment moment) {
    if (!placeObject(moment)) return false;
    routeConnectors(moment);
    return true;
}

void GeometryCommand::takeConnectorChanges(const PWDiagramTableBase* box) {
    if (!box) return;
    // A description asks the host for its text.
    for (PWDiagramRelationBase* connector : ConnectorsCopy(box->getDiagram()->connectorsOfBox(box))) {
        takeConnectorChange(*connector);
    }
}

void GeometryCommand::takeConnectorChange(PWDiagramRelationBase& connector) {
    // A connector without saved vertices has nothing to record, or was already taken from the box
    // at its other end.
    if (!connector.checkIfHaveOriginalVertices()) return;
    CMDBase* command = m_connectorCommands.emplace_back(connector.takeChangeOfVertices(m_described)).get();
    if (connector.getObjectType() == PWDiagramObjectTypeRelation) {
        // The cast is unchecked and relies on the object type: a relation has to supply a
        // CMDChangeRelationVertices, any other connector a CMDChangeViewRelationVertices.
        m_relationCommands.push_back(static_cast<CMDChangeRelationVertices*>(command));
    } else {
        m_viewRelationCommands.push_back(static_cast<CMDChangeViewRelationVertices*>(command));
    }
}

GeometryGroup::GeometryGroup(const std::vector<PWDiagramObject*>& objects, Factory make, const char* descriptionKey) {
    if (objects.empty()) return;
    m_commands.reserve(objects.size());
    for (PWDiagramObject* object : objects) m_commands.push_back(make(object, Described::No));
    // An empty list returns before this, as front and back need at least one object.
    m_activeDiagram = objects.back()->getDiagram();
    m_description = objects.front()->getModel()->getLocalizedString(descriptionKey);
}

bool GeometryGroup::apply(Moment moment) {
    // If boxes A and B are joined, a single loop would route the connector recorded with A while B
    // still stood in its former place.
    for (const auto& command : m_commands) command->placeObject(moment);
    for (const auto& command : m_commands) command->routeConnectors(moment);
    return true;
}

}  // namespace plotweave
