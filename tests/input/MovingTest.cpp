/*
 * Drives a small diagram through a test viewer's mouse and keyboard and checks what reaches the
 * undo history. The first fixture adds its objects to the shared desk, resets the history, and
 * supplies a table of drags, each with the command name it must record. Actions are wrapped in
 * helpers that expect either a recorded step, whose name some tests compare, or no change. Objects
 * move while a drag runs, so tests keep the starting positions they need before pressing. The last
 * two tests use the plain desk for distributing and stacking.
 */
#include <array>
#include <climits>
#include <functional>

#include "input/Desk.h"
#include "plotweave/model/column/PWModelField.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;

/// Adds to the design a parallel connector with a bend, a loop, a named figure, an arrow, and a layer around the
/// customer.
class Moving : public Desk {
protected:
    // The member initializers below have already built the objects when this body runs. The reset
    // comes last, so that the bend and the visible name belong to the starting state and are not
    // steps that a test could undo.
    Moving() {
        parallel->cmdAddVertice({320, 300}, 1);
        figure->getLinkedName()->setVisible(true);
        model->getUndoManager()->reset(diagram);
    }

    // `from` is a function because the drags of one table run one after another: the grabbing
    // point has to be read when its turn comes, after earlier drags have moved the object.
    // `description` is the name of the command that the drag must record.
    struct Drag {
        const char* description;
        PWDiagram::Objects selected;
        std::function<_PWPoint()> from;
        _PWPoint offset;
    };

    std::vector<Drag> drags() {
        const auto center = [](PWDiagramObject* object) { return [object] { return centerOf(object); }; };
        const auto corner = [](PWDiagramObject* object) { return [object] { return cornerOf(object); }; };
        // With the layer where the fixture puts it, this is (20, 20) + (40, 340) = (60, 360), near
        // the bottom of its 400 units of height. The expected command is the one for several
        // objects, since the customer inside goes along.
        const auto onLayer = [this] { return layer->getRect().origin + _PWPoint{40, 340}; };
        PWDiagramObject* name = parallel->getLinkedName();
        return {
            {"PWCMDMoveDiagramObjects", {}, onLayer, {12, 15}},
            {"PWCMDMoveDiagramTable", {}, center(orders), {33, 47}},
            {"PWCMDMoveDiagramView", {}, center(viewBox), {-20, 400}},
            {"PWCMDMoveDiagramObjects", {customer, orders, parallel, name}, center(orders), {10, 20}},
            {"PWCMDMoveDiagramObjects", {orders, name}, center(orders), {10, 20}},
            {"PWCMDMoveDiagramLabel", {}, center(name), {0, -60}},
            {"PWCMDMoveDiagramRectangle", {}, center(figure), {-500, 30}},
            {"PWCMDMoveDiagramArrow",
             {},
             [this] {
                 // The middle of the arrow's first segment: (400, 500) + (50, 30) = (450, 530),
                 // halfway to the vertex at (500, 560). A press between vertices moves the whole
                 // arrow, while a press on vertex 1 of the selected arrow, as in the next entry,
                 // changes that vertex.
                 return arrow->getVertexPointAtIndex(0) + _PWPoint{50, 30};
             },
             {-40, 150}},
            {"PWCMDChangeArrowVertices", {arrow}, [this] { return arrow->getVertexPointAtIndex(1); }, {0, 50}},
            {"PWCMDChangeForeignKeyVertices", {parallel}, [this] { return parallel->getVertices()[1]; }, {0, 70}},
            {"PWCMDResizeDiagramTable", {orders, customer}, corner(orders), {-60, -110}},
            {"PWCMDResizeDiagramView", {viewBox}, corner(viewBox), {30, -90}},
            {"PWCMDResizeDiagramRectangle", {figure}, corner(figure), {40, 40}},
            // The names beside the box are stopped by the edge of the sheet.
            {"PWCMDMoveDiagramTable", {}, center(orders), {-520, -200}},
        };
    }

