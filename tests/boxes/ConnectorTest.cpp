/*
 * Tests the lines that join boxes: how they are routed, how their ends keep to the boxes, and how
 * bends are added, moved and deleted. Each end lies on a ring 20 outside its box's inner
 * rectangle, unless the edge of the sheet cuts the ring off. Boxes may be moved by commands, plain
 * setters or gestures, and the ends must follow in each case. The tests check this by comparing
 * vertices, by undoing to a snapshot, and by reloading the model and comparing snapshots, since
 * loading puts the ends on their boxes again.
 */
#include <concepts>
#include <functional>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "BoxFixture.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/graphics/PWPaper.h"
#include "support/Design.h"

namespace plotweave::test {
namespace {

/// A connector from the right side of one box to the left side of another: (320, 200) to (580, 200).
class Connector : public BoxFixture {
protected:
    // The boxes are placed before they are connected, because the route is chosen from where they
    // lie when the connector is made.
    Connector() {
        source->setInnerRect(PWMakeRect(100, 100, 200, 200));
        target->setInnerRect(PWMakeRect(600, 100, 200, 200));
        connector = connect(source, target);
    }

    // This is the connector's own list and changes with it. A test that needs the vertices from
    // before an edit copies them into Points first.
    const PWDiagramRelationBase::VertexList& vertices() const { return connector->getVertices(); }
    std::pair<PWDirection, PWDirection> sides() const {
        return {connector->getSourceCardinalPlug()->getPointingDirection(),
                connector->getTargetCardinalPlug()->getPointingDirection()};
    }

