#include "plotweave/undo/CMDMacro.h"

#include <utility>

CMDMacro::CMDMacro(const CMDList* commands, PWDiagram* diagram, std::string description)
    : CMDBase(std::move(description), diagram) {
    if (!commands) return;
    m_commands.reserve(commands->size());
    for (CMDBase* command : *commands) {
        if (command) m_commands.emplace_back(command);
    }
}

CMDMacro::~CMDMacro() = default;

namespace {

/// Runs `run` on each command of `first` to `last` in turn; at a refusal, `takeBack` on those that it ran, newest
/// first.
template <class Iterator, class Run, class TakeBack>
bool allOrNone(Iterator first, Iterator last, Run run, TakeBack takeBack) {
    for (Iterator next = first; next != last; ++next) {
        if (run(**next)) continue;
        while (next != first) takeBack(**--next);
        return false;
    }
    return true;
}

}  // namespace

bool CMDMacro::Execute() {
    return allOrNone(
        m_commands.begin(), m_commands.end(), [](CMDBase& command) { return command.Execute(); },
        [](CMDBase& command) { command.UnExecute(); });
}

bool CMDMacro::UnExecute() {
    return allOrNone(
        m_commands.rbegin(), m_commands.rend(), [](CMDBase& command) { return command.UnExecute(); },
        [](CMDBase& command) { command.Execute(); });
}
