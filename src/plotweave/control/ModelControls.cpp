// The model's side of its controls: it tells them of changes, and keeps their view of each diagram.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/control/PWNavigator.h"
#include "plotweave/control/PWViewer.h"
#include "plotweave/control/PreviewCell.h"
#include "plotweave/diagram/ControlAccess.h"
#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

using Maps = std::vector<PWCoordinateMap>;

// The control's type tag decides the cast. Null means some other kind of control, and callers use
// it as that test.
PWViewer* asViewer(PWControl& control) {
    return control.getControlType() == PWControlTypeViewer ? static_cast<PWViewer*>(&control) : nullptr;
}

PWNavigator* navigatorOf(PWControl& control) {
    const PWViewer* viewer = asViewer(control);
    return viewer ? viewer->getNavigator() : nullptr;
}

// A map is found by the pair of control and diagram. The pointer leads into the vector and goes
// stale once an entry is added.
PWCoordinateMap* findMap(Maps& maps, const PWControl* control, const PWDiagram* diagram) {
    const auto found = std::find_if(maps.begin(), maps.end(), [&](const PWCoordinateMap& map) {
        return map.control == control && map.diagram == diagram;
    });
    return found == maps.end() ? nullptr : &*found;
}

// The counterpart of `restoreView`: what is read here is what that function sets again.
void storeView(const PWControl& control, PWCoordinateMap& map) {
    map.origin = control.getSheetOrigin();
    map.zoom = control.getZoomRatio();
    map.mode = control.getPWMode();
    map.shapeMode = control.getPWModeShape();
    map.previousShapeMode = control.getPreviousPWModeShape();
}

// The maps below are copies, since the host may change the lists from its callback.

void restorePlaceAndTool(PWCoordinateMap map) {
    // The previous shape mode is set last, so the stored value stands whatever the setters before
    // it did.
    map.control->setSheetOrigin(map.origin);
    map.control->setPWMode(map.mode);
    map.control->setPWModeShape(map.shapeMode);
    map.control->setPreviousPWModeShape(map.previousShapeMode);
}

void restoreView(PWCoordinateMap map) {
    // The zoom goes first, so the stored origin has the last word on where the sheet lies.
    map.control->setZoomRatio(map.zoom);
    restorePlaceAndTool(map);
}

/// The zoom is stored directly, since `setZoomRatio` would clamp it and end a fit mode.
void restoreViewOfMode(PWCoordinateMap map, PWMessage message) {
    // Bypassing the setter means that the diagram must be told of the zoom by hand. The callback
    // waits until zoom, origin and tools are all in place.
    ControlAccess::storeZoom(*map.control, map.zoom);
    map.diagram->zoomRatioDidChange(map.zoom);
    restorePlaceAndTool(map);
    map.control->DoCallback(message, 0, 0);
}

void enterPreview(PWControl& control, Maps& maps, const PWDiagram* activeDiagram) {
    constexpr double kNoZoom = 1e-8;
    PWViewer* viewer = asViewer(control);
    // The maps of all diagrams are prepared for this control, not just the active one's, because
    // `setActiveDiagram` restores from them while the preview is on. A stored zoom of 0 becomes
    // the fit-page zoom, while 0.25 is kept.
    for (PWCoordinateMap& map : maps) {
        if (map.control != &control) continue;
        map.mode = PWModeTemporaryHand;
        if (viewer && map.zoom < kNoZoom) map.zoom = viewer->getPreviewPageZoomRatio(PWPreviewPageModeFitPage);
    }
    if (viewer) {
        viewer->setPreviewShowPageNum(false);
        ViewerAccess::forgetPointedPage(*viewer);
    }
    control.setPWMode(PWModeTemporaryHand);

    const PWCoordinateMap* stored = findMap(maps, &control, activeDiagram);
    if (!stored) return;
    // The fitted zoom goes into the copy alone; the stored map keeps its own until the view is
    // saved again. In free mode the stored zoom is used as it is.
    PWCoordinateMap map = *stored;
    if (viewer && viewer->getPreviewPageMode() != PWPreviewPageModeFree) {
        map.zoom = viewer->getPreviewPageZoomRatio(viewer->getPreviewPageMode());
    }
    restoreViewOfMode(map, PWMessagePreviewLayoutChanged);
}

}  // namespace

