/*
 * Moves diagram objects directly, reroutes the connectors of the boxes among them, and turns the
 * outcome into a move or resize command or takes it back. Adding an object saves its starting
 * geometry, and later shifts and comparisons are measured from that. A drag can therefore shift
 * again and again before `finish` or `cancel` ends the transaction and leaves it empty. For a
 * change made in one go, shiftAndRecord runs the same sequence and records the command.
 */
#include "plotweave/diagram/input/MoveTransaction.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/commands/MoveCommands.h"
#include "plotweave/diagram/commands/ResizeCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {
namespace {

// Null counts as unchanged, so an object without a linked name can be asked about it directly.
bool frameChanged(const PWDiagramObject* object) {
    return object && object->getRect() != object->getOriginalRect();
}

bool hasChanged(PWDiagramObject* object) {
    // A line is judged by its vertices alone; other objects also count as changed when only their
    // name has moved.
    if (PWDiagramLine* line = asLine(object)) return *line->getVertices() != *line->getOriginalVertices();
    return frameChanged(object) || frameChanged(object->getLinkedName());
}

bool namesAConnector(const PWDiagramObject* object) {
    return asConnector(ownerOfName(*object)) != nullptr;
}

// The offset counts from the original frame, not the current one. With an original x of 100, an
// offset of 30 and a current x of 110, the object moves by the remaining 20, so repeating a shift
// does not add up.
void applyShift(const MoveTransaction::Shift& shift) {
    const _PWPoint rest = shift.object->getOriginalRect().origin + shift.offset - shift.object->getRect().origin;
    if (rest != _PWPoint{}) shift.object->moveFrame(rest.x, rest.y);
}

}  // namespace

void MoveTransaction::add(PWDiagramObject* object) {
    // A second add must stop here, or it would save a half-moved frame as the original. Connectors
    // are not added themselves; they come in through their boxes.
    if (asConnector(object) || !m_added.insert(object, {})) return;
    m_objects.push_back(object);
    m_involved.insert(object, {});
    object->saveOriginalRect();
    if (PWDiagramLine* line = asLine(object)) line->saveOriginalVertices();
    if (PWDiagramObject* name = object->getLinkedName()) name->saveOriginalRect();

    const PWDiagramTableBase* box = asBox(object);
    if (!box) return;
    for (PWDiagramRelationBase* connector : object->getDiagram()->connectorsOfBox(box)) {
        // A connector between two added boxes turns up once for each, but is listed and saved only
        // the first time.
        if (!m_involved.insert(connector, {})) continue;
        m_connectors.push_back(connector);
        // The first saving wins, so a copy left from an earlier change has to go.
        connector->clearOriginalVertices();
        connector->saveOriginalVertices();
    }
}

void MoveTransaction::reserve(std::size_t count) {
    m_objects.reserve(count);
    m_connectors.reserve(count);
    m_added.reserve(count);
    m_involved.reserve(count);
}

// The name of a connector travels with the source box, so only that end is looked at.
bool MoveTransaction::isMovedByConnector(const PWDiagramObject& object) const {
    const PWDiagramRelationBase* connector = asConnector(ownerOfName(object));
    return connector && m_added.contains(connector->getSourceDTable());
}

void MoveTransaction::shift(const std::vector<Shift>& shifts, Bends bends) {
    // All are added before the first one moves, so that the saved geometry of connectors and names
    // is from before the change.
    for (const Shift& each : shifts) add(each.object);
    for (const Shift& each : shifts) {
        if (!namesAConnector(each.object)) applyShift(each);
    }
    routeConnectors(bends);
    // These come last, as the end of a connector pulls its name along.
    for (const Shift& each : shifts) {
        if (namesAConnector(each.object)) applyShift(each);
    }
}

_PWPoint MoveTransaction::travelOf(const PWDiagramObject* box) const {
    // The original frame of a box outside the transaction was not saved here and may be out of
    // date, so its travel is zero.
    return m_added.contains(box) ? box->getRect().origin - box->getOriginalRect().origin : _PWPoint{};
}