    // The inner sides are at 300 and 600, so the ends lie 20 outside them, at 320 and 580, halfway
    // down both boxes.
    const Points straight{{320, 200}, {580, 200}};
    PWDiagramTable* source = addBox("s");
    PWDiagramTable* target = addBox("t");
    PWDiagramRelation* connector = nullptr;
};

TEST_F(Connector, IsRoutedBetweenTheFacingSides) {
    // The source lies in the middle, and the target is placed around it and partly over it. At 19
    // the target's ring would reach -1, off the sheet, and the sides come out as for a target at
    // 100.
    const std::tuple<_PWPoint, PWDirection, PWDirection> cases[] = {
        {{700, 100}, PWDirectionRight, PWDirectionDown}, {{700, 400}, PWDirectionRight, PWDirectionLeft},
        {{700, 700}, PWDirectionRight, PWDirectionUp},   {{400, 100}, PWDirectionUp, PWDirectionDown},
        {{100, 100}, PWDirectionLeft, PWDirectionDown},  {{100, 400}, PWDirectionLeft, PWDirectionRight},
        {{100, 700}, PWDirectionLeft, PWDirectionUp},    {{400, 700}, PWDirectionDown, PWDirectionUp},
        {{410, 410}, PWDirectionDown, PWDirectionUp},    {{19, 700}, PWDirectionLeft, PWDirectionUp},
        {{19, 19}, PWDirectionLeft, PWDirectionDown},
    };
    source->setInnerRect(PWMakeRect(400, 400, 200, 200));
    for (const auto& [origin, sourceSide, targetSide] : cases) {
        target->setInnerRect({origin, {200, 200}});
        // Moving the target takes the ends along but keeps their sides, so the route has to be
        // chosen anew.
        connector->initVertices();
        EXPECT_EQ(sides(), std::pair(sourceSide, targetSide)) << origin;
    }
}

TEST_F(Connector, EndsOnOneSideTakeTurnsAndWrapAround) {
    EXPECT_EQ(vertices(), straight);
    EXPECT_EQ(connector->getDirtyRect(), PWMakeRect(300, 182, 310, 30));
    // The first connector took 200 on this side, so the loop's two ends take the next places, 10
    // apart: 210 and 220.
    EXPECT_EQ(connect(source, source)->getVertices(), (Points{{320, 210}, {320, 220}}));
    PWDiagramRelation* last = connect(source, target);
    // Places are counted for each side of a box separately: the fourth end at the source is at
    // 230, the second at the target at 210.
    EXPECT_EQ(last->getVertices(), (Points{{320, 230}, {580, 210}}));
    // From 290 the next place would be 300, the corner of the box, so the next source end starts
    // again at 110. With the grid on, the target end after 213 lands on 220.
    last->setVertices({{320, 290}, {580, 213}});
    model->setSnapToGrid(true);
    EXPECT_EQ(connect(source, target)->getVertices(), (Points{{320, 110}, {580, 220}}));

    target->setOrigin({diagram->getSheetSize().width - 230, 100});
    // The frame is 210 wide and ends 20 short of the sheet's right edge. That leaves too little
    // room for a loop, so it goes out on the left.
    EXPECT_EQ(connect(target, target)->getSourceCardinalPlug()->getPointingDirection(), PWDirectionLeft);
}

TEST_F(Connector, GivenEndsArePutOnTheRing) {
    // An end keeps its place along the side and is moved across to the ring: (400, 150) becomes
    // (320, 150). A point in the middle of the box goes to the left side, and one beyond the
    // corner keeps its y of 10 there. A point already on the ring stays.
    const std::pair<_PWPoint, _PWPoint> cases[] = {
        {{400, 150}, {320, 150}}, {{150, 10}, {150, 80}}, {{150, 290}, {150, 320}},
        {{200, 200}, {80, 200}},  {{10, 10}, {80, 10}},   {{150, 80}, {150, 80}},
    };
    for (const auto& [given, placed] : cases) {
        connector->setVertices({given, straight[1]});
        EXPECT_EQ(vertices().front(), placed) << given;
    }
    // An empty list gives no ends to place, so the connector is routed afresh.
    connector->setVertices({});
    EXPECT_EQ(vertices(), straight);
}

TEST_F(Connector, ParallelConnectorsKeepTheirDistanceAroundBends) {
    const Points route{{320, 150}, {450, 150}, {450, 250}, {580, 250}};
    // Two connectors share the route, 30 apart, so each lies 15 to one side of it. The first goes
    // from y 150 to 165, and its upright part from x 450 to 435, which keeps it 15 away after the
    // bend too.
    connector->setVertices(route, 2, 0, true);
    EXPECT_EQ(vertices(), (Points{{320, 165}, {435, 165}, {435, 265}, {580, 265}}));
    // The flag tells whether the points run from the source. Here they run from the target, and
    // the vertices still come out with the source end first.
    connector->setVertices({route.rbegin(), route.rend()}, 2, 1, false);
    EXPECT_EQ(vertices(), (Points{{320, 135}, {465, 135}, {465, 235}, {580, 235}}));

    // A place outside the bundle is its nearest line.
    connector->setVertices(route, 2, std::numeric_limits<int>::min(), true);
    EXPECT_EQ(vertices(), (Points{{320, 165}, {435, 165}, {435, 265}, {580, 265}}));
    connector->setVertices({route.rbegin(), route.rend()}, 2, std::numeric_limits<int>::max(), false);
    EXPECT_EQ(vertices(), (Points{{320, 135}, {465, 135}, {465, 235}, {580, 235}}));
}

TEST_F(Connector, FollowsAFrameCommandAndItsUndo) {
    PWDiagramRelation* loop = connect(source, source);
    // Both ends of the loop are on the source box, so its bend has to travel with that box, while
    // a bend between two boxes stays.
    loop->cmdAddVertice({360, 215}, 1);
    PWDiagramView* view = addViewBox("v", "SELECT a FROM s", {100, 500});
    const std::string before = snapshot(*model);

    source->cmdSetObjectRect(PWOffsetRect(source->getRect(), 30, 40));
    // The source end moves by (30, 40) with its box, and the end at the target stays where it was.
    EXPECT_EQ(vertices(), (Points{{350, 240}, straight[1]}));
    EXPECT_EQ(loop->getVertices(), (Points{{350, 250}, {390, 255}, {350, 260}}));
    // The right side is now at 130 + 160 = 290, which puts the end at 310. The box ends at y 230,
    // above the end's old 240, so the end is pulled up to 220, 10 above the corner.
    source->cmdSetObjectRect(source->getRectByInnerRect(PWMakeRect(130, 140, 160, 90)));
    EXPECT_EQ(vertices().front(), (_PWPoint{310, 220}));
    view->cmdSetObjectRect(PWOffsetRect(view->getRect(), 0, 50));
    EXPECT_EQ(diagram->findDiagramViewRelation(view, source)->getVertices().front().y, 534);

    // The history was cleared when the view was added, after the loop got its bend, so going back
    // to its start ends at the snapshot.
    model->gotoCommand(nullptr);
    EXPECT_EQ(snapshot(*model), before);
}

/// A connector and a loop on its source box, in a model of their own.
struct Looped : Connector {
    using Connector::model;
    using Connector::source;
    using Connector::vertices;
    // The base class leaves this pure virtual. It has to be defined before such an object can be
    // made inside another test.
    void TestBody() override {}
    PWDiagramRelation* loop = connect(source, source);
};

TEST(ConnectorFollowing, ThePlainFrameSettersMoveTheEndsAsTheCommandDoes) {
    // Each setter must leave the same frame and vertices as cmdSetObjectRect does with the same
    // rectangle.
    const std::pair<const char*, void (*)(PWDiagramTable&, _PWRect)> setters[] = {
        {"setRect", [](PWDiagramTable& box, _PWRect frame) { box.setRect(frame); }},
        {"setSize, setOrigin",
         [](PWDiagramTable& box, _PWRect frame) {
             // The size comes first, so the ends are fitted to the new size at the old place and
             // then carried along with the box.
             box.setSize(frame.size);
             box.setOrigin(frame.origin);
         }},
        {"setInnerRect",
         [](PWDiagramTable& box, _PWRect frame) {
             // This setter takes the inner rectangle, so the frame is reduced by the offset to
             // arrive at the same frame as the others.
             box.setInnerRect(PWInsetRect(frame, box.getInnerRectOffset(), box.getInnerRectOffset()));
         }},
    };
    // Shrunk past the ends, raised to the least size, and moved while shrunk.
    const _PWRect frames[] = {PWMakeRect(90, 90, 150, 84), PWMakeRect(90, 90, -100, -100),
                              PWMakeRect(120, 590, 150, 84)};
    for (const _PWRect frame : frames) {
        for (const auto& [name, set] : setters) {
            // Both are made anew for each case, because an end that was pulled in by one frame
            // would carry over into the next.
            Looped commanded;
            Looped plain;
            commanded.source->cmdSetObjectRect(frame);
            set(*plain.source, frame);
            EXPECT_EQ(plain.source->getRect(), commanded.source->getRect()) << name << " " << frame;
            EXPECT_EQ(plain.vertices(), commanded.vertices()) << name << " " << frame;
            EXPECT_EQ(plain.loop->getVertices(), commanded.loop->getVertices()) << name << " " << frame;
            // Loading puts ends on their boxes. If the saved ends were not there already, the
            // reloaded model would differ.
            EXPECT_EQ(snapshotOfReloaded(*plain.model), snapshot(*plain.model)) << name << " " << frame;
        }
    }
}

TEST_F(Connector, OnAResizeOnlyTheSourceEndSnaps) {
    model->setSnapToGrid(true);
    // The vertices are saved before the box changes, as a press would do it, so that the update
    // has a start to work from.
    connector->saveOriginalVertices();
    for (PWDiagramTable* box : {source, target}) {
        // The boxes now end at y 197, above the ends at 200. Both ends would go to 187, 10 above
        // the corner, and the one at the source then snaps to 180.
        box->setInnerRect({box->getInnerRect().origin, {200, 97}});
        connector->updateVerticeOnTableResize(box);
    }
    EXPECT_EQ(vertices(), (Points{{320, 180}, {580, 187}}));
}

TEST_F(Connector, FollowsDraggedBoxesAndReturnsOnCancel) {
    connector->setVertices({straight[0], {450, 20}, straight[1]});
    connector->getLinkedName()->setOrigin({10, 10});
    const std::string before = snapshot(*model);
    for (const bool both : {false, true}) {
        source->setSelected(true);
        target->setSelected(both);
        const _PWEvent event = viewer.eventAt(PWEventLeftMouseDown, {200, 250});
        // The press goes to the boxes alone, and the connector is told of the drag later, after
        // the boxes have moved.
        for (PWDiagramObject* box : diagram->getSelectedShapes()) box->mouseDown(event, PWObjectActionPressed);
        for (const _PWPoint pointer : {_PWPoint{260, 300}, {170, 200}}) {
            for (PWDiagramObject* box : diagram->getSelectedShapes()) drag(box, pointer);
            drag(connector, pointer);
        }
        // The pointer ends 30 to the left of and 50 above the press. With one box selected just
        // its end moves. With both, the bend goes along too, from (450, 20) to x 420, and its y of
        // -30 is held at 0.
        EXPECT_EQ(vertices(),
                  (both ? Points{{290, 150}, {420, 0}, {550, 150}} : Points{{290, 150}, {450, 20}, {580, 200}}));
        // A cancel has to put back the name as well as the boxes and the vertices; the snapshot
        // covers all three.
        connector->getLinkedName()->resetActions();
        for (PWDiagramObject* box : diagram->getSelectedShapes()) box->resetActions();
        EXPECT_EQ(snapshot(*model), before);
    }
}

/// Load puts each end on its box's side, so a plain move of a box outside a gesture takes the ends along as well.
TEST_F(Connector, APlainMoveOfABoxSavesTheEndsThatLoadReads) {
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"moveFrame", [&] { source->moveFrame(-1, -2); }},
        {"moveObject to a pointer",
         [&] {
             source->moveObject(_PWPoint{97, 96});
         }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        const _PWPoint origin = source->getRect().origin;
        move();
        // If the box had not moved at all, the comparison after a reload would show nothing.
        ASSERT_NE(source->getRect().origin, origin);
        EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
    }
}

/// A press sent to a box alone saves the vertices of its connectors, as the diagram's does; without the diagram's drag
/// to place them, the ends follow the box's own moves and resizes, and a cancel still puts the connector back.
TEST_F(Connector, ADragSentToTheBoxAloneTakesTheEndsAlong) {
    const _PWPoint middle = middleOf(source->getRect());
    // A point 3 inside the corner of the frame takes hold of the corner, so dragging it resizes
    // the box; the middle moves it.
    const _PWPoint corner{PWMaxX(source->getRect()) - 3, PWMaxY(source->getRect()) - 3};
    const std::pair<_PWPoint, _PWPoint> drags[] = {{middle, {-2, -57}}, {middle, {40, 80}}, {corner, {-30, 45}}};
    for (const bool selected : {false, true}) {
        source->setSelected(selected);
        for (const auto& [from, by] : drags) {
            press(source, from);
            drag(source, from + by);
            // The check is made with the button still down, so the ends have to be right during
            // the gesture and not just after it.
            EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model)) << selected << " " << testing::PrintToString(by);
            source->resetActions();
            EXPECT_EQ(vertices(), straight);
            // The cancel comes first, so this release must change nothing; it just ends the
            // gesture before the next press.
            release(source, from);
        }
    }
}

