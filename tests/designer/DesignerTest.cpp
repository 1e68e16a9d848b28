/*
 * Checks the editing sessions behind the table and view designers. A test opens a designer on an
 * object, makes edits through it, and hands it to the closing command with true for OK or false
 * for Cancel. Most edits show in the model at once but stay out of the history; OK then turns them
 * into one step, and Cancel takes them back without a trace. The fixture keeps a snapshot from
 * before the session, against which undo and Cancel are measured. Further tests cover refused
 * edits, sessions that change nothing, and OK with a list of commands from the caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "plotweave/designer/PWDesignModelTable.h"
#include "plotweave/designer/PWDesignModelView.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/table/TableChildren.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

// Stands in for the translations, so that tests can compare the text of a step with its key. The
// pattern for a designer's step gets a place for the object's name: PWCMDMacroDesignTable becomes
// PWCMDMacroDesignTable orders. The result points into a static string and holds only until the
// next call.
const char* keyAndName(const char* key) {
    static std::string format;
    format = key;
    if (format.starts_with("PWCMDMacroDesign")) format += " %s";
    return format.c_str();
}

template <class Object>
std::unique_ptr<Object> workingCopy(const Object* object) {
    // copy returns an object that the caller owns; the unique_ptr frees it after the designer has
    // read the changes from it.
    return std::unique_ptr<Object>(object->copy());
}

// SetUp opens a PostgreSQL design for each test, and a test that needs another database calls open
// again. The helpers then edit a whole table or view and return the designer still open, for the
// test to end with OK or Cancel.
class Designers : public testing::Test {
protected:
    void SetUp() override { open(DatabaseTypePostgreSQL); }

    // Replaces the model, so pointers into the former design are dead after a second call. The
    // snapshot is taken last, when the design is complete and drawn. The count and the last
    // snapshot that edited keeps are not reset here, so tests that open again do without edited.
    void open(DatabaseType type) {
        model = makeModel(type);
        design = buildDesign(*model);
        diagram = drawAll(*model);
        model->registerLocalizedFormatFunction(keyAndName);
        host.listenTo(*model);
        // Drops whatever the host heard so far, since expectNoTrace counts history messages from
        // here on.
        host.clear();
        before = snapshot(*model);
    }

    /// Every edit must succeed, show in the model at once and stay out of the history.
    void edited(PWStatus status) {
        EXPECT_EQ(status, PWStatusSuccess) << "edit " << m_edits;
        std::string now = snapshot(*model);
        // The first edit is compared with the state before the session, each later one with the
        // edit before it. So an edit passed to this helper has to change something: a repeated
        // value would fail.
        EXPECT_NE(now, m_edits == 0 ? before : m_last) << "edit " << m_edits;
        EXPECT_EQ(model->getUndoCount(), 0) << "edit " << m_edits;
        m_last = std::move(now);
        ++m_edits;
    }

    /// Adds, renames and changes one child, and deletes `old`.
    template <class Designer, class Child, class Edit>
    void editChildren(Designer& designer, Child* old, PWStatus (Designer::*add)(Child**, const char*),
                      PWStatus (Designer::*rename)(Child*, const char*), Edit set, PWStatus (Designer::*drop)(Child*)) {
        // The member pointers let one body serve the indexes, uniques, checks, excludes, rules and
        // triggers. Each call makes four edits.
        Child* child = nullptr;
        edited((designer.*add)(&child, "added"));
        // The number of edits so far goes into the name, so that children of different kinds do
        // not end up with the same one.
        edited((designer.*rename)(child, ("renamed_" + std::to_string(m_edits)).c_str()));
        const auto copy = workingCopy(child);
        copy->changeComment("changed");
        edited((designer.*set)(child, copy.get()));
        // Deleting a child of the original design is the harder case: undo and Cancel must bring
        // back an object that the session did not make. Without such a child, the added one goes.
        edited((designer.*drop)(old ? old : child));
    }

    void editColumns(PWDesignModelTable& designer) {
        PWModelField* column = nullptr;
        edited(designer.addField(&column, "unit_price"));
        // Must find a type for unit_price that differs from the one a new column has, or edited
        // would see no change.
        edited(designer.guessFieldType(column));
        const auto copy = workingCopy(column);
        copy->setLength(7);
        edited(designer.setField(column, copy.get()));
        edited(designer.setFieldPrimaryKey(column));
        edited(designer.moveField(column, 0));
        // From position 0, a distance of 2 leads to position 2, as the next check expects.
        edited(designer.moveFieldByDistance(column, 2));
        EXPECT_EQ(design.orders->indexOfModelField(column), 2);
        edited(designer.renameField(design.orders->modelFieldWithName("total"), "amount"));
        const auto key = workingCopy(design.orders->getModelPrimaryKey());
        key->setFillFactor(70);
        edited(designer.setPrimaryKey(design.orders->getModelPrimaryKey(), key.get()));
    }

    void editRelations(PWDesignModelTable& designer) {
        PWModelRelation* relation = nullptr;
        edited(designer.addRelation(&relation, "fk_payer", "customer", "shop"));
        EXPECT_EQ(relation->getSourceTable(), design.orders);
        // A relation added in the designer must get its line in the open diagram at once, without
        // a separate call.
        EXPECT_TRUE(diagram->findDiagramRelationByModelRelation(relation));
        edited(designer.renameRelation(relation, "fk_buyer"));
        const auto copy = workingCopy(relation);
        copy->changeComment("changed");
        edited(designer.setRelation(relation, copy.get()));
        edited(designer.deleteRelation(relation));
        // The added relation is already gone, so what is left is the design's own, over
        // customer_id. Deleting that column has to take the relation with it, which the count of
        // zero shows.
        edited(designer.deleteField(design.orders->modelFieldWithName("customer_id")));
        EXPECT_EQ(model->numberOfModelRelations(), 0);
    }

    // Some of these settings, such as InnoDB, mean nothing to PostgreSQL. The designer must store
    // them all the same, since edited demands a change from each.
    void editSettings(PWDesignModelTable& designer) {
        edited(designer.changeComment("What was bought"));
        edited(designer.setSchemaName("archive"));
        edited(designer.setPrimaryKeyName("pk_orders"));
        edited(designer.setTableType("InnoDB"));
        edited(designer.setCharset("latin1"));
        edited(designer.setCollation("latin1_bin"));
        edited(designer.setAutoIncValue(5));
        edited(designer.setIdentitySeed(6));
        edited(designer.setIdentityInc(7));
        edited(designer.setTableOption(true, PropertyTableUnlogged));
        // The type of the argument follows the kind of option: a bool for a flag, a long long for
        // a number, and text for a name.
        edited(designer.setTableOption(80LL, PropertyTableFillFactor));
        edited(designer.setTableOption("fast", PropertyTableTablespace));
        edited(designer.addTableOption("base", PropertyTableInheritFrom));
        // Clears the flag that was switched on above; on an option that was never set, this would
        // change nothing and fail.
        edited(designer.clearTableOption(PropertyTableUnlogged));
    }

    // Runs every group of edits on orders and returns the designer open. The caller has to pass it
    // to cmdDesignModelTable, which ends the session. The relations come after the columns and the
    // other children, because that group deletes customer_id.
    PWDesignModelTable* editWholeTable() {
        using D = PWDesignModelTable;
        PWModelTable& table = *design.orders;
        D* designer = createDesignModelTable(&table);
        editColumns(*designer);
        editChildren(*designer, table.modelIndexAtIndex(0), &D::addIndex, &D::renameIndex, &D::setIndex,
                     &D::deleteIndex);
        editChildren(*designer, table.modelUniqueAtIndex(0), &D::addUnique, &D::renameUnique, &D::setUnique,
                     &D::deleteUnique);
        editChildren(*designer, table.modelCheckAtIndex(0), &D::addCheck, &D::renameCheck, &D::setCheck,
                     &D::deleteCheck);
        editChildren(*designer, table.modelExcludeAtIndex(0), &D::addExclude, &D::renameExclude, &D::setExclude,
                     &D::deleteExclude);
        editChildren(*designer, table.modelRuleAtIndex(0), &D::addRule, &D::renameRule, &D::setRule, &D::deleteRule);
        editChildren(*designer, table.modelTriggerAtIndex(0), &D::addTrigger, &D::renameTrigger, &D::setTrigger,
                     &D::deleteTrigger);
        editRelations(*designer);
        editSettings(*designer);
        return designer;
    }

    PWDesignModelView* editWholeView() {
        using D = PWDesignModelView;
        D* designer = createDesignModelView(design.view);
        designer->setAlgorithm("MERGE");
        designer->setReadOnly(true);
        // The algorithm and the read-only flag wait for OK, so the model must look untouched here.
        // The SELECT that follows shows at once.
        EXPECT_EQ(snapshot(*model), before);
        designer->setSelectSQL("SELECT name FROM customer");
        // No status is taken from setSelectSQL, so a success is passed in just to have the change
        // and the empty history checked.
        edited(PWStatusSuccess);
        edited(designer->setComment("Names only"));
        editChildren(*designer, design.view->modelRuleAtIndex(0), &D::addRule, &D::renameRule, &D::setRule,
                     &D::deleteRule);
        return designer;
    }

    void expectOneStep(const std::string& description) {
        // Exactly one step, however many edits were made. The assertion also guards the next line,
        // which needs at least one message.
        ASSERT_EQ(model->getUndoCount(), 1);
        EXPECT_EQ(host.historyChanges.back().text, description);
        const std::string after = snapshot(*model);
        model->undo();
        EXPECT_EQ(snapshot(*model), before);
        model->redo();
        EXPECT_EQ(snapshot(*model), after);
    }

    // Holds after Cancel, and also after an OK that had nothing to record: same contents, not
    // modified, and no message about the history.
    void expectNoTrace() {
        EXPECT_EQ(snapshot(*model), before);
        EXPECT_FALSE(model->getModified());
        EXPECT_EQ(host.count(PWMessageHistoryChanged), 0);
    }

    // Declared before model and so destroyed after it: the model may still reach its listener
    // while it goes.
    TestHost host;
    std::unique_ptr<PWModel> model;
    Design design{};
    PWDiagram* diagram = nullptr;
    std::string before;

private:
    std::string m_last;
    int m_edits = 0;
};

TEST_F(Designers, OKMakesOneStepOfAllEditsOfATable) {
    EXPECT_EQ(cmdDesignModelTable(editWholeTable(), true), PWStatusSuccess);
    expectOneStep("PWCMDMacroDesignTable orders");
}

TEST_F(Designers, CancelLeavesTheTableAsItWas) {
    EXPECT_EQ(cmdDesignModelTable(editWholeTable(), false), PWStatusSuccess);
    expectNoTrace();
}

/// Oracle compares foreign keys' names in either letter case and its other constraints' exactly: a key whose name
/// differs from a check's in case alone is in no one's way, and Cancel brings back the check that was changed and
/// deleted, as undo and redo do.
TEST_F(Designers, CancelBringsBackAConstraintWhoseNameAKeyHasInAnotherCase) {
    open(DatabaseTypeOracle);
    PWModelCheck* check = design.orders->modelCheckAtIndex(0);
    // The rename is itself a step and changes the design, so the history is cleared and the
    // snapshot taken anew before the session starts.
    ASSERT_EQ(design.relation->cmdRename("CK_TOTAL", nullptr), PWStatusSuccess);
    model->resetHistory();
    before = snapshot(*model);
    const auto changed = workingCopy(check);
    changed->changeComment("changed");

    PWDesignModelTable* designer = createDesignModelTable(design.orders);
    EXPECT_EQ(designer->setCheck(check, changed.get()), PWStatusSuccess);
    EXPECT_EQ(designer->deleteCheck(check), PWStatusSuccess);
    EXPECT_EQ(cmdDesignModelTable(designer, false), PWStatusSuccess);
    // Asks for the check by its address: Cancel must put back the same object in its old place,
    // not an equal one.
    EXPECT_EQ(design.orders->indexOfModelCheck(check), 0);
    EXPECT_EQ(snapshot(*model), before);

    // The second session repeats the edits and ends with OK. It can use the same pointer because
    // Cancel gave the object back to the table.
    designer = createDesignModelTable(design.orders);
    designer->setCheck(check, changed.get());
    designer->deleteCheck(check);
    EXPECT_EQ(cmdDesignModelTable(designer, true), PWStatusSuccess);
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
    model->redo();
    EXPECT_EQ(design.orders->numberOfModelChecks(), 0);
    // After the redo, the model must also come back unchanged from being saved and loaded.
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

TEST_F(Designers, ALogicalModelDesignsEntities) {
    // A generic model calls its tables entities, and the text of the step follows.
    open(DatabaseTypeGeneric);
    PWDesignModelTable* designer = createDesignModelTable(design.customer);
    designer->changeComment("Who pays");
    cmdDesignModelTable(designer, true);
    expectOneStep("PWCMDMacroDesignEntity customer");
}

TEST_F(Designers, RefusedAndIdleEditsOfATableRecordNothing) {
    PWDesignModelTable* designer = createDesignModelTable(design.orders);
    PWModelField* total = design.orders->modelFieldWithName("total");
    // The guess for this column changes nothing, and without a column there is nothing to guess;
    // both count as success.
    EXPECT_EQ(designer->guessFieldType(total), PWStatusSuccess);
    EXPECT_EQ(designer->guessFieldType(nullptr), PWStatusSuccess);
    EXPECT_EQ(designer->renameField(total, "id"), PWStatusModelFieldAlreadyExist);
    // There is a customer, but not in the schema elsewhere, so the target is not found.
    EXPECT_EQ(designer->addRelation(nullptr, "fk", "customer", "elsewhere"), PWStatusModelRelationTarTableNotExist);
    EXPECT_EQ(cmdDesignModelTable(designer, true), PWStatusSuccess);
    // OK itself succeeds, yet the model still reports the last refusal, so the caller can learn
    // that an edit was not made.
    EXPECT_EQ(model->getLastStatus(), PWStatusModelRelationTarTableNotExist);
    expectNoTrace();

    // Without an object there is no designer, and closing no designer succeeds and does nothing.
    EXPECT_EQ(createDesignModelTable(nullptr), nullptr);
    EXPECT_EQ(createDesignModelView(nullptr), nullptr);
    EXPECT_EQ(cmdDesignModelTable(nullptr, true), PWStatusSuccess);
    EXPECT_EQ(cmdDesignModelView(nullptr, true), PWStatusSuccess);
}

TEST_F(Designers, AnEditedColumnLosesWhatTheServerWouldRefuse) {
    // Each row is applied to the column total together with unsigned and a default of NULL. On
    // MySQL, varchar loses unsigned, and on MariaDB so does a column without a type, while INT in
    // capitals keeps it. On PostgreSQL the flag stays even on varchar.
    const struct {
        DatabaseType database;
        const char* type;
        bool notNull;
        bool staysUnsigned;
    } cases[] = {
        {DatabaseTypeMySQL, "varchar", true, false},
        {DatabaseTypeMariaDB, nullptr, false, false},
        {DatabaseTypeMariaDB, "INT", true, true},
        {DatabaseTypePostgreSQL, "varchar", false, true},
    };
    for (const auto& each : cases) {
        open(each.database);
        // Fetched anew in each round, since open has just replaced the model that held the last
        // one.
        PWModelField* column = design.orders->modelFieldWithName("total");
        const auto copy = workingCopy(column);
        copy->setType(each.type);
        copy->setUnsigned(true);
        copy->setNotNull(each.notNull);
        copy->setDefaultType(DefaultNull);
        PWDesignModelTable* designer = createDesignModelTable(design.orders);
        designer->setField(column, copy.get());
        cmdDesignModelTable(designer, true);
        EXPECT_EQ(column->getUnsigned(), each.staysUnsigned) << each.database;
        // A column that is NOT NULL cannot default to NULL, so the default goes; a nullable column
        // keeps it.
        EXPECT_EQ(column->getDefaultType(), each.notNull ? DefaultNone : DefaultNull) << each.database;
    }
}

TEST_F(Designers, OKAppliesTheOptionsOfAViewInOneStepWithItsOtherEdits) {
    EXPECT_EQ(cmdDesignModelView(editWholeView(), true), PWStatusSuccess);
    ViewOptions expected;
    expected.algorithm = "MERGE";
    expected.readOnly = true;
    // Compared before expectOneStep, which undoes and redoes the step.
    EXPECT_EQ(design.view->options(), expected);
    expectOneStep("PWCMDMacroDesignView big_orders");
}

TEST_F(Designers, CancelLeavesTheViewAsItWas) {
    EXPECT_EQ(cmdDesignModelView(editWholeView(), false), PWStatusSuccess);
    expectNoTrace();
}

TEST_F(Designers, OKAfterARefusedEditOfAViewRecordsNothingAndKeepsTheRefusal) {
    using D = PWDesignModelView;
    // One row for each kind of edit of a rule. Adding fails because the view already has a rule of
    // that name, and renaming because the rule belongs to the table customer and not to this view.
    // The last two pass no rule at all.
    const struct {
        const char* edit;
        std::function<PWStatus(D&, PWModelRule*)> refused;
        PWStatus status;
    } cases[] = {
        {"add", [](D& d, PWModelRule* rule) { return d.addRule(nullptr, rule->getName()); },
         PWStatusModelRuleAlreadyExist},
        {"rename", [&](D& d, PWModelRule*) { return d.renameRule(design.customer->modelRuleAtIndex(0), "r"); },
         PWStatusModelRuleNotExist},
        {"set", [](D& d, PWModelRule*) { return d.setRule(nullptr, nullptr); }, PWStatusModelRuleNotExist},
        {"delete", [](D& d, PWModelRule*) { return d.deleteRule(nullptr); }, PWStatusModelRuleNotExist},
    };
    for (const auto& c : cases) {
        // A fresh model for each row, so that neither the last status nor the history of the row
        // before can make a check pass.
        open(DatabaseTypePostgreSQL);
        PWDesignModelView* designer = createDesignModelView(design.view);
        EXPECT_EQ(c.refused(*designer, design.view->modelRuleAtIndex(0)), c.status) << c.edit;
        EXPECT_EQ(cmdDesignModelView(designer, true), PWStatusSuccess) << c.edit;
        EXPECT_EQ(model->getLastStatus(), c.status) << c.edit;
        expectNoTrace();
    }

    // With something to record, the step is made and the refusal still stands.
    open(DatabaseTypePostgreSQL);
    PWDesignModelView* designer = createDesignModelView(design.view);
    designer->setAlgorithm("MERGE");
    // The view already has a rule named keep_orders, so this is refused. The algorithm set before
    // it is still recorded.
    designer->addRule(nullptr, "keep_orders");
    EXPECT_EQ(cmdDesignModelView(designer, true), PWStatusSuccess);
    EXPECT_EQ(model->getLastStatus(), PWStatusModelRuleAlreadyExist);
    expectOneStep("PWCMDMacroDesignView big_orders");
}

TEST_F(Designers, OKOnAnUnchangedViewStillGivesTheCallerOneStep) {
    // Set directly and not through the designer, so the snapshot has to be taken again to include
    // it.
    design.view->setDefiner("root@localhost");
    before = snapshot(*model);
    CMDList commands;
    EXPECT_EQ(cmdDesignModelView(createDesignModelView(design.view), true, &commands), PWStatusSuccess);
    // Given a list, OK adds a command even when nothing was edited, so the caller can count on one
    // for each session. Without a list, such an OK records nothing, as the tests above show.
    ASSERT_EQ(commands.size(), 1U);
    // The command in the list belongs to the caller, who has to free it when it is not put into a
    // history.
    delete commands.front();
    expectNoTrace();
}

}  // namespace
}  // namespace plotweave::test
