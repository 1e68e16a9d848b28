#pragma once

#include <utility>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

// How the setters and the `cmd` operations of diagram objects end.

namespace plotweave {

/// Repaints the object, tells the host that its properties changed, and records success.
inline PWStatus appearanceDidChange(PWDiagramObject& object) {
    object.invalidateSurface();
    object.getModel()->notifyPropertiesChanged(&object);
    return object.getModel()->succeed();
}

/// Records a `Command` made from the object and `arguments`, and has the host show the change.
template <class Command, class Object, class... Arguments>
PWStatus recordAndFlush(Object* object, CMDList* commands, Arguments&&... arguments) {
    PWDiagram* diagram = object->getDiagram();
    record<Command>(object->getModel(), commands, object, std::forward<Arguments>(arguments)...);
    diagram->flushDirtyRect();
    return PWStatusSuccess;
}

/// Changes one value through `setter` and records a `Command(object, oldValue, newValue)`, unless the value stays or
/// the setter refuses it. The door of the `cmd` operations that are no more than that: it refuses an object that the
/// model does not hold.
template <class Command, class Object, class Setter, class Value>
PWStatus changeValue(Object* object, Setter setter, Value oldValue, const Value& newValue,
                     CMDList* commands = nullptr) {
    if (auto status = requireInModel(*object); failed(status)) return status;
    if (oldValue == newValue) return PWStatusSuccess;
    if (const PWStatus status = (object->*setter)(newValue); failed(status)) return status;
    return recordAndFlush<Command>(object, commands, oldValue, newValue);
}

}  // namespace plotweave