    // The order of these members matters: each initializer edits the diagram as it runs, so the
    // connectors come before the figure, the arrow and the layer. `orders` and `customer` come
    // from the base class, which is complete by then.
    PWDiagramRelation* parallel = relate(orders, customer);
    PWDiagramRelation* loop = relate(orders, orders);
    PWDiagramShape* figure = addFigure({100, 550});
    PWDiagramArrow* arrow = addArrow({{400, 500}, {500, 560}, {600, 500}});
    PWDiagramLayer* layer = addLayer(PWMakeRect(20, 20, 260, 400));
};

TEST_F(Moving, EachDragIsOneExactStep) {
    for (const bool snap : {false, true}) {
        model->setSnapToGrid(snap);
        for (const Drag& drag : drags()) {
            // The vertical offset tells entries with the same command name apart: the two table
            // moves show 47 and -200.
            SCOPED_TRACE(testing::Message() << drag.description << " by " << drag.offset.y << ", snapping " << snap);
            select(drag.selected);
            EXPECT_EQ(expectCleanStep([&] { dragBy(drag.from(), drag.offset); }), drag.description);
        }
        model->gotoCommand(nullptr);
    }
}

TEST_F(Moving, EscapeOrUndoInMidDragRestoresAllAndRecordsNothing) {
    for (const bool byEscape : {true, false}) {
        for (const Drag& drag : drags()) {
            SCOPED_TRACE(testing::Message() << drag.description << " by " << drag.offset.y << ", Escape " << byEscape);
            select(drag.selected);
            expectNoChange([&] {
                const std::string before = snapshot(*model);
                // Kept by value, because `drag.from()` would follow the object once the drag has
                // moved it.
                const _PWPoint from = drag.from();
                beginDrag(from, drag.offset);
                // Without this check a drag that did nothing would pass, since the surrounding
                // helper expects no change.
                EXPECT_NE(snapshot(*model), before);
                expectTidy("in mid-drag");
                byEscape ? viewer.typeKey(PWKeyEscape) : model->undo();
                // The button is still down after the cancel. Further movement and the release must
                // not take the drag up again or record it.
                viewer.dragTo(from + _PWPoint{70, 70});
                viewer.release(from + _PWPoint{70, 70});
            });
        }
    }
}

TEST_F(Moving, EverythingDraggedTogetherMovesByTheSameAmount) {
    PWDiagramObject* name = parallel->getLinkedName();
    for (const bool byName : {false, true}) {
        select({});
        // Selecting everything makes the connector, its name and both boxes part of one drag. The
        // name and the bend could each be moved twice, once for themselves and once with what they
        // belong to.
        viewer.typeKey('a', PWModifierCommand);
        const _PWPoint nameBefore = name->getRect().origin;
        const _PWPoint bendBefore = parallel->getVertices()[1];
        // Messages from selecting are dropped here, so that the count below covers the drag alone.
        host.clear();
        expectOneStep([&] {
            dragBy(centerOf(byName ? name : orders), {30, 40});
            EXPECT_EQ(host.count(PWMessagePropertiesChanged), 2) << "one for each step of the drag";
        });
        EXPECT_EQ(name->getRect().origin - nameBefore, PWMakePoint(30, 40));
        EXPECT_EQ(parallel->getVertices()[1] - bendBefore, PWMakePoint(30, 40));
    }
}

/// A host may keep what `getVerticeAtIndex` gives while the boxes of the connector move: by a drag of one of them, of
/// all, and of one that Escape cancels, the vertices change in place.
TEST_F(Moving, AVertexStaysWhereItLiesInMemoryWhileItsBoxesMove) {
    // Index 0 and 2 are the ends and 1 is the bend that the fixture inserted. The addresses are
    // compared rather than the points, whose values are meant to change with the drag.
    const std::array<const _PWPoint*, 3> vertices{parallel->getVerticeAtIndex(0), parallel->getVerticeAtIndex(1),
                                                  parallel->getVerticeAtIndex(2)};
    const auto stayed = [&] {
        for (int i = 0; i < 3; ++i) {
            if (parallel->getVerticeAtIndex(i) != vertices[i]) return false;
        }
        return true;
    };
    dragBy(centerOf(orders), {30, 40});
    EXPECT_TRUE(stayed()) << "one box";
    viewer.typeKey('a', PWModifierCommand);
    dragBy(centerOf(orders), {-20, 10});
    EXPECT_TRUE(stayed()) << "all";
    beginDrag(centerOf(customer), {25, 5});
    viewer.typeKey(PWKeyEscape);
    viewer.release(centerOf(customer));
    EXPECT_TRUE(stayed()) << "cancelled";
}

