/*
 * Tests views as part of a whole model: saving and loading, finding the views that read a name,
 * the connectors that a SELECT brings into a diagram, moves between schemas, name clashes and
 * rules. The connector tests draw the boxes first and then run a command, so connectors have to
 * come and go as a result of that command and of its undo. Three of them differ in the cause: a
 * new text, a new meaning of a name in it, or new rules for reading it. expectSavedAgainTheSame
 * then checks that a load keeps what was saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

#include <functional>
#include <memory>
#include <string>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "support/SmallDesign.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Taking SmallDesign as a base gives each test its own model, addTable and addView. Tests that
// loop over cases build a local design for each case instead, so that no case sees the changes of
// another.
class View : public testing::Test, public SmallDesign {};

TEST_F(View, KeepsItsOptionsRulesAndASelectThatDoesNotParseThroughTheFile) {
    // The tab, the line break, the accented letter and the unclosed quote must come back byte for
    // byte, although the text yields no parsed objects.
    const std::string text = " selec\t'é\r\n from ( -- ";
    PWModelView* view = addView("v", "s", text);
    // With the flags all true, one that the file lost and that came back false would show in the
    // comparison.
    view->setOptions(
        {"owner", "MERGE", "INVOKER", "me@host", "LOCAL", true, true, true, true, true, true, true, true, "c"});
    PWModelRule* rule = nullptr;
    view->createModelRule(&rule, "r");
    rule->setCommands("NOTIFY v");
    GModel record;
    ASSERT_EQ(model.save(record), PWStatusSuccess);

    SmallDesign other;
    ASSERT_EQ(other.model.load(record), PWStatusSuccess);
    const PWModelView* loaded = other.model.modelViewWithNameAndSchema("v", "s");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getSelectSQL(), text);
    EXPECT_EQ(loaded->numberOfOrderedParsedObjects(), 0);
    EXPECT_EQ(loaded->options(), view->options());
    ASSERT_NE(loaded->modelRuleWithName("r"), nullptr);
    EXPECT_EQ(loaded->modelRuleAtIndex(0)->getCommands(), "NOTIFY v");
}

// The bare T and t x are both read in the view's own schema s, so second is found once for two
// mentions, and asking with an empty schema finds nothing. The quoted "U" answers to U and not to
// u. first is found by the text that a command gave it, not by the one it was made with.
TEST_F(View, IsFoundByWhatItReadsWhileItIsInTheModel) {
    PWModelView* first = addView("first", "s", "SELECT 1");
    PWModelView* second = addView("second", "s", R"(SELECT 1 FROM T, t x, other."U")");
    first->cmdSetSelectSQL("SELECT 1 FROM s.t");
    EXPECT_THAT(model.viewsReading("T", "s"), ElementsAre(first, second));
    EXPECT_THAT(model.viewsReading("t", ""), IsEmpty());
    EXPECT_THAT(model.viewsReading("U", "other"), ElementsAre(second));
    EXPECT_THAT(model.viewsReading("u", "other"), IsEmpty());

    model.cmdDeleteModelView(second);
    EXPECT_THAT(model.viewsReading("t", "s"), ElementsAre(first));
    // The first undo brings second back into the lookup along with the model. The next one returns
    // first to SELECT 1, which leaves second as the one reader.
    model.undo();
    model.undo();
    EXPECT_THAT(model.viewsReading("t", "s"), ElementsAre(second));
}

TEST_F(View, ANewSelectBringsItsConnectorsInTheSameStep) {
    PWModelTable* table = addTable("t");
    PWModelView* view = addView("v", nullptr, "SELECT 1");
    PWDiagram* diagram = nullptr;
    model.createDiagram(&diagram, "d");
    diagram->createDiagramTableFromModelTable(nullptr, nullptr, table, {100, 100}, true, true);
    diagram->createDiagramViewFromModelView(nullptr, nullptr, view, {500, 100}, true);
    model.resetHistory();

    // Setting the text that the view already has records nothing, so the two calls together count
    // as one step.
    view->cmdSetSelectSQL("SELECT 1");
    view->cmdSetSelectSQL("SELECT a FROM t");
    EXPECT_EQ(model.getUndoCount(), 1);
    // Nothing touches the diagram directly after the boxes are drawn: the connector comes with the
    // text command and has to go and return with its undo and redo.
    EXPECT_EQ(diagram->getRelations()->size(), 1U);
    model.undo();
    EXPECT_EQ(diagram->getRelations()->size(), 0U);
    model.redo();
    EXPECT_EQ(diagram->getRelations()->size(), 1U);
}

/// A box of the table or view, with the connectors that it implies.
void draw(PWDiagram& diagram, PWModelObject* object, _PWPoint origin) {
    // The type check is what makes the casts valid. Whatever is not a view is cast to a table, so
    // callers may pass nothing but these two kinds.
    if (object->getObjectType() == PWModelObjectTypeView) {
        diagram.createDiagramViewFromModelView(nullptr, nullptr, static_cast<PWModelView*>(object), origin, true);
    } else {
        diagram.createDiagramTableFromModelTable(nullptr, nullptr, static_cast<PWModelTable*>(object), origin, true,
                                                 true);
    }
}

/// What the model saves, loaded into a new one and saved again, is what it saved.
void expectSavedAgainTheSame(PWModel& model, const std::string& when) {
    // A failed ASSERT ends this helper but not the test that called it, so the caller's next steps
    // still run.
    GModel first;
    GModel second;
    ASSERT_EQ(model.save(first), PWStatusSuccess) << when;
    PWModel reopened(PWModelTypeDocument, PWModelLevelPhysical);
    ASSERT_EQ(reopened.load(first), PWStatusSuccess) << when;
    ASSERT_EQ(reopened.save(second), PWStatusSuccess) << when;
    std::string difference;
    google::protobuf::util::MessageDifferencer differencer;
    // The string must be set before Compare, which fills it. Repeated fields are compared in order
    // by default, so the same connectors saved in another order count as a difference.
    differencer.ReportDifferencesToString(&difference);
    EXPECT_TRUE(differencer.Compare(first, second)) << when << ":\n" << difference;
}

// The view reads a t that is gone, and each case then gives that name to another object. The
// view's text is not set anew, so the connector has to come from what the name now means.
TEST_F(View, IsConnectedToWhatANameItReadsComesToMean) {
    const struct {
        const char* change;
        std::function<void(SmallDesign&)> makeTExist;
    } cases[] = {
        {"a table renamed",
         [](SmallDesign& d) { d.model.modelTableWithNameAndSchema("u", "")->cmdRename("t", nullptr); }},
        {"a view renamed",
         [](SmallDesign& d) { d.model.modelViewWithNameAndSchema("w", "")->cmdRename("t", nullptr); }},
        {"a table renamed out of a schema",
         [](SmallDesign& d) { d.model.modelTableWithNameAndSchema("x", "s")->cmdRename("t", ""); }},
    };
    for (const auto& c : cases) {
        SmallDesign design;
        PWModel& model = design.model;
        PWDiagram* diagram = nullptr;
        model.createDiagram(&diagram, "d");
        model.setActiveDiagram(diagram);
        draw(*diagram, design.addView("v", nullptr, "SELECT a FROM t"), {500, 100});
        draw(*diagram, design.addTable("t"), {100, 100});
        draw(*diagram, design.addTable("u"), {100, 400});
        draw(*diagram, design.addView("w", nullptr, "SELECT 1"), {500, 400});
        draw(*diagram, design.addTable("x", "s"), {100, 700});
        // Takes away the table that v was connected to and leaves its name free. The check for 0
        // makes sure that the connector counted later is the work of the case.
        model.cmdDeleteModelTable(model.modelTableWithNameAndSchema("t", ""));
        ASSERT_EQ(diagram->getRelations()->size(), 0U) << c.change;

        c.makeTExist(design);
        EXPECT_EQ(diagram->getRelations()->size(), 1U) << c.change;
        expectSavedAgainTheSame(model, c.change);
        model.undo();
        EXPECT_EQ(diagram->getRelations()->size(), 0U) << c.change;
        expectSavedAgainTheSame(model, c.change);
    }
}

// The text names t, u and w in that order, while the saved order also depends on when each
// connector was made. A load that rebuilt them by the order of the text or of the boxes could
// therefore differ from the file.
TEST_F(View, HasItsConnectorsLoadedInTheOrderThatTheyWereSaved) {
    const struct {
        const char* change;
        std::function<void(PWDiagram&, PWModelView&)> make;
    } cases[] = {
        // The view then reads itself, and that connector comes last.
        {"the view renamed to a name that it reads", [](PWDiagram&, PWModelView& v) { v.cmdRename("t", nullptr); }},
        {"the box of what it reads first brought to the front",
         [](PWDiagram& d, PWModelView& v) {
             // The command acts on the selection, so the box has to be selected first.
             d.selectObject(d.findDiagramTableByModelTable(v.getModel()->modelTableWithNameAndSchema("u", "")));
             d.cmdBringSelectedObjectsToFront();
         }},
    };
    for (const auto& c : cases) {
        SmallDesign design;
        PWDiagram* diagram = nullptr;
        design.model.createDiagram(&diagram, "d");
        design.model.setActiveDiagram(diagram);
        draw(*diagram, design.addTable("u"), {100, 100});
        draw(*diagram, design.addTable("w"), {100, 400});
        PWModelView* view = design.addView("v", nullptr, "SELECT a FROM t, u, w");
        draw(*diagram, view, {500, 100});
        // Two and not three, since nothing is called t yet.
        ASSERT_EQ(diagram->getRelations()->size(), 2U) << c.change;

        c.make(*diagram, *view);
        expectSavedAgainTheSame(design.model, c.change);
    }
}

// The connector rests on three things: back quotes that quote names, T matching t, and a schema
// called s. Each case takes one of them away, and undo has to restore the connector with it.
TEST_F(View, HasItsConnectorsFollowWhatItsTextReadsUnderTheModelsRules) {
    const struct {
        const char* change;
        std::function<void(PWModel&)> make;
    } cases[] = {
        // The back quotes quote no name there.
        {"another database", [](PWModel& m) { m.cmdSetDatabaseType(DatabaseTypeSQLServer); }},
        {"names told apart by case", [](PWModel& m) { m.cmdSetModelCaseSensitivity(PWModelCaseSensitive); }},
        // The text still names the schema by its former name.
        {"the schema renamed", [](PWModel& m) { m.modelDBSchemaWithName("s")->cmdRename("r", nullptr); }},
    };
    for (const auto& c : cases) {
        SmallDesign design(DatabaseTypeMySQL);
        PWModel& model = design.model;
        // `T` matches the table t only while case is ignored, so this has to be set before the
        // connector is counted. It also makes the switch to case-sensitive names a real change.
        model.setModelCaseSensitivity(PWModelCaseInsensitive);
        PWDiagram* diagram = nullptr;
        model.createDiagram(&diagram, "d");
        model.setActiveDiagram(diagram);
        draw(*diagram, design.addTable("t", "s"), {100, 100});
        draw(*diagram, design.addView("v", nullptr, "SELECT a FROM `s`.`T`"), {500, 100});
        ASSERT_EQ(diagram->getRelations()->size(), 1U) << c.change;
        model.resetHistory();

        c.make(model);
        EXPECT_EQ(diagram->getRelations()->size(), 0U) << c.change;
        expectSavedAgainTheSame(model, c.change);
        model.undo();
        EXPECT_EQ(diagram->getRelations()->size(), 1U) << c.change;
        expectSavedAgainTheSame(model, c.change);
        model.redo();
        EXPECT_EQ(diagram->getRelations()->size(), 0U) << c.change;
    }
}

// reader names v through its schema, so its text has to change within the command that moves v, or
// it would name a view that is no longer there.
TEST_F(View, MovesWithItsReadersAndItsEmptiedSchemaInOneStep) {
    PWModelView* view = addView("v", "a", "SELECT a FROM t");
    const PWModelView* reader = addView("reader", nullptr, "SELECT a FROM a.v");
    ASSERT_EQ(view->cmdSetModelDBSchema("b"), PWStatusSuccess);
    EXPECT_EQ(reader->getSelectSQL(), R"(SELECT a FROM "b".v)");
    // v was the one object in a, so the emptied schema goes with the move.
    EXPECT_EQ(model.modelDBSchemaWithName("a"), nullptr);

    model.undo();
    EXPECT_EQ(view->getModelDBSchemaName(), "a");
    // Schema a is back, and b, which the move brought in, is gone again.
    EXPECT_THAT(model.getModelDBSchemas(), ElementsAre(view->getModelDBSchema()));
    EXPECT_EQ(view->getSelectSQL(), "SELECT a FROM t");
    EXPECT_EQ(reader->getSelectSQL(), "SELECT a FROM a.v");
}

// Tables and views share one set of names in each schema. Moving v to b meets the table b.v, and
// an empty or null schema both mean none, where another view v stands. Renaming it to t meets the
// table a.t.
TEST_F(View, TakesNoNameThatATableOrViewOfTheSchemaHas) {
    PWModelView* view = addView("v", "a", "");
    addTable("t", "a");
    addTable("v", "b");
    addView("v", nullptr, "");
    model.resetHistory();
    for (const char* schema : {"b", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(view->cmdSetModelDBSchema(schema), PWStatusNameUsedByOtherObject);
    }
    EXPECT_EQ(view->rename("t", nullptr), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(view->rename(nullptr, nullptr), PWStatusNewNameCannotBeEmpty);
    // Moving the view to the schema that it is already in succeeds without recording a step, so
    // the count stays at 0.
    EXPECT_EQ(view->cmdSetModelDBSchema("a"), PWStatusSuccess);
    EXPECT_EQ(model.getUndoCount(), 0);
}

TEST_F(View, ASchemaIsNotTakenOutFromUnderItsView) {
    PWModelView* view = addView("v", nullptr, "SELECT a FROM t");
    // A plain removal would leave the view in a schema that no deletion finds, and the file without its entry.
    ASSERT_EQ(view->cmdSetModelDBSchema("held"), PWStatusSuccess);
    PWModelDBSchema* held = view->getModelDBSchema();
    EXPECT_EQ(model.removeModelObject(held), PWStatusModelDBSchemaNotEmpty);
    model.resetHistory();

    // held loses its one view and goes, while new is created: one schema remains, and the whole
    // exchange is a single undo step.
    EXPECT_EQ(view->cmdSetModelDBSchema("new"), PWStatusSuccess);
    EXPECT_EQ(view->getModelDBSchema()->getName(), std::string("new"));
    EXPECT_EQ(model.numberOfModelDBSchema(), 1);
    EXPECT_EQ(model.getUndoCount(), 1);
}

TEST_F(View, ADeletedRuleComesBackAtItsPlace) {
    PWModelView* view = addView("v", nullptr, "");
    for (const char* name : {"r0", "r1", "r2"}) view->cmdCreateModelRule(nullptr, name);
    EXPECT_EQ(view->cmdCreateModelRule(nullptr, "r1"), PWStatusModelRuleAlreadyExist);
    // This pointer is used again after the deletion, so the model has to keep the rule alive for
    // undo and put back that same object, at index 1 between r0 and r2 rather than at the end.
    PWModelRule* rule = view->modelRuleWithName("r1");
    // A rename is held to the same uniqueness within the view as a creation.
    EXPECT_FALSE(rule->setName("r2"));

    EXPECT_EQ(view->cmdDeleteModelRule(rule), PWStatusSuccess);
    EXPECT_EQ(view->cmdDeleteModelRule(rule), PWStatusModelRuleNotExist);
    model.undo();
    EXPECT_EQ(view->indexOfModelRule(rule), 1);
    // This takes back the creation of r2. It is next in line because the refused duplicate r1 and
    // the refused second deletion left no steps behind.
    model.undo();
    EXPECT_EQ(view->numberOfModelRules(), 2);
}

}  // namespace
}  // namespace plotweave::test
