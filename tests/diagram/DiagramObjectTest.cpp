/*
 * Drives the objects of a diagram by mouse, key, command and direct call, and checks the frames,
 * messages and undo steps that follow. The fixture adds a viewer and one note to the drawn design,
 * and its helpers turn points into events for the object under test. The geometry tests need equal
 * diagrams side by side, so they build the fixture as a plain object and compare snapshots,
 * written answers and painted pictures. The command tests hand their changes to expectOneStep and
 * compare the name of the step that it gives back.
 */
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DrawnDesign.h"
#include "plotweave/control/PWNavigator.h"
#include "plotweave/model/Renaming.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DiagramObjectTest : public DrawnDesign {
protected:
    // Spans 200 to 400 across and 500 to 600 down. The points pressed on the note further below
    // are worked out from these edges, so they have to change along with it.
    static constexpr _PWRect kFrame = PWMakeRect(200, 500, 200, 100);

    // The object itself says what the point stands for, a handle or its body, so the same call
    // starts a resize or a move.
    void press(PWDiagramObject* object, _PWPoint point) {
        object->mouseDown(viewer.eventAt(PWEventLeftMouseDown, point), object->actionInPt(point));
    }
    // The point is where the pointer is now, not a step from its last place.
    void dragTo(PWDiagramObject* object, _PWPoint point) {
        object->mouseMove(viewer.eventAt(PWEventLeftMouseDragged, point));
    }
    _PWEvent constrainKey(PWEventType type, _PWPoint point) {
        _PWEvent event = viewer.eventAt(type, point);
        event.key = PWKeyConstrain;
        return event;
    }

    TestViewer viewer{model.get()};
    PWDiagramNote* note = addNote(kFrame);  // At least 100 x 50.
};

/// A linked name shows only the object that it belongs to, which takes it along as it leaves: one that followed
/// another object, or a linked name, would outlive it or show its own name in a circle.
TEST_F(DiagramObjectTest, ALinkedNameFollowsOnlyTheObjectWhoseNameItIs) {
    PWDiagramLinkedName* name = connector->getLinkedName();
    PWDiagramShape* figure = addFigure({600, 500});
    for (PWDiagramObject* other : {static_cast<PWDiagramObject*>(figure), static_cast<PWDiagramObject*>(name),
                                   static_cast<PWDiagramObject*>(figure->getLinkedName())}) {
        // Puts the status back to success, so that the refusal of one round can't pass for that of
        // the next.
        model->succeed();
        name->setLinkedObject(other);
        EXPECT_EQ(model->getLastStatus(), PWStatusDiagramObjectNotExist);
        EXPECT_EQ(name->getLinkedObject(), connector);
    }
    model->succeed();
    name->setLinkedObject(nullptr);
    name->setLinkedObject(connector);
    EXPECT_EQ(model->getLastStatus(), PWStatusSuccess);
    EXPECT_EQ(name->getLinkedObject(), connector);
}

TEST_F(DiagramObjectTest, AFrameIsRaisedToItsMinimumAndPushedOntoTheSheet) {
    const auto [width, height] = diagram->getSheetSize();
    // Size is settled before place. The 1 x 1 frame 10 units from the far corner first grows to
    // 100 x 50 and is then pushed back to end at the sheet's edges; pushed first, it would already
    // fit and then grow over them. A frame wider than the sheet is cut to the sheet's width, which
    // leaves x = 0 as its only place. The last case has a negative height, which is raised to 50,
    // and edges whose plain sum doesn't fit an int.
    const std::pair<_PWRect, _PWRect> cases[] = {
        {PWMakeRect(-5, -7, 120, 60), PWMakeRect(0, 0, 120, 60)},
        {PWMakeRect(width - 10, height - 10, 1, 1), PWMakeRect(width - 100, height - 50, 100, 50)},
        {PWMakeRect(30, 30, width + 1, 60), PWMakeRect(0, 30, width, 60)},
        {PWMakeRect(INT_MAX, INT_MIN, INT_MAX, INT_MIN), PWMakeRect(0, 0, width, 50)},
    };
    for (const auto& [asked, given] : cases) {
        note->setRect(asked);
        EXPECT_EQ(note->getRect(), given) << asked;
    }

    model->setSnapToGrid(true);
    // setRect leaves x = 13 and the width of 101 off the grid even while snapping is on. Only the
    // push back onto the sheet follows the grid: on a sheet 1234 high the note would end at 1230
    // and so start at 1180, not at 1184.
    note->setRect(PWMakeRect(13, height, 101, 50));
    EXPECT_EQ(note->getRect(), PWMakeRect(13, height / 10 * 10 - 50, 101, 50));
}

