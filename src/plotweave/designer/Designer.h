#pragma once

#include "plotweave/base/PWStatus.h"
#include "plotweave/undo/CMDBase.h"

class PWModel;
class PWModelObject;

namespace plotweave {

/// What the table and view designers share: they keep the commands of their edits out of the history, until OK makes
/// one step of them or Cancel takes them back. While one is open, the host must not undo, redo or otherwise change the
/// designed object. Close it before destroying it: the destructor neither undoes nor frees a command.
class Designer {
public:
    Designer(const Designer&) = delete;
    Designer& operator=(const Designer&) = delete;

    /// The commands so far, oldest first; empty while nothing has changed. The list is the designer's own: OK and
    /// Cancel answer for each command in it.
    const CMDList* getCmds() const { return &m_commands; }

protected:
    Designer() = default;
    ~Designer() = default;

    /// Where the edits collect their commands.
    CMDList* ownCommands() { return &m_commands; }

    PWStatus renameChild(PWModelObject& child, const char* name);

    /// Records the commands as one macro, described by `key` and the name of `designed`. It belongs to no diagram.
    PWStatus commit(const PWModelObject& designed, const char* key, CMDList* commands);
    /// Takes the edits back in `model`, the designed object's.
    PWStatus cancel(PWModel* model);

private:
    CMDList m_commands;
};

}  // namespace plotweave
