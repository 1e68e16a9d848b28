// The model's list of diagrams.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/commands/DiagramCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// The file of a live database may have been saved before some of its relations existed.
void addMissingConnectors(const PWModel& model) {
    for (PWModelRelation* relation : model.getModelRelations()) {
        for (PWDiagram* diagram : model.getDiagrams()) {
            if (diagram->findDiagramRelationByModelRelation(relation)) continue;
            diagram->createDiagramRelationFromModelRelation(nullptr, relation);
        }
    }
}

/// The name under which load reads a diagram whose stored name the rules refuse, as earlier versions' plain
/// `createDiagram` and rename gave: that of a new diagram for none, else the name, " Copy " and the first number that
/// makes a name free. No diagram of the file holds a derived name, so that a later one keeps its own. Each search goes
/// on, through `derived`, from where the last one for that name ended.
std::string readableDiagramName(const PWModel& model, const GModel& record, const std::string& stored,
                                NumberedNames& derived) {
    if (succeeded(rules::diagramName(model, nullptr, stored))) return stored;
    return derived.next(stored.empty() ? "Diagram " : stored + " Copy ", [&](const std::string& name) {
        return succeeded(rules::diagramName(model, nullptr, name)) &&
               std::ranges::none_of(record.diagram(), [&](const GDiagram& other) { return other.name() == name; });
    });
}

}  // namespace

PWDiagram* PWModel::diagramAtIndex(int index) const {
    return index >= 0 && index < numberOfDiagrams() ? m_diagrams[index] : nullptr;
}

int PWModel::indexOfDiagram(const PWDiagram* diagram) const {
    const auto found = std::find(m_diagrams.begin(), m_diagrams.end(), diagram);
    return found == m_diagrams.end() ? -1 : static_cast<int>(found - m_diagrams.begin());
}

PWDiagram* PWModel::diagramWithName(const char* name) const {
    for (PWDiagram* diagram : m_diagrams) {
        if (pwEqualStringsCS(diagram->getName(), name)) return diagram;
    }
    return nullptr;
}

bool PWModel::isAvailableDiagramName(std::string name) const {
    return succeeded(rules::diagramName(*this, nullptr, name));
}

PWStatus PWModel::createDiagram(PWDiagram** out, std::string name) {
    // The list asks the name.
    auto diagram = std::make_unique<PWDiagram>(this, std::move(name));
    if (auto status = addDiagram(diagram.get(), -1); failed(status)) return status;
    if (out) *out = diagram.get();
    static_cast<void>(diagram.release());
    return PWStatusSuccess;
}

PWStatus PWModel::addDiagram(PWDiagram* diagram, int index) {
    if (auto status = requireNew(*this, diagram); failed(status)) return status;
    // The whole name, past any zero byte in it.
    if (auto status = rules::diagramName(*this, diagram, diagram->m_name); failed(status)) {
        return fail(status, diagram->getName());
    }
    // What it shows must be the model's, as a box or connector added alone must, or load would drop it.
    for (const PWDiagramObject* object :
         joined({*diagram->getShapes(), *diagram->getGroups(), *diagram->getRelations()})) {
        if (auto status = requireShown(*diagram, *object); failed(status)) return status;
        if (object->getObjectType() != PWDiagramObjectTypeViewRelation) continue;
        const auto* connector = static_cast<const PWDiagramViewRelation*>(object);
        const PWDiagramView* source = connector->getSourceDView();
        const PWDiagramTableBase* target = connector->getTargetDTable();
        const PWStatus rule = source && target ? rules::viewRelation(*source, *target) : PWStatusDiagramObjectNotExist;
        if (auto status = rules::ask(*this, rule); failed(status)) return status;
    }
    if (auto status = restoreDiagram(diagram, index); failed(status)) return status;
    // A step recorded before could bring back a diagram of the name that this one takes.
    m_undoManager->forgetStepsAfterPlainChange();
    return PWStatusSuccess;
}

PWStatus PWModel::restoreDiagram(PWDiagram* diagram, int index) {
    if (auto status = requireNew(*this, diagram); failed(status)) return status;
    if (!diagramAtIndex(index)) index = numberOfDiagrams();
    m_diagrams.items().insert(m_diagrams.items().begin() + index, diagram);
    diagram->m_inModel = true;
    for (PWControl* control : m_controls) addCoordinateMaps(control, diagram);

    notifyObjectListChanged({.kind = PWUpdateDiagramAdded, .diagram = diagram, .index = index});
    notifyPropertiesChanged(nullptr);
    for (PWDiagramObject* object : joined({*diagram->getShapes(), *diagram->getGroups()})) {
        announce(addedUpdate(*object).kind, *object);
    }
    return PWStatusSuccess;
}

