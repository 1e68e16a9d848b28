#pragma once

#include <cairo.h>

#include <iterator>

#include "plotweave/graphics/PWColor.h"

// The measures and colours that the boxes of tables and views share.

namespace plotweave {

/// The width of a new box, and its height except in a conceptual model.
inline constexpr int kNewBoxSize = 200;
/// Also the space that a fitted box leaves below its last row.
inline constexpr int kBoxCornerRadius = 10;
/// The space on either side of a title.
inline constexpr int kTitlePadding = 4;
/// What fitting adds to the width of a title.
inline constexpr int kTitleFitMargin = 16;
/// The space before and after the contents of a row.
inline constexpr int kRowPadding = 6;
/// The room for the key and index icons.
inline constexpr int kIconColumnWidth = 22;

inline constexpr PWColor kColumnNameColor = kBlack;
inline constexpr PWColor kColumnDetailColor = grey(0.6);
inline constexpr PWColor kClassicBorderColor = grey(0.7);
inline constexpr PWColor kRowsBackgroundColor = kWhite;

/// What is added to the lightness of a title colour at the top and at the bottom of its gradient.
struct TitleShades {
    double top;
    double bottom;
};
inline constexpr TitleShades kTitleShades{0.05, -0.05};
inline constexpr TitleShades kSelectedTitleShades{0.2, -0.1};

/// The dashes of a view's border and of its connectors.
inline constexpr double dsViewDash[] = {7, 3};
inline constexpr double kViewDashPeriod = dsViewDash[0] + dsViewDash[1];

inline void setViewDashes(cairo_t* cr, double offset = 0) {
    cairo_set_dash(cr, dsViewDash, std::size(dsViewDash), offset);
}

}  // namespace plotweave
