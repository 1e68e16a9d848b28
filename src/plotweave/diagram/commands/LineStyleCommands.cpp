/*
 * Builds the undo steps for the outline of shapes, lines and arrows. Each constructor looks up a
 * description for the object and passes it to SetterCommand with the old value, the new value and
 * the object's diagram. The object is dereferenced on the way, so it must not be null.
 * Descriptions don't depend on the values, so changing a cap to one style or another reads the
 * same.
 */
#include "plotweave/diagram/commands/LineStyleCommands.h"

#include <string>

#include "plotweave/diagram/ObjectKind.h"

using namespace plotweave;

namespace {

/// A figure's border shares the text of its fill.
std::string describeBorderColor(const PWDiagramShape& shape) {
    // The border color of a line is the color of the line itself, so it has a key of its own.
    // Other shapes use the general color change, which picks the text by the object.
    return shape.isKindOf<PWDiagramLine>() ? describe("PWCMDSetDiagramShapeColor", shape)
                                           : describe(ObjectChange::Color, shape);
}

}  // namespace

CMDSetDiagramShapeBorderColor::CMDSetDiagramShapeBorderColor(PWDiagramShape* shape, PWColor oldColor, PWColor newColor)
    : SetterCommand(shape, oldColor, newColor, describeBorderColor(*shape), shape->getDiagram()) {}

CMDSetDiagramLineCapStyle::CMDSetDiagramLineCapStyle(PWDiagramLine* line, PWLineCapStyle oldStyle,
                                                     PWLineCapStyle newStyle)
    : SetterCommand(line, oldStyle, newStyle, describe("PWCMDSetDiagramLineCapStyle", *line), line->getDiagram()) {}

CMDSetDiagramLineDashStyle::CMDSetDiagramLineDashStyle(PWDiagramLine* line, PWLineDashStyle oldStyle,
                                                       PWLineDashStyle newStyle)
    : SetterCommand(line, oldStyle, newStyle, describe("PWCMDSetDiagramLineDashStyle", *line), line->getDiagram()) {}

CMDSetDiagramLineJoinStyle::CMDSetDiagramLineJoinStyle(PWDiagramLine* line, PWLineJoinStyle oldStyle,
                                                       PWLineJoinStyle newStyle)
    : SetterCommand(line, oldStyle, newStyle, describe("PWCMDSetDiagramLineJoinStyle", *line), line->getDiagram()) {}

// Each end of an arrow has its own step and its own key, so the history tells the two apart.
CMDSetDiagramArrowBeginArrowStyle::CMDSetDiagramArrowBeginArrowStyle(PWDiagramArrow* arrow, PWArrowStyle oldStyle,
                                                                     PWArrowStyle newStyle)
    : SetterCommand(arrow, oldStyle, newStyle, describe("PWCMDSetDiagramArrowBeginArrowStyle", *arrow),
                    arrow->getDiagram()) {}

CMDSetDiagramArrowEndArrowStyle::CMDSetDiagramArrowEndArrowStyle(PWDiagramArrow* arrow, PWArrowStyle oldStyle,
                                                                 PWArrowStyle newStyle)
    : SetterCommand(arrow, oldStyle, newStyle, describe("PWCMDSetDiagramArrowEndArrowStyle", *arrow),
                    arrow->getDiagram()) {}
