#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Pool.h"
#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/undo/CMDBase.h"
#include "plotweave/undo/CommandShapes.h"

class PWDiagramTable;
class PWDiagramView;
class PWDiagramViewRelation;
class PWModelTable;
class PWModelView;

// The commands that put objects on a diagram and take them off. Each owns its objects while they are off.

/// An object that is already on its diagram, with its linked name. Redo puts it on top of its list.
class CMDCreateDiagramObject : public CMDBase {
public:
    /// `companions` were made with the object, such as the connectors of a box; the vector stays the caller's.
    explicit CMDCreateDiagramObject(PWDiagramObject* object, const std::vector<PWDiagramObject*>* companions = nullptr);
    /// A box whose table or view, unless null, is new as well.
    CMDCreateDiagramObject(PWDiagramTable* box, PWModelTable* table,
                           const std::vector<PWDiagramObject*>* companions = nullptr);
    CMDCreateDiagramObject(PWDiagramView* box, PWModelView* view,
                           const std::vector<PWDiagramObject*>* companions = nullptr);
    ~CMDCreateDiagramObject() override;

    bool Execute() override;
    bool UnExecute() override;

private:
    /// On the first ask, so that it has the name that a first in-place edit gave the object.
    std::string makeDescription() override;

    PWDiagramObject* m_object;
    std::unique_ptr<CMDBase> m_modelCommand;
    std::vector<std::unique_ptr<CMDBase>> m_companions;
    std::vector<std::unique_ptr<PWDiagramObject>> m_held;  ///< The object and its linked name, while undone.
};

class CMDCreateDiagramViewRelation
    : public plotweave::PresenceCommand<PWDiagramObject, &plotweave::DiagramObjectAccess::setHeldByStep> {
public:
    explicit CMDCreateDiagramViewRelation(PWDiagramViewRelation* connector);

private:
    bool attach() override;
    bool detach() override;
};

/// Objects that have been taken off their diagrams, which may be several.
/// Made beside the model's deletion commands, and from the pool for the same reason.
class CMDDeleteDiagramObjects : public CMDBase, public plotweave::Pooled {
public:
    /// In the order of removal, each with the position it had just before its own.
    using Removals = std::vector<std::pair<PWDiagramObject*, int>>;

    explicit CMDDeleteDiagramObjects(const Removals* removals);
    explicit CMDDeleteDiagramObjects(Removals&& removals);
    ~CMDDeleteDiagramObjects() override;

    bool Execute() override;
    bool UnExecute() override;

private:
    /// On the first ask: inside a larger step there is none, and the objects stay as they were while the command
    /// holds them.
    std::string makeDescription() override;

    Removals m_removals;
    /// For each removal, whether the command holds its object: it took it off, and has not put it back. A redo takes
    /// only what is still on its diagram, as a plain removal may have handed an object to a caller since.
    std::vector<bool> m_held;
};

namespace plotweave {

/// Takes objects off their diagrams in the given order, passing over any that is not on one.
std::unique_ptr<CMDDeleteDiagramObjects> takeOffDiagrams(const std::vector<PWDiagramObject*>& objects);

}  // namespace plotweave
