#pragma once

#include <vector>

#include "plotweave/diagram/PWDiagramObject.h"

/// The line or arrow while it is being drawn: the vertices fixed so far, and a live point that follows the pointer.
/// It stands in none of the diagram's lists; whoever drops it repaints its frame.
class PWDiagramCreateLine : public PWDiagramObject {
public:
    /// Starts at `point`, brought onto the sheet. `type` is a line or an arrow.
    PWDiagramCreateLine(PWDiagram* diagram, _PWPoint point, PWDiagramShapeType type);

    PWDiagramShapeType getShapeType() const { return m_shapeType; }
    /// The fixed vertices; never empty. They change only through the calls below.
    const std::vector<_PWPoint>* getVertices() const { return &m_vertices; }

    /// Fixes the live point unless it lies on the last vertex, and tells whether it did. `finishing` a drawing that
    /// was a mere click gives a line 200 long to the right.
    bool addVertex(bool finishing);
    /// False when only the first vertex is left.
    bool removeLastVertex();
    /// Moves the live point, which stops where its segment leaves the sheet.
    void ChangeLastPt(_PWPoint point);
    /// Fits the frame around the drawing and repaints it.
    void invalidateLine();

    /// It has no colour of its own, and is drawn black.
    PWColor getObjectColor() const override { return {}; }
    PWStatus storeObjectColor(PWColor color) override;

    void mouseMove(_PWEvent event) override;
    void mouseUp(_PWEvent event) override;
    /// Space fixes a bend. While the vertex modifier is held, the live segment is horizontal, vertical or diagonal.
    void keyDown(_PWEvent event) override;
    void keyUp(_PWEvent event) override;

    void paintDefault(PWPaintConfig config, _PWRect rect) override;
    void paintArrow(PWPaintConfig config);

private:
    std::vector<_PWPoint> drawnPoints() const;

    PWDiagramShapeType m_shapeType;
    _PWPoint m_livePoint;
    std::vector<_PWPoint> m_vertices;
    bool m_constrain = false;
};
