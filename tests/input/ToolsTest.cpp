/*
 * Works the drawing tools and the selection commands through mouse, keys and direct calls, and
 * checks what each leaves in the undo history. A finished gesture must be one clean step, whose
 * command name is often compared; a refused, cancelled or empty one must change nothing. Where the
 * editor needs an answer, the test's host handler writes it into the message before the gesture
 * goes on. One test builds its own live database model, in which new relations and deletions are
 * only reported to the host.
 */
#include <cstring>

#include "input/Desk.h"
#include "plotweave/model/column/PWModelField.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tools : public Desk {
protected:
    // The offset lands inside the row. That matters to the relation tool, which needs a column
    // under the pointer and makes nothing from a drop on the top of the box.
    static _PWPoint onRow(const PWDiagramTable* box, int row) {
        return box->getRectAtColumIndex(row).origin + _PWPoint{40, 5};
    }

    void expectToolIsDone() {
        EXPECT_EQ(viewer.getPWMode(), PWModeSelect);
        EXPECT_EQ(selection().size(), 1U);
    }
};

TEST_F(Tools, AnObjectAndItsFirstTextAreOneStep) {
    const std::pair<PWMode, const char*> tools[] = {{PWModeTable, "PWCMDCreateDiagramTable"},
                                                    {PWModeView, "PWCMDCreateDiagramView"},
                                                    {PWModeNote, "PWCMDCreateDiagramNote"},
                                                    {PWModeLabel, "PWCMDCreateDiagramLabel"}};
    for (const auto& tool : tools) {
        // With orders selected first, a later count of one shows that the new object replaced the
        // selection and did not join it.
        select({orders});
        EXPECT_EQ(expectCleanStep([&] {
                      viewer.setPWMode(tool.first);
                      viewer.click({100, 500});
                      expectToolIsDone();
                      // A failed ASSERT leaves only the lambda, which is enough to keep a null
                      // edited from being used below.
                      ASSERT_THAT(selection(), ElementsAre(edited));
                      EXPECT_EQ(edited->getRect().origin, PWMakePoint(100, 500));
                      // Ending the edit inside the step joins the text to the creation, so the
                      // history shows one command under the creation's name.
                      edited->endEdit(&viewer, tool.second, 0);
                  }),
                  tool.second);
    }
}

TEST_F(Tools, TheConnectorsOfANewBoxAreUndoneWithIt) {
    design.view->cmdSetModelDBSchema("");
    // The query names a table that does not exist yet, by the name that the next new table will
    // get. Creating that table therefore also makes a connector to the view, and undo has to take
    // both.
    design.view->cmdSetSelectSQL(("SELECT * FROM \"" + model->getNewTableName("") + '"').c_str());
    expectCleanStep([&] { diagram->cmdCreateDiagramTable(nullptr, {100, 500}); });
    EXPECT_EQ(diagram->getConnectorsOfBox(asBox(diagram->getShapes()->back())).size(), 1U);

    // Takes the box off while its relation stays in the model, so placing the table again has to
    // bring the connector back in the same step.
    diagram->cmdDeleteDiagramObject(customer);
    expectCleanStep([&] { diagram->cmdCreateDiagramTableFromModelTable(nullptr, design.customer, {50, 50}); });
    EXPECT_NE(diagram->findDiagramRelationByModelRelation(design.relation), nullptr);
    expectNoChange([&] {
        EXPECT_EQ(diagram->cmdCreateDiagramTableFromModelTable(nullptr, design.customer, {}),
                  PWStatusDiagramTableAlreadyExist);
        EXPECT_EQ(diagram->cmdCreateDiagramShape(nullptr, {}, PWDiagramShapeTypeLine), PWStatusSuccess);
    });
}

TEST_F(Tools, ALayerTakesTheDrawnRectangle) {
    // The first frame reaches 4 units past the drag on each side. The second is drawn up and to
    // the left, so its corners swap, and x is cut at 0, which makes it 200 wide instead of 230. A
    // press without movement gives 400 by 300 at the pointer.
    const struct {
        _PWPoint from;
        _PWPoint to;
        _PWRect frame;
    } cases[] = {{{100, 400}, {300, 550}, PWMakeRect(96, 396, 208, 158)},
                 {{200, 600}, {-30, 440}, PWMakeRect(0, 440, 200, 160)},
                 {{500, 400}, {500, 400}, PWMakeRect(500, 400, 400, 300)}};
    for (const auto& each : cases) {
        expectCleanStep([&] {
            viewer.typeKey('l');
            viewer.drag(each.from, each.to);
            expectToolIsDone();
        });
        EXPECT_EQ(diagram->getGroups()->back()->getRect(), each.frame);
    }
}

