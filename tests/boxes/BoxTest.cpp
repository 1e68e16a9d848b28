/*
 * Tests table and view boxes: where they are placed, how they are measured, which row a point
 * falls on, and what clicks, keys and column drags do to them. Most tests send events straight to
 * a box through the fixture and then read the result from the model, the undo count or the
 * messages that the hosts counted. The column drags share a fixture with one selected box of the
 * columns a, b and c. Where a change must be undone as a whole, a snapshot taken before it is
 * compared with one taken after the undo.
 */
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "BoxFixture.h"
#include "plotweave/diagram/boxes/PWDiagramDragField.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/undo/Recording.h"

namespace plotweave::test {
namespace {

using Box = BoxFixture;

TEST_F(Box, ANewBoxLiesOnTheSheet) {
    const _PWSize sheet = diagram->getSheetSize();
    // A box 200 wide asked for 50 short of the right edge is moved left until it ends on the edge,
    // at width - 200.
    EXPECT_EQ(addBox("t", {sheet.width - 50, 40})->getRect(), PWMakeRect(sheet.width - 200, 40, 200, 200));
    model->setModelLevel(PWModelLevelConceptual);
    PWDiagramTable* entity = addBox("e", {40, sheet.height - 150});
    // The entity ends up 100 high, but its top is at height - 200, the place for a box 200 high.
    EXPECT_EQ(entity->getRect(), PWMakeRect(40, sheet.height - 200, 200, 100));
    // An entity shows no rows, and even the point (0, 0), which lies outside its frame, counts as
    // its title.
    EXPECT_EQ(entity->getColumnIndexAtPt({0, 0}), PWBoxRowTitle);
}

/// A box's measures follow each setting that they depend on, however often they were asked for before: each change is
/// made where the boxes have been measured, and the box is held to one that a diagram measures afresh. The text that
/// the box shows does not count: a box is measured by the line heights of its font.
TEST_F(Box, MeasuresFollowEverySettingThatTheyDependOn) {
    // The change gets both the model and the diagram, since snapping is set on the model and the
    // others on a diagram.
    struct Change {
        const char* name;
        std::function<void(PWModel&, PWDiagram&)> apply;
    };
    const Change changes[] = {
        {"font size", [](PWModel&, PWDiagram& on) { on.setDiagramTableFontSize(24); }},
        {"font", [](PWModel&, PWDiagram& on) { on.setDiagramTableFont("Noto Sans Symbols"); }},
        {"notation", [](PWModel&, PWDiagram& on) { on.setDiagramNotation(PWDiagramNotationClassic); }},
        {"snapping", [](PWModel& in, PWDiagram&) { in.setSnapToGrid(true); }},
    };
    const auto measures = [](const PWDiagramTable& box) {
        return std::tuple(box.getMinimumSize(), box.getTitleBarHeight(), box.getColumnHeight());
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each change gets a design of its own, so that it is seen alone and not on top of the
        // ones before it.
        const std::unique_ptr<PWModel> design = makeModel(DatabaseTypeMySQL);
        PWModelTable* table = nullptr;
        design->cmdCreateModelTable(&table, "t", "");
        PWDiagram* measured = nullptr;
        design->createDiagram(&measured, "measured");
        PWDiagramTable* box = nullptr;
        measured->createDiagramTableFromModelTable(&box, nullptr, table, {100, 100}, true, true);
        // Asking here, before the change, is what would leave an old measure behind for the later
        // comparison to find.
        const auto before = measures(*box);

        change.apply(*design, *measured);
        PWDiagram* fresh = nullptr;
        // The second diagram shows the same table but is made after the change, so its box has no
        // earlier measures to hold on to.
        design->createDiagram(&fresh, "fresh");
        change.apply(*design, *fresh);
        PWDiagramTable* freshBox = nullptr;
        fresh->createDiagramTableFromModelTable(&freshBox, nullptr, table, {100, 100}, true, true);
        // Without this check a setting that has no effect on the measures would pass the next line
        // whether or not they followed it.
        EXPECT_NE(measures(*freshBox), before);
        EXPECT_EQ(measures(*box), measures(*freshBox));
    }
}

TEST_F(Box, PointsMapToRowsAndToThePartsAroundThem) {
    PWDiagramTable* table = addBox("t", {100, 100}, {"a", "b", "c", "d"});
    PWDiagramView* view = addViewBox("v", "SELECT a, b, c, d FROM x", {100, 100});
    const int title = table->getTitleBarHeight();
    const int row = table->getColumnHeight();
    struct Case {
        int wholeRows, y, inTable, inView;
    };
    // The table has four columns. With room for three rows, the third row shows the count of what
    // is hidden, so title + 2 * row is the "more" row and the strip below it is no row. With room
    // for four, the same strip starts after column 3. A view gives blank for its rows, since they
    // are not columns that can be picked.
    const Case cases[] = {
        {3, -1, PWBoxRowOutside, PWBoxRowOutside},
        {3, title - 1, PWBoxRowTitle, PWBoxRowTitle},
        {3, title + row, 1, PWBoxRowBlank},
        {3, title + 2 * row, PWBoxRowMore, PWBoxRowMore},
        {3, title + 3 * row, PWBoxRowOutside, PWBoxRowBlank},
        {4, title + 3 * row, 3, PWBoxRowBlank},
        {4, title + 4 * row, PWBoxRowBlank, PWBoxRowBlank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        // The 5 extra units leave a strip below the last whole row, too low for a row, which the
        // last case of each height points into.
        const _PWRect inner = PWMakeRect(100, 100, 200, title + c.wholeRows * row + 5);
        table->setInnerRect(inner);
        view->setInnerRect(inner);
        EXPECT_EQ(table->getColumnIndexAtPt({150, 100 + c.y}), c.inTable);
        EXPECT_EQ(view->getColumnIndexAtPt({150, 100 + c.y}), c.inView);
    }
}

TEST_F(Box, IDEF1XListsTheKeyFirstOrLeavesABandForIt) {
    diagram->setDiagramNotation(PWDiagramNotationIDEF1X);
    PWDiagramTable* box = addBox("t");
    // With no key yet, a band one row high stays free at the top and the first column starts below
    // it.
    const _PWPoint withoutKey = onRow(box, 0);
    PWModelField* last = box->getModelTable()->modelFieldAtIndex(2);
    last->cmdSetModelFieldPrimaryKey(true);
    // The new key takes the place of the band, so the row that is now second lies where the first
    // one was, and column a moves from index 0 to 1.
    EXPECT_EQ(onRow(box, 1), withoutKey);
    EXPECT_EQ(box->getFieldAtPoint(onRow(box, 0)), last);
    EXPECT_EQ(box->getColumnIndexOfField(box->getModelTable()->modelFieldAtIndex(0)), 1);
}

TEST_F(Box, AViewRowShowsWhereItsColumnComesFrom) {
    // This makes 30 characters, which are still shown in full. One digit more, as in the column y,
    // and the row shows "(Expression)" instead. A column without a name, such as this one, leaves
    // the name empty.
    const std::string fits = "1 + " + std::string(26, '2');
    const std::string select = "SELECT `t`.a AS x, b, " + fits + ", " + fits + "2 AS y FROM t";
    PWDiagramView* box = addViewBox("v", select.c_str(), {100, 100});
    Names rows;
    for (const PWParsedObject* column : *box->getModelView()->getParsedFields()) {
        rows.push_back(box->getFieldDisplayName(column) + "|" + box->getFieldDisplayField(column));
    }
    EXPECT_EQ(rows, (Names{"x|`t`.a", "b|b", "|" + fits, "y|(Expression)"}));
}

TEST_F(Box, FittingShowsEveryRowAndIsRecordedOnce) {
    Names columns{std::string(40, 'w')};
    // The letters a to o follow the long name, which makes 16 columns, so the last row has index
    // 15.
    for (char c = 'a'; c < 'p'; ++c) columns.emplace_back(1, c);
    PWDiagramTable* box = addBox("t", {100, 100}, columns);
    box->cmdSizeToFit();
    // The box already fits, so this call and the next record nothing and the undo count stays at
    // 1.
    box->cmdSizeToFit();
    box->cmdExpandColumns();
    EXPECT_EQ(model->getUndoCount(), 1);
    EXPECT_GT(PWWidth(box->getRect()), 300);
    EXPECT_EQ(box->getColumnIndexAtPt(onRow(box, 15)), 15);

    box->cmdSizeToDisplay();
    EXPECT_EQ(box->getRect(), PWMakeRect(100, 100, 150, 200));
    box->setSelected(true);
    // The search starts at the lowest line of the box, 100 + 200 - 1, and goes up to the count
    // row. It ends because 16 columns do not fit into a box 200 high.
    _PWPoint countRow{150, 299};
    while (box->getColumnIndexAtPt(countRow) != PWBoxRowMore) --countRow.y;
    // A click on the count row opens the box to its full height. That is the third step, after the
    // fit and the return to the display size.
    press(box, countRow);
    release(box, countRow);
    EXPECT_EQ(box->getColumnIndexAtPt(onRow(box, 15)), 15);
    EXPECT_EQ(model->getUndoCount(), 3);
}

TEST_F(Box, OnlyAStillClickOnASelectedBoxArmsTheEditor) {
    PWDiagramTable* box = addBox("t");
    const _PWPoint point = onRow(box, 1);
    const auto clickArmsEditor = [&](bool moves) {
        press(box, point);
        if (moves) drag(box, point + _PWPoint{1, 0});
        release(box, point);
        // The timer is fired by hand instead of waited for, and its result tells whether the click
        // had armed it.
        return TestViewer::fireEditTimer();
    };
    EXPECT_FALSE(clickArmsEditor(false));
    box->setSelected(true);
    // One unit of movement between press and release is enough to make the click a drag.
    EXPECT_FALSE(clickArmsEditor(true));
    EXPECT_TRUE(clickArmsEditor(false));
    EXPECT_TRUE(box->isEditing());
}

TEST_F(Box, ReturnOpensTheDesignerOfASingleObject) {
    PWDiagramTable* table = addBox("t");
    PWDiagramView* view = addViewBox("v", "SELECT 1", {400, 100});
    PWDiagramRelation* connector = connect(table, table);
    const std::pair<PWDiagramObject*, PWMessage> cases[] = {
        {table, PWMessageOpenTable}, {view, PWMessageOpenView}, {connector, PWMessageOpenRelation}};
    for (const auto& [object, message] : cases) {
        pressKey(object, PWKeyReturn);
        EXPECT_EQ(host.count(message), 1);
    }
    // With several objects selected the key opens nothing, so the counts stay at 1 from the first
    // loop.
    diagram->selectAll();
    for (const auto& [object, message] : cases) {
        pressKey(object, PWKeyReturn);
        EXPECT_EQ(host.count(message), 1);
    }
}

TEST_F(Box, HoveringHintsAtTheColumnOrTheTable) {
    PWDiagramTable* box = addBox("t");
    box->setSelected(true);
    hover(box, onRow(box, 1));
    EXPECT_EQ(viewer.hintTitle, "b");
    // Row 4 lies below the three columns, so the hint is about the table itself.
    hover(box, onRow(box, 4));
    EXPECT_EQ(viewer.hintTitle, "t");
    box->mouseLeave(viewer.eventAt(PWEventMouseMoved, {0, 0}));
    EXPECT_EQ(viewer.hintTitle, "");
}

TEST_F(Box, RelatedObjectsCascadeInOneStep) {
    PWModelTable* orders = addTable("orders", {"id"}, "s");
    PWModelTable* customer = addTable("customer", {"id"}, "s");
    PWModelTable* item = addTable("item", {"id"}, "s");
    relate(orders, customer);
    // The relation from the table to itself must not take a place in the cascade: customer and
    // item still follow one step apart.
    relate(orders, orders);
    relate(item, orders);
    PWDiagramView* view = addViewBox("v", "SELECT id FROM orders", {100, 100}, "s");

    view->cmdAddRelatedObjects();
    PWDiagramTable* box = diagram->findDiagramTableByModelTable(orders);
    ASSERT_NE(box, nullptr);
    // The snapshot is taken after the view's own command, so the single undo below has to take
    // back just the boxes and connectors that the table's command added.
    const std::string before = snapshot(*model);
    box->cmdAddRelatedObjects();
    // Each new box lies 10 to the right of and 20 below the one before: (120, 140), then (130,
    // 160).
    EXPECT_EQ(diagram->findDiagramTableByModelTable(customer)->getRect().origin, (_PWPoint{120, 140}));
    EXPECT_EQ(diagram->findDiagramTableByModelTable(item)->getRect().origin, (_PWPoint{130, 160}));
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
}

TEST_F(Box, MissingConnectorsAreMadeOnce) {
    PWModelTable* table = addTable("t", {"id"});
    PWModelTable* other = addTable("u", {"id"});
    relate(table, other);
    relate(table, table);
    relate(table, addTable("not_shown", {"id"}));
    show(other, {400, 100});
    PWDiagramTable* box = nullptr;
    // The box is made without its connectors, so that the calls below find some missing.
    diagram->createDiagramTableFromModelTable(&box, nullptr, table, {100, 100}, false, false);
    CMDList commands;
    box->createMissingDiagramRelations(&commands);
    // The second call finds both connectors present. The relation to the table without a box gets
    // none, so the count is 2.
    box->createMissingDiagramRelations(&commands);
    EXPECT_EQ(diagram->getRelations()->size(), 2U);
    // The calls put their commands into the given list and not into the undo history, so the list
    // alone is enough to take both connectors away again.
    rollBack(model.get(), commands);
    EXPECT_THAT(*diagram->getRelations(), testing::IsEmpty());
}

class ColumnDrag : public BoxFixture {
protected:
    // The box is made by its initialiser, which runs before this body and after the base has set
    // up the diagram.
    ColumnDrag() { box->setSelected(true); }

    // A column drag takes three steps: a hover with Shift arms it, the press picks the row, and
    // the first drag event starts it. That event is at the same point, so no target row has been
    // chosen yet.
    void pickUp(int row) {
        hover(box, onRow(box, row), PWModifierShift);
        press(box, onRow(box, row), PWModifierShift);
        drag(box, onRow(box, row), PWModifierShift);
    }

    PWDiagramTable* box = addBox("t");
};

TEST_F(ColumnDrag, MovesTheColumnAndNotTheBox) {
    const _PWRect frame = box->getRect();
    pickUp(0);
    EXPECT_EQ(viewer.cursor, PWCursorColumnDragInside);
    // Row 4 lies past the last column, so the dragged one is dropped at the end: a, b, c becomes
    // b, c, a.
    drag(box, onRow(box, 4));
    release(box, onRow(box, 4));
    EXPECT_EQ(columnsOf(box), (Names{"b", "c", "a"}));
    EXPECT_EQ(box->getRect(), frame);

    // A drag that ends after its first step has no row to drop on, whatever the last one had.
    pickUp(0);
    release(box, onRow(box, 0));
    EXPECT_EQ(model->getUndoCount(), 1);
    EXPECT_EQ(diagram->getDragField(), nullptr);
}

TEST_F(ColumnDrag, OutOfTheBoxDeletesTheColumnWithWhatUsesIt) {
    PWModelTable* table = box->getModelTable();
    PWModelIndex* index = nullptr;
    table->createModelIndex(&index, "ix");
    // The column is used by an index here and by a foreign key below, since the fixture relates
    // first columns. Deleting it must deal with both, and one undo must bring everything back.
    index->addModelIndexField(table->modelFieldAtIndex(0));
    connect(box, addBox("u", {500, 100}));
    const std::string before = snapshot(*model);

    pickUp(0);
    // Leaving with the button down is what turns the drag from a move into a deletion.
    box->mouseLeave(viewer.eventAt(PWEventLeftMouseDragged, {400, 400}));
    EXPECT_EQ(viewer.cursor, PWCursorColumnDragOutside);
    release(box, {400, 400});
    EXPECT_EQ(columnsOf(box), (Names{"b", "c"}));
    EXPECT_EQ(model->numberOfModelRelations(), 0);
    EXPECT_EQ(viewer.host.count(PWMessageObjectDisposal), 1);
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
}

TEST_F(ColumnDrag, InTheViewerMovesOrDeletesByWhereItEnds) {
    const _PWPoint outside{600, 600};
    // The points are worked out once, before any column moves. The second case starts from b, a, c
    // and picks row 0, so it is b that is deleted.
    const std::pair<_PWPoint, Names> cases[] = {{onRow(box, 1), {"b", "a", "c"}}, {outside, {"a", "c"}}};
    viewer.hover(onRow(box, 1));
    for (const auto& [end, columns] : cases) {
        viewer.hover(onRow(box, 0), PWModifierShift);
        viewer.press(onRow(box, 0), PWModifierShift);
        // The way to the end goes out of the box and, in the first case, back in: having been
        // outside must not delete a column that is dropped inside.
        for (const _PWPoint point : {onRow(box, 2), outside, end}) viewer.dragTo(point, PWModifierShift);
        viewer.release(end, PWModifierShift);
        EXPECT_EQ(columnsOf(box), columns);
    }
    EXPECT_EQ(model->getUndoCount(), 2);
}

TEST_F(ColumnDrag, EndsWithoutAChangeWhenInterrupted) {
    const std::function<void()> interruptions[] = {
        [&] { box->resetActions(); },
        [&] { box->setSelected(false); },
        [&] { diagram->cmdDeleteDiagramObject(box), model->undo(); },
    };
    for (const auto& interrupt : interruptions) {
        // One of the interruptions clears the selection, and a column drag needs the box to be
        // selected.
        box->setSelected(true);
        pickUp(0);
        drag(box, onRow(box, 2));
        ASSERT_NE(diagram->getDragField(), nullptr);
        interrupt();
        EXPECT_EQ(diagram->getDragField(), nullptr);
        // The release still arrives after the interruption and must find no drag to finish.
        release(box, onRow(box, 2));
        EXPECT_EQ(columnsOf(box), (Names{"a", "b", "c"}));
    }
    // The last one is the end of the model.
    box->setSelected(true);
    // The drag is left under way, so that the fixture takes the model down in the middle of it.
    pickUp(0);
}

/// The diagram sends an object a release without a control, and a host may send it any event so: the object acts on it
/// as on the others, and tells no control.
TEST_F(ColumnDrag, EventsWithoutAControlActAndTellNoControl) {
    PWDiagramRelation* connector = connect(box, addBox("u", {500, 100}));
    connector->getTargetDTable()->setSelected(true);
    const auto without = [](PWEventType type, _PWPoint point, std::uint16_t key = 0) {
        // The fields not named here, the control among them, keep their defaults.
        return _PWEvent{.type = type, .point = point, .key = key};
    };
    connector->keyDown(without(PWEventKeyDown, {}, PWKeyReturn));
    connector->mouseLeave(without(PWEventMouseMoved, {400, 400}));
    pressKey(box, PWKeyConstrain, onRow(box, 0));
    box->keyUp(without(PWEventKeyUp, onRow(box, 0), PWKeyConstrain));

    connector->getTargetDTable()->setSelected(false);
    pickUp(1);
    box->mouseLeave(viewer.eventAt(PWEventLeftMouseDragged, {400, 400}));
    // The steps before this had a control. Clearing their messages makes the count below speak of
    // the release alone.
    viewer.clearMessages();
    box->mouseUp(without(PWEventLeftMouseUp, {400, 400}));
    EXPECT_EQ(columnsOf(box), (Names{"a", "c"}));
    EXPECT_EQ(viewer.host.count(PWMessageObjectDisposal), 0);
}

TEST_F(ColumnDrag, IsNotArmedWhereRowsAreNotInTableOrder) {
    // The key arms the drag at once when the pointer is already on a row; the mouse need not move.
    pressKey(box, PWKeyConstrain, onRow(box, 0));
    EXPECT_EQ(viewer.cursor, PWCursorColumnDragArmed);
    box->setSelected(true);
    diagram->setDiagramNotation(PWDiagramNotationIDEF1X);
    // IDEF1X lists key columns first, so a row's place need not be the column's place in the
    // table. No drag starts, even here, where no key is set.
    pickUp(0);
    EXPECT_EQ(diagram->getDragField(), nullptr);
}

}  // namespace
}  // namespace plotweave::test
