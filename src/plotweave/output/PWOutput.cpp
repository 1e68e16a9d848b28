#include "plotweave/output/PWOutput.h"

#include <utility>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/Viewport.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/output/Renderer.h"

using namespace plotweave;

namespace {

constexpr int kUsedAreaMargin = 10;

}  // namespace

cairo_status_t writeFile(void* closure, const unsigned char* data, unsigned int length) {
    const bool written = length == 0 || std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length;
    return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

_PWRect ScreenToDiagram(_PWRect rect, double zoom, _PWPoint origin) {
    return Viewport{origin, zoom}.toSheet(rect);
}

PWStatus PWOutput::bind(PWDiagram* diagram, const char* path, const SurfaceMaker& makeSurface) {
    const bool previousIsComplete = finish();
    setDefault();
    if (!m_model) return PWStatusSuccess;

    File file(openFile(path, "wb"));
    if (!file) return m_model->fail(PWStatusFileAccessError);
    CairoSurface surface = diagram ? makeSurface(file.get()) : nullptr;
    CairoContext context = isUsable(surface.get()) ? makeContext(surface.get()) : nullptr;
    if (!isUsable(context.get())) return m_model->fail(PWStatusCairoCreateError);

    m_diagram = diagram;
    m_file = std::move(file);
    m_surface = std::move(surface);
    m_context = std::move(context);
    return previousIsComplete ? m_model->setLastStatus(PWStatusSuccess, nullptr) : PWStatusSuccess;
}

PWStatus PWOutput::bindToUsedArea(PWDiagram* diagram, const char* path) {
    return bind(diagram, path, [diagram](std::FILE*) {
        const _PWRect used = diagram->getTrimmedRect(kUsedAreaMargin);
        return PWIsEmptyRect(used) ? nullptr : makeImage(used.size);
    });
}

void PWOutput::renderUsedArea(PWPaintType type) {
    const _PWRect used = m_diagram->getTrimmedRect(kUsedAreaMargin);
    render(*m_diagram, {type, m_context.get(), _PWPoint{} - used.origin}, used);
}

bool PWOutput::checkProgress(bool written) {
    // A stream's error flag stays set, so this also sees the writes that cairo made earlier.
    const bool isStored = std::fflush(m_file.get()) == 0 && !std::ferror(m_file.get());
    const bool isDrawn = isUsable(m_context.get()) && isUsable(m_surface.get());
    if (isStored && isDrawn && written) return true;
    m_model->fail(isStored && !isDrawn ? PWStatusCairoCreateError : PWStatusFileAccessError);
    return false;
}

bool PWOutput::finish() {
    m_diagram = nullptr;
    if (!isBound()) return true;
    cairo_surface_finish(m_surface.get());
    const bool isWritten = checkProgress();
    m_context.reset();
    m_surface.reset();
    const bool isClosed = closeFile(m_file.release());
    if (!isClosed) m_model->fail(PWStatusFileAccessError);
    return isWritten && isClosed;
}
