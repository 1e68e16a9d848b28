#include "plotweave/undo/CMDMacro.h"

#include <algorithm>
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

bool CMDMacro::Execute() {
    return std::all_of(m_commands.begin(), m_commands.end(), [](const auto& command) { return command->Execute(); });
}

bool CMDMacro::UnExecute() {
    return std::all_of(m_commands.rbegin(), m_commands.rend(),
                       [](const auto& command) { return command->UnExecute(); });
}
