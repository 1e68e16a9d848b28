// What a plug draws: the stem, and the cardinality of its end in the diagram's notation.

#include <cmath>
#include <iterator>
#include <numbers>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWText.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

// Separate bits, so that a symbol can combine pieces: NearBar | FarBar is 1 | 2 = 3. Near and far
// refer to the distance from the box.
enum Piece : unsigned {
    NearBar = 1 << 0,
    FarBar = 1 << 1,
    CrowsFoot = 1 << 2,
    NearCircle = 1 << 3,
    FarCircle = 1 << 4,
    Dot = 1 << 5,
    Diamond = 1 << 6,
};

// The default, with no pieces and no label, leaves just the stem to be drawn.
struct Symbol {
    unsigned pieces = 0;
    const char* label = nullptr;
};

struct Symbols {
    Symbol crowsFoot;
    Symbol idef1x;
    Symbol uml;
};

// Indexed directly by the value of the cardinality, so the rows must stay in the order of that
// enumeration; "zero or more" is row 5.
constexpr Symbols kSymbolsByCardinality[] = {
    // clang-format off
    /* none */         {{},                      {},         {}},
    /* exactly one */  {{NearBar | FarBar},      {},         {0, "1"}},
    /* many */         {{CrowsFoot},             {Dot},      {0, "*"}},
    /* one or more */  {{FarBar | CrowsFoot},    {Dot, "P"}, {0, "1..*"}},
    /* zero or one */  {{NearBar | NearCircle},  {Diamond},  {0, "0..1"}},
    /* zero or more */ {{CrowsFoot | FarCircle}, {Dot},      {0, "0..*"}},
    // clang-format on
};

Symbol symbolFor(const PWModel& model, PWCardinality cardinality, PWDiagramNotation notation) {
    if (model.getModelType() == PWModelTypeLiveDatabase) return {};
    // Six rows allow 0 to 5. Anything else gets a bare stem instead of a read outside the table.
    if (cardinality < 0 || cardinality >= std::ssize(kSymbolsByCardinality)) return {};
    const Symbols& symbols = kSymbolsByCardinality[cardinality];
    switch (notation) {
        case PWDiagramNotationDefault:
        case PWDiagramNotationCrowsFoot:
        case PWDiagramNotationClassic: return symbols.crowsFoot;
        case PWDiagramNotationIDEF1X: return symbols.idef1x;
        case PWDiagramNotationUML: return symbols.uml;
        default: return {};
    }
}

// Cairo's whole coordinates lie between pixels; the half moves a line of width 1 onto one row of
// pixels instead of spreading it over two.
constexpr double kPixelCentre = 0.5;
constexpr PWColor kInvalidColor{1, 0, 0, 1};
constexpr PWColor kLabelColor{0.6, 0.73, 0.83, 1};

/// Builds paths in the plug's own coordinates: `u` is the distance from the side of the box along the stem, `v` the
/// distance from the stem, to the right or downwards.
class SymbolPen {
public:
    SymbolPen(cairo_t* cr, _PWRect frame, PWDirection side)
        : m_cr(cr),
          m_vertical(ring::isTopOrBottom(side)),
          m_outwards(side == PWDirectionDown || side == PWDirectionRight ? 1 : -1) {
        // The side of the box is the edge of the plug from which `u` grows: top or left when
        // pointing down or right, bottom or right otherwise. Pointing up with the bottom edge at y
        // = 120, the side is 120.5 and u = 13 gives 107.5. Only one coordinate of the corner is
        // used.
        const _PWPoint corner = m_outwards > 0 ? frame.origin : _PWPoint{PWMaxX(frame), PWMaxY(frame)};
        m_side = (m_vertical ? corner.y : corner.x) + kPixelCentre;
        m_stem = (m_vertical ? PWMidX(frame) : PWMidY(frame)) + kPixelCentre;
    }

    /// The sense matters to a dashed line, which runs from the source to the target.
    void stem(double start, bool fromBox) const {
        moveTo(fromBox ? start : ring::kPlugLength, 0);
        lineTo(fromBox ? ring::kPlugLength : start, 0);
    }

