#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plotweave/undo/CMDBase.h"

/// Several commands as one step.
class CMDMacro : public CMDBase {
public:
    /// Takes over the commands in `commands`, which may be null. The caller empties its list without deleting them.
    CMDMacro(const CMDList* commands, PWDiagram* diagram, std::string description);
    ~CMDMacro() override;

    /// Oldest first, stopping at the first failure.
    bool Execute() override;
    /// Newest first, stopping at the first failure.
    bool UnExecute() override;

private:
    std::vector<std::unique_ptr<CMDBase>> m_commands;
};
