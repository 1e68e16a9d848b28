// The viewer's print preview: the grid of pages and its painting.

#include <algorithm>
#include <cmath>
#include <string>

#include "plotweave/control/PWViewer.h"
#include "plotweave/control/PreviewCell.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWText.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/output/Renderer.h"

using namespace plotweave;

namespace {

/// Keeps a fitted page just short of the control's edges.
constexpr double kFitShare = 0.995;

// In sheet units: at a zoom of 0.5 the digits are drawn at size 150.
constexpr double kPageNumberSize = 300;
constexpr PWColor kPageNumberVeil = grey(0.2, 0.2);

// The sheet dimension counts pages across and down, so 3 by 2 makes 6.
int pageCount(const PWDiagram& diagram) {
    return diagram.getSheetDimension().width * diagram.getSheetDimension().height;
}

/// Veils the page but for the digits of its number.
void paintPageNumber(cairo_t* cr, int number, _PWRect page, double zoom) {
    const std::string digits = std::to_string(number);
    cairo_select_font_face(cr, PWText::kDefaultFontName, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kPageNumberSize * zoom);
    cairo_text_extents_t ink;
    // The extents depend on the face and size set above, so both must be set before measuring.
    cairo_text_extents(cr, digits.c_str(), &ink);

    addRect(cr, page);
    cairo_move_to(cr, (PWWidth(page) - ink.width) / 2 - ink.x_bearing,
                  (PWHeight(page) - ink.height) / 2 - ink.y_bearing);
    cairo_text_path(cr, digits.c_str());
    // The page and the digits form one path. A point on the bare page lies inside one outline and
    // is painted; a point within a digit's stroke lies inside two and is left clear.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, kPageNumberVeil);
    cairo_fill(cr);
}

// Cairo intersects the new clip with the current one, so a nested call can narrow the area but not
// widen it. Clipping also uses up the path, leaving none behind for the next fill.
void clipTo(cairo_t* cr, _PWRect rect) {
    addRect(cr, rect);
    cairo_clip(cr);
}

}  // namespace

void PWViewer::setPreviewPageMode(PWPreviewPageMode mode) {
    if (!getActiveDiagram()) return;
    // Stored before the zoom is applied, so that a layout worked out along the way already follows
    // the new mode. The host hears of it after both are in place.
    m_previewPageMode = mode;
    applyZoom(getPreviewPageZoomRatio(mode));
    DoCallback(PWMessagePreviewLayoutChanged);
    DoCallback(PWMessagePreviewPageModeChanged);
}

double PWViewer::getPreviewPageZoomRatio(PWPreviewPageMode mode) const {
    if (!getModel() || mode == PWPreviewPageModeFree) return m_zoom;
    const _PWSize cell = previewCellSize(*getModel()->getPaper());
    const _PWSize control = getControlSize();
    // Sizes are whole numbers; without the cast a control of 800 over a cell of 1000 would give 0
    // instead of 0.8.
    const double across = static_cast<double>(control.width) / cell.width;
    const double down = static_cast<double>(control.height) / cell.height;

    double zoom = 1.0;
    if (mode == PWPreviewPageModeFitPage) zoom = std::min(across, down);
    if (mode == PWPreviewPageModeFitWidth) zoom = across;
    // Rounds down to a whole percent, so that rounding cannot push the page past the edge. With
    // ratios of 0.8 across and 0.4 down, fitting the page gives 0.4 * 0.995 = 0.398, hence 0.39,
    // and fitting the width gives 0.796, hence 0.79, if the zoom limits allow them.
    return std::floor(100 * std::clamp(zoom * kFitShare, kMinZoom, kMaxZoom)) / 100;
}

void PWViewer::recalPreviewDimension() {
    PWDiagram* diagram = getActiveDiagram();
    if (!diagram) return;
    const int pages = pageCount(*diagram);
    // At a tiny zoom the width could truncate to 0, and the division below needs at least 1.
    const int cellWidth = std::max(1, truncated(previewCellSize(*getModel()->getPaper()).width * m_zoom));
    const bool isFree = m_previewPageMode == PWPreviewPageModeFree;
    // A control of 1000 with cells of 300 holds 3 columns. One column remains however narrow the
    // control, and there are no more columns than pages. The clamp requires at least one page.
    const int columns = isFree ? std::clamp(getControlSize().width / cellWidth, 1, pages) : 1;
    // The division rounds up, so that a part-filled last row counts: 7 pages in 3 columns take (7
    // + 2) / 3 = 3 rows.
    diagram->setPreviewDimension({columns, (pages + columns - 1) / columns});
}