TEST_F(Moving, AnObjectThatJoinsByItsHandleMovesWithTheOthers) {
    select({orders});
    const _PWRect before = orders->getRect();
    // The press lands on the corner of a figure that is not selected. With Command held it joins
    // the figure to the selection and moves it, instead of resizing, so the orders box must shift
    // by the same (20, 30).
    expectCleanStep([&] { dragBy(cornerOf(figure), {20, 30}, PWModifierCommand); });
    EXPECT_EQ(orders->getRect(), PWOffsetRect(before, 20, 30));
}

TEST_F(Moving, AGestureIsRecordedHoweverItEnds) {
    // Each ending receives the point that the drag has reached and finishes the gesture in another
    // way than a plain release. The first one switches the tool by key in mid-drag, and sets the
    // select mode again so that the next ending starts from it.
    const std::function<void(_PWPoint)> endings[] = {
        [&](_PWPoint point) {
            viewer.typeKey('n');
            viewer.dragTo(point);
            viewer.release(point);
            viewer.setPWMode(PWModeSelect);
        },
        [&](_PWPoint point) { viewer.mouseUp(viewer.eventAt(PWEventRightMouseUp, point)); },
        [&](_PWPoint point) { viewer.rightClick(point); },
        [&](_PWPoint) {
            viewer.click({900, 750});
        },
        [&](_PWPoint point) {
            diagram->unselectAll();
            viewer.release(point);
        },
    };
    for (const auto& end : endings) {
        // Read anew for each ending, as the previous one left the box 20 units lower.
        const _PWPoint from = centerOf(orders);
        EXPECT_EQ(expectCleanStep([&] {
                      beginDrag(from, {0, 20});
                      end(from + _PWPoint{0, 20});
                  }),
                  "PWCMDMoveDiagramTable");
    }
}

TEST_F(Moving, AResizeThatComesBackLeavesTheConnectorsAsTheyWere) {
    select({orders});
    expectNoChange([&] {
        const _PWPoint corner = cornerOf(orders);
        beginDrag(corner, {-100, -140});
        viewer.dragTo(corner);
        viewer.release(corner);
    });
}

TEST_F(Moving, ADragThatComesBackFromTheEdgeLeavesTheNamesWhereTheyWere) {
    expectNoChange([&] {
        const _PWPoint from = centerOf(orders);
        // A name near the left edge is stopped there while the pointer goes on. With room for 100
        // units it halts at 0; adding the 450 of the way back to that would put it at 450 instead
        // of 100. The result has to depend on where the drag began.
        beginDrag(from, {-450, 0});
        viewer.dragTo(from);
        viewer.release(from);
    });
}

/// A box that the edge of the sheet holds back while the others move on is hovered as the pointer comes over it.
/// The pointer may lie anywhere that a host's coordinates reach, far past the window on either side.
TEST_F(Moving, ADragToTheEndsOfTheCoordinatesStaysWithinTheSheet) {
    const _PWPoint empty{900, 1200};
    const struct {
        const char* gesture;
        PWMode tool;
        _PWPoint from;
    } cases[] = {
        {"a box moved", PWModeSelect, centerOf(orders)},
        {"a band drawn", PWModeSelect, empty},
        {"the sheet panned", PWModeHand, empty},
        {"a layer drawn", PWModeLayer, empty},
    };
    for (const auto& c : cases) {
        viewer.setPWMode(c.tool);
        viewer.press(c.from);
        // Jumping between the ends makes the distance between two events 4294967295, more than an
        // `int` can hold, so a plain subtraction of the two points would overflow.
        for (const int end : {INT_MAX, INT_MIN, INT_MAX, INT_MIN}) {
            _PWEvent drag = viewer.eventAt(PWEventLeftMouseDragged, c.from);
            drag.point = {end, end};
            viewer.mouseMove(drag);
        }
        viewer.release(c.from);
        // Layers are kept in the groups, apart from the shapes, so both lists are needed to cover
        // every frame. Connectors are in neither.
        for (const PWList<PWDiagramObject>* list : {diagram->getShapes(), diagram->getGroups()}) {
            for (const PWDiagramObject* object : *list) {
                EXPECT_TRUE(PWContainsRect(diagram->getSheetRect(), object->getRect())) << c.gesture;
            }
        }
    }
}