/// A cancel with no move or resize under way, before any press or after the release, leaves the box and its
/// connectors where they are, whether the box or a connector is told.
TEST_F(Connector, ACancelWithNothingToCancelLeavesTheBoxWhereItIs) {
    // The cases run one after another on the same box. The second leaves it 30 further right and
    // down, which is why the third presses at (230, 280) and drags back.
    const std::pair<const char*, std::function<void()>> befores[] = {
        {"never pressed", [] {}},
        {"released after a drag",
         [&] {
             press(source, {200, 250});
             drag(source, {230, 280});
             release(source, {230, 280});
         }},
        {"released, then moved by a step",
         [&] {
             press(source, {230, 280});
             drag(source, {200, 250});
             release(source, {200, 250});
             // The step moves the box after the gesture has ended. A cancel that still held the
             // start of the drag would take this move back.
             source->cmdSetObjectRect(PWOffsetRect(source->getRect(), 40, 0));
         }},
    };
    for (const auto& [name, before] : befores) {
        SCOPED_TRACE(name);
        before();
        const std::string moved = snapshot(*model);
        source->resetActions();
        EXPECT_EQ(snapshot(*model), moved);
        connector->resetActions();
        EXPECT_EQ(snapshot(*model), moved);
        EXPECT_EQ(snapshotOfReloaded(*model), moved);
    }
}

