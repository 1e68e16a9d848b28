/*
 * Tests how a model keeps its list of diagrams and its active diagram, and what an attached viewer
 * makes of changes to them. The tests start from the drawn diagram and two empty ones, and change
 * the list through recorded `cmd` calls and through plain calls, which treat the undo history
 * differently. The viewer tests switch diagrams, detach the viewer or enter the preview, and then
 * compare its zoom, origin and mode, or the messages it received, with what went before.
 */
#include <memory>
#include <optional>

#include "DrawnDesign.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The list starts as `diagram`, `second`, `third`. The host is already listening when the two are
// added, so tests that look at messages clear it first.
class ModelDiagramsTest : public DrawnDesign {
protected:
    ModelDiagramsTest() {
        // Plain calls, so no steps are left behind: the first test counts exactly its own three.
        model->createDiagram(&second, "second");
        model->createDiagram(&third, "third");
    }

    PWDiagram* second = nullptr;
    PWDiagram* third = nullptr;
};

TEST_F(ModelDiagramsTest, DiagramsAreCreatedMovedAndDeletedUndoably) {
    // Held across the edits, as any list from a getter may be.
    const PWList<PWDiagram>& diagrams = model->getDiagrams();
    PWDiagram* fourth = nullptr;
    EXPECT_EQ(expectOneStep([&] { model->cmdCreateDiagram(&fourth); }), "PWCMDCreateDiagram");
    // The index is that after the move: from diagram, second, third, fourth the first is taken out
    // and lands at 2, which gives second, third, diagram, fourth.
    EXPECT_EQ(expectOneStep([&] { model->cmdSetIndexOfDiagram(diagram, 2); }), "PWCMDSetDiagramIndex");
    // Compared by pointer, after each step was undone and redone: redo has to bring back the very
    // object that `fourth` points to, not an equal one.
    EXPECT_THAT(diagrams, ElementsAre(second, third, diagram, fourth));
    EXPECT_EQ(expectOneStep([&] { model->cmdDeleteDiagram(diagram); }), "PWCMDDeleteDiagram");

    // The deleted diagram can still come back by undo, but the model no longer lists it. Both
    // calls are refused and record nothing, so the count stays at 3.
    EXPECT_EQ(model->cmdDeleteDiagram(diagram), PWStatusDiagramNotExist);
    EXPECT_EQ(model->cmdSetIndexOfDiagram(diagram, 0), PWStatusDiagramNotExist);
    EXPECT_EQ(model->getUndoCount(), 3);

    // Clearing leaves just the messages of the undo. The diagram is announced before its contents,
    // so a listener knows it when the boxes arrive.
    host.clear();
    model->undo();
    EXPECT_THAT(host.updateKinds(), ElementsAre(PWUpdateDiagramAdded, PWUpdateTableBoxAdded, PWUpdateTableBoxAdded,
                                                PWUpdateLinkedNameAdded, PWUpdateViewBoxAdded));
}

/// A step recorded before a plain addition could bring back a diagram of the name that it takes, and one recorded
/// before a plain removal could change the diagram, which is then the caller's: both let the history go.
TEST_F(ModelDiagramsTest, APlainAdditionOrRemovalOfADiagramLetsTheHistoryGo) {
    ASSERT_EQ(model->cmdDeleteDiagram(third), PWStatusSuccess);
    PWDiagram* again = nullptr;
    ASSERT_EQ(model->createDiagram(&again, "third"), PWStatusSuccess);
    EXPECT_EQ(model->getUndoCount(), 0);
    model->undo();
    // Three less the deleted one plus the new one. Had the undo still found the deletion, there
    // would be four, two of them named "third".
    EXPECT_EQ(model->numberOfDiagrams(), 3);

    ASSERT_EQ(second->cmdRename("renamed"), PWStatusSuccess);
    ASSERT_EQ(model->removeDiagram(second), PWStatusSuccess);
    // The removed diagram belongs to the caller from here on and is freed at the end of the test.
    // The undo below must not reach it, which its unchanged name shows.
    const std::unique_ptr<PWDiagram> removed(second);
    EXPECT_EQ(model->getUndoCount(), 0);
    model->undo();
    EXPECT_STREQ(removed->getName(), "renamed");
}

TEST_F(ModelDiagramsTest, ANeighbourTakesOverFromTheActiveDiagram) {
    model->setActiveDiagram(second);
    // From diagram, second, third with `second` active, the following one takes over first
    // (`third`), then, as nothing follows, the preceding one (`diagram`), and at last none. The
    // cast gives the braced list one element type.
    for (PWDiagram* next : {third, diagram, static_cast<PWDiagram*>(nullptr)}) {
        model->cmdDeleteDiagram(model->getActiveDiagram());
        EXPECT_EQ(model->getActiveDiagram(), next);
    }
}

