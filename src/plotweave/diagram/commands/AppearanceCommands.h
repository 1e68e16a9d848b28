/*
 * Declares undo steps that differ in the type of their value and in the setter bound as a template
 * argument. Because the setter is fixed at compile time, a class here adds no more than a
 * constructor. Old and new value share a type, so the compiler won't notice if a caller swaps
 * them.
 */
#pragma once

#include <string>

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/undo/CommandShapes.h"

// One property of any diagram object. Every constructor takes the old value before the new one.

class CMDSetDiagramObjectColor
    : public plotweave::SetterCommand<PWDiagramObject, PWColor, &PWDiagramObject::setObjectColor> {
public:
    CMDSetDiagramObjectColor(PWDiagramObject* object, PWColor oldColor, PWColor newColor);
};

class CMDSetDiagramObjectBold : public plotweave::SetterCommand<PWDiagramObject, bool, &PWDiagramObject::setBold> {
public:
    CMDSetDiagramObjectBold(PWDiagramObject* object, bool oldBold, bool newBold);
};

class CMDSetDiagramObjectOpacity
    : public plotweave::SetterCommand<PWDiagramObject, double, &PWDiagramObject::setOpacity> {
public:
    CMDSetDiagramObjectOpacity(PWDiagramObject* object, double oldOpacity, double newOpacity);
};

class CMDSetDiagramObjectVisible
    : public plotweave::SetterCommand<PWDiagramObject, bool, &PWDiagramObject::setVisible> {
public:
    CMDSetDiagramObjectVisible(PWDiagramObject* object, bool oldVisible, bool newVisible);
};

// The name goes through DiagramObjectAccess, where the other steps here bind a setter of
// PWDiagramObject itself.
class CMDRenameDiagramObject
    : public plotweave::SetterCommand<PWDiagramObject, std::string, &plotweave::DiagramObjectAccess::putBackName> {
public:
    CMDRenameDiagramObject(PWDiagramObject* object, const std::string& oldName, const std::string& newName);
};
