#pragma once

#include <memory>
#include <string>

#include "plotweave/base/Pool.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/CommandShapes.h"

namespace plotweave {

/// The creation or deletion of a table, view, relation or schema, built once it has happened. It owns the object
/// while that is out of the model, and puts it back where it stood in its registry.
///
/// The sub-commands are the dependent changes. In both directions the object's own step comes before them.
class RegistryCommand : public CMDMacro {
public:
    ~RegistryCommand() override;

    bool Execute() override;
    bool UnExecute() override;

protected:
    RegistryCommand(Presence change, PWModelObject* object, int position, const CMDList* commands);

private:
    /// A deletion's text is made when it is first asked for, which a deletion inside a larger step never is; the
    /// object stays as it was while the command holds it.
    std::string makeDescription() override;
    void setPresent(bool present);

    Presence m_change;
    PWModelObject* m_object;
    int m_position;  ///< Where the object stood in its registry; -1 for the end.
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
        : RegistryCommand(plotweave::Presence::Added, object, -1, commands) {}
};

/// Takes over the object and the commands in `commands`, which may be null. `position` is where the object stood in
/// its registry; undo puts it back there, or at the end for -1.
///
/// Deleting one object after another makes one of these for each, and undo reads them back in turn: from the pool they
/// lie one after the other rather than wherever the heap has room.
class CMDDeleteModelObject : public plotweave::RegistryCommand, public plotweave::Pooled {
public:
    CMDDeleteModelObject(PWModelObject* object, int position, const CMDList* commands)
        : RegistryCommand(plotweave::Presence::Removed, object, position, commands) {}
};