/// The fixture's diagram, with a layer, an arrow and a figure, for a test that needs more than one.
struct Sheet : DiagramObjectTest {
    using DiagramObjectTest::connector;
    using DiagramObjectTest::diagram;
    using DiagramObjectTest::model;
    using DiagramObjectTest::note;
    using DiagramObjectTest::orders;
    using DiagramObjectTest::viewer;
    // Test leaves TestBody pure virtual, so a body is needed before a Sheet can be a local
    // variable. No runner calls SetUp on such an object; whatever it needs has to come from
    // constructors and member initialisers. The using declarations above open the protected
    // members to the lambdas of the tests, which are not members themselves.
    void TestBody() override {}

    // The order is fixed, so the answers collected from two sheets can be compared letter by
    // letter.
    std::vector<const PWDiagramObject*> objects() const { return {note, orders, layer, arrow, figure, connector}; }
    /// A square of `n` centred on the sheet's corner.
    static _PWRect around(int n) { return PWMakeRect(-n / 2, -n / 2, n, n); }
    /// The window's part of the sheet, painted by `paint` into the window's corner.
    template <class Paint>
    void picture(Paint paint) {
        // Each call adds a new picture, so a change may paint several times and they are compared
        // in order.
        pictures.emplace_back(_PWSize{1000, 800});
        paint(pictures.back().context());
    }

    PWDiagramLayer* layer = addLayer();
    PWDiagramArrow* arrow = addArrow();
    PWDiagramShape* figure = addFigure({500, 500});
    /// What a change that only asks learns of the answers, compared as the model is.
    std::string answers;
    std::vector<Picture> pictures;
};

