/*
 * Paints notes and labels with Cairo, on the sheet and in the navigator. The style picks between a
 * sheet of paper with a folded corner and bare text, and both end in the same text routine. The
 * order of drawing matters, since each layer covers part of the one before: halo, border, body,
 * flap, text. Changes to the Cairo state are confined by `SavedState` objects in the painting
 * methods, on which the text routine relies.
 */
#include <algorithm>

#include "plotweave/diagram/Halo.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/graphics/Cairo.h"

using namespace plotweave;

namespace {

constexpr PWColor kClassicBorderColor = grey(0.3);

/// The outline of a sheet whose bottom right corner is cut off by `fold`.
void addPaper(cairo_t* cr, _PWRect paper, int fold, bool withFlap) {
    const int right = PWMaxX(paper);
    const int bottom = PWMaxY(paper);
    // With right 100, bottom 60 and fold 20, the path runs from (80, 60) round the three whole
    // corners to (100, 40), and closing it draws the diagonal cut.
    cairo_move_to(cr, right - fold, bottom);
    cairo_line_to(cr, PWMinX(paper), bottom);
    cairo_line_to(cr, PWMinX(paper), PWMinY(paper));
    cairo_line_to(cr, right, PWMinY(paper));
    cairo_line_to(cr, right, bottom - fold);
    // Continues the example through (80, 40) and (80, 60) back to (100, 40), so that stroking the
    // outline also draws the two inner edges of the fold.
    if (withFlap) {
        cairo_line_to(cr, right - fold, bottom - fold);
        cairo_line_to(cr, right - fold, bottom);
        cairo_line_to(cr, right, bottom - fold);
    }
    cairo_close_path(cr);
}

/// The triangle folded over from `corner`.
void addFlap(cairo_t* cr, _PWPoint corner, int fold) {
    cairo_move_to(cr, corner.x - fold, corner.y);
    cairo_line_to(cr, corner.x - fold, corner.y - fold);
    cairo_line_to(cr, corner.x, corner.y - fold);
    cairo_line_to(cr, corner.x - fold, corner.y);
}

}  // namespace

PWColor PWDiagramNote::lightColor() const {
    return AddLuminance(m_color, 0.1);
}

void PWDiagramNote::paintDefault(PWPaintConfig config, _PWRect /*rect*/) {
    const auto [origin, size] = innerRect();
    // Exactly these two styles are drawn; any other value paints nothing.
    if (m_style == PWNoteStyleNote) paintNote(config, origin.x, origin.y, size.width, size.height);
    if (m_style == PWNoteStyleLabel) paintLabel(config, origin.x, origin.y, size.width, size.height);
}

void PWDiagramNote::paintNavigator(PWPaintConfig config, _PWRect /*rect*/) {
    const SavedState saved(config.context);
    FillRect(config.context, m_rect, getSelected() ? lightColor() : m_color);
}

void PWDiagramNote::paintNote(PWPaintConfig config, int x, int y, int width, int height) {
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const _PWRect paper = PWMakeRect(x, y, width, height);
    const bool classic = getDiagram()->getDiagramNotation() == PWDiagramNotationClassic;
    const int fold = classic ? 20 : 18;
    const int flapInset = classic ? 0 : 1;

    addPaper(cr, paper, fold, classic);
    // Goes first so that the border and body cover its inner part. The path has to survive it, as
    // the border is stroked along the same one.
    if (showsHalo(*this, config)) strokeHalo(cr, 2 * kMargin);
    cairo_set_line_width(cr, 1);
    cairoSetColor(cr, classic ? kClassicBorderColor : m_color);
    cairo_stroke_preserve(cr);
    {
        // The clip limits the gradient to the paper and ends with this block; otherwise it would
        // also cut the flap's outline. `cairo_clip` consumes the path as well, so the flap starts
        // a new one.
        const SavedState unclipped(cr);
        cairo_clip(cr);
        paintGradient(config, x, y, width, height, classic ? lightColor() : m_color,
                      classic ? AddLuminance(m_color, -0.2) : m_color);
    }

    addFlap(cr, {PWMaxX(paper) - flapInset, PWMaxY(paper) - flapInset}, fold);
    // The stroke uses the border colour, which the end of the block above has restored. The fill
    // comes second and covers the inner half of that stroke.
    cairo_stroke_preserve(cr);
    cairoSetColor(cr, classic ? m_color : kWhite);
    cairo_fill(cr);

    paintText(cr, paper, PWInsetRect(paper, kNotePadding, kNotePadding), PWTextAlignLeft, kNoteLineSpacing);
}

void PWDiagramNote::paintLabel(PWPaintConfig config, int x, int y, int width, int height) {
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const _PWRect area = PWMakeRect(x, y, width, height);
    // The outline belongs to the halo. Without one, a label consists of its text alone.
    if (showsHalo(*this, config)) {
        paintHaloAround(cr, area);
        addRect(cr, area);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 1);
        setColor(cr, kHighlightColor);
        cairo_stroke(cr);
    }
    paintText(cr, area, area, m_textAlign, 0);
}

void PWDiagramNote::paintText(cairo_t* cr, _PWRect clip, _PWRect area, PWTextAlign align, int lineSpacing) const {
    // Goes by the object's type, not its style: a note switched to label style still wraps,
    // whereas a label object does not.
    const bool wraps = getObjectType() == PWDiagramObjectTypeNote;
    selectFont(cr);
    addRect(cr, clip);
    // The clip and the font stay in force after this method returns, so the caller must hold a
    // saved state, as both callers do.
    cairo_clip(cr);
    PWText::drawText(cr, area, getText().c_str(), align, lineSpacing, true, wraps, wraps);
    // Drops any path left over from the text, which the next drawing operation would otherwise
    // pick up.
    cairo_new_path(cr);
}

void PWDiagramLabel::paintNavigator(PWPaintConfig config, _PWRect /*rect*/) {
    constexpr int kRowPitch = 45;
    constexpr int kBarHeight = 20;
    constexpr double kShortBar = 0.7;
    if (!getPaintInNavigator()) return;

    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const _PWRect area = innerRect();
    // An area 100 high gets rows at 0, 45 and 90. The last bar is cut to the 10 that remain, so it
    // does not stick out below. All bars gather in one path and are filled together.
    for (int row = 0; row * kRowPitch < PWHeight(area); ++row) {
        const int offset = row * kRowPitch;
        // Two long bars and two short ones take turns, like the rows of a paragraph.
        const double length = PWWidth(area) * (row % 4 < 2 ? 1 : kShortBar);
        cairo_rectangle(cr, PWMinX(area), PWMinY(area) + offset, length, std::min(kBarHeight, PWHeight(area) - offset));
    }
    setColor(cr, withAlpha(getHighlightInNavigator() ? lightColor() : m_color, 1));
    cairo_fill(cr);
}
