// The colours of the selected objects.

#include <memory>
#include <optional>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/commands/AppearanceCommands.h"
#include "plotweave/diagram/commands/LineStyleCommands.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

// Records colour changes that have already been made. A single command stands on its own;
// otherwise the list goes into one macro, so that one undo takes back the whole change.
PWStatus link(PWDiagram& diagram, const CMDList& steps) {
    PWModel* model = diagram.getModel();
    if (steps.size() == 1) {
        // The list holds plain pointers, so the command is given an owner here as it is handed
        // over.
        recordCommand(model, nullptr, std::unique_ptr<CMDBase>(steps.front()));
    } else {
        record<CMDMacro>(model, nullptr, &steps, &diagram, model->getLocalizedString("PWCMDMacroSetObjectsColor"));
    }
    diagram.flushDirtyRect();
    return PWStatusSuccess;
}

/// A colour that the rules refuse is refused before any object takes it.
PWStatus requireColour(PWDiagram& diagram, std::optional<PWColor> color) {
    if (auto status = requireInModel(diagram); failed(status)) return status;
    // Without a colour there is nothing to ask the rules about, because the defaults are used.
    return color ? rules::ask(*diagram.getModel(), rules::colour(*color)) : PWStatusSuccess;
}

/// Without `color`, each object gets its default; one that has none keeps its colour.
PWStatus setFillColors(PWDiagram& diagram, std::optional<PWColor> color) {
    if (auto status = requireColour(diagram, color); failed(status)) return status;
    CMDList steps;
    for (PWDiagramObject* object :
         joined({diagram.getSelectedGroups(), diagram.getSelectedShapes(), diagram.getSelectedRelations()})) {
        // Has to be read before the new colour is set, as the command needs it for undo.
        const PWColor oldColor = object->getObjectColor();
        // An object without a default gets a command whose old and new colours are equal, so undo
        // and redo leave it unchanged.
        const PWColor newColor = color ? *color : defaultColorOf(*object).value_or(oldColor);
        object->setObjectColor(newColor);
        record<CMDSetDiagramObjectColor>(diagram.getModel(), &steps, object, oldColor, newColor);
    }
    return link(diagram, steps);
}

// Works like setFillColors, but on shapes alone, and each shape supplies its own default.
PWStatus setBorderColors(PWDiagram& diagram, std::optional<PWColor> color) {
    if (auto status = requireColour(diagram, color); failed(status)) return status;
    CMDList steps;
    for (PWDiagramObject* object : diagram.getSelectedShapes()) {
        // The selected shapes can include objects of other types, which the cast below would
        // misread; they are skipped and get no command.
        if (object->getObjectType() != PWDiagramObjectTypeShape) continue;
        auto* shape = static_cast<PWDiagramShape*>(object);
        const PWColor oldColor = shape->getObjectBorderColor();
        const PWColor newColor = color.value_or(shape->getDefaultBorderColor());
        shape->setObjectBorderColor(newColor);
        record<CMDSetDiagramShapeBorderColor>(diagram.getModel(), &steps, shape, oldColor, newColor);
    }
    return link(diagram, steps);
}

}  // namespace

PWStatus PWDiagram::cmdSetSelectedObjectsColor(PWColor color) {
    return setFillColors(*this, color);
}

PWStatus PWDiagram::cmdSetSelectedObjectsToDefaultColor() {
    return setFillColors(*this, std::nullopt);
}

PWStatus PWDiagram::cmdSetSelectedShapesBorderColor(PWColor color) {
    return setBorderColors(*this, color);
}

PWStatus PWDiagram::cmdSetSelectedShapesBorderToDefaultColor() {
    return setBorderColors(*this, std::nullopt);
}

PWColor PWDiagram::getFirstSelectedDiagramObjectColor() const {
    const Objects selected = getSelectedDiagramObjects();
    // With nothing selected the result is a default-constructed PWColor, which by itself does not
    // tell the caller that the selection was empty.
    return selected.empty() ? PWColor{} : selected.front()->getObjectColor();
}