TEST(DiagramObjectGeometry, MovesAndResizesByTheLargestNumbersEndAsLargeOnesDo) {
    using Change = void (*)(Sheet&, int);
    // Each change runs once with INT_MAX and once with a million, and both must end alike. A sum
    // that wraps round, or a coordinate that is kept as given, shows up as a difference. A change
    // that leaves the model as it was has to write to answers or pictures, or the comparison would
    // hold whatever it did. Negating n is fine, as -INT_MAX still fits an int, but INT_MIN could
    // not be negated.
    const std::pair<const char*, Change> changes[] = {
        {"move note", [](Sheet& s, int n) { s.note->moveObject(n, n); }},
        {"move note back", [](Sheet& s, int n) { s.note->moveObject(-n, -n); }},
        {"resize note from the left", [](Sheet& s, int n) { s.note->resizeObject(n, 0, 0, 0); }},
        {"resize note from the top back", [](Sheet& s, int n) { s.note->resizeObject(0, -n, 0, 0); }},
        {"resize note wider", [](Sheet& s, int n) { s.note->resizeObject(0, 0, n, n); }},
        {"resize note narrower", [](Sheet& s, int n) { s.note->resizeObject(0, 0, -n, -n); }},
        {"move box", [](Sheet& s, int n) { s.orders->moveObject(n, -n); }},
        {"resize box", [](Sheet& s, int n) { s.orders->resizeObject(-n, 0, n, 0); }},
        {"move layer", [](Sheet& s, int n) { s.layer->moveObject(n, n); }},
        {"resize layer", [](Sheet& s, int n) { s.layer->resizeObject(0, 0, n, -n); }},
        {"move label", [](Sheet& s, int n) { s.figure->getLinkedName()->moveObject(-n, n); }},
        {"move arrow", [](Sheet& s, int n) { s.arrow->moveObject(n, -n); }},
        {"move arrow back", [](Sheet& s, int n) { s.arrow->moveObject(-n, n); }},
        {"offset connector",
         [](Sheet& s, int n) {
             s.connector->cmdAddVertice({300, 300}, 1);
             s.connector->cmdOffset(n, n);
         }},
        {"set a box's inner frame",
         [](Sheet& s, int n) {
             // Origin and size are both n, so the far edge lies at 2n, which for INT_MAX is more
             // than an int holds.
             s.orders->setInnerRect({{n, n}, {n, n}});
         }},
        {"add a vertex to an arrow",
         [](Sheet& s, int n) {
             s.arrow->addVertex({-n, n}, 1);
         }},
        {"give an arrow its vertices",
         [](Sheet& s, int n) {
             // The vertices reach from -n to n, so even the width of their bounds, 2n, overflows
             // an int if it is computed as one.
             const std::vector<_PWPoint> vertices = {{n, n}, {-n, -n}, {n, -n}};
             s.arrow->assignVertices(&vertices);
         }},
        {"move and resize a pressed note to a pointer",
         [](Sheet& s, int n) {
             s.note->mouseDown({.type = PWEventLeftMouseDown, .point = s.note->getRect().origin},
                               PWObjectActionPressed);
             s.note->moveObject(_PWPoint{n, -n});
             s.note->resizeObject(_PWPoint{-n, n});
         }},
        {"give a connector its vertices",
         [](Sheet& s, int n) {
             s.connector->setVertices({{-n, n}, {n, n}, {n, -n}});
         }},
        {"spread parallel connectors, placed beyond their count",
         [](Sheet& s, int n) {
             const std::vector<_PWPoint> route = {{300, 300}, {600, 300}, {600, 500}};
             s.connector->setVertices(route, 2, n, true);
             // Written down now because the next call replaces these vertices, and the snapshot
             // would show only the second route.
             s.answers += testing::PrintToString(s.connector->getVertices());
             s.connector->setVertices(route, n, -n, false);
         }},
        {"place a connector's end by a box",
         [](Sheet& s, int n) {
             _PWPoint end{-n, n};
             // The end goes in by address and is then used at both ends of the route, so whatever
             // the box makes of it reaches the model and is compared.
             s.orders->redistributeBorderSpaceToRelationships(&end, nullptr);
             s.connector->setVertices({end, {300, 300}, end});
         }},
        {"drag a note by an event of no control",
         [](Sheet& s, int n) {
             const _PWPoint from = s.note->getRect().origin;
             // These events are put together by hand instead of by viewer.eventAt, so they carry a
             // type and a point and nothing of a viewer.
             s.note->mouseDown({.type = PWEventLeftMouseDown, .point = from}, PWObjectActionPressed);
             s.note->mouseMove({.type = PWEventLeftMouseDragged, .point = {n, -n}});
             s.note->mouseUp({.type = PWEventLeftMouseUp, .point = {n, -n}});
         }},
        {"ask which objects a rectangle covers",
         [](Sheet& s, int n) {
             for (const PWDiagramObject* object : s.objects())
                 s.answers += object->inRect(Sheet::around(n)) ? 'y' : 'n';
         }},
        {"paint the diagram from the sheet's corner",
         [](Sheet& s, int n) {
             s.picture([&](cairo_t* cr) { s.diagram->paint({PWPaintTypePNG, cr}, PWMakeRect(0, 0, n, n)); });
         }},
        {"paint the diagram around the sheet",
         [](Sheet& s, int n) {
             s.picture([&](cairo_t* cr) { s.diagram->paint({PWPaintTypeScreen, cr}, Sheet::around(n)); });
         }},
        {"paint the viewer around its window",
         [](Sheet& s, int n) { s.picture([&](cairo_t* cr) { s.viewer.paint({.context = cr}, Sheet::around(n)); }); }},
        {"paint the navigator around its window",
         [](Sheet& s, int n) {
             PWNavigator navigator;
             // Declared after the navigator that it refers to, so it is destroyed first.
             const TestWindow window(navigator, {300, 200});
             navigator.setViewer(&s.viewer);
             s.picture([&](cairo_t* cr) { navigator.paint({PWPaintTypeNavigator, cr}, Sheet::around(n)); });
         }},
        {"move a note's and a layer's frames",
         [](Sheet& s, int n) {
             s.note->moveFrame(n, -n);
             s.layer->moveFrame(-n, n);
         }},
        {"put back a connector's vertices",
         [](Sheet& s, int n) {
             const std::vector<_PWPoint> vertices = {{-n, n}, {n, n}, {n, -n}};
             s.connector->restoreVertices(vertices);
         }},
        {"paint a navigator of no viewer around its window",
         [](Sheet& s, int n) {
             PWNavigator navigator;
             const TestWindow window(navigator, {300, 200});
             s.picture([&](cairo_t* cr) { navigator.paint({PWPaintTypeNavigator, cr}, Sheet::around(n)); });
         }},
        {"paint the preview around its window",
         [](Sheet& s, int n) {
             // The mode stays on in this model, which does no harm to later changes as each gets
             // sheets of its own.
             s.model->setPreviewMode(true);
             s.picture([&](cairo_t* cr) { s.viewer.paintPreview({PWPaintTypePreview, cr}, Sheet::around(n)); });
         }},
        {"mark a rectangle dirty",
         [](Sheet& s, int n) {
             // The second rectangle has its far edge at 2n - 1, beyond an int. The third starts at
             // -n - 1, which for INT_MAX is exactly INT_MIN, and ends at -1 whatever n is, just
             // short of the sheet's corner.
             const _PWRect rects[] = {Sheet::around(n), PWMakeRect(n - 1, n - 1, n, n),
                                      PWMakeRect(-n - 1, -n - 1, n, n)};
             for (const bool ofObject : {false, true}) {
                 for (const _PWRect rect : rects) {
                     // Whatever is still waiting is flushed and forgotten first, so that the
                     // rectangles read below come from this one call.
                     s.diagram->flushDirtyRect();
                     s.viewer.dirtyRects.clear();
                     if (ofObject) {
                         s.diagram->addObjectDirtyRect(rect);
                     } else {
                         s.diagram->addDirtyRect(rect);
                     }
                     s.diagram->flushDirtyRect();
                     // What lies beyond the window, however far, is nothing to paint.
                     for (const _PWRect dirty : s.viewer.dirtyRects) {
                         const _PWRect shown = PWIntersectionRect(dirty, s.viewer.getControlRect());
                         if (!PWIsEmptyRect(shown)) s.answers += testing::PrintToString(shown);
                     }
                 }
             }
         }},
        {"scroll a rectangle into view",
         [](Sheet& s, int n) {
             for (const bool centre : {false, true}) {
                 // Both ways of scrolling start from the same origin; otherwise the second answer
                 // would depend on where the first one ended.
                 s.viewer.setSheetOrigin({-500, -500});
                 s.viewer.scrollToVisible(Sheet::around(n), centre);
                 s.answers += testing::PrintToString(s.viewer.getSheetOrigin());
             }
         }},
    };
    for (const auto& [name, change] : changes) {
        // New sheets for every change keep one change from hiding or causing a difference in the
        // next.
        Sheet largest;
        Sheet large;
        change(largest, INT_MAX);
        change(large, 1'000'000);
        EXPECT_EQ(snapshot(*largest.model), snapshot(*large.model)) << name;
        // What the largest number leaves behind must also survive being saved and read again, so
        // no coordinate may end up outside what the stored form can give back.
        EXPECT_EQ(snapshotOfReloaded(*largest.model), snapshot(*largest.model)) << name;
        EXPECT_EQ(largest.answers, large.answers) << name;
        EXPECT_TRUE(largest.pictures == large.pictures) << name;
    }
}

