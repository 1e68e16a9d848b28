// Deleting the selection: from the diagram, from the model, or from a live database.

#include <optional>
#include <string>
#include <vector>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/ModelAccess.h"
#include "plotweave/undo/PWMacroNotifier.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

using Objects = PWDiagram::Objects;

/// The model objects that the selected boxes or connectors of one type show.
template <class ModelObject>
std::vector<ModelObject*> selectedOfType(const PWDiagram& diagram, PWDiagramObjectType type) {
    std::vector<ModelObject*> shown;
    for (const PWDiagramObject* object : diagram.getSelectedDiagramObjects()) {
        if (object->getObjectType() == type) shown.push_back(static_cast<ModelObject*>(shownModelObject(*object)));
    }
    return shown;
}

/// The selected objects that show nothing of the model, less the linked names that go with their owners.
Objects selectedPlainObjects(const PWDiagram& diagram) {
    Objects objects = joined({diagram.getSelectedShapes(), diagram.getSelectedGroups()});
    std::erase_if(objects, [](const PWDiagramObject* object) {
        const PWDiagramObject* owner = ownerOfName(*object);
        return isBoxType(object->getObjectType()) || (owner && owner->getSelected());
    });
    return objects;
}

/// Whether deleting the selection from the model would touch anything. View relations are left to their boxes.
bool selectsWhatTheModelDeletes(const PWDiagram& diagram) {
    return !diagram.getSelectedShapes().empty() || !diagram.getSelectedGroups().empty() ||
           !selectedOfType<PWModelRelation>(diagram, PWDiagramObjectTypeRelation).empty();
}

bool hostConfirms(const PWModel& model, const char* subject) {
    int answer = 0;
    model.DoCallback(PWMessageConfirmDelete, asParam1(subject), asParam2(&answer));
    return answer > 0;
}

/// Goes on after a deletion that fails, and returns the first failure. Each kind is looked up when its turn comes,
/// since a box takes its connectors and their names along.
std::optional<model_access::RecordedStatus> deleteSelectionFromModel(PWDiagram& diagram, CMDList* commands) {
    PWModel& model = *diagram.getModel();
    std::optional<model_access::RecordedStatus> failure;
    const auto check = [&](PWStatus status) {
        if (failed(status) && !failure) failure = {status, model_access::lastStatus(model).text};
    };
    for (auto* table : selectedOfType<PWModelTable>(diagram, PWDiagramObjectTypeTable)) {
        check(model.cmdDeleteModelTable(table, commands));
    }
    for (auto* view : selectedOfType<PWModelView>(diagram, PWDiagramObjectTypeView)) {
        check(model.cmdDeleteModelView(view, commands));
    }
    const Objects plain = selectedPlainObjects(diagram);
    check(diagram.cmdDeleteDiagramObjects(&plain, commands));
    for (auto* relation : selectedOfType<PWModelRelation>(diagram, PWDiagramObjectTypeRelation)) {
        check(model.cmdDeleteModelRelation(relation, commands));
    }
    return failure;
}

/// The name of the one object, or how many there are of what.
std::string subjectOf(const std::vector<PWModelRelation*>& relations, const std::vector<PWModelTable*>& tables,
                      const std::vector<PWModelView*>& views) {
    const std::size_t count = relations.size() + tables.size() + views.size();
    const auto describeAll = [count](const auto& objects, const char* plural) {
        return count == 1 ? std::string(objects.front()->nameText()) : std::to_string(count) + ' ' + plural;
    };
    if (relations.size() == count) return describeAll(relations, "relations");
    if (tables.size() == count) return describeAll(tables, "tables");
    if (views.size() == count) return describeAll(views, "views");
    return std::to_string(count) + " objects";
}

}  // namespace

PWStatus PWDiagram::cmdDeleteSelectedDiagramObjects() {
    if (auto status = requireInModel(*this); failed(status)) return status;
    cancelObjectDrag();
    const Objects objects = joined({getSelectedShapes(), getSelectedGroups()});
    // Selected connectors stay, since they go only with their boxes, but lose their selection.
    if (objects.empty()) {
        if (!getSelectedRelations().empty()) unselectAll();
        return PWStatusSuccess;
    }
    const PWMacroNotifier bracket(m_model);
    const PWStatus status = cmdDeleteDiagramObjects(&objects);
    unselectAll();
    return status;
}

PWStatus PWDiagram::cmdDeleteSelectedDiagramModelObjects() {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // With nothing to delete there is nothing to ask.
    if (!selectsWhatTheModelDeletes(*this) || !hostConfirms(*m_model, nullptr)) return PWStatusSuccess;

    const PWMacroNotifier bracket(m_model);
    cancelObjectDrag();
    CommandCollector steps(m_model);
    const auto failure = deleteSelectionFromModel(*this, steps.list());
    if (steps.list()->size() > 1) {
        steps.commit(nullptr, this, m_model->getLocalizedString("PWCMDMacroDeleteModelObjects"));
    } else {
        steps.commit(nullptr, this);
    }
    flushDirtyRect();

    if (failure) model_access::restoreStatus(*m_model, *failure);
    return failure ? failure->code : PWStatusSuccess;
}

void PWDiagram::deleteObjectsOnERView() {
    auto relations = selectedOfType<PWModelRelation>(*this, PWDiagramObjectTypeRelation);
    auto tables = selectedOfType<PWModelTable>(*this, PWDiagramObjectTypeTable);
    const auto views = selectedOfType<PWModelView>(*this, PWDiagramObjectTypeView);
    if (relations.empty() && tables.empty() && views.empty()) return;

    if (hostConfirms(*m_model, subjectOf(relations, tables, views).c_str())) {
        m_model->DoCallback(PWMessageDropObjects, asParam1(&relations), asParam2(&tables));
    }
}