TEST_F(Tools, AFigureIsMadeAtThePressAndALineFollowsThePointer) {
    chooseShape(PWModeShapeCloud);
    EXPECT_EQ(expectCleanStep([&] {
                  viewer.drag({700, 600}, {800, 700});
                  expectToolIsDone();
                  EXPECT_EQ(selection().front()->getRect().origin, PWMakePoint(700, 600));
              }),
              "PWCMDCreateDiagramCloud");

    // Space fixes a bend at the pointer, so the key event is built with the point that the drag
    // has just reached.
    const auto fixBend = [&](_PWPoint point) {
        viewer.dragTo(point);
        _PWEvent key = viewer.eventAt(PWEventKeyDown, point);
        key.key = PWKeySpace;
        viewer.keyDown(key);
        viewer.releaseKey(PWKeySpace);
    };
    chooseShape(PWModeShapeArrow);
    EXPECT_EQ(expectCleanStep([&] {
                  viewer.press({100, 500});
                  fixBend({200, 600});
                  fixBend({300, 400});
                  expectTidy("while drawing");
                  // Escape takes back only the latest bend, (300, 400), and the drawing goes on.
                  // The line keeps its start, the bend at (200, 600) and the point of release.
                  viewer.typeKey(PWKeyEscape);
                  EXPECT_EQ(viewer.getPWMode(), PWModeDrawShape);
                  viewer.dragTo({400, 600});
                  viewer.release({400, 600});
                  expectToolIsDone();
              }),
              "PWCMDCreateDiagramArrow");
    EXPECT_THAT(*asLine(diagram->getShapes()->back())->getVertices(),
                ElementsAre(PWMakePoint(100, 500), PWMakePoint(200, 600), PWMakePoint(400, 600)));
}

TEST_F(Tools, EscapeDropsWhatIsBeingDrawnEvenBeforeTheFirstDrag) {
    for (const PWMode tool : {PWModeLayer, PWModeRelation, PWModeDrawShape}) {
        for (const bool dragged : {false, true}) {
            SCOPED_TRACE(testing::Message() << "tool " << tool << ", dragged " << dragged);
            model->setHighlight(false);
            expectNoChange([&] {
                viewer.setPWMode(tool);
                viewer.setPWModeShape(PWModeShapeLine);
                // A press on a column gives the relation tool something to drag. The moves after
                // Escape aim at a column of customer, where a drag that was still alive would make
                // a relation.
                viewer.press(onRow(orders, 1));
                if (dragged) viewer.dragTo({300, 600});
                expectTidy("before Escape");
                viewer.typeKey(PWKeyEscape);
                viewer.dragTo(onRow(customer, 0));
                viewer.release(onRow(customer, 0));
            });
            EXPECT_EQ(viewer.getPWMode(), PWModeSelect);
            EXPECT_EQ(diagram->getDragField(), nullptr);
        }
    }
}

TEST_F(Tools, ThePictureToolAsksTheHostForAFile) {
    const TempFolder folder;
    Picture({40, 40}, {1, 0, 0, 1}).savePNG(folder.file("red.png"));
    const auto place = [&](const std::string& path, int answer) {
        // The host replies through the message: the path goes into the buffer at p1, and the
        // answer into p2, where -1 cancels and 0 accepts.
        host.onMessage = [&](const TestHost::Message& message) {
            if (message.code != PWMessageChooseImageFile) return;
            std::strcpy(&recordAt<char>(message.p1), path.c_str());
            recordAt<int>(message.p2) = answer;
        };
        viewer.setPWMode(PWModeImage);
        viewer.press({100, 500});
        EXPECT_EQ(viewer.getPWMode(), PWModeSelect);
        viewer.release({100, 500});
        // The handler holds references to this call's path and answer, so it must be gone before
        // the call returns.
        host.onMessage = nullptr;
    };
    // Cancelling is no failure, even with a path filled in, while an accepted path to a missing
    // file is reported once.
    expectNoChange([&] { place(folder.file("red.png"), -1); });
    EXPECT_EQ(host.count(PWMessageOperationFailed), 0);
    expectNoChange([&] { place(folder.file("missing.png"), 0); });
    EXPECT_EQ(host.count(PWMessageOperationFailed), 1);
    EXPECT_EQ(expectCleanStep([&] { place(folder.file("red.png"), 0); }), "PWCMDCreateDiagramImage");
}

