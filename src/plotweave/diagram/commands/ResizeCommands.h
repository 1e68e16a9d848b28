#pragma once

#include <memory>
#include <vector>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/diagram/commands/GeometryCommand.h"

class PWDiagramTable;
class PWDiagramView;

/// Exchanges an object's frame and nothing else. The new frame goes through `placeFrame`, so the command may also be
/// built ahead of the change and executed once.
class CMDResizeDiagramObject : public plotweave::GeometryCommand {
public:
    CMDResizeDiagramObject(PWDiagramObject* object, _PWRect oldFrame, _PWRect newFrame)
        : CMDResizeDiagramObject(object, oldFrame, newFrame, plotweave::Described::Yes) {}
    CMDResizeDiagramObject(PWDiagramObject* object, _PWRect oldFrame, _PWRect newFrame, plotweave::Described described);

private:
    void place(PWDiagramObject& object, plotweave::Moment moment) override;

    _PWRect m_oldFrame;
    _PWRect m_newFrame;
};

// A box that has been resized, and those of its connectors that hold saved vertices, which the constructors use up
// through `initRelationCMDs`.

class CMDResizeDiagramTable : public CMDResizeDiagramObject {
public:
    CMDResizeDiagramTable(PWDiagramTable* table, _PWRect oldFrame, _PWRect newFrame)
        : CMDResizeDiagramTable(table, oldFrame, newFrame, plotweave::Described::Yes) {}
    CMDResizeDiagramTable(PWDiagramTable* table, _PWRect oldFrame, _PWRect newFrame, plotweave::Described described);
    void initRelationCMDs(PWDiagramTable* table);
};

class CMDResizeDiagramView : public CMDResizeDiagramObject {
public:
    CMDResizeDiagramView(PWDiagramView* view, _PWRect oldFrame, _PWRect newFrame)
        : CMDResizeDiagramView(view, oldFrame, newFrame, plotweave::Described::Yes) {}
    CMDResizeDiagramView(PWDiagramView* view, _PWRect oldFrame, _PWRect newFrame, plotweave::Described described);
    void initRelationCMDs(PWDiagramView* view);
};

/// Several objects, each from its saved frame to its present one. The vector stays the caller's.
class CMDResizeDiagramObjects : public plotweave::GeometryGroup {
public:
    explicit CMDResizeDiagramObjects(const std::vector<PWDiagramObject*>* objects);
};

namespace plotweave {

/// The command that fits the object's kind, from its saved frame to its present one.
std::unique_ptr<GeometryCommand> makeResizeCommand(PWDiagramObject* object, Described described = Described::Yes);

}  // namespace plotweave