// A visit may remove controls, so membership is tested again before each one. If visiting A
// removes B from A, B, C, then B is skipped and C is still visited.
void PWModel::forEachControl(const std::function<void(PWControl&)>& visit) const {
    for (PWControl* control : m_controls.toVector()) {
        if (contains(m_controls, control)) visit(*control);
    }
}

// Both lists get the same first entry, so a pair found in one is expected in the other. Growing
// them invalidates pointers from `getCoordinateMap`.
void PWModel::addCoordinateMaps(PWControl* control, PWDiagram* diagram) {
    const PWCoordinateMap map = {.control = control, .diagram = diagram, .zoom = control->getScalingFactor()};
    m_coordinateMaps.push_back(map);
    m_previewCoordinateMaps.push_back(map);
}

PWCoordinateMap* PWModel::getCoordinateMap(const PWControl* control, const PWDiagram* diagram) {
    return findMap(m_coordinateMaps, control, diagram);
}

PWCoordinateMap* PWModel::getPreviewCoordinateMap(const PWControl* control, const PWDiagram* diagram) {
    return findMap(m_previewCoordinateMaps, control, diagram);
}

// Adding a control twice doesn't list it twice. Its existing maps are kept, so a control that was
// removed and comes back gets its stored view of the active diagram.
void PWModel::addControl(PWControl* control) {
    if (failed(requireOwn(*this, control))) return;
    if (!contains(m_controls, control)) m_controls.items().push_back(control);
    for (PWDiagram* diagram : m_diagrams) {
        if (!getCoordinateMap(control, diagram)) addCoordinateMaps(control, diagram);
    }
    if (const PWCoordinateMap* map = getCoordinateMap(control, m_activeDiagram)) restoreView(*map);
}

void PWModel::removeControl(PWControl* control) {
    if (failed(requireOwn(*this, control))) return;
    std::erase(m_controls.items(), control);
    // The map stays in its list after the control has left `m_controls`, ready for `addControl`.
    if (PWCoordinateMap* map = getCoordinateMap(control, m_activeDiagram)) storeView(*control, *map);
}

void PWModel::releaseControls() {
    // The list is emptied before the first control forgets the model, so code reached from there
    // finds no controls in it.
    for (PWControl* control : std::exchange(m_controls.items(), {})) ControlAccess::forgetModel(*control);
}

// The first viewer in the list decides; without a viewer the factor is 1.0.
double PWModel::getScalingFactor() const {
    for (PWControl* control : m_controls) {
        if (asViewer(*control)) return control->getScalingFactor();
    }
    return 1.0;
}

void PWModel::saveActiveDiagramControlInfoToMaps(Maps& maps) const {
    for (const PWControl* control : m_controls) {
        if (PWCoordinateMap* map = findMap(maps, control, m_activeDiagram)) storeView(*control, *map);
    }
}

// The current mode picks the list, so this has to run before `setPreviewMode` changes the flag.
// That method doesn't store the view it leaves.
void PWModel::backUpForPreview() {
    saveActiveDiagramControlInfoToMaps(m_previewMode ? m_previewCoordinateMaps : m_coordinateMaps);
}

void PWModel::setActiveDiagram(int index) {
    setActiveDiagram(diagramAtIndex(index));
}

// Null is accepted and leaves no diagram active. Choosing the active diagram again does nothing
// unless `force` is set.
void PWModel::setActiveDiagram(PWDiagram* diagram, bool force) {
    if (diagram && failed(requireOwn(*this, diagram))) return;
    if (!force && diagram == m_activeDiagram) return;
    // The release would go to the other diagram.
    if (m_activeDiagram && diagram != m_activeDiagram) m_activeDiagram->cancelGesture();

    Maps& maps = m_previewMode ? m_previewCoordinateMaps : m_coordinateMaps;
    // This looks up maps by `m_activeDiagram`, so it must come before the assignment, or the old
    // view would be stored under the new diagram.
    saveActiveDiagramControlInfoToMaps(maps);
    m_activeDiagram = diagram;
    forEachControl([&](PWControl& control) {
        const PWCoordinateMap* map = findMap(maps, &control, diagram);
        if (!map) return;
        restoreView(*map);
        if (m_previewMode) control.DoCallback(PWMessagePreviewPageModeChanged, 0, 0);
    });
    // A second pass, so that every control has been given its new view before scrollers and
    // navigators are refreshed. Edit timers end even when no diagram follows.
    forEachControl([diagram](PWControl& control) {
        control.killEditTimer();
        if (!diagram) return;
        control.notifyResetScroller();
        if (PWNavigator* navigator = navigatorOf(control)) navigator->setViewAreaBoxRect();
    });

    DoCallback(PWMessageActiveDiagramChanged, 0, 0);
    if (!diagram) return;
    // The call with null comes before the selected objects are reported one by one: shapes, then
    // relations, then groups.
    notifySelectionChanged(nullptr, false);
    for (PWDiagramObject* object :
         joined({diagram->getSelectedShapes(), diagram->getSelectedRelations(), diagram->getSelectedGroups()})) {
        notifySelectionChanged(object, true);
    }
}

