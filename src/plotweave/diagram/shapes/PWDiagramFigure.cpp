/*
 * Gives each box-like figure its sizes and painters from one table, looked up by shape type.
 * paintDefault gathers colours and flags into a pen and passes it to the figure's painter, while
 * paintNavigator fills a plain silhouette in a single colour. Both skip a frame that has no room
 * for the drawing. The ellipse adds a hit test that follows its curve.
 */
#include "plotweave/diagram/shapes/PWDiagramFigure.h"

#include <algorithm>
#include <iterator>

#include "plotweave/diagram/Halo.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/shapes/FigurePainters.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/graphics/Cairo.h"

using namespace plotweave;

namespace {

// One row holds all that sets a figure type apart here; the two functions draw the same frame, in
// full for paintDefault and as a flat shape for paintNavigator.
struct FigureKind {
    PWDiagramShapeType type;
    _PWSize defaultSize;
    _PWSize minimumSize;
    figures::Painter* paint;
    figures::Silhouette* fillSilhouette;
};

// clang-format off
constexpr FigureKind kFigures[] = {
    {PWDiagramShapeTypeRectangle, {100, 100}, {30, 30}, figures::paintRectangle, figures::fillRectangle},
    {PWDiagramShapeTypeEllipse,   {100, 100}, {30, 30}, figures::paintEllipse,   figures::fillEllipse},
    {PWDiagramShapeTypeUser,      { 70, 120}, {30, 50}, figures::paintUser,      figures::fillUser},
    {PWDiagramShapeTypeDatabase,  {100, 100}, {50, 50}, figures::paintDatabase,  figures::fillDatabase},
    {PWDiagramShapeTypeCloud,     {100,  60}, {50, 30}, figures::paintCloud,     figures::fillCloud},
    {PWDiagramShapeTypeTrigger,   { 60, 100}, {30, 50}, figures::paintTrigger,   figures::fillTrigger},
    {PWDiagramShapeTypeServer,    { 60, 100}, {30, 50}, figures::paintServer,    figures::fillServer},
    {PWDiagramShapeTypeDesktop,   {100,  90}, {44, 50}, figures::paintDesktop,   figures::fillDesktop},
    {PWDiagramShapeTypeMobile,    { 50, 100}, {26, 50}, figures::paintMobile,    figures::fillMobile},
};
// clang-format on

constexpr PWColor kDefaultFill{};
constexpr PWColor kDefaultBorder = grey(0.2);

// Every type used with this class needs a row in kFigures, because the result of the search is
// dereferenced directly.
const FigureKind& kindOf(const PWDiagramFigure& figure) {
    return *std::find_if(std::begin(kFigures), std::end(kFigures),
                         [&](const FigureKind& kind) { return kind.type == figure.getShapeType(); });
}

figures::Pen penOf(const PWDiagramFigure& figure, const PWPaintConfig& config) {
    const PWColor color = figure.getObjectColor();
    const double opacity = figure.getOpacity();
    // Taken from the figure's own colour, so a figure without a fill stays hollow in black and
    // white as well.
    const bool hollow = color.a == 0;
    const bool blackWhite = figure.getDiagram()->isBlackWhite();
    // In colour, the fill's own alpha and the figure's opacity multiply: 0.5 and 0.5 give 0.25. In
    // black and white the fill is white, with an alpha of 0 if hollow and the opacity otherwise.
    const PWColor fill = blackWhite ? grey(1, hollow ? 0 : opacity) : withAlpha(color, color.a * opacity);
    return {.fill = fill,
            .litFill = blackWhite ? fill : AddLuminance(fill, 0.05),
            .border = withAlpha(blackWhite ? kBlack : figure.getObjectBorderColor(), opacity),
            .hollow = hollow,
            .bold = figure.getBold(),
            .halo = showsHalo(figure, config)};
}

}  // namespace

PWDiagramFigure::PWDiagramFigure(PWDiagram* diagram, _PWPoint origin, const std::string& name, PWDiagramShapeType type)
    : PWDiagramShape(diagram, origin, name, type) {
    // Reads the shape type and m_rect.origin, so it relies on the base constructor having set
    // both.
    m_rect = frameOnSheet(*this, m_rect.origin, kindOf(*this).defaultSize);
    m_color = kDefaultFill;
    m_borderColor = kDefaultBorder;
    PWDiagramObject::rename(name);
    setLinkedName(new PWDiagramLinkedName(diagram, this, origin, false));
}

_PWSize PWDiagramFigure::getDefaultSize() const {
    return kindOf(*this).defaultSize;
}

_PWSize PWDiagramFigure::getMinimumSize() const {
    // The table's size passes through the snapping for this figure, so the result can differ from
    // the row in kFigures.
    return snappedFor(*this, kindOf(*this).minimumSize);
}

PWColor PWDiagramFigure::getDefaultColor() const {
    // The constructor uses the same constants, so a new figure starts out in its default colours.
    return kDefaultFill;
}

PWColor PWDiagramFigure::getDefaultBorderColor() const {
    return kDefaultBorder;
}

PWStatus PWDiagramFigure::cmdResetAspectRatio(CMDList* commands) {
    // The proportions come from the table's default size, such as 50 to 100 for a mobile, and the
    // change goes through cmdSetObjectRect with the caller's command list.
    return cmdSetObjectRect(withAspectRatio(m_rect, getDefaultSize()), commands);
}

void PWDiagramFigure::paintDefault(PWPaintConfig config, _PWRect /*rect*/) {
    if (!figures::hasRoom(m_rect)) return;
    const SavedState saved(config.context);
    kindOf(*this).paint(config.context, m_rect, penOf(*this, config));
}

void PWDiagramFigure::paintNavigator(PWPaintConfig config, _PWRect /*rect*/) {
    if (!figures::hasRoom(m_rect)) return;
    const SavedState saved(config.context);
    // The silhouette function is given no colour, so it has to be on the context beforehand. Fill,
    // border, opacity and halo play no part here.
    setColor(config.context, navigatorColor());
    kindOf(*this).fillSilhouette(config.context, m_rect);
}

bool PWDiagramEllipse::ptInRect(_PWPoint point) const {
    // The curve counts only for a visible ellipse that is not selected; in the other cases the
    // general figure test decides.
    if (getSelected() || !getVisible()) return PWDiagramFigure::ptInRect(point);
    // An empty frame would make a radius 0 and the divisions below invalid.
    if (PWIsEmptyRect(m_rect)) return false;
    const double radiusX = PWWidth(m_rect) / 2.0;
    const double radiusY = PWHeight(m_rect) / 2.0;
    const double x = (PWMinX(m_rect) + radiusX - point.x) / radiusX;
    const double y = (PWMinY(m_rect) + radiusY - point.y) / radiusY;
    // Scaled by the radii, the ellipse becomes a unit circle, its edge included. In a frame of 100
    // by 50 at (0,0), the point (85,40) gives 0.49 + 0.36 = 0.85 and hits, while (95,45) gives
    // 0.81 + 0.64 = 1.45 and misses although it lies in the frame.
    return x * x + y * y <= 1;
}
