/*
 * Declares the undo steps for border color, line styles and arrow heads, each binding one setter
 * to SetterCommand at compile time. The object type in the template argument is the narrowest that
 * has the setter: shapes for the border color, lines for cap, dash and join, arrows for the two
 * heads. A new style needs a class of this form and a constructor that supplies its description.
 */
#pragma once

#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/shapes/PWDiagramShape.h"
#include "plotweave/undo/CommandShapes.h"

// How the outline of a figure, a line or an arrow is drawn. Every constructor takes the old value before the new one.

class CMDSetDiagramShapeBorderColor
    : public plotweave::SetterCommand<PWDiagramShape, PWColor, &PWDiagramShape::setObjectBorderColor> {
public:
    CMDSetDiagramShapeBorderColor(PWDiagramShape* shape, PWColor oldColor, PWColor newColor);
};

class CMDSetDiagramLineCapStyle
    : public plotweave::SetterCommand<PWDiagramLine, PWLineCapStyle, &PWDiagramLine::setLineCapStyle> {
public:
    CMDSetDiagramLineCapStyle(PWDiagramLine* line, PWLineCapStyle oldStyle, PWLineCapStyle newStyle);
};

class CMDSetDiagramLineDashStyle
    : public plotweave::SetterCommand<PWDiagramLine, PWLineDashStyle, &PWDiagramLine::setLineDashStyle> {
public:
    CMDSetDiagramLineDashStyle(PWDiagramLine* line, PWLineDashStyle oldStyle, PWLineDashStyle newStyle);
};

class CMDSetDiagramLineJoinStyle
    : public plotweave::SetterCommand<PWDiagramLine, PWLineJoinStyle, &PWDiagramLine::setLineJoinStyle> {
public:
    CMDSetDiagramLineJoinStyle(PWDiagramLine* line, PWLineJoinStyle oldStyle, PWLineJoinStyle newStyle);
};

// This step and the one for the other end take the same types of object and value. They differ in
// the bound setter, so a wrong one there would compile and change the wrong end.
class CMDSetDiagramArrowBeginArrowStyle
    : public plotweave::SetterCommand<PWDiagramArrow, PWArrowStyle, &PWDiagramArrow::setBeginArrowStyle> {
public:
    CMDSetDiagramArrowBeginArrowStyle(PWDiagramArrow* arrow, PWArrowStyle oldStyle, PWArrowStyle newStyle);
};

class CMDSetDiagramArrowEndArrowStyle
    : public plotweave::SetterCommand<PWDiagramArrow, PWArrowStyle, &PWDiagramArrow::setEndArrowStyle> {
public:
    CMDSetDiagramArrowEndArrowStyle(PWDiagramArrow* arrow, PWArrowStyle oldStyle, PWArrowStyle newStyle);
};