TEST_F(Moving, ABoxHeldBackByTheEdgeHintsAtTheRowThatThePointerReaches) {
    const _PWSize size = customer->getRect().size;
    orders->setRect({{size.width + 150, 300}, orders->getRect().size});
    // The customer's second row level with the middle of the orders.
    int rise = 0;
    while (customer->getColumnIndexAtPt({PWMidX(customer->getRect()), PWMinY(customer->getRect()) + rise}) != 1) ++rise;
    // `rise` is the distance from the customer's top to the first point of its second row.
    // Subtracting it from the middle of the orders puts that row level with the pointer; with a
    // middle of 350 and a rise of 40, the top goes to 310.
    customer->setRect({{30, PWMidY(orders->getRect()) - rise}, size});
    select({orders, customer});
    const _PWPoint from = centerOf(orders);
    // The drag is horizontal and takes the orders left by 160 plus half their width. The customer
    // has 30 units of room, so it stops at 0 and spans up to `size.width`, which leaves the
    // pointer 10 units inside its right side.
    const _PWPoint to = {size.width - 10, from.y};
    const _PWPoint ordersBefore = orders->getRect().origin;
    beginDrag(from, to - from);
    EXPECT_EQ(customer->getRect().origin.x, 0);
    EXPECT_EQ(orders->getRect().origin - ordersBefore, to - from);
    EXPECT_EQ(viewer.hintTitle, customer->getFieldAtColumIndex(1)->getName());
    viewer.release(to);
}

TEST_F(Moving, ConnectorsFollowTheKeyThatKeepsTheProportions) {
    select({orders});
    const _PWPoint to = cornerOf(orders) + _PWPoint{80, 0};
    beginDrag(cornerOf(orders), {80, 0});
    _PWEvent key = viewer.eventAt(PWEventKeyDown, to);
    key.key = PWKeyConstrain;
    // The pointer stays where it is, so the key alone has to recompute the size and bring the
    // connectors along. The pointer widened the box by 80 and added no height, and with the
    // proportions kept the original size must return.
    viewer.keyDown(key);
    EXPECT_EQ(orders->getRect().size, orders->getOriginalRect().size);
    EXPECT_TRUE(connectorsAreOnTheirBoxes());
}

TEST_F(Moving, DeletingInMidDragDeletesFromWhereTheDragBegan) {
    expectCleanStep([&] {
        beginDrag(centerOf(orders), {50, 200});
        // The table goes while its box is still being dragged. The move and the release that
        // follow find no box to act on, and must add nothing to the deletion.
        model->cmdDeleteModelTable(design.orders);
        viewer.dragTo({600, 600});
        viewer.release({600, 600});
    });
}

TEST_F(Moving, ALabelBelowItsMinimumSizeGetsItsFrameBack) {
    PWDiagramLabel* label = nullptr;
    diagram->createDiagramLabel(&label, {600, 650}, "label");
    label->setFontSize(40);
    expectCleanStep([&] { dragBy(centerOf(label), {20, 20}); });
}

TEST_F(Moving, ArrowKeysMoveTheSelectionUpToTheEdge) {
    PWDiagramObject* note = addNote(PWMakeRect(15, 700, 100, 60));
    select({note, orders});
    const int boxLeft = PWMinX(orders->getRect());
    // The note starts at 15. A plain key moves it 10 to 5, Shift moves it 1 to 4, and the last
    // plain key has 4 units left and stops at 0.
    const std::pair<std::uint32_t, int> steps[] = {{0, 5}, {PWModifierShift, 4}, {0, 0}};
    for (const auto& step : steps) {
        EXPECT_EQ(expectCleanStep([&] { viewer.typeKey(PWKeyLeft, step.first); }), "PWCMDMoveDiagramObjects");
        EXPECT_EQ(PWMinX(note->getRect()), step.second);
        // The box has room to go on, but it moves by the shortened amount too, so that the
        // distance between the two stays as it was.
        EXPECT_EQ(PWMinX(orders->getRect()), boxLeft - 15 + step.second);
    }
    expectNoChange([&] { viewer.typeKey(PWKeyLeft); });

    // The margin of this connector already passes the edge.
    parallel->cmdAddVertice({2, 400}, 1);
    select({orders, parallel});
    expectNoChange([&] { viewer.typeKey(PWKeyLeft); });
}