TEST(DiagramObjectGeometry, AskingOfTheLargestRectanglesFindsWhatTheyCover) {
    Sheet s;
    for (const PWDiagramObject* object : s.objects()) {
        // The far edge, 1 + INT_MAX, would wrap to INT_MIN in an int, and the rectangle would then
        // seem to cover nothing.
        EXPECT_TRUE(object->inRect(PWMakeRect(1, 1, INT_MAX, INT_MAX))) << object->getName();
        // Reaches from -kCoordinateReach to kCoordinateReach on both axes.
        EXPECT_TRUE(object->inRect(Sheet::around(2 * kCoordinateReach))) << object->getName();
        EXPECT_TRUE(object->inRect(Sheet::around(INT_MAX))) << object->getName();
        EXPECT_FALSE(object->inRect(PWMakeRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX))) << object->getName();
        // Ends at INT_MIN + INT_MAX = -1, so it stops just before the sheet's corner, while the
        // rectangle above starts beyond everything on the sheet.
        EXPECT_FALSE(object->inRect(PWMakeRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX))) << object->getName();
    }
}

TEST_F(DiagramObjectTest, AMoveStartsAtSixUnitsAndSnaps) {
    press(note, {250, 550});
    // Five units on each axis are not yet a move, although the straight distance is about seven:
    // the axes are measured one by one.
    dragTo(note, {255, 545});
    EXPECT_EQ(note->getRect(), kFrame);
    // Six units across are enough. The note then moves by the whole way from the press, 6 and 4,
    // not just by what exceeds the threshold.
    dragTo(note, {256, 554});
    EXPECT_EQ(note->getRect().origin, PWMakePoint(206, 504));
    model->setSnapToGrid(true);
    // The pointer asks for 207, 504, and both coordinates go to the nearest ten.
    dragTo(note, {257, 554});
    EXPECT_EQ(note->getRect().origin, PWMakePoint(210, 500));
}

