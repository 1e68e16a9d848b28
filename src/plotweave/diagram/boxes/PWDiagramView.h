#pragma once

#include <string>

#include "plotweave/base/Records.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"

class PWModelView;
class PWParsedObject;

/// The box of a view: a dashed box that lists the columns of the view's SELECT, each with the text it comes from. Only
/// its title can be edited in place.
class PWDiagramView : public PWDiagramTableBase {
public:
    PWDiagramView(PWModelView* view, PWDiagram* diagram, _PWPoint origin);

    PWModelView* getModelView() const { return m_view; }

    // Measures and rows.

    int getInnerRectOffset() const override;
    int getNotationOffset() const override;
    /// Never a row index: the rows of a view answer `PWBoxRowBlank`.
    int getColumnIndexAtPt(_PWPoint point) const override;
    /// The alias of the column, else its name; "" for null.
    std::string getFieldDisplayName(const PWParsedObject* column) const;
    /// The qualified name or the expression as the SELECT has it, a placeholder for a long one; "" for null.
    std::string getFieldDisplayField(const PWParsedObject* column) const;

    // Painting: the whole box, and its pieces.

    void paintDefault(PWPaintConfig config, _PWRect rect) override;
    /// The border, and the line under the title.
    void paintLayoutClip(PWPaintConfig config, int x, int y, int width, int height) const;
    void paintTitleBar(PWPaintConfig config, int x, int y, int width, int height) const;
    /// Draws the rows that can show in `shown`.
    void paintColumns(PWPaintConfig config, int x, int y, int width, int height, _PWRect shown) const;
    void paintColumn(PWPaintConfig config, int x, int y, int width, int height, const PWParsedObject* column) const;
    void paintColumnMore(PWPaintConfig config, int x, int y, int width, int height, int count) const;

    void mouseDown(_PWEvent event, PWObjectAction action) override;
    void mouseMove(_PWEvent event) override;
    void mouseLeave(_PWEvent event) override;

    // `endEdit` renames the view to `[schema.]name`. A refused name keeps the editor open. `step` is not used.

    PWStatus cmdAddRelatedObjects() override;
    /// An empty name stands for no schema.
    PWStatus cmdSetDBSchema(const char* schemaName, CMDList* commands = nullptr);

    /// Fails for a view without a name.
    PWStatus save(GDiagramView* record) const;
    /// Never fails: the frame is taken as stored.
    PWStatus load(const GDiagramView* record);

protected:
    PWStatus applyEdit(PWControl* control, const char* text, int step) override;

private:
    /// Between the name of a column and the text it comes from.
    static constexpr const char* kSourceSeparator = "  ";

    PWModelObject* shownObject() const override;
    int rowCount() const override;
    std::string columnText(int index) const override;
    void openDesigner() override;
    void recordRectChange(_PWRect oldRect, _PWRect newRect, const CMDList& vertexCommands, CMDList* commands) override;

    void setMoreRowHovered(bool hovered);

    PWModelView* const m_view;
    bool m_moreRowHovered = false;
};
