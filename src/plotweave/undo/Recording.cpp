#include "plotweave/undo/Recording.h"

#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/ModelAccess.h"
#include "plotweave/undo/PWUndoManager.h"

namespace plotweave {

PWStatus recordCommand(PWModel* model, CMDList* commands, std::unique_ptr<CMDBase> command) {
    if (commands) {
        commands->push_back(command.release());
    } else if (model) {
        model_access::undoManager(*model).linkCommand(command.release());
    }
    return PWStatusSuccess;
}

void discard(CMDList& commands) {
    for (CMDBase* command : commands) delete command;
    commands.clear();
}

void rollBack(PWModel* model, CMDList& commands) {
    const PWUndoManager::StepInProgress step(model);
    // All are undone before any is freed: a command that cannot give back what it took keeps it, and an older one may
    // still point to that object as it undoes.
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) (*command)->UnExecute();
    discard(commands);
}

CommandCollector::~CommandCollector() {
    if (empty()) return;
    // Many setters record success, which would hide the failure that is being rolled back.
    const auto failure = model_access::lastStatus(*m_model);
    rollBack(m_model, m_steps);
    model_access::restoreStatus(*m_model, failure);
}

PWStatus CommandCollector::commit(CMDList* commands) {
    return empty() ? PWStatusSuccess : commit(commands, m_steps.front()->getDescription());
}

PWStatus CommandCollector::commit(CMDList* commands, PWDiagram* diagram) {
    return empty() ? PWStatusSuccess : commit(commands, diagram, m_steps.front()->getDescription());
}

PWStatus CommandCollector::commit(CMDList* commands, std::string description) {
    return commit(commands, model_access::activeDiagram(*m_model), std::move(description));
}

PWStatus CommandCollector::commit(CMDList* commands, PWDiagram* diagram, std::string description) {
    if (empty()) return PWStatusSuccess;
    const CMDList steps = release();
    return record<CMDMacro>(m_model, commands, &steps, diagram, std::move(description));
}

PWStatus CommandCollector::commitEach(CMDList* commands) {
    for (CMDBase* step : release()) recordCommand(m_model, commands, std::unique_ptr<CMDBase>(step));
    return PWStatusSuccess;
}

}  // namespace plotweave
