#pragma once

#include "plotweave/base/PWEvent.h"
#include "plotweave/base/PWGeometry.h"
#include "plotweave/graphics/PWPaintConfig.h"

class PWNavigator;

/// The box in a navigator that marks what its viewer shows, in sheet units. Dragging the box, or pressing beside it,
/// scrolls the viewer, which then moves the box.
class PWNavigatorViewAreaBox {
public:
    explicit PWNavigatorViewAreaBox(PWNavigator* navigator) : m_navigator(navigator) {}

    _PWRect getRect() const { return m_rect; }
    void setRect(_PWRect rect) { m_rect = rect; }
    bool inRect(_PWRect rect) const { return PWIntersectsRect(rect, m_rect); }
    bool ptInRect(_PWPoint point) const { return PWPointInRect(point, m_rect); }

    void paint(PWPaintConfig config, _PWRect rect) const;

    void mouseDown(_PWEvent event);
    void mouseMove(_PWEvent event);
    void mouseUp(_PWEvent event);
    void mouseWheel(_PWEvent event);

private:
    bool isOnSheet(_PWPoint point) const;
    _PWPoint scrollTo(_PWPoint corner);
    void showHoverCursor(const _PWEvent& event);

    PWNavigator* m_navigator;
    _PWEvent m_press = PWNewEvent(nullptr);
    _PWPoint m_cornerAtPress{};
    _PWRect m_rect{};
};