TEST_F(Connector, ACancelledResizeRestoresItThoughBothBoxesAreSelected) {
    // With both boxes selected a move would carry the whole connector. A resize of one box
    // concerns that box's end alone, and its cancel must restore it all the same.
    diagram->selectAll();
    press(source, {302, 302});
    drag(source, {402, 302});
    connector->updateVerticeOnTableResize(source);
    ASSERT_NE(vertices(), straight);
    source->resetActions();
    EXPECT_EQ(vertices(), straight);
}

TEST_F(Connector, AClickOnABoxLeavesNoStaleStartForTheNextMove) {
    connector->cmdAddVertice({450, 300}, 1);
    // The press saves the vertices while the bend is still there. After the undo those saved
    // vertices are out of date, and the move below must not take them as its start.
    press(source, {200, 250});
    release(source, {200, 250});
    model->undo();
    source->cmdSetObjectRect(PWOffsetRect(source->getRect(), 10, 0));
    model->undo();
    EXPECT_EQ(vertices(), straight);
}

TEST_F(Connector, UndoLeavesTheNameWhereItWasMovedAfterAClick) {
    const std::function<void()> changes[] = {
        [&] {
            connector->cmdAddVertice({450, 300}, 1);
        },
        [&] { source->cmdSetObjectRect(PWOffsetRect(source->getRect(), 10, 0)); },
    };
    PWDiagramLinkedName* name = connector->getLinkedName();
    for (const auto& change : changes) {
        // The click on the line must leave no saved place of the name behind, or the undo of the
        // later change would bring the name back there.
        viewer.click({450, 200});
        name->cmdSetObjectRect(PWOffsetRect(name->getRect(), 0, 200));
        const _PWRect placed = name->getRect();
        // Neither change moves the name on purpose, so after the undo it must be where its own
        // command put it.
        change();
        model->undo();
        EXPECT_EQ(name->getRect(), placed);
    }
}

