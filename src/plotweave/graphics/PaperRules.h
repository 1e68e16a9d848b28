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

}  // namespace plotweave::rules