    void pieces(unsigned pieces) const {
        if (pieces & NearBar) bar(7);
        if (pieces & FarBar) bar(13);
        if (pieces & CrowsFoot) crowsFoot();
        // `circle` truncates the centre, which shifts it half a pixel to the left or up. Starting
        // from a side at 100.5, 13 outwards gives 113.5 and then 113, while 12 the other way gives
        // 88.5 and then 88: both are 12.5 from the side, so the symbol looks alike in all
        // directions.
        if (pieces & NearCircle) circle(m_outwards > 0 ? 13 : 12);
        if (pieces & FarCircle) circle(14);
        // The centre is one radius out, so the dot just touches the side of the box.
        if (pieces & Dot) circleAround(at(kRadius, 0));
        if (pieces & Diamond) diamond();
    }

    static constexpr double kDiamondLength = 16;

private:
    static constexpr double kHalfBreadth = 5;
    static constexpr double kRadius = 4;
    static constexpr double kCrowsFootLength = 12;

    struct Point {
        double x;
        double y;
    };

    // The one place where the direction matters for a piece. On a plug that points down, u = 7 and
    // v = -5 is 7 below the side and 5 left of the stem.
    Point at(double u, double v) const {
        const double onStem = m_side + m_outwards * u;
        return m_vertical ? Point{m_stem + v, onStem} : Point{onStem, m_stem + v};
    }
    void moveTo(double u, double v) const { cairo_move_to(m_cr, at(u, v).x, at(u, v).y); }
    void lineTo(double u, double v) const { cairo_line_to(m_cr, at(u, v).x, at(u, v).y); }
    void circleAround(Point centre) const {
        // Without a new subpath, `cairo_arc` would join the circle to the current point with a
        // line.
        cairo_new_sub_path(m_cr);
        cairo_arc(m_cr, centre.x, centre.y, kRadius, 0, 2 * std::numbers::pi);
    }

    void bar(double u) const {
        moveTo(u, -kHalfBreadth);
        lineTo(u, kHalfBreadth);
    }

    // Two lines start 5 to either side of the stem at the box and meet on the stem 12 away from
    // it.
    void crowsFoot() const {
        for (const double v : {-kHalfBreadth, kHalfBreadth}) {
            moveTo(0, v);
            lineTo(kCrowsFootLength, 0);
        }
    }

    void circle(double u) const {
        Point centre = at(u, 0);
        // A reference to the coordinate along the stem, so that only this one is truncated and the
        // centre stays on the stem's line.
        double& onStem = m_vertical ? centre.y : centre.x;
        onStem = std::trunc(onStem);
        circleAround(centre);
    }

    void diamond() const {
        moveTo(0, 0);
        lineTo(kDiamondLength / 2, kHalfBreadth);
        lineTo(kDiamondLength, 0);
        lineTo(kDiamondLength / 2, -kHalfBreadth);
        cairo_close_path(m_cr);
    }

    cairo_t* m_cr;
    bool m_vertical;
    int m_outwards;
    double m_side;
    double m_stem;
};

void paintHandle(cairo_t* cr, _PWRect handle) {
    // The connector's dashes are still set in this context and would break up the outline.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_rectangle(cr, PWMinX(handle) + kPixelCentre, PWMinY(handle) + kPixelCentre, PWWidth(handle),
                    PWHeight(handle));
    setColor(cr, kWhite);
    cairo_fill_preserve(cr);
    setColor(cr, kBlack);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

// Invalid cardinalities are marked only on screen and only in a document model; other kinds of
// painting keep the ordinary colours.
bool PWDiagramCardinalPlug::showsAsInvalid(PWPaintConfig config) const {
    return config.type == PWPaintTypeScreen && getModel()->getModelType() == PWModelTypeDocument &&
           !m_connector->isValidTableCardinality();
}