TEST_F(Connector, APressOnABoxInsertsNoBendUnderIt) {
    // The source end is on the left side, so the line runs from 80 to 580 straight through the
    // box. The press hits both, and Shift on a selected connector would otherwise add a bend.
    const Points underSource{{80, 200}, straight[1]};
    connector->setVertices(underSource);
    connector->setSelected(true);
    press(source, {200, 200}, PWModifierShift);
    connector->mouseDown(viewer.eventAt(PWEventLeftMouseDown, {200, 200}, PWModifierShift), PWObjectActionPressed);
    EXPECT_EQ(vertices(), underSource);
}

TEST_F(Connector, AnEndIsDraggedAroundItsBox) {
    connector->setSelected(true);
    const _PWPoint name = connector->getLinkedName()->getRect().origin;
    // This point is on the plug, which fills the space between the box at 300 and the end at 320.
    press(connector, {310, 200});
    // At y 208 the end lines up with the other end at 200, unless the Alternate modifier is held.
    // Far beyond the corner it stops at 290, 10 short of it. After that it changes sides as the
    // pointer goes round: left, top, bottom.
    const std::tuple<_PWPoint, unsigned, _PWPoint> steps[] = {
        {{400, 208}, PWModifierNone, {320, 200}}, {{400, 208}, PWModifierAlternate, {320, 208}},
        {{500, 400}, PWModifierNone, {320, 290}}, {{90, 150}, PWModifierNone, {80, 150}},
        {{200, 200}, PWModifierNone, {200, 80}},  {{250, 400}, PWModifierNone, {250, 320}},
    };
    for (const auto& [pointer, modifiers, end] : steps) {
        drag(connector, pointer, modifiers);
        EXPECT_EQ(vertices().front(), end) << pointer;
    }
    release(connector, {250, 400});
    EXPECT_EQ(connector->getSourceCardinalPlug()->getRect(), PWMakeRect(242, 300, 16, 20));
    // The name moves by as much as the corner of the plug: from (300, 192) on the right side to
    // (242, 300) at the bottom.
    EXPECT_EQ(connector->getLinkedName()->getRect().origin, (name + _PWPoint{242 - 300, 300 - 192}));

    // A later drag that merely passes over the connector is not the end's.
    drag(connector, {400, 200});
    EXPECT_EQ(vertices().front(), (_PWPoint{250, 320}));

    // The whole way round the box is one step, and its undo also brings back the side and the
    // name.
    ASSERT_EQ(model->getUndoCount(), 1);
    model->undo();
    EXPECT_EQ(vertices(), straight);
    EXPECT_EQ(sides().first, PWDirectionRight);
    EXPECT_EQ(connector->getLinkedName()->getRect().origin, name);
}

TEST_F(Connector, ABendLinesUpWithItsNeighboursAndStaysOnTheSheet) {
    connector->setVertices({{320, 150}, {450, 50}, {580, 250}});
    press(connector, {450, 50});
    // A bend takes a neighbour's x or y when it comes close: 325 becomes 320, and (572, 153) takes
    // x from one neighbour and y from the other. The Alternate modifier turns this off, and the
    // sheet's corner stops the bend at (0, 0).
    const std::tuple<_PWPoint, unsigned, _PWPoint> steps[] = {
        {{325, 400}, PWModifierNone, {320, 400}},      {{572, 153}, PWModifierNone, {580, 150}},
        {{572, 153}, PWModifierAlternate, {572, 153}}, {{-30, -30}, PWModifierNone, {0, 0}},
        {{450, 50}, PWModifierNone, {450, 50}},
    };
    for (const auto& [pointer, modifiers, bend] : steps) {
        drag(connector, pointer, modifiers);
        EXPECT_EQ(vertices()[1], bend) << pointer;
    }
    release(connector, {450, 50});
    // The bend is back where it was picked up, so there is no change to record.
    EXPECT_EQ(model->getUndoCount(), 0);
}

