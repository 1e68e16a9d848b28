#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plotweave/base/PWMessage.h"
#include "plotweave/base/PWStatus.h"
#include "plotweave/undo/CMDBase.h"

class PWMacroNotifier;
class PWModel;

namespace plotweave {
class HeldSteps;
}

/// A model's history. It owns every command linked into it, and reports each change of the history with
/// `PWMessageHistoryChanged` followed by `PWMessageModifiedChanged`.
///
/// Hosts move through the history with `PWModel::undo`, `redo` and `gotoCommand`, which also repaint.
class PWUndoManager {
public:
    explicit PWUndoManager(PWModel* model);
    ~PWUndoManager();

    void registerCallback(void* context, PWCallback function);
    void doCallback(PWMessage message, unsigned long p1, long p2) const;

    /// Takes over a command whose change is in place and makes it the newest step, discarding what could be redone.
    /// While a macro is open, the command is only collected. Steps that an in-place edit holds back join just before.
    void linkCommand(CMDBase* command);

    /// Lets the steps go after a change made outside the history: a step recorded before it could take out or put back
    /// what the change relies on, and none leads back across it. The model counts as changed. A change that a step
    /// makes while the history moves keeps them. What an open macro has collected goes too; the macro stays open.
    void forgetSteps();
    /// `forgetSteps` after a plain change, one that no step records, of what a step could take out or put back: a
    /// change that a step makes, undoes or redoes keeps them.
    void forgetStepsAfterPlainChange() {
        if (!makingStep()) forgetSteps();
    }
    /// Takes over a command that is never to be undone, of a change made outside the history, and lets the steps go.
    /// The command lives until the history is next cleared, since what it owns may still be pointed to.
    void retireCommand(CMDBase* command);

    /// Marks what is changed while it lives as a step's own doing, made or undone, so that it keeps the steps. A `cmd`
    /// operation holds one while it calls the plain operations that make its change.
    class StepInProgress {
    public:
        explicit StepInProgress(PWModel* model);
        StepInProgress(const StepInProgress&) = delete;
        StepInProgress& operator=(const StepInProgress&) = delete;
        ~StepInProgress();

    private:
        PWUndoManager* m_manager;
    };
    /// Whether a step is being made, undone or redone.
    bool makingStep() const { return m_moving || m_stepsInProgress > 0; }

    // While a macro is open the history does not move: `undo`, `redo` and `gotoCommand` record
    // `PWStatusMacroAlreadyStarted` and change nothing. A step that refuses to be undone or redone stays where it is,
    // and so does the history: `gotoCommand` stops before it.
    void undo();
    void redo();
    /// Undoes or redoes until `command` is the newest executed one. Null, or an unknown command, undoes everything.
    void gotoCommand(CMDBase* command);

    int getUndoCount() const;
    int getRedoCount() const;

    /// Whether the history stands anywhere but at its save point.
    bool getModified() const;
    /// Makes the current position the save point.
    void setModifiedToFalse();
    /// Counts the model as modified until it is saved again, as after a change that no step records.
    void forgetSavePoint();

    /// Deletes all steps, and what an open macro has collected, whose changes stay in place; the macro stays open. A
    /// modified model stays modified, and so does one whose save point was after a step.
    void clearAllCommands();

    // A diagram handed to `reset`, `endMacro` or `setActiveDiagram` that is not in the model's list is refused with
    // `PWStatusDiagramNotExist`, recorded as the last status, and nothing changes: the steps stay, a macro stays open.

    /// Deletes all steps and counts the model as saved. `diagram`, none or one of the model's, is activated by a goto
    /// in the empty history.
    void reset(PWDiagram* diagram);

    /// Collects the commands linked from now on into one step. Macros do not nest: `PWStatusMacroAlreadyStarted`.
    PWStatus startMacro();
    /// Links what was collected, or with `cancel` takes it back. A single command is linked as it is. `diagram`, none
    /// or one of the model's, is activated when the macro is undone or redone.
    void endMacro(bool cancel, PWDiagram* diagram, std::string description);

    /// Activates `diagram`, one of the model's; null does nothing.
    void setActiveDiagram(PWDiagram* diagram);

    void notifyHistoryChanged(HistoryChangedType type, CMDBase* first, CMDBase* second, const std::string& text) const;
    void notifyModifiedChanged() const;

private:
    using Stack = std::vector<std::unique_ptr<CMDBase>>;
    friend class plotweave::HeldSteps;

    CMDBase* top() const;
    /// Links the command as it comes, without linking held steps first.
    void linkMade(CMDBase* command);
    void linkHeldSteps();
    bool refuseMoveInMacro();
    void linkToHistory(CMDBase* command);
    /// Runs the newest command of `from` and moves it onto `to`; the command moved, or null when it refused and stayed
    /// where it was.
    CMDBase* step(Stack& from, Stack& to, bool (CMDBase::*run)());
    CMDBase* stepBack();
    CMDBase* stepForward();
    void finishMove(PWDiagram* diagram);

    PWModel* m_model;
    plotweave::HostCallback m_callback;
    Stack m_undoStack;  ///< The newest executed command is last.
    Stack m_redoStack;  ///< The next command to redo is last.
    Stack m_retired;
    /// The size of the undo stack at the last save; absent once that state cannot be reached any more.
    std::optional<std::size_t> m_savePoint = 0;
    PWDiagram* m_diagramAtReset = nullptr;

    bool m_moving = false;  ///< While a step is undone or redone.
    int m_stepsInProgress = 0;
    bool m_inMacro = false;
    CMDList m_macroCommands;  ///< Owned.
    std::unique_ptr<PWMacroNotifier> m_macroNotifier;
    /// See `plotweave::HeldSteps`.
    const void* m_heldBy = nullptr;
    std::function<void()> m_linkHeld;
};
