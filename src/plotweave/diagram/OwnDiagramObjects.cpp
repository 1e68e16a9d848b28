// What a diagram door accepts: the diagrams, objects and controls of its own model, and nothing that a step has taken
// out.

#include "plotweave/base/PWEvent.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"

namespace plotweave {

PWStatus requireInModel(const PWDiagram& diagram) {
    return diagram.isInModel() ? PWStatusSuccess : diagram.getModel()->fail(PWStatusDiagramNotExist);
}

// Both levels must hold: the diagram is in its model, and the object, or the connector that stands
// for it, is on the diagram.
bool isInModel(const PWDiagramObject& object) {
    const PWDiagram& diagram = *object.getDiagram();
    const auto listed = [&diagram](const PWDiagramObject* each) { return diagram.containsObject(each); };
    // A plug is in no list: its connector stands for it.
    const auto connectorListed = [&] {
        const auto* plug = dynamic_cast<const PWDiagramCardinalPlug*>(&object);
        return plug && listed(plug->getConnector());
    };
    return diagram.isInModel() && (listed(&object) || connectorListed());
}

// A failure is recorded in the model of the object's own diagram, so the object must have a
// diagram.
PWStatus requireInModel(const PWDiagramObject& object) {
    return isInModel(object) ? PWStatusSuccess : object.getDiagram()->getModel()->fail(PWStatusDiagramObjectNotExist);
}

PWStatus requireOwn(PWModel& model, const PWDiagram* diagram) {
    return model.indexOfDiagram(diagram) >= 0 ? PWStatusSuccess : model.fail(PWStatusDiagramNotExist);
}

PWStatus requireOwn(const PWDiagram& diagram, const PWDiagramObject* object) {
    return diagram.containsObject(object) ? PWStatusSuccess : diagram.getModel()->fail(PWStatusDiagramObjectNotExist);
}

PWStatus requireOwn(PWModel& model, const PWDiagramObject* object) {
    // Null and foreign objects are turned away here, so that the failure is recorded in `model`.
    // Left to `requireInModel`, a foreign one would be judged by its own model and could pass.
    if (!object || object->getModel() != &model) return model.fail(PWStatusDiagramObjectNotExist);
    return requireInModel(*object);
}

PWStatus requireOwn(PWModel& model, const PWControl* control) {
    // A control has no status of its own; a null or foreign one is reported as a missing diagram.
    return control && control->getModel() == &model ? PWStatusSuccess : model.fail(PWStatusDiagramNotExist);
}

bool isOwnEvent(PWModel& model, const _PWEvent& event) {
    // The null test comes first, so an event without a control gives false and records nothing,
    // whereas a foreign control also records a failure.
    return event.control && succeeded(requireOwn(model, event.control));
}

PWStatus requireNew(PWModel& model, const PWDiagram* diagram) {
    // Being absent from the list is not enough to be new: a diagram that a step holds is absent
    // too, yet it belongs to the history.
    const bool isNew =
        diagram && diagram->getModel() == &model && !diagram->isHeldByStep() && model.indexOfDiagram(diagram) < 0;
    return isNew ? PWStatusSuccess : model.fail(PWStatusDiagramNotExist);
}

PWStatus requireShown(const PWDiagram& diagram, const PWDiagramObject& object) {
    if (const auto* connector = dynamic_cast<const PWDiagramRelationBase*>(&object)) {
        // A box that a step took off would be read once the history lets it go.
        for (const PWDiagramObject* end : {connector->getSourceDTable(), connector->getTargetDTable()}) {
            // A missing end passes; only an end that is set must be on this diagram.
            if (end) {
                if (auto status = requireOwn(diagram, end); failed(status)) return status;
            }
        }
    }
    const PWModelObject* shown = shownModelObject(object);
    // An object that shows no model object passes. Otherwise what it shows must belong to this
    // diagram's model, under its own type.
    return shown ? requireOwn(*diagram.getModel(), shown, shown->getObjectType()) : PWStatusSuccess;
}

PWStatus requireNew(const PWDiagram& diagram, const PWDiagramObject* object) {
    // The null test has to stay first, since the others read the object. The rest is the same rule
    // as for diagrams, applied within one diagram.
    const bool isNew =
        object && object->getDiagram() == &diagram && !object->isHeldByStep() && !diagram.containsObject(object);
    return isNew ? PWStatusSuccess : diagram.getModel()->fail(PWStatusDiagramObjectNotExist);
}

}  // namespace plotweave
