#pragma once

#include <memory>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/commands/DiagramCommands.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"

namespace plotweave {

/// Puts a new object, and then its linked name, on top of its diagram's lists. `out` may be null.
template <class Object>
PWStatus adopt(Object** out, std::unique_ptr<Object> made) {
    Object* object = made.release();
    PWDiagram* diagram = object->getDiagram();
    DiagramAccess::placeObject(*diagram, object);
    if (PWDiagramLinkedName* name = object->getLinkedName()) DiagramAccess::placeObject(*diagram, name);
    if (out) *out = object;
    return PWStatusSuccess;
}

}  // namespace plotweave