PWStatus PWModel::removeDiagram(PWDiagram* diagram) {
    if (auto status = requireOwn(*this, diagram); failed(status)) return status;
    const int index = indexOfDiagram(diagram);
    m_diagrams.items().erase(m_diagrams.items().begin() + index);
    diagram->m_inModel = false;
    for (auto* maps : {&m_coordinateMaps, &m_previewCoordinateMaps}) {
        std::erase_if(*maps, [diagram](const PWCoordinateMap& map) { return map.diagram == diagram; });
    }
    if (diagram == m_activeDiagram) setActiveDiagram(std::min(index, numberOfDiagrams() - 1));

    notifyObjectListChanged({.kind = PWUpdateDiagramRemoved, .diagram = diagram, .index = index});
    notifyPropertiesChanged(nullptr);
    // A step recorded before could change the diagram, now the caller's, or put it back in the list.
    m_undoManager->forgetStepsAfterPlainChange();
    return PWStatusSuccess;
}

PWStatus PWModel::setIndexOfDiagram(PWDiagram* diagram, int index) {
    if (!diagram) return PWStatusSuccess;
    if (auto status = requireOwn(*this, diagram); failed(status)) return status;
    if (auto status = rules::ask(*this, rules::diagramIndex(index, numberOfDiagrams())); failed(status)) return status;
    std::erase(m_diagrams.items(), diagram);

    m_diagrams.items().insert(m_diagrams.items().begin() + index, diagram);
    notifyObjectListChanged({.kind = PWUpdateDiagramMoved, .diagram = diagram, .index = index});
    return PWStatusSuccess;
}

PWStatus PWModel::cmdCreateDiagram(PWDiagram** out) {
    PWDiagram* diagram = nullptr;
    {
        const PWUndoManager::StepInProgress step(this);
        createDiagram(&diagram, getNewDiagramName());
    }
    if (out) *out = diagram;
    return record<CMDCreateDiagram>(this, nullptr, diagram);
}

PWStatus PWModel::cmdDeleteDiagram(PWDiagram* diagram) {
    const int index = indexOfDiagram(diagram);
    {
        const PWUndoManager::StepInProgress step(this);
        if (auto status = removeDiagram(diagram); failed(status)) return status;
    }
    return record<CMDDeleteDiagram>(this, nullptr, diagram, index);
}

PWStatus PWModel::cmdSetIndexOfDiagram(PWDiagram* diagram, int index) {
    if (!diagram) return PWStatusSuccess;
    if (auto status = requireOwn(*this, diagram); failed(status)) return status;
    const int oldIndex = indexOfDiagram(diagram);
    if (auto status = setIndexOfDiagram(diagram, index); failed(status)) return status;
    if (index == oldIndex) return succeed();
    return record<CMDSetDiagramIndex>(this, nullptr, diagram, oldIndex, index);
}

void PWModel::destroyDiagrams() {
    m_activeDiagram = nullptr;
    m_coordinateMaps.clear();
    m_previewCoordinateMaps.clear();
    for (PWDiagram* diagram : std::exchange(m_diagrams.items(), {})) delete diagram;
}

void PWModel::followBoxSides(CMDList& commands) {
    for (PWDiagram* diagram : m_diagrams) diagram->cmdFollowBoxSides(&commands);
}

PWStatus PWModel::saveDiagrams(GModel& record) {
    for (const PWDiagram* diagram : m_diagrams) {
        if (auto status = diagram->save(record.add_diagram()); failed(status)) return status;
    }
    return PWStatusSuccess;
}

PWStatus PWModel::loadDiagrams(GModel& record) {
    NumberedNames derived;
    for (const GDiagram& entry : record.diagram()) {
        PWDiagram* diagram = nullptr;
        const std::string name = readableDiagramName(*this, record, entry.name(), derived);
        if (auto status = createDiagram(&diagram, name); failed(status)) {
            return status;
        }
        const PWStatus status = diagram->load(&entry);
        // One that stops early keeps what it read, and is shown as one read whole would be.
        if (!m_activeDiagram) setActiveDiagram(diagram);
        if (failed(status)) return status;
    }
    if (m_modelType == PWModelTypeLiveDatabase) addMissingConnectors(*this);
    return PWStatusSuccess;
}

bool PWModel::diagramsFit(_PWSize pageSize) const {
    return std::all_of(m_diagrams.begin(), m_diagrams.end(), [pageSize](const PWDiagram* diagram) {
        return diagram->objectsFit(diagram->getSheetDimension(), pageSize);
    });
}

void PWModel::notifyPropertiesChanged(PWDiagramObject* object) {
    // The host follows the object that it is told of, so it hears only of one on a diagram of the model. The library
    // edits its own objects before a diagram takes them and while a step holds them, which is no fault.
    if (object && object->getModel() != this) {
        fail(PWStatusDiagramObjectNotExist);
        return;
    }
    if (object && !isInModel(*object)) return;
    if (m_ignoreNotifyPropertiesChanged) return;
    const PWMsgUpdateObject update = {
        .kind = PWUpdateProperties, .diagram = object ? object->getDiagram() : nullptr, .object = object};
    DoCallback(PWMessagePropertiesChanged, asParam1(&update), 0);
}

void PWModel::flushActiveDiagram() {
    if (m_activeDiagram) m_activeDiagram->flushDirtyRect();
}
