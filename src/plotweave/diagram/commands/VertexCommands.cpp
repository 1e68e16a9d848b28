/*
 * Makes a change to the bends of a connector or a line undoable by keeping two complete vertex
 * lists, one for each direction. The relation and view relation commands only work out a
 * description and hand their points to the shared connector command, which does the running and
 * also tracks the frame of the linked name. The line command stands apart and just assigns one
 * list or the other. A command may be built before or after its change, and the constructors sort
 * the lists so that Execute and UnExecute need not ask which it was.
 */
#include "plotweave/diagram/commands/VertexCommands.h"

#include <string>
#include <utility>

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"

namespace plotweave {
// The connector is read in the initialisers, so it must not be null, and its present vertices
// count as the new list for now. The run flag is the opposite of `givenIsNew`: a command built
// after its change starts as already run, so its first Execute only puts back.
ChangeConnectorVertices::ChangeConnectorVertices(PWDiagramRelationBase* connector, std::string description,
                                                 PWDiagramRelationBase::VertexList&& points, int lineCount,
                                                 int lineIndex, bool keepOrder, bool givenIsNew)
    : CMDBase(std::move(description), connector->getDiagram()),
      m_connector(connector),
      m_newVertices(connector->getVertices()),
      m_lineCount(lineCount),
      m_lineIndex(lineIndex),
      m_keepOrder(keepOrder),
      m_hasRun(!givenIsNew) {
    const PWDiagramObject* name = connector->getLinkedName();
    if (name && givenIsNew) {
        m_oldNameFrame = name->getRect();
    } else if (name) {
        // Without saved vertices the old frame stays unset, and undo then leaves the name wherever
        // the connector's own change takes it.
        if (connector->checkIfHaveOriginalVertices()) m_oldNameFrame = connector->getOriginalNameFrame();
        m_newNameFrame = name->getRect();
    }
    m_oldVertices = std::move(points);
    // With the connector at A and B wanted, old holds B and new holds A up to here; the swap makes
    // A the list for undo and B the one for redo.
    if (givenIsNew) std::swap(m_oldVertices, m_newVertices);
}

// An unset frame means there is nothing to restore. A frame is only recorded when a linked name
// exists, so the name must still be there when it is put back.
void ChangeConnectorVertices::placeName(std::optional<_PWRect> frame) {
    if (frame) DiagramObjectAccess::putBackFrame(*m_connector->getLinkedName(), *frame);
}

bool ChangeConnectorVertices::Execute() {
    // A redo must not go through `setVertices`, which would apply the line count and index to a
    // list that is already the result of doing so.
    if (m_hasRun) {
        m_connector->putBackVertices(m_newVertices);
        placeName(m_newNameFrame);
        return true;
    }
    m_connector->setVertices(m_newVertices, m_lineCount, m_lineIndex, m_keepOrder);
    // The connector may end up with other points than it was given, so the result is read back and
    // becomes the list for redo.
    m_newVertices = m_connector->getVertices();
    if (const PWDiagramObject* name = m_connector->getLinkedName()) m_newNameFrame = name->getRect();
    m_hasRun = true;
    return true;
}

// The run flag stays set, so the next Execute is a redo that restores the recorded result.
bool ChangeConnectorVertices::UnExecute() {
    m_connector->putBackVertices(m_oldVertices);
    // The name comes last, because restoring the vertices can carry it along with the source end.
    placeName(m_oldNameFrame);
    return true;
}

}  // namespace plotweave

namespace {

constexpr const char* kViewRelationKey = "PWCMDChangeViewRelationVertices";

const char* descriptionKeyOf(const PWDiagramRelation& relation) {
    return relation.getModelLevel() == PWModelLevelPhysical ? "PWCMDChangeForeignKeyVertices"
                                                            : "PWCMDChangeRelationVertices";
}

const char* descriptionKeyOf(const PWDiagramLine& line) {
    switch (line.getShapeType()) {
        case PWDiagramShapeTypeLine: return "PWCMDChangeLineVertices";
        case PWDiagramShapeTypeArrow: return "PWCMDChangeArrowVertices";
        default: return "";
    }
}

// Without a description, `describe` is not called at all, which spares that work for each step of
// a large change.
std::string describedAs(const PWDiagramRelation& relation, plotweave::Described described) {
    return described == plotweave::Described::Yes ? plotweave::describe(descriptionKeyOf(relation), relation)
                                                  : std::string();
}

std::string describedAs(const PWDiagramViewRelation& viewRelation, plotweave::Described described) {
    return described == plotweave::Described::Yes ? plotweave::describe(kViewRelationKey, viewRelation) : std::string();
}

// One body serves both kinds of list that the constructors accept. The caller's list is left as it
// was, but the pointer is dereferenced and must not be null.
template <class List>
PWDiagramRelationBase::VertexList copyOf(const List* points) {
    return {points->begin(), points->end()};
}

}  // namespace

