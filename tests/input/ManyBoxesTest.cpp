// A few hundred tables in families, each box with its connectors, some with their names showing: the indexes of the
// model and the diagram must answer as walks over the lists do through deletions, drags, renames and changes of
// order, and every undo must give back the saved state.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "input/Desk.h"
#include "plotweave/diagram/commands/ReorderCommand.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"

namespace plotweave::test {
namespace {

constexpr int kTables = 300;
constexpr int kPerRow = 20;
// Tables 0, 8, 16 and so on head a family, and the up to seven tables after each refer to it. That
// makes 38 heads and 262 connectors.
constexpr int kFamily = 8;

// Builds the large design anew for each test. `indexesAgreeWithWalks` is the yardstick: it works
// out each answer by plain loops over the lists and compares it with the lookup.
class ManyBoxes : public Desk {
protected:
    ManyBoxes() {
        // The last box stands at x = 60 + 19 * 240 = 4620 and y = 900 + 14 * 200 = 3700, so the
        // sheet is enlarged before any is placed. `EXPECT` is used because gtest's `ASSERT`
        // returns from the function, which a constructor does not allow.
        EXPECT_FALSE(
            failed(diagram->setSheetDimension({PWDiagram::kMaxSheetDimension, PWDiagram::kMaxSheetDimension})));
        for (int i = 0; i < kTables; ++i) addTable(i);
        // Makes the full design the start of the history; otherwise `undoAll` would take the
        // tables away too.
        model->resetHistory();
    }

    void addTable(int i) {
        PWModelTable* table = nullptr;
        model->cmdCreateModelTable(&table, ("Item_" + std::to_string(i)).c_str(), "shop");
        PWModelField* key = nullptr;
        table->createModelField(&key, "id");
        key->cmdSetModelFieldType("int4");
        key->cmdSetModelFieldPrimaryKey(true);
        PWModelField* parent = nullptr;
        table->createModelField(&parent, "parent_id");
        parent->cmdSetModelFieldType("int4");
        // Column times 240 and row times 200: table 45 is in column 5 of row 2, at (1260, 1300).
        const _PWPoint origin{60 + i % kPerRow * 240, 900 + i / kPerRow * 200};
        PWDiagramTable* box = nullptr;
        diagram->createDiagramTableFromModelTable(&box, nullptr, table, origin, true, true);
        // A head has no connector of its own. Since tables are added in ascending order, it exists
        // before its members look it up.
        if (i % kFamily == 0) return;
        // For table 45 this is 45 - 5 = 40, so it refers to Item_40.
        const std::string head = "Item_" + std::to_string(i - i % kFamily);
        PWModelTable* headTable = model->modelTableWithNameAndSchema(head.c_str(), "shop");
        PWDiagramRelation* connector = relate(box, diagram->findDiagramTableByModelTable(headTable));
        // `relate` shows the name of every connector; this hides it again for odd tables, so that
        // both kinds occur.
        connector->getLinkedName()->setVisible(i % 2 == 0);
    }

    /// The first table, in list order, that a walk with each table's own case rule finds.
    PWModelTable* tableByWalk(const std::string& name) const {
        for (PWModelTable* table : model->getModelTables()) {
            if (table->hasName(name.c_str()) && table->getModelDBSchemaName() == "shop") return table;
        }
        return nullptr;
    }

    /// Every lookup that goes through an index against the walk it stands for.
    testing::AssertionResult indexesAgreeWithWalks(const std::vector<std::string>& names) const {
        for (const std::string& name : names) {
            // Asks in three spellings. Whether a different case still matches is up to the table's
            // own rule, and where the walk finds nothing the index must answer null as well.
            for (const std::string& asked : {name, pwToLower(name), pwToUpper(name)}) {
                if (model->modelTableWithNameAndSchema(asked.c_str(), "shop") != tableByWalk(asked)) {
                    return testing::AssertionFailure() << "table " << asked;
                }
            }
        }
        for (PWModelTable* table : model->getModelTables()) {
            // Filled in the order of the model's list. Comparing the vectors therefore checks the
            // order of the answer too, not just its members.
            std::vector<PWModelRelation*> from, to;
            for (PWModelRelation* relation : model->getModelRelations()) {
                if (relation->getSourceTable() == table) from.push_back(relation);
                if (relation->getTargetTable() == table) to.push_back(relation);
            }
            if (model->relationsFrom(table) != from || model->relationsTo(table) != to) {
                return testing::AssertionFailure() << "relations of " << table->nameText();
            }
            // Stays null for a table without a box, and the lookup must then say the same. With
            // several boxes, the first in the diagram's order counts.
            PWDiagramTable* shown = nullptr;
            for (PWDiagramObject* object : *diagram->getShapes()) {
                if (object->getObjectType() == PWDiagramObjectTypeTable &&
                    static_cast<PWDiagramTable*>(object)->getModelTable() == table) {
                    shown = static_cast<PWDiagramTable*>(object);
                    break;
                }
            }
            if (diagram->findDiagramTableByModelTable(table) != shown) {
                return testing::AssertionFailure() << "box of " << table->nameText();
            }
        }
        for (PWDiagramObject* object : *diagram->getShapes()) {
            const PWDiagramTableBase* box = asBox(object);
            if (!box) continue;
            std::vector<PWDiagramRelationBase*> connectors;
            for (PWDiagramObject* each : *diagram->getRelations()) {
                const PWDiagramRelationBase* connector = asConnector(each);
                // One condition for both ends, so a connector from a box to itself is listed once.
                if (connector && (connector->getSourceDTable() == box || connector->getTargetDTable() == box)) {
                    connectors.push_back(asConnector(each));
                }
            }
            if (diagram->getConnectorsOfBox(box) != connectors) {
                return testing::AssertionFailure() << "connectors of " << box->getName();
            }
        }
        return testing::AssertionSuccess();
    }

