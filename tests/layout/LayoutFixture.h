#pragma once

#include <string>
#include <vector>

#include "boxes/BoxFixture.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/graphics/PWPaper.h"

namespace plotweave::test {

class LayoutFixture : public BoxFixture {
protected:
    static constexpr int kDefault = -1;

    std::vector<PWDiagramTable*> addBoxes(int count) {
        std::vector<PWDiagramTable*> boxes;
        for (int i = 0; i < count; ++i) boxes.push_back(addBox(("t" + std::to_string(i)).c_str()));
        return boxes;
    }

    PWDiagramLayer* addLayer(const char* name, _PWRect frame) {
        PWDiagramLayer* layer = nullptr;
        diagram->createDiagramLayer(&layer, frame, name);
        return layer;
    }

    PWDiagramNote* addNote(_PWPoint origin) {
        PWDiagramNote* note = nullptr;
        diagram->createDiagramNote(&note, origin, "note");
        return note;
    }

    /// Gives the paper margins that leave about this much of a page, past the checks of `setPaper`, which refuse such a
    /// page under the boxes already drawn: the engines guard against a page without room of their own accord.
    void setPageSize(_PWSize size) {
        auto* paper = const_cast<PWPaper*>(model->getPaper());
        const _PWSize whole = paper->getSize();
        constexpr double kCentimetresPerUnit = kCentimetresPerInch / kSheetUnitsPerInch;
        paper->setLeftMargin(0);
        paper->setTopMargin(0);
        paper->setRightMargin((whole.width - size.width - 0.01) * kCentimetresPerUnit);
        paper->setBottomMargin((whole.height - size.height - 0.01) * kCentimetresPerUnit);
        ASSERT_EQ(paper->getDrawableSize(), size);
    }

    void expectEndsOnBoxes() const {
        for (PWDiagramObject* object : *diagram->getRelations()) {
            const PWDiagramRelationBase* connector = asConnector(object);
            EXPECT_TRUE(isOnRing(connector->getVertices().front(), connector->getSourceDTable())) << object->getName();
            EXPECT_TRUE(isOnRing(connector->getVertices().back(), connector->getTargetDTable())) << object->getName();
        }
    }

    /// For a layout that has just run on an empty history, when the model was `before`.
    void expectOneUndoableStep(const std::string& before) {
        const std::string after = snapshot(*model);
        ASSERT_EQ(model->getUndoCount(), 1);
        model->undo();
        EXPECT_EQ(snapshot(*model), before);
        model->redo();
        EXPECT_EQ(snapshot(*model), after);
    }

    template <class Layout>
    void expectRefusal(PWStatus status, const char* text, Layout layOut) {
        const std::string before = snapshot(*model);
        EXPECT_EQ(layOut(), status);
        EXPECT_EQ(model->getLastStatus(), status);
        EXPECT_STREQ(model->getLastStatusMessage(), text);
        EXPECT_EQ(model->getUndoCount(), 0);
        EXPECT_EQ(snapshot(*model), before);
    }

    template <class Layout>
    void expectTooLarge(Layout layOut) {
        expectRefusal(PWStatusAutoLayoutDimensionTooLarge, "PWAutoLayoutDimensionTooLarge", layOut);
    }

private:
    /// On the ring as the sheet holds it.
    static bool isOnRing(_PWPoint point, const PWDiagramTableBase* box) {
        const _PWRect ring = ring::lines(box->getInnerRect(), box->getDiagram()->getRealSheetSize());
        const _PWRect dot{point, {}};
        return PWContainsRect(ring, dot) && !PWContainsRect(PWInsetRect(ring, 1, 1), dot);
    }
};

}  // namespace plotweave::test
