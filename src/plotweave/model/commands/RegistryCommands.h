#pragma once

#include <memory>

#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/CommandShapes.h"

namespace plotweave {

/// The creation or deletion of a table, view, relation or schema, built once it has happened. It owns the object
/// while that is out of the model; one that comes back goes to the end of its registry.
///
/// The sub-commands are the dependent changes. In both directions the object's own step comes before them.
class RegistryCommand : public CMDMacro {
public:
    ~RegistryCommand() override;

    bool Execute() override;
    bool UnExecute() override;

protected:
    RegistryCommand(Presence change, PWModelObject* object, const CMDList* commands);

private:
    void setPresent(bool present);

    Presence m_change;
    PWModelObject* m_object;
    std::unique_ptr<PWModelObject> m_owned;
};

/// A table's boxes mark the columns of its foreign keys, so they are redrawn when a relation comes or goes.
/// Other kinds are ignored.
void redrawSourceTable(PWModelObject* relation);

}  // namespace plotweave

/// Takes over the commands in `commands`, which may be null.
class CMDCreateModelObject : public plotweave::RegistryCommand {
public:
    CMDCreateModelObject(PWModelObject* object, const CMDList* commands)
        : RegistryCommand(plotweave::Presence::Added, object, commands) {}
};

/// Takes over the object and the commands in `commands`, which may be null.
class CMDDeleteModelObject : public plotweave::RegistryCommand {
public:
    CMDDeleteModelObject(PWModelObject* object, const CMDList* commands)
        : RegistryCommand(plotweave::Presence::Removed, object, commands) {}
};
