// The diagram's share of copy, cut and paste.

#include <string>
#include <vector>

#include "plotweave/base/PWHash.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/DiagramRecord.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/StoredGeometry.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// How far each paste of the same content lands from the last.
constexpr _PWPoint kCascade = {10, 20};
/// Where content starts that would otherwise pass the sheet's far edge.
constexpr int kWrapPosition = 10;

using Made = DiagramReader::Made;

bool isCopied(PWDiagramObject* selected) {
    if (const PWDiagramRelationBase* connector = asConnector(selected)) {
        return connector->getSourceDTable()->getSelected() && connector->getTargetDTable()->getSelected();
    }
    return selected->getObjectType() != PWDiagramObjectTypeLinkedName;
}

/// Selects what was pasted and records its creation. Returns its bounds.
_PWRect recordCreation(const std::vector<Made>& pasted, CMDList* commands) {
    _PWRect bounds;
    for (const auto& [object, viewRelations] : pasted) {
        object->setSelected(true);
        if (PWDiagramLinkedName* name = object->getLinkedName()) name->cmdSizeToFit(commands);
        bounds = PWUnionRect(bounds, object->getRect());
        record<CMDCreateDiagramObject>(object->getModel(), commands, object, &viewRelations);
    }
    return bounds;
}

/// The ends of a connector follow its boxes, and its linked name follows an end. So do the bends of one from a box to
/// itself, which leaves the bends between two pasted boxes.
void shiftBends(PWDiagramRelationBase& connector, _PWPoint offset, CMDList* commands) {
    const PWDiagramTableBase* source = connector.getSourceDTable();
    const PWDiagramTableBase* target = connector.getTargetDTable();
    if (source != target && source->getSelected() && target->getSelected()) {
        connector.cmdOffset(offset.x, offset.y, commands);
    }
}

void shift(PWDiagramObject* object, _PWPoint offset, CMDList* commands) {
    if (PWDiagramRelationBase* connector = asConnector(object)) {
        shiftBends(*connector, offset, commands);
    } else if (object->isKindOf<PWDiagramLine>()) {
        // Needs no command: undo takes the line away, and redo brings it back where it was.
        object->moveObject(offset.x, offset.y);
    } else {
        object->cmdSetObjectRect(PWOffsetRect(object->getRect(), offset.x, offset.y), commands);
        if (PWDiagramObject* name = object->getLinkedName()) shift(name, offset, commands);
    }
}

void revealUnlessHalfVisible(PWControl& control, _PWRect bounds) {
    const _PWRect visible = PWIntersectionRect(control.controlToSheet(control.getControlRect()), bounds);
    if (PWWidth(visible) < PWWidth(bounds) / 2 || PWHeight(visible) < PWHeight(bounds) / 2) {
        control.scrollToVisible(bounds, true);
    }
}

}  // namespace

void PWDiagram::copy(GDiagram* record, CMDList* commands) {
    if (failed(requireInModel(*this))) return;
    if (!record) {
        m_model->fail(PWStatusDiagramNotExist);
        return;
    }
    Objects copied = getSelectedDiagramObjects();
    std::erase_if(copied, [](PWDiagramObject* object) { return !isCopied(object); });

    record->set_name(m_name);
    _PWRect bounds;
    for (const PWDiagramObject* object : copied) {
        writeEntry(*object, *record);
        bounds = PWUnionRect(bounds, object->getRect());
    }

    if (commands) cmdDeleteDiagramObjects(&copied, commands);
    m_lastPastePoint = commands ? bounds.origin : bounds.origin + kCascade;
    m_lastCopyHash = PWHash(record);
}

void PWDiagram::paste(const GDiagram* record, CMDList* commands, long hash, _PWPoint point, PWControl* control) {
    if (failed(requireInModel(*this))) return;
    if (!record || !commands) {
        m_model->fail(PWStatusDiagramNotExist);
        return;
    }
    if (control && failed(requireOwn(*m_model, control))) return;
    clearObjectSelection();
    DiagramReader reader(*this, DiagramReader::Purpose::Paste);
    const PWStatus status = reader.read(*record);
    const std::string failure = m_model->getLastStatusMessage();

    const std::vector<Made>& pasted = reader.made();
    const _PWRect bounds = recordCreation(pasted, commands);
    if (failed(status)) {
        for (const Made& each : pasted) fitToSheet(each.object);
        flushDirtyRect();
        m_model->setLastStatus(status, failure.c_str());
        return;
    }

    const _PWPoint offset = choosePasteOffset(bounds, hash, point);
    for (const Made& each : pasted) shift(each.object, offset, commands);
    for (const Made& each : pasted) {
        for (PWDiagramObject* connector : each.viewRelations) shift(connector, offset, commands);
    }
    for (const Made& each : pasted) fitToSheet(each.object);
    for (const Made& each : pasted) {
        if (each.object->getObjectType() != PWDiagramObjectTypeTable) continue;
        static_cast<PWDiagramTable*>(each.object)->createMissingDiagramRelations(commands);
    }

    if (control) revealUnlessHalfVisible(*control, PWOffsetRect(bounds, offset.x, offset.y));
    flushDirtyRect();
}

void PWDiagram::fitToSheet(PWDiagramObject* object) {
    // The points of a line and of a connector are held on the sheet as they are read.
    if (!asConnector(object) && !asLine(object)) object->fitFrame(object->getRect(), {}, getRealSheetSize());
    PWDiagramLinkedName* name = object->getLinkedName();
    if (!name) return;
    // Where a record's size is negative, or it has none and is brought onto the sheet, a name takes the one that it is
    // made with: that of its text.
    const _PWRect stored = name->getRect();
    const _PWSize sheet = getRealSheetSize();
    const bool offSheet =
        stored.origin.x < 0 || stored.origin.y < 0 || PWMaxX(stored) > sheet.width || PWMaxY(stored) > sheet.height;
    if (stored.size.width < 0 || stored.size.height < 0 || (PWIsEmptyRect(stored) && offSheet)) {
        name->fitFrame(name->getFitRect(), name->getMinimumSize(), getRealSheetSize());
    } else {
        name->fitFrame(name->getRect(), {}, getRealSheetSize());
    }
}

/// Also remembers where the next paste of the same content goes.
_PWPoint PWDiagram::choosePasteOffset(_PWRect bounds, long hash, _PWPoint point) {
    _PWPoint origin = hash == m_lastCopyHash ? m_lastPastePoint : bounds.origin;
    if (point.x >= 0 && point.y >= 0) origin = storedPoint(point);
    if (m_model->getSnapToGrid()) origin = PWSnapPoint(origin, true);

    const _PWSize sheet = getRealSheetSize();
    if (origin.x + PWWidth(bounds) > sheet.width) origin.x = kWrapPosition;
    if (origin.y + PWHeight(bounds) > sheet.height) origin.y = kWrapPosition;

    m_lastPastePoint = origin + kCascade;
    m_lastCopyHash = hash;
    return origin - bounds.origin;
}
