#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/PWStatus.h"
#include "plotweave/undo/CMDBase.h"

class CMDAutoLayout;
class PWDiagram;
class PWDiagramObject;
class PWDiagramRelationBase;
class PWDiagramTableBase;

namespace plotweave {
class CommandCollector;
}

/// What the grid layout and the graph layout share. A layout changes its diagram only through commands.
class PWAutoLayout {
public:
    /// The diagram is not owned.
    explicit PWAutoLayout(PWDiagram* diagram) : m_diagram(diagram) {}
    PWAutoLayout(const PWAutoLayout&) = delete;
    PWAutoLayout& operator=(const PWAutoLayout&) = delete;
    virtual ~PWAutoLayout() = default;

    /// Whether the object has no part in the placement: here shapes, notes, labels and pictures. False for null.
    virtual bool isExcludedObject(PWDiagramObject* object) const;

    /// Lays the diagram out and links one step, even when nothing moves. A failure, `PWStatusAutoLayoutError` or
    /// `PWStatusAutoLayoutDimensionTooLarge`, leaves diagram and history as they were.
    ///
    /// `fitSheet` lets the sheet follow the result, and `sizeToFit` first resizes the boxes. A negative `spacing` or
    /// `runs` asks for the default. Each layout says what it makes of them.
    virtual PWStatus cmdAutoLayout(bool fitSheet, bool sizeToFit, int spacing, int runs) = 0;

    /// Where a layout puts what it computed for `point`: down on the grid, whether or not the model snaps, and at least
    /// one step from the sheet's top and left edges.
    static _PWPoint snapPoint(_PWPoint point);

    /// Runs the lists, any of which may be null, in this order. When a command fails, all that ran is undone, and its
    /// list and those before it are emptied and their commands deleted.
    PWStatus layoutObjects(CMDList* sizeToFitCmds, CMDList* layoutDimensionCmds, CMDList* moveObjectsCmds,
                           CMDList* actualDimensionCmds);

protected:
    /// Adds an empty pass to `run`, which takes back all its passes unless `finishRun` is reached. So a step that fails
    /// must leave only commands that have run in the pass.
    CMDAutoLayout& beginPass(plotweave::CommandCollector& run) const;
    /// Returns `status`, the result of running the pass's lists. After a failure it deletes the commands not reached.
    static PWStatus endPass(CMDAutoLayout& pass, PWStatus status);
    PWStatus finishRun(plotweave::CommandCollector& run) const;
    /// Refuses, recorded, a step handed no list for the commands that it would run: nothing could take them back.
    PWStatus requireLists(std::initializer_list<const CMDList*> lists) const;
    /// Gives each box its frame at once, its connectors following, and appends the changes, which have run, to
    /// `commands`: first that of the frame, then those of the connectors.
    using BoxFrames = std::vector<std::pair<PWDiagramTableBase*, _PWRect>>;
    PWStatus fitBoxes(CMDList& commands, const BoxFrames& frames) const;

    /// These append a change that is still to be run. A frame or a route, of which a pass has one for each object, has
    /// no description of its own: the history list shows the layout as one command.
    static void appendFrame(CMDList& commands, PWDiagramObject* object, _PWRect frame);
    /// The connector is number `index` of `count` that share the route, and runs along it if `forward`.
    static void appendRoute(CMDList& commands, PWDiagramRelationBase* connector, const std::vector<_PWPoint>& route,
                            int count = 1, int index = 0, bool forward = true);
    void appendDimension(CMDList& commands, _PWSize oldPages, _PWSize newPages) const;

    PWDiagram* const m_diagram;
};
