/*
 * Exercises a diagram through a real model: reordering, selection, naming, settings, deletion and
 * the ownership of objects that pass between diagram, history and caller. The tests start from the
 * drawing that DrawnDesign supplies, with the boxes customer, orders and viewBox, a key connector
 * between the two tables, and view connectors to both. Calls with cmd in their name are expected
 * to leave a step in the model's history when they change something, while plain calls such as
 * removeDiagramObject hand ownership straight to the caller. The order of delete, undo, redo and
 * resetHistory therefore decides who owns an object, and several tests depend on exactly that
 * order.
 */
#include <algorithm>
#include <memory>
#include <random>

#include "DrawnDesign.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "plotweave/diagram/commands/TextCommands.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/FileRoundTrip.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Covers x 200 to 400 and y 500 to 600. Tests that don't care about overlap put several objects on
// this same frame.
constexpr _PWRect kFrame = PWMakeRect(200, 500, 200, 100);

using DiagramTest = DrawnDesign;

// Keeps a plain vector as the model of the right answer and applies each move to both it and the
// diagram. The two must agree after each round, in the list and in the index lookup.
TEST_F(DiagramTest, PositionsAndSelectionFollowAnyReordering) {
    for (int i = 0; i < 40; ++i) addNote(kFrame)->setSelected(i % 3 == 0);
    PWDiagram::Objects expected = diagram->getShapes()->toVector();

    // The fixed seed makes each run use the same moves, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        // The first rounds crowd one gap until it has no room left.
        const auto from = round < 60 ? expected.size() - 1 : random() % expected.size();
        // The size is taken before the erase below, so the largest value equals the size after it.
        // That is a valid insertion point at the end: with 43 objects, 42 means last.
        const auto to = round < 60 ? 5 : random() % expected.size();
        PWDiagramObject* object = expected[from];
        // The object leaves before it is inserted again, so the target is its final index and not
        // a position counted with the object still in place.
        std::erase(expected, object);
        expected.insert(expected.begin() + static_cast<int>(to), object);
        diagram->setIndexOfDiagramObject(object, static_cast<int>(to));

        ASSERT_EQ(diagram->getShapes()->toVector(), expected);
        for (int i = 0; i < std::ssize(expected); ++i) ASSERT_EQ(diagram->indexOfDiagramObject(expected[i]), i);
    }
    // Keeps the full order, since the next line reduces expected to the selected objects.
    const PWDiagram::Objects listed = expected;
    std::erase_if(expected, [](const PWDiagramObject* object) { return !object->getSelected(); });
    EXPECT_EQ(diagram->getSelectedShapes(), expected);

    // A small selection and a large one are gathered in different ways, and both come in list order.
    for (const int every : {1, 2, 10}) {
        // With 1 each object is selected, with 2 the odd indexes, and with 10 the indexes 5, 15,
        // 25 and so on.
        for (int i = 0; i < std::ssize(listed); ++i) listed[i]->setSelected(i % every == every / 2);
        expected = listed;
        std::erase_if(expected, [](const PWDiagramObject* object) { return !object->getSelected(); });
        EXPECT_EQ(diagram->getSelectedShapes(), expected) << "every " << every;
    }
}

// Plants the same box in the filter, the edit timer, the pointer state, the pressed keys and the
// rubber band, then deletes it once. A pointer left in one of these places would outlive the box
// as soon as the history lets go of it.
TEST_F(DiagramTest, ARemovedObjectIsForgottenEverywhere) {
    TestViewer viewer(model.get());
    diagram->filterObject(&viewer, "orders", PWFilterEquals);
    viewer.setEditTimer(orders, -1);
    InputState& input = diagram->inputState();
    input.pressedObject = input.hoveredObject = orders;
    input.pressedKeys[PWKeySpace] = input.rubberBand.toggledObjects = {orders};

    // The command's step keeps the box alive, which is why its flags can still be read below.
    diagram->cmdDeleteDiagramObject(orders);

    EXPECT_FALSE(input.pressedObject || input.hoveredObject || TestViewer::fireEditTimer());
    EXPECT_THAT(input.pressedKeys[PWKeySpace], IsEmpty());
    EXPECT_THAT(input.rubberBand.toggledObjects, IsEmpty());
    EXPECT_FALSE(orders->getFiltered());
    // Stepping through the matches must not land on the removed box, which a stale filter result
    // would select.
    diagram->nextFilteredObject(&viewer);
    EXPECT_FALSE(orders->getSelected());
    EXPECT_EQ(diagram->findDiagramTableByModelTable(design.orders), nullptr);
    EXPECT_THAT(diagram->getConnectorsOfBox(customer),
                ElementsAre(diagram->findDiagramViewRelation(viewBox, customer)));
    // The box is already off the diagram, so a second removal reports that instead of handing it
    // over twice.
    EXPECT_EQ(diagram->removeDiagramObject(orders), PWStatusDiagramObjectNotExist);
}

