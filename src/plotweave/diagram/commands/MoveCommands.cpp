/*
 * Replays finished moves for undo and redo by putting stored geometry back on the objects. The
 * constructors copy the state before and after the move out of the object, so they have to run
 * once the move is done and while the saved geometry still describes its start. From then on
 * `place` is handed a moment and applies the matching half of what was stored. Groups build their
 * commands through `makeMoveCommand`, after dropping the linked names whose owners are in the same
 * group.
 */
#include "plotweave/diagram/commands/MoveCommands.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"

using namespace plotweave;

namespace {

// Moves by the distance between the two origins: a frame at (10, 10) bound for (30, 5) is moved by
// (20, -5). The check afterwards compares whole frames, so a difference in size is put right too,
// though the offset carries none.
void moveTo(PWDiagramObject& object, _PWRect frame) {
    const _PWPoint offset = frame.origin - object.getRect().origin;
    // The step puts the connectors of a box back itself.
    object.moveFrame(offset.x, offset.y);
    // A move raises a small frame to its minimum size, and with snapping it stops short of the sheet's edge.
    if (object.getRect() != frame) DiagramObjectAccess::putBackFrame(object, frame);
}

// The command of an owner records its name's frames as well, so a name listed beside its owner
// would otherwise be moved by two commands.
std::vector<PWDiagramObject*> withoutNamesOfMembers(std::vector<PWDiagramObject*> objects) {
    if (std::ranges::none_of(objects, [](const PWDiagramObject* object) { return ownerOfName(*object) != nullptr; })) {
        return objects;
    }
    // Filled before anything is erased, so it does not matter whether a name stands before or
    // after its owner. Where `ownerOfName` gives null the object stays: the list may hold no null,
    // as its elements are dereferenced.
    const std::unordered_set<const PWDiagramObject*> members(objects.begin(), objects.end());
    std::erase_if(objects, [&](const PWDiagramObject* object) { return members.contains(ownerOfName(*object)); });
    return objects;
}

}  // namespace

CMDMoveDiagramObject::CMDMoveDiagramObject(PWDiagramObject* object, Described described)
    : GeometryCommand(object, ObjectChange::Move, described) {
    if (!object) return;
    m_frames = {object->getOriginalRect(), object->getRect()};
    if (const PWDiagramObject* name = object->getLinkedName()) {
        m_nameFrames = {name->getOriginalRect(), name->getRect()};
    }
}

void CMDMoveDiagramObject::place(PWDiagramObject& object, Moment moment) {
    const auto frame = moment == Moment::After ? &Frames::after : &Frames::before;
    moveTo(object, m_frames.*frame);
    // A name that has never saved its frame took no part in the move.
    PWDiagramObject* name = object.getLinkedName();
    if (name && !PWIsEmptyRect(m_nameFrames.before)) moveTo(*name, m_nameFrames.*frame);
}

MoveBox::MoveBox(PWDiagramTableBase* box, Described described) : CMDMoveDiagramObject(box, described) {
    takeConnectorChanges(box);
}

CMDMoveDiagramTable::CMDMoveDiagramTable(PWDiagramTable* table, Described described) : MoveBox(table, described) {}

CMDMoveDiagramView::CMDMoveDiagramView(PWDiagramView* view, Described described) : MoveBox(view, described) {}

// Both vertex lists are copied, so later edits of the line do not reach the command. The line must
// have saved its vertices by now, as the pointer is dereferenced at once.
CMDMoveDiagramLine::CMDMoveDiagramLine(PWDiagramLine* line, Described described)
    : CMDMoveDiagramObject(line, described),
      m_verticesBefore(*line->getOriginalVertices()),
      m_verticesAfter(*line->getVertices()) {}

// Replaces the placing by frames altogether: the frames that the base constructor recorded play no
// part for a line.
void CMDMoveDiagramLine::place(PWDiagramObject& object, Moment moment) {
    static_cast<PWDiagramLine&>(object).assignVertices(moment == Moment::After ? &m_verticesAfter : &m_verticesBefore);
}

std::unique_ptr<GeometryCommand> plotweave::makeMoveCommand(PWDiagramObject* object, Described described) {
    if (PWDiagramTable* table = asTableBox(object)) return std::make_unique<CMDMoveDiagramTable>(table, described);
    if (PWDiagramView* view = asViewBox(object)) return std::make_unique<CMDMoveDiagramView>(view, described);
    if (PWDiagramLine* line = asLine(object)) return std::make_unique<CMDMoveDiagramLine>(line, described);
    return std::make_unique<CMDMoveDiagramObject>(object, described);
}

CMDMoveDiagramObjects::CMDMoveDiagramObjects(const std::vector<PWDiagramObject*>* objects, const char* descriptionKey)
    : GeometryGroup(withoutNamesOfMembers(*objects), makeMoveCommand, descriptionKey) {}
