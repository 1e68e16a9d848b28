#pragma once

#include <string>
#include <vector>

#include "plotweave/base/PoolAllocator.h"
#include "plotweave/diagram/PWDiagramObject.h"

class PWDiagramRelationBase;
class PWModelField;
class PWModelObject;

namespace plotweave {
class DiagramContents;
}

/// The parts of a box that are no column row. They share a range with the row indexes, which count from 0.
enum PWBoxRow : int {
    PWBoxRowTitle = -1,    ///< Also the empty key band of IDEF1X, and every point in the Simple notation.
    PWBoxRowMore = -2,     ///< The row that counts the columns that do not fit.
    PWBoxRowBlank = -3,    ///< Below the last column.
    PWBoxRowOutside = -4,  ///< Outside the inner rectangle, or in a row that is only partly visible.
};

/// A title bar over rows of columns: what the boxes of tables and views have in common. A box keeps no copy of what it
/// shows; it reads its model object, which it does not own, whenever it is measured or painted.
///
/// The inner rectangle is the box as drawn. The frame adds room around it for the border and the highlight.
class PWDiagramTableBase : public PWDiagramObject {
public:
    // What the box shows.

    std::string getName() const override;
    /// Renames the model object within its schema, without history, as its plain `rename` does.
    PWStatus rename(const std::string& name) override;
    /// "" for a model object in no schema.
    virtual std::string getSchemaName() const;
    /// Always null: ask the table box for its table, the view box for its view.
    virtual PWModelObject* getModelObject() const { return nullptr; }

    // Measures. They follow the diagram's notation and table font.

    /// The distance from the frame to the inner rectangle.
    virtual int getInnerRectOffset() const = 0;
    virtual _PWRect getInnerRect() const;
    virtual _PWRect getRectByInnerRect(_PWRect inner) const;
    PWStatus setInnerRect(_PWRect inner);
    int getTitleBarHeight() const;
    /// The height of one row.
    int getColumnHeight() const;
    /// The height of the empty band that IDEF1X puts under the title of a box without key columns.
    virtual int getNotationOffset() const = 0;
    _PWSize getMinimumSize() const override;
    /// The frame, at the same origin, that has room for every row and is as wide as the title or, `withColumns`, as
    /// the widest text.
    virtual _PWRect getFitRect(bool withColumns) const;
    /// A row index or a `PWBoxRow`.
    virtual int getColumnIndexAtPt(_PWPoint point) const;

    /// Slides `end`, a point on the ring of this box, along its side to the next free place, and `next` (which may be
    /// null) to the place after that. A point off the ring stays where it is.
    virtual void redistributeBorderSpaceToRelationships(_PWPoint* end, _PWPoint* next);

    // Appearance.

    /// The colour of the title bar and the border. The shades and the colour of the title text follow from it.
    PWColor getObjectColor() const override { return m_titleBarColor; }
    PWStatus storeObjectColor(PWColor color) override;
    void setHighlight(bool on) override;
    /// `withRelations` lets the connectors of the box follow, if the model is set that way.
    virtual void setHighlight(bool on, bool withRelations, PWColor color);
    /// Only a table box highlights single rows.
    virtual void highlightColumn(PWModelField* /*column*/) {}
    virtual void clearHighlightColumns() {}
    void paintNavigator(PWPaintConfig config, _PWRect rect) override;
    /// Makes the font of the rows the current one of `PWText`.
    void setRowFont(cairo_t* cr, bool bold) const;

    // Pointer and keys. Presses, releases and cancellations reach the connectors of the box too.

    void mouseDown(_PWEvent event, PWObjectAction action) override;
    void mouseUp(_PWEvent event) override;
    void mouseEnter(_PWEvent event) override;
    void mouseLeave(_PWEvent event) override;
    void mouseDoubleClick(_PWEvent event) override;
    void keyDown(_PWEvent event) override;
    PWStatus resetActions() override;

    /// Asks the host for an editor on the title (`PWBoxRowTitle`) or on a row of a table box: at once, or with
    /// `useTimer` when the control's edit timer fires. The host answers with `endEdit`. A box that is not on its
    /// diagram, or a control that is not attached to the model, gets no editor: that is recorded as
    /// `PWStatusDiagramObjectNotExist` or `PWStatusDiagramNotExist`.
    void editField(PWControl* control, int row, bool useTimer);

    // Undoable changes.

