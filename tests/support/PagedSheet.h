#pragma once

#include <gtest/gtest.h>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/shapes/PWDiagramFigure.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModel.h"
#include "support/Picture.h"
#include "support/Printers.h"

namespace plotweave::test {

/// A fixture for controls and outputs: an active diagram of 3 x 2 A4 pages, on which red blocks mark places.
class PagedSheet : public testing::Test {
protected:
    static constexpr _PWSize kPage{1180, 1693};
    static constexpr _PWSize kSheet{3 * kPage.width, 2 * kPage.height};

    PagedSheet() {
        PWPaper a4("A4");
        model.setPaper(&a4);
        model.createDiagram(&diagram, "Sheet");
        diagram->setSheetDimension({3, 2});
        model.setActiveDiagram(diagram);
    }

    void mark(_PWRect rect) {
        auto* block = new PWDiagramRectangle(diagram, rect.origin, "");
        diagram->addDiagramObject(block);
        block->setRect(rect);
        block->setObjectColor({1, 0, 0, 1});
        // Kept inside the block, its empty name does not add to the used area.
        diagram->addDiagramObject(block->getLinkedName());
        block->getLinkedName()->setOrigin(rect.origin);
    }

    /// Allows for shading and for lossy compression.
    static bool isMarked(const Picture& picture, _PWPoint point) { return isNear(picture.at(point), 0xFF0000, 110); }

    PWModel model{PWModelTypeDocument, PWModelLevelPhysical};
    PWDiagram* diagram = nullptr;
};

}  // namespace plotweave::test
