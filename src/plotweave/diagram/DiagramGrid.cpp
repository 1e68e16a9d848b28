// The background of a sheet: its grid and the borders between its pages.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

constexpr double kTolerance = 1e-8;
// The tile repeats, so the step of each grid level has to divide this side; otherwise the spacing
// would break where two tiles meet.
constexpr int kTileSide = 100;
constexpr PWColor kPageBorderColor = rgb255(180, 180, 180);
constexpr std::array<double, 2> kDashes = {5, 3};

/// The step and the grey of each level of the grid, the finest first so that the coarser ones cover it.
constexpr std::pair<int, int> kGridLevels[] = {{kGridStep, 242}, {50, 230}, {kTileSide, 218}};

/// One family of parallel lines in an area. They stand one after the other from `first` to `last`, and each runs from
/// `from` to `to` on the other axis.
struct Ruling {
    // When set, `first` and `last` are x positions and `from` and `to` are y positions; otherwise
    // the reverse.
    bool vertical;
    double first;
    double last;
    double from;
    double to;
    double step;

    // The multiple of `step` at or before `first`: 130 with a step of 50 gives 100. A negative
    // `first` gives 0, as the offset is then `first` itself.
    double firstMultiple() const { return first - calculateGridOffset(first, step); }

    void addLine(cairo_t* cr, double at) const {
        cairo_move_to(cr, vertical ? at : from, vertical ? from : at);
        cairo_line_to(cr, vertical ? at : to, vertical ? to : at);
    }
};

std::array<Ruling, 2> rulingsOf(_PWDoubleRect area, double stepX, double stepY) {
    const double right = area.x + area.width;
    const double bottom = area.y + area.height;
    return {{{true, area.x, right, area.y, bottom, stepX}, {false, area.y, bottom, area.x, right, stepY}}};
}

void setDashes(cairo_t* cr, bool dashed, double offset) {
    // A count of zero dashes makes cairo draw solid lines.
    cairo_set_dash(cr, kDashes.data(), dashed ? static_cast<int>(kDashes.size()) : 0, offset);
}

}  // namespace

double calculateGridOffset(double value, double step) {
    if (value < 0 || step <= 0) return value;
    const double remainder = std::fmod(value, step);
    // A remainder just short of a full step is a multiple spoilt by rounding: `fmod(0.3, 0.1)`
    // gives almost 0.1, which counts as 0 here.
    return step - remainder <= kTolerance ? 0 : remainder;
}

void PWDiagram::paintGridLines(cairo_t* context, _PWDoubleRect area, double stepX, double stepY, PWColor color,
                               bool dashed) {
    const SavedState saved(context);
    setColor(context, color);
    for (const Ruling& ruling : rulingsOf(area, stepX, stepY)) {
        // A step of zero would never move the loop below forward.
        if (ruling.step <= 0) continue;
        // Starting the dashes at the line's own coordinate ties them to the origin, so that areas
        // painted separately join without a jump in the pattern.
        setDashes(context, dashed, ruling.from);
        // Half a unit back, a line of width 1 fills exactly one row of pixels.
        for (double at = ruling.firstMultiple() - 0.5; at <= ruling.last + kTolerance; at += ruling.step) {
            ruling.addLine(context, at);
            cairo_stroke(context);
        }
    }
}

void PWDiagram::paintGirdLinesOfSheetBorder(cairo_t* context, _PWDoubleRect area, double stepX, double stepY,
                                            PWColor color, bool dashed, double zoom) {
    if (zoom <= 0) return;
    const SavedState saved(context);
    setColor(context, color);
    for (const Ruling& ruling : rulingsOf(area, stepX, stepY)) {
        if (ruling.step <= 0) continue;
        setDashes(context, dashed, ruling.from);
        for (double at = ruling.firstMultiple(); at <= ruling.last + 1 / zoom + kTolerance; at += ruling.step) {
            // Dashed lines are left out on the edges of the area. From 0 to 800 with a step of
            // 400, dashed gives only 400, while solid gives 0, 400 and 800.
            const bool isInside = at > ruling.first + kTolerance && at < ruling.last - 0.5 - kTolerance;
            if (dashed && !isInside) continue;

            // Stroked without the zoom, the line keeps its width and its dashes.
            ruling.addLine(context, at);
            // The scale follows `addLine` because cairo has already transformed the path by then,
            // so only the pen changes. Restoring on each pass keeps the scales from multiplying.
            const SavedState zoomed(context);
            cairo_scale(context, 1 / zoom, 1 / zoom);
            cairo_stroke(context);
        }
    }
}

void PWDiagram::recreateGridPattern(double scale) {
    const double side = kTileSide * scale;
    const int pixels = static_cast<int>(std::lround(side));
    const CairoSurface tile = makeImage({pixels, pixels}, CAIRO_FORMAT_RGB24);
    // Dropped before the checks, so that after a failure `paintGrid` finds no pattern and fills
    // with white instead of using a tile of the old scale.
    m_gridPattern.reset();
    if (pixels < 1 || !isUsable(tile.get())) return;

    const CairoContext context = makeContext(tile.get());
    FillRect(context.get(), PWMakeRect(0, 0, pixels, pixels), kWhite);
    cairo_set_line_width(context.get(), 1);
    for (const auto& [step, level] : kGridLevels) {
        // Below a scale of 1 the lines crowd together, so they fade with it: at 0.5 they are half
        // transparent.
        const PWColor color = rgb255(level, level, level, std::min(scale, 1.0));
        paintGridLines(context.get(), {0, 0, side, side}, step * scale, step * scale, color, false);
    }

    // The pattern holds its own reference to the surface, so the tile outlives this function.
    m_gridPattern.reset(cairo_pattern_create_for_surface(tile.get()));
    cairo_pattern_set_extend(m_gridPattern.get(), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(m_gridPattern.get(), CAIRO_FILTER_FAST);
}

void PWDiagram::zoomRatioDidChange(double zoom) {
    if (m_model->getPreviewMode()) m_model->recalPreviewDimension();
    recreateGridPattern(zoom);
}

void PWDiagram::paintGrid(PWPaintConfig config, _PWRect rect) const {
    const SavedState saved(config.context);
    if (m_gridPattern && config.zoom > 0) {
        cairo_matrix_t matrix;
        // The matrix leads from sheet units to tile pixels. At zoom 2 the tile is 200 pixels wide,
        // and x = 100 lands on 200, where the next tile starts.
        cairo_matrix_init_scale(&matrix, config.zoom, config.zoom);
        cairo_pattern_set_matrix(m_gridPattern.get(), &matrix);
        cairo_set_source(config.context, m_gridPattern.get());
    } else {
        setColor(config.context, kWhite);
    }
    addRect(config.context, PWIntersectionRect(getSheetRect(), rect));
    cairo_fill(config.context);
}

void PWDiagram::paintSheetBorder(PWPaintConfig config, _PWRect rect) const {
    const _PWRect area = PWIntersectionRect(getSheetRect(), rect);
    const _PWSize page = m_model->getPaper()->getDrawableSize();
    cairo_set_line_width(config.context, 1);
    // Only the screen gets dashes; other paint types get solid lines, including those on the edges
    // of the area.
    paintGirdLinesOfSheetBorder(config.context,
                                PWMakeDoubleRect(PWMinX(area), PWMinY(area), PWWidth(area), PWHeight(area)), page.width,
                                page.height, kPageBorderColor, config.type == PWPaintTypeScreen, config.zoom);
}