TEST_F(Moving, ArrowKeysMoveEachThingOnce) {
    PWDiagramObject* name = parallel->getLinkedName();
    // Several of these also move with another one: the customer with its layer, the names with
    // their owners, the connector with its boxes. A thing moved for both reasons would end up 20
    // units lower instead of 10.
    const PWDiagram::Objects watched = {layer, customer, orders, name, figure, figure->getLinkedName(),
                                        arrow, parallel};
    select(watched);
    std::vector<_PWRect> before;
    for (const PWDiagramObject* object : watched) before.push_back(object->getRect());
    expectCleanStep([&] { viewer.typeKey(PWKeyDown); });
    for (std::size_t i = 0; i < watched.size(); ++i)
        EXPECT_EQ(watched[i]->getRect(), PWOffsetRect(before[i], 0, 10)) << i;

    select({layer});
    expectCleanStep([&] { viewer.typeKey(PWKeyRight); });
    // `before[1]` is the customer, by its place in `watched`. It was taken before both keys, hence
    // 10 down from the first and 10 right from the second, though this time the layer alone is
    // selected.
    EXPECT_EQ(customer->getRect(), PWOffsetRect(before[1], 10, 10));
}

TEST_F(Moving, ArrowKeysResizeDownToTheMinimum) {
    select({customer, orders, arrow, parallel});
    for (const int key : {PWKeyRight, PWKeyUp}) {
        EXPECT_EQ(expectCleanStep([&] { viewer.typeKey(key, PWModifierCommand); }), "PWCMDResizeDiagramObjects");
    }
    // The width is 4 above the minimum of 30, so the next key can take just those 4 units, and the
    // one after it has nothing to change or record.
    figure->setSize({34, 100});
    select({figure});
    EXPECT_EQ(expectCleanStep([&] { viewer.typeKey(PWKeyLeft, PWModifierCommand); }), "PWCMDResizeDiagramRectangle");
    EXPECT_EQ(figure->getRect().size, PWMakeSize(30, 100));
    expectNoChange([&] { viewer.typeKey(PWKeyLeft, PWModifierCommand); });
}

TEST_F(Moving, AligningKeepsConnectorsAndNamesRight) {
    PWDiagramObject* name = parallel->getLinkedName();
    for (const auto direction : {PWObjectAlignLeft, PWObjectAlignCenterX, PWObjectAlignRight, PWObjectAlignTop,
                                 PWObjectAlignCenterY, PWObjectAlignBottom}) {
        select({orders, viewBox, figure, arrow, parallel, name});
        EXPECT_EQ(expectCleanStep([&] { diagram->cmdAlignSelectedObjects(direction); }), "PWCMDAlignDiagramObjects");
        // The direction serves as the index, so the array must keep the order of the enumerators'
        // values: left, center and right, then top, center and bottom.
        const auto measure = std::array{PWMinX, PWMidX, PWMaxX, PWMinY, PWMidY, PWMaxY}[direction];
        for (const PWDiagramObject* object : diagram->getSelectedShapes()) {
            EXPECT_EQ(measure(object->getRect()), measure(orders->getRect())) << direction << object->getName();
        }
        // Takes the alignment back, so that each direction starts from the same layout.
        model->undo();
    }

    // A selected name that is aligned already stays while its figure moves.
    figure->getLinkedName()->setOrigin({10, 700});
    select({figure, figure->getLinkedName()});
    expectCleanStep([&] { diagram->cmdAlignSelectedObjects(PWObjectAlignLeft); });
    EXPECT_EQ(figure->getLinkedName()->getRect().origin, PWMakePoint(10, 700));

    select({orders, name});
    expectNoChange([&] { diagram->cmdAlignSelectedObjects(PWObjectAlignTop); });
}

