/*
 * Builds the undo steps for whole diagrams and carries out those that need more than a plain
 * setter. Creation and deletion share one class, which restores the diagram to its model or
 * removes it and reports whether the model agreed. Renaming goes through apply, and the remaining
 * steps pass a value pair to SetterCommand. Descriptions are made in the constructors, so they
 * keep the diagram's name of that moment.
 */
#include "plotweave/diagram/commands/DiagramCommands.h"

#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

std::string describe(const char* key, const PWDiagram* diagram) {
    return diagram->getModel()->getLocalizedString(key, diagram->getName());
}

}  // namespace

DiagramPresenceCommand::DiagramPresenceCommand(Presence change, PWDiagram* diagram, int index, const char* key,
                                               PWDiagram* activeDiagram)
    : PresenceCommand(change, diagram, describe(key, diagram), activeDiagram), m_index(index) {}

bool DiagramPresenceCommand::attach() {
    // The index is the one given at construction; removing the diagram doesn't update it.
    return !failed(object()->getModel()->restoreDiagram(object(), m_index));
}

bool DiagramPresenceCommand::detach() {
    return !failed(object()->getModel()->removeDiagram(object()));
}

void plotweave::setDiagramIndex(PWDiagram* diagram, int index) {
    diagram->getModel()->setIndexOfDiagram(diagram, index);
}

CMDCreateDiagram::CMDCreateDiagram(PWDiagram* diagram)
    : DiagramPresenceCommand(Presence::Added, diagram, -1, "PWCMDCreateDiagram", diagram) {}

// The former index has to be given by the caller, since undo puts the diagram back there. No
// active diagram is named, as the step takes this one away.
CMDDeleteDiagram::CMDDeleteDiagram(PWDiagram* diagram, int formerIndex)
    : DiagramPresenceCommand(Presence::Removed, diagram, formerIndex, "PWCMDDeleteDiagram", nullptr) {}

CMDRenameDiagram::CMDRenameDiagram(PWDiagram* diagram, const std::string& oldName, const std::string& newName)
    : ValueCommand(oldName, newName,
                   diagram->getModel()->getLocalizedString("PWCMDRenameDiagram", oldName.c_str(), newName.c_str())),
      m_diagram(diagram) {}

bool CMDRenameDiagram::apply(const std::string& name) {
    return plotweave::succeeded(m_diagram->rename(name.c_str()));
}

CMDSetDiagramIndex::CMDSetDiagramIndex(PWDiagram* diagram, int oldIndex, int newIndex)
    : SetterCommand(diagram, oldIndex, newIndex, describe("PWCMDSetDiagramIndex", diagram), diagram) {}

// The new notation comes first here but second in SetterCommand, so the pair is swapped on the
// way. Both have the same type, and a mix-up would compile and exchange undo with redo.
CMDSetDiagramNotation::CMDSetDiagramNotation(PWDiagram* diagram, PWDiagramNotation newNotation,
                                             PWDiagramNotation oldNotation)
    : SetterCommand(diagram, oldNotation, newNotation, describe("PWCMDSetDiagramNotation", diagram), diagram) {}

// The text follows the new value: turning the setting on and turning it off have separate keys.
CMDSetDiagramBlackWhite::CMDSetDiagramBlackWhite(PWDiagram* diagram, bool newValue, bool oldValue)
    : SetterCommand(diagram, oldValue, newValue,
                    describe(newValue ? "PWCMDSetDiagramBlackWhite" : "PWCMDSetDiagramColor", diagram), diagram) {}

CMDSetDiagramShowDBSchemaName::CMDSetDiagramShowDBSchemaName(PWDiagram* diagram, bool oldValue, bool newValue)
    : SetterCommand(
          diagram, oldValue, newValue,
          describe(newValue ? "PWCMDSetDiagramShowDBSchemaName" : "PWCMDSetDiagramHideDBSchemaName", diagram)) {}

CMDSetDiagramShowViewRelations::CMDSetDiagramShowViewRelations(PWDiagram* diagram, bool oldValue, bool newValue)
    : SetterCommand(
          diagram, oldValue, newValue,
          describe(newValue ? "PWCMDSetDiagramShowViewRelations" : "PWCMDSetDiagramHideViewRelations", diagram)) {}

CMDSetDiagramDimension::CMDSetDiagramDimension(PWDiagram* diagram, _PWSize oldPages, _PWSize newPages)
    : SetterCommand(diagram, oldPages, newPages, describe("PWCMDSetDiagramDimension", diagram), diagram) {}

void CMDSetDiagramDimension::holdObjects() {
    // Overwrites the recorded new value, so redo sets the enlarged dimension as well, while the
    // old value stays for undo. The diagram is read back as the active one, which is why the
    // constructor must pass it as the last argument.
    newValue() = DiagramAccess::pagesHoldingObjects(*getActiveDiagram(), newValue());
}
