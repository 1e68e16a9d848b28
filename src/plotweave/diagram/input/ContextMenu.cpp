// What the host is told about the selection when it is to show a context menu.

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

PWMenuKind menuKindOf(PWDiagramObjectType type) {
    switch (type) {
        case PWDiagramObjectTypeTable: return PWMenuKindTable;
        case PWDiagramObjectTypeView: return PWMenuKindView;
        case PWDiagramObjectTypeLayer: return PWMenuKindLayer;
        case PWDiagramObjectTypeRelation: return PWMenuKindRelation;
        case PWDiagramObjectTypeViewRelation: return PWMenuKindViewRelation;
        case PWDiagramObjectTypeNote: return PWMenuKindNote;
        case PWDiagramObjectTypeLabel: return PWMenuKindLabel;
        case PWDiagramObjectTypeLinkedName: return PWMenuKindLinkedName;
        case PWDiagramObjectTypeImage: return PWMenuKindImage;
        case PWDiagramObjectTypeShape: return PWMenuKindShape;
        default: return PWMenuKindNone;
    }
}

// Folds one more selected object into the composition. Boxes outrank everything and, once met,
// stay; a foreign key, a note and a table in turn give `PWSelectionOnlyConnectors`,
// `PWSelectionOther` and `PWSelectionWithBoxes`.
PWSelectionComposition withObject(PWSelectionComposition composition, PWDiagramObjectType type) {
    if (isBoxType(type) || composition == PWSelectionWithBoxes) return PWSelectionWithBoxes;
    if (listOfType(type) != ListKind::Relations) return PWSelectionOther;
    const bool isFirstForeignKey = composition == PWSelectionEmpty && type == PWDiagramObjectTypeRelation;
    // A connector changes only an empty composition, and only if it is a foreign key. View
    // relations alone therefore leave it empty.
    return isFirstForeignKey ? PWSelectionOnlyConnectors : composition;
}

/// Whether there is a column at `point`. On a modelling document it is highlighted while its menu shows.
bool singleOutColumn(PWDiagramTable* box, _PWPoint point) {
    PWModelField* column = box ? box->getFieldAtPoint(point) : nullptr;
    if (column && box->getModel()->getModelType() == PWModelTypeDocument) {
        // Cleared first, so that no column highlighted earlier stays lit beside this one.
        box->clearHighlightColumns();
        box->highlightColumn(column);
    }
    return column != nullptr;
}

}  // namespace

// Apart from `composition`, the fields are counted up or filled in from what they hold, so the
// caller must hand over a cleared `param`.
void PWDiagram::configRightClickParam(PWMsgRightClickObjectParam* param, _PWPoint point, bool anySelected) {
    if (!param) {
        m_model->fail(PWStatusDiagramObjectNotExist);
        return;
    }
    PWDiagramObject* const pressed = m_input->pressedObject;
    PWDiagramObject* lastBox = nullptr;
    param->composition = PWSelectionEmpty;
    for (PWDiagramObject* object : getSelectedDiagramObjects()) {
        const PWDiagramObjectType type = object->getObjectType();
        ++param->selectedCount;
        param->composition = withObject(param->composition, type);
        if (anySelected || object == pressed) {
            // With `anySelected` the first selected object is reported; otherwise only the pressed
            // one can be, and `object` stays null if that is not in the selection.
            if (!param->object) param->object = object;
            if (const PWDiagramTable* box = asTableBox(object)) param->columnIndex = box->getColumnIndexAtPt(point);
        }
        // Where boxes and foreign keys are selected together, the menu is that of a box.
        if (isBoxType(type)) lastBox = object;
        // The foreign key gives way to the box met last before it in the selection.
        if (type == PWDiagramObjectTypeRelation && lastBox) param->object = lastBox;
    }

    // Several objects get the common menu whatever `object` is. A single one that was not reported
    // leaves `menuKind` as it came.
    if (param->selectedCount > 1) {
        param->menuKind = PWMenuKindSeveral;
    } else if (param->object) {
        // The comparison stands first because `singleOutColumn` may change the highlighting, which
        // must not happen for an object that was not pressed. A pressed object that is no table
        // gives it a null box, and so no column.
        const bool onColumn = param->object == pressed && singleOutColumn(asTableBox(pressed), point);
        param->menuKind = onColumn ? PWMenuKindColumn : menuKindOf(param->object->getObjectType());
    }
}