// A plain removal takes off the box alone. Its connectors stay on the diagram and still point to
// it, so the lookup has to work for a box that the diagram does not list.
TEST_F(DiagramTest, ABoxOffTheDiagramKeepsTheConnectorsThatStillPointToIt) {
    const std::vector<PWDiagramRelationBase*> both = diagram->getConnectorsOfBox(orders);
    ASSERT_EQ(both.size(), 2U);
    const int index = diagram->indexOfDiagramObject(orders);
    diagram->removeDiagramObject(orders);
    EXPECT_EQ(diagram->getConnectorsOfBox(orders), both);

    diagram->cmdDeleteDiagramObject(connector);
    EXPECT_THAT(diagram->getConnectorsOfBox(orders), ElementsAre(both[1]));
    // The box returns to its old index before the undo, so the restored connector has both of its
    // ends on the diagram again, and the order of the connectors is as it was.
    diagram->insertDiagramObject(orders, index);
    model->undo();
    EXPECT_EQ(diagram->getConnectorsOfBox(orders), both);

    PWDiagram* other = nullptr;
    model->createDiagram(&other, "other");
    EXPECT_THAT(other->getConnectorsOfBox(orders), IsEmpty());
}

/// A host may still hold a box that is gone for good; asking about it reads nothing of it.
TEST_F(DiagramTest, AskingForTheConnectorsOfADestroyedBoxFindsNone) {
    ASSERT_EQ(diagram->cmdDeleteDiagramObject(orders), PWStatusSuccess);
    // Dropping the history destroys the deleted box. From here on the pointer dangles, and the two
    // lookups may use it only as an address to compare.
    model->resetHistory();
    EXPECT_THAT(diagram->getConnectorsOfBox(orders), IsEmpty());
    EXPECT_THAT(diagram->connectorsOfBox(orders), IsEmpty());
}

/// A deletion's step holds only what it took off: after a plain removal between its undo and its redo, the object is
/// the caller's, and the step neither puts it back nor frees it.
TEST_F(DiagramTest, ADeletionStepHoldsOnlyWhatItTookOff) {
    PWDiagramNote* note = addNote(PWMakeRect(100, 100, 100, 50));
    ASSERT_EQ(diagram->cmdDeleteDiagramObject(note), PWStatusSuccess);
    model->undo();
    ASSERT_EQ(diagram->removeDiagramObject(note), PWStatusSuccess);
    // The plain removal made the test the owner. Holding the note here also frees it if an
    // assertion ends the test early.
    std::unique_ptr<PWDiagramObject> caller(note);

    // The redo finds the note gone and takes nothing, so the undo after it has nothing to put back
    // and resetHistory has nothing to free.
    model->redo();
    EXPECT_FALSE(note->isHeldByStep());
    model->undo();
    EXPECT_FALSE(diagram->containsObject(note));
    model->resetHistory();
    ASSERT_EQ(diagram->addDiagramObject(caller.get()), PWStatusSuccess);
    // Released only after the add has succeeded: earlier, a refused add would leak the note, and
    // without it both the diagram and the pointer would free it.
    static_cast<void>(caller.release());
}