using Arranging = Desk;

// The figures are 100, 50 and 100 long. From 0 to 401 they leave 251 units for two gaps, and the
// direction decides which gap gets the odd one: 226 for left, 225 for down. A fixed spacing of 20
// gives 30, 30 + 100 + 20 = 150 and 150 + 50 + 20 = 220. With -10 to the right the last figure
// stays at 300, and the others overlap by 10: 260 and 170.
TEST_F(Arranging, DistributingSpacesByGapsOrCenters) {
    const struct {
        PWDirection direction;
        int spacing;
        std::array<int, 3> from;
        std::array<int, 3> to;
    } cases[] = {
        {PWDirectionLeft, PWSpacingAutomatic, {0, 150, 400}, {0, 225, 400}},
        {PWDirectionRight, PWSpacingAutomatic, {0, 150, 400}, {0, 225, 400}},
        {PWDirectionLeft, PWSpacingEqualGaps, {0, 150, 401}, {0, 226, 401}},
        {PWDirectionDown, PWSpacingEqualGaps, {0, 150, 401}, {0, 225, 401}},
        {PWDirectionUp, PWSpacingAutomatic, {0, 10, 100}, {0, 75, 100}},
        {PWDirectionUp, 20, {30, 30, 30}, {30, 150, 220}},
        {PWDirectionRight, -10, {300, 300, 300}, {170, 260, 300}},
    };
    const PWDiagram::Objects figures = {addFigure({}), addFigure({}), addFigure({})};
    select(figures);
    for (const auto& each : cases) {
        const bool across = each.direction == PWDirectionLeft || each.direction == PWDirectionRight;
        const auto frame = [across](std::size_t index, int start) {
            const int length = index == 1 ? 50 : 100;
            return across ? PWMakeRect(start, 500, length, 50) : PWMakeRect(500, start, 50, length);
        };
        for (std::size_t i = 0; i < figures.size(); ++i) figures[i]->setRect(frame(i, each.from[i]));
        EXPECT_EQ(expectCleanStep([&] { diagram->cmdDistributeSelectedObjects(each.direction, each.spacing); }),
                  "PWCMDDistributeDiagramObjects");
        for (std::size_t i = 0; i < figures.size(); ++i) EXPECT_EQ(figures[i]->getRect(), frame(i, each.to[i]));
    }
    expectNoChange([&] { diagram->cmdDistributeSelectedObjects(PWDirectionNone, 5); });
}

TEST_F(Arranging, ReorderingKeepsTheOrderOfTheSelectionAndPrefersLayers) {
    PWDiagramObject* name = connector->getLinkedName();
    const PWDiagram::Objects before = diagram->getShapes()->toVector();
    select({customer, orders, connector});
    diagram->cmdBringSelectedObjectsToFront();
    // The list runs from back to front, so what is brought forward comes last. The selected
    // connector is not among the shapes and leaves no trace here.
    EXPECT_THAT(*diagram->getShapes(), ElementsAre(name, viewBox, customer, orders));
    EXPECT_EQ(host.historyChanges.back().text, "PWCMDMacroReorderObjectsFront");
    model->undo();
    EXPECT_EQ(diagram->getShapes()->toVector(), before);

    select({orders, viewBox});
    diagram->cmdSendSelectedObjectsToBack();
    EXPECT_THAT(*diagram->getShapes(), ElementsAre(orders, viewBox, customer, name));

    PWDiagramObject* lower = addLayer();
    PWDiagramObject* upper = addLayer(PWMakeRect(25, 425, 200, 200));
    upper->setObjectColor(kBlack);
    select({upper, customer});
    EXPECT_EQ(expectCleanStep([&] { diagram->cmdSendSelectedObjectsToBack(); }), "PWCMDReorderDiagramLayerBack");
    EXPECT_THAT(*diagram->getGroups(), ElementsAre(upper, lower));
    // With a layer in the selection the layers alone are reordered: the customer, though selected,
    // keeps index 2 from the step before.
    EXPECT_EQ(diagram->indexOfDiagramObject(customer), 2);
}

}  // namespace
}  // namespace plotweave::test
