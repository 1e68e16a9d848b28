#pragma once

#include <string>

#include "plotweave/diagram/shapes/PWDiagramShape.h"

/// A closed drawing that stretches with its frame. A new one has its kind's default size, no fill and a grey border.
///
/// The constructor also makes the figure's linked name, hidden and below it. Whoever makes the figure owns both, until
/// `insertDiagramObject` takes the figure, and the name with it.
class PWDiagramFigure : public PWDiagramShape {
public:
    _PWSize getDefaultSize() const override;
    _PWSize getMinimumSize() const override;
    PWColor getDefaultColor() const override;
    PWColor getDefaultBorderColor() const override;

    /// Shortens one side so that the frame has the proportions of the default size.
    PWStatus cmdResetAspectRatio(CMDList* commands = nullptr) override;

    /// These draw nothing when the frame, which a file may hold at any size, leaves no room.
    void paintDefault(PWPaintConfig config, _PWRect rect) override;
    void paintNavigator(PWPaintConfig config, _PWRect rect) override;

    /// The record includes the linked name. The frame is loaded as stored.
    PWStatus save(GDiagramCustomShape* record) const override;
    PWStatus load(const GDiagramCustomShape* record) override;

protected:
    /// `type` is neither a line nor an arrow.
    PWDiagramFigure(PWDiagram* diagram, _PWPoint origin, const std::string& name, PWDiagramShapeType type);
};

class PWDiagramRectangle : public PWDiagramFigure {
public:
    PWDiagramRectangle(PWDiagram* diagram, _PWPoint origin, const std::string& name)
        : PWDiagramFigure(diagram, origin, name, PWDiagramShapeTypeRectangle) {}
};

class PWDiagramEllipse : public PWDiagramFigure {
public:
    PWDiagramEllipse(PWDiagram* diagram, _PWPoint origin, const std::string& name)
        : PWDiagramFigure(diagram, origin, name, PWDiagramShapeTypeEllipse) {}

    /// The corners of the frame count only while the ellipse is selected, when they hold its handles.
    bool ptInRect(_PWPoint point) const override;
};

class PWDiagramUser : public PWDiagramFigure {
public:
    PWDiagramUser(PWDiagram* diagram, _PWPoint origin, const std::string& name)
        : PWDiagramFigure(diagram, origin, name, PWDiagramShapeTypeUser) {}
};

class PWDiagramDatabase : public PWDiagramFigure {
public:
    PWDiagramDatabase(PWDiagram* diagram, _PWPoint origin, const std::string& name)
        : PWDiagramFigure(diagram, origin, name, PWDiagramShapeTypeDatabase) {}
};

class PWDiagramCloud : public PWDiagramFigure {
public:
    PWDiagramCloud(PWDiagram* diagram, _PWPoint origin, const std::string& name)
        : PWDiagramFigure(diagram, origin, name, PWDiagramShapeTypeCloud) {}
};

class PWDiagramTrigger : public PWDiagramFigure {
public:
    PWDiagramTrigger(PWDiagram* diagram, _PWPoint origin, const std::string& name)
        : PWDiagramFigure(diagram, origin, name, PWDiagramShapeTypeTrigger) {}
};

class PWDiagramServer : public PWDiagramFigure {
public:
    PWDiagramServer(PWDiagram* diagram, _PWPoint origin, const std::string& name)
        : PWDiagramFigure(diagram, origin, name, PWDiagramShapeTypeServer) {}
};

class PWDiagramDesktop : public PWDiagramFigure {
public:
    PWDiagramDesktop(PWDiagram* diagram, _PWPoint origin, const std::string& name)
        : PWDiagramFigure(diagram, origin, name, PWDiagramShapeTypeDesktop) {}
};

class PWDiagramMobile : public PWDiagramFigure {
public:
    PWDiagramMobile(PWDiagram* diagram, _PWPoint origin, const std::string& name)
        : PWDiagramFigure(diagram, origin, name, PWDiagramShapeTypeMobile) {}
};
