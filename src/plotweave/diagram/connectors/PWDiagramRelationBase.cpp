// A connector's boxes, rectangles, appearance and the drawing of its line.

#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"

#include <algorithm>
#include <climits>
#include <span>

#include "plotweave/diagram/Halo.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

// Leaves room for the stroke around the vertices: the halo of a bold line is 3 + 5 = 8 wide, so it
// reaches 4 to either side, within these 7.
constexpr int kVertexMargin = 7;
// Added to the line's width: a plain line of 1 gets a halo of 6, which shows 2.5 on either side.
constexpr int kHaloExtraWidth = 5;
/// How far the halo at the tip of a diamond, or a label in a wide font, reaches beyond the connector's rectangle.
constexpr int kOverdraw = 8;

/// The smallest coordinates of the points, and the largest and at least 0, in one pass: a step of a move asks them of
/// every connector it carries.
struct Edges {
    // An empty list leaves these at `INT_MAX` and the far edges at 0, which is no usable
    // rectangle. The connector's own list starts with one vertex for that reason among others.
    int left = INT_MAX;
    int top = INT_MAX;
    int right = 0;
    int bottom = 0;
};

inline Edges edgesOf(std::span<const _PWPoint> points) {
    Edges edges;
    for (const _PWPoint point : points) {
        edges.left = std::min(edges.left, point.x);
        edges.top = std::min(edges.top, point.y);
        edges.right = std::max(edges.right, point.x);
        edges.bottom = std::max(edges.bottom, point.y);
    }
    return edges;
}

}  // namespace

// Members are built in the order of their declaration, so the plugs receive `this` before the
// vertices exist. A plug's constructor must therefore not read the connector's vertices.
PWDiagramRelationBase::PWDiagramRelationBase(PWDiagram* diagram, PWDiagramTableBase* source, PWDiagramTableBase* target,
                                             PWDiagramObjectType type)
    : PWDiagramObject(diagram, {}, type),
      m_sourceBox(source),
      m_targetBox(target),
      m_sourcePlug(std::make_unique<PWDiagramCardinalPlug>(diagram, this, true)),
      m_targetPlug(std::make_unique<PWDiagramCardinalPlug>(diagram, this, false)),
      m_vertices(1),
      m_highlightColor(kHighlightColor) {}

// Defined here and not in the header, where the plug is only declared: freeing it through
// `unique_ptr` needs the complete class.
PWDiagramRelationBase::~PWDiagramRelationBase() = default;

void PWDiagramRelationBase::setSourceDTable(PWDiagramTableBase* box) {
    replaceBox(m_sourceBox, box);
}

void PWDiagramRelationBase::setTargetDTable(PWDiagramTableBase* box) {
    replaceBox(m_targetBox, box);
}

void PWDiagramRelationBase::replaceBox(PWDiagramTableBase*& end, PWDiagramTableBase* box) {
    if (failed(requireOwn(*getDiagram(), box))) return;
    // An end stands for the table or view that its box shows: the relation's table, or what the view reads. A file
    // names that object, so a box of any other would be read as the old one's.
    const PWModelObject* shown = end ? shownModelObject(*end) : nullptr;
    // The test of `shown` matters when the present box shows no object: another box that shows
    // none would otherwise compare equal, null to null, and be let in. An end without a box
    // accepts any box that passed `requireOwn`.
    if (end && box != end && (!shown || shownModelObject(*box) != shown)) {
        getModel()->fail(PWStatusDiagramObjectNotExist);
        return;
    }
    if (box == end) return;
    end = box;
    getDiagram()->connectorBoxesDidChange(this);
}

void PWDiagramRelationBase::didLeaveDiagram() {
    // No release will come to record a drag, and no `mouseLeave` to put out the highlight.
    if (m_dragArmed || m_bendInserted) resetActions();
    m_hover = Hover::Nothing;
    // Kept for `didJoinDiagram`, which needs them to tell which box changed its frame in the
    // meantime.
    if (m_sourceBox && m_targetBox) m_framesWhenLeft = BoxFrames{m_sourceBox->getRect(), m_targetBox->getRect()};
    if (!m_highlight) return;
    clearColumnHighlights();
    setHighlight(false, true, kHighlightColor);
}

int PWDiagramRelationBase::getX(const std::vector<_PWPoint>& points, bool smallest) {
    const Edges edges = edgesOf(points);
    return smallest ? edges.left : edges.right;
}

int PWDiagramRelationBase::getY(const std::vector<_PWPoint>& points, bool smallest) {
    const Edges edges = edgesOf(points);
    return smallest ? edges.top : edges.bottom;
}

_PWRect PWDiagramRelationBase::getTableRectWithCardinal(_PWRect inner) {
    return ring::around(inner);
}

_PWRect PWDiagramRelationBase::getRectExcludingCardinalPlugs() const {
    if (!m_targetBox) return {};
    const Edges edges = edgesOf(m_vertices);
    // The margin also gives a straight line some area: vertices (10, 20) and (110, 20) span no
    // height, but yield a rectangle from 3 to 117 across and from 13 to 27 down.
    return PWInsetRect(rectFromEdges(edges.left, edges.top, edges.right, edges.bottom), -kVertexMargin, -kVertexMargin);
}

_PWRect PWDiagramRelationBase::getRect() const {
    return PWUnionRect(PWUnionRect(getRectExcludingCardinalPlugs(), m_sourcePlug->getMaxRect()),
                       m_targetPlug->getMaxRect());
}

_PWRect PWDiagramRelationBase::getRepaintRect() const {
    return PWInsetRect(getRect(), -kOverdraw, -kOverdraw);
}