TEST_F(Tools, AColumnDroppedOnAnotherMakesARelation) {
    diagram->setPWSourceCardinality(PWCardinalityZeroOrMore);
    viewer.setPWMode(PWModeRelation);
    // A drag from empty space leaves the tool in hand. One that starts on a column ends it even
    // when the drop makes nothing, so the tool is chosen again before the real drop.
    expectNoChange([&] { viewer.drag({500, 600}, onRow(customer, 1)); });
    EXPECT_EQ(viewer.getPWMode(), PWModeRelation);
    expectNoChange([&] { viewer.drag(onRow(orders, 2), customer->getRect().origin + _PWPoint{40, 12}); });
    EXPECT_EQ(viewer.getPWMode(), PWModeSelect);
    EXPECT_EQ(host.count(PWMessageDropField), 0);

    viewer.setPWMode(PWModeRelation);
    expectCleanStep([&] { viewer.drag(onRow(orders, 2), onRow(customer, 1)); });
    EXPECT_EQ(host.count(PWMessageDropField), 1);
    // The newest relation is last in the list. Its source is the table where the drag began, which
    // therefore gets the cardinality set above.
    PWModelRelation* made = model->relationsOf(design.orders).back();
    EXPECT_THAT(*made->getSourceFields(), ElementsAre(design.orders->modelFieldWithName("total")));
    EXPECT_THAT(*made->getTargetFields(), ElementsAre(design.customer->modelFieldWithName("email")));
    EXPECT_EQ(made->getSourceTableCardinality(), PWCardinalityZeroOrMore);
}

TEST_F(Tools, ARelationMadeThroughTheModelHasItsNameWhereTheToolPutsIt) {
    viewer.setPWMode(PWModeRelation);
    viewer.drag(onRow(orders, 2), onRow(customer, 1));
    const PWDiagramRelation* drawn =
        diagram->findDiagramRelationByModelRelation(model->relationsOf(design.orders).back());
    // Copies the route and the name's frame, because undo takes this connector away before they
    // are compared.
    const auto route = drawn->getVertices();
    const _PWRect label = drawn->getLinkedName()->getRect();
    EXPECT_FALSE(PWIntersectsRect(label, orders->getRect())) << label;
    model->undo();

    PWModelRelation* relation = nullptr;
    expectCleanStep(
        [&] { model->cmdCreateModelRelation(&relation, nullptr, nullptr, design.orders, design.customer, false); });
    const PWDiagramRelation* made = diagram->findDiagramRelationByModelRelation(relation);
    EXPECT_EQ(made->getVertices(), route);
    EXPECT_EQ(made->getLinkedName()->getRect(), label);
}

TEST_F(Tools, AColumnDragEndsWhenItsBoxGoes) {
    viewer.setPWMode(PWModeRelation);
    // The drag is still going when its box is deleted. The diagram must forget the column at once,
    // or the release over customer would drop a column whose box is gone.
    beginDrag(onRow(orders, 1), {0, 300});
    diagram->cmdDeleteDiagramObject(orders);
    EXPECT_EQ(diagram->getDragField(), nullptr);
    viewer.release(onRow(customer, 0));
    EXPECT_EQ(host.count(PWMessageDropField), 0);
}

TEST(LiveDiagram, LeavesNewRelationsAndDeletionsToTheHost) {
    TestHost host;
    PWModel model(PWModelTypeLiveDatabase, PWModelLevelPhysical);
    model.setDatabaseType(DatabaseTypePostgreSQL);
    const Design design = buildDesign(model);
    PWDiagram* diagram = drawAll(model);
    TestViewer viewer(&model);
    PWDiagramTable* orders = diagram->findDiagramTableByModelTable(design.orders);
    PWDiagramTable* customer = diagram->findDiagramTableByModelTable(design.customer);
    const std::string before = snapshot(model);

    std::vector<std::string> heard;
    host.listenTo(model);
    host.onMessage = [&](const TestHost::Message& message) {
        if (message.code == PWMessageDropField) {
            heard.emplace_back(recordAt<PWMsgDropFieldParam>(message.p1).sourceField->getName());
        } else if (message.code == PWMessageConfirmDelete) {
            heard.emplace_back(&recordAt<char>(message.p1));
            // Only the third question gets a yes, so the first two deletions stop there and a
            // single drop request follows.
            recordAt<int>(message.p2) = heard.back() == "3 objects" ? 1 : 0;
        } else if (message.code == PWMessageDropObjects) {
            heard.emplace_back(recordAt<std::vector<PWModelRelation*>>(message.p1).at(0)->getName());
            EXPECT_EQ(recordAt<std::vector<PWModelTable*>>(message.p2).size(), 2U);
        }
    };
    viewer.setPWMode(PWModeRelation);
    viewer.drag(orders->getRectAtColumIndex(2).origin + _PWPoint{40, 5},
                customer->getRectAtColumIndex(0).origin + _PWPoint{40, 5});
    viewer.typeKey(PWKeyDelete);
    // Each pass adds an object to the selection and asks again, which is why the questions name
    // orders, then 2 tables, then 3 objects. The Delete before the loop adds nothing to the list.
    for (PWDiagramObject* object :
         PWDiagram::Objects{orders, customer, diagram->findDiagramRelationByModelRelation(design.relation)}) {
        diagram->selectObject(object);
        viewer.typeKey(PWKeyDelete);
    }
    EXPECT_THAT(heard, ElementsAre("total", "orders", "2 tables", "3 objects", "fk_orders_customer"));
    EXPECT_EQ(snapshot(model), before);
}