TEST_F(Connector, ItsBendsAndEndsStayOnTheSheetHoweverTheyAreGiven) {
    const _PWSize sheet = diagram->getRealSheetSize();
    connector->setVertices({straight[0], {450, -40}, {sheet.width + 50, 250}, straight[1]});
    EXPECT_EQ(vertices(), (Points{straight[0], {450, 0}, {sheet.width, 250}, straight[1]}));
    // Both bends are held at the edge, so they move by different amounts. The undo has to restore
    // the saved points, since moving back by the offset would not lead to them.
    connector->cmdOffset(-500, sheet.height);
    EXPECT_EQ(vertices(), (Points{straight[0], {0, sheet.height}, {sheet.width - 500, sheet.height}, straight[1]}));
    model->undo();
    EXPECT_EQ(vertices(), (Points{straight[0], {450, 0}, {sheet.width, 250}, straight[1]}));

    // The ends on the top of a box at the top of the sheet lie on its edge, and keep their side.
    target->setInnerRect(PWMakeRect(600, 5, 200, 200));
    connector->setVertices({straight[0], {700, -15}});
    EXPECT_EQ(vertices().back(), (_PWPoint{700, 0}));
    EXPECT_EQ(sides().second, PWDirectionUp);
    connector->cmdOffset(5, 5);
    EXPECT_EQ(sides().second, PWDirectionUp);
    target->cmdSetObjectRect(PWOffsetRect(target->getRect(), 20, 0));
    EXPECT_EQ(vertices().back(), (_PWPoint{720, 0}));
    EXPECT_EQ(sides().second, PWDirectionUp);
    // Moving down gives the ring room again, and moving back up cuts it off again; the end must
    // return to the edge.
    target->cmdSetObjectRect(PWOffsetRect(target->getRect(), 0, 100));
    target->cmdSetObjectRect(PWOffsetRect(target->getRect(), 0, -100));
    EXPECT_EQ(vertices().back(), (_PWPoint{720, 0}));

    // Nothing of it keeps a sheet from shrinking back.
    source->setInnerRect(PWMakeRect(sheet.width - 205, 100, 200, 200));
    target->setInnerRect(PWMakeRect(sheet.width - 205, sheet.height - 205, 200, 200));
    // These points are given beyond the right edge. If one were kept there after the sheet grew,
    // the sheet could not go back to its old size.
    connector->setVertices({{sheet.width + 15, 200}, {sheet.width + 40, 500}, {sheet.width + 15, sheet.height - 100}});
    ASSERT_EQ(diagram->setSheetDimension({2, 2}), PWStatusSuccess);
    EXPECT_EQ(diagram->setSheetDimension({1, 1}), PWStatusSuccess);
}

TEST_F(Connector, ItsEndsAtTheEdgeFollowASheetThatChangesSize) {
    // The source end lies on the right side of a box at the sheet's right edge, and so on that edge.
    const int edge = diagram->getRealSheetSize().width;
    source->setInnerRect(PWMakeRect(edge - 205, 100, 200, 200));
    // The ring would be at edge + 15, but the sheet ends before it, so the end is given on the
    // edge itself.
    connector->setVertices({{edge, 150}, {edge, 60}, {700, 60}, {700, 80}});
    ASSERT_EQ(sides(), std::pair(PWDirectionRight, PWDirectionUp));
    const _PWRect name = connector->getLinkedName()->getRect();

    ASSERT_EQ(diagram->cmdSetDiagramDimension({2, 1}), PWStatusSuccess);
    // The wider sheet has room for the ring, so the end moves out to its full distance while the
    // name stays.
    EXPECT_EQ(vertices().front(), (_PWPoint{edge + 15, 150}));
    EXPECT_EQ(connector->getLinkedName()->getRect(), name);
    // Offsetting the bends sets the vertices again, so the sides are worked out once more from the
    // new places.
    connector->cmdOffset(10, 0);
    EXPECT_EQ(sides(), std::pair(PWDirectionRight, PWDirectionUp));
    model->undo();
    model->undo();
    EXPECT_EQ(vertices(), (Points{{edge, 150}, {edge, 60}, {700, 60}, {700, 80}}));
    EXPECT_EQ(sides(), std::pair(PWDirectionRight, PWDirectionUp));

    // A wider page widens the sheet too.
    PWPaper paper = *model->getPaper();
    // The other orientation is chosen from the current one. The assertion below makes sure that
    // this did widen the sheet.
    paper.setPaperOrientation(paper.getPaperOrientation() == PWPaperOrientationPortrait ? PWPaperOrientationLandscape
                                                                                        : PWPaperOrientationPortrait);
    ASSERT_EQ(model->cmdSetPage(&paper), PWStatusSuccess);
    const int wider = diagram->getRealSheetSize().width;
    ASSERT_GT(wider, edge);
    EXPECT_EQ(vertices().front(), (_PWPoint{edge + 15, 150}));
    connector->cmdOffset(10, 0);
    EXPECT_EQ(sides().first, PWDirectionRight);
}