_PWPoint PWViewer::getPreviewPageOrigin(int page) const {
    const PWDiagram* diagram = getActiveDiagram();
    if (!diagram) return {};
    const _PWSize cell = sheetToControl(previewCellSize(*getModel()->getPaper()));
    // This mode shows one page at a time, so each page has the same centred place.
    if (m_previewPageMode == PWPreviewPageModeFitPage) {
        const _PWSize control = getControlSize();
        return {(control.width - cell.width) / 2, (control.height - cell.height) / 2};
    }

    const _PWSize grid = diagram->getPreviewDimension();
    const _PWRect sheet = getSheetRect();
    // Pages run row by row: with 3 columns, page 7 is in row 2, column 1. The grid must have been
    // laid out by recalPreviewDimension, which gives it at least one column.
    const int row = page / grid.width;
    // Each cell is rounded up to whole pixels. The last rows give one back each, so that the grid ends with the sheet.
    const int excess = grid.height * cell.height - PWHeight(sheet);
    // Five rows of 101 pixels on a sheet of 503 are 2 too many. Rows 0 to 2 stay, row 3 moves up
    // by 1 and row 4 by 2, so the last row starts at 402 and ends at 503.
    const int lift = excess > 0 ? std::max(0, row - (grid.height - excess) + 1) : 0;
    return sheet.origin + _PWPoint{page % grid.width * cell.width, row * cell.height - lift};
}

_PWRect PWViewer::getPreviewPageRectOfPage(int page) const {
    if (page < 0 || !getActiveDiagram()) return {};
    const _PWSize cell = sheetToControl(previewCellSize(*getModel()->getPaper()));
    return {getPreviewPageOrigin(page), cell};
}

int PWViewer::getPreviewPageWithPoint(_PWPoint point) const {
    const PWDiagram* diagram = getActiveDiagram();
    if (!diagram) return kNoPage;
    if (m_previewPageMode == PWPreviewPageModeFitPage) return previewPageInView();
    for (int page = 0, pages = pageCount(*diagram); page < pages; ++page) {
        // Lifted rows overlap the row above by a pixel; there the lower page number wins.
        if (PWPointInRect(point, getPreviewPageRectOfPage(page))) return page;
    }
    return kNoPage;
}

int PWViewer::previewPageInView() const {
    // Each page takes one control height of scrolling, and counts as reached in the last tenth before it.
    const int height = getControlSize().height;
    // With a height of 600 and a zoom of 0.5, an origin of -1080 is 0.9 of a page and stays on
    // page 0, while -1092 is 0.91, rounds up to 1.0 and gives page 1. A control without height
    // would divide by zero.
    return height > 0 ? truncated(std::ceil(10 * (-m_origin.y * m_zoom / height)) / 10) : 0;
}

void PWViewer::paintPreview(PWPaintConfig config, _PWRect asked) {
    const PWDiagram* diagram = getActiveDiagram();
    if (!diagram || !config.context) return;
    // A host may ask for any rectangle at all, and one larger than the window for all of it.
    const _PWRect rect = visiblePart(config.context, asked);
    FillRect(config.context, rect, kSurroundColor);

    int first = 0;
    int end = pageCount(*diagram);
    if (m_previewPageMode == PWPreviewPageModeFitPage) {
        first = previewPageInView();
        // If scrolling has gone past the last page, the end is not beyond the first, and the loop
        // paints nothing.
        end = std::min(end, first + 1);
    }
    for (int page = first; page < end; ++page) paintPreviewPage(config.context, page, rect);
}

void PWViewer::paintPreviewPage(cairo_t* cr, int page, _PWRect dirty) const {
    // From here on, positions are relative to the page's cell.
    const _PWPoint cellCorner = getPreviewPageOrigin(page);
    dirty.origin = dirty.origin - cellCorner;
    const PWPaper& paper = *getModel()->getPaper();
    // A margin of 0 yields the gap alone, which is where the paper itself begins within its cell.
    const auto inset = [this](double centimetres) {
        return truncated((centimetres / kCentimetresPerInch * kSheetUnitsPerInch + kPreviewGap) * m_zoom);
    };
    const _PWRect pageRect{{inset(0), inset(0)}, sheetToControl(paper.getSize())};
    const _PWRect drawable{{inset(paper.getLeftMargin()), inset(paper.getTopMargin())},
                           sheetToControl(paper.getDrawableSize())};
    const _PWRect visible = PWIntersectionRect(dirty, pageRect);
    if (PWIsEmptyRect(visible)) return;

    const SavedState saved(cr);
    cairo_translate(cr, cellCorner.x, cellCorner.y);
    clipTo(cr, visible);
    FillRect(cr, visible, kWhite);
    {
        // The inner state ends before the number is painted, so the veil covers the margins too
        // and is not shifted by the drawable area's offset.
        const SavedState savedForContent(cr);
        cairo_translate(cr, drawable.origin.x, drawable.origin.y);
        // Moved into the drawable area's own frame: if that area spans 80 to 560 and 50 to 600 is
        // visible, the content spans 0 to 480.
        const _PWRect content =
            PWOffsetRect(PWIntersectionRect(visible, drawable), -PWMinX(drawable), -PWMinY(drawable));
        clipTo(cr, content);
        PWDiagram& diagram = *getActiveDiagram();
        // Shifting by the negated corner brings this page's part of the sheet to the drawable
        // area's origin.
        renderDeviceRect(diagram, {PWPaintTypePreview, cr, _PWPoint{} - pageCorner(diagram, page), m_zoom}, content);
    }
    if (m_showPageNumbers || page == m_pointedPage) paintPageNumber(cr, page + 1, pageRect, m_zoom);
}
