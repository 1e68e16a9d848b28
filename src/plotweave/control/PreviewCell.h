#pragma once

#include "plotweave/graphics/PWPaper.h"

namespace plotweave {

/// The room on every side of a page in print preview, in sheet units.
inline constexpr int kPreviewGap = 10;

inline _PWSize previewCellSize(const PWPaper& paper) {
    const _PWSize page = paper.getSize();
    return {page.width + 2 * kPreviewGap, page.height + 2 * kPreviewGap};
}

}  // namespace plotweave