_PWRect PWDiagramRelationBase::getRectForLineSegmentIndex(int index) const {
    constexpr int kMargin = 4;
    // Segment `index` runs from vertex `index` to the next, so three vertices allow 0 and 1.
    // Beyond that the `subspan` below would leave the list.
    if (index < 0 || index >= numberOfLines()) return {};
    const _PWRect bounds = polyline::bounds(std::span(m_vertices).subspan(index, 2));
    // A selected segment grows on all four sides, any other only to the right and downwards.
    // Bounds of 40 by 0 at (10, 20) become 48 by 8 at (6, 16) when selected, else 44 by 4 at (10,
    // 20).
    if (getSelected()) return PWInsetRect(bounds, -kMargin, -kMargin);
    return {bounds.origin, {PWWidth(bounds) + kMargin, PWHeight(bounds) + kMargin}};
}

// Places the label against the middle of the stem, outside the plug's frame. For a plug that
// points left or up, the label's own width or height is subtracted, so that it ends at the middle
// instead of starting there: with the middle at x = 110, a label 60 wide starts at 50.
_PWPoint PWDiagramRelationBase::getLinkedNameDefaultOrigin(const PWDiagramLinkedName* label) const {
    constexpr int kMidStem = ring::kPlugLength / 2;
    const _PWRect plug = m_sourcePlug->getRect();
    const _PWSize size = label->getRect().size;
    switch (m_sourcePlug->getPointingDirection()) {
        case PWDirectionDown: return {PWMaxX(plug), PWMinY(plug) + kMidStem};
        case PWDirectionLeft: return {PWMinX(plug) + kMidStem - size.width, PWMinY(plug) - size.height};
        case PWDirectionUp: return {PWMaxX(plug), PWMinY(plug) + kMidStem - size.height};
        case PWDirectionRight: return {PWMinX(plug) + kMidStem, PWMinY(plug) - size.height};
        default: return plug.origin;
    }
}

PWStatus PWDiagramRelationBase::storeObjectColor(PWColor color) {
    // A refused colour leaves the line, the surface and the host untouched.
    if (auto status = colourRule(color); failed(status)) return status;
    m_lineColor = color;
    invalidateSurface();
    getModel()->notifyPropertiesChanged(this);
    return PWStatusSuccess;
}

PWStatus PWDiagramRelationBase::setLineWidth(int width) {
    if (width == m_lineWidth) return PWStatusSuccess;
    // An excessive width still reports success: 9 is kept as 3 and 0 as 1, so the caller must ask
    // `getLineWidth` for the result.
    m_lineWidth = std::clamp(width, kPlainWidth, kBoldWidth);
    invalidateSurface();
    return PWStatusSuccess;
}

PWStatus PWDiagramRelationBase::setBold(bool bold) {
    // Switching bold off gives a width of 1, even if the line was 2 wide before.
    m_lineWidth = bold ? kBoldWidth : kPlainWidth;
    return PWDiagramObject::setBold(bold);
}

PWStatus PWDiagramRelationBase::setVisible(bool visible) {
    m_visible = visible;
    invalidateSurface();
    getModel()->notifyPropertiesChanged(this);
    return PWStatusSuccess;
}

void PWDiagramRelationBase::setSelected(bool selected) {
    changeSelected(selected);
}

void PWDiagramRelationBase::setHighlight(bool on, bool withBoxes, PWColor color) {
    // A connector that is already lit ignores a call with another colour; it has to be put out
    // first.
    if (on == m_highlight || getDiagram()->getIsMultipleSelectionTriggered()) return;
    PWDiagramObject::setHighlight(on);
    m_highlightColor = color;
    if (!withBoxes) return;
    if (m_sourceBox) m_sourceBox->setHighlight(on, false, kHighlightColor);
    if (m_targetBox) m_targetBox->setHighlight(on, false, kTargetHighlightColor);
}

void PWDiagramRelationBase::clearColumnHighlights() {
    if (m_sourceBox) m_sourceBox->clearHighlightColumns();
    if (m_targetBox) m_targetBox->clearHighlightColumns();
}

void PWDiagramRelationBase::strokeHalo(PWPaintConfig config) const {
    if (!showsHalo(*this, config)) return;
    cairo_set_line_width(config.context, m_lineWidth + kHaloExtraWidth);
    // Drawn opaque and before the line, which then covers its middle. The path must survive the
    // stroke, since `paintLine` strokes it again.
    setColor(config.context, withAlpha(m_highlightColor, 1));
    cairo_stroke_preserve(config.context);
}

void PWDiagramRelationBase::paintLine(PWPaintConfig config) const {
    cairo_t* cr = config.context;
    // Cairo keeps the current path between drawings and `cairo_restore` does not bring back an
    // older one, so leftovers would be stroked along with the line.
    cairo_new_path(cr);
    polyline::addPath(cr, m_vertices);
    strokeHalo(config);
    // Set only after the halo, which leaves its own width and colour in the context.
    cairo_set_line_width(cr, m_lineWidth);
    cairoSetColor(cr, m_lineColor);
    cairo_stroke(cr);

    if (config.type != PWPaintTypeScreen || !getSelected()) return;
    // A dashed kind leaves its pattern in the context, and the handles are to have solid outlines.
    cairo_set_dash(cr, nullptr, 0, 0);
    polyline::paintHandles(cr, bends());
}

// The test allows for the same overdraw as `getRepaintRect`, so that a plug is still drawn when
// only its label or the tip of its halo reaches into `rect`.
void PWDiagramRelationBase::paintPlug(PWDiagramCardinalPlug& plug, PWPaintConfig config, _PWRect rect) const {
    // The ends belong to the line: a hidden connector leaves no mark of them, whatever their own visibility.
    if (m_visible && PWIntersectsRect(PWInsetRect(plug.getMaxRect(), -kOverdraw, -kOverdraw), rect))
        plug.paintDefault(config, rect);
}
