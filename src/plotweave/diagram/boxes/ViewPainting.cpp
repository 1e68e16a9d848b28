// How a view's box is drawn.

#include <numbers>
#include <string>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/view/PWModelView.h"

using namespace plotweave;

namespace {

// Cairo measures angles from the positive x axis towards positive y, which is clockwise with y
// pointing down. So 0 is the right side, one quarter turn the bottom, two the left and three, or
// minus one, the top.
constexpr double kQuarterTurn = std::numbers::pi / 2;

// The new sub-path keeps cairo_arc from drawing a line from an earlier current point to the first
// arc. With a radius of 0 both arcs shrink to the corner points, which leaves a plain rectangle.
void addRoundedTop(cairo_t* cr, _PWRect rect, int radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, PWMinX(rect) + radius, PWMinY(rect) + radius, radius, 2 * kQuarterTurn, 3 * kQuarterTurn);
    cairo_arc(cr, PWMaxX(rect) - radius, PWMinY(rect) + radius, radius, -kQuarterTurn, 0);
    cairo_line_to(cr, PWMaxX(rect), PWMaxY(rect));
    cairo_line_to(cr, PWMinX(rect), PWMaxY(rect));
    cairo_close_path(cr);
}

// The top corners stay square, because the title bar adjoins them.
void addRoundedBottom(cairo_t* cr, _PWRect rect, int radius) {
    cairo_move_to(cr, PWMinX(rect), PWMinY(rect));
    cairo_line_to(cr, PWMaxX(rect), PWMinY(rect));
    cairo_arc(cr, PWMaxX(rect) - radius, PWMaxY(rect) - radius, radius, 0, kQuarterTurn);
    cairo_arc(cr, PWMinX(rect) + radius, PWMaxY(rect) - radius, radius, kQuarterTurn, 2 * kQuarterTurn);
    cairo_close_path(cr);
}

/// The outline of `rect`, `distance` outside it.
void addOutline(cairo_t* cr, _PWRect rect, bool rounded, int distance = 0) {
    // A negative inset enlarges the rectangle. The radius grows by the same distance, so the
    // corners stay concentric with those of the box: at distance 2, a 100 by 50 rectangle becomes
    // 104 by 54, with a radius larger by 2.
    rect = PWInsetRect(rect, -distance, -distance);
    if (!rounded) return addRect(cr, rect);
    addRoundedRect(cr, PWMinX(rect), PWMinY(rect), PWWidth(rect), PWHeight(rect), kBoxCornerRadius + distance);
}

/// What lies within the border of the rows.
void addRowsArea(cairo_t* cr, _PWRect rect, PWDiagramNotation notation) {
    switch (notation) {
        // A border of width 2 is centred on the outline and covers 1 unit inside it. The inset of
        // 1 leaves that strip out, and the radius shrinks with it to follow the same curve.
        case PWDiagramNotationDefault: return addRoundedBottom(cr, PWInsetRect(rect, 1, 1), kBoxCornerRadius - 1);
        case PWDiagramNotationClassic: return addRoundedBottom(cr, rect, kBoxCornerRadius);
        case PWDiagramNotationIDEF1X: return addOutline(cr, rect, true);
        default: return addRect(cr, PWInsetRect(rect, 1, 1));
    }
}

}  // namespace

// The border comes last, since its stroke straddles the outline and has to lie over the edges of
// the title tint and the rows. Title and rows are each skipped when they lie outside the area to
// repaint, while the border is drawn regardless.
void PWDiagramView::paintDefault(PWPaintConfig config, _PWRect rect) {
    const _PWRect inner = getInnerRect();
    const auto [x, y] = inner.origin;
    const int rowsTop = PWMaxY(titleRect());
    // IDEF1X has the name above the outline.
    const int outlineTop = notation() == PWDiagramNotationIDEF1X ? rowsTop : y;

    cairo_new_path(config.context);
    if (mayShow(rectFromEdges(x, y, PWMaxX(inner), rowsTop), rect))
        paintTitleBar(config, x, y, PWWidth(inner), rowsTop - y);
    if (notation() != PWDiagramNotationSimple)
        paintColumns(config, x, rowsTop, PWWidth(inner), PWMaxY(inner) - rowsTop, rect);
    paintLayoutClip(config, x, outlineTop, PWWidth(inner), PWMaxY(inner) - outlineTop);
}

