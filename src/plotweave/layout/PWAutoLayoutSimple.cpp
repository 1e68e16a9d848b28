/*
 * Arranges a diagram's table and view boxes in a near-square grid. `planGrid` settles rows and
 * columns from the number of boxes, the page and the gap; `Axis` does the arithmetic of one
 * direction, and `Grid` turns a box's index into a corner. `cmdAutoLayout` plans first, so that a
 * refusal comes before any command is made, then fills the lists of one pass. Sizes have to come
 * before moves, since a move keeps the size that the box has by then.
 */
#include "plotweave/layout/PWAutoLayoutSimple.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/layout/CMDAutoLayout.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// Wide enough for any spacing that a host may pass.
using Length = std::int64_t;

constexpr int kCellSize = 200;
constexpr int kMargin = 10;
constexpr int kDefaultGap = 20;

constexpr Length dividedRoundingUp(Length amount, Length divisor) {
    return (amount + divisor - 1) / divisor;
}

/// The columns of the grid, or its rows.
struct Axis {
    Length page;
    Length gap;
    Length cells;

    Length limit() const { return PWDiagram::kMaxSheetDimension * page; }
    Length length() const { return 2 * kMargin + cells * kCellSize + (cells - 1) * gap; }
    // Solves `length() <= limit()` for the cells. With a limit of 1000 and a gap of 20 this is
    // 1000 / 220 = 4 cells, 880 long; a fifth would need 1100. A single cell needs 220, whatever
    // the gap.
    Length mostCells() const { return (limit() - 2 * kMargin + gap) / (kCellSize + gap); }
    int startOf(Length cell) const { return static_cast<int>(kMargin + cell * (kCellSize + gap)); }

    /// The pages for the cells wanted, even if they were cut down to what fits.
    int pages() const { return static_cast<int>(dividedRoundingUp(std::min(length(), limit()), page)); }
    Length usableCells() const { return std::min(cells, mostCells()); }
};

struct Grid {
    Axis across;
    Axis down;

    _PWPoint cornerOf(Length index) const {
        const Length columns = across.usableCells();
        // The row wraps round once the usable rows are full. With 3 columns, 2 rows and a gap of
        // 20, index 4 is column 1 of row 1, at (230, 230). Neither divisor is 0, as `planGrid`
        // refuses a sheet without room for a cell unless there are no boxes to place.
        return {across.startOf(index % columns), down.startOf(index / columns % down.usableCells())};
    }
};

/// As square as the largest sheet allows. Nothing when that sheet has no room for a single cell.
std::optional<Grid> planGrid(Length boxes, _PWSize page, int gap) {
    if (page.width < 1 || page.height < 1) return std::nullopt;
    const auto side = static_cast<Length>(std::ceil(std::sqrt(boxes)));
    Grid grid{{page.width, gap, side}, {page.height, gap, side}};
    if (boxes == 0) return grid;
    if (grid.across.mostCells() < 1 || grid.down.mostCells() < 1) return std::nullopt;

    // One line fewer may do: 5 boxes give a side of 3, and 3 * 2 = 6 holds them, so a page at
    // least as wide as it is high gets 3 columns and 2 rows. 7 boxes keep 3 by 3.
    if (side * (side - 1) >= boxes) --(page.width >= page.height ? grid.down : grid.across).cells;
    if (grid.across.length() > grid.across.limit()) {
        // `across.cells` stays above the limit, as `usableCells` and `pages` cut it down; only the
        // rows are counted anew. 30 boxes at 4 usable columns take 8 rows.
        grid.down.cells = dividedRoundingUp(boxes, grid.across.mostCells());
    } else if (grid.down.length() > grid.down.limit()) {
        grid.across.cells = dividedRoundingUp(boxes, grid.down.mostCells());
    }
    return grid;
}

PWDiagram::Objects includedObjects(const PWAutoLayout& layout, const PWDiagram& diagram) {
    PWDiagram::Objects objects = diagram.getShapes()->toVector();
    std::erase_if(objects, [&](PWDiagramObject* object) { return layout.isExcludedObject(object); });
    return objects;
}

}  // namespace

bool PWAutoLayoutSimple::isExcludedObject(PWDiagramObject* object) const {
    return object && !isBoxType(object->getObjectType());
}

PWStatus PWAutoLayoutSimple::sizeObjectsToFit(CMDList* commands) {
    if (auto status = requireLists({commands}); failed(status)) return status;
    BoxFrames frames;
    for (PWDiagramObject* box : includedObjects(*this, *m_diagram)) {
        const _PWRect frame = box->getRect();
        // Only shrinks: 300 by 120 becomes 200 by 120.
        const _PWSize size{std::min(PWWidth(frame), kCellSize), std::min(PWHeight(frame), kCellSize)};
        frames.emplace_back(asBox(box), _PWRect{snapPoint(frame.origin), size});
    }
    return fitBoxes(*commands, frames);
}

PWStatus PWAutoLayoutSimple::cmdAutoLayout(bool fitSheet, bool sizeToFit, int spacing, int /*runs*/) {
    if (auto status = requireInModel(*m_diagram); failed(status)) return status;
    PWModel* model = m_diagram->getModel();
    const PWDiagram::Objects boxes = includedObjects(*this, *m_diagram);
    const auto grid =
        planGrid(std::ssize(boxes), model->getPaper()->getDrawableSize(), spacing < 0 ? kDefaultGap : spacing);
    if (!grid) return model->fail(PWStatusAutoLayoutDimensionTooLarge);

    CommandCollector run(model);
    CMDAutoLayout& pass = beginPass(run);
    if (sizeToFit) {
        if (auto status = sizeObjectsToFit(pass.getSizeToFitCmds()); failed(status)) return status;
    }

    const _PWSize current = m_diagram->getSheetDimension();
    // Each direction is compared by itself: a grid of 1 by 3 pages on a sheet of 2 by 2 gives 2 by
    // 3.
    const _PWSize pages{std::max(grid->across.pages(), current.width), std::max(grid->down.pages(), current.height)};
    if (pages != current) appendDimension(*pass.getLayoutDimensionCmds(), current, pages);
    // Appended even when nothing grew; it starts from `pages`, the size that the step above leads
    // to.
    if (fitSheet) appendDimension(*pass.getActualDimensionCmds(), pages, pages);

    CMDList& moves = *pass.getMoveObjectsCmds();
    std::unordered_map<const PWDiagramObject*, _PWPoint> topMiddles;
    Length cell = 0;
    for (PWDiagramObject* box : boxes) {
        const _PWRect frame{snapPoint(grid->cornerOf(cell++)), box->getRect().size};
        appendFrame(moves, box, frame);
        topMiddles[box] = snapPoint({PWMidX(frame), PWMinY(frame)});
    }
    // Runs after the loop over the boxes, which fills `topMiddles` with the new places; `getRect`
    // need not show them yet.
    for (PWDiagramObject* object : *m_diagram->getRelations()) {
        PWDiagramRelationBase* connector = asConnector(object);
        appendRoute(moves, connector,
                    {topMiddles[connector->getSourceDTable()], topMiddles[connector->getTargetDTable()]});
    }

    const PWStatus status =
        layoutObjects(nullptr, pass.getLayoutDimensionCmds(), &moves, pass.getActualDimensionCmds());
    // `endPass` is called after a failed layout too, while `finishRun` follows only where
    // `endPass` does not fail.
    return failed(endPass(pass, status)) ? status : finishRun(run);
}
