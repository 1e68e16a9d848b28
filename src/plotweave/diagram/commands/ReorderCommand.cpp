/*
 * Moves an object to another position in its diagram's list, with `apply` taking either index and
 * having the object's surface redrawn once the order has changed.
 */
#include "plotweave/diagram/commands/ReorderCommand.h"

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"

using namespace plotweave;

CMDReorderDiagramObject::CMDReorderDiagramObject(PWDiagramObject* object, int oldIndex, int newIndex, bool toFront)
    : ValueCommand(oldIndex, newIndex, describe(toFront ? ObjectChange::ToFront : ObjectChange::ToBack, *object)),
      m_object(object) {}

bool CMDReorderDiagramObject::apply(const int& index) {
    m_object->getDiagram()->setIndexOfDiagramObject(m_object, index);
    m_object->invalidateSurface();
    return true;
}
