/*
 * Checks layers, frames on the sheet that carry along what lies wholly inside them. A press begins
 * a drag, each further step moves the layer and its contents, and a release or a cancel ends it.
 * The carried objects and their owner are static members of the layer class, shared by all layers
 * selected at the time, so much of the testing is about moving nothing twice and leaving nothing
 * behind. Some tests call the layer directly, others go through the viewer to include its undo
 * steps.
 */
#include <memory>

#include "plotweave/diagram/ObjectKind.h"
#include "shapes/SheetFixture.h"

namespace plotweave::test {
namespace {

using Objects = PWDiagram::Objects;

class Layer : public SheetFixture {
protected:
    // Lists the frames always in the same order, so two snapshots can be compared as long as no
    // object was added or removed between them.
    std::vector<_PWRect> allFrames() const {
        std::vector<_PWRect> frames;
        for (const PWList<PWDiagramObject>* list :
             {diagram->getGroups(), diagram->getShapes(), diagram->getRelations()}) {
            for (const PWDiagramObject* object : *list) frames.push_back(object->getRect());
        }
        return frames;
    }

    // Takes no layer, because the drag belongs to all selected ones together.
    static Objects movedByDrag() {
        Objects moved;
        PWDiagramLayer::getRelatedObjectsOfSelectedLayers(moved);
        return moved;
    }