using SelectionCommands = Desk;

TEST_F(SelectionCommands, DeleteTakesObjectsOffTheDiagramOnly) {
    select({connector});
    // A connector alone is not taken off by plain Delete: no step is recorded, though the
    // selection is emptied.
    expectNoChange([&] { viewer.typeKey(PWKeyDelete); });
    EXPECT_THAT(selection(), IsEmpty());

    addFigure({100, 500})->getLinkedName()->setVisible(true);
    relate(orders, customer);
    viewer.typeKey('a', PWModifierCommand);
    expectCleanStep([&] { viewer.typeKey(PWKeyForwardDelete); });
    EXPECT_EQ(diagram->numberOfDiagramObjects(), 0);
    // Both relations outlive their connectors, since plain Delete takes away the drawing and not
    // the model's objects.
    EXPECT_EQ(model->relationsOf(design.orders).size(), 2U);
}

TEST_F(SelectionCommands, DeleteWithNothingSelectedAsksNothingAndRecordsNothing) {
    // The host would say yes, so it is the empty selection and not a refusal that stops the
    // deletion.
    host.onMessage = [](const TestHost::Message& message) {
        if (message.code == PWMessageConfirmDelete) recordAt<int>(message.p2) = 1;
    };
    diagram->unselectAll();
    host.messages.clear();
    for (const std::uint32_t modifiers : {0U, std::uint32_t{PWModifierShift}}) {
        expectNoChange([&] { viewer.typeKey(PWKeyDelete, modifiers); });
    }
    EXPECT_EQ(diagram->cmdDeleteSelectedDiagramModelObjects(), PWStatusSuccess);
    EXPECT_EQ(host.count(PWMessageConfirmDelete), 0);
    EXPECT_EQ(host.count(PWMessageBeforeMacro), 0);
    EXPECT_EQ(host.count(PWMessageHistoryChanged), 0);
}

TEST_F(SelectionCommands, DeletingFromTheModelNeedsConfirmation) {
    PWDiagramRelation* loop = relate(customer, customer);
    PWDiagramObject* note = addNote(PWMakeRect(100, 500, 150, 150));
    // This name goes with its connector, and that with the table, before the plain objects have their turn.
    select({orders, viewBox, loop, note, relate(orders, customer)->getLinkedName()});
    // No handler has been set yet, so the question gets no yes and everything must stay.
    expectNoChange([&] { viewer.typeKey(PWKeyDelete, PWModifierShift); });

    host.onMessage = [](const TestHost::Message& message) {
        if (message.code == PWMessageConfirmDelete) recordAt<int>(message.p2) = 1;
    };
    EXPECT_EQ(expectCleanStep([&] { viewer.typeKey(PWKeyDelete, PWModifierShift); }), "PWCMDMacroDeleteModelObjects");
    EXPECT_THAT(*diagram->getShapes(), ElementsAre(customer));
    // The loop's relation leaves the model too, although its table, customer, was not selected and
    // stays.
    EXPECT_THAT(model->relationsOf(design.customer), IsEmpty());
    EXPECT_EQ(model->getModelTables().size(), 1U);
}

TEST_F(SelectionCommands, ATableIsNotTakenOutFromUnderItsBoxAndBothGoTogether) {
    host.onMessage = [](const TestHost::Message& message) {
        if (message.code == PWMessageConfirmDelete) recordAt<int>(message.p2) = 1;
    };
    PWDiagramTable* stray = addBox("stray");
    PWModelTable* table = stray->getModelTable();
    // A plain removal would leave a box of a table that the model does not hold, which no deletion could take.
    EXPECT_EQ(model->removeModelObject(table), PWStatusModelObjectInUse);
    PWDiagramObject* note = addNote(PWMakeRect(100, 500, 150, 150));
    select({stray, note});

    EXPECT_EQ(diagram->cmdDeleteSelectedDiagramModelObjects(), PWStatusSuccess);
    EXPECT_EQ(model->indexOfModelTable(table), -1);
    EXPECT_FALSE(diagram->containsObject(stray));
    EXPECT_FALSE(diagram->containsObject(note));
}

