/*
 * Keeps the zoom and origin of the main view within limits and paints the diagram through them.
 * Zoom changes pass through applyZoom, which ends in setSheetOrigin; that method limits the
 * origin, then brings the screen, the scrollers, any pending edit or hint, and the linked
 * navigator up to date. Steps in and out pick a level from a sorted list and leave the limits to
 * setZoomRatio. News for the host goes out through DoCallback.
 */
#include "plotweave/control/PWViewer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "plotweave/control/PWNavigator.h"
#include "plotweave/control/PreviewCell.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/output/Renderer.h"

using namespace plotweave;

namespace {

constexpr double kZoomLevels[] = {PWViewer::kMinZoom, 0.2, 0.3, 0.5, 0.75, 1.0, 1.25, 1.5, PWViewer::kMaxZoom};
constexpr double kZoomTolerance = 1e-8;
constexpr PWColor kVeilColor = grey(0.2, 0.7);

/// Zoom levels are told apart at two decimals.
int percent(double zoom) {
    // So 0.754 and 0.75 both count as 75, and a step never lands on a level that looks like the
    // current one.
    return truncated(100 * zoom);
}

/// In ascending order. The viewer has a diagram.
std::vector<double> zoomLevels(const PWViewer& viewer) {
    std::vector<double> levels;
    // The table is for a scaling factor of 1; at a factor of 2 its 0.5 becomes 1.0.
    for (const double level : kZoomLevels) levels.push_back(level * viewer.getScalingFactor());

    const PWModel& model = *viewer.getModel();
    const _PWSize fitted =
        model.getPreviewMode() ? previewCellSize(*model.getPaper()) : model.getActiveDiagram()->getRealSheetSize();
    const _PWSize control = viewer.getControlSize();
    if (fitted.width > 0) levels.push_back(static_cast<double>(control.width) / fitted.width);
    if (fitted.height > 0) levels.push_back(static_cast<double>(control.height) / fitted.height);
    // The fit levels depend on the sizes and can fall anywhere among the fixed ones, while the
    // binary searches in zoomIn and zoomOut need ascending order.
    std::ranges::sort(levels);
    return levels;
}

/// The origin along one axis; all in sheet units.
int clampedOrigin(int requested, int control, int sheet) {
    // With a control of 500 and a sheet of 800 the origin ranges from -300 to 0, so a request for
    // -400 gives -300. A control of 1000 centres that sheet at 100. The first case also keeps the
    // clamp's lower bound from exceeding 0.
    return control > sheet ? (control - sheet) / 2 : std::clamp(requested, control - sheet, 0);
}

/// The visible fraction and the position of one scroller; all in pixels.
std::pair<double, double> scroller(double offset, int control, int sheet) {
    if (control >= sheet) return {1.0, 0.0};
    // Offset and divisor are both zero or negative here, so the position runs from 0 to 1: control
    // 500, sheet 800 and offset -150 give a visible fraction of 0.625 and a position of 0.5. Equal
    // sizes returned above, which avoids a division by zero.
    return {static_cast<double>(control) / sheet, offset / (control - sheet)};
}

}  // namespace

PWViewer::~PWViewer() {
    // A pending edit holds a plain pointer to its control, so it must not outlive the viewer.
    PWViewer::killEditTimer();
    if (m_navigator) m_navigator->setViewer(nullptr);
}

void PWViewer::screenDidResize() {
    // The origin is unchanged, but its limits depend on the control's size, so it is limited
    // again.
    if (!isInPreview()) return setSheetOrigin(m_origin);
    recalPreviewDimension();
    // Going through setZoomRatio instead would switch a fit mode to the free mode.
    applyZoom(getPreviewPageZoomRatio(m_previewPageMode));
    DoCallback(PWMessagePreviewLayoutChanged);
}

void PWViewer::setSheetOrigin(_PWPoint origin) {
    const PWDiagram* diagram = getActiveDiagram();
    if (!diagram) return;
    const _PWSize sheet = diagram->getSheetSize();
    // The control's size in sheet units depends on the zoom, so a new zoom has to be stored before
    // this runs.
    const _PWSize control = controlToSheet(getControlSize());
    m_origin = {clampedOrigin(origin.x, control.width, sheet.width),
                clampedOrigin(origin.y, control.height, sheet.height)};

    notifyFullScreenDirtyRect();
    notifyResetScroller();
    interruptWaiting();
    if (m_navigator) m_navigator->setViewAreaBoxRect();
}

void PWViewer::interruptWaiting() {
    killEditTimer();
    notifyHideHint();
}

void PWViewer::setZoomRatio(double zoom) {
    if (zoom - getMaxZoomRatio() > kZoomTolerance) zoom = getMaxZoomRatio();
    if (getMinZoomRatio() - zoom > kZoomTolerance) zoom = getMinZoomRatio();
    // NaN fails both comparisons above and so arrives here unlimited; it has to be caught by name.
    if (!getActiveDiagram() || std::isnan(zoom) || std::abs(m_zoom - zoom) < kZoomTolerance) return;

    applyZoom(zoom);
    DoCallback(PWMessageZoomChanged);
    if (!isInPreview()) return;
    if (m_previewPageMode == PWPreviewPageModeFree) {
        DoCallback(PWMessagePreviewLayoutChanged);
    } else {
        setPreviewPageMode(PWPreviewPageModeFree);
    }
}

