/*
 * Builds the undo steps that change one property of a diagram object. Each constructor hands the
 * old and new value, a description and the object's diagram to SetterCommand, whose template
 * argument in the header names the setter. The object is dereferenced for its description, so it
 * must not be null.
 */
#include "plotweave/diagram/commands/AppearanceCommands.h"

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

std::string describeRename(const PWDiagramObject& object, const std::string& oldName, const std::string& newName) {
    // Some objects may have no key for a rename. The step then gets an empty description, and no
    // text is looked up. Otherwise both names go into the text, old before new, as they are when
    // the step is made.
    const std::string key = descriptionKey(ObjectChange::Rename, object);
    return key.empty() ? key : object.getModel()->getLocalizedString(key.c_str(), oldName.c_str(), newName.c_str());
}

}  // namespace

CMDSetDiagramObjectColor::CMDSetDiagramObjectColor(PWDiagramObject* object, PWColor oldColor, PWColor newColor)
    : SetterCommand(object, oldColor, newColor, describe(ObjectChange::Color, *object), object->getDiagram()) {}

CMDSetDiagramObjectBold::CMDSetDiagramObjectBold(PWDiagramObject* object, bool oldBold, bool newBold)
    : SetterCommand(object, oldBold, newBold, describe(ObjectChange::Bold, *object), object->getDiagram()) {}

CMDSetDiagramObjectOpacity::CMDSetDiagramObjectOpacity(PWDiagramObject* object, double oldOpacity, double newOpacity)
    : SetterCommand(object, oldOpacity, newOpacity, describe(ObjectChange::Opacity, *object), object->getDiagram()) {}

CMDSetDiagramObjectVisible::CMDSetDiagramObjectVisible(PWDiagramObject* object, bool oldVisible, bool newVisible)
    : SetterCommand(object, oldVisible, newVisible, describe(ObjectChange::Visible, *object), object->getDiagram()) {}

CMDRenameDiagramObject::CMDRenameDiagramObject(PWDiagramObject* object, const std::string& oldName,
                                               const std::string& newName)
    : SetterCommand(object, oldName, newName, describeRename(*object, oldName, newName), object->getDiagram()) {}
