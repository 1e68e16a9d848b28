// How a table's box is drawn.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/diagram/boxes/PWDiagramDragField.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWImages.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

// Draws a table's box in cairo, with the notation deciding its shape and contents. paintDefault
// strokes the outline, clips to that same path, and then paints the title and the rows inside it;
// IDEF1X paints its title before the clip, since it lies above the outline. The current path of
// the context is shared by these steps, so a helper that starts a new path discards the outline.
// The rectangle to repaint is used to skip the title and the rows that cannot show. A column drag
// changes the rows too: the dragged column is left out and a marker shows where it would land.
constexpr PWColor kHighlightedRowColor{0.76, 0.86, 0.98, 1};

void addHorizontalLine(cairo_t* cr, double x, double y, double width) {
    cairo_move_to(cr, x, y);
    cairo_rel_line_to(cr, width, 0);
}

/// A line with a tick at each end, just under the top of the row at `y`.
void paintDropMarker(cairo_t* cr, int x, int y, int width) {
    constexpr int kInset = 20;
    constexpr int kTickLength = 6;
    constexpr double kLineWidth = 1.5;
    constexpr PWColor kColor = grey(0.2);
    // With x 0, y 100 and width 200 the line runs from 20 to 180 at height 101, and the ticks
    // reach from 98 to 104.
    addHorizontalLine(cr, x + kInset, y + 1, width - 2 * kInset);
    for (const int tick : {x + kInset, x + width - kInset}) {
        cairo_move_to(cr, tick, y + 1 - kTickLength / 2.0);
        cairo_rel_line_to(cr, 0, kTickLength);
    }
    cairo_set_line_width(cr, kLineWidth);
    setColor(cr, kColor);
    cairo_stroke(cr);
}

void paintIcon(cairo_t* cr, cairo_surface_t* icon, _PWRect row) {
    if (!isUsable(icon)) return;
    const _PWSize size = imageSize(icon);
    // Centred on the height of the row: an icon 12 high in a row of 20 starts 4 below the top.
    drawImage(cr, icon, {{PWMinX(row) + kRowPadding, PWMinY(row) + (PWHeight(row) - size.height) / 2}, size});
}

}  // namespace

void PWDiagramTable::paintDefault(PWPaintConfig config, _PWRect rect) {
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const _PWRect title = titleRect();
    const auto [x, y] = title.origin;
    const auto [width, titleHeight] = title.size;
    const _PWRect rows = rectFromEdges(x, PWMaxY(title), PWMaxX(title), PWMaxY(getInnerRect()));

    // IDEF1X has the name above the outline.
    const bool titleInside = notation() != PWDiagramNotationIDEF1X;
    const _PWRect outline = titleInside ? getInnerRect() : rows;
    paintLayoutClip(config, x, PWMinY(outline), width, PWHeight(outline));
    if (!titleInside) {
        // The title has to be painted before the clip, which would cut it off here. Its drawing
        // uses up the current path, so the outline is built again afterwards for cairo_clip.
        cairo_new_path(cr);
        if (mayShow(title, rect)) paintTitleBar(config, x, y, width, titleHeight);
        addOutline(cr, outline);
    }
    cairo_clip(cr);
    if (titleInside && mayShow(title, rect)) paintTitleBar(config, x, y, width, titleHeight);
    if (notation() != PWDiagramNotationSimple) paintColumns(config, x, PWMinY(rows), width, PWHeight(rows), rect);
    cairo_new_path(cr);
}

double PWDiagramTable::borderWidth() const {
    // The stroke is centred on the outline, and the title and row fills painted later inside the
    // clip lie over its inner half. A width of 4 therefore shows about 2 beside them.
    return (notation() == PWDiagramNotationClassic ? 2 : 4) + (m_bold ? 2 : 0);
}

void PWDiagramTable::addOutline(cairo_t* cr, _PWRect rect) const {
    const bool idef1x = notation() == PWDiagramNotationIDEF1X;
    cairo_new_path(cr);
    // Round corners stand for an icon column or, in IDEF1X, for a dependent table. This shape
    // returns early and so has no line under the title.
    if (hasIconColumn() || (idef1x && m_table->isDependent())) {
        addRoundedRect(cr, PWMinX(rect), PWMinY(rect), PWWidth(rect), PWHeight(rect), kBoxCornerRadius);
        return;
    }
    addRect(cr, rect);
    // The line is a subpath without area, so it is stroked with the border but does not change the
    // region that paintDefault clips to.
    if (!idef1x) addHorizontalLine(cr, PWMinX(rect), PWMinY(rect) + getTitleBarHeight(), PWWidth(rect));
}

void PWDiagramTable::paintLayoutClip(PWPaintConfig config, int x, int y, int width, int height) const {
    cairo_t* cr = config.context;
    addOutline(cr, PWMakeRect(x, y, width, height));
    // The highlight is stroked first so that the border lies on top of it. Both use the path built
    // above.
    strokeHighlight(config, 2 * getInnerRectOffset());
    cairo_set_line_width(cr, borderWidth());
    cairoSetColor(cr, borderColor());
    // The path must survive the stroke, because paintDefault clips to it next.
    cairo_stroke_preserve(cr);
}

