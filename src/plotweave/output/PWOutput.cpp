/*
 * Ties an output to a diagram and to a file that replaces the old one only if all went well. Both
 * kinds of binding go through `bindFile`, which finishes the previous file, opens the new one and
 * lets the caller prepare a surface or an area. `paint` then adds to the file, and `finish`
 * commits or drops it. Once `m_isSpoilt` is set, the file in hand can no longer be committed.
 */
#include "plotweave/output/PWOutput.h"

#include <algorithm>
#include <utility>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/Viewport.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/output/ImageBands.h"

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
    return bindFile(diagram, path, [&](std::FILE* file) {
        m_surface = makeSurface(file);
        m_context = isUsable(m_surface.get()) ? makeContext(m_surface.get()) : nullptr;
        return isUsable(m_context.get());
    });
}

PWStatus PWOutput::bindToUsedArea(PWDiagram* diagram, const char* path, int longestSide) {
    return bindFile(diagram, path, [&](std::FILE*) {
        m_usedArea = diagram->getTrimmedRect(kUsedAreaMargin);
        return !PWIsEmptyRect(m_usedArea) && std::max(PWWidth(m_usedArea), PWHeight(m_usedArea)) <= longestSide;
    });
}

void PWOutput::paintUsedArea(PWPaintType type, Encoder encode) {
    ImageBands bands(*m_diagram, type, m_usedArea);
    const bool written = encode(m_file.stream(), bands.size(), bands.rows());
    // An encoder stops when the drawing fails, which is then the failure to report.
    checkProgress(written || !bands.isDrawn(), bands.isDrawn());
}

void PWOutput::paint() {
    if (!m_diagram) return;
    // A step may have taken the diagram out since the binding, and the history let it go since: only the model's list
    // is asked, never the diagram.
    if (refusesDiagram(m_diagram)) {
        m_isSpoilt = true;
        return;
    }
    paintDiagram();
}

// Without a model nothing is refused, so that `bindFile` can report success and stay unbound.
bool PWOutput::refusesDiagram(const PWDiagram* diagram) const {
    return m_model && failed(requireOwn(*m_model, diagram));
}

PWStatus PWOutput::bindFile(PWDiagram* diagram, const char* path, const Preparation& prepare) {
    if (refusesDiagram(diagram)) return PWStatusDiagramNotExist;
    // This comes before `setDefault`, which also finishes but drops the result; its own `finish`
    // then finds no file. `setDefault` is still needed, as a derived class clears its state there.
    const bool previousIsComplete = finish();
    setDefault();
    if (!m_model) return PWStatusSuccess;

    ReplacementFile file(path);
    if (!file) return m_model->fail(PWStatusFileAccessError);
    if (!prepare(file.stream())) {
        // The surface goes while `file` is still open, because a surface on a stream may write as
        // it is destroyed.
        m_context.reset();
        m_surface.reset();
        return m_model->fail(PWStatusCairoCreateError);
    }

    // Set only after every step that can fail, so a failed binding leaves `paint` without a
    // diagram.
    m_diagram = diagram;
    m_file = std::move(file);
    m_isSpoilt = false;
    return previousIsComplete ? m_model->setLastStatus(PWStatusSuccess, nullptr) : PWStatusSuccess;
}

bool PWOutput::checkProgress(bool written, bool drawn) {
    // A stream's error flag stays set, so this also sees the writes that cairo made earlier.
    const bool isStored = std::fflush(m_file.stream()) == 0 && !std::ferror(m_file.stream());
    const bool isDrawn = drawn && (!m_surface || (isUsable(m_context.get()) && isUsable(m_surface.get())));
    if (isStored && isDrawn && written && !m_isSpoilt) return true;
    // A failure seen before is on record already, unless the stream shows it.
    if (!m_isSpoilt || !isStored || !isDrawn) {
        // A failed write also puts cairo's surface into an error state, so the file is blamed
        // whenever the stream shows an error, and the drawing only when it does not.
        m_model->fail(isStored && !isDrawn ? PWStatusCairoCreateError : PWStatusFileAccessError);
    }
    m_isSpoilt = true;
    return false;
}

void PWOutput::spoil(PWStatus failure) {
    m_model->fail(failure);
    m_isSpoilt = true;
}

bool PWOutput::finish() {
    // Cleared before the check for a file, since a printer output has a diagram but no file.
    m_diagram = nullptr;
    if (!isBound()) return true;
    // Cairo writes the end of a PDF or SVG document here, so this must precede the flush and the
    // check of the stream.
    if (m_surface) cairo_surface_finish(m_surface.get());
    const bool isWritten = checkProgress();
    m_context.reset();
    m_surface.reset();
    if (!isWritten) {
        // Letting the file go without `commit` leaves the one at the path in place.
        m_file = {};
        return false;
    }
    const bool isClosed = m_file.commit();
    if (!isClosed) m_model->fail(PWStatusFileAccessError);
    return isClosed;
}