    // Lies in the free lower left part of the layer, clear of the inner layers and the objects
    // that the tests add, so the viewer finds the layer itself there.
    static constexpr _PWPoint kGrip = {70, 500};
    PWDiagramLayer* layer = addLayer(PWMakeRect(50, 0, 550, 600));
};

// Without a grid the odd position stays as given. With it 13 and 17 become 10 and 20, the width of
// 30 is raised to the minimum of 100, and the height of 111 goes up to 120 although 110 is nearer.
TEST_F(Layer, AnEmptyRectangleGivesTheDefaultSize) {
    EXPECT_EQ(addLayer(PWMakeRect(13, 17, 0, 0))->getRect(), PWMakeRect(13, 17, 400, 300));
    model.setSnapToGrid(true);
    EXPECT_EQ(addLayer(PWMakeRect(13, 17, 30, 111))->getRect(), PWMakeRect(10, 20, 100, 120));
}

// A layer with the very same frame is not inside, while one that merely shares the left and top
// edges is. The note sticks out and is left behind. A connector counts with its name even though
// only its source box lies in the layer.
TEST_F(Layer, HoldsWhatLiesWhollyInsideAndMarksNothing) {
    addLayer(layer->getRect());
    addNote({500, 100});
    PWDiagramLayer* inner = addLayer(PWMakeRect(50, 0, 100, 100));
    PWDiagramRelation* connector = addConnectedBoxes({100, 200}, {700, 200});

    Objects related;
    layer->getRelatedObjects(related);
    EXPECT_EQ(related, (Objects{inner, connector->getSourceDTable(), connector->getLinkedName(), connector}));
    // Asking for the contents must not mark them as being moved; only a drag may do that.
    EXPECT_EQ(connector->getSourceDTable()->getMovingLayer(), nullptr);
}

// The figure lies in both the inner and the outer layer, so it could be found twice and end up at
// 80, 60 instead of 40, 30.
TEST_F(Layer, ADragCarriesEachThingOnceAndCancellingPutsAllBack) {
    PWDiagramLayer* inner = addLayer(PWMakeRect(60, 10, 200, 200));
    PWDiagramShape* figure = addFigure(PWDiagramShapeTypeCloud, {100, 50});
    PWDiagramLine* line = addLine({{100, 450}, {300, 480}});
    PWDiagramRelation* connector = addConnectedBoxes({100, 250}, {800, 250});
    const Objects carried = {inner, figure, figure->getLinkedName(), line, connector->getSourceDTable()};
    const std::vector<_PWRect> before = allFrames();
    const auto routed = connector->getVertices();
    const _PWRect connectorName = connector->getLinkedName()->getRect();

    press(layer, kGrip);
    dragTo(layer, kGrip + _PWPoint{20, 10});
    // Offsets are measured from the press, not from the last step: 20, 10 and then 40, 30 must not
    // add up to 60, 40.
    dragTo(layer, kGrip + _PWPoint{40, 30});
    for (const PWDiagramObject* object : carried) {
        EXPECT_EQ(object->getRect(), PWOffsetRect(object->getOriginalRect(), 40, 30)) << object->getName();
    }
    // The target box stays outside, so only the end at the carried box moves. The connector itself
    // is not in the list of carried objects.
    EXPECT_EQ(connector->getVertices(), (Points{routed.front() + _PWPoint{40, 30}, routed.back()}));
    EXPECT_EQ(connector->getLinkedName()->getRect(), PWOffsetRect(connectorName, 40, 30));
    EXPECT_EQ(movedByDrag(), carried);

    layer->resetActions();
    EXPECT_EQ(allFrames(), before);
    // The drag is already cancelled, so this release must move nothing and only has to leave the
    // shared state empty.
    release(layer, kGrip);
    EXPECT_EQ(PWDiagramLayer::m_relatedObjectsOwner, nullptr);
    EXPECT_EQ(figure->getMovingLayer(), nullptr);
}

/// After the release, the frames that the press saved are no longer there to put back: a later cancel of any carried
/// object leaves everything where the drag took it.
TEST_F(Layer, ACancelAfterTheReleasePutsNothingCarriedBack) {
    PWDiagramShape* figure = addFigure(PWDiagramShapeTypeCloud, {100, 50});
    PWDiagramLine* line = addLine({{100, 450}, {300, 480}});
    PWDiagramRelation* connector = addConnectedBoxes({100, 250}, {800, 250});
    const Objects told = {figure,    figure->getLinkedName(),    line,
                          connector, connector->getLinkedName(), connector->getSourceDTable()};

    press(layer, kGrip);
    dragTo(layer, kGrip + _PWPoint{40, 30});
    release(layer, kGrip + _PWPoint{40, 30});
    const std::vector<_PWRect> dragged = allFrames();
    const auto routed = connector->getVertices();
    // The frames are compared after each cancel, not once at the end, so a failure names the
    // object that moved something.
    for (PWDiagramObject* object : told) {
        object->resetActions();
        EXPECT_EQ(allFrames(), dragged) << object->getName();
        EXPECT_EQ(connector->getVertices(), routed) << object->getName();
    }
}

TEST_F(Layer, ADragInTheViewerIsOneStepThatUndoAndRedoRepeatExactly) {
    addLayer(PWMakeRect(60, 10, 200, 200));
    addFigure(PWDiagramShapeTypeCloud, {100, 50});
    // The cloud is 60 high and ends at 540 + 60 = 600, exactly on the layer's lower edge. It is
    // carried, while its name below lies outside, and undo has to bring both back.
    const PWDiagramShape* namedOutside = addFigure(PWDiagramShapeTypeCloud, {300, 540});
    ASSERT_FALSE(PWContainsRect(layer->getRect(), namedOutside->getLinkedName()->getRect()));
    addArrow({{100, 450}, {300, 480}});
    const PWDiagramRelation* connector = addConnectedBoxes({100, 250}, {800, 250});
    const std::vector<_PWRect> before = allFrames();
    const _PWRect name = connector->getLinkedName()->getRect();

    viewer.press(kGrip);
    viewer.dragTo(kGrip + _PWPoint{40, 30});
    // Escape ends the drag while the button is still down; the release after it must neither move
    // anything nor add an undo step.
    viewer.typeKey(PWKeyEscape);
    viewer.release(kGrip + _PWPoint{40, 30});
    EXPECT_EQ(allFrames(), before);

    viewer.drag(kGrip, kGrip + _PWPoint{40, 30});
    EXPECT_EQ(connector->getLinkedName()->getRect(), PWOffsetRect(name, 40, 30));
    const std::vector<_PWRect> after = allFrames();
    ASSERT_EQ(undoSteps(), 1);
    model.undo();
    EXPECT_EQ(allFrames(), before);
    model.redo();
    EXPECT_EQ(allFrames(), after);
}

// Each layer holds one of the two boxes. Both ends must shift once by the offset, neither staying
// behind nor moving once per layer.
TEST_F(Layer, TwoSelectedLayersKeepTheirConnectorOnBothBoxesFromTheFirstStep) {
    PWDiagramLayer* second = addLayer(PWMakeRect(650, 0, 350, 600));
    PWDiagramRelation* connector = addConnectedBoxes({700, 250}, {100, 250});
    const auto routed = connector->getVertices();
    const _PWPoint offset = {20, 10};
    press(layer, kGrip);
    // The grip lies outside this layer, which starts at 650. That does no harm, as the event goes
    // straight to the given object and only the distance dragged matters.
    press(second, kGrip);
    dragTo(layer, kGrip + offset);
    dragTo(second, kGrip + offset);
    EXPECT_EQ(connector->getVertices(), (Points{routed.front() + offset, routed.back() + offset}));
}

// With both layers selected, the outer one must not carry the inner one too: 60 + 20 is 80, and a
// second move would make it 100. The note lies in both and still moves once, from 70 to 90.
TEST_F(Layer, ASelectedInnerLayerMovesByItself) {
    PWDiagramLayer* inner = addLayer(PWMakeRect(60, 10, 200, 200));
    PWDiagramNote* note = addNote({70, 20});
    press(layer, kGrip);
    press(inner, kGrip);
    dragTo(layer, kGrip + _PWPoint{20, 0});
    dragTo(inner, kGrip + _PWPoint{20, 0});
    EXPECT_EQ(PWMinX(inner->getRect()), 80);
    EXPECT_EQ(PWMinX(note->getRect()), 90);
    EXPECT_EQ(movedByDrag(), Objects{note});
}

TEST_F(Layer, ObjectsRemovedDuringADragLeaveIt) {
    PWDiagramNote* removed = addNote({100, 100});
    PWDiagramNote* kept = addNote({300, 100});
    // None is no part of a drag, under way or not.
    PWDiagramLayer::forgetObject(nullptr);
    press(layer, kGrip);
    PWDiagramLayer::forgetObject(nullptr);
    // Removal has to take the note out of the running drag, or the next step would move an object
    // that is already deleted.
    diagram->removeDiagramObject(removed);
    delete removed;
    dragTo(layer, kGrip + _PWPoint{20, 0});
    EXPECT_EQ(movedByDrag(), Objects{kept});

    // Removing the dragged layer itself ends the drag for all, including the marks on its
    // contents. The diagram no longer owns the layer then, so the test has to delete it.
    diagram->removeDiagramObject(layer);
    const std::unique_ptr<PWDiagramLayer> owner(layer);
    EXPECT_EQ(PWDiagramLayer::m_relatedObjectsOwner, nullptr);
    EXPECT_TRUE(PWDiagramLayer::m_relatedObjects.empty());
    EXPECT_EQ(kept->getMovingLayer(), nullptr);
}

TEST_F(Layer, FitsAroundItsContentsButNotTheirConnectors) {
    // An empty layer has nothing to fit around and keeps its size, without an undo step.
    layer->cmdSizeToFit();
    EXPECT_EQ(undoSteps(), 0);

    PWDiagramRelation* connector = addConnectedBoxes({100, 200}, {800, 500});
    const _PWRect contents =
        PWUnionRect(connector->getSourceDTable()->getRect(), connector->getLinkedName()->getRect());
    // A negative inset widens the frame, here by 20 on each side.
    const _PWRect snug = PWInsetRect(contents, -20, -20);
    // Above that margin the title needs the height of its font plus 14. The classic notation has
    // no title, so there the frame is the margin alone.
    const int title = PWText::getWpHeight(layer->getFontName(), layer->getFontSize(), false, false) + 14;
    layer->cmdSizeToFit();
    EXPECT_EQ(layer->getRect(), rectFromEdges(PWMinX(snug), PWMinY(snug) - title, PWMaxX(snug), PWMaxY(snug)));

    diagram->setDiagramNotation(PWDiagramNotationClassic);
    layer->cmdSizeToFit();
    EXPECT_EQ(layer->getRect(), snug);
}

// The line starts at 5, too high for a margin of 20 and a title above it. The layer cannot go
// above 0, so the contents move down instead, all by the same amount.
TEST_F(Layer, FittingAtTheSheetsEdgeShiftsAllContentsOnceInOneStep) {
    PWDiagramLine* line = addLine({{100, 5}, {300, 40}});
    PWDiagramRelation* connector = addConnectedBoxes({100, 200}, {800, 200});
    const std::vector<_PWRect> before = allFrames();
    const _PWRect name = connector->getLinkedName()->getRect();

    layer->cmdSizeToFit();
    const int shift = line->getVertexPointAtIndex(0).y - 5;
    EXPECT_GT(shift, 20);
    EXPECT_EQ(PWMinY(layer->getRect()), 0);
    EXPECT_EQ(PWMinY(connector->getSourceDTable()->getRect()), 200 + shift);
    // The name could be shifted by itself and again with its connector; it must move once.
    EXPECT_EQ(connector->getLinkedName()->getRect(), PWOffsetRect(name, 0, shift));

    const std::vector<_PWRect> after = allFrames();
    ASSERT_EQ(undoSteps(), 1);
    // The step holds the line's old vertices: a later cancel of the line has none to put back.
    line->resetActions();
    EXPECT_EQ(allFrames(), after);
    model.undo();
    EXPECT_EQ(allFrames(), before);
    model.redo();
    EXPECT_EQ(allFrames(), after);
}

// The first click on the title merely selects the layer, and the second falls elsewhere, so no
// timer is waiting. Only a click on the title of a layer that is already selected starts one.
TEST_F(Layer, ASecondClickOnTheTitleEditsTheName) {
    const _PWPoint title = {70, 15};
    for (const _PWPoint point : {title, kGrip}) {
        press(layer, point);
        release(layer, point);
    }
    EXPECT_FALSE(TestViewer::fireEditTimer());
    press(layer, title);
    release(layer, title);
    ASSERT_TRUE(TestViewer::fireEditTimer());
    EXPECT_TRUE(layer->isEditing());

    // An empty name is refused and leaves no undo step, which is why the count at the end is 1.
    EXPECT_EQ(layer->endEdit(&viewer, "", 0), PWStatusNewNameCannotBeEmpty);
    layer->keyDown(keyEvent(PWKeyEdit));
    EXPECT_EQ(layer->endEdit(&viewer, "Billing", 0), PWStatusSuccess);
    EXPECT_EQ(layer->getName(), "Billing");
    EXPECT_EQ(undoSteps(), 1);
}

// The point lies on the title's tab near the upper left corner. Without a title it has the same
// colour as the middle of the layer, and a call to edit the name does nothing.
TEST_F(Layer, TheClassicNotationHasNoTitle) {
    const _PWPoint onTab = {58, 9};
    EXPECT_PRED3(isNear, render(layer).at(onTab), toRgb(kDefaultLayerColor), 1);
    diagram->setDiagramNotation(PWDiagramNotationClassic);
    EXPECT_EQ(render(layer).at(onTab), render(layer).at({300, 300}));
    layer->editName(&viewer, false);
    EXPECT_FALSE(layer->isEditing());
}

}  // namespace
}  // namespace plotweave::test
