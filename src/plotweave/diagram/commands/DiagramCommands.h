#pragma once

#include <string>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/undo/CommandShapes.h"

// Changes of a diagram as a whole. Mind the order of the arguments: two commands take the new value first.

namespace plotweave {

/// What the steps do to a diagram and a host must not.
struct DiagramAccess {
    /// Sets the notation without moving the connector ends, for the undo step of a change of notation, whose other
    /// steps move them: exactly back, where they may have lain off their sides.
    static void storeNotation(PWDiagram* diagram, PWDiagramNotation notation);
    /// `removeDiagramObject` for a step that takes out what ends at a box as well, in its own order.
    static PWStatus takeObject(PWDiagram& diagram, PWDiagramObject* object);
    /// `addDiagramObject` for a creator, which puts in the linked name and the connectors that come with the object
    /// itself.
    static PWStatus placeObject(PWDiagram& diagram, PWDiagramObject* object);
    /// Puts back a dimension that the sheet had, without the check that the objects fit: undo and redo restore a
    /// whole state, in which they did, while the steps of a compound change pass through states that need not.
    static void storeSheetDimension(PWDiagram* diagram, _PWSize pages);
    static _PWSize pagesHoldingObjects(const PWDiagram& diagram, _PWSize pages);
    /// Marks the diagram as a step's while the step holds it, which it took out of the model's list.
    static void setHeldByStep(PWDiagram& diagram, bool held) { diagram.setHeldByStep(held); }
};

/// Adds a diagram to its model or removes it.
class DiagramPresenceCommand : public PresenceCommand<PWDiagram, &DiagramAccess::setHeldByStep> {
protected:
    DiagramPresenceCommand(Presence change, PWDiagram* diagram, int index, const char* key, PWDiagram* activeDiagram);

private:
    bool attach() override;
    bool detach() override;

    int m_index;
};

void setDiagramIndex(PWDiagram* diagram, int index);

}  // namespace plotweave

class CMDCreateDiagram : public plotweave::DiagramPresenceCommand {
public:
    explicit CMDCreateDiagram(PWDiagram* diagram);
};

class CMDDeleteDiagram : public plotweave::DiagramPresenceCommand {
public:
    CMDDeleteDiagram(PWDiagram* diagram, int formerIndex);
};

/// Reports the rename that the diagram refuses, so that the history stays where it is.
class CMDRenameDiagram : public plotweave::ValueCommand<std::string> {
public:
    CMDRenameDiagram(PWDiagram* diagram, const std::string& oldName, const std::string& newName);

private:
    bool apply(const std::string& name) override;

    PWDiagram* m_diagram;
};

class CMDSetDiagramIndex : public plotweave::SetterCommand<PWDiagram, int, plotweave::setDiagramIndex> {
public:
    CMDSetDiagramIndex(PWDiagram* diagram, int oldIndex, int newIndex);
};

class CMDSetDiagramNotation
    : public plotweave::SetterCommand<PWDiagram, PWDiagramNotation, &plotweave::DiagramAccess::storeNotation> {
public:
    CMDSetDiagramNotation(PWDiagram* diagram, PWDiagramNotation newNotation, PWDiagramNotation oldNotation);
};

class CMDSetDiagramBlackWhite : public plotweave::SetterCommand<PWDiagram, bool, &PWDiagram::setBlackWhite> {
public:
    CMDSetDiagramBlackWhite(PWDiagram* diagram, bool newValue, bool oldValue);
};

class CMDSetDiagramShowDBSchemaName
    : public plotweave::SetterCommand<PWDiagram, bool, &PWDiagram::setShowDBSchemaName> {
public:
    CMDSetDiagramShowDBSchemaName(PWDiagram* diagram, bool oldValue, bool newValue);
};

class CMDSetDiagramShowViewRelations
    : public plotweave::SetterCommand<PWDiagram, bool, &PWDiagram::setShowViewRelations> {
public:
    CMDSetDiagramShowViewRelations(PWDiagram* diagram, bool oldValue, bool newValue);
};

class CMDSetDiagramDimension
    : public plotweave::SetterCommand<PWDiagram, _PWSize, &plotweave::DiagramAccess::storeSheetDimension> {
public:
    CMDSetDiagramDimension(PWDiagram* diagram, _PWSize oldPages, _PWSize newPages);

    /// Before the step first runs: adds pages, within the most that a sheet has, until the dimension that it sets
    /// holds every object of the diagram as it now lies.
    void holdObjects();
};
