#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "plotweave/base/PoolAllocator.h"
#include "plotweave/diagram/PWDiagramObject.h"

class PWDiagramCardinalPlug;
class PWDiagramTableBase;

namespace plotweave {
class ChangeConnectorVertices;
class DiagramContents;
}  // namespace plotweave

/// A connector: a polyline from a source box to a target box, which may be the same. It owns a plug at each end, and
/// neither box.
///
/// Both end vertices lie on the *ring* of their box: its inner rectangle grown by the length of a plug. The vertices
/// between them are *bends*. A new connector holds the single vertex (0, 0) until `initVertices`, `setVertices` or
/// `load` routes it.
///
/// A change begins by saving the vertices, computes each of its steps from that copy, and ends with a command that
/// holds the copy as its old list, or with `resetActions`.
class PWDiagramRelationBase : public PWDiagramObject {
public:
    /// The vertices come from the pool, beside those of the other connectors, as a move of many boxes changes them
    /// all at each step. They turn into a plain list wherever one is asked for.
    class VertexList : public plotweave::PooledVector<_PWPoint> {
    public:
        using plotweave::PooledVector<_PWPoint>::vector;
        operator std::vector<_PWPoint>() const { return {begin(), end()}; }

        friend bool operator==(const VertexList& list, const VertexList& other) {
            return std::ranges::equal(list, other);
        }
        friend bool operator==(const VertexList& list, const std::vector<_PWPoint>& plain) {
            return std::ranges::equal(list, plain);
        }
    };

    ~PWDiagramRelationBase() override;

    /// Replacing a box does not route the connector again. The two setters take only a box in the connector's diagram's
    /// lists that shows what the end's present box shows (the relation's table, or what the view reads); null or any
    /// other changes nothing, and `PWStatusDiagramObjectNotExist` is recorded.
    PWDiagramTableBase* getSourceDTable() const { return m_sourceBox; }
    void setSourceDTable(PWDiagramTableBase* box);
    PWDiagramTableBase* getTargetDTable() const { return m_targetBox; }
    void setTargetDTable(PWDiagramTableBase* box);
    PWDiagramCardinalPlug* getSourceCardinalPlug() const { return m_sourcePlug.get(); }
    PWDiagramCardinalPlug* getTargetCardinalPlug() const { return m_targetPlug.get(); }

    virtual PWCardinality getSourceTableCardinality() const = 0;
    virtual PWCardinality getTargetTableCardinality() const = 0;
    virtual bool isValidTableCardinality() const = 0;
    virtual PWStatus cmdSetCardinality(bool sourceEnd, PWCardinality cardinality, CMDList* commands = nullptr) = 0;

    // Vertices. An index out of range changes nothing: the plain forms still report success, and `cmdAddVertice` and
    // `cmdDeleteVertice` refuse it with `PWStatusDiagramObjectNotExist`, recorded.

    const VertexList& getVertices() const { return m_vertices; }
    /// The number of segments.
    int numberOfLines() const { return static_cast<int>(m_vertices.size()) - 1; }
    /// Null for an index out of range. Valid while the connector keeps its list of vertices: adding or removing a
    /// vertex, routing the connector again, an undo and a redo may put the list in new memory. A move of its boxes,
    /// which changes the vertices in place, does not.
    const _PWPoint* getVerticeAtIndex(int index) const;
    /// The index that a bend inserted at `point` would get, or -1 when the point is on no segment.
    int getVertexIndex(_PWPoint point) const;

    /// Routes the connector as one segment between the facing sides of its boxes, and discards the saved vertices.
    void initVertices();
    /// Replaces the vertices, puts both ends on their rings, and discards the saved vertices. Fewer than two points are
    /// no route, and give `initVertices`.
    void setVertices(std::vector<_PWPoint> points);
    /// The same for connector `index` of `count` that share the route, each shifted sideways by its place. From a count
    /// of 2 on, `forward` is false for points that run from the target to the source; an `index` outside the count is
    /// the nearest line.
    void setVertices(std::vector<_PWPoint> points, int count, int index, bool forward);
    /// Puts back vertices as load reads them from a file: on the sheet, with an end that lies a unit or two off its
    /// box's side pulled onto it. Fewer than two points are no route, and give `initVertices`.
    void restoreVertices(std::span<const _PWPoint> points);
    /// These three keep no saved vertices: a later step or cancel finds none of theirs. Their `cmd` forms save them for
    /// their own step and spend them with it.
    PWStatus insertVertice(_PWPoint point, int index);
    PWStatus deleteVertice(int index);
    PWStatus deleteAllMiddleVertices();
    /// Moves the bends; the ends stay.
    void offset(int dx, int dy);

    PWStatus cmdAddVertice(_PWPoint point, int index);
    PWStatus cmdDeleteVertice(int index);
    PWStatus cmdDeleteAllMiddleVertices(CMDList* commands = nullptr);
    PWStatus cmdOffset(int dx, int dy, CMDList* commands = nullptr);

    // Following the boxes.

