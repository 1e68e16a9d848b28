#pragma once

#include <cairo.h>

#include <cstdint>

#include "plotweave/base/PWGeometry.h"

/// What a picture is for. Painters choose by it what to draw.
enum PWPaintType : std::uint32_t {
    PWPaintTypeScreen = 0,
    PWPaintTypePreview = 1,
    PWPaintTypeNavigator = 2,
    PWPaintTypePrinter = 3,
    PWPaintTypePDF = 4,
    PWPaintTypePNG = 5,  ///< Also snapshots.
    PWPaintTypeSVG = 6,
    PWPaintTypeJPEG = 7,
};

/// Travels with every paint call. A caller of a control's `paint` sets only the type and the context. By the time a
/// diagram sees it, the context is scaled by `zoom` and moved by `origin`, so that painters draw in sheet units.
struct PWPaintConfig {
    PWPaintType type = PWPaintTypeScreen;
    cairo_t* context = nullptr;  ///< Borrowed.
    _PWPoint origin{};
    double zoom = 1.0;
};
