#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plotweave/base/PWEvent.h"
#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/PWMessage.h"
#include "plotweave/base/PWMode.h"
#include "plotweave/graphics/PWColor.h"
#include "plotweave/graphics/PWPaintConfig.h"
#include "plotweave/graphics/Viewport.h"

class CGContext;
class PWDiagram;
class PWDiagramObject;
class PWModel;
struct PWMsgRightClickObjectParam;

namespace plotweave {
struct ControlAccess;
}

/// Sent with `PWMessageResetScroller`: how much of the sheet is in view, and where, each from 0 to 1.
struct PWMsgScrollerParam {
    double visibleAcross;
    double visibleDown;
    double positionAcross;
    double positionDown;
};

/// Sent with `PWMessageHint`. Two null texts hide the hint.
struct PWMsgHintParam {
    _PWPoint point;  ///< Always (0, 0).
    const char* title;
    const char* text;
};

enum PWControlType : std::uint32_t {
    PWControlTypeViewer = 0,
    PWControlTypeNavigator = 1,
};

/// A window's view of a model's active diagram: the base of `PWViewer` and `PWNavigator`.
///
/// The host owns the control and the real window. It forwards input and paint requests, and hears what the control has
/// to say through one callback, called synchronously; a record passed by address is valid only during that call.
/// Whatever needs a diagram does nothing while there is none. Control and model may be destroyed in either order.
///
/// A control pixel is (sheet unit + sheet origin) * zoom.
class PWControl {
public:
    virtual ~PWControl();
    PWControl(const PWControl&) = delete;
    PWControl& operator=(const PWControl&) = delete;

    PWControlType getControlType() const { return m_type; }

    // The host

    /// Replaces the callback. Without one, messages are dropped.
    void registerCallback(void* context, PWCallback function) { m_callback = {context, function}; }
    void DoCallback(PWMessage message, unsigned long p1 = 0, long p2 = 0) const { m_callback.send(message, p1, p2); }

    /// Asks the host; 0 x 0 if it does not answer.
    _PWSize getControlSize() const;
    _PWRect getControlRect() const;

    /// The screen's backing scale. A factor of 0 is ignored.
    double getScalingFactor() const { return m_scalingFactor; }
    void setScalingFactor(double factor);

    /// Kept for the host; the library does not read it.
    bool getMouseDoubleClick() const { return m_mouseDoubleClick; }
    void setMouseDoubleClick(bool doubleClick) { m_mouseDoubleClick = doubleClick; }

    void beep();

    // The model

    virtual PWModel* getModel() const { return m_model; }

    /// Attaches the control to `model`, which restores the control's view of its active diagram; null detaches it.
    virtual void setModel(PWModel* model);
    PWDiagram* getActiveDiagram() const;

    // Requests to the host

    /// Asks for a part of the sheet, or for the whole control, to be repainted.
    virtual void notifyDirtyRect(_PWRect sheetRect);
    virtual void notifyFullScreenDirtyRect();

    virtual void notifyResetScroller() {}
    virtual void notifyRightClickMenu(PWMsgRightClickObjectParam menu);
    virtual void notifyObjectDisposal(_PWPoint /*sheetPoint*/) {}
    virtual void notifyShowHint(const char* /*title*/, const char* /*text*/) {}
    virtual void notifyHideHint() {}
    void notifyCursorChanged(PWCursor cursor);

    /// Hooks that the model calls; they do nothing.
    void repaint() {}
    void repaint(_PWRect /*sheetRect*/) {}

    // The view

    /// The host calls this after the control's size has changed.
    virtual void screenDidResize() = 0;
    virtual void setSheetOrigin(_PWPoint origin) = 0;
    virtual _PWPoint getSheetOrigin() const { return m_origin; }
    virtual void setZoomRatio(double zoom) = 0;
    virtual double getZoomRatio() const { return m_zoom; }
    virtual void zoomIn() {}
    virtual void zoomOut() {}
    virtual void zoomReset() {}

    /// Scrolls just far enough to show `sheetRect`, or centres it. One that is too large shows its left or top edge.
    void scrollToVisible(_PWRect sheetRect, bool centre);

