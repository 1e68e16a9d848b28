#pragma once

#include "plotweave/control/PWNavigatorViewAreaBox.h"
#include "plotweave/diagram/PWControl.h"

class PWViewer;

/// An overview of the whole sheet, fitted and centred, with a box around the part that a viewer shows. It has no model,
/// zoom or origin of its own. Navigator and viewer may be destroyed in either order.
class PWNavigator : public PWControl {
public:
    PWNavigator() : PWControl(PWControlTypeNavigator) {}
    ~PWNavigator() override;

    /// Links the two, ending any link that either had; null only unlinks.
    void setViewer(PWViewer* viewer);
    PWViewer* getViewer() const { return m_viewer; }

    /// The viewer's model. Setting it does nothing.
    PWModel* getModel() const override;
    void setModel(PWModel* /*model*/) override {}

    /// What fits and centres the sheet. Setting the zoom does nothing; setting the origin scrolls the viewer.
    double getZoomRatio() const override;
    _PWPoint getSheetOrigin() const override;
    void setZoomRatio(double /*zoom*/) override {}
    void setSheetOrigin(_PWPoint viewerOrigin) override;
    void screenDidResize() override { setViewAreaBoxRect(); }

    /// Constants: the navigator remembers no view of a diagram.
    _PWPoint getActiveDiagramSheetOrigin() const { return m_origin; }
    double getActiveDiagramZoomRatio() const { return m_zoom; }

    /// Moves the box to what the viewer shows now.
    void setViewAreaBoxRect();
    PWNavigatorViewAreaBox* getViewAreaBox() { return &m_box; }

    /// Gather sheet rectangles, the second with room for the box's outline, into one repaint request.
    void addDirtyRect(_PWRect sheetRect);
    void addViewAreaBoxDirtyRect(_PWRect sheetRect);
    void flushDirtyRect();

    using PWControl::paintMacOSX;
    void paintMacOSX(CGContext* context, _PWRect rect) override;
    void paint(PWPaintConfig config, _PWRect rect) override;

    void mouseDown(_PWEvent event) override { m_box.mouseDown(event); }
    void mouseMove(_PWEvent event) override { m_box.mouseMove(event); }
    void mouseUp(_PWEvent event) override { m_box.mouseUp(event); }
    void mouseWheel(_PWEvent event) override { m_box.mouseWheel(event); }
    void mouseLeave(_PWEvent /*event*/) override {}
    void mouseEnter(_PWEvent /*event*/) override {}
    void mouseDoubleClick(_PWEvent /*event*/) override {}
    void keyDown(_PWEvent /*event*/) override {}
    void keyUp(_PWEvent /*event*/) override {}

private:
    PWViewer* m_viewer = nullptr;
    PWNavigatorViewAreaBox m_box{this};
    _PWRect m_dirtyRect{};
};
