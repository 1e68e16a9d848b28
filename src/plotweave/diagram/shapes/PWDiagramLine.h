#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plotweave/diagram/shapes/PWDiagramShape.h"

enum PWLineDashStyle : std::uint32_t {
    PWLineDashStyleSolid = 0,
    PWLineDashStyleDash = 1,
    PWLineDashStyleDashDot = 2,
    PWLineDashStyleLongDash = 3,
    PWLineDashStyleLongDashDot = 4,
};

enum PWLineCapStyle : std::uint32_t {
    PWLineCapStyleSquare = 0,
    PWLineCapStyleRound = 1,
    PWLineCapStyleFlat = 2,
};

enum PWLineJoinStyle : std::uint32_t {
    PWLineJoinStyleMiter = 0,
    PWLineJoinStyleBevel = 1,
    PWLineJoinStyleRound = 2,
};

/// A free polyline of at least two vertices, bound to no box. Its rectangles follow from the vertices; the frame
/// operations of the base have no effect on it. It is drawn at the object's opacity whatever the colour's alpha, so
/// the transparent colour of a new line shows as black.
class PWDiagramLine : public PWDiagramShape {
public:
    /// Copies the points. A single one starts a line 200 long to the right; none starts it at the sheet's corner.
    PWDiagramLine(PWDiagram* diagram, const std::vector<_PWPoint>* vertices, const std::string& name,
                  PWDiagramShapeType type = PWDiagramShapeTypeLine);

    static constexpr int kDefaultLength = 200;

    // Rectangles.

    /// Recomputes both rectangles and repaints. Every change of the vertices but `setVertexPointAtIndex` calls it;
    /// changes of style do not.
    void setRect();
    /// A width or height of 0 is replaced by the line width.
    _PWRect getRectBoundedByVertices() const { return m_vertexBounds; }
    /// The union of every `getVertexBoundedRect`.
    _PWRect getRectBoundedByVertexRects() const { return m_vertexRectBounds; }
    _PWRect getRect() const override { return m_vertexBounds; }
    _PWRect getDirtyRect() const override { return m_vertexRectBounds; }
    /// Adds what may stick out: sharp corners, and heads that have become bold.
    _PWRect getRepaintRect() const override;
    _PWSize getDefaultSize() const override;
    _PWSize getMinimumSize() const override;
    /// The handle of a vertex.
    _PWRect getResizeButtonRect(int index) const;
    /// The handle, grown by what is drawn around the vertex.
    virtual _PWRect getVertexBoundedRect(int index) const;

    // Vertices.

    /// The lists themselves.
    const std::vector<_PWPoint>* getVertices() const { return &m_vertices; }
    const std::vector<_PWPoint>* getOriginalVertices() const { return &m_originalVertices; }
    /// Remembers the vertices that a change starts from, in place of any remembered before.
    void saveOriginalVertices() { m_originalVertices = m_vertices; }
    void clearOriginalVertices() { m_originalVertices.clear(); }

    int numberOfVertices() const { return static_cast<int>(m_vertices.size()); }
    /// (0, 0) for an index outside the list.
    _PWPoint getVertexPointAtIndex(int index) const;
    /// Holds the point on the sheet, and ignores an index outside the list.
    virtual void setVertexPointAtIndex(int index, _PWPoint point);
    /// Ignores a list that is null or has fewer than two points.
    virtual void assignVertices(const std::vector<_PWPoint>* vertices);

    // These tell whether they changed the line. An index is clamped to the list, and two vertices always remain.

    /// Inserts the point, snapped when the model snaps, before the vertex at `index`.
    virtual bool addVertex(_PWPoint point, int index);
    /// Inserts a vertex into the segment under `point`.
    bool addVertex(_PWPoint point);
    virtual bool deleteVertex(int index);
    bool deleteVertex(_PWPoint point);
    /// Keeps the first and the last.
    virtual bool deleteAllVertices();

    /// Each links one undo step when it changes the line, and succeeds either way.
    PWStatus cmdAddVertex(_PWPoint point);
    PWStatus cmdDeleteVertex(_PWPoint point);
    PWStatus cmdDeleteAllVertices();

    // Hit tests. A hidden line is never hit.

    bool ptInLineSegment(_PWPoint point, _PWPoint a, _PWPoint b) const;
    /// The vertex under the point, or the one that ends the segment under it, or -1.
    int ptInLine(_PWPoint point) const;
    bool ptInRect(_PWPoint point) const override { return ptInLine(point) >= 0; }
    /// The vertex under the point, or -1.
    int ptOnVertex(_PWPoint point) const;
    bool ptOnVertex(_PWPoint point, int index) const;
    /// Whether the line itself, not just its bounds, touches the rectangle.
    bool inLine(_PWRect rect) const;
    bool inRect(_PWRect rect) const override { return inLine(rect); }
    /// Whether the segment p1-p2, widened by the line width, crosses the horizontal or vertical border a-b.
    bool lineIntersectedRectBorder(const _PWPoint& p1, const _PWPoint& p2, const _PWPoint& a, const _PWPoint& b) const;