// The flag changes even without an active diagram. Leaving the preview restores the view from the
// normal maps, which the preview's maps don't touch.
void PWModel::setPreviewMode(bool on) {
    m_previewMode = on;
    if (!m_activeDiagram) return;

    forEachControl([&](PWControl& control) {
        if (on) {
            enterPreview(control, m_previewCoordinateMaps, m_activeDiagram);
        } else if (const PWCoordinateMap* map = getCoordinateMap(&control, m_activeDiagram)) {
            restoreViewOfMode(*map, PWMessageZoomChanged);
        }
    });
}

void PWModel::recalPreviewDimension() {
    forEachControl([](PWControl& control) {
        if (PWViewer* viewer = asViewer(control)) viewer->recalPreviewDimension();
    });
}

// The diagrams take the new size before any control is measured against the sheet. A control that
// still fits keeps its origin; otherwise it returns to the default origin.
void PWModel::paperDidChange() {
    for (PWDiagram* diagram : m_diagrams) diagram->sheetDidResize();
    if (!m_activeDiagram) return;

    forEachControl([this](PWControl& control) {
        if (PWContainsRect(control.getSheetRect(), control.getControlRect())) {
            control.notifyFullScreenDirtyRect();
            control.notifyResetScroller();
        } else {
            control.setSheetOrigin({});
        }
        PWViewer* viewer = asViewer(control);
        // Choosing the same mode again lays the pages out anew.
        if (viewer && m_previewMode) viewer->setPreviewPageMode(viewer->getPreviewPageMode());
        if (PWNavigator* navigator = navigatorOf(control)) navigator->notifyFullScreenDirtyRect();
    });
}

void PWModel::notifyDirtyRect(_PWRect rect) {
    forEachControl([rect](PWControl& control) { control.notifyDirtyRect(rect); });
}

void PWModel::notifyFullScreenDirtyRect() {
    forEachControl([](PWControl& control) { control.notifyFullScreenDirtyRect(); });
    // The full repaint covers whatever area the diagram had gathered, so that is dropped.
    if (m_activeDiagram) m_activeDiagram->clearDirtyRect();
}

void PWModel::notifyCursorChanged(PWCursor cursor) {
    forEachControl([cursor](PWControl& control) { control.notifyCursorChanged(cursor); });
}

void PWModel::repaint() {
    forEachControl([](PWControl& control) { control.repaint(); });
}

void PWModel::repaintNavigator(_PWRect rect) {
    forEachControl([rect](PWControl& control) {
        if (PWNavigator* navigator = navigatorOf(control)) navigator->repaint(rect);
    });
}

// The first viewer with a preview map for this diagram decides, and the search stops there.
// Without one the cell comes from the paper alone.
_PWSize PWDiagram::previewPageCell() const {
    _PWSize cell = previewCellSize(*m_model->getPaper());
    for (PWControl* control : m_model->getControls()) {
        const PWViewer* viewer = asViewer(*control);
        if (!viewer || !m_model->getPreviewCoordinateMap(viewer, this)) continue;
        // A fitted page has the control's whole height to itself.
        if (viewer->getPreviewPageMode() == PWPreviewPageModeFitPage) {
            // The control's size is converted to sheet units at the viewer's zoom. The width stays
            // that of the paper's cell.
            cell.height = viewer->controlToSheet(viewer->getControlSize()).height;
        }
        break;
    }
    return cell;
}
