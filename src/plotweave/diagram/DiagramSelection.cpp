/*
 * Reads and changes which objects of a diagram are selected. The getters ask the lists of shapes,
 * groups and relations in m_contents, and selectionDidChange passes an object to the list of its
 * type. The selecting methods set the flag on the objects themselves and then flush the dirty
 * rect, while clearObjectSelection and selectionFilter do not flush.
 */
#include <algorithm>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramFilter.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/undo/PWMacroNotifier.h"

using namespace plotweave;

namespace {

// Selecting by type treats a linked name as a label. Both sides of such a comparison have to pass
// through here, or a wanted type of linked name would match nothing.
PWDiagramObjectType withNamesAsLabels(PWDiagramObjectType type) {
    return type == PWDiagramObjectTypeLinkedName ? PWDiagramObjectTypeLabel : type;
}

/// Selects the objects whose type is wanted and deselects the others. What the filter dims is left as it is.
template <class Predicate>
void selectTypes(const PWDiagram::Objects& objects, Predicate isWanted) {
    for (PWDiagramObject* object : objects) {
        if (!isDimmedByFilter(*object)) object->setSelected(isWanted(withNamesAsLabels(object->getObjectType())));
    }
}

// None stands for an empty selection as well as a mixed one, which selectAll treats alike.
PWDiagramObjectType commonType(const PWDiagram::Objects& objects) {
    if (objects.empty()) return PWDiagramObjectTypeNone;
    const PWDiagramObjectType type = withNamesAsLabels(objects.front()->getObjectType());
    const bool shared = std::all_of(objects.begin(), objects.end(), [type](const PWDiagramObject* object) {
        return withNamesAsLabels(object->getObjectType()) == type;
    });
    return shared ? type : PWDiagramObjectTypeNone;
}

}  // namespace

void PWDiagram::selectionDidChange(PWDiagramObject* object) {
    if (ObjectList* list = m_contents->listFor(object->getObjectType())) list->selectionDidChange(object);
}

PWDiagram::Objects PWDiagram::getSelectedShapes() const {
    return m_contents->shapes.selected();
}

PWDiagram::Objects PWDiagram::getSelectedGroups() const {
    return m_contents->groups.selected();
}

PWDiagram::Objects PWDiagram::getSelectedRelations() const {
    return m_contents->relations.selected();
}

PWDiagram::Objects PWDiagram::getSelectedDiagramObjects() const {
    return joined({getSelectedShapes(), getSelectedGroups(), getSelectedRelations()});
}

void PWDiagram::selectObject(PWDiagramObject* object) {
    if (failed(requireOwn(*this, object)) || object->getSelected()) return;
    object->setSelected(true);
    flushDirtyRect();
}

void PWDiagram::unselectObject(PWDiagramObject* object) {
    if (failed(requireOwn(*this, object)) || !object->getSelected()) return;
    object->setSelected(false);
    flushDirtyRect();
}

bool PWDiagram::clearObjectSelection() {
    const PWMacroNotifier bracket(m_model);
    // Gathered before the loop, so the answer can still tell that something was selected once the
    // flags are cleared. Dimmed objects are deselected as well.
    const Objects selected = joined({getSelectedShapes(), getSelectedRelations(), getSelectedGroups()});
    for (PWDiagramObject* object : selected) object->setSelected(false);
    return !selected.empty();
}

void PWDiagram::unselectAll() {
    clearObjectSelection();
    flushDirtyRect();
}

void PWDiagram::selectAll() {
    const PWMacroNotifier bracket(m_model);
    // Has to be read before selectTypes changes the selection. If two tables are selected, the
    // tables are wanted; if a table and a note are, or nothing is, everything but layers is
    // wanted.
    const PWDiagramObjectType common = commonType(getSelectedDiagramObjects());
    selectTypes(joined({*getGroups(), *getRelations(), *getShapes()}), [common](PWDiagramObjectType type) {
        return common == PWDiagramObjectTypeNone ? type != PWDiagramObjectTypeLayer : type == common;
    });
    flushDirtyRect();
}

void PWDiagram::selectAll(PWDiagramObjectType type) {
    const PWMacroNotifier bracket(m_model);
    selectTypes(m_contents->all(), [type](PWDiagramObjectType each) { return each == withNamesAsLabels(type); });
    flushDirtyRect();
}

void PWDiagram::selectionFilter(PWDiagramObjectType type) {
    // Groups are not looked at, so a selected group stays selected whatever `type` is.
    for (PWDiagramObject* object : joined({getSelectedRelations(), getSelectedShapes()})) {
        if (object->getObjectType() != type && !isDimmedByFilter(*object)) object->setSelected(false);
    }
}

bool PWDiagram::isMultiSelection() const {
    const int others = m_contents->shapes.selectedCount() + m_contents->relations.selectedCount();
    // Groups count only when no shape or connector is selected: one table and three groups give 1
    // and so false, while two groups alone give true.
    return (others > 0 ? others : m_contents->groups.selectedCount()) > 1;
}