void MoveTransaction::routeConnectors(Bends bends) {
    for (PWDiagramRelationBase* connector : m_connectors) {
        PWDiagramTableBase* source = connector->getSourceDTable();
        PWDiagramTableBase* target = connector->getTargetDTable();
        const _PWPoint sourceTravel = travelOf(source);
        const _PWPoint targetTravel = travelOf(target);
        const bool targetMoved = targetTravel != _PWPoint{};
        if (sourceTravel != _PWPoint{}) {
            // A connector from a box to itself moves whole. With Bends::Follow, so does one whose
            // source and target have both travelled; if only the source has, just its end is
            // updated.
            const bool whole = source == target || (bends == Bends::Follow && targetMoved);
            connector->updateVerticeOnTableMove(source, sourceTravel.x, sourceTravel.y, whole);
        }
        // A box joined to itself has had its one update above, and a second would apply the travel
        // twice.
        if (targetMoved && target != source) {
            connector->updateVerticeOnTableMove(target, targetTravel.x, targetTravel.y, false);
        }
    }
}

MoveTransaction::Objects MoveTransaction::changed() const {
    Objects objects;
    std::copy_if(m_objects.begin(), m_objects.end(), std::back_inserter(objects), hasChanged);
    return objects;
}

std::unique_ptr<CMDBase> MoveTransaction::finish(Builder build) {
    // A box that has come back to its frame gets no command, but on its way an end may have been snapped or pulled in.
    const auto isRecorded = [this](const PWDiagramObject* box) { return m_added.contains(box) && frameChanged(box); };
    for (PWDiagramRelationBase* connector : m_connectors) {
        if (!isRecorded(connector->getSourceDTable()) && !isRecorded(connector->getTargetDTable())) {
            dropUnrecordedChange(*connector);
        }
    }
    // Collected before the reset, which discards the list that it is drawn from. The builder then
    // runs with the transaction already empty, and is not called when nothing has changed.
    const Objects objects = changed();
    *this = {};
    return objects.empty() ? nullptr : build(objects);
}

void MoveTransaction::cancel() {
    // Boxes reset their connectors.
    for (PWDiagramObject* object : std::exchange(*this, {}).m_objects) object->resetActions();
}

std::unique_ptr<CMDBase> buildMove(const MoveTransaction::Objects& changed) {
    // `finish` passes at least one object, so anything but a single one is a group.
    if (changed.size() == 1) return makeMoveCommand(changed.front());
    return std::make_unique<CMDMoveDiagramObjects>(&changed);
}

std::unique_ptr<CMDBase> buildResize(const MoveTransaction::Objects& changed) {
    if (changed.size() == 1) return makeResizeCommand(changed.front());
    return std::make_unique<CMDResizeDiagramObjects>(&changed);
}

void dropUnrecordedChange(PWDiagramRelationBase& connector) {
    // An end that has come back may have left the name where the edge of the sheet stopped it.
    const PWDiagramObject* name = connector.getLinkedName();
    // A selected name is left out, so its differing frame alone does not cause a reset.
    const bool nameStrayed = name && !name->getSelected() && name->getRect() != connector.getOriginalNameFrame();
    if (nameStrayed || connector.getVertices() != connector.getOriginalVertices()) connector.resetActions();
    connector.clearOriginalVertices();
}

// Remembers the earlier setting, so that an inner instance leaves the model quiet until the outer
// one ends.
QuietProperties::QuietProperties(PWModel* model)
    : m_model(model), m_wasQuiet(model->getIgnoreNotifyPropertiesChanged()) {
    m_model->setIgnoreNotifyPropertiesChanged(true);
}

QuietProperties::~QuietProperties() {
    m_model->setIgnoreNotifyPropertiesChanged(m_wasQuiet);
}

void shiftAndRecord(const std::vector<MoveTransaction::Shift>& shifts, MoveTransaction::Bends bends,
                    MoveTransaction::Builder build) {
    if (shifts.empty()) return;
    // The first object's model serves for all, so the shifts must belong to one model.
    PWModel* model = shifts.front().object->getModel();
    MoveTransaction transaction;
    {
        // The scope ends before the notification below, which would otherwise fall under the same
        // silence.
        const QuietProperties quiet(model);
        transaction.shift(shifts, bends);
    }
    // Kept from before `finish` empties the transaction. A command exists only if something
    // changed, so front() is valid once the null check has passed.
    const MoveTransaction::Objects moved = transaction.changed();
    std::unique_ptr<CMDBase> command = transaction.finish(build);
    if (!command) return;
    model->notifyPropertiesChanged(moved.front());
    recordCommand(model, nullptr, std::move(command));
}

}  // namespace plotweave
