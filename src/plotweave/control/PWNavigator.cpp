/*
 * Draws a whole sheet scaled to fit the control, with a box around the part that a linked viewer
 * shows. Zoom and origin are worked out from the sheet and control sizes at each request, so there
 * is no stored view to go stale. Scrolling runs in a loop: setSheetOrigin hands the origin to the
 * viewer, whose own setSheetOrigin calls setViewAreaBoxRect here to move the box.
 */
#include "plotweave/control/PWNavigator.h"

#include <cmath>
#include <utility>

#include "plotweave/control/PWViewer.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/output/Renderer.h"

using namespace plotweave;

namespace {

/// The view that fits the navigator's sheet into it and centres it.
Viewport fittedView(const PWNavigator& navigator) {
    const PWDiagram* diagram = navigator.getActiveDiagram();
    if (!diagram) return {};
    const _PWSize sheet = diagram->getSheetSize();
    const _PWSize control = navigator.getControlSize();
    if (PWIsEmptyRect({{}, sheet}) || PWIsEmptyRect({{}, control})) return {};

    const auto ratio = [](int a, int b) { return static_cast<double>(a) / b; };
    // The sheet's proportions against the control's decide which axis is filled. A sheet of 800 by
    // 400 in a control of 200 by 200 gives 2 > 1, so the width sets the zoom: 200 / 800 = 0.25.
    const bool fitsAcross = ratio(sheet.width, sheet.height) > ratio(control.width, control.height);
    const double zoom = fitsAcross ? ratio(control.width, sheet.width) : ratio(control.height, sheet.height);
    const auto centred = [zoom](int room, int length) {
        // Dividing by the zoom turns spare pixels into sheet units, as origins are: (200 - 400 *
        // 0.25) / 2 / 0.25 = 200 in that example.
        return truncated(std::floor((room - length * zoom) / 2 / zoom));
    };
    if (fitsAcross) return {{0, centred(control.height, sheet.height)}, zoom};
    return {{centred(control.width, sheet.width), 0}, zoom};
}

}  // namespace

PWNavigator::~PWNavigator() {
    setViewer(nullptr);
}

void PWNavigator::setViewer(PWViewer* viewer) {
    // Both former partners are cut loose before the new link is made, so the two pointers stay
    // mutual even when the same viewer is set again.
    if (m_viewer) m_viewer->m_navigator = nullptr;
    if (viewer && viewer->m_navigator) viewer->m_navigator->m_viewer = nullptr;
    m_viewer = viewer;
    if (viewer) viewer->m_navigator = this;
}

PWModel* PWNavigator::getModel() const {
    return m_viewer ? m_viewer->getModel() : nullptr;
}

double PWNavigator::getZoomRatio() const {
    return fittedView(*this).zoom;
}

_PWPoint PWNavigator::getSheetOrigin() const {
    return fittedView(*this).origin;
}

void PWNavigator::setSheetOrigin(_PWPoint viewerOrigin) {
    if (m_viewer) m_viewer->setSheetOrigin(viewerOrigin);
}

void PWNavigator::setViewAreaBoxRect() {
    const PWDiagram* diagram = getActiveDiagram();
    if (!diagram) return;
    const _PWRect sheet = diagram->getSheetRect();
    const _PWRect inView = m_viewer->controlToSheet(m_viewer->getControlRect());
    // The old place is marked as well as the new one, or the old outline would stay on screen.
    addViewAreaBoxDirtyRect(m_box.getRect());
    m_box.setRect(PWIntersectionRect(inView, sheet));
    addViewAreaBoxDirtyRect(m_box.getRect());
    flushDirtyRect();
}

void PWNavigator::addDirtyRect(_PWRect sheetRect) {
    m_dirtyRect = PWUnionRect(m_dirtyRect, sheetRect);
}

void PWNavigator::addViewAreaBoxDirtyRect(_PWRect sheetRect) {
    // At a zoom of 0.25 one pixel spans 4 sheet units, and the negative inset below grows the
    // rectangle by that much.
    const int onePixel = truncated(1 / getZoomRatio());
    addDirtyRect(PWInsetRect(sheetRect, -onePixel, -onePixel));
}

void PWNavigator::flushDirtyRect() {
    if (!PWIsEmptyRect(m_dirtyRect)) notifyDirtyRect(std::exchange(m_dirtyRect, {}));
}

void PWNavigator::paintMacOSX(CGContext* context, _PWRect rect) {
    paintMacOSX(context, rect, {PWPaintTypeNavigator});
}

void PWNavigator::paint(PWPaintConfig config, _PWRect asked) {
    if (!config.context) return;
    // A host may ask for any rectangle at all, and one larger than the window for all of it.
    const _PWRect rect = visiblePart(config.context, asked);
    PWControl::paint(config, rect);
    PWDiagram* diagram = getActiveDiagram();
    if (!diagram) return;

    const Viewport view = fittedView(*this);
    const _PWRect onSheet = PWIntersectionRect(rect, view.toDevice(diagram->getSheetRect()));
    fillBetween(config.context, rect, onSheet, kSurroundColor);
    renderDeviceRect(*diagram, {config.type, config.context, view.origin, view.zoom}, onSheet);
    m_box.paint(config, rect);
}
