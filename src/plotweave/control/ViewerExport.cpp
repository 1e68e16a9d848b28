// Printing and export from the viewer. The outputs do the work, so the viewer's own view is never touched.

#include "plotweave/base/PWFile.h"
#include "plotweave/control/PWViewer.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/output/PWRasterOutputs.h"
#include "plotweave/output/PWVectorOutputs.h"
#include "plotweave/output/Renderer.h"

using namespace plotweave;

namespace {

/// False if there is no diagram or the output could not be bound.
template <class Output, class... Properties>
bool exportActiveDiagram(const PWViewer& viewer, Properties... properties) {
    PWDiagram* diagram = viewer.getActiveDiagram();
    if (!diagram) return false;
    Output output(viewer.getModel());
    if (output.setOutputProperties(diagram, properties...) != PWStatusSuccess) return false;
    output.paint();
    return true;
}

}  // namespace

void PWViewer::paintMacOSXPrinting(CGContext* context, _PWRect rect, int dotsPerInch) {
    PWDiagram* diagram = getActiveDiagram();
    if (!diagram || !context) return;
    renderToPrinter(*diagram, *context, rect, dotsPerInch);
    announceViewAfterExport(dotsPerInch / kSheetUnitsPerInch);
}

void PWViewer::paintPDF(int, int, int firstPage, int lastPage, const char* path) {
    if (exportActiveDiagram<PWOutputPDF>(*this, 0, 0, firstPage, lastPage, path)) {
        announceViewAfterExport(PWOutputPDF::kPointsPerInch / kSheetUnitsPerInch);
    }
}

void PWViewer::paintPNG(const char* path) {
    if (exportActiveDiagram<PWOutputPNG>(*this, path)) announceViewAfterExport(1.0);
}

void PWViewer::paintSVG(const char* path) {
    if (exportActiveDiagram<PWOutputSVG>(*this, path)) announceViewAfterExport(1.0);
}

/// Hosts count on hearing the view again after an export, and the zoom if the export used another.
void PWViewer::announceViewAfterExport(double exportZoom) {
    notifyFullScreenDirtyRect();
    notifyResetScroller();
    interruptWaiting();
    if (exportZoom != m_zoom) DoCallback(PWMessageZoomChanged);
}

std::FILE* PWViewer::openFile(const char* path) {
    return ::openFile(path, "wb");
}

void PWViewer::closeFile(std::FILE* file) {
    ::closeFile(file);
}

cairo_status_t PWViewer::writeFile(void* closure, const unsigned char* data, unsigned int length) {
    return ::writeFile(closure, data, length);
}
