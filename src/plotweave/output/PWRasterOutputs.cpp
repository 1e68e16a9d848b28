/*
 * Paints diagrams as PNG and JPEG images. Plain outputs cover the used area and are encoded band
 * by band, without a surface of their own. A snapshot instead draws into one image surface of a
 * fixed size and encodes that as a whole. `m_shownRect` decides between the two ways: only the
 * snapshot's own binding sets it, and every new binding clears it first.
 */
#include "plotweave/output/PWRasterOutputs.h"

#include <algorithm>
#include <cmath>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/PictureCodecs.h"
#include "plotweave/graphics/Viewport.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/output/ImageBands.h"
#include "plotweave/output/Renderer.h"

using namespace plotweave;

PWStatus PWOutputPNG::setOutputProperties(PWDiagram* diagram, const char* path) {
    return bindToUsedArea(diagram, path, ImageBands::kWidestImage);
}

void PWOutputPNG::paintDiagram() {
    paintUsedArea(PWPaintTypePNG, writePNG);
}

PWStatus PWOutputJPG::setOutputProperties(PWDiagram* diagram, const char* path) {
    return bindToUsedArea(diagram, path, kLongestJPEGSide);
}

void PWOutputJPG::paintDiagram() {
    paintUsedArea(PWPaintTypeJPEG, writeJPEG);
}

void PWOutputJPG::writeJPGToFile(std::FILE* file, const unsigned char* pixels, _PWSize size) {
    const bool written = file && pixels && writeJPEG(file, pixels, size);
    if (!written && m_model) m_model->fail(PWStatusFileAccessError);
}

void PWOutputJPG::writeImage() {
    cairo_surface_flush(m_surface.get());
    writeJPGToFile(m_file.stream(), cairo_image_surface_get_data(m_surface.get()), imageSize(m_surface.get()));
    checkProgress();
}

PWStatus PWOutputSnapshot::setOutputProperties(PWDiagram* diagram, _PWRect centreRect, _PWSize imageSize, double zoom,
                                               const char* path, bool keepInsideSheet) {
    // `isnormal` rules out zero, infinity and NaN before anything is divided by the zoom.
    const bool isDrawable = !PWIsEmptyRect({{}, imageSize}) && std::isnormal(zoom) && zoom > 0;
    const PWStatus status =
        bind(diagram, path, [&](std::FILE*) { return isDrawable ? makeImage(imageSize) : nullptr; });
    // A refused diagram leaves the binding before it in place.
    if (failed(status) || !isBound()) return status;

    // An image 100 wide at zoom 3 shows 33 units, which cover 99 of its pixels.
    const _PWSize size{truncated(imageSize.width / zoom), truncated(imageSize.height / zoom)};
    _PWPoint corner{PWMidX(centreRect) - size.width / 2, PWMidY(centreRect) - size.height / 2};
    if (keepInsideSheet) {
        const _PWSize sheet = diagram->getRealSheetSize();
        // The lower bound is applied last: 1000 units on a sheet 800 wide give -200 at most, which
        // becomes 0.
        corner = {std::max(0, std::min(corner.x, sheet.width - size.width)),
                  std::max(0, std::min(corner.y, sheet.height - size.height))};
    }
    // Stored only now, because `bind` calls `setDefault`, which would clear it.
    m_shownRect = {corner, size};
    m_zoom = zoom;
    return status;
}

void PWOutputSnapshot::setDefault() {
    PWOutputJPG::setDefault();
    m_shownRect.reset();
}

void PWOutputSnapshot::paintDiagram() {
    // No shown area means the plain JPEG binding, which made no surface to draw on.
    if (!m_shownRect) return PWOutputJPG::paintDiagram();
    // The shown area is whole sheet units, which can leave the last pixels bare; JPEG would make them black.
    FillRect(m_context.get(), {{}, imageSize(m_surface.get())}, kWhite);
    render(*m_diagram, {PWPaintTypePNG, m_context.get(), _PWPoint{} - m_shownRect->origin, m_zoom}, *m_shownRect);
    writeImage();
}
