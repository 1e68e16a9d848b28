#pragma once

#include <memory>
#include <vector>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/diagram/commands/GeometryCommand.h"

class PWDiagramLine;
class PWDiagramTable;
class PWDiagramView;

// Each of these records a move that has been made, from what the objects saved before it: the frames of the objects and
// of their linked names (`saveOriginalRect`), and the vertices of lines and connectors (`saveOriginalVertices`).

/// An object and its linked name.
class CMDMoveDiagramObject : public plotweave::GeometryCommand {
public:
    explicit CMDMoveDiagramObject(PWDiagramObject* object) : CMDMoveDiagramObject(object, plotweave::Described::Yes) {}
    CMDMoveDiagramObject(PWDiagramObject* object, plotweave::Described described);

private:
    struct Frames {
        _PWRect before;
        _PWRect after;
    };

    void place(PWDiagramObject& object, plotweave::Moment moment) override;

    Frames m_frames;
    Frames m_nameFrames;
};

namespace plotweave {

/// A box and its connectors, whose saved vertices it uses up.
class MoveBox : public CMDMoveDiagramObject {
public:
    bool ExecuteWithoutMovingRelations() { return placeObject(Moment::After); }
    bool UnExecuteWithoutMovingRelations() { return placeObject(Moment::Before); }

protected:
    MoveBox(PWDiagramTableBase* box, Described described);
};

/// The command that fits the object's kind.
std::unique_ptr<GeometryCommand> makeMoveCommand(PWDiagramObject* object, Described described = Described::Yes);

}  // namespace plotweave

class CMDMoveDiagramTable : public plotweave::MoveBox {
public:
    explicit CMDMoveDiagramTable(PWDiagramTable* table) : CMDMoveDiagramTable(table, plotweave::Described::Yes) {}
    CMDMoveDiagramTable(PWDiagramTable* table, plotweave::Described described);

    std::vector<CMDChangeRelationVertices*>* getRelationCMDs() { return &m_relationCommands; }
    std::vector<CMDChangeViewRelationVertices*>* getViewRelationCMDs() { return &m_viewRelationCommands; }
};

class CMDMoveDiagramView : public plotweave::MoveBox {
public:
    explicit CMDMoveDiagramView(PWDiagramView* view) : CMDMoveDiagramView(view, plotweave::Described::Yes) {}
    CMDMoveDiagramView(PWDiagramView* view, plotweave::Described described);

    std::vector<CMDChangeViewRelationVertices*>* getRelationCMDs() { return &m_viewRelationCommands; }
};

/// A line or an arrow, which moves by its vertices alone.
class CMDMoveDiagramLine : public CMDMoveDiagramObject {
public:
    explicit CMDMoveDiagramLine(PWDiagramLine* line) : CMDMoveDiagramLine(line, plotweave::Described::Yes) {}
    CMDMoveDiagramLine(PWDiagramLine* line, plotweave::Described described);

private:
    void place(PWDiagramObject& object, plotweave::Moment moment) override;

    std::vector<_PWPoint> m_verticesBefore;
    std::vector<_PWPoint> m_verticesAfter;
};

/// Several objects. The vector stays the caller's.
class CMDMoveDiagramObjects : public plotweave::GeometryGroup {
public:
    explicit CMDMoveDiagramObjects(const std::vector<PWDiagramObject*>* objects)
        : CMDMoveDiagramObjects(objects, "PWCMDMoveDiagramObjects") {}

protected:
    CMDMoveDiagramObjects(const std::vector<PWDiagramObject*>* objects, const char* descriptionKey);
};

class CMDAlignDiagramObjects : public CMDMoveDiagramObjects {
public:
    explicit CMDAlignDiagramObjects(const std::vector<PWDiagramObject*>* objects)
        : CMDMoveDiagramObjects(objects, "PWCMDAlignDiagramObjects") {}
};

class CMDDistributeDiagramObjects : public CMDMoveDiagramObjects {
public:
    explicit CMDDistributeDiagramObjects(const std::vector<PWDiagramObject*>* objects)
        : CMDMoveDiagramObjects(objects, "PWCMDDistributeDiagramObjects") {}
};