TEST_F(SelectionCommands, ASharpBoldCornerLeavesNothingBehind) {
    // Each side of the corner at (400, 532) changes y by only 32 over 300 in x, so the tip is very
    // sharp and points at the note 10 further right. Thick strokes can reach past such a vertex,
    // and the steps below must leave no trace of that.
    std::vector<_PWPoint> points = {{100, 500}, {400, 532}, {100, 564}};
    PWDiagramLine* line = nullptr;
    diagram->createDiagramLine(&line, &points, "line");
    PWDiagramObject* neighbour = addNote(PWMakeRect(410, 500, 100, 100));
    select({line});
    expectCleanStep([&] { viewer.typeKey('b', PWModifierCommand); });
    expectCleanStep([&] { line->cmdSetObjectColor({1, 0, 0, 1}); });
    expectCleanStep([&] { diagram->cmdDeleteDiagramObject(neighbour); });
    expectCleanStep([&] { viewer.typeKey(PWKeyDelete); });
}

TEST_F(SelectionCommands, TheVeilGoesWithTheObjectBeingEdited) {
    // The braced list is built once, before the first pass, so the note is already there while
    // orders is handled.
    for (PWDiagramObject* object : PWDiagram::Objects{orders, addNote(PWMakeRect(100, 500, 150, 150))}) {
        select({object});
        viewer.typeKey(PWKeyEdit);
        ASSERT_EQ(edited, object);
        expectCleanStep([&] { diagram->cmdDeleteDiagramObject(object); });
    }
}

TEST_F(SelectionCommands, BoldIsSetUnlessAllAreBold) {
    // With one of the three bold, the first key press makes all of them bold; the second finds all
    // bold and turns them all off.
    orders->setBold(true);
    select({orders, customer, connector});
    for (const bool bold : {true, false}) {
        EXPECT_EQ(expectCleanStep([&] { viewer.typeKey('B', PWModifierCommand); }), "PWCMDMacroSetBoldToObjects");
        for (const PWDiagramObject* object : selection()) EXPECT_EQ(object->getBold(), bold);
    }
}

TEST_F(SelectionCommands, MenuCommandsAreOneStepOrNone) {
    PWDiagramRelation* parallel = relate(orders, customer);
    select({connector, parallel});
    // Neither connector has an added vertex yet, so there is nothing to remove and no step to
    // record.
    expectNoChange([&] { diagram->cmdDeleteSelectedDiagramRelationAllVertices(); });
    connector->cmdAddVertice({320, 300}, 1);
    parallel->cmdAddVertice({320, 350}, 1);
    EXPECT_EQ(expectCleanStep([&] { diagram->cmdDeleteSelectedDiagramRelationAllVertices(); }),
              "PWCMDMacroDeleteDiagramForeignKeyAllVertices");

    select({orders, customer});
    // Sizing to fit is refused while another macro is open, and must leave the boxes alone. The
    // outer macro has to end before the same command can work.
    model->getUndoManager()->startMacro();
    expectNoChange([&] { EXPECT_EQ(diagram->cmdDiagramObjectsSizeToFit(), PWStatusMacroAlreadyStarted); });
    model->getUndoManager()->endMacro(true, nullptr, "");
    EXPECT_EQ(expectCleanStep([&] { diagram->cmdDiagramObjectsSizeToFit(); }), "PWCMDResizeDiagramObjects");

    // Takes one of the two selected tables and the view off the diagram, so that the next command
    // has related boxes to bring back, along with their connectors, in one step.
    const PWDiagram::Objects others = {customer, viewBox};
    diagram->cmdDeleteDiagramObjects(&others);
    expectCleanStep([&] { diagram->cmdSelectedTableBaseAddRelatedObjects(); });
    EXPECT_EQ(diagram->getRelations()->size(), 4U);

    // A dimension of 21 is refused without a step, while 3 by 1 is accepted as one.
    expectNoChange([&] { EXPECT_EQ(diagram->cmdSetDiagramDimension({21, 1}), PWStatusDiagramDimensionOutOfBound); });
    expectCleanStep([&] { diagram->cmdSetDiagramDimension({3, 1}); });
}

}  // namespace
}  // namespace plotweave::test