    // Style. The `cmd` operations link into the history.

    /// Bold is a line width of 3 in place of 1.
    PWStatus setBold(bool bold) override;
    int getLineWidth() const { return m_lineWidth; }
    /// Clamps to 1..3.
    PWStatus setLineWidth(int width);
    PWLineDashStyle getLineDashStyle() const { return m_dashStyle; }
    PWStatus setLineDashStyle(PWLineDashStyle style);
    PWStatus cmdSetLineDashStyle(PWLineDashStyle style);
    PWLineCapStyle getLineCapStyle() const { return m_capStyle; }
    PWStatus setLineCapStyle(PWLineCapStyle style);
    PWStatus cmdSetLineCapStyle(PWLineCapStyle style);
    PWLineJoinStyle getLineJoinStyle() const { return m_joinStyle; }
    PWStatus setLineJoinStyle(PWLineJoinStyle style);
    PWStatus cmdSetLineJoinStyle(PWLineJoinStyle style);
    PWColor getDefaultColor() const override { return {}; }
    PWColor getDefaultBorderColor() const override { return {}; }

    // Moving, pointer and keys.

    using PWDiagramShape::moveObject;
    /// Moves by less where a vertex would leave the sheet.
    PWStatus moveObject(int dx, int dy) override;
    /// Follow the pointer during a drag, with the whole line or with the pressed vertex.
    void moveObject(_PWEvent event);
    void moveVertex(_PWEvent event);

    /// On a handle it also chooses that vertex for the drag.
    PWObjectAction actionInPt(_PWPoint point) override;
    /// With the vertex modifier, a press on a selected line deletes the vertex under it or adds one.
    void mouseDown(_PWEvent event, PWObjectAction action) override;
    void mouseMove(_PWEvent event) override;
    /// Links the undo step of a dragged or added vertex. A move of the whole line is recorded by the diagram.
    void mouseUp(_PWEvent event) override;
    void mouseLeave(_PWEvent event) override;
    void keyDown(_PWEvent event) override;
    void keyUp(_PWEvent event) override;
    /// Puts the remembered vertices back and forgets them.
    PWStatus resetActions() override;
    void updateMouseCursor(_PWEvent event);

    void paint(PWPaintConfig config, _PWRect rect) override;
    void paintDefault(PWPaintConfig config, _PWRect rect) override;
    /// Strokes the line with the dashes, caps and joins that `paintDefault` has set.
    virtual void paintLine(PWPaintConfig config);
    void paintNavigator(PWPaintConfig config, _PWRect rect) override;
    void paintResizeButtons(PWPaintConfig config) override;

    PWStatus save(GDiagramCustomShape* record) const override;
    /// Reads the style; the vertices go to the constructor.
    PWStatus load(const GDiagramCustomShape* record) override;

protected:
    bool isEndVertex(int index) const { return index == 0 || index == numberOfVertices() - 1; }

    /// Strokes a halo `extraWidth` wider than the line along the current path, if one is due, and keeps the path.
    void paintHalo(PWPaintConfig config, int extraWidth) const;
    /// Makes the line's colour and width current.
    void selectPen(cairo_t* cr) const;

    /// The fields that the records of lines and arrows hold alike.
    template <class Record>
    void saveLine(Record& record) const;
    template <class Record>
    void loadLine(const Record& record);

private:
    enum class VertexEdit { None, Add, Delete };

    static constexpr int kBoldWidth = 3;
    /// Cairo lets a mitre reach five line widths past its vertex.
    static constexpr int kOverhang = 5 * kBoldWidth;

    bool segmentTouches(_PWPoint a, _PWPoint b, _PWRect rect) const;
    bool isOnIndispensableVertex(_PWPoint point) const;
    VertexEdit vertexEditAt(_PWPoint point) const;
    PWObjectAction editVertexAt(_PWPoint point, PWObjectAction action);
    PWCursor cursorFor(const _PWEvent& event) const;
    _PWPoint constrainedVertex(_PWPoint wanted) const;
    PWStatus recordVertexEdit(bool changed);

    std::vector<_PWPoint> m_vertices;
    std::vector<_PWPoint> m_originalVertices;
    _PWRect m_vertexBounds{};
    _PWRect m_vertexRectBounds{};

    int m_activeVertex = 0;
    /// Where the active vertex stood at the press. A press that adds or deletes a vertex has none, and drags nothing.
    std::optional<_PWPoint> m_activeVertexStart;
    bool m_draggingVertex = false;

    int m_lineWidth = 1;
    PWLineDashStyle m_dashStyle = PWLineDashStyleSolid;
    PWLineCapStyle m_capStyle = PWLineCapStyleFlat;
    PWLineJoinStyle m_joinStyle = PWLineJoinStyleMiter;
};

/// The angle in degrees at `vertex` between the directions to `p1` and `p2`; not a number when it lies on either.
float getAngle(_PWPoint vertex, _PWPoint p1, _PWPoint p2);
