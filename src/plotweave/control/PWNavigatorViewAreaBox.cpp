/*
 * Turns presses and drags in a navigator into scrolling of its viewer. A left press on the sheet
 * records the event and the box's corner, drags add the pointer's travel to that corner, and the
 * release replaces the recorded press, which ends the drag. The handlers leave m_rect alone:
 * scrollTo asks the viewer for a new origin, and the box follows through setRect.
 */
#include "plotweave/control/PWNavigatorViewAreaBox.h"

#include <algorithm>

#include "plotweave/control/PWNavigator.h"
#include "plotweave/control/PWViewer.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/Cairo.h"

using namespace plotweave;

void PWNavigatorViewAreaBox::paint(PWPaintConfig config, _PWRect /*rect*/) const {
    if (!config.context || !m_navigator->getModel()) return;
    const _PWRect box = m_navigator->sheetToControl(m_rect);
    // Half a pixel inward, a line of one pixel covers whole pixels.
    cairo_rectangle(config.context, PWMinX(box) + 0.5, PWMinY(box) + 0.5, PWWidth(box) - 1, PWHeight(box) - 1);
    cairo_set_line_width(config.context, 1);
    setColor(config.context, kBlack);
    cairo_stroke(config.context);
}

void PWNavigatorViewAreaBox::mouseDown(_PWEvent event) {
    if (event.type != PWEventLeftMouseDown) return;
    m_press = event;
    if (!m_navigator->getActiveDiagram()) return;
    const _PWPoint point = event.getMousePoint();
    if (!isOnSheet(point)) return m_navigator->notifyCursorChanged(PWCursorArrow);

    const _PWPoint toMiddle{PWWidth(m_rect) / 2, PWHeight(m_rect) / 2};
    // A press beside the box centres it there: for a box of 100 by 60, a press at (300, 200) asks
    // for the corner (250, 170). Keeping the limited corner lets a following drag start from where
    // the box can really lie.
    m_cornerAtPress = ptInRect(point) ? m_rect.origin : scrollTo(point - toMiddle);
    m_navigator->notifyCursorChanged(PWCursorClosedHand);
}

void PWNavigatorViewAreaBox::mouseMove(_PWEvent event) {
    if (event.type == PWEventMouseMoved) return showHoverCursor(event);
    if (event.type != PWEventLeftMouseDragged || m_press.type != PWEventLeftMouseDown) return;
    const _PWPoint pressed = m_press.getMousePoint();
    // Travel counts from the press and not from the last event, so a pointer that overshoots the
    // sheet's edge and comes back finds the box in step again.
    const _PWPoint moved = event.getMousePoint() - pressed;
    if (isOnSheet(pressed)) scrollTo(m_cornerAtPress + moved);
}

void PWNavigatorViewAreaBox::mouseUp(_PWEvent event) {
    m_press = event;
    showHoverCursor(event);
}

void PWNavigatorViewAreaBox::mouseWheel(_PWEvent event) {
    if (PWViewer* viewer = m_navigator->getViewer()) viewer->mouseWheel(event);
}

// A true result also means that there is a diagram, which scrollTo dereferences unchecked.
bool PWNavigatorViewAreaBox::isOnSheet(_PWPoint point) const {
    const PWDiagram* diagram = m_navigator->getActiveDiagram();
    return diagram && PWPointInRect(point, diagram->getSheetRect());
}

/// Returns `corner` as limited to keep the box on the sheet.
_PWPoint PWNavigatorViewAreaBox::scrollTo(_PWPoint corner) {
    const _PWSize sheet = m_navigator->getActiveDiagram()->getSheetSize();
    corner = {std::min(std::max(corner.x, 0), sheet.width - PWWidth(m_rect)),
              std::min(std::max(corner.y, 0), sheet.height - PWHeight(m_rect))};
    // An origin is the negated corner: (250, 170) becomes (-250, -170).
    m_navigator->setSheetOrigin(_PWPoint{} - corner);
    return corner;
}

void PWNavigatorViewAreaBox::showHoverCursor(const _PWEvent& event) {
    m_navigator->notifyCursorChanged(ptInRect(event.getMousePoint()) ? PWCursorOpenHand : PWCursorArrow);
}
