#pragma once

#include <cstdint>

#include "plotweave/base/Rules.h"
#include "plotweave/graphics/PWPaper.h"

// What a paper may hold, in the form of the model's rules (`model/ModelRules.h`), here so that the paper's own setters
// ask it too.

namespace plotweave::rules {

/// Refused with `PWStatusPaperMarginsTooLarge`, as a paper whose margins do not fit.
constexpr PWStatus paperOrientation(std::uint32_t orientation) {
    return allowIf(orientation <= PWPaperOrientationLandscape, PWStatusPaperMarginsTooLarge);
}

/// The margins of each side together fit the page, and leave some of it to draw on.
inline PWStatus paperMargins(const PWPaper& paper) {
    const _PWDoubleSize size = paper.getSizeInCM();
    // Each margin is rounded up to whole units, so sums that just fit can still leave less than nothing of a page.
    const _PWSize drawable = paper.getDrawableSize();
    const bool holds = paper.getLeftMargin() + paper.getRightMargin() <= size.width &&
                       paper.getTopMargin() + paper.getBottomMargin() <= size.height && drawable.width >= 0 &&
                       drawable.height >= 0;
    return allowIf(holds, PWStatusPaperMarginsTooLarge);
}

/// The orientation, then the margins.
inline PWStatus paper(const PWPaper& paper) {
    const PWStatus status = paperOrientation(paper.getPaperOrientation());
    return failed(status) ? status : paperMargins(paper);
}

}  // namespace plotweave::rules
