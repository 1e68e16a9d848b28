// Painting a diagram: its objects in order, the veil, and what shows a gesture under way.

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramDragField.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/diagram/shapes/PWDiagramCreateLine.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

constexpr PWColor kVeilColor = grey(0.2, 0.7);
constexpr PWColor kNewLayerFill = withAlpha(kDefaultLayerColor, 0.1);
constexpr PWColor kNewLayerOutline = withAlpha(kDefaultLayerColor, 0.9);
constexpr PWColor kBandOutline = rgb255(30, 30, 30);
constexpr PWColor kBandFill = rgb255(195, 210, 255, 0.1);

/// How far the halo and the handles of a connector reach from its path.
constexpr int kConnectorReach = 7;

/// Paints the objects within one rectangle, and holds back those that go above the veil.
class ObjectPainter {
public:
    ObjectPainter(PWPaintConfig config, _PWRect rect) : m_config(config), m_rect(rect) {}

    /// The selected objects come last, so that no neighbour covers their handles.
    void paintList(std::span<PWDiagramObject* const> objects) {
        PWDiagram::Objects selected;
        for (PWDiagramObject* object : objects) {
            if (object->isEditing()) m_edited = object;
            if (!object->getSelected()) {
                paintUnlessFound(object);
            } else if (!object->isEditing()) {
                selected.push_back(object);
            }
        }
        for (PWDiagramObject* object : selected) paintUnlessFound(object);
    }

    void paintVeilAndRaisedObjects(bool isFiltering) const {
        if (!m_edited && !isFiltering) return;
        if (m_config.type == PWPaintTypeScreen) FillRect(m_config.context, m_rect, kVeilColor);
        for (PWDiagramObject* object : m_found) paint(object);
        if (m_edited) paint(m_edited);
    }

private:
    void paintUnlessFound(PWDiagramObject* object) {
        if (object->getFiltered()) {
            m_found.push_back(object);
        } else {
            paint(object);
        }
    }

    void paint(PWDiagramObject* object) const {
        const _PWRect bounds = object->getRepaintRect();
        if (!PWIntersectsRect(bounds, m_rect)) return;
        // The bounds of a long connector cover much that its path misses.
        const bool isConnector = listOfType(object->getObjectType()) == ListKind::Relations;
        if (isConnector && !object->inRect(PWInsetRect(m_rect, -kConnectorReach, -kConnectorReach))) return;
        object->paint(m_config, PWIntersectionRect(m_rect, bounds));
    }

    PWPaintConfig m_config;
    _PWRect m_rect;
    PWDiagram::Objects m_found;
    PWDiagramObject* m_edited = nullptr;
};

void paintNewLayer(cairo_t* cr, _PWRect rect) {
    addRect(cr, rect);
    setColor(cr, kNewLayerFill);
    cairo_fill_preserve(cr);
    setColor(cr, kNewLayerOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paintRubberBand(cairo_t* cr, _PWRect band) {
    cairo_rectangle(cr, PWMinX(band) - 0.5, PWMinY(band) - 0.5, PWWidth(band) + 1, PWHeight(band) + 1);
    setColor(cr, kBandOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke_preserve(cr);
    setColor(cr, kBandFill);
    cairo_fill(cr);
}

}  // namespace

void PWDiagram::paint(PWPaintConfig config, _PWRect asked) {
    if (!config.context) return;
    // A host may ask for any rectangle at all, and one larger than the sheet for all of it.
    const _PWRect rect = visiblePart(config.context, asked);

    const bool onScreen = config.type == PWPaintTypeScreen;
    if (onScreen && m_model->getIncludeGridlines()) {
        paintGrid(config, rect);
    } else {
        FillRect(config.context, rect, kWhite);
    }
    if ((onScreen || config.type == PWPaintTypeNavigator) && m_model->getIncludeSheetBorder()) {
        paintSheetBorder(config, rect);
    }
    if (m_skipPaint) return;

    ObjectPainter painter(config, rect);
    painter.paintList(*getGroups());
    painter.paintList(*getRelations());
    painter.paintList(*getShapes());
    painter.paintVeilAndRaisedObjects(getIsFiltering());
    paintGestureFeedback(config, rect);
}

void PWDiagram::paintGestureFeedback(PWPaintConfig config, _PWRect rect) {
    const auto paintTransient = [&](PWDiagramObject* object) {
        if (object) object->paint(config, PWIntersectionRect(rect, object->getDirtyRect()));
    };
    paintTransient(m_dragField);
    if (m_input->layerBeingDrawn) paintNewLayer(config.context, *m_input->layerBeingDrawn);
    paintTransient(m_input->lineBeingDrawn.get());

    const _PWRect band = m_input->rubberBand.rect;
    if (getIsMultipleSelectionTriggered() && PWIntersectsRect(rect, band)) paintRubberBand(config.context, band);
}
