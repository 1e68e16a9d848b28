#pragma once

#include <memory>
#include <string>
#include <utility>

#include "plotweave/base/PWStatus.h"
#include "plotweave/undo/CMDBase.h"
#include "plotweave/undo/PWUndoManager.h"

class PWModel;

namespace plotweave {

/// The last step of every `cmd` operation: appends the command to the caller's list or, without one, links it into the
/// model's history. Returns `PWStatusSuccess`, without recording it as the last status.
PWStatus recordCommand(PWModel* model, CMDList* commands, std::unique_ptr<CMDBase> command);

/// Builds a command and records it: `return record<CMDSetPage>(this, commands, this, &old, paper);`
template <class Command, class... Arguments>
PWStatus record(PWModel* model, CMDList* commands, Arguments&&... arguments) {
    return recordCommand(model, commands, std::make_unique<Command>(std::forward<Arguments>(arguments)...));
}

/// Deletes the commands, and with them what they own, leaving the list empty. Their changes stay made.
void discard(CMDList& commands);

/// Undoes the commands, newest first, and then deletes them, leaving the list empty: a step's doing, which keeps the
/// history.
void rollBack(PWModel* model, CMDList& commands);

/// Gathers the steps of a compound change. Steps that are not committed are rolled back when it goes out of scope, so
/// an early return fails the change as a whole. The model's last status survives the rollback. While it lives, what
/// changes is a step's doing (`PWUndoManager::StepInProgress`), and the plain operations that make it keep the history.
///
///     CommandCollector steps(model);
///     if (auto status = table->cmdRename(name, steps.list()); failed(status)) return status;
///     return steps.commit(commands);
class CommandCollector {
public:
    explicit CommandCollector(PWModel* model) : m_model(model), m_step(model) {}
    CommandCollector(const CommandCollector&) = delete;
    CommandCollector& operator=(const CommandCollector&) = delete;
    ~CommandCollector();

    /// The list to hand to the steps' `cmd` operations.
    CMDList* list() { return &m_steps; }
    bool empty() const { return m_steps.empty(); }

    /// Adds a step whose change is already in place.
    template <class Command, class... Arguments>
    void add(Arguments&&... arguments) {
        record<Command>(m_model, &m_steps, std::forward<Arguments>(arguments)...);
    }

    /// Record the steps as one `CMDMacro`, or nothing when there are none. The description is the first step's and the
    /// diagram the model's active one, unless they are given.
    PWStatus commit(CMDList* commands);
    PWStatus commit(CMDList* commands, std::string description);
    PWStatus commit(CMDList* commands, PWDiagram* diagram);
    PWStatus commit(CMDList* commands, PWDiagram* diagram, std::string description);

    /// Records a `Command` built from `arguments` and then the list of steps, which it takes over; even with no steps.
    template <class Command, class... Arguments>
    PWStatus commitAs(CMDList* commands, Arguments&&... arguments) {
        CMDList steps = release();
        return record<Command>(m_model, commands, std::forward<Arguments>(arguments)..., &steps);
    }

    /// Records each step by itself.
    PWStatus commitEach(CMDList* commands);

    /// Hands the steps, still executed, to the caller.
    [[nodiscard]] CMDList release() { return std::exchange(m_steps, {}); }

private:
    PWModel* m_model;
    PWUndoManager::StepInProgress m_step;
    CMDList m_steps;  ///< Owned.
};

}  // namespace plotweave