    /// Keeps a copy that exists: the first saving of a change wins.
    void saveOriginalVertices();
    void clearOriginalVertices();
    bool checkIfHaveOriginalVertices() const { return !m_originalVertices.empty(); }
    const VertexList& getOriginalVertices() const { return m_originalVertices; }
    /// Where the linked name stood when the vertices were saved.
    _PWRect getOriginalNameFrame() const { return m_originalNameFrame; }
    /// Records the change from the saved vertices to the current ones. The saved ones stay.
    void registerCmdChangeVertices(CMDList* commands);
    /// The same command, which takes the saved vertices, and leaves none. With `Described::No` its description stays
    /// empty, for a command that no history list shows.
    std::unique_ptr<CMDBase> takeChangeOfVertices(plotweave::Described described);

    /// `box` is (`dx`, `dy`) from where it stood when the vertices were saved; with `both`, so is the other box, and
    /// the bends move too. An end keeps its side. These two do nothing without saved vertices.
    void updateVerticeOnTableMove(PWDiagramTableBase* box, int dx, int dy, bool both);
    void updateVerticeOnTableResize(PWDiagramTableBase* box);
    /// Keeps the ends on the lines of their sides, which the sheet holds, when the sheet changes size.
    void followSheet();
    /// Puts the ends exactly on the lines of their sides after the sides of a box moved while the box stood still, as a
    /// change of notation moves those of a table box, and records the change, if there is one.
    void followBoxSides(CMDList* commands);
    /// Returns to the saved vertices, if there are any, and puts the linked name back where it was. The order in which
    /// the connector, its boxes and its name are reset does not matter.
    PWStatus resetActions() override;

    // Geometry.

    _PWRect getRect() const override;
    _PWRect getRepaintRect() const override;
    _PWRect getRectExcludingCardinalPlugs() const;
    /// What to repaint for one segment; empty for an index out of range.
    _PWRect getRectForLineSegmentIndex(int index) const;
    /// Beside the source plug.
    _PWPoint getLinkedNameDefaultOrigin(const PWDiagramLinkedName* label) const;
    /// The ring around the inner rectangle of a box.
    static _PWRect getTableRectWithCardinal(_PWRect inner);
    /// `point` moved along one axis onto the ring of `box`.
    static _PWPoint checkVerticeLinkedToTable(_PWPoint point, const PWDiagramTableBase* box);
    /// The smallest coordinate of the points, or the largest and at least 0.
    static int getX(const std::vector<_PWPoint>& points, bool smallest);
    static int getY(const std::vector<_PWPoint>& points, bool smallest);

    // Hit tests. The plugs count even while the connector is hidden.

    bool ptInRect(_PWPoint point) const override;
    bool inRect(_PWRect rect) const override;
    bool ptInVertex(_PWPoint point, int index) const;
    static bool ptInLineRect(_PWPoint point, _PWPoint a, _PWPoint b);
    /// Whether the segment a-b crosses the horizontal or vertical border c-d, which starts at its smaller end.
    static bool lineIntersectedRectBorder(const _PWPoint& a, const _PWPoint& b, const _PWPoint& c, const _PWPoint& d);

    // Appearance.

    PWColor getObjectColor() const override { return m_lineColor; }
    PWStatus storeObjectColor(PWColor color) override;
    int getLineWidth() const { return m_lineWidth; }
    /// Clamps to 1..3.
    PWStatus setLineWidth(int width);
    /// Bold is a width of 3.
    PWStatus setBold(bool bold) override;
    /// Concerns the line, not the plugs.
    PWStatus setVisible(bool visible) override;
    /// Unlike other objects, a hidden connector can be selected.
    void setSelected(bool selected) override;
    using PWDiagramObject::setHighlight;
    /// `withBoxes` lets the source box follow in blue and the target box in green.
    void setHighlight(bool on, bool withBoxes, PWColor color);
    /// Highlights, in the boxes, what the connector ties together.
    virtual void highlightRelationFields() = 0;

    // Pointer and keys.

    /// On the handle of a plug or on a bend it also prepares the drag.
    PWObjectAction actionInPt(_PWPoint point) override;
    /// On a selected connector, a press with the vertex modifier deletes the bend under it or inserts one.
    void mouseDown(_PWEvent event, PWObjectAction action) override;
    /// A press that belongs to one of the boxes: the connector only prepares to follow it.
    void boxWasPressed(_PWEvent event);
    /// The end of a drag that another object led: what the press saved is no longer there for a cancel to put back.
    void forgetPress();
    /// A drag moves the end or bend that was pressed, or else follows the boxes being dragged.
    void mouseMove(_PWEvent event) override;
    /// Records what the press did to the vertices as one step.
    void mouseUp(_PWEvent event) override;
    void mouseEnter(_PWEvent event) override;
    void mouseLeave(_PWEvent event) override;
    void mouseDoubleClick(_PWEvent event) override;
    void keyDown(_PWEvent event) override;
    void keyUp(_PWEvent event) override;
    /// Shows the cursor for the part of the connector that the pointer is over.
    void updateMouseCursor(PWControl* control);

protected:
    PWDiagramRelationBase(PWDiagram* diagram, PWDiagramTableBase* source, PWDiagramTableBase* target,
                          PWDiagramObjectType type);