void PWViewer::applyZoom(double zoom) {
    // Stored first, because setSheetOrigin limits the origin by the new zoom and requests the
    // repaint. Telling the host is left to the callers.
    m_zoom = zoom;
    if (PWDiagram* diagram = getActiveDiagram()) diagram->zoomRatioDidChange(zoom);
    setSheetOrigin(m_origin);
}

void PWViewer::zoomIn() {
    if (!getActiveDiagram()) return;
    const std::vector<double> levels = zoomLevels(*this);
    // Finds the first level whose percentage is strictly greater: from 0.6, with 0.5 and 0.75 as
    // neighbours, that is 0.75. If even the lowest level is greater, the zoom lies below the whole
    // list and goes to 1.0.
    const auto above = std::ranges::upper_bound(levels, percent(m_zoom), {}, percent);
    if (above == levels.begin()) return setZoomRatio(1.0);
    setZoomRatio(above == levels.end() ? levels.back() : *above);
}

void PWViewer::zoomOut() {
    if (!getActiveDiagram()) return;
    const std::vector<double> levels = zoomLevels(*this);
    // Finds the first level at or above the current percentage, so the one before it is strictly
    // lower: from 0.75 the search stops at 0.75 and the step goes to its predecessor. Reaching the
    // end means that the zoom lies above the whole list.
    const auto notBelow = std::ranges::lower_bound(levels, percent(m_zoom), {}, percent);
    if (notBelow == levels.end()) return setZoomRatio(1.0);
    setZoomRatio(notBelow == levels.begin() ? kMinZoom : *std::prev(notBelow));
}

void PWViewer::zoomReset() {
    setZoomRatio(getScalingFactor());
}

void PWViewer::filterObject(const std::string& text, int flags) {
    if (PWDiagram* diagram = getActiveDiagram()) diagram->filterObject(this, text, flags);
}

void PWViewer::goToNextFilteredObject() {
    if (PWDiagram* diagram = getActiveDiagram()) diagram->nextFilteredObject(this);
}

void PWViewer::goToPreviousFilteredObject() {
    if (PWDiagram* diagram = getActiveDiagram()) diagram->previousFilteredObject(this);
}

void PWViewer::clearFilter() {
    if (PWDiagram* diagram = getActiveDiagram()) diagram->clearFilter(this);
}

void PWViewer::notifyDirtyRect(_PWRect sheetRect) {
    PWControl::notifyDirtyRect(sheetRect);
    if (m_navigator) m_navigator->notifyDirtyRect(sheetRect);
}

void PWViewer::notifyFullScreenDirtyRect() {
    PWControl::notifyFullScreenDirtyRect();
    if (m_navigator) m_navigator->notifyFullScreenDirtyRect();
}

void PWViewer::notifyResetScroller() {
    const _PWSize sheet = getSheetRect().size;
    const _PWSize control = getControlSize();
    const auto [visibleAcross, positionAcross] = scroller(m_origin.x * m_zoom, control.width, sheet.width);
    const auto [visibleDown, positionDown] = scroller(m_origin.y * m_zoom, control.height, sheet.height);
    PWMsgScrollerParam scrollers{visibleAcross, visibleDown, positionAcross, positionDown};
    // The parameter is a local variable, so the pointer is valid only during the callback.
    DoCallback(PWMessageResetScroller, asParam1(&scrollers));
}

void PWViewer::notifyRightClickMenu(PWMsgRightClickObjectParam menu) {
    DoCallback(PWMessageRightClickMenu, asParam1(&menu));
}

void PWViewer::notifyObjectDisposal(_PWPoint sheetPoint) {
    _PWPoint point = sheetToControl(sheetPoint);
    DoCallback(PWMessageObjectDisposal, asParam1(&point));
}

void PWViewer::notifyShowHint(const char* title, const char* text) {
    PWMsgHintParam hint{{}, title, text};
    DoCallback(PWMessageHint, asParam1(&hint));
}

void PWViewer::notifyHideHint() {
    // A hint without title and text stands for hiding it.
    PWViewer::notifyShowHint(nullptr, nullptr);
}

void PWViewer::paintMacOSX(CGContext* context, _PWRect rect) {
    paintMacOSX(context, rect, {PWPaintTypeScreen});
}

void PWViewer::paint(PWPaintConfig config, _PWRect asked) {
    if (!config.context) return;
    // A host may ask for any rectangle at all, and one larger than the window for all of it.
    const _PWRect rect = visiblePart(config.context, asked);
    PWControl::paint(config, rect);
    PWDiagram* diagram = getActiveDiagram();
    if (!diagram) return;

    _PWRect onSheet = rect;
    if (config.type == PWPaintTypeScreen) {
        // One pixel along each edge of the sheet is left out of the rendered part and gets the
        // surround's colour. Other paint types skip this block and render the whole rectangle.
        onSheet = PWIntersectionRect(rect, PWInsetRect(getSheetRect(), 1, 1));
        fillBetween(config.context, rect, onSheet, kSurroundColor);
        const bool isVeiled = onSheet != rect && (diagram->isEditing() || diagram->getIsFiltering());
        // The veil goes on after the surround, and only if part of the rectangle lies off the
        // sheet.
        if (isVeiled) fillBetween(config.context, rect, onSheet, kVeilColor);
    }
    renderDeviceRect(*diagram, {config.type, config.context, getSheetOrigin(), getZoomRatio()}, onSheet);
}