/// A plain insertion lets the history go: the step that made the table that a new box shows would otherwise take the
/// table out on undo, and free it with the step, under the box.
TEST_F(DiagramTest, APlainInsertionLetsTheHistoryGo) {
    PWModelTable* table = nullptr;
    ASSERT_EQ(model->cmdCreateModelTable(&table, "made", nullptr, nullptr), PWStatusSuccess);
    auto box = std::make_unique<PWDiagramTable>(table, diagram, _PWPoint{700, 700});
    ASSERT_EQ(diagram->insertDiagramObject(box.get(), -1), PWStatusSuccess);
    static_cast<void>(box.release());
    EXPECT_EQ(model->getUndoCount() + model->getRedoCount(), 0);

    // With the history empty, neither call may touch the new table, which must still be the last
    // one in the model.
    model->undo();
    model->resetHistory();
    EXPECT_EQ(model->indexOfModelTable(table), model->numberOfModelTables() - 1);
    EXPECT_EQ(loadFault(fileOf(*model)), "");
}

TEST_F(DiagramTest, TheSheetKeepsItsObjectsInsideAlsoInPrintPreview) {
    TestViewer viewer(model.get());
    const _PWSize sheet = diagram->getSheetSize();
    // The right edge lies at width / 2 - 100 + 100, which is half the sheet's width, and the
    // change to {1, 2} below still accepts it.
    PWDiagramNote* note = addNote(PWMakeRect(sheet.width / 2 - 100, 0, 100, 50));
    EXPECT_EQ(diagram->setSheetDimension({21, 1}), PWStatusDiagramDimensionOutOfBound);
    EXPECT_EQ(diagram->setSheetDimension({1, 0}), PWStatusDiagramDimensionOutOfBound);
    EXPECT_EQ(diagram->setSheetDimension({1, 2}), PWStatusSuccess);
    EXPECT_EQ(diagram->setSheetDimension({2, 2}), PWStatusSuccess);

    // Places the note flush with the sheet's right and bottom edges, where a smaller sheet would
    // no longer hold it.
    const _PWRect corner = PWMakeRect(sheet.width - 100, sheet.height - 50, 100, 50);
    note->cmdSetObjectRect(corner);
    model->setPreviewMode(true);
    ASSERT_LT(diagram->getSheetSize().width, sheet.width);
    // The preview's sheet is narrower than the one the note was moved on. Replaying the move must
    // give back the recorded rectangle and not fit it to the preview's size.
    model->undo();
    model->redo();
    EXPECT_EQ(note->getRect(), corner);
    EXPECT_EQ(PWMaxX(diagram->getTrimmedRect(10)), sheet.width);
    EXPECT_EQ(diagram->setSheetDimension({1, 2}), PWStatusObjectsOutsideDiagram);
}

TEST_F(DiagramTest, UndoAndRedoOfASheetChangeGiveTheSheetBack) {
    const _PWSize page = model->getPaper()->getDrawableSize();
    // Two pages high and one wide: the points below fit in height, but the second one passes the
    // right edge.
    diagram->setSheetDimension({1, 2});
    for (const bool arrow : {true, false}) {
        // Half beyond the right edge: the vertices stay on the sheet, as a frame would.
        std::vector<_PWPoint> points = {{page.width - 80, page.height + 100}, {page.width + 40, page.height + 140}};
        PWDiagramLine* line = nullptr;
        PWDiagramArrow* shaft = nullptr;
        ASSERT_EQ(
            arrow ? diagram->cmdCreateDiagramArrow(&shaft, &points) : diagram->cmdCreateDiagramLine(&line, &points),
            PWStatusSuccess);
        // An arrow is also a line, so both kinds share the check that follows.
        if (arrow) line = shaft;
        // x is cut from width + 40 to width, while y keeps its height + 140 because the second
        // page has room for it.
        EXPECT_EQ(line->getVertices()->back(), PWMakePoint(page.width, page.height + 140));
    }
    expectOneStep([&] { diagram->cmdSetDiagramDimension({2, 2}); });
    model->undo();
    EXPECT_EQ(diagram->getSheetDimension(), PWMakeSize(1, 2));
}

