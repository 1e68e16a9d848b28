// Reordering, aligning and distributing the selection.

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/commands/MoveCommands.h"
#include "plotweave/diagram/commands/ReorderCommand.h"
#include "plotweave/diagram/input/MoveTransaction.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

using Objects = PWDiagram::Objects;
using Shifts = std::vector<MoveTransaction::Shift>;

// Selected groups take precedence: shapes are reordered only when no group is selected. Every move
// is executed as soon as its command is made, because it shifts the indices that the next command
// has to record.
PWStatus reorderSelection(PWDiagram& diagram, bool toFront, const char* macroKey) {
    if (auto status = requireInModel(diagram); failed(status)) return status;
    Objects objects = diagram.getSelectedGroups();
    if (objects.empty()) objects = diagram.getSelectedShapes();
    // Each goes to the very end, so the one that is to stand there goes last.
    if (!toFront) std::reverse(objects.begin(), objects.end());

    CommandCollector steps(diagram.getModel());
    for (PWDiagramObject* object : objects) {
        const int oldIndex = diagram.indexOfDiagramObject(object);
        // With A, B, C, D in the list and A, then C sent to the front, A goes from 0 to 3, which
        // gives B, C, D, A. C is now at 1 and goes to 3, which gives B, D, A, C, so A and C keep
        // their order.
        const int newIndex =
            toFront ? static_cast<int>(diagram.getDiagramObjectList(object->getObjectType())->size()) - 1 : 0;
        steps.add<CMDReorderDiagramObject>(object, oldIndex, newIndex, toFront);
        steps.list()->back()->Execute();
    }
    // A single object needs no macro around its command; several are committed together under the
    // localized name, so that they form one step.
    if (objects.size() == 1) {
        steps.commitEach(nullptr);
    } else {
        steps.commit(nullptr, &diagram, diagram.getModel()->getLocalizedString(macroKey));
    }
    diagram.flushDirtyRect();
    return PWStatusSuccess;
}

/// The selected shapes, less the linked names whose owners are not selected.
Objects objectsToArrange(const PWDiagram& diagram) {
    Objects objects = diagram.getSelectedShapes();
    // An object that is no linked name has no owner here and stays in the list.
    std::erase_if(objects, [](const PWDiagramObject* object) {
        const PWDiagramObject* owner = ownerOfName(*object);
        return owner && !owner->getSelected();
    });
    return objects;
}

template <class Command>
PWStatus arrange(PWDiagram& diagram, const Shifts& planned) {
    // Completes the plan with the linked names that are to follow their owners by the same offset,
    // then has the shifts carried out and recorded by one `Command`. That class must be
    // constructible from a pointer to the list of moved objects.
    Shifts shifts;
    for (const MoveTransaction::Shift& shift : planned) {
        shifts.push_back(shift);
        // A selected name has a place of its own in the plan.
        PWDiagramObject* name = shift.object->getLinkedName();
        if (name && !name->getSelected()) shifts.push_back({name, shift.offset});
    }
    shiftAndRecord(shifts, MoveTransaction::Bends::Stay,
                   [](const Objects& moved) -> std::unique_ptr<CMDBase> { return std::make_unique<Command>(&moved); });
    diagram.flushDirtyRect();
    return PWStatusSuccess;
}

// One direction of the sheet, so that the same arithmetic serves rows and columns. `offset(5)` is
// {5, 0} on `kAcross` and {0, 5} on `kDown`.
struct Axis {
    int (*start)(_PWRect);
    int (*length)(_PWRect);
    _PWPoint unit;

    _PWPoint offset(int distance) const { return {unit.x * distance, unit.y * distance}; }
};

constexpr Axis kAcross = {PWMinX, PWWidth, {1, 0}};
constexpr Axis kDown = {PWMinY, PWHeight, {0, 1}};

// `measure` gives the coordinate that is to become equal, and `axis` the direction in which
// objects move to make it so.
struct Alignment {
    int (*measure)(_PWRect);
    Axis axis;
};

/// Indexed by `PWObjectAlignDirection`.
constexpr Alignment kAlignments[] = {{PWMinX, kAcross}, {PWMidX, kAcross}, {PWMaxX, kAcross},
                                     {PWMinY, kDown},   {PWMidY, kDown},   {PWMaxY, kDown}};

/// Of two objects at one position, the lower one counts as a unit earlier.
Objects byPosition(const Objects& objects, const Axis& axis) {
    // The map sorts by key, and a taken key is raised until one is free, so no object is lost at a
    // shared position. With A, B and C at 10, then D at 11, the keys are 10, 11, 12 and 13.
    std::map<int, PWDiagramObject*> placed;
    // Where the search for a free key goes on, so that a whole column of objects is not walked for each of them.
    std::map<int, int> nextKey;
    for (PWDiagramObject* object : objects) {
        const int position = axis.start(object->getRect());
        // A reference, so the increments below stay in `nextKey`, and the next object at this
        // position starts from the last key used.
        int& key = nextKey.try_emplace(position, position).first->second;
        while (!placed.try_emplace(key, object).second) ++key;
    }
    Objects sorted;
    for (const auto& [key, object] : placed) sorted.push_back(object);
    return sorted;
}

/// The distances between neighbours: of their centres or of their facing edges.
struct Spacing {
    bool betweenCenters;
    int step;
    int remainder;  ///< So many of the first gaps are a unit wider.
};

