#pragma once

#include <memory>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"

namespace plotweave {

/// Puts a new object, and then its linked name, on top of its diagram's lists. `out` may be null.
template <class Object>
PWStatus adopt(Object** out, std::unique_ptr<Object> made) {
    Object* object = made.release();
    PWDiagram* diagram = object->getDiagram();
    diagram->addDiagramObject(object);
    if (PWDiagramLinkedName* name = object->getLinkedName()) diagram->addDiagramObject(name);
    if (out) *out = object;
    return PWStatusSuccess;
}

}  // namespace plotweave