// What selectAll picks depends on what is selected beforehand: a table box brings in the table
// boxes but not the view, and a label brings in labels and connector names.
TEST_F(DiagramTest, SelectAllKeepsToTheKindOfTheSelection) {
    PWDiagramLayer* layer = addLayer();
    PWDiagramLabel* label = nullptr;
    diagram->createDiagramLabel(&label, {10, 800}, "label");
    connector->getLinkedName()->setVisible(true);

    select({orders});
    diagram->selectAll();
    EXPECT_THAT(diagram->getSelectedDiagramObjects(), ElementsAre(customer, orders));
    select({label});
    diagram->selectAll();
    EXPECT_THAT(diagram->getSelectedDiagramObjects(), ElementsAre(connector->getLinkedName(), label));

    select({layer, orders});
    // A layer beside one box does not count as a multiple selection. selectAll then takes each
    // object except the layer, hence the count less one.
    EXPECT_FALSE(diagram->isMultiSelection());
    diagram->selectAll();
    EXPECT_EQ(std::ssize(diagram->getSelectedDiagramObjects()), diagram->numberOfDiagramObjects() - 1);
    EXPECT_FALSE(layer->getSelected());

    layer->setSelected(true);
    // The filter drops the selected objects of other kinds but leaves the layer selected, although
    // a layer is not a relation. View connectors are a kind of their own and are dropped too.
    diagram->selectionFilter(PWDiagramObjectTypeRelation);
    EXPECT_THAT(diagram->getSelectedDiagramObjects(), ElementsAre(layer, connector));
}

// Numbers fill gaps: with Note 1 and Note 3 taken, the next is Note 2. Copies count separately, so
// with Copy 1 taken the next is Note 1 Copy 2. A table keeps its name even though a box called
// orders exists.
TEST_F(DiagramTest, NewNamesTakeTheFirstFreeNumber) {
    for (const char* name : {"Note 1", "Note 3", "Note 1 Copy 1"}) addNote(kFrame, name);
    addFigure({});
    EXPECT_EQ(diagram->getNewDiagramObjectName(PWDiagramObjectTypeNote), "Note 2");
    EXPECT_EQ(diagram->getNewDiagramObjectName(PWDiagramObjectTypeLabel), "Label 1");
    EXPECT_EQ(diagram->getNewDiagramShapeName(PWDiagramShapeTypeRectangle), "Rectangle 2");
    EXPECT_EQ(diagram->getNewDiagramShapeName(PWDiagramShapeTypeMobile), "Mobile 1");
    EXPECT_EQ(diagram->getAvailableDiagramObjectName(PWDiagramObjectTypeNote, "Note 1", " Copy "), "Note 1 Copy 2");
    EXPECT_EQ(diagram->getAvailableDiagramObjectName(PWDiagramObjectTypeTable, "orders", " Copy "), "orders");
}

TEST_F(DiagramTest, EachSettingIsOneStep) {
    EXPECT_EQ(expectOneStep([&] { diagram->cmdRename("Shop"); }), "PWCMDRenameDiagram");
    EXPECT_EQ(expectOneStep([&] { diagram->cmdSetDiagramTableFont("Serif"); }), "PWCMDSetDiagramTableFont");
    EXPECT_EQ(expectOneStep([&] { diagram->cmdSetDiagramTableFontSize(9); }), "PWCMDSetDiagramTableFontSize");
    // The empty name means that the font stays, so the step is described as a size change and
    // Serif is still set afterwards.
    EXPECT_EQ(expectOneStep([&] { diagram->cmdSetDiagramTableFontNameAndSize("", 11); }),
              "PWCMDSetDiagramTableFontSize");
    EXPECT_EQ(diagram->getDiagramTableFont(), "Serif");
    EXPECT_EQ(expectOneStep([&] { diagram->cmdSetDiagramNotation(PWDiagramNotationUML); }), "PWCMDSetDiagramNotation");
    EXPECT_EQ(expectOneStep([&] { diagram->cmdSetBlackWhite(true); }), "PWCMDSetDiagramBlackWhite");
    EXPECT_EQ(expectOneStep([&] { diagram->cmdSetShowDBSchemaName(true); }), "PWCMDSetDiagramShowDBSchemaName");
    EXPECT_EQ(expectOneStep([&] { diagram->cmdSetShowViewRelations(false); }), "PWCMDSetDiagramHideViewRelations");
    EXPECT_FALSE(diagram->findDiagramViewRelation(viewBox, orders)->getVisible());
}

