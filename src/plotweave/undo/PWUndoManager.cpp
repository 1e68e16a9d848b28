#include "plotweave/undo/PWUndoManager.h"

#include <algorithm>
#include <utility>

#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/HeldSteps.h"
#include "plotweave/undo/ModelAccess.h"
#include "plotweave/undo/PWMacroNotifier.h"
#include "plotweave/undo/Recording.h"

namespace model_access = plotweave::model_access;

PWUndoManager::PWUndoManager(PWModel* model) : m_model(model) {}

PWUndoManager::~PWUndoManager() {
    plotweave::discard(m_macroCommands);
    clearAllCommands();
}

void PWUndoManager::registerCallback(void* context, PWCallback function) {
    m_callback = {context, function};
}

void PWUndoManager::doCallback(PWMessage message, unsigned long p1, long p2) const {
    m_callback.send(message, p1, p2);
}

void PWUndoManager::linkCommand(CMDBase* command) {
    if (!command) return;
    linkHeldSteps();
    linkMade(command);
}

void PWUndoManager::linkMade(CMDBase* command) {
    if (m_inMacro) {
        m_macroCommands.push_back(command);
    } else {
        linkToHistory(command);
    }
    // The step ends a change, whose repaint the viewers are told of once, however many boxes it reached. Last, so that
    // a host's callback that makes a change of its own finds this one in place.
    model_access::showChanges(*m_model);
}

void PWUndoManager::linkHeldSteps() {
    if (!m_heldBy) return;
    m_heldBy = nullptr;
    std::exchange(m_linkHeld, {})();
}

void plotweave::HeldSteps::hold(PWUndoManager& history, const void* holder, std::function<void()> link) {
    if (history.m_heldBy != holder) history.linkHeldSteps();
    history.m_heldBy = holder;
    history.m_linkHeld = std::move(link);
}

void plotweave::HeldSteps::release(PWUndoManager& history, const void* holder) {
    if (history.m_heldBy != holder) return;
    history.m_heldBy = nullptr;
    history.m_linkHeld = {};
}

void PWUndoManager::linkToHistory(CMDBase* command) {
    if (m_savePoint > m_undoStack.size()) m_savePoint.reset();
    CMDBase* previous = top();
    m_undoStack.emplace_back(command);
    m_redoStack.clear();
    // Undoing all may move every step onto the other stack. Growing it here, just after the one it mirrors, spares a
    // long undo the large reallocations that would each sweep the heap's freed small blocks in passing.
    if (m_redoStack.capacity() < m_undoStack.capacity()) m_redoStack.reserve(m_undoStack.capacity());
    notifyHistoryChanged(HistoryCommandAdded, previous, command, command->getDescription());
    notifyModifiedChanged();
}

void PWUndoManager::retireCommand(CMDBase* command) {
    m_retired.emplace_back(command);
    forgetSteps();
}

PWUndoManager::StepInProgress::StepInProgress(PWModel* model)
    : m_manager(model ? &model_access::undoManager(*model) : nullptr) {
    if (m_manager) ++m_manager->m_stepsInProgress;
}

PWUndoManager::StepInProgress::~StepInProgress() {
    if (m_manager) --m_manager->m_stepsInProgress;
}

void PWUndoManager::forgetSteps() {
    if (m_moving) return;
    // What an open macro collected is recorded before the change too: cancelling it must not take that back.
    plotweave::discard(m_macroCommands);
    if (m_undoStack.empty() && m_redoStack.empty()) return;
    m_redoStack.clear();
    m_undoStack.clear();
    // No step leads back to the saved state.
    m_savePoint.reset();
    notifyHistoryChanged(HistoryCleared, nullptr, nullptr, {});
    notifyModifiedChanged();
}

void PWUndoManager::undo() {
    if (refuseMoveInMacro()) return;
    model_access::cancelObjectDrag(*m_model);
    if (m_undoStack.empty()) return;
    if (CMDBase* step = stepBack()) finishMove(step->getActiveDiagram());
}

void PWUndoManager::redo() {
    if (refuseMoveInMacro()) return;
    model_access::cancelObjectDrag(*m_model);
    if (m_redoStack.empty()) return;
    if (CMDBase* step = stepForward()) finishMove(step->getActiveDiagram());
}

void PWUndoManager::gotoCommand(CMDBase* command) {
    if (refuseMoveInMacro()) return;
    model_access::cancelObjectDrag(*m_model);
    if (command && command == top()) return;
    if (std::any_of(m_redoStack.begin(), m_redoStack.end(),
                    [&](const auto& entry) { return entry.get() == command; })) {
        const std::size_t start = m_undoStack.size();
        while (!m_redoStack.empty() && top() != command) {
            if (!stepForward()) break;
        }
        if (m_undoStack.size() != start) finishMove(top()->getActiveDiagram());
        return;
    }
    // A goto that finds nothing to undo still reports its move, as it activates a diagram; one stopped at once by a
    // step that refuses has not moved.
    const std::size_t start = m_undoStack.size();
    while (!m_undoStack.empty() && top() != command) {
        if (stepBack()) continue;
        if (m_undoStack.size() == start) return;
        break;
    }
    finishMove(m_redoStack.empty() ? m_diagramAtReset : m_redoStack.back()->getActiveDiagram());
}