    /// The ends of the connectors follow, in the same step.
    PWStatus cmdSetObjectRect(_PWRect rect, CMDList* commands = nullptr) override;
    PWStatus cmdSizeToFit(CMDList* commands = nullptr) override;
    /// Lengthens the box until every row shows. It never shrinks.
    PWStatus cmdExpandColumns(CMDList* commands = nullptr);
    /// Adds a box for each related table and view that has none on the diagram. Links one step, even an empty one.
    virtual PWStatus cmdAddRelatedObjects() = 0;

protected:
    /// What a press on a box that was already selected has hit. Moving the pointer forgets it.
    enum class PressTarget { Nothing, Title, Rows };

    PWDiagramTableBase(PWDiagram* diagram, _PWPoint origin, PWDiagramObjectType type);

    // What the two kinds differ in.

    virtual PWModelObject* shownObject() const = 0;
    virtual int rowCount() const = 0;
    /// All the text in the row of the model object's column `index`.
    virtual std::string columnText(int index) const = 0;
    virtual PWDiagramNotation notation() const;
    /// Asks the host to open the designer of the model object.
    virtual void openDesigner() = 0;
    virtual void beginRowEdit(PWControl* /*control*/, int /*row*/) {}
    /// The command takes over `vertexCommands`.
    virtual void recordRectChange(_PWRect oldRect, _PWRect newRect, const CMDList& vertexCommands,
                                  CMDList* commands) = 0;

    /// The ends of the connectors follow the frame, but for those whose vertices a gesture holds.
    void frameDidChange(_PWRect oldFrame, CMDList* followSteps) override;

    /// The last step of a kind's constructor, since the minimum size depends on the kind.
    void initialize(int height, PWColor documentColor);
    void didLeaveDiagram() override;

    // Measures.

    bool isOnLiveDatabase() const;
    /// Whether the rows leave room for the key and index icons. The notations that do also round the corners.
    bool hasIconColumn() const;
    _PWRect titleRect() const;
    /// The inner rectangle below the title and the key band.
    _PWRect rowsRect() const;
    _PWRect rowTextRect(_PWRect row) const;
    int rowFontSize() const;
    int rowTextHeight() const;
    int rowTextWidth(const std::string& text) const;
    /// How many of `count` rows are drawn in the `height` below the title. The row after them counts the rest.
    int rowsThatFit(int count, int height) const;

    // Painting.

    PWColor borderColor() const;
    /// Whether what is drawn for `part` of the box can show in `shown`, the part of the sheet being painted. Text
    /// reaches a little beyond the row or bar that it is centred in, so a part counts from a row's height away. A box
    /// that a band's or a repaint's edge cuts thus draws again only what lies near the edge.
    bool mayShow(_PWRect part, _PWRect shown) const;
    /// The outline that a highlighted box shows on screen, drawn along the current path, which is kept.
    void strokeHighlight(PWPaintConfig config, double width) const;
    /// Draws the title centred in `rect`, unless an editor covers it.
    void paintTitleText(cairo_t* cr, _PWRect rect, bool wrap) const;
    /// Draws a name and, if it fits whole, a grey `detail` after it, which stops `detailMargin` short of the edge.
    void paintRowText(cairo_t* cr, _PWRect rect, const std::string& name, const std::string& detail,
                      int detailMargin) const;
    void paintMoreText(cairo_t* cr, _PWRect rect, int count, bool hovered, bool wrap) const;
    /// The line that closes the key columns in IDEF1X.
    void paintKeySeparator(cairo_t* cr, int x, int y, int width) const;

    // Input and in-place editing.

    void showObjectHint(PWControl* control) const;
    /// Returns the row that was being edited. The host is not told.
    int closeEditor();
    PWStatus applyTitleText(const std::string& text, bool mayNameSchema);
    /// Links the commands of the edit, if there are any, as one step.
    void linkEditCommands();
    /// Keeps the editor open on `row` and tells the host why.
    PWStatus refuseEdit(int row, PWStatus status);

    // The part of the record that both kinds share.

    template <class Record>
    PWStatus saveBox(Record& record) const;
    template <class Record>
    void loadBox(const Record& record);

    PressTarget m_pressTarget = PressTarget::Nothing;
    int m_pressedRow = PWBoxRowTitle;
    int m_editedRow = PWBoxRowTitle;
    /// The text that the editor was opened with.
    std::string m_editorText;

private:
    /// The name, after its schema's if it has one and `withSchema` is set.
    std::string titleText(bool withSchema) const;
    int titleTextHeight() const;
    PWColor titleTextColor() const;
    /// The height of the inner rectangle that shows every row.
    int heightForAllRows() const;

    PWColor m_titleBarColor;
    PWColor m_highlightColor;

    // The connectors that end at the box, which the contents of its diagram keeps here while the box is in its lists.
    friend class plotweave::DiagramContents;
    mutable plotweave::PooledVector<PWDiagramRelationBase*> m_connectors;
    const plotweave::DiagramContents* m_connectorsKeptBy = nullptr;
};