    /// The command of `registerCmdChangeVertices` from `saved`, which it takes.
    virtual std::unique_ptr<CMDBase> makeChangeOfVertices(VertexList&& saved, plotweave::Described described) = 0;
    /// Asks the host to open the designer of what the connector shows, if there is one.
    virtual void openDesigner() {}
    void didLeaveDiagram() override;
    /// Back on its diagram, as undo brings it, the connector has its ends follow each box whose frame changed while
    /// it was away, by a call that records nothing, as they would have followed the box had it stayed.
    void didJoinDiagram() override;

    /// For a dashed kind: sets its pattern, from the start or as it goes on after the last vertex.
    virtual void setDashes(cairo_t* /*cr*/, bool /*afterLine*/) const {}
    bool lineShowsIn(_PWRect rect) const {
        return m_visible && PWIntersectsRect(getRectExcludingCardinalPlugs(), rect);
    }
    /// Draws the halo, the line and the handles of the bends, with the dashes and joins that the context has.
    void paintLine(PWPaintConfig config) const;
    void paintPlug(PWDiagramCardinalPlug& plug, PWPaintConfig config, _PWRect rect) const;

    /// The part of the record that both kinds share: vertices, colour and width.
    template <class Record>
    void saveLine(Record& record) const;
    template <class Record>
    void loadLine(const Record& record);

private:
    /// Points `end` at `box`, refusing a box that shows another object than the present one.
    void replaceBox(PWDiagramTableBase*& end, PWDiagramTableBase* box);
    // The plugs are parts of the connector: they take part in its drags and draw in its colours.
    friend class PWDiagramCardinalPlug;
    friend class plotweave::DiagramContents;
    // Undo and redo put back the vertices that a step recorded.
    friend class plotweave::ChangeConnectorVertices;

    enum class Hover { Nothing, Segment, DeletableBend, Bend, EndOnTopOrBottom, EndOnLeftOrRight };

    static constexpr int kPlainWidth = 1;
    static constexpr int kBoldWidth = 3;

    std::span<const _PWPoint> bends() const;
    /// Takes the vertices as they are, and abandons any change under way.
    void replaceVertices(std::span<const _PWPoint> vertices);
    /// Puts back vertices that the connector had, exactly as they were: undo and redo do not route again.
    void putBackVertices(std::span<const _PWPoint> points);
    void eraseBends(int first, int last);
    void endChange();
    void commitChange(CMDList* commands);
    /// Saves the vertices for a `cmd` edit, unless a change under way has saved them; true if it did.
    bool saveForEdit();
    /// Records the edit if it changed the number of segments; otherwise drops what `saveForEdit` saved.
    PWStatus commitIfLinesDiffer(int oldLines, bool savedForEdit, CMDList* commands);
    void followDraggedBoxes();

    void clearColumnHighlights();
    /// Draws the halo, if one is due, along the current path, which is kept.
    void strokeHalo(PWPaintConfig config) const;

    PWDiagramCardinalPlug* plugAt(_PWPoint point) const;
    PWDiagramCardinalPlug* activePlug() const;
    std::optional<int> bendOfSegmentAt(int segment, _PWPoint point) const;
    /// The action alone does not tell, since it outlasts the release.
    bool isDraggingVertex() const { return m_dragArmed && m_action == PWObjectActionResizing; }
    void takePress(const _PWEvent& event, PWObjectAction action);
    void editBendAt(_PWPoint point);
    static Hover hoverOverEnd(const PWDiagramCardinalPlug& plug);
    Hover hoverAt(const _PWEvent& event);
    Hover dragActiveVertex(const _PWEvent& event);

    PWDiagramTableBase* m_sourceBox;
    PWDiagramTableBase* m_targetBox;
    const std::unique_ptr<PWDiagramCardinalPlug> m_sourcePlug;
    const std::unique_ptr<PWDiagramCardinalPlug> m_targetPlug;
    VertexList m_vertices;
    VertexList m_originalVertices;
    bool m_dragArmed = false;     ///< The press under way landed on the active vertex.
    bool m_bendInserted = false;  ///< The press under way inserted a bend, which its release records.
    bool m_cancelled = false;
    Hover m_hover = Hover::Nothing;
    int m_activeVertex = 0;
    int m_lineWidth = kPlainWidth;
    _PWRect m_originalNameFrame{};
    /// The frames of the two boxes when the connector last left its diagram.
    struct BoxFrames {
        _PWRect source;
        _PWRect target;
    };
    std::optional<BoxFrames> m_framesWhenLeft;
    /// The contents that files the connector, null while none does, and the boxes that it files it under, which its
    /// source and target box no longer tell once they change.
    const plotweave::DiagramContents* m_filedBy = nullptr;
    const PWDiagramTableBase* m_filedSource = nullptr;
    const PWDiagramTableBase* m_filedTarget = nullptr;
    PWColor m_highlightColor;

protected:
    PWColor m_lineColor;
};

/// Moves `point` onto the line through `a` and `b`, along the axis that needs the smaller move.
void stickPointToLine(_PWPoint* point, const _PWPoint* a, const _PWPoint* b);
