#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "plotweave/diagram/PWControl.h"

class PWNavigator;

namespace plotweave {
struct ViewerAccess;
}

/// The main view of a model's active diagram: it scrolls and zooms, chooses tools from the keyboard, hands all other
/// input to the diagram, shows the print preview, and prints and exports.
class PWViewer : public PWControl {
public:
    /// The limits of the zoom at a scaling factor of 1.
    static constexpr double kMinZoom = 0.1;
    static constexpr double kMaxZoom = 2.0;

    PWViewer() : PWControl(PWControlTypeViewer) {}
    ~PWViewer() override;

    /// Set by `PWNavigator::setViewer`; null if none is linked.
    PWNavigator* getNavigator() const { return m_navigator; }

    // The view

    void screenDidResize() override;

    /// Scrolls, in sheet units, no further than keeps the control filled. A sheet smaller than the control is centred.
    void setSheetOrigin(_PWPoint origin) override;

    /// Zooms within the two limits, which grow with the scaling factor. In print preview it ends a fit mode.
    void setZoomRatio(double zoom) override;
    double getMinZoomRatio() const { return kMinZoom * getScalingFactor(); }
    double getMaxZoomRatio() const { return kMaxZoom * getScalingFactor(); }

    /// Step through fixed levels and the two at which the sheet just fits across and down.
    void zoomIn() override;
    void zoomOut() override;
    void zoomReset() override;

    void filterObject(const std::string& text, int flags) override;
    void goToNextFilteredObject() override;
    void goToPreviousFilteredObject() override;
    void clearFilter() override;

    /// Repaint requests also reach the navigator.
    void notifyDirtyRect(_PWRect sheetRect) override;
    void notifyFullScreenDirtyRect() override;
    void notifyResetScroller() override;
    void notifyRightClickMenu(PWMsgRightClickObjectParam menu) override;
    void notifyObjectDisposal(_PWPoint sheetPoint) override;
    void notifyShowHint(const char* title, const char* text) override;
    void notifyHideHint() override;

    /// Paints the normal view. In print preview the host calls `paintPreview` instead.
    using PWControl::paintMacOSX;
    void paintMacOSX(CGContext* context, _PWRect rect) override;
    void paint(PWPaintConfig config, _PWRect rect) override;

    // Input (ViewerInput.cpp)

    void mouseDown(_PWEvent event) override;
    void mouseMove(_PWEvent event) override;
    void mouseUp(_PWEvent event) override;
    void mouseLeave(_PWEvent event) override;
    void mouseEnter(_PWEvent event) override;
    void mouseWheel(_PWEvent event) override;
    void mouseDoubleClick(_PWEvent event) override;
    void keyDown(_PWEvent event) override;
    void keyUp(_PWEvent event) override;
    void setEditTimer(PWDiagramObject* object, int field) override;
    void killEditTimer() override;

    // Print preview (ViewerPreview.cpp). Pages count from 0, row by row of the sheet. Each lies in a cell, the paper
    // with a gap around it, and positions are those of cells, in control pixels.

    PWPreviewPageMode getPreviewPageMode() const { return m_previewPageMode; }
    void setPreviewPageMode(PWPreviewPageMode mode);
    double getPreviewPageZoomRatio(PWPreviewPageMode mode) const;

    bool getPreviewShowPageNum() const { return m_showPageNumbers; }
    void setPreviewShowPageNum(bool show) { m_showPageNumbers = show; }

    /// Lays the cells out anew: one column, or at a free zoom as many as the control has room for.
    void recalPreviewDimension();
    _PWPoint getPreviewPageOrigin(int page) const;
    _PWRect getPreviewPageRectOfPage(int page) const;

    /// The page under `point`, or -1. When a whole page is fitted it is the page in view, wherever the point lies.
    int getPreviewPageWithPoint(_PWPoint point) const;

    void paintPreview(PWPaintConfig config, _PWRect rect);

    // Printing and export (ViewerExport.cpp). The view stays as it is. The three that write a file record their outcome
    // as the model's last status.

    /// Draws the part of the sheet that `rect`, in the printer's dots, covers.
    void paintMacOSXPrinting(CGContext* context, _PWRect rect, int dotsPerInch);

    /// Writes the pages `firstPage` to `lastPage`, counted from 1. The first two arguments are not used.
    void paintPDF(int, int, int firstPage, int lastPage, const char* path);

    /// Writes the part of the sheet that holds objects.
    void paintPNG(const char* path);

    /// Writes the whole sheet.
    void paintSVG(const char* path);

    /// Opens a file for writing; null on failure.
    static std::FILE* openFile(const char* path);
    static void closeFile(std::FILE* file);

    /// A write function for cairo whose closure is a `FILE*`.
    static cairo_status_t writeFile(void* closure, const unsigned char* data, unsigned int length);

private:
    friend class PWNavigator;
    friend struct plotweave::ViewerAccess;

    static constexpr int kNoPage = -1;

    void applyZoom(double zoom);
    /// Input, and scrolling, end a pending edit and a hint.
    void interruptWaiting();
    /// The press that follows a double click within the wait for one, as the third of a triple click does, ends the
    /// double click's sequence and starts no edit.
    void noteDoubleClick();
    void notePress();
    void chooseTool(int key);
    void showPageNumbers(bool show);
    void pointAtPage(int page);
    void openPointedPage();
    void endTemporaryHand();
    int previewPageInView() const;
    void paintPreviewPage(cairo_t* cr, int page, _PWRect dirty) const;
    void announceViewAfterExport(double exportZoom);

    PWNavigator* m_navigator = nullptr;
    PWPreviewPageMode m_previewPageMode = PWPreviewPageModeFree;
    bool m_showPageNumbers = false;
    int m_pointedPage = kNoPage;
    std::chrono::steady_clock::time_point m_doubleClickSequenceEnd{};
    bool m_pressEndsDoubleClick = false;
};

/// Opens the editor of the pending in-place edit at once; the edit timer calls it. The arguments are not used.
void editTimerProc(void* timer, void* info);

namespace plotweave {

/// What a model does to its viewers and a host must not.
struct ViewerAccess {
    static void forgetPointedPage(PWViewer& viewer) { viewer.m_pointedPage = PWViewer::kNoPage; }
};

}  // namespace plotweave
