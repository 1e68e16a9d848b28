/*
 * Checks how a model's history records, undoes, redoes and discards commands, and what it reports
 * to its host on the way. Most tests link steps that write their calls and their own destruction
 * into a shared log, so a string such as -b~b shows what ran, in which order, and when the step
 * was freed. Linking hands a step over to the history without running it. A few tests use commands
 * that really change the model, where the order of undoing and freeing matters to pointers still
 * in use.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using Change = TestHost::HistoryChange;

/// Writes "+name", "-name" and "~name" into a log when it is redone, undone and destroyed.
class Step : public CMDBase {
public:
    Step(std::string name, std::string& log, PWModel& model, bool succeeds = true)
        : CMDBase(std::move(name)), m_log(log), m_model(model), m_succeeds(succeeds) {}
    ~Step() override { m_log += "~" + m_description; }
    bool Execute() override { return run("+"); }
    bool UnExecute() override { return run("-"); }

private:
    // Logs before it returns its result, so a failing step shows up too. Setting the status to
    // success overwrites whatever was there, which the test of a compound change relies on to
    // prove that the reason for a failure survives the rollback.
    bool run(const char* sign) {
        m_log += sign + m_description;
        m_model.setLastStatus(PWStatusSuccess, nullptr);
        return m_succeeds;
    }

    std::string& m_log;
    PWModel& m_model;
    bool m_succeeds;
};

class History : public testing::Test {
protected:
    History() { host.listenTo(model); }

    // The history owns the step from here on, so the returned pointer must not be dereferenced
    // once the step has been discarded.
    CMDBase* link(const char* name) {
        auto* step = new Step(name, log, model);
        history.linkCommand(step);
        return step;
    }
    std::string takeLog() { return std::exchange(log, {}); }

    // Declared before the model and so destroyed after it, as steps that the history still holds
    // write into the log when they are freed.
    std::string log;
    TestHost host;
    PWModel model{PWModelTypeDocument, PWModelLevelLogical};
    PWUndoManager& history = *model.getUndoManager();
};

TEST_F(History, LinkingDiscardsWhatCouldBeRedone) {
    CMDBase* a = link("a");
    link("b");
    model.undo();
    host.clear();
    CMDBase* c = link("c");
    EXPECT_EQ(takeLog(), "-b~b");
    EXPECT_EQ(model.getRedoCount(), 0);
    EXPECT_THAT(host.codes(), ElementsAre(PWMessageHistoryChanged, PWMessageModifiedChanged));
    EXPECT_THAT(host.historyChanges, ElementsAre(Change{HistoryCommandAdded, a, c, "c"}));
}

TEST_F(History, EveryMoveIsOneBracketedReport) {
    CMDBase* a = link("a");
    CMDBase* b = link("b");
    link("c");
    // The parameter top is the command that the history stands on after the move, or null once
    // everything is undone. Taking the log and clearing the host lets the next move start from
    // nothing.
    const auto expectMove = [&](const char* steps, CMDBase* top) {
        EXPECT_EQ(takeLog(), steps);
        EXPECT_THAT(host.codes(), ElementsAre(PWMessageBeforeMacro, PWMessageHistoryChanged, PWMessageModifiedChanged,
                                              PWMessageAfterMacro));
        EXPECT_THAT(host.historyChanges, ElementsAre(Change{HistoryPositionMoved, top, nullptr, ""}));
        host.clear();
    };
    host.clear();
    model.gotoCommand(nullptr);
    expectMove("-c-b-a", nullptr);
    model.gotoCommand(b);
    expectMove("+a+b", b);
    model.undo();
    expectMove("-b", a);
    model.redo();
    expectMove("+b", b);
    model.gotoCommand(a);
    expectMove("-b", a);

    model.gotoCommand(a);
    EXPECT_TRUE(host.historyChanges.empty());
    host.clear();
    // This step is never linked, so going to it undoes everything, as going to null does. It lives
    // on the stack and is not the history's to free.
    Step stranger("x", log, model);
    model.gotoCommand(&stranger);
    expectMove("-a", nullptr);

    model.resetHistory();
    takeLog();
    host.clear();
    model.gotoCommand(nullptr);
    expectMove("", nullptr);
}

// The save point sits on a, so undoing b makes the model unmodified again. Once a is undone and c
// linked, a is discarded, no undoing leads back to the saved state, and the model stays modified
// until the history is reset.
TEST_F(History, TheSavePointIsLostWithItsCommand) {
    link("a");
    history.setModifiedToFalse();
    link("b");
    EXPECT_TRUE(model.getModified());
    model.undo();
    EXPECT_FALSE(model.getModified());
    model.undo();
    link("c");
    EXPECT_TRUE(model.getModified());
    model.resetHistory();
    EXPECT_FALSE(model.getModified());
}

TEST_F(History, ClearingDoesNotPassUnsavedChangesOffAsSaved) {
    link("a");
    // Unlike resetHistory(), this leaves the model modified, as a was never saved.
    history.clearAllCommands();
    EXPECT_TRUE(model.getModified());
}

TEST_F(History, AMacroIsOneStepInsideOneBracket) {
    ASSERT_EQ(history.startMacro(), PWStatusSuccess);
    EXPECT_EQ(history.startMacro(), PWStatusMacroAlreadyStarted);
    EXPECT_STREQ(model.getLastStatusMessage(), "PWMacroAlreadyStarted");
    link("a");
    link("b");
    history.endMacro(false, nullptr, "both");
    EXPECT_THAT(host.codes(), ElementsAre(PWMessageBeforeMacro, PWMessageHistoryChanged, PWMessageModifiedChanged,
                                          PWMessageAfterMacro));
    EXPECT_EQ(host.historyChanges.back().text, "both");
    model.undo();
    model.redo();
    EXPECT_EQ(takeLog(), "-b-a+a+b");

    history.startMacro();
    CMDBase* only = link("c");
    history.endMacro(false, nullptr, "unused");
    // A macro of one step is linked as that step itself, without a macro around it.
    EXPECT_EQ(host.historyChanges.back().second, only);
}

TEST_F(History, CancellingAMacroLeavesTheHistoryAlone) {
    link("a");
    model.undo();
    history.startMacro();
    link("b");
    link("c");
    history.endMacro(true, nullptr, "");
    // The collected steps are undone from the last to the first but freed from the first on.
    EXPECT_EQ(takeLog(), "-a-c-b~b~c");
    EXPECT_EQ(model.getUndoCount(), 0);
    // Step a can still be redone, because steps collected in an open macro do not discard what was
    // undone before it.
    EXPECT_EQ(model.getRedoCount(), 1);
}

// The step would activate the other model's diagram, which may be gone by then.
TEST_F(History, AMacroEndedOnAnotherModelsDiagramStaysOpen) {
    PWModel other(PWModelTypeDocument, PWModelLevelLogical);
    PWDiagram* theirs = nullptr;
    other.cmdCreateDiagram(&theirs);
    history.startMacro();
    link("a");
    history.endMacro(false, theirs, "a");
    EXPECT_EQ(model.getLastStatus(), PWStatusDiagramNotExist);
    EXPECT_EQ(model.getUndoCount(), 0);
    // The refused call left the macro open with a still collected, so a second call can finish it.
    history.endMacro(false, nullptr, "a");
    EXPECT_EQ(model.getUndoCount(), 1);
    EXPECT_EQ(takeLog(), "");
}

// The collected steps may point into what the older steps own, and were recorded before the change outside the
// history: cancelling the macro afterwards must take none of them back.
TEST_F(History, ClearingOrForgettingInsideAMacroLetsItsCollectedStepsGo) {
    for (const bool clear : {true, false}) {
        SCOPED_TRACE(clear ? "clearAllCommands" : "forgetSteps");
        link("a");
        history.startMacro();
        link("b");
        if (clear) {
            history.clearAllCommands();
        } else {
            history.forgetSteps();
        }
        EXPECT_EQ(takeLog(), "~b~a");
        link("c");
        // Clearing empties the macro without closing it, so c is collected afterwards and is the
        // only step that cancelling undoes.
        history.endMacro(true, nullptr, "");
        EXPECT_EQ(takeLog(), "-c~c");
        EXPECT_EQ(model.getUndoCount() + model.getRedoCount(), 0);
        EXPECT_EQ(history.startMacro(), PWStatusSuccess);
        history.endMacro(false, nullptr, "");
    }
}

// Undone inside the macro, the older step would hold the table that the macro renamed, and be freed as the macro is
// linked over it.
TEST_F(History, TheHistoryDoesNotMoveWhileAMacroIsOpen) {
    PWModelTable* table = nullptr;
    ASSERT_EQ(model.cmdCreateModelTable(&table, "t", nullptr), PWStatusSuccess);
    history.startMacro();
    ASSERT_EQ(table->cmdRename("u", nullptr), PWStatusSuccess);
    for (const auto& move : std::vector<std::function<void()>>{[&] { model.undo(); }, [&] { model.redo(); },
                                                               [&] { model.gotoCommand(nullptr); }}) {
        move();
        EXPECT_EQ(model.getLastStatus(), PWStatusMacroAlreadyStarted);
    }
    history.endMacro(false, nullptr, "rename");
    EXPECT_EQ(model.getUndoCount(), 2);
    model.undo();
    EXPECT_STREQ(table->getName(), "t");
    model.undo();
    model.redo();
    model.redo();
    // Has to stop the test on failure, because the next line reads through table. That pointer
    // stays good across the undone creation, as redoing brings back the same object.
    ASSERT_EQ(model.numberOfModelTables(), 1);
    EXPECT_STREQ(table->getName(), "u");
}

TEST_F(History, AMacroLeftOpenEndsWithItsModel) {
    {
        PWModel other(PWModelTypeDocument, PWModelLevelLogical);
        other.getUndoManager()->startMacro();
        other.getUndoManager()->linkCommand(new Step("a", log, other));
    }
    EXPECT_EQ(takeLog(), "~a");
    model.undo();
    EXPECT_THAT(host.codes(), ElementsAre(PWMessageBeforeMacro, PWMessageAfterMacro));
}

// The macro frees the diagram before the box that was on it; the sanitizers see a box that touches it.
TEST_F(History, AnUndoneMacroThatMadeADiagramAndABoxOnItCanBeDiscarded) {
    PWDiagram* diagram = nullptr;
    history.startMacro();
    model.cmdCreateDiagram(&diagram);
    ASSERT_EQ(diagram->cmdCreateDiagramTable(nullptr, {10, 10}, nullptr), PWStatusSuccess);
    history.endMacro(false, diagram, "both");
    model.undo();
    link("a");
    EXPECT_EQ(model.getRedoCount() + model.numberOfDiagrams() + model.numberOfModelTables(), 0);
}

TEST_F(History, AMacroStopsAtItsFirstFailure) {
    const CMDList steps{new Step("a", log, model), new Step("b", log, model, false), new Step("c", log, model)};
    CMDMacro macro(&steps, nullptr, "");
    EXPECT_FALSE(macro.Execute());
    EXPECT_FALSE(macro.UnExecute());
    // Redoing stops at b, so c does not run. Undoing starts from the last step and stops at b as
    // well, so a is not reached.
    EXPECT_EQ(takeLog(), "+a+b-c-b");
}

TEST_F(History, ACompoundChangeFailsAsAWholeAndKeepsItsStatus) {
    {
        CommandCollector steps(&model);
        steps.add<Step>("a", log, model);
        steps.add<Step>("b", log, model);
        model.setLastStatus(PWStatusModelFieldError, "why");
    }
    // Leaving the scope without commit() undoes the collected steps in reverse and frees them.
    // Each undo sets the status to success, so the collector has to put the earlier error back.
    EXPECT_EQ(takeLog(), "-b-a~a~b");
    EXPECT_EQ(model.getLastStatus(), PWStatusModelFieldError);
    EXPECT_STREQ(model.getLastStatusMessage(), "why");

    CommandCollector steps(&model);
    // Nothing is collected yet, so no entry is linked, and the collector can still take steps
    // afterwards.
    steps.commit(nullptr);
    EXPECT_EQ(model.getUndoCount(), 0);
    steps.add<Step>("c", log, model);
    steps.add<Step>("d", log, model);
    steps.commit(nullptr);
    EXPECT_EQ(model.getUndoCount(), 1);
    EXPECT_EQ(host.historyChanges.back().text, "c");
}

}  // namespace
}  // namespace plotweave::test