int PWUndoManager::getUndoCount() const {
    return static_cast<int>(m_undoStack.size());
}

int PWUndoManager::getRedoCount() const {
    return static_cast<int>(m_redoStack.size());
}

bool PWUndoManager::getModified() const {
    return m_savePoint != m_undoStack.size();
}

void PWUndoManager::setModifiedToFalse() {
    m_savePoint = m_undoStack.size();
    notifyModifiedChanged();
}

void PWUndoManager::forgetSavePoint() {
    m_savePoint.reset();
    notifyModifiedChanged();
}

void PWUndoManager::clearAllCommands() {
    if (m_savePoint != 0U || !m_undoStack.empty()) m_savePoint.reset();
    // An open macro stays open, but what it collected goes first: it may point into what the older steps own.
    plotweave::discard(m_macroCommands);
    m_redoStack.clear();
    m_undoStack.clear();
    m_retired.clear();
    notifyHistoryChanged(HistoryCleared, nullptr, nullptr, {});
}

void PWUndoManager::reset(PWDiagram* diagram) {
    if (plotweave::failed(model_access::requireOwnDiagram(*m_model, diagram))) return;
    clearAllCommands();
    setModifiedToFalse();
    m_diagramAtReset = diagram;
}

PWStatus PWUndoManager::startMacro() {
    if (m_inMacro) return model_access::recordStatus(*m_model, PWStatusMacroAlreadyStarted);
    m_inMacro = true;
    if (!m_macroNotifier) m_macroNotifier = std::make_unique<PWMacroNotifier>(m_model);
    return model_access::recordStatus(*m_model, PWStatusSuccess);
}

void PWUndoManager::endMacro(bool cancel, PWDiagram* diagram, std::string description) {
    if (plotweave::failed(model_access::requireOwnDiagram(*m_model, diagram))) return;
    m_inMacro = false;
    const auto notifier = std::move(m_macroNotifier);
    CMDList commands = std::exchange(m_macroCommands, {});
    // Steps held now were made after all that the macro collected, or they would have joined it first.
    if (cancel) {
        plotweave::rollBack(m_model, commands);
    } else if (commands.size() == 1) {
        linkMade(commands.front());
    } else if (!commands.empty()) {
        linkMade(new CMDMacro(&commands, diagram, std::move(description)));
    }
}

void PWUndoManager::setActiveDiagram(PWDiagram* diagram) {
    if (plotweave::failed(model_access::requireOwnDiagram(*m_model, diagram))) return;
    model_access::activateDiagram(*m_model, diagram);
}

void PWUndoManager::notifyHistoryChanged(HistoryChangedType type, CMDBase* first, CMDBase* second,
                                         const std::string& text) const {
    PWMsgHistoryChanged change{type, first, second, text.c_str()};
    doCallback(PWMessageHistoryChanged, plotweave::asParam1(&change), 0);
}

void PWUndoManager::notifyModifiedChanged() const {
    doCallback(PWMessageModifiedChanged, 0, getModified() ? 1 : 0);
}

// What an open macro collected stands on the newest step: moving under it would leave the collected steps to be undone
// on what they did not change, or linked over steps that own what they changed.
bool PWUndoManager::refuseMoveInMacro() {
    if (!m_inMacro) return false;
    model_access::recordStatus(*m_model, PWStatusMacroAlreadyStarted);
    return true;
}

CMDBase* PWUndoManager::top() const {
    return m_undoStack.empty() ? nullptr : m_undoStack.back().get();
}

// While it runs a command is in neither stack, so a host that changes the history from a callback cannot free it. A
// command that refuses has changed nothing and goes back where it was.
CMDBase* PWUndoManager::step(Stack& from, Stack& to, bool (CMDBase::*run)()) {
    auto command = std::move(from.back());
    from.pop_back();
    m_moving = true;
    const bool done = (*command.*run)();
    m_moving = false;
    CMDBase* moved = (done ? to : from).emplace_back(std::move(command)).get();
    return done ? moved : nullptr;
}

CMDBase* PWUndoManager::stepBack() {
    return step(m_undoStack, m_redoStack, &CMDBase::UnExecute);
}

CMDBase* PWUndoManager::stepForward() {
    return step(m_redoStack, m_undoStack, &CMDBase::Execute);
}

void PWUndoManager::finishMove(PWDiagram* diagram) {
    model_access::activateDiagram(*m_model, diagram);
    notifyHistoryChanged(HistoryPositionMoved, top(), nullptr, {});
    notifyModifiedChanged();
}
