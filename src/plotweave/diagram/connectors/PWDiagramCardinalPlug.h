#pragma once

#include "plotweave/diagram/PWDiagramObject.h"

class PWDiagramRelationBase;

/// One end of a connector. It bridges the gap between the end vertex and the side of the box, draws the cardinality of
/// that end, and carries the handle by which the end is dragged around the box.
///
/// A plug belongs to its connector and is in no list of the diagram. It has the object type of a foreign-key connector
/// without being one.
class PWDiagramCardinalPlug : public PWDiagramObject {
public:
    PWDiagramCardinalPlug(PWDiagram* diagram, PWDiagramRelationBase* connector, bool isSource);

    /// The connector that the plug is part of, and that stands for it in the diagram's lists.
    PWDiagramRelationBase* getConnector() const { return m_connector; }

    /// The side of the box that the end lies on. Without one the frame is empty: nothing is drawn or can be grabbed.
    PWDirection getPointingDirection() const { return m_direction; }
    /// `PWDirectionNone` asks for the side to be found from the end vertex, which is then pulled exactly onto it.
    void updateDirection(PWDirection direction);
    /// Puts the frame at the end vertex. A source plug takes the connector's linked name along.
    void updatePosition();
    /// Moves the end vertex to the point of its side nearest `end` (without a side, of the side that faces `end`), and
    /// the frame with it, leaving the repaint to the connector, whose repaint rectangle holds the plug's: call it
    /// between two `invalidateSurface` of the connector.
    void placeEnd(_PWPoint end);
    /// Puts the end back on the line of its side, which the sheet holds, after the sheet changed size. An end that is
    /// still taken for a point on the side stays where it is.
    void followSheet();
    /// Puts the end exactly on the line of its side, after the side moved while the box stood still: the sides of a
    /// table box depend on the notation.
    void followBox();
    /// The inner rectangle of the box at this end.
    _PWRect boxRect() const;
    void saveOriginalPointingDirection() { m_originalDirection = m_direction; }
    void clearOriginalPointingDirection() { m_originalDirection = PWDirectionNone; }
    /// Returns to the saved direction, if there is one.
    PWStatus resetActions() override;

    /// The frame and the room for a label beside it.
    _PWRect getMaxRect() const;
    _PWSize getMinimumSize() const override;

    /// Always black: the plug is drawn in the colour of its connector.
    PWColor getObjectColor() const override { return plotweave::kBlack; }
    PWStatus storeObjectColor(PWColor /*color*/) override { return PWStatusSuccess; }
    /// The host is not told: to it, the plug is part of the connector.
    PWStatus setVisible(bool visible) override;

    bool isMouseInHandle() const { return m_mouseInHandle; }
    /// Also makes this end the connector's active vertex, and has the connector save its vertices.
    PWObjectAction actionInPt(_PWPoint point) override;
    /// A drag moves the end to the side of the box that faces the pointer.
    void mouseMove(_PWEvent event) override;
    void mouseUp(_PWEvent event) override;

    void paintDefault(PWPaintConfig config, _PWRect rect) override;
    /// Draws the label, if the notation has one, and leaves the stem and the symbol as the current path.
    void paintCardinality(PWPaintConfig config, PWCardinality cardinality, PWDiagramNotation notation) const;
    /// Fills the dot of IDEF1X with the current source.
    void paintCardinalityExtra(PWPaintConfig config, PWCardinality cardinality, PWDiagramNotation notation) const;

private:
    friend class PWDiagramRelationBase;
    /// Moves the end vertex to `end` as it is, and the frame with it, as `placeEnd` does.
    void moveEnd(_PWPoint end);
    /// `point` moved onto the line of `side` of `inner`, within the side's span.
    _PWPoint pointOnSide(_PWRect inner, PWDirection side, _PWPoint point) const;
    /// Puts the frame at the end vertex, and the linked name of a source plug along with it; `connectorRepaints` leaves
    /// out the repaint of the new frame.
    void followEnd(bool connectorRepaints);
    /// Moves the end across its side onto the side's line, unless it lies no more than `slack` from it. The linked name
    /// stays where it is: the end did not move along the box.
    void followLine(int slack);
    _PWRect handleRect() const;
    int endIndex() const;
    _PWPoint& endVertex() const;
    void dragEnd(const _PWEvent& event);
    void paintLabel(PWPaintConfig config, const char* text, int indent) const;
    bool showsAsInvalid(PWPaintConfig config) const;

    PWDiagramRelationBase* const m_connector;
    const bool m_isSource;
    bool m_mouseInHandle = false;
    PWDirection m_direction = PWDirectionNone;
    PWDirection m_originalDirection = PWDirectionNone;
};