// `objects` must be in the order in which they will be lined up, and at least two, since the room
// is divided by the number of gaps. An explicit spacing is taken between facing edges and has no
// remainder.
Spacing spacingFor(const Objects& objects, const Axis& axis, int spacing) {
    const int extent = axis.length(boundsOf(objects));
    int occupied = 0;
    for (const PWDiagramObject* object : objects) occupied += axis.length(object->getRect());

    // Objects that overlap or just touch on the whole leave no room for gaps, so the automatic
    // choice then spaces their centres.
    if (spacing == PWSpacingAutomatic) spacing = extent > occupied ? PWSpacingEqualGaps : PWSpacingEqualCenters;
    if (spacing != PWSpacingEqualGaps && spacing != PWSpacingEqualCenters) {
        // Wider gaps would push everything to the edge of the sheet just the same, and could overflow.
        const int sheet = axis.length(objects.front()->getDiagram()->getRealSheetRect());
        return {false, std::clamp(spacing, -2 * sheet, 2 * sheet), 0};
    }
    const bool betweenCenters = spacing == PWSpacingEqualCenters;
    const int outerHalves = axis.length(objects.front()->getRect()) / 2 + axis.length(objects.back()->getRect()) / 2;
    // Lengths 20, 30 and 40 within an extent of 111 leave 111 - 90 = 21 for two gaps: step 10,
    // remainder 1. Between centres the room is 111 - (10 + 20) = 81: step 40, remainder 1.
    const int room = extent - (betweenCenters ? outerHalves : occupied);
    const int gaps = static_cast<int>(objects.size()) - 1;
    return {betweenCenters, room / gaps, room % gaps};
}

/// The first object stays; the others follow it, toward higher coordinates if `ascending`.
Shifts lineUp(const Objects& objects, const Axis& axis, bool ascending, Spacing spacing) {
    // All rectangles are read before anything moves; `position` carries the planned start of the
    // previous object. `spacing` is a copy, so its remainder can be counted down here.
    Shifts shifts = {{objects.front(), {}}};
    int position = axis.start(objects.front()->getRect());
    for (std::size_t i = 1; i < objects.size(); ++i) {
        const _PWRect frame = objects[i]->getRect();
        const int previous = axis.length(objects[i - 1]->getRect());
        const int gap = spacing.step + (spacing.remainder-- > 0 ? 1 : 0);
        if (spacing.betweenCenters) {
            // From the previous start to its centre, on by the gap, then back by half of this
            // object's own length to its start.
            position += previous / 2 + (ascending ? gap : -gap) - axis.length(frame) / 2;
        } else {
            // When descending, the object's own length counts, not the previous one's: with the
            // previous start at 100, a length of 30 and a gap of 10, it starts at 60 and ends at
            // 90.
            position += ascending ? previous + gap : -axis.length(frame) - gap;
        }
        shifts.push_back({objects[i], axis.offset(position - axis.start(frame))});
    }
    return shifts;
}

}  // namespace

PWStatus PWDiagram::cmdSendSelectedObjectsToBack() {
    return reorderSelection(*this, false, "PWCMDMacroReorderObjectsBack");
}

PWStatus PWDiagram::cmdBringSelectedObjectsToFront() {
    return reorderSelection(*this, true, "PWCMDMacroReorderObjectsFront");
}

PWStatus PWDiagram::cmdAlignSelectedObjects(PWObjectAlignDirection direction) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // The rules are asked before `direction` is used as an index into `kAlignments`.
    if (auto status = rules::ask(*m_model, rules::alignment(direction)); failed(status)) return status;
    const Objects objects = objectsToArrange(*this);
    if (objects.size() < 2) return PWStatusSuccess;
    cancelObjectDrag();

    const Alignment& alignment = kAlignments[direction];
    // The common bounds are measured in the same way as the objects. For centres, spans 0 to 20
    // and 40 to 100 give a reference of 50, so the first moves by 40 and the second by -20.
    const int reference = alignment.measure(boundsOf(objects));
    Shifts shifts;
    for (PWDiagramObject* object : objects) {
        shifts.push_back({object, alignment.axis.offset(reference - alignment.measure(object->getRect()))});
    }
    return arrange<CMDAlignDiagramObjects>(*this, shifts);
}

PWStatus PWDiagram::cmdDistributeSelectedObjects(PWDirection direction, int spacing) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = rules::ask(*m_model, rules::distribution(direction)); failed(status)) return status;
    Objects objects = objectsToArrange(*this);
    if (objects.size() < 2) return PWStatusSuccess;
    // The drag is ended before any rectangle is measured, since both the order and the room depend
    // on where the objects lie.
    cancelObjectDrag();

    const Axis& axis = direction == PWDirectionLeft || direction == PWDirectionRight ? kAcross : kDown;
    // `PWDirectionLeft` keeps the leftmost object in place and lays the others out to its right;
    // `PWDirectionRight` keeps the one with the rightmost left edge and works leftwards. Up and
    // down do the same vertically.
    const bool ascending = direction == PWDirectionLeft || direction == PWDirectionUp;
    objects = byPosition(objects, axis);
    if (!ascending) std::reverse(objects.begin(), objects.end());
    return arrange<CMDDistributeDiagramObjects>(*this,
                                                lineUp(objects, axis, ascending, spacingFor(objects, axis, spacing)));
}
