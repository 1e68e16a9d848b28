/*
 * Checks, stores and announces the colours of figures, lines and arrows. Both setters ask a rule
 * about the colour first, so a refused one leaves the member and the display as they were. The
 * border command hands its plain setter to the shared undo helper together with the old and new
 * values.
 */
#include "plotweave/diagram/shapes/PWDiagramShape.h"

#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectEdit.h"
#include "plotweave/diagram/commands/LineStyleCommands.h"
#include "plotweave/model/ModelRules.h"

using namespace plotweave;

PWDiagramShape::PWDiagramShape(PWDiagram* diagram, _PWPoint origin, const std::string& name, PWDiagramShapeType type)
    : PWDiagramObject(diagram, origin, PWDiagramObjectTypeShape), m_shapeType(type) {
    // `rename` would show the host an object that is still abstract, so each kind calls it once it is complete.
    m_name = name;
}

PWStatus PWDiagramShape::storeObjectColor(PWColor color) {
    if (auto status = colourRule(color); failed(status)) return status;
    m_color = color;
    return appearanceDidChange(*this);
}

PWStatus PWDiagramShape::setObjectBorderColor(PWColor color) {
    if (auto status = rules::ask(*getModel(), rules::colour(color)); failed(status)) return status;
    m_borderColor = color;
    return appearanceDidChange(*this);
}

PWStatus PWDiagramShape::cmdSetShapeBorderColor(PWColor color, CMDList* commands) {
    return changeValue<CMDSetDiagramShapeBorderColor>(this, &PWDiagramShape::setObjectBorderColor, m_borderColor, color,
                                                      commands);
}

PWColor PWDiagramShape::navigatorColor() const {
    constexpr PWColor kForTransparent = rgb255(103, 51, 118);
    // Only an alpha of exactly 0 gets the substitute. A colour at alpha 0.2 keeps its hue and
    // becomes opaque, and a selected shape is then lightened.
    const PWColor color = m_color.a == 0 ? kForTransparent : withAlpha(m_color, 1);
    return getSelected() ? AddLuminance(color, 0.1) : color;
}