    // The names given at the start, whether or not their tables still exist, so that a deleted
    // table must also be gone from the index.
    std::vector<std::string> tableNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < kTables; ++i) names.push_back("Item_" + std::to_string(i));
        return names;
    }

    // With no command as its goal, the history goes back to before its first step.
    void undoAll() { model->gotoCommand(nullptr); }
    void redoAll() {
        while (model->getRedoCount() > 0) model->redo();
    }
};

TEST_F(ManyBoxes, DeletingEachTableAndUndoingAllGivesBackTheSavedState) {
    const std::string before = snapshot(*model);
    ASSERT_TRUE(indexesAgreeWithWalks(tableNames()));
    std::string deleted;
    while (model->numberOfModelTables() > 0) {
        // Takes the first table each time, so a head goes before its members, along with the
        // connectors that lead to it. Undo has to put it back at the front of the list, with those
        // connectors.
        ASSERT_FALSE(failed(model->cmdDeleteModelTable(model->modelTableAtIndex(0))));
        // The walks are slow, so they are made only at 200, 100 and 0 tables left.
        if (model->numberOfModelTables() % 100 == 0) {
            ASSERT_TRUE(indexesAgreeWithWalks(tableNames())) << model->numberOfModelTables() << " left";
        }
        // Kept on the way down, at 150 tables, to be compared after everything has been redone and
        // then undone halfway.
        if (model->numberOfModelTables() == kTables / 2) deleted = snapshot(*model);
    }
    undoAll();
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_TRUE(indexesAgreeWithWalks(tableNames()));
    redoAll();
    EXPECT_EQ(model->numberOfModelTables(), 0);
    EXPECT_TRUE(indexesAgreeWithWalks(tableNames()));
    while (model->numberOfModelTables() < kTables / 2) model->undo();
    // Undoing stopped as soon as 150 tables were back, which must be exactly the state seen at
    // that point of the deletions.
    EXPECT_EQ(snapshot(*model), deleted);
    undoAll();
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_TRUE(indexesAgreeWithWalks(tableNames()));
}

TEST_F(ManyBoxes, DraggingAllIsOneStepAndEscapeInMidDragLeavesNothing) {
    viewer.typeKey('a', PWModifierCommand);
    PWDiagramTable* grabbed = diagram->findDiagramTableByModelTable(tableByWalk("Item_45"));
    // Near the top edge and in the middle, clear of the handle at the bottom right that would
    // resize the box.
    const _PWPoint grip{PWMidX(grabbed->getRect()), PWMinY(grabbed->getRect()) + 10};
    const std::string before = snapshot(*model);
    const int steps = model->getUndoCount();

    viewer.press(grip);
    for (int step = 1; step <= 6; ++step) viewer.dragTo(grip + _PWPoint{15 * step, 10 * step});
    // Pressed while the button is still down, after a move of (90, 60). The release that follows
    // belongs to a cancelled drag and must neither move anything nor add a step.
    viewer.typeKey(PWKeyEscape);
    viewer.release(grip + _PWPoint{90, 60});
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(model->getUndoCount(), steps);
    EXPECT_TRUE(connectorsAreOnTheirBoxes());

    viewer.press(grip);
    for (int step = 1; step <= 6; ++step) viewer.dragTo(grip + _PWPoint{15 * step, 10 * step});
    viewer.release(grip + _PWPoint{90, 60});
    // However many boxes and connectors move, and in however many mouse moves, the history grows
    // by one.
    EXPECT_EQ(model->getUndoCount(), steps + 1);
    // The original rectangle still tells where the box stood before the drag: six moves of 15 make
    // 90.
    EXPECT_EQ(grabbed->getRect().origin.x, PWMinX(grabbed->getOriginalRect()) + 90);
    const std::string after = snapshot(*model);
    EXPECT_TRUE(connectorsAreOnTheirBoxes());
    EXPECT_TRUE(indexesAgreeWithWalks(tableNames()));
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
    model->redo();
    EXPECT_EQ(snapshot(*model), after);
    EXPECT_TRUE(connectorsAreOnTheirBoxes());
}

