// The pictures of a diagram that a host shows in file lists and previews.

#include <algorithm>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/graphics/Viewport.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/output/PWRasterOutputs.h"

using namespace plotweave;

namespace {

// Each icon has this size whatever the page's shape; only the page's width sets the zoom.
constexpr _PWSize kIconSize{210, 296};
constexpr int kLongestPreviewSide = 2000;

// The result of the binding needs no check here: a failure is on the model's record and leaves
// `paint` with nothing to do. The file is finished when `snapshot` goes out of scope.
void writeSnapshot(PWDiagram& diagram, _PWRect area, _PWSize imageSize, double zoom, const char* path,
                   bool keepInsideSheet) {
    PWOutputSnapshot snapshot(diagram.getModel());
    snapshot.setOutputProperties(&diagram, area, imageSize, zoom, path, keepInsideSheet);
    snapshot.paint();
}

/// The leftmost page that holds an object, in the topmost row that holds one. Layers and connectors do not count.
_PWPoint firstUsedPageCorner(const PWDiagram& diagram, _PWSize page) {
    const _PWSize sheet = diagram.getRealSheetSize();
    int top = sheet.height;
    for (const PWDiagramObject* object : *diagram.getShapes()) top = std::min(top, PWMinY(object->getRect()));

    // Dividing before multiplying rounds down to a page's edge: a top of 1500 on pages 1000 high
    // gives a row that starts at 1000.
    const _PWRect row = PWMakeRect(0, top / page.height * page.height, sheet.width, page.height);
    int left = sheet.width;
    for (const PWDiagramObject* object : *diagram.getShapes()) {
        if (PWIntersectsRect(object->getRect(), row)) left = std::min(left, PWMinX(object->getRect()));
    }
    return {left / page.width * page.width, PWMinY(row)};
}

}  // namespace

void PWDiagram::printIcon(_PWPoint origin, _PWSize size, double zoom, const char* path) {
    // Only the middle of this rectangle counts, since the extent shown follows from the icon's
    // size and the zoom. It may run beyond the sheet.
    writeSnapshot(*this, {origin, size}, kIconSize, zoom, path, false);
}

void PWDiagram::printThumbnail(const char* path) {
    const _PWSize page = getModel()->getPaper()->getDrawableSize();
    // An empty page must be refused first, as both the zoom and the search for the page divide by
    // its sides.
    if (PWIsEmptyRect({{}, page})) {
        getModel()->fail(PWStatusCairoCreateError);
        return;
    }
    const float zoom = static_cast<float>(kIconSize.width) / static_cast<float>(page.width);
    printIcon(firstUsedPageCorner(*this, page), page, zoom, path);
}

void PWDiagram::printPreview(const char* path) {
    const _PWRect sheet = getRealSheetRect();
    // The limit is itself among the candidates, so the zoom never exceeds 1: a sheet of 4000 by
    // 3000 becomes 2000 by 1500, while one of 1000 by 800 keeps its size.
    const int longestSide = std::max({PWWidth(sheet), PWHeight(sheet), kLongestPreviewSide});
    const double zoom = static_cast<double>(kLongestPreviewSide) / longestSide;
    const _PWSize imageSize{truncated(PWWidth(sheet) * zoom), truncated(PWHeight(sheet) * zoom)};
    writeSnapshot(*this, sheet, imageSize, zoom, path, true);
}
