#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "plotweave/base/PWGeometry.h"

using PangoLayout = struct _PangoLayout;

enum PWTextAlign : std::uint32_t {
    PWTextAlignLeft = 0,
    PWTextAlignCenter = 1,
    PWTextAlignRight = 2,
};

/// Measures and draws every text of a diagram. Sizes are in pixels and texts are UTF-8; a null text measures like an
/// empty one. The state is process-wide and belongs to the host's main thread.
class PWText {
public:
    PWText() = delete;

    static constexpr const char* kDefaultFontName = "Arial Unicode MS";
    static constexpr int kDefaultFontSize = 14;

    /// A layout for unscaled device units, whatever zoom `cr` carries. Release it with `g_object_unref`.
    static PangoLayout* createLayout(cairo_t* cr, const std::string& fontName, int size, bool bold, bool italic);

    // Measuring neither reads nor changes the current font.

    /// The logical extents of `text`, broken only at its own line breaks.
    static _PWSize getTextSize(const std::string& fontName, int size, const char* text, bool bold, bool italic);
    static int getTextWidth(const std::string& fontName, int size, const char* text, bool bold, bool italic);

    /// The height of one row of text.
    static int getWpHeight(const std::string& fontName, int size, bool bold, bool italic);

    /// The logical extents of `text` broken between words at `width`, and with `wrap` also inside a word that is too
    /// long. A width of 0 sets no limit.
    static _PWSize getMultiLineTextSize(const std::string& fontName, int size, const char* text, int width, bool wrap,
                                        int lineSpacing, bool bold, bool italic);

    /// Chooses the font of the `drawText` calls that follow.
    static void setFont(cairo_t* cr, const std::string& fontName, int size, bool bold, bool italic);

    /// Draws `text` with the context's source: from the top of `rect` if `multiLine`, else as one line centred
    /// vertically. `wrap` wins over `ellipsize`; with neither, the width of `rect` is not used.
    /// Returns the width drawn, or -1 if `text` is null or had to be wrapped or cut short.
    static int drawText(cairo_t* cr, _PWRect rect, const char* text, PWTextAlign align, int lineSpacing, bool multiLine,
                        bool wrap, bool ellipsize);
    /// `drawText` of one line from the left, cut short at the width of `rect`, for a text that another follows: the
    /// width drawn, to the fraction of a unit, or -1.
    static double drawLeadingText(cairo_t* cr, _PWRect rect, const char* text);
};