TEST_F(DiagramObjectTest, HandlesResize) {
    // The points lie 4 units inside the frame's edges, where the handles are. An edge handle
    // ignores the other axis, so 30 across does nothing at the top. Dragging the left edge 500 to
    // the right stops at the minimum width of 100 with the right edge still at 400; dragging it
    // 900 to the left stops at the sheet's edge. With the aspect kept, edge handles do nothing and
    // at a corner the smaller growth counts: -100, -20 asks for 1.5 times the width and 1.2 times
    // the height, so both grow by 1.2, to 240 x 120.
    const struct {
        _PWPoint from;
        _PWPoint by;
        bool keepAspect;
        _PWRect frame;
    } cases[] = {
        {{396, 596}, {30, 20}, false, PWMakeRect(200, 500, 230, 120)},
        {{300, 504}, {30, -20}, false, PWMakeRect(200, 480, 200, 120)},
        {{204, 550}, {500, 9}, false, PWMakeRect(300, 500, 100, 100)},
        {{204, 596}, {-900, 0}, false, PWMakeRect(0, 500, 400, 100)},
        {{300, 504}, {0, -20}, true, kFrame},
        {{396, 596}, {100, 0}, true, kFrame},
        {{204, 504}, {-100, -20}, true, PWMakeRect(160, 480, 240, 120)},
        {{396, 504}, {40, -100}, true, PWMakeRect(200, 480, 240, 120)},
    };
    for (const auto& each : cases) {
        press(note, each.from);
        // The key goes down after the press and before the drag, so the resize already under way
        // has to heed it.
        if (each.keepAspect) note->keyDown(constrainKey(PWEventKeyDown, each.from));
        dragTo(note, each.from + each.by);
        EXPECT_EQ(note->getRect(), each.frame) << each.from << " by " << each.by;
        // Cancelling puts the frame back, and releasing the key ends the constraint. The check is
        // an ASSERT because every case counts from kFrame, and a leftover change would spoil the
        // ones that follow.
        note->resetActions();
        note->keyUp(constrainKey(PWEventKeyUp, each.from));
        ASSERT_EQ(note->getRect(), kFrame);
    }
}

TEST_F(DiagramObjectTest, TheCursorShowsAHandleOnlyWhileThePointerIsOverIt) {
    note->setSelected(true);
    note->mouseMove(viewer.eventAt(PWEventMouseMoved, {396, 504}));
    EXPECT_EQ(viewer.cursor, PWCursorResizeTopRightBottomLeft);
    note->mouseMove(viewer.eventAt(PWEventMouseMoved, {300, 550}));
    EXPECT_EQ(viewer.cursor, PWCursorArrow);
}

