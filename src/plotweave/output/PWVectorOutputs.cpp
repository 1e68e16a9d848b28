#include "plotweave/output/PWVectorOutputs.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cstdint>
#include <tuple>

#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/graphics/Viewport.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/output/Renderer.h"
#include "plotweave/platform/CGContext.h"

using namespace plotweave;

namespace {

constexpr double kPDFZoom = PWOutputPDF::kPointsPerInch / kSheetUnitsPerInch;

int pagesOf(const PWDiagram& diagram) {
    const _PWSize pages = diagram.getSheetDimension();
    return pages.width * pages.height;
}

}  // namespace

PWStatus PWOutputPDF::setOutputProperties(PWDiagram* diagram, int, int, int firstPage, int lastPage, const char* path) {
    // A range that holds none of the sheet's pages is refused before anything changes, as a refused diagram is.
    if (m_model && !refusesDiagram(diagram)) {
        const PWStatus pages = rules::pagesOfSheet(firstPage, lastPage, pagesOf(*diagram));
        if (failed(pages)) return rules::ask(*m_model, pages);
    }
    const PWStatus status = bind(diagram, path, [this](std::FILE* file) -> CairoSurface {
        const _PWSize paper = m_model->getPaper()->getSize();
        if (PWIsEmptyRect({{}, paper})) return nullptr;
        return CairoSurface(
            cairo_pdf_surface_create_for_stream(writeFile, file, paper.width * kPDFZoom, paper.height * kPDFZoom));
    });
    // A refused diagram leaves the binding before it in place.
    if (succeeded(status)) {
        m_firstPage = firstPage;
        m_lastPage = lastPage;
    }
    return status;
}

void PWOutputPDF::paintDiagram() {
    // Only the sheet's pages, as the sheet is now: a range beyond them would write blank pages without end.
    const int pages = pagesOf(*m_diagram);
    if (auto status = rules::pagesOfSheet(m_firstPage, m_lastPage, pages); failed(status)) return spoil(status);
    const auto [first, last] = rules::pageRange(m_firstPage, m_lastPage, pages);
    for (std::int64_t page = first; page <= last && checkProgress(); ++page) paintPage(static_cast<int>(page - 1));
}

void PWOutputPDF::paintPage(int index) {
    const PWPaper& paper = *m_model->getPaper();
    const auto marginCorner = [&](double unitsPerInch) {
        return _PWPoint{marginInUnits(paper.getLeftMargin(), unitsPerInch),
                        marginInUnits(paper.getTopMargin(), unitsPerInch)};
    };
    const Viewport view{marginCorner(kSheetUnitsPerInch) - pageCorner(*m_diagram, index), kPDFZoom};
    const _PWRect printable{marginCorner(kPointsPerInch), view.toDevice(paper.getDrawableSize())};

    cairo_t* cr = m_context.get();
    renderDeviceRect(*m_diagram, {PWPaintTypePDF, cr, view.origin, view.zoom}, printable);
    // The painting is clipped to the printable part, but a reader may widen a rectangular clip to whole pixels, and so
    // show a sliver of what runs on to the next page: the margins are painted over as well.
    fillBetween(cr, {{}, view.toDevice(paper.getSize())}, printable, kWhite);
    cairo_show_page(cr);
}

PWStatus PWOutputSVG::setOutputProperties(PWDiagram* diagram, const char* path) {
    return bind(diagram, path, [diagram](std::FILE* file) -> CairoSurface {
        const _PWRect sheet = diagram->getRealSheetRect();
        if (PWIsEmptyRect(sheet)) return nullptr;
        CairoSurface surface(cairo_svg_surface_create_for_stream(writeFile, file, PWWidth(sheet), PWHeight(sheet)));
        // Left alone, the unit is points or pixels according to the version of cairo.
        if (isUsable(surface.get())) cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
        return surface;
    });
}

void PWOutputSVG::paintDiagram() {
    render(*m_diagram, {PWPaintTypeSVG, m_context.get()}, m_diagram->getRealSheetRect());
}

PWStatus PWOutputPrinter::setOutputProperties(PWDiagram* diagram, CGContext* context, _PWRect printable,
                                              int dotsPerInch) {
    if (refusesDiagram(diagram)) return PWStatusDiagramNotExist;
    setDefault();
    if (!m_model) return PWStatusSuccess;
    if (!context || !isUsable(context->cairo()) || dotsPerInch < 1) {
        return m_model->fail(PWStatusCairoCreateError);
    }
    m_diagram = diagram;
    m_printer = context;
    m_printable = printable;
    m_dotsPerInch = dotsPerInch;
    return m_model->setLastStatus(PWStatusSuccess, nullptr);
}

void PWOutputPrinter::paintDiagram() {
    renderToPrinter(*m_diagram, *m_printer, m_printable, m_dotsPerInch);
}
