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

    /// Oldest first. At the first that refuses, takes back those that went before it, so that a refused macro leaves
    /// things as they were.
    bool Execute() override;
    /// Newest first, and the same at a refusal.
    bool UnExecute() override;

private:
    std::vector<std::unique_ptr<CMDBase>> m_commands;
};
