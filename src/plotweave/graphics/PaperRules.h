#pragma once

#include <cstdint>

#include "plotweave/base/Rules.h"
#include "plotweave/graphics/PWPaper.h"

// What a paper may hold, in the form of the model's rules (`model/ModelRules.h`), here so that the paper's own setters
// ask it too. Each refuses with `PWStatusPaperMarginsTooLarge`, as a paper whose margins do not fit, and the text of an
// orientation or a kind of paper names what was refused.

namespace plotweave::rules {

constexpr Answer paperOrientation(std::uint32_t orientation) {
    return allowIf(orientation <= PWPaperOrientationLandscape, PWStatusPaperMarginsTooLarge, Refused::PaperOrientation);
}

/// One of the supported papers, of that paper's size. A file keeps only the name and the margins, and load takes the
/// size from the name, so that a paper of another name, or of no name, or of another size, would not come back.
inline Answer paperKind(const PWPaper& paper) {
    const PWPaper* supported = findSupportedPaper(paper.getName());
    if (!supported) return {PWStatusPaperMarginsTooLarge, Refused::PaperKind};
    PWPaper named = *supported;
    named.setPaperOrientation(paper.getPaperOrientation());
    const _PWDoubleSize size = paper.getSizeInCM();
    const _PWDoubleSize expected = named.getSizeInCM();
    return allowIf(size.width == expected.width && size.height == expected.height, PWStatusPaperMarginsTooLarge,
                   Refused::PaperKind);
}

/// No margin is negative, and those of each side together fit the page and leave some of it to draw on.
inline PWStatus paperMargins(const PWPaper& paper) {
    const _PWDoubleSize size = paper.getSizeInCM();
    // Each margin is rounded up to whole units, so sums that just fit can still leave less than nothing of a page.
    const _PWSize drawable = paper.getDrawableSize();
    const bool positive = paper.getLeftMargin() >= 0 && paper.getRightMargin() >= 0 && paper.getTopMargin() >= 0 &&
                          paper.getBottomMargin() >= 0;
    const bool holds = positive && paper.getLeftMargin() + paper.getRightMargin() <= size.width &&
                       paper.getTopMargin() + paper.getBottomMargin() <= size.height && drawable.width >= 0 &&
                       drawable.height >= 0;
    return allowIf(holds, PWStatusPaperMarginsTooLarge);
}

/// The orientation, the kind of paper, then the margins.
inline Answer paper(const PWPaper& paper) {
    Answer status = paperOrientation(paper.getPaperOrientation());
    if (succeeded(status)) status = paperKind(paper);
    if (failed(status)) return status;
    return paperMargins(paper);
}

}  // namespace plotweave::rules