TEST_F(ModelDiagramsTest, ActivatingADiagramAnnouncesItsSelection) {
    select({connector, orders});
    host.clear();
    model->setActiveDiagram(diagram, false);
    EXPECT_THAT(host.messages, IsEmpty());

    // The diagram is already active by now, yet a call that asks for the announcement gets it.
    model->setActiveDiagram(diagram, true);
    std::vector<unsigned long> announced;
    for (const auto& message : host.messages) {
        if (message.code == PWMessageSelectionChanged) announced.push_back(message.p1);
    }
    EXPECT_EQ(host.codes().front(), PWMessageActiveDiagramChanged);
    // The connector was selected first but is announced last, so the order is not that of
    // selection. A message with 0 comes ahead of both.
    EXPECT_THAT(announced, ElementsAre(0, asParam1(orders), asParam1(connector)));
}

TEST_F(ModelDiagramsTest, AControlKeepsItsViewOfEachDiagramAndOfThePreview) {
    TestViewer viewer(model.get());
    viewer.setZoomRatio(2);
    viewer.setSheetOrigin({-100, -200});
    viewer.setPWMode(PWModeNote);
    const auto expectRestored = [&](const char* when) {
        EXPECT_EQ(viewer.getZoomRatio(), 2) << when;
        EXPECT_EQ(viewer.getSheetOrigin(), PWMakePoint(-100, -200)) << when;
        EXPECT_EQ(viewer.getPWMode(), PWModeNote) << when;
    };

    // This viewer has not shown `second` yet, so it starts there with zoom 1 and the select mode
    // instead of carrying over 2 and the note mode.
    model->setActiveDiagram(second);
    EXPECT_EQ(viewer.getZoomRatio(), 1);
    EXPECT_EQ(viewer.getPWMode(), PWModeSelect);
    model->setActiveDiagram(diagram);
    expectRestored("after another diagram");

    viewer.setModel(nullptr);
    // Set while detached, so it must not replace the zoom of 2 kept for the diagram.
    viewer.setZoomRatio(0.5);
    viewer.setModel(model.get());
    expectRestored("after attaching again");

    model->backUpForPreview();
    // The preview starts with a view of its own, in hand mode at zoom 1, and leaving it brings
    // back the diagram's.
    model->setPreviewMode(true);
    EXPECT_EQ(viewer.getPWMode(), PWModeHand);
    EXPECT_EQ(viewer.getZoomRatio(), 1);
    model->setPreviewMode(false);
    expectRestored("after the preview");
}

TEST_F(ModelDiagramsTest, ANewControlDoesNotInheritTheViewOfOneThatHadItsAddress) {
    std::optional<TestViewer> viewer(std::in_place, model.get());
    viewer->setZoomRatio(2);
    viewer->setModel(nullptr);
    // An optional holds its value inside itself, so the new viewer is built at the address of the
    // one just destroyed. A view remembered by address alone would come back here as zoom 2.
    viewer.emplace(model.get());
    EXPECT_EQ(viewer->getZoomRatio(), 1);
}

TEST_F(ModelDiagramsTest, SwitchingTheDiagramTakesBackADragUnderWay) {
    TestViewer viewer(model.get());
    const _PWRect frame = orders->getRect();
    viewer.press(frame.origin + _PWPoint{20, 15});
    viewer.dragTo(frame.origin + _PWPoint{80, 95});
    // Makes sure that the drag, by 60 and 80, has moved the box; otherwise the last check would
    // prove nothing.
    ASSERT_NE(orders->getRect(), frame);
    model->setActiveDiagram(second);
    EXPECT_EQ(orders->getRect(), frame);
}

TEST_F(ModelDiagramsTest, ADetachedControlIsLeftAlone) {
    auto viewer = std::make_unique<TestViewer>(model.get());
    viewer->setPreviewPageMode(PWPreviewPageModeFitPage);
    viewer->setModel(nullptr);
    viewer->clearMessages();

    model->backUpForPreview();
    model->setPreviewMode(true);
    EXPECT_THAT(viewer->host.messages, IsEmpty());
    // Destroyed while the model is still in preview mode. The calls below make the model work out
    // its sheet and leave the preview, which must not reach for the viewer that is gone.
    viewer.reset();
    EXPECT_GT(diagram->getSheetSize().height, 1000);
    model->backUpForPreview();
    model->setPreviewMode(false);
}

}  // namespace
}  // namespace plotweave::test
