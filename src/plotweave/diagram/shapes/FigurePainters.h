#pragma once

#include <cairo.h>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/graphics/PWColor.h"

/// The drawings of the nine figures, computed from a frame alone. They leave their settings on the context, so the
/// caller saves and restores it.
namespace plotweave::figures {

/// How a figure looks at this moment. Opacity and black-and-white are already worked into the colours.
struct Pen {
    PWColor fill;
    PWColor litFill;  ///< For a face that is turned to the light.
    PWColor border;
    bool hollow;  ///< The fill is transparent, so the halo also runs along inner details.
    bool bold;
    bool halo;
};

/// Whether the frame is larger than the margin on its sides. The drawings scale by what is left, so they require it.
bool hasRoom(_PWRect frame);

/// Draws the whole figure.
using Painter = void(cairo_t* cr, _PWRect frame, const Pen& pen);
Painter paintRectangle, paintEllipse, paintUser, paintDatabase, paintCloud, paintTrigger, paintServer, paintDesktop,
    paintMobile;

/// Fills the plain shape that stands for the figure in the navigator, with the current source.
using Silhouette = void(cairo_t* cr, _PWRect frame);
Silhouette fillRectangle, fillEllipse, fillUser, fillDatabase, fillCloud, fillTrigger, fillServer, fillDesktop,
    fillMobile;

}  // namespace plotweave::figures