TEST_F(DiagramObjectTest, CancellingADragTakesTheLinkedNameBackToo) {
    PWDiagramShape* figure = addFigure({500, 500});
    const _PWRect name = figure->getLinkedName()->getRect();
    press(figure, {550, 550});
    dragTo(figure, {600, 580});
    // The name isn't dragged itself; it follows its figure by the same 50 and 30.
    EXPECT_EQ(figure->getLinkedName()->getRect(), PWOffsetRect(name, 50, 30));
    figure->resetActions();
    EXPECT_EQ(figure->getRect().origin, PWMakePoint(500, 500));
    EXPECT_EQ(figure->getLinkedName()->getRect(), name);
}

TEST_F(DiagramObjectTest, HidingDeselectsAndTellsTheTree) {
    note->setSelected(true);
    host.clear();
    note->setVisible(false);
    // A hidden object can't be selected: this call adds no second selection message to the list
    // below.
    note->setSelected(true);
    EXPECT_THAT(host.codes(),
                ElementsAre(PWMessageSelectionChanged, PWMessageObjectListChanged, PWMessagePropertiesChanged));
    EXPECT_THAT(diagram->getSelectedDiagramObjects(), IsEmpty());
    EXPECT_FALSE(note->ptInRect({250, 550}));
    note->setVisible(true);
    // The updates are counted from host.clear(), so hiding and showing again appear as one removal
    // and one addition.
    EXPECT_THAT(host.updateKinds(), ElementsAre(PWUpdateDiagramObjectRemoved, PWUpdateNoteAdded));
}

TEST_F(DiagramObjectTest, TheEditorIsDescribedInPixels) {
    viewer.setZoomRatio(2);
    PWMsgBeginEditParam editor{};
    viewer.onMessage = [&](const TestHost::Message& message) {
        // Copies the record while the message is being handled, so the checks below don't depend
        // on how long the sender keeps it.
        if (message.code == PWMessageBeginEdit) editor = recordAt<PWMsgBeginEditParam>(message.p1);
    };
    note->beginEdit(&viewer, EditorFieldNote, kFrame, kWhite, "text", "Sans", 14, 17, kBlack);
    EXPECT_TRUE(PWContainsRect(viewer.getControlRect(), editor.frame));
    // At a zoom of 2 the frame of 200 x 100 and the line height of 17 are doubled, but the font
    // size is passed on as given.
    EXPECT_EQ(editor.frame.size, PWMakeSize(400, 200));
    EXPECT_EQ(editor.fontSize, 14);
    EXPECT_EQ(editor.lineHeight, 34);
    EXPECT_TRUE(diagram->isEditing());

    note->endEdit(&viewer, nullptr, 0);
    EXPECT_FALSE(diagram->isEditing());
    EXPECT_EQ(viewer.host.count(PWMessageEndEdit), 1);
}