void PWDiagramView::paintTitleBar(PWPaintConfig config, int x, int y, int width, int height) const {
    constexpr double kTint = 0.4;
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    // The tint reaches under the border, to show between its dashes.
    const int overlap = m_bold ? 2 : 1;
    const _PWRect bar = rectFromEdges(x - overlap, y - overlap, x + width + overlap, y + height + 1);
    // The overlap is added to the radius too, so that the tint's corners run parallel to the
    // border's.
    addRoundedTop(cr, bar, hasIconColumn() ? kBoxCornerRadius + overlap : 0);
    cairo_clip(cr);
    if (!getDiagram()->isBlackWhite() && notation() != PWDiagramNotationIDEF1X) {
        FillRect(cr, bar, withAlpha(getObjectColor(), kTint));
    }
    // The text gets the bar moved down by 1, but the clip stays on the unmoved bar and cuts off
    // what falls below it.
    paintTitleText(cr, PWOffsetRect(bar, 0, 1), false);
    // Cairo's save and restore don't cover the current path, so it has to be dropped by hand
    // before the next painter adds to it.
    cairo_new_path(cr);
}

void PWDiagramView::paintLayoutClip(PWPaintConfig config, int x, int y, int width, int height) const {
    constexpr int kHaloWidth = 4;
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const _PWRect rect = PWMakeRect(x, y, width, height);
    const bool idef1x = notation() == PWDiagramNotationIDEF1X;
    const bool rounded = hasIconColumn() || idef1x;

    // The halo's middle line runs 2 outside the box. A stroke 4 wide thus covers the band from 0
    // to 4 outside, and the border drawn later lies over its inner part.
    addOutline(cr, rect, rounded, kHaloWidth / 2);
    strokeHighlight(config, kHaloWidth);
    // Without this, a halo outline still in the path would be stroked again as part of the border.
    cairo_new_path(cr);

    // Classic gives 1, or 2 when bold; the other notations give 2, or 4 when bold.
    const int lineWidth = (notation() == PWDiagramNotationClassic ? 1 : 2) * (m_bold ? 2 : 1);
    cairo_set_line_width(cr, lineWidth);
    cairoSetColor(cr, borderColor());
    if (!idef1x) setViewDashes(cr);
    addOutline(cr, rect, rounded);
    if (!idef1x && notation() != PWDiagramNotationSimple) {
        // Integer division gives 0, 1 and 2 for widths 1, 2 and 4. At width 4 the line under the
        // title runs from x - 2 to x + width + 2, the outer edges of the border.
        const int overhang = lineWidth / 2;
        cairo_stroke(cr);
        cairo_move_to(cr, x - overhang, y + getTitleBarHeight());
        cairo_rel_line_to(cr, width + lineWidth, 0);
    }
    // Strokes the line under the title where there is one. For IDEF1X and Simple the outline is
    // still pending and is drawn here.
    cairo_stroke(cr);
}

void PWDiagramView::paintColumns(PWPaintConfig config, int x, int y, int width, int height, _PWRect shown) const {
    constexpr int kMoreIndent = 2 * kRowPadding;
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    addRowsArea(cr, PWMakeRect(x, y, width, height), notation());
    cairo_clip(cr);
    FillRect(cr, PWMakeRect(x, y, width, height), kRowsBackgroundColor);

    const std::vector<PWParsedObject*>& columns = *m_view->getParsedFields();
    // With ten rows and room for four, rows 0 to 3 are painted and the line below them reports 6
    // more. The index into the parsed fields is unchecked, so the number that fits must not exceed
    // their count.
    const int fitting = rowsThatFit(rowCount(), height);
    const int rowHeight = getColumnHeight();
    const int top = y + getNotationOffset();
    for (int row = 0; row < fitting; ++row) {
        const _PWRect rowRect = PWMakeRect(x, top + row * rowHeight, width, rowHeight);
        if (mayShow(rowRect, shown)) paintColumn(config, x, PWMinY(rowRect), width, rowHeight, columns[row]);
    }
    // The count of the rest may wrap, down to the bottom.
    const int moreTop = top + fitting * rowHeight;
    if (fitting < rowCount() && mayShow(rectFromEdges(x, moreTop, x + width, y + height), shown)) {
        // The width shrinks by the indent, so the right edge stays where the rows have theirs.
        paintColumnMore(config, x + kMoreIndent, moreTop, width - kMoreIndent, rowHeight, rowCount() - fitting);
    }
    cairo_new_path(cr);
    if (notation() == PWDiagramNotationIDEF1X) paintKeySeparator(cr, x, top, width);
}

void PWDiagramView::paintColumn(PWPaintConfig config, int x, int y, int width, int height,
                                const PWParsedObject* column) const {
    const _PWRect text = rowTextRect(PWMakeRect(x, y, width, height));
    const std::string name = getFieldDisplayName(column);
    const std::string source = getFieldDisplayField(column);
    // A column without a display name shows its source in the name's place. Otherwise the source
    // follows the name behind the separator, and an empty source is passed on as it is, so that no
    // separator stands alone.
    if (name.empty()) return paintRowText(config.context, text, source, {}, 0);
    paintRowText(config.context, text, name, source.empty() ? source : kSourceSeparator + source, 0);
}

void PWDiagramView::paintColumnMore(PWPaintConfig config, int x, int y, int width, int height, int count) const {
    paintMoreText(config.context, PWMakeRect(x, y, width, height), count, m_moreRowHovered, true);
}