CMDChangeRelationVertices::CMDChangeRelationVertices(PWDiagramRelation* relation, const std::vector<_PWPoint>* points,
                                                     int lineCount, int lineIndex, bool keepOrder, bool givenIsNew,
                                                     plotweave::Described described)
    : ChangeConnectorVertices(relation, describedAs(*relation, described), copyOf(points), lineCount, lineIndex,
                              keepOrder, givenIsNew) {}

CMDChangeRelationVertices::CMDChangeRelationVertices(PWDiagramRelation* relation,
                                                     const PWDiagramRelationBase::VertexList* points, int lineCount,
                                                     int lineIndex, bool keepOrder, bool givenIsNew,
                                                     plotweave::Described described)
    : ChangeConnectorVertices(relation, describedAs(*relation, described), copyOf(points), lineCount, lineIndex,
                              keepOrder, givenIsNew) {}

// The 1, 0 and true have no effect here: they are only used by `setVertices`, which a command that
// starts as already run does not reach.
CMDChangeRelationVertices::CMDChangeRelationVertices(PWDiagramRelation* relation,
                                                     PWDiagramRelationBase::VertexList&& saved,
                                                     plotweave::Described described)
    : ChangeConnectorVertices(relation, describedAs(*relation, described), std::move(saved), 1, 0, true, false) {}

CMDChangeViewRelationVertices::CMDChangeViewRelationVertices(PWDiagramViewRelation* viewRelation,
                                                             const std::vector<_PWPoint>* points, int lineCount,
                                                             int lineIndex, bool keepOrder, bool givenIsNew,
                                                             plotweave::Described described)
    : ChangeConnectorVertices(viewRelation, describedAs(*viewRelation, described), copyOf(points), lineCount, lineIndex,
                              keepOrder, givenIsNew) {}

CMDChangeViewRelationVertices::CMDChangeViewRelationVertices(PWDiagramViewRelation* viewRelation,
                                                             const PWDiagramRelationBase::VertexList* points,
                                                             int lineCount, int lineIndex, bool keepOrder,
                                                             bool givenIsNew, plotweave::Described described)
    : ChangeConnectorVertices(viewRelation, describedAs(*viewRelation, described), copyOf(points), lineCount, lineIndex,
                              keepOrder, givenIsNew) {}

// Takes the saved list without copying it; the fixed line arguments are again unused, since the
// change has already been made.
CMDChangeViewRelationVertices::CMDChangeViewRelationVertices(PWDiagramViewRelation* viewRelation,
                                                             PWDiagramRelationBase::VertexList&& saved,
                                                             plotweave::Described described)
    : ChangeConnectorVertices(viewRelation, describedAs(*viewRelation, described), std::move(saved), 1, 0, true,
                              false) {}

CMDChangeLineVertices::CMDChangeLineVertices(PWDiagramLine* line, const std::vector<_PWPoint>* points,
                                             int /*vertexIndex*/, bool givenIsNew)
    : CMDBase(plotweave::describe(descriptionKeyOf(*line), *line), line->getDiagram()),
      m_line(line),
      m_oldVertices(*points),
      m_newVertices(*line->getVertices()) {
    // As built, the given points are the old list and the line's present ones the new; a command
    // made ahead of its change needs them the other way round.
    if (givenIsNew) std::swap(m_oldVertices, m_newVertices);
}

// The first run and a redo are the same here, since the list is assigned as given, so no run flag
// is needed.
bool CMDChangeLineVertices::Execute() {
    m_line->assignVertices(&m_newVertices);
    return true;
}

bool CMDChangeLineVertices::UnExecute() {
    m_line->assignVertices(&m_oldVertices);
    return true;
}