TEST_F(Connector, TheVertexModifierInsertsAndDeletesBendsInOneStepEach) {
    // The modifier has no effect until the connector is selected, so that a press which merely
    // selects adds no bend.
    press(connector, {450, 202}, PWModifierShift);
    EXPECT_EQ(vertices(), straight) << "not selected";
    connector->setSelected(true);
    hover(connector, {450, 202}, PWModifierShift);
    EXPECT_EQ(viewer.cursor, PWCursorAddVertex);

    // The new bend is put on the line, at y 200, although the press was at 202. It now lies under
    // the pointer, so the cursor offers to delete it.
    press(connector, {450, 202}, PWModifierShift);
    release(connector, {450, 202});
    EXPECT_EQ(viewer.cursor, PWCursorDeleteVertex);
    // Adding the bend and dragging it to its place are one gesture and so one undo step. With the
    // bend before it and the deletion after it, that makes three.
    press(connector, {400, 200}, PWModifierShift);
    drag(connector, {400, 350});
    release(connector, {400, 350});
    EXPECT_EQ(vertices(), (Points{straight[0], {400, 350}, {450, 200}, straight[1]}));
    press(connector, {450, 200}, PWModifierShift);
    release(connector, {450, 200});
    EXPECT_EQ(vertices(), (Points{straight[0], {400, 350}, straight[1]}));

    EXPECT_EQ(model->getUndoCount(), 3);
    model->gotoCommand(nullptr);
    EXPECT_EQ(vertices(), straight);
}

TEST_F(Connector, VertexCommandsLeaveTheEndsAlone) {
    // With two vertices, index 0 would put a vertex before the source end and index 2 one after
    // the target end. Both are refused, as is deleting either end, and no step is recorded.
    connector->cmdAddVertice({1, 1}, 0);
    connector->cmdAddVertice({1, 1}, 2);
    connector->cmdDeleteVertice(0);
    connector->cmdDeleteVertice(1);
    connector->cmdDeleteAllMiddleVertices();
    EXPECT_EQ(model->getUndoCount(), 0);

    connector->cmdAddVertice({400, 50}, 1);
    connector->cmdAddVertice({500, 50}, 2);
    // Offsetting moves the bends by (5, 5) and leaves the ends, which belong to the boxes.
    connector->cmdOffset(5, 5);
    EXPECT_EQ(vertices(), (Points{straight[0], {405, 55}, {505, 55}, straight[1]}));
    connector->cmdDeleteAllMiddleVertices();
    EXPECT_EQ(vertices(), straight);
    EXPECT_EQ(model->getUndoCount(), 4);
}

/// A plain edit of the vertices saves none: the undo of a later frame command puts back the vertices it found.
TEST_F(Connector, APlainVertexEditLeavesNothingForALaterFrameCommand) {
    const std::pair<const char*, void (*)(PWDiagramRelation&)> edits[] = {
        {"insertVertice",
         [](PWDiagramRelation& c) {
             // Index 2 is the place between the bend that is already there and the target end.
             c.insertVertice({500, 50}, 2);
         }},
        {"deleteVertice", [](PWDiagramRelation& c) { c.deleteVertice(1); }},
        {"deleteAllMiddleVertices", [](PWDiagramRelation& c) { c.deleteAllMiddleVertices(); }},
    };
    for (const auto& [name, edit] : edits) {
        connector->setVertices(straight);
        // The command gives the connector a bend for the edit to work on. The history is then
        // cleared, so the undo below can take back the frame command alone.
        connector->cmdAddVertice({400, 50}, 1);
        model->resetHistory();
        edit(*connector);
        // Vertices left saved here would be taken as the start by the next command, and its undo
        // would lose the edit.
        EXPECT_FALSE(connector->checkIfHaveOriginalVertices()) << name;
        const Points edited = vertices();
        const std::string before = snapshot(*model);

        ASSERT_EQ(source->cmdSetObjectRect(PWOffsetRect(source->getRect(), 0, 30)), PWStatusSuccess) << name;
        model->undo();
        EXPECT_EQ(vertices(), edited) << name;
        EXPECT_EQ(snapshot(*model), before) << name;
        EXPECT_EQ(snapshotOfReloaded(*model), before) << name;
    }
}