void PWDiagramCardinalPlug::paintDefault(PWPaintConfig config, _PWRect /*rect*/) {
    if (!m_visible || PWIsEmptyRect(m_rect)) return;
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const PWDiagramNotation notation = getDiagram()->getDiagramNotation();
    const PWCardinality cardinality =
        m_isSource ? m_connector->getSourceTableCardinality() : m_connector->getTargetTableCardinality();

    paintCardinality(config, cardinality, notation);
    // The dashes are set after `paintCardinality`, so they do not touch the label, and before the
    // strokes that need them.
    m_connector->setDashes(cr, !m_isSource);
    m_connector->strokeHalo(config);
    if (showsAsInvalid(config)) {
        setColor(cr, kInvalidColor);
    } else {
        cairoSetColor(cr, m_connector->getObjectColor());
    }
    cairo_set_line_width(cr, m_connector->getLineWidth());
    cairo_stroke(cr);
    // `cairo_stroke` has used up the path, so the dot is built again to be filled. It takes the
    // colour that was set for the stroke. The handle comes after it, to lie on top.
    paintCardinalityExtra(config, cardinality, notation);
    if (config.type == PWPaintTypeScreen && m_connector->getSelected()) paintHandle(cr, handleRect());
}

void PWDiagramCardinalPlug::paintCardinality(PWPaintConfig config, PWCardinality cardinality,
                                             PWDiagramNotation notation) const {
    constexpr int kUMLLabelIndent = 10;
    constexpr int kIDEF1XLabelIndent = 15;
    if (!m_visible) return;
    cairo_t* cr = config.context;
    const Symbol symbol = symbolFor(*getModel(), cardinality, notation);
    if (symbol.label) {
        paintLabel(config, symbol.label, notation == PWDiagramNotationUML ? kUMLLabelIndent : kIDEF1XLabelIndent);
    }

    const bool hasDiamond = (symbol.pieces & Diamond) != 0;
    const SymbolPen pen(cr, m_rect, m_direction);
    // Begun after the label, so that nothing the text leaves in the path is stroked with the
    // symbol.
    cairo_new_path(cr);
    // With a diamond the stem starts at its far tip, 16 from the box, and does not run through it.
    // The source's stem is drawn away from its box and the target's towards its own, which keeps
    // the sense of the line.
    pen.stem(hasDiamond ? SymbolPen::kDiamondLength : 0, m_isSource);
    pen.pieces(symbol.pieces);
    if (hasDiamond) {
        const SavedState saved(cr);
        setColor(cr, kWhite);
        // The path must survive for the stroke in `paintDefault`, hence the preserving fill; cairo
        // does not count the path as part of the saved state. The stem encloses no area, so the
        // white only fills the diamond.
        cairo_fill_preserve(cr);
    }
}

void PWDiagramCardinalPlug::paintCardinalityExtra(PWPaintConfig config, PWCardinality cardinality,
                                                  PWDiagramNotation notation) const {
    // The dot's outline is already part of the stroked path; this adds its inside.
    if (!(symbolFor(*getModel(), cardinality, notation).pieces & Dot)) return;
    cairo_new_path(config.context);
    SymbolPen(config.context, m_rect, m_direction).pieces(Dot);
    cairo_fill(config.context);
}

/// Above a horizontal stem, or `indent` from the left edge of a vertical plug.
void PWDiagramCardinalPlug::paintLabel(PWPaintConfig config, const char* text, int indent) const {
    constexpr int kFontSize = 12;
    constexpr int kBoxSize = 20;
    constexpr int kOutwardShift = 3;
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    if (showsAsInvalid(config)) {
        setColor(cr, kInvalidColor);
    } else {
        cairoSetColor(cr, kLabelColor);
    }

    _PWPoint origin = m_rect.origin;
    if (ring::isTopOrBottom(m_direction)) {
        origin.x += indent;
    } else {
        // Centred by measuring: in a substitute font "0..1" is wider than its box, and would wrap.
        const int width = PWText::getTextWidth(PWText::kDefaultFontName, kFontSize, text, false, false);
        // With a width of 26 the centring gives (20 - 26) / 2 = -3, so the text starts 3 to the
        // left and overhangs equally on both sides. The shift then moves it 3 away from the box.
        origin.x += (m_direction == PWDirectionLeft ? -kOutwardShift : kOutwardShift) + (kBoxSize - width) / 2;
        origin.y -= kBoxSize / 2;
    }
    PWText::setFont(cr, PWText::kDefaultFontName, kFontSize, false, false);
    // Left alignment, because the origin already includes the centring.
    PWText::drawText(cr, {origin, {kBoxSize, kBoxSize}}, text, PWTextAlignLeft, 0, false, false, false);
}
