#pragma once

#include <string>

#include "plotweave/base/Records.h"
#include "plotweave/diagram/PWDiagramObject.h"

/// The base of what the shape tool draws: figures, lines and arrows.
class PWDiagramShape : public PWDiagramObject {
public:
    PWDiagramShapeType getShapeType() const { return m_shapeType; }

    /// The fill of a figure, the stroke of a line.
    PWColor getObjectColor() const override { return m_color; }
    PWStatus storeObjectColor(PWColor color) override;
    /// The outline of a figure. Lines keep one too, but never draw it.
    PWColor getObjectBorderColor() const { return m_borderColor; }
    PWStatus setObjectBorderColor(PWColor color);
    PWStatus cmdSetShapeBorderColor(PWColor color, CMDList* commands = nullptr);

    virtual PWColor getDefaultColor() const = 0;
    virtual PWColor getDefaultBorderColor() const = 0;

    /// Each kind has a field of its own in the record. `load` leaves what is absent, and does not read the name.
    virtual PWStatus save(GDiagramCustomShape* record) const = 0;
    virtual PWStatus load(const GDiagramCustomShape* record) = 0;

protected:
    PWDiagramShape(PWDiagram* diagram, _PWPoint origin, const std::string& name, PWDiagramShapeType type);

    /// The opaque colour that stands for the shape in the navigator.
    PWColor navigatorColor() const;

    PWColor m_color;
    PWColor m_borderColor;

private:
    const PWDiagramShapeType m_shapeType;
};