    /// The active diagram's sheet in control pixels; empty without one.
    _PWRect getSheetRect() const;

    /// Points are rounded down and sizes up. A rectangle on the sheet covers all that its pixels touch.
    _PWPoint controlToSheet(_PWPoint point) const { return viewport().toSheet(point); }
    _PWSize controlToSheet(_PWSize size) const { return viewport().toSheet(size); }
    _PWRect controlToSheet(_PWRect rect) const { return viewport().toSheet(rect); }
    _PWPoint sheetToControl(_PWPoint point) const { return viewport().toDevice(point); }
    _PWSize sheetToControl(_PWSize size) const { return viewport().toDevice(size); }
    _PWRect sheetToControl(_PWRect rect) const { return viewport().toDevice(rect); }

    // Tools

    /// In print preview every tool becomes the hand.
    void setPWMode(PWMode mode);
    PWMode getPWMode() const { return m_mode; }

    /// The tool to return to when the temporary hand ends.
    void setPWOrigMode(PWMode mode) { m_modeBeforeHand = mode; }
    PWMode getPWOrigMode() const { return m_modeBeforeHand; }

    /// Does nothing unless the shape tool is chosen.
    void setPWModeShape(PWModeShape shape);
    PWModeShape getPWModeShape() const { return m_shape; }

    /// The shape to return to when the shape tool is chosen again.
    void setPreviousPWModeShape(PWModeShape shape) { m_previousShape = shape; }
    PWModeShape getPreviousPWModeShape() const { return m_previousShape; }

    // Finding objects

    virtual void filterObject(const std::string& /*text*/, int /*flags*/) {}
    virtual void goToNextFilteredObject() {}
    virtual void goToPreviousFilteredObject() {}
    virtual void clearFilter() {}

    // Painting; every rectangle is in control pixels

    virtual void paintMacOSX(CGContext* context, _PWRect rect) = 0;

    /// Calls `paint` with the host's context in `config`, clipped to the control.
    void paintMacOSX(CGContext* context, _PWRect rect, PWPaintConfig config);

    /// Overrides call this first: it fills `rect` with grey when there is no diagram.
    virtual void paint(PWPaintConfig config, _PWRect rect) = 0;

    // Input

    /// Opens the editor of `object` after half a second, unless other input comes first. `field` is the column of a
    /// box, or -1. The viewer refuses an object that its model does not hold on a diagram, null included, recording
    /// `PWStatusDiagramObjectNotExist`.
    virtual void setEditTimer(PWDiagramObject* /*object*/, int /*field*/) {}
    virtual void killEditTimer() {}

    virtual void mouseDown(_PWEvent event) = 0;
    virtual void mouseMove(_PWEvent event) = 0;
    virtual void mouseUp(_PWEvent event) = 0;
    virtual void mouseLeave(_PWEvent event) = 0;
    virtual void mouseEnter(_PWEvent event) = 0;
    virtual void mouseWheel(_PWEvent event) = 0;
    virtual void mouseDoubleClick(_PWEvent event) = 0;
    virtual void keyDown(_PWEvent event) = 0;
    virtual void keyUp(_PWEvent event) = 0;

protected:
    explicit PWControl(PWControlType type) : m_type(type) {}

    plotweave::Viewport viewport() const { return {getSheetOrigin(), getZoomRatio()}; }
    bool isInPreview() const;

    /// What a control shows where there is no sheet.
    static constexpr PWColor kSurroundColor = plotweave::rgb255(236, 236, 236);

    /// The stored view of a control that scrolls and zooms by itself.
    _PWPoint m_origin{};
    double m_zoom = 1.0;

private:
    friend struct plotweave::ControlAccess;

    PWControlType m_type;
    PWModel* m_model = nullptr;
    std::vector<const PWModel*> m_knownModels;  ///< Those it has been attached to. Only compared: they may be gone.
    plotweave::HostCallback m_callback;
    double m_scalingFactor = 1.0;
    bool m_mouseDoubleClick = false;
    PWMode m_mode = PWModeSelect;
    PWMode m_modeBeforeHand = PWModeSelect;
    PWModeShape m_shape = PWModeShapeNone;
    PWModeShape m_previousShape = PWModeShapeNone;
};