/// A drag moves the boxes, the connectors, their plugs and their names where the saved design, opened afresh, lays
/// them out, to the pixel, and each step reports all that it changed on the screen: for one box, whose connectors'
/// changes are all that is repainted beside it, and then for all.
TEST_F(ManyBoxes, ADragPaintsAsTheSavedDesignOpenedAfresh) {
    PWDiagramTable* head = diagram->findDiagramTableByModelTable(tableByWalk("Item_40"));
    // Scrolls the box to (100, 100) in the window, since the comparison of the screen covers only
    // what is visible there. For Item_40 at (60, 1300) the origin becomes (40, -1200).
    viewer.setSheetOrigin(_PWPoint{} - head->getRect().origin + _PWPoint{100, 100});
    // One box has to come first, because selecting everything would leave no unselected boxes
    // beside it.
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all" : "one");
        if (all) viewer.typeKey('a', PWModifierCommand);
        // Worked out again in each round, since the first has moved the box by (102, 66).
        const _PWPoint grip{PWMidX(head->getRect()), PWMinY(head->getRect()) + 10};
        repaintAll();
        viewer.press(grip);
        for (int step = 1; step <= 6; ++step) {
            viewer.dragTo(grip + _PWPoint{17 * step, 11 * step});
            // Paints just the rectangles reported since the last step and compares with a full
            // painting, so a change that was not reported shows at the very step that made it.
            EXPECT_TRUE(screenIsUpToDate()) << "step " << step;
        }
        viewer.release(grip + _PWPoint{102, 66});
    }
    // The reopened design has nothing selected, so the handles of a selection would count as a
    // difference.
    diagram->unselectAll();

    GModel record;
    ASSERT_FALSE(failed(model->save(record)));
    const std::unique_ptr<PWModel> reopened = makeModel(DatabaseTypePostgreSQL);
    ASSERT_FALSE(failed(reopened->load(record)));
    // The first five rows of boxes, with the connectors between them.
    const _PWRect area = PWMakeRect(0, 850, 5000, 1200);
    // The dragged diagram was adjusted step by step, while the reopened one is laid out from the
    // record alone. Equal pixels mean that dragging left nothing behind that saving does not keep.
    EXPECT_EQ(renderDiagram(*diagram, area, PWPaintTypeScreen),
              renderDiagram(*reopened->getActiveDiagram(), area, PWPaintTypeScreen));
}

TEST_F(ManyBoxes, ConnectorsOfABoxFollowTheOrderOfTheDiagram) {
    const PWDiagram::Objects before = diagram->getRelations()->toVector();
    std::vector<std::unique_ptr<CMDReorderDiagramObject>> reorders;
    for (const bool toFront : {true, false}) {
        // Brings connectors 0, 3, 6 and so on to the front, then sends 1, 4, 7 and so on to the
        // back, so the two passes move different ones.
        for (std::size_t i = toFront ? 0 : 1; i < before.size(); i += 3) {
            const int last = static_cast<int>(before.size()) - 1;
            reorders.push_back(std::make_unique<CMDReorderDiagramObject>(
                before[i], diagram->indexOfDiagramObject(before[i]), toFront ? last : 0, toFront));
            // Run directly and not through the model, so these commands are not in its history and
            // must be undone by hand. Running each before the next is made also keeps the index
            // passed to the next one current.
            reorders.back()->Execute();
        }
        // Makes sure that the order has really changed, or the comparison after it would prove
        // nothing.
        ASSERT_NE(diagram->getRelations()->toVector(), before);
        // Tables keep their names here, so no names are asked for; relations, boxes and connectors
        // are still compared.
        EXPECT_TRUE(indexesAgreeWithWalks({}));
    }
    // Backwards, because the positions a command remembers hold only in the state right after it
    // ran.
    for (auto reorder = reorders.rbegin(); reorder != reorders.rend(); ++reorder) (*reorder)->UnExecute();
    EXPECT_EQ(diagram->getRelations()->toVector(), before);
    EXPECT_TRUE(indexesAgreeWithWalks({}));
}

TEST_F(ManyBoxes, NamesThatComeAndGoAreFoundByTheirCaseRule) {
    const std::string before = snapshot(*model);
    std::vector<std::string> names = tableNames();
    // ITEM_ differs from the first names, and part_ from Part_, in case alone. An index that
    // ignores case where the table does not, or the reverse, would answer differently from the
    // walk.
    for (const char* prefix : {"Part_", "ITEM_", "part_"}) {
        for (int i = 0; i < kTables; ++i) {
            const std::string name = prefix + std::to_string(i);
            ASSERT_FALSE(failed(model->modelTableAtIndex(i)->cmdRename(name.c_str(), nullptr)));
            // Earlier names stay in the list, which grows from 300 to 1200, so that each round
            // also asks for names that tables have given up.
            names.push_back(name);
        }
        ASSERT_TRUE(indexesAgreeWithWalks(names)) << prefix;
    }
    undoAll();
    EXPECT_EQ(snapshot(*model), before);
    // After the undo the names from all three rounds are asked for again, and entries left over
    // from them would show here.
    EXPECT_TRUE(indexesAgreeWithWalks(names));
}

}  // namespace
}  // namespace plotweave::test
