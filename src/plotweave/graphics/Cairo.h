#pragma once

// Owning handles for cairo and pango objects, and the drawing steps that many painters share.

#include <cairo.h>

#include <memory>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/graphics/PWColor.h"

using PangoLayout = struct _PangoLayout;

namespace plotweave {

struct GraphicsRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
    void operator()(PangoLayout* layout) const;
};

using CairoContext = std::unique_ptr<cairo_t, GraphicsRelease>;
using CairoSurface = std::unique_ptr<cairo_surface_t, GraphicsRelease>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, GraphicsRelease>;
using TextLayout = std::unique_ptr<PangoLayout, GraphicsRelease>;

/// Saves a context's state and restores it at the end of the scope.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : m_cr(cr) { cairo_save(m_cr); }
    ~SavedState() { cairo_restore(m_cr); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* m_cr;
};

/// Cairo reports failure with an error object, never with null, and drawing from such a surface disables the context
/// for good. These tell whether an object exists and works.
bool isUsable(cairo_surface_t* surface);
bool isUsable(cairo_t* cr);

/// A cleared image. One of a negative size, or above 32,767 pixels a side, is not usable.
CairoSurface makeImage(_PWSize size, cairo_format_t format = CAIRO_FORMAT_ARGB32);
CairoContext makeContext(cairo_surface_t* surface);
_PWSize imageSize(cairo_surface_t* image);

void setColor(cairo_t* cr, PWColor color);

/// The part of `rect`, in the context's user units, that can show through its clip. Cairo draws nothing of a figure
/// that reaches some millions of device units away, so a caller's rectangle is cut to this before it is drawn.
_PWRect visiblePart(cairo_t* cr, _PWRect rect);

/// Add a closed figure to the current path.
void addRect(cairo_t* cr, _PWRect rect);
void addRoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);

/// Fills what lies in exactly one of the two rectangles, usually the frame between `outer` and `inner`.
void fillBetween(cairo_t* cr, _PWRect outer, _PWRect inner, PWColor color);

/// Stretches `image` over `rect`. An image that is null, empty or not usable draws nothing.
void drawImage(cairo_t* cr, cairo_surface_t* image, _PWRect rect, double opacity = 1);

}  // namespace plotweave
