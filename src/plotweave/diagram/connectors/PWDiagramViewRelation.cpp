/*
 * Draws the dashed connector between a view's box and what the view reads, and keeps the line and
 * its two plugs shown or hidden together. Vertices and plugs come from the base class; this class
 * adds the dash pattern, the clipping and the kind of command that records changed vertices.
 * Visibility starts from the diagram's setting and afterwards changes through `setVisible`.
 */
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"

#include <cmath>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/OwnObjects.h"

using namespace plotweave;

PWDiagramViewRelation::PWDiagramViewRelation(PWDiagram* diagram, PWDiagramView* source, PWDiagramTableBase* target)
    : PWDiagramRelationBase(diagram, source, target, PWDiagramObjectTypeViewRelation) {
    m_lineColor = kDefaultViewRelationColor;
    // Not through `setVisible`, which would tell the host of the removal of a connector that it has never seen.
    m_visible = diagram->isShowViewRelations();
    // The plugs have a visibility of their own, so a connector that starts hidden must hide them
    // as well.
    setPlugsVisible(m_visible);
}

PWDiagramView* PWDiagramViewRelation::getSourceDView() const {
    // The cast holds because the constructor accepts nothing but a view as the source.
    return static_cast<PWDiagramView*>(getSourceDTable());
}

std::string PWDiagramViewRelation::getName() const {
    return "VR_" + getSourceDTable()->getName() + "_" + getTargetDTable()->getName();
}

double PWDiagramViewRelation::totalLength() const {
    const VertexList& vertices = getVertices();
    double length = 0;
    // Line `i` joins vertices `i` and `i + 1`. The points (0,0), (30,40), (30,50) give 50 + 10 =
    // 60; without lines the length is 0.
    for (int i = 0; i < numberOfLines(); ++i) {
        const _PWPoint segment = vertices[i + 1] - vertices[i];
        length += std::hypot(segment.x, segment.y);
    }
    return length;
}

void PWDiagramViewRelation::setPlugsVisible(bool visible) {
    getSourceCardinalPlug()->setVisible(visible);
    getTargetCardinalPlug()->setVisible(visible);
}

PWStatus PWDiagramViewRelation::cmdSetCardinality(bool /*sourceEnd*/, PWCardinality /*cardinality*/,
                                                  CMDList* /*commands*/) {
    return requireInModel(*this);
}

PWStatus PWDiagramViewRelation::setVisible(bool visible) {
    setPlugsVisible(visible);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): a hidden view relation leaves the selection and the object tree.
    return PWDiagramObject::setVisible(visible);
}

std::unique_ptr<CMDBase> PWDiagramViewRelation::makeChangeOfVertices(VertexList&& saved,
                                                                     plotweave::Described described) {
    return std::make_unique<CMDChangeViewRelationVertices>(this, std::move(saved), described);
}

void PWDiagramViewRelation::setDashes(cairo_t* cr, bool afterLine) const {
    // After the line the pattern starts as far in as the line's length has carried it, less whole
    // double periods: a line of three and a half double periods gives half of one.
    setViewDashes(cr, afterLine ? std::fmod(totalLength(), 2 * kViewDashPeriod) : 0);
}

void PWDiagramViewRelation::paint(PWPaintConfig config, _PWRect rect) {
    if (config.type == PWPaintTypeNavigator) return;
    paintPlug(*getSourceCardinalPlug(), config, rect);
    // The braces end the clip before the target plug is painted: a Cairo clip can only shrink, and
    // this one leaves the plugs out.
    if (lineShowsIn(rect)) {
        cairo_t* cr = config.context;
        const SavedState saved(cr);
        // The mitre of a sharp bend would reach beyond what is repainted.
        cairo_new_path(cr);
        addRect(cr, getRectExcludingCardinalPlugs());
        cairo_clip(cr);
        setDashes(cr, false);
        paintLine(config);
    }
    paintPlug(*getTargetCardinalPlug(), config, rect);
}