void PWDiagramTable::paintTitleBar(PWPaintConfig config, int x, int y, int width, int height) const {
    cairo_t* cr = config.context;
    const _PWRect bar = PWMakeRect(x, y, width, height);
    const bool blackWhite = getDiagram()->isBlackWhite();
    const bool simple = notation() == PWDiagramNotationSimple;

    if (notation() == PWDiagramNotationClassic && !blackWhite) {
        // The selected shades are for the screen only; any other paint type shows a selected table
        // like an unselected one.
        const TitleShades shades =
            config.type == PWPaintTypeScreen && getSelected() ? kSelectedTitleShades : kTitleShades;
        paintGradient(config, x, y, width, height, AddLuminance(getObjectColor(), shades.top),
                      AddLuminance(getObjectColor(), shades.bottom));
    } else if (notation() != PWDiagramNotationIDEF1X) {
        FillRect(cr, bar, blackWhite ? kWhite : getObjectColor());
    }
    // In IDEF1X the top of the outline is the line under the title; a second one would stick out at round corners.
    if (blackWhite && !simple && notation() != PWDiagramNotationIDEF1X) {
        // Drawn after the fill, which would otherwise cover it. The rows are painted later and lie
        // over the half of the line below the title.
        addHorizontalLine(cr, x, y + height, width);
        cairo_set_line_width(cr, borderWidth());
        cairoSetColor(cr, getObjectColor());
        cairo_stroke(cr);
    }
    paintTitleText(cr, bar, simple);
}

void PWDiagramTable::paintColumns(PWPaintConfig config, int x, int y, int width, int height, _PWRect shown) const {
    cairo_t* cr = config.context;
    FillRect(cr, PWMakeRect(x, y, width, height), kRowsBackgroundColor);

    std::vector<PWModelField*> columns = displayedColumns();
    // Counted over the full list, before a dragged column is taken out of it.
    const auto keyCount = static_cast<int>(std::count_if(columns.begin(), columns.end(), isKeyColumn));
    // The remaining rows close up while a column is dragged. Row numbers below refer to this
    // shorter list: with b dragged out of a, b, c, row 1 is c.
    if (m_dragField) std::erase(columns, m_dragField->getSourceField());
    const auto count = static_cast<int>(columns.size());
    const int fitting = rowsThatFit(count, height);
    const int rowHeight = getColumnHeight();
    const auto topOf = [&, top = y + getNotationOffset()](int row) { return top + row * rowHeight; };

    for (int row = 0; row < fitting; ++row) {
        if (!mayShow(PWMakeRect(x, topOf(row), width, rowHeight), shown)) continue;
        if (isRowHighlighted(row) && getModel()->getHighlight()) {
            FillRect(cr, PWMakeRect(x, topOf(row), width, rowHeight), kHighlightedRowColor);
        }
        paintColumn(config, x, topOf(row), width, rowHeight, columns[row]);
    }
    // The "more" row takes the place after the last row that fits: with 10 columns and 6 fitting,
    // it stands at row 6 and reports 4.
    if (fitting < count && mayShow(PWMakeRect(x, topOf(fitting), width, rowHeight), shown))
        paintColumnMore(config, x + rowIndent(), topOf(fitting), width - rowIndent(), rowHeight, count - fitting);
    // The separator goes under the first keyCount rows, so displayedColumns() has to put the key
    // columns first in this notation. Two keys place it at the top of row 2.
    if (notation() == PWDiagramNotationIDEF1X) paintKeySeparator(cr, x, topOf(keyCount), width);
    if (m_dragField && m_dropRow >= 0) paintDropMarker(cr, x, topOf(m_dropRow), width);
}

int PWDiagramTable::rowIndent() const {
    return kRowPadding + (hasIconColumn() ? kIconColumnWidth : kRowPadding);
}

void PWDiagramTable::paintColumn(PWPaintConfig config, int x, int y, int width, int height,
                                 PWModelField* column) const {
    if (!column) return;
    cairo_t* cr = config.context;
    const _PWRect row = PWMakeRect(x, y, width, height);
    if (hasIconColumn()) {
        const bool blackWhite = getDiagram()->isBlackWhite();
        if (isKeyColumn(column)) paintIcon(cr, blackWhite ? PWImages::keyImageBW : PWImages::keyImage, row);
        if (column->getContainInIndex() > 0)
            paintIcon(cr, blackWhite ? PWImages::indexImageBW : PWImages::indexImage, row);
    }

    const _PWRect text = rowTextRect(row);
    // The column being edited leaves its text to the editor. The colour is set all the same,
    // because the UML underline below is stroked in whatever colour is current.
    if (m_editedRow >= 0 && column == getFieldAtColumIndex(m_editedRow)) {
        cairoSetColor(cr, kColumnDetailColor);
    } else {
        paintRowText(cr, text, column->getDiaplayName(notation()), column->getDiaplayType(notation()), kRowPadding);
    }
    // Rounding down and adding 0.5 centres the line of width 1 on a pixel row: y 40, height 20 and
    // text height 12 give 56.5.
    if (notation() == PWDiagramNotationUML && isKeyColumn(column)) {
        // Underlined in the colour that the row's text ended with.
        addHorizontalLine(cr, PWMinX(text) + kRowPadding, std::floor(y + (height + rowTextHeight()) / 2.0) + 0.5,
                          rowTextWidth(column->nameText()));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void PWDiagramTable::paintColumnMore(PWPaintConfig config, int x, int y, int width, int height, int count) const {
    paintMoreText(config.context, PWMakeRect(x, y, width, height), count, isRowHighlighted(PWBoxRowMore), false);
}
