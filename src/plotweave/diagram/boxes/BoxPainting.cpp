// The drawing that the boxes of tables and views share.

#include <algorithm>
#include <cmath>
#include <string>

#include "plotweave/diagram/Halo.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWText.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

/// The width drawn, or -1 if the text had to be cut short.
int drawLine(cairo_t* cr, _PWRect rect, const std::string& text, PWTextAlign align = PWTextAlignLeft) {
    // The last argument allows the text to be cut short, which the result then reports as -1.
    return PWText::drawText(cr, rect, text.c_str(), align, 0, false, false, true);
}

}  // namespace

void PWDiagramTableBase::paintNavigator(PWPaintConfig config, _PWRect /*rect*/) {
    // Anything brighter would be lost on the white sheet.
    constexpr double kMaxBrightness = 0.9;
    // The selected colour is worked out first, so the limit below also holds for the lighter shade
    // of a selected box. A brightness of 0.97 is shifted by -0.07; one of 0.6 is left alone.
    PWColor color = getSelected() ? AddLuminance(m_titleBarColor, kSelectedTitleShades.top) : m_titleBarColor;
    if (GetBrightness(color) > kMaxBrightness) color = AddLuminance(color, kMaxBrightness - GetBrightness(color));
    FillRect(config.context, m_rect, color);
}

PWColor PWDiagramTableBase::titleTextColor() const {
    constexpr PWColor kOnLightColor = grey(0.2);
    // A brightness of exactly 0.5 still counts as dark and gets white text.
    return GetBrightness(m_titleBarColor) > 0.5 ? kOnLightColor : kWhite;
}

PWColor PWDiagramTableBase::borderColor() const {
    return notation() == PWDiagramNotationClassic ? kClassicBorderColor : m_titleBarColor;
}

// Grows the part by one row height on every side before testing it, the negative inset being an
// enlargement. Something just outside the shown area is therefore still painted.
bool PWDiagramTableBase::mayShow(_PWRect part, _PWRect shown) const {
    const int reach = getColumnHeight();
    return PWIntersectsRect(PWInsetRect(part, -reach, -reach), shown);
}

// Strokes the path already laid in the context, so the caller has to build the outline first.
void PWDiagramTableBase::strokeHighlight(PWPaintConfig config, double width) const {
    if (showsHalo(*this, config)) strokeHalo(config.context, width, CAIRO_LINE_JOIN_MITER, m_highlightColor);
}

void PWDiagramTableBase::paintTitleText(cairo_t* cr, _PWRect rect, bool wrap) const {
    // The editor stands in the place of the title, so the title is not drawn beneath it.
    if (m_editing && m_editedRow == PWBoxRowTitle) return;
    const std::string& font = getDiagram()->getDiagramTableFont();
    const int size = getDiagram()->getDiagramTableFontSize();
    const std::string title = titleText(!isOnLiveDatabase() && getDiagram()->isShowDBSchemaName());
    rect = PWInsetRect(rect, kTitlePadding, 0);
    PWText::setFont(cr, font, size, true, false);
    cairoSetColor(cr, notation() == PWDiagramNotationIDEF1X ? kBlack : titleTextColor());
    if (!wrap) {
        drawLine(cr, rect, title, PWTextAlignCenter);
        return;
    }
    const int height =
        PWText::getMultiLineTextSize(font, size, title.c_str(), PWWidth(rect), true, 0, true, false).height;
    // Centres the wrapped text by hand, rounding up: 40 units of height and 25 of text move it
    // down by (15 + 1) / 2 = 8. Text taller than the space starts at the top instead of above it.
    rect.origin.y += (std::max(PWHeight(rect) - height, 0) + 1) / 2;
    PWText::drawText(cr, rect, title.c_str(), PWTextAlignCenter, 0, true, true, false);
}

void PWDiagramTableBase::setRowFont(cairo_t* cr, bool bold) const {
    PWText::setFont(cr, getDiagram()->getDiagramTableFont(), rowFontSize(), bold, false);
}

_PWRect PWDiagramTableBase::rowTextRect(_PWRect row) const {
    // The text starts 6 units in, or 28 when the box has an icon column.
    const int indent = kRowPadding + (hasIconColumn() ? kIconColumnWidth : 0);
    return rectFromEdges(PWMinX(row) + indent, PWMinY(row), PWMaxX(row), PWMaxY(row));
}

void PWDiagramTableBase::paintRowText(cairo_t* cr, _PWRect rect, const std::string& name, const std::string& detail,
                                      int detailMargin) const {
    setRowFont(cr, false);
    cairoSetColor(cr, kColumnNameColor);
    const double nameWidth = PWText::drawLeadingText(cr, rect, name.c_str());
    // A negative width means that the name itself was cut short, which leaves no room for the
    // detail.
    if (nameWidth < 0 || detail.empty()) return;
    cairoSetColor(cr, kColumnDetailColor);
    // The detail starts exactly where the name ends: a start rounded to whole units would leave a gap that differs
    // from row to row, and more so the larger the zoom.
    const double start = PWMinX(rect) + nameWidth;
    const int wholeStart = static_cast<int>(std::floor(start));
    // The translation below shifts the detail right by the fraction, so one unit is given up here
    // to keep it inside the row. With a left edge of 28 and a name 40.4 wide, the start is 68.4:
    // the text is laid out from 68 and shifted by 0.4.
    const int right = PWMaxX(rect) - detailMargin - (start > wholeStart ? 1 : 0);
    if (right <= wholeStart) return;
    // Undoes the translation on return, or each row would push the following ones further right.
    const SavedState saved(cr);
    cairo_translate(cr, start - wholeStart, 0);
    drawLine(cr, rectFromEdges(wholeStart, PWMinY(rect), right, PWMaxY(rect)), detail);
}

void PWDiagramTableBase::paintMoreText(cairo_t* cr, _PWRect rect, int count, bool hovered, bool wrap) const {
    constexpr PWColor kColor = grey(0.5);
    const char* text = getModel()->getLocalizedString("PWModelNMoreColumns", count);
    // The line turns bold under the pointer, but only while the model has highlighting on.
    setRowFont(cr, hovered && getModel()->getHighlight());
    setColor(cr, kColor);
    PWText::drawText(cr, rect, text, PWTextAlignLeft, 0, false, wrap, true);
}

// If not all rows fit, one line is kept free for the text that counts the rest. With room for 5
// lines, 5 rows are all shown, but of 10 only 4 are. The limit of 0 keeps a very low box from
// giving a negative count.
int PWDiagramTableBase::rowsThatFit(int count, int height) const {
    const int lastWholeRow = std::max((height - getNotationOffset()) / getColumnHeight() - 1, 0);
    return lastWholeRow + 1 < count ? lastWholeRow : count;
}

void PWDiagramTableBase::paintKeySeparator(cairo_t* cr, int x, int y, int width) const {
    // Both widths end at the same lower edge on whole units: 2 wide around y covers y - 1 to y +
    // 1, and 3 wide around y - 0.5 covers y - 2 to y + 1.
    cairo_move_to(cr, x, m_bold ? y - 0.5 : y);
    cairo_rel_line_to(cr, width, 0);
    cairo_set_line_width(cr, m_bold ? 3 : 2);
    cairoSetColor(cr, m_titleBarColor);
    cairo_stroke(cr);
}