TEST_F(Connector, IsHitOnItsLineOnlyWhileVisibleAndOnItsPlugsAlways) {
    // The line forms a V. The point (385, 300) is the middle of its first leg, while (450, 250)
    // lies between the legs: inside the bounds but not on the line. The point (590, 205) is on the
    // target's plug, which is hit whether or not the connector is visible.
    connector->setVertices({straight[0], {450, 400}, straight[1]});
    for (const bool visible : {true, false}) {
        connector->setVisible(visible);
        EXPECT_EQ(connector->ptInRect({385, 300}), visible);
        EXPECT_EQ(connector->inRect(PWMakeRect(370, 290, 30, 20)), visible);
        EXPECT_FALSE(connector->ptInRect({450, 250}));
        EXPECT_FALSE(connector->inRect(PWMakeRect(430, 230, 40, 40)));
        EXPECT_TRUE(connector->ptInRect({590, 205}));
        EXPECT_TRUE(connector->inRect(PWMakeRect(590, 205, 2, 2)));
    }
}

TEST_F(Connector, HighlightsCrossBetweenBoxesAndConnectors) {
    const _PWEvent event = viewer.eventAt(PWEventMouseMoved, {0, 0});
    const auto lit = [&] {
        return std::tuple(source->getHighlight(), connector->getHighlight(), target->getHighlight());
    };
    // Entering a box lights its connectors but not the box at the other end. Entering the
    // connector lights both of its boxes.
    source->mouseEnter(event);
    EXPECT_EQ(lit(), std::tuple(true, true, false));
    source->mouseLeave(event);
    connector->mouseEnter(event);
    EXPECT_EQ(lit(), std::tuple(true, true, true));
    // The connector is deleted while it is lit, with no leave event to come, so the deletion
    // itself has to put out the boxes.
    diagram->cmdDeleteDiagramObject(connector);
    EXPECT_EQ(lit(), std::tuple(false, false, false));
}

TEST_F(Connector, HidingAViewRelationAnnouncesOnlyTheConnector) {
    PWDiagramView* view = addViewBox("v", "SELECT a FROM s", {100, 500});
    PWDiagramViewRelation* reads = diagram->findDiagramViewRelation(view, source);
    EXPECT_EQ(reads->getName(), "VR_v_s");
    host.clear();
    diagram->setShowViewRelations(false);
    // The plugs are hidden along with the connector, as the check below shows, but they send no
    // update of their own.
    EXPECT_THAT(host.updateKinds(), testing::ElementsAre(PWUpdateDiagramObjectRemoved));
    EXPECT_FALSE(reads->getSourceCardinalPlug()->getVisible() || reads->getTargetCardinalPlug()->getVisible());

    host.clear();
    // View relations are switched off at this point, so a new one starts hidden.
    EXPECT_FALSE(PWDiagramViewRelation(diagram, view, target).getVisible());
    EXPECT_THAT(host.updateKinds(), testing::IsEmpty()) << "one that is made hidden was never there to be removed";
}

// What a host writes with a connector's points, where the lists are the plain lists of points that the setters take.
template <class C>
concept KeepsAPlainCopy = std::convertible_to<decltype(std::declval<const C&>().getVertices()), std::vector<_PWPoint>>;
// As a requirement on a template parameter, an expression that does not compile makes the concept
// false. The test then fails by name instead of stopping the build.
template <class C>
concept GivesItsPointsToAnother = requires(C& c, const C& other) {
    c.setVertices(other.getVertices());
};
// A braced list has no type of its own, so this holds only if getX has a parameter that such a
// list can initialise.
template <class C>
concept MeasuresAListOfPoints = requires {
    C::getX({{1, 2}, {3, 4}}, true);
};

TEST(ConnectorPoints, GoWhereverAListOfPointsIsAsked) {
    EXPECT_TRUE(KeepsAPlainCopy<PWDiagramRelationBase>);
    EXPECT_TRUE(GivesItsPointsToAnother<PWDiagramRelationBase>);
    EXPECT_TRUE(MeasuresAListOfPoints<PWDiagramRelationBase>);
}

}  // namespace
}  // namespace plotweave::test
