#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/Records.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"

class PWDiagramDragField;
class PWModelTable;

/// The box of a table. Its title and its columns can be edited in place, and a column can be dragged to another row or,
/// to delete it, out of the box.
///
/// Rows are numbered in display order: that of the table, except that IDEF1X lists the primary-key columns first.
class PWDiagramTable : public PWDiagramTableBase {
public:
    PWDiagramTable(PWModelTable* table, PWDiagram* diagram, _PWPoint origin);
    ~PWDiagramTable() override;

    PWModelTable* getModelTable() const { return m_table; }
    /// The diagram's notation, but always Simple in a conceptual model.
    PWDiagramNotation getTableNotation() const;

    // Measures and rows.

    int getInnerRectOffset() const override;
    int getNotationOffset() const override;
    _PWRect getFitRect(bool withColumns) const override;
    /// Null where there is no column.
    PWModelField* getFieldAtPoint(_PWPoint point) const;
    PWModelField* getFieldAtColumIndex(int row) const;
    /// -1 for a column that is not the table's.
    int getColumnIndexOfField(const PWModelField* column) const;
    /// Empty in the Simple notation, which shows no rows.
    _PWRect getRectAtColumIndex(int row) const;

    void highlightColumn(PWModelField* column) override;
    void clearHighlightColumns() override;
    void setSelected(bool selected) override;

    // Painting: the whole box, and its pieces.

    void paintDefault(PWPaintConfig config, _PWRect rect) override;
    /// Strokes the outline and leaves it as the current path.
    void paintLayoutClip(PWPaintConfig config, int x, int y, int width, int height) const;
    void paintTitleBar(PWPaintConfig config, int x, int y, int width, int height) const;
    /// Draws the rows that can show in `shown`.
    void paintColumns(PWPaintConfig config, int x, int y, int width, int height, _PWRect shown) const;
    void paintColumn(PWPaintConfig config, int x, int y, int width, int height, PWModelField* column) const;
    void paintColumnMore(PWPaintConfig config, int x, int y, int width, int height, int count) const;

    // Pointer and keys.

    void mouseDown(_PWEvent event, PWObjectAction action) override;
    void mouseMove(_PWEvent event) override;
    void mouseUp(_PWEvent event) override;
    void mouseEnter(_PWEvent event) override;
    void mouseLeave(_PWEvent event) override;
    void keyDown(_PWEvent event) override;
    void keyUp(_PWEvent event) override;
    PWStatus resetActions() override;

    // In-place editing.

    // `endEdit` applies what was typed as one undo step, then moves the editor on by `step` rows, to a new column if
    // that is past the last. A title reads `[schema.]name`, a row `[*]name[: type[(length[, decimals])]]`, where the
    // asterisk adds the column to the primary key. A refused name keeps the editor open. A new column is dropped again
    // when its edit is cancelled or left empty.

    /// Creates a column at `row`, or at the end if that is negative, and opens its editor. The step is linked when the
    /// edit ends. Refuses a control that is null or of another model, and a box that is not on its diagram.
    PWStatus cmdInsertField(PWControl* control, int row);
    PWStatus cmdAddField(PWControl* control);

    // Undoable changes.

    /// As wide as the title, and high enough for the rows up to the height of a new box.
    PWStatus cmdSizeToDisplay(CMDList* commands = nullptr);
    PWStatus cmdAddRelatedObjects() override;
    /// Gives a connector to each relation of the table that lacks one although both its boxes are on the diagram.
    /// `commands` is required.
    void createMissingDiagramRelations(CMDList* commands);
    /// An empty name stands for no schema.
    PWStatus cmdSetDBSchema(const char* schemaName, CMDList* commands = nullptr);

    /// Fails for a table without a name.
    PWStatus save(GDiagramTable* record) const;
    /// Never fails: the frame is taken as stored.
    PWStatus load(const GDiagramTable* record);

protected:
    PWStatus applyEdit(PWControl* control, const char* text, int step) override;

private:
    enum class ColumnDrag { None, Armed, Inside, Outside };

    PWModelObject* shownObject() const override;
    int rowCount() const override;
    std::string columnText(int index) const override;
    PWDiagramNotation notation() const override { return getTableNotation(); }
    void openDesigner() override;
    void beginRowEdit(PWControl* control, int row) override;
    void recordRectChange(_PWRect oldRect, _PWRect newRect, const CMDList& vertexCommands, CMDList* commands) override;
    void didLeaveDiagram() override;

    static bool isKeyColumn(const PWModelField* column);
    std::vector<PWModelField*> displayedColumns() const;
    /// Where the editor of a row, and the count of the rows that do not fit, begin.
    int rowIndent() const;
    double borderWidth() const;
    void addOutline(cairo_t* cr, _PWRect rect) const;

    bool isRowHighlighted(int row) const;
    bool isHovering(int row) const;
    void setHoveredRow(int row, bool tracked);
    /// Lights the row under `pointer`, the event's point on the sheet, and shows its hint.
    void hoverWithHint(const _PWEvent& event, _PWPoint pointer);

    void setColumnDrag(ColumnDrag state, PWControl* control, PWCursor cursor);
    bool canArmColumnDrag() const;
    bool isWaitingForColumnDrag() const;
    bool isColumnDragStep() const;
    int dropRowAt(_PWPoint point) const;
    void dragColumnTo(_PWPoint point);
    void dropColumn(const _PWEvent& event);
    void endColumnDrag();

    PWStatus applyRowText(int row, const std::string& text);
    void rollBackNewColumn();
    /// A new column, whose steps the history holds until a name is typed or the edit is cancelled, or until another
    /// step joins it.
    void holdNewColumn();
    void stopHoldingNewColumn();

    PWModelTable* const m_table;
    std::vector<int> m_highlightedRows;  ///< Indexes and `PWBoxRow`s; the last is the one under the pointer.
    bool m_editingNewColumn = false;
    bool m_pressedWithDragModifier = false;
    ColumnDrag m_columnDrag = ColumnDrag::None;
    std::unique_ptr<PWDiagramDragField> m_dragField;
    int m_dropRow = -1;  ///< Where the dragged column would land; negative while that is unknown.
};
