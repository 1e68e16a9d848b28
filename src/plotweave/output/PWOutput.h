#pragma once

#include <cstdio>
#include <functional>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/PWStatus.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWPaintConfig.h"
#include "plotweave/graphics/PictureCodecs.h"
#include "plotweave/platform/ReplaceFile.h"

class PWDiagram;
class PWModel;

/// Renders one diagram outside any control:
///
///     {
///         PWOutputPNG output(&model);
///         if (output.setOutputProperties(diagram, "shop.png") == PWStatusSuccess) output.paint();
///     }
///     if (model.getLastStatus() != PWStatusSuccess) report(model.getLastStatusMessage());
///
/// `setOutputProperties` binds the output and records its result as the model's last status: `PWStatusDiagramNotExist`
/// for a diagram that is not in the model's list (null, another model's, one that a step took out), which leaves the
/// output as it was, `PWStatusFileAccessError` if the file cannot be opened, `PWStatusCairoCreateError` if the picture
/// is empty or too large. An output without a model reports success and stays unbound. `paint` does nothing while
/// unbound, and asks the model again whether it holds the diagram: one that a step took out since the binding is
/// refused with `PWStatusDiagramNotExist`, is not read, and the file is not kept.
///
/// The file is complete once the output is destroyed or bound again, and only then replaces the one at the path. A
/// write that fails, then or earlier, is recorded as `PWStatusFileAccessError` and leaves the old file as it was; a
/// new binding that succeeds leaves that on record. So the model must outlive its outputs; the diagram is needed
/// until the last `paint`.
class PWOutput {
public:
    virtual ~PWOutput() { finish(); }
    PWOutput(const PWOutput&) = delete;
    PWOutput& operator=(const PWOutput&) = delete;

    /// Finishes the file and leaves the output unbound.
    virtual void setDefault() { finish(); }

    /// Each call adds to the same file.
    void paint();

protected:
    explicit PWOutput(PWModel* model) : m_model(model) {}

    /// What `paint` does with a bound diagram that the model still holds.
    virtual void paintDiagram() = 0;

    /// Gives null or an error surface on failure.
    using SurfaceMaker = std::function<plotweave::CairoSurface(std::FILE*)>;

    PWStatus bind(PWDiagram* diagram, const char* path, const SurfaceMaker& makeSurface);
    /// Whether `diagram` is not the model's to paint, which is then recorded. Checked before anything changes.
    bool refusesDiagram(const PWDiagram* diagram) const;
    bool isBound() const { return static_cast<bool>(m_file); }

    /// For raster outputs, which paint in bands and so need no surface: an image of the part of the sheet that holds
    /// objects, if no side of it is longer than `longestSide`.
    PWStatus bindToUsedArea(PWDiagram* diagram, const char* path, int longestSide);
    using Encoder = bool (*)(std::FILE* file, _PWSize size, const plotweave::RowSource& rows);
    void paintUsedArea(PWPaintType type, Encoder encode);

    /// Flushes the file and records a failure of the drawing or the writing. False if there was one.
    bool checkProgress(bool written = true, bool drawn = true);
    /// Records `failure`, and keeps the file from replacing the one at the path.
    void spoil(PWStatus failure);

    PWModel* const m_model;
    PWDiagram* m_diagram = nullptr;
    plotweave::ReplacementFile m_file;
    plotweave::CairoSurface m_surface;
    plotweave::CairoContext m_context;
    /// What `bindToUsedArea` found.
    _PWRect m_usedArea;

private:
    using Preparation = std::function<bool(std::FILE*)>;
    PWStatus bindFile(PWDiagram* diagram, const char* path, const Preparation& prepare);

    /// False if the file turned out incomplete, and so was not kept.
    bool finish();

    bool m_isSpoilt = false;
};

/// A write function for cairo whose closure is a `FILE*`.
cairo_status_t writeFile(void* closure, const unsigned char* data, unsigned int length);

/// The part of the sheet that `rect`, in device units, shows when the sheet is moved by `origin` and drawn at `zoom`.
_PWRect ScreenToDiagram(_PWRect rect, double zoom, _PWPoint origin);