TEST_F(DiagramObjectTest, EachChangeIsOneStepNamedForTheKind) {
    PWDiagramShape* cloud = addFigure({500, 500}, PWDiagramShapeTypeCloud);
    PWDiagramArrow* arrow = addArrow();
    PWDiagramLayer* layer = addLayer();
    PWDiagramImage* picture = addPicture({900, 500});
    PWDiagramLinkedName* name = cloud->getLinkedName();
    constexpr PWColor kBlue{0, 0, 1, 1};

    // The changes run in this order on one model, so each starts from what the earlier ones left.
    // The key depends on the kind of object and on what really changes: a new frame of the same
    // size is a move, one of another size a resize, and a note given its own font name with a new
    // size records a font size change. The same object can go by different names, as the cloud
    // does, which is a shape when it is moved.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"PWCMDRenameTable", [&] { orders->cmdRenameDiagramObject("purchases"); }},
        {"PWCMDRenameForeignKey", [&] { connector->cmdRenameDiagramObject("a_much_longer_name_than_before"); }},
        {"PWCMDRenameDiagramCloud", [&] { cloud->cmdRenameDiagramObject("The whole internet"); }},
        {"PWCMDSetDiagramViewColor", [&] { viewBox->cmdSetObjectColor(kBlue); }},
        {"PWCMDSetDiagramForeignKeyBold", [&] { connector->cmdSetBold(true); }},
        {"PWCMDSetDiagramForeignKeyVisible", [&] { connector->cmdSetVisible(false); }},
        {"PWCMDSetDiagramLinkedNameVisible", [&] { name->cmdSetVisible(true); }},
        {"PWCMDSetDiagramImageOpacity", [&] { picture->cmdSetOpacity(0.25); }},
        {"PWCMDSetDiagramCloudColor", [&] { cloud->cmdSetShapeBorderColor(kBlue); }},
        {"PWCMDSetDiagramLineDashStyle", [&] { arrow->cmdSetLineDashStyle(PWLineDashStyleDash); }},
        {"PWCMDSetDiagramArrowBeginArrowStyle", [&] { arrow->cmdSetBeginArrowStyle(PWArrowStyleOval); }},
        {"PWCMDMoveDiagramShape", [&] { cloud->cmdSetObjectRect(PWOffsetRect(cloud->getRect(), 5, 5)); }},
        {"PWCMDResizeDiagramLabel", [&] { name->cmdSetObjectRect(PWMakeRect(-9, 600, 300, 80)); }},
        {"PWCMDMoveDiagramTable", [&] { orders->cmdSetObjectRect(PWOffsetRect(orders->getRect(), 5, 90)); }},
        {"PWCMDSetDiagramNoteText", [&] { note->cmdSetNoteText("other"); }},
        {"PWCMDSetDiagramNoteStyle", [&] { note->cmdSetNoteStyle(PWNoteStyleLabel); }},
        {"PWCMDSetDiagramNoteFontSize", [&] { note->cmdSetFont(note->getFontName(), 20); }},
        {"PWCMDSetDiagramLabelFontStyle", [&] { name->cmdSetFontItalic(true); }},
        {"PWCMDSetDiagramLayerFont", [&] { layer->cmdSetFont("Serif", 9); }},
        {"PWCMDSetDiagramLayerFontColor", [&] { layer->cmdSetFontColor(kBlue); }},
    };
    for (const auto& [key, change] : changes) {
        SCOPED_TRACE(key);
        EXPECT_EQ(expectOneStep(change), key);
    }

    // At the logical level the same box and connector are named as entity and relation, so the key
    // has to be chosen when the command runs.
    model->setModelLevel(PWModelLevelLogical);
    EXPECT_EQ(expectOneStep([&] { orders->cmdSetBold(true); }), "PWCMDSetDiagramEntityBold");
    EXPECT_EQ(expectOneStep([&] { connector->cmdSetObjectColor(kBlue); }), "PWCMDSetDiagramRelationColor");
}

TEST_F(DiagramObjectTest, ARefusedOrIdleRenameRecordsNothing) {
    EXPECT_EQ(note->cmdRenameDiagramObject(""), PWStatusNewNameCannotBeEmpty);
    EXPECT_EQ(orders->cmdRenameDiagramObject("customer"), PWStatusNameUsedByOtherObject);
    // Renaming to the present name succeeds without a step, and so does renaming a linked name.
    EXPECT_EQ(orders->cmdRenameDiagramObject("orders"), PWStatusSuccess);
    EXPECT_EQ(connector->getLinkedName()->cmdRenameDiagramObject("other"), PWStatusSuccess);
    EXPECT_EQ(model->getUndoCount(), 0);
}

TEST_F(DiagramObjectTest, UndoPutsAnEmptyNameBack) {
    // Sets the empty name directly, since a rename command may refuse one, as it does for a note
    // above. Undo has to restore the empty name all the same and so can't go through that check.
    plotweave::InPlaceRename::putBack(*design.relation, "");
    expectOneStep([&] { connector->cmdRenameDiagramObject("named"); });
    PWDiagramNote* nameless = addNote(kFrame, "");
    expectOneStep([&] { nameless->cmdRenameDiagramObject("named"); });
}

}  // namespace
}  // namespace plotweave::test