// The constructor takes the new and the previous font name, then the new and the previous size. An
// empty name or a negative size skips that half, both on execution and on undo.
TEST_F(DiagramTest, ATableFontCommandLeavesAnEmptyNameAndANegativeSizeAlone) {
    diagram->setDiagramTableFont("Serif");
    diagram->setDiagramTableFontSize(11);
    CMDSetDiagramTableFont both(diagram, "", "Serif", 12, 11);
    EXPECT_EQ(both.getDescription(), "PWCMDSetDiagramTableFontSize");
    both.Execute();
    EXPECT_EQ(diagram->getDiagramTableFont(), "Serif");
    EXPECT_EQ(diagram->getDiagramTableFontSize(), 12);
    CMDSetDiagramTableFont name(diagram, "Sans", "", -1, 12);
    name.Execute();
    // The previous name is empty, so undoing has nothing to restore and Sans stays.
    name.UnExecute();
    EXPECT_EQ(diagram->getDiagramTableFont(), "Sans");
    EXPECT_EQ(diagram->getDiagramTableFontSize(), 12);
    EXPECT_EQ(CMDSetDiagramTableFont(diagram, "", "", -1, -1).getDescription(), "");
}

// Covers calls that fail and calls that return success without changing anything. Neither kind may
// alter the model or leave an empty step that the user would have to undo.
TEST_F(DiagramTest, ARefusedSettingChangesNothing) {
    model->createDiagram(nullptr, "Taken");
    model->setModelLevel(PWModelLevelConceptual);
    const std::string before = snapshot(*model);
    EXPECT_EQ(diagram->cmdRename("Taken"), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(diagram->cmdRename(nullptr), PWStatusNewNameCannotBeEmpty);
    EXPECT_EQ(diagram->cmdSetDiagramTableFontNameAndSize("Serif", 0), PWStatusDiagramFontSizeIsInvalid);
    EXPECT_EQ(diagram->cmdSetDiagramTableFont(""), PWStatusSuccess);
    EXPECT_EQ(diagram->cmdSetDiagramNotation(PWDiagramNotationClassic), PWStatusSuccess);
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(model->getUndoCount(), 0);
}

TEST_F(DiagramTest, ColoursOfTheSelectionAreSetAndResetInOneStep) {
    PWDiagramShape* figure = addFigure({600, 500});
    // Mixes object kinds on purpose: one colour command has to reach each of them and still count
    // as a single step.
    select({addLayer(), addNote(kFrame), figure, orders, viewBox, connector, diagram->getRelations()->back()});
    const std::string defaults = snapshot(*model);
    constexpr PWColor kBlue{0, 0, 1, 1};

    EXPECT_EQ(expectOneStep([&] { diagram->cmdSetSelectedObjectsColor(kBlue); }), "PWCMDMacroSetObjectsColor");
    EXPECT_EQ(diagram->getFirstSelectedDiagramObjectColor(), kBlue);
    EXPECT_EQ(expectOneStep([&] { diagram->cmdSetSelectedShapesBorderColor(kBlue); }), "PWCMDSetDiagramRectangleColor");
    // The defaults come back through the reset commands and not through undo, so the comparison
    // shows that a reset leaves no trace of the custom colour in the model.
    diagram->cmdSetSelectedObjectsToDefaultColor();
    diagram->cmdSetSelectedShapesBorderToDefaultColor();
    EXPECT_EQ(snapshot(*model), defaults);
}

TEST_F(DiagramTest, ABoxIsDeletedWithItsConnectorsAndTheirNames) {
    PWDiagramLinkedName* name = connector->getLinkedName();
    name->setVisible(true);
    const PWDiagram::Objects shapes = diagram->getShapes()->toVector();
    const PWDiagram::Objects relations = diagram->getRelations()->toVector();

    // The box appears twice, and the name belongs to a connector that goes with the box. Both are
    // absorbed, so the step is described as the deletion of one table.
    const PWDiagram::Objects chosen = {name, customer, customer};
    EXPECT_EQ(expectOneStep([&] { diagram->cmdDeleteDiagramObjects(&chosen); }), "PWCMDDeleteDiagramTable");
    EXPECT_THAT(*diagram->getShapes(), ElementsAre(orders, viewBox));
    EXPECT_THAT(*diagram->getRelations(), ElementsAre(diagram->findDiagramViewRelation(viewBox, orders)));

    const PWDiagram::Objects partlyGone = {orders, customer};
    // One object that is already gone makes the whole request fail, and orders stays although it
    // could have been deleted.
    EXPECT_EQ(diagram->cmdDeleteDiagramObjects(&partlyGone), PWStatusDiagramObjectNotExist);
    EXPECT_TRUE(diagram->containsObject(orders));

    // A single undo reaches the first deletion, which also shows that the refused one left no
    // step. Objects must return at their old positions, not at the end.
    model->undo();
    EXPECT_EQ(diagram->getShapes()->toVector(), shapes);
    EXPECT_EQ(diagram->getRelations()->toVector(), relations);
    // Passes the diagram's own list, which the deletion itself empties, so the command must not
    // depend on that list staying unchanged. The connectors go with their boxes.
    EXPECT_EQ(expectOneStep([&] { diagram->cmdDeleteDiagramObjects(diagram->getShapes()); }),
              "PWCMDDeleteDiagramObjects");
    EXPECT_EQ(diagram->numberOfDiagramObjects(), 0);
}

/// Load makes a view's connectors from the boxes, wherever the view reads what a box shows: one taken off alone would
/// come back, so it leaves only with one of its boxes.
TEST_F(DiagramTest, AViewConnectorLeavesOnlyWithABox) {
    PWDiagramViewRelation* reading = diagram->findDiagramViewRelation(viewBox, orders);
    const PWDiagram::Objects alone = {reading};
    const PWDiagram::Objects withANote = {addNote(kFrame), reading};
    const std::string before = snapshot(*model);
    const int steps = model->getUndoCount();
    // Refusal covers the whole request: the note could go by itself but stays because of the
    // connector listed with it.
    for (const PWDiagram::Objects* chosen : {&alone, &withANote}) {
        EXPECT_EQ(diagram->cmdDeleteDiagramObjects(chosen), PWStatusModelObjectInUse);
        EXPECT_EQ(model->getLastStatus(), PWStatusModelObjectInUse);
    }
    EXPECT_EQ(diagram->cmdDeleteDiagramObjects(diagram->getRelations()), PWStatusModelObjectInUse);
    EXPECT_EQ(diagram->cmdDeleteDiagramObject(reading), PWStatusModelObjectInUse);
    EXPECT_EQ(model->getUndoCount(), steps);
    EXPECT_EQ(snapshot(*model), before);

    // Here the connector's box is in the same request, so the order in which the two are listed
    // must not matter to the check.
    const PWDiagram::Objects withItsBox = {reading, orders};
    EXPECT_EQ(diagram->cmdDeleteDiagramObjects(&withItsBox), PWStatusSuccess);
    EXPECT_FALSE(diagram->containsObject(reading));
}

// The connector still needs its name object, so deleting the name switches off its visibility and
// keeps the object on the diagram.
TEST_F(DiagramTest, DeletingALinkedNameAloneHidesIt) {
    PWDiagramLinkedName* name = connector->getLinkedName();
    name->setVisible(true);
    expectOneStep([&] { diagram->cmdDeleteDiagramObject(name); });
    EXPECT_TRUE(diagram->containsObject(name));
    EXPECT_FALSE(name->getVisible());
}

TEST_F(DiagramTest, AnUndoneCreationOwnsTheObjectItsNameAndItsModelTable) {
    const int objects = diagram->numberOfDiagramObjects();
    PWModelTable* table = nullptr;
    PWDiagramTable* box = nullptr;
    expectOneStep([&] {
        model->createModelTable(&table, "fresh");
        diagram->createDiagramTableFromModelTable(&box, nullptr, table, {}, true, true);
        const PWDiagram::Objects companions = {addFigure({600, 500})};
        // The objects already exist when the command is built. It only records them, with the new
        // table and the figure as a companion, so that one undo takes everything back.
        model->getUndoManager()->linkCommand(new CMDCreateDiagramObject(box, table, &companions));
    });
    model->undo();
    // The undone step owns the box, its name, the figure and the table, and they are destroyed
    // with it here. Each must be freed once.
    model->resetHistory();
    EXPECT_EQ(diagram->numberOfDiagramObjects(), objects);
}

// Draws the design a second time, so each deletion from the model has to clear two diagrams within
// one step. Only the orders box remains on each.
TEST_F(DiagramTest, DeletingFromTheModelReachesEveryDiagram) {
    PWDiagram* second = drawAll(*model);
    expectOneStep([&] { model->cmdDeleteModelRelation(design.relation); });
    model->undo();
    expectOneStep([&] { model->cmdDeleteModelTable(design.customer); });
    expectOneStep([&] { model->cmdDeleteModelView(design.view); });
    EXPECT_EQ(diagram->numberOfDiagramObjects(), 1);
    EXPECT_EQ(second->numberOfDiagramObjects(), 1);
}

TEST_F(DiagramTest, DeletingFromTheModelTakesEveryBoxAndConnectorOfTheObject) {
    // A diagram shows a table or view in one box, as load reads it; a refused box stays the caller's.
    const auto secondTable = std::make_unique<PWDiagramTable>(design.customer, diagram, _PWPoint{100, 500});
    EXPECT_EQ(diagram->addDiagramObject(secondTable.get()), PWStatusDiagramTableAlreadyExist);
    const auto secondView = std::make_unique<PWDiagramView>(design.view, diagram, _PWPoint{400, 500});
    EXPECT_EQ(diagram->addDiagramObject(secondView.get()), PWStatusDiagramViewAlreadyExist);
    // Asks for a connector for a key that already has one. The result is left unchecked: whatever
    // the diagram holds afterwards must go with the key.
    diagram->createDiagramRelationFromModelRelation(nullptr, design.relation);

    expectOneStep([&] { model->cmdDeleteModelRelation(design.relation); });
    expectOneStep([&] { model->cmdDeleteModelTable(design.customer); });
    expectOneStep([&] { model->cmdDeleteModelView(design.view); });
    EXPECT_THAT(*diagram->getShapes(), ElementsAre(orders));
    EXPECT_THAT(*diagram->getRelations(), IsEmpty());
}

/// A key's connector runs from the box of its source table to that of its target, as its entry in the file names them.
TEST_F(DiagramTest, AKeysConnectorRunsBetweenTheBoxesOfItsTables) {
    // Removes the existing connector first, so that the refusals below come from the wrong ends
    // and not from a duplicate.
    diagram->cmdDeleteDiagramObject(connector);
    const PWDiagram::Objects relations = diagram->getRelations()->toVector();
    PWDiagramRelation* made = nullptr;
    // The right ends are orders as source and customer as target. The first pair swaps them and
    // the second uses one box for both, and each is refused by both ways of adding a connector.
    for (auto [source, target] : {std::pair{customer, orders}, std::pair{orders, orders}}) {
        EXPECT_EQ(diagram->createDiagramRelationFromModelRelation(&made, design.relation, source, target),
                  PWStatusDiagramObjectNotExist);
        EXPECT_EQ(model->getLastStatus(), PWStatusDiagramObjectNotExist);
        const auto loose = std::make_unique<PWDiagramRelation>(design.relation, diagram, source, target);
        // A connector does not own the name that it is made with.
        const std::unique_ptr<PWDiagramLinkedName> name(loose->getLinkedName());
        // A refused connector remains the caller's, so loose and name free the two objects at the
        // end of each pass.
        EXPECT_EQ(diagram->addDiagramObject(loose.get()), PWStatusDiagramObjectNotExist);
    }
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(diagram->getRelations()->toVector(), relations);

    EXPECT_EQ(diagram->createDiagramRelationFromModelRelation(&made, design.relation, orders, customer),
              PWStatusSuccess);
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

// The layer is destroyed before the questions are asked, so the diagram must answer by comparing
// addresses and never by reading the object.
TEST_F(DiagramTest, AHostMayAskAboutAnObjectThatIsGone) {
    PWDiagramLayer* layer = nullptr;
    diagram->cmdCreateDiagramLayer(&layer, kFrame);
    model->undo();
    diagram->cmdSetBlackWhite(true);  // Discards the undone creation, and the layer with it.

    EXPECT_FALSE(diagram->containsObject(layer));
    EXPECT_EQ(diagram->indexOfDiagramObject(layer), -1);
    EXPECT_EQ(diagram->cmdDeleteDiagramObject(layer), PWStatusDiagramObjectNotExist);
}

TEST_F(DiagramTest, WhatIsDeletedUnderThePointerComesBackWithoutItsHighlight) {
    TestViewer viewer(model.get());
    // The note and the figure are added while the list is built, so all three objects exist before
    // the first hover. For the note, the pointer goes to the middle of its frame, (300, 550).
    for (PWDiagramObject* object : PWDiagram::Objects{orders, addNote(kFrame), addFigure({600, 500})}) {
        viewer.hover({PWMidX(object->getRect()), PWMidY(object->getRect())});
        ASSERT_TRUE(object->getHighlight()) << object->getName();
        diagram->cmdDeleteDiagramObject(object);
        // The pointer moves away while the object is off the diagram, when hovering can no longer
        // reach it. The highlight must therefore be cleared by the deletion, or the undo would
        // bring it back lit.
        viewer.hover({5, 700});
        model->undo();
        EXPECT_FALSE(object->getHighlight()) << object->getName();
    }
}

TEST_F(DiagramTest, ViewRelationsFollowTheSelect) {
    PWDiagramTable* items = addBox("items");
    // A second box with the same table name but a different second argument. The select names
    // items without a qualifier, and only the first box gets a connector.
    addBox("items", "other");
    PWDiagramViewRelation* kept = diagram->findDiagramViewRelation(viewBox, orders);
    // Naming items twice still makes one connector, and the existing one to orders is kept as the
    // same object and not made anew.
    expectOneStep([&] { design.view->cmdSetSelectSQL("SELECT 1 FROM orders, items a, items b"); });
    PWDiagramViewRelation* made = diagram->findDiagramViewRelation(viewBox, items);
    EXPECT_THAT(diagram->getConnectorsOfBox(viewBox), ElementsAre(kept, made));

    diagram->inputState().hoveredObject = made;
    model->undo();
    // Undo takes the new connector off again, and the pointer state must forget it as it does with
    // a deleted box.
    EXPECT_EQ(diagram->inputState().hoveredObject, nullptr);
}

// The database type is passed at construction, so these tests need a fixture of their own. SQLite
// matches table names without regard to case.
class SQLiteDiagramTest : public DrawnDesign {
protected:
    SQLiteDiagramTest() : DrawnDesign(DatabaseTypeSQLite) {}
};

// Both spellings in the select mean the one orders table, so one connector is expected whether the
// view's box or the table's box comes first.
TEST_F(SQLiteDiagramTest, AViewGetsTheSameConnectorsInEitherOrderOfCreation) {
    design.view->setSelectSQL("SELECT 1 FROM ORDERS a, Orders b");
    for (const bool viewFirst : {true, false}) {
        PWDiagram* fresh = nullptr;
        model->createDiagram(&fresh, viewFirst ? "view first" : "table first");
        if (viewFirst) fresh->createDiagramViewFromModelView(nullptr, nullptr, design.view, {}, true);
        fresh->createDiagramTableFromModelTable(nullptr, nullptr, design.orders, {400, 0}, true, true);
        if (!viewFirst) fresh->createDiagramViewFromModelView(nullptr, nullptr, design.view, {}, true);
        // The connectors already match the select, so the update must find nothing to do and leave
        // no step behind.
        fresh->cmdUpdateDiagramViewRelation(fresh->findDiagramViewByModelView(design.view));
        EXPECT_EQ(fresh->getRelations()->size(), 1U);
        EXPECT_EQ(model->getUndoCount(), 0);
    }
}

}  // namespace
}  // namespace plotweave::test
