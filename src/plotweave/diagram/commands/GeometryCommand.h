#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/Pool.h"
#include "plotweave/base/PoolAllocator.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/undo/CMDBase.h"

class CMDChangeRelationVertices;
class CMDChangeViewRelationVertices;
class PWDiagramObject;
class PWDiagramRelationBase;
class PWDiagramTableBase;

// The shape of the commands that move and resize. Undo and redo both put every frame in place before any connector,
// since a connector's ends go onto its boxes as they stand.

namespace plotweave {

/// The state that undo or redo brings about.
enum class Moment { Before, After };

/// A change of one object's geometry. Without an object it does nothing, and fails.
/// A move of many boxes makes one for each; they come from the pool like the objects they move.
class GeometryCommand : public CMDBase, public Pooled {
public:
    ~GeometryCommand() override;

    bool Execute() override { return apply(Moment::After); }
    bool UnExecute() override { return apply(Moment::Before); }

    /// The two halves of undo and redo.
    bool placeObject(Moment moment);
    void routeConnectors(Moment moment);

protected:
    /// With `Described::No` the description and those of the connector changes stay empty.
    GeometryCommand(PWDiagramObject* object, ObjectChange change, Described described);

    virtual void place(PWDiagramObject& object, Moment moment) = 0;

    /// Records each connector of `box` that holds saved vertices, and discards those. So a connector between two boxes
    /// of one step is recorded once.
    void takeConnectorChanges(const PWDiagramTableBase* box);

    /// Views of what `takeConnectorChanges` recorded; the commands stay this one's.
    std::vector<CMDChangeRelationVertices*> m_relationCommands;
    std::vector<CMDChangeViewRelationVertices*> m_viewRelationCommands;

private:
    bool apply(Moment moment);
    void takeConnectorChange(PWDiagramRelationBase& connector);

    PWDiagramObject* m_object;
    Described m_described;
    std::vector<std::unique_ptr<CMDBase>, PoolAllocator<std::unique_ptr<CMDBase>>> m_connectorCommands;
};

/// The changes of several objects as one step.
class GeometryGroup : public CMDBase {
public:
    bool Execute() override { return apply(Moment::After); }
    bool UnExecute() override { return apply(Moment::Before); }

protected:
    using Factory = std::unique_ptr<GeometryCommand> (*)(PWDiagramObject*, Described);

    /// One undescribed command from `make` for each object. Without objects it has no description.
    GeometryGroup(const std::vector<PWDiagramObject*>& objects, Factory make, const char* descriptionKey);

private:
    bool apply(Moment moment);

    std::vector<std::unique_ptr<GeometryCommand>> m_commands;
};

}  // namespace plotweave
