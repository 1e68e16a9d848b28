/*
 * Switches an object between its frames from before and after a resize. `makeResizeCommand` reads
 * both from the object, so it has to run after the resize and while the saved frame is still the
 * old one. For table and view boxes the constructors also take over the changes to connectors.
 */
#include "plotweave/diagram/commands/ResizeCommands.h"

#include <string>

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"

using namespace plotweave;

CMDResizeDiagramObject::CMDResizeDiagramObject(PWDiagramObject* object, _PWRect oldFrame, _PWRect newFrame,
                                               Described described)
    : GeometryCommand(object, ObjectChange::Resize, described), m_oldFrame(oldFrame), m_newFrame(newFrame) {}

void CMDResizeDiagramObject::place(PWDiagramObject& object, Moment moment) {
    if (moment == Moment::After) {
        DiagramObjectAccess::placeFrame(object, m_newFrame);
    } else {
        DiagramObjectAccess::putBackFrame(object, m_oldFrame);
    }
}

CMDResizeDiagramTable::CMDResizeDiagramTable(PWDiagramTable* table, _PWRect oldFrame, _PWRect newFrame,
                                             Described described)
    : CMDResizeDiagramObject(table, oldFrame, newFrame, described) {
    initRelationCMDs(table);
}

// Uses up the vertices that the connectors saved, and the constructor has already called it once
// by the time a caller can.
void CMDResizeDiagramTable::initRelationCMDs(PWDiagramTable* table) {
    takeConnectorChanges(table);
}

CMDResizeDiagramView::CMDResizeDiagramView(PWDiagramView* view, _PWRect oldFrame, _PWRect newFrame, Described described)
    : CMDResizeDiagramObject(view, oldFrame, newFrame, described) {
    initRelationCMDs(view);
}

void CMDResizeDiagramView::initRelationCMDs(PWDiagramView* view) {
    takeConnectorChanges(view);
}

std::unique_ptr<GeometryCommand> plotweave::makeResizeCommand(PWDiagramObject* object, Described described) {
    const _PWRect before = object->getOriginalRect();
    const _PWRect after = object->getRect();
    if (PWDiagramTable* table = asTableBox(object)) {
        return std::make_unique<CMDResizeDiagramTable>(table, before, after, described);
    }
    if (PWDiagramView* view = asViewBox(object)) {
        return std::make_unique<CMDResizeDiagramView>(view, before, after, described);
    }
    // Anything that is neither a table box nor a view box ends here, with its frame alone
    // recorded.
    return std::make_unique<CMDResizeDiagramObject>(object, before, after, described);
}

// The list goes in unfiltered, unlike that of a group move: a resize command places its own object
// and no linked name, so a name listed beside its owner is not handled twice.
CMDResizeDiagramObjects::CMDResizeDiagramObjects(const std::vector<PWDiagramObject*>* objects)
    : GeometryGroup(*objects, makeResizeCommand, "PWCMDResizeDiagramObjects") {}
