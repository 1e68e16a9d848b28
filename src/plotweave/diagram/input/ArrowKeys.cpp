/*
 * Moves or stretches the selection by one key step, held to the sheet, and records the outcome for
 * undo. Both functions first end a running drag, so that they work from settled positions. A nudge
 * finds one offset for the whole selection and leaves the shifting and recording to
 * `shiftAndRecord`; a stretch limits each object by itself and collects the changes in one
 * transaction.
 */
#include "plotweave/diagram/input/ArrowKeys.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/input/MoveTransaction.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {
namespace {

using Objects = PWDiagram::Objects;

/// Objects with their linked names, each once, in the order met.
struct Gathering {
    void add(PWDiagramObject* object) {
        // The set turns away repeats, such as a name selected along with its owner, which would
        // otherwise be moved twice. The null check also ends the recursion at an object without a
        // linked name.
        if (!object || !members.insert(object).second) return;
        objects.push_back(object);
        add(object->getLinkedName());
    }

    Objects objects;
    std::unordered_set<const PWDiagramObject*> members;
};

void addContentsOfSelectedLayers(const PWDiagram& diagram, Gathering& moving) {
    for (const PWDiagramObject* layer : diagram.getSelectedGroups()) {
        for (PWDiagramObject* shape : *diagram.getShapes()) {
            // A name is passed over here because it comes in with its owner, even if it lies
            // outside the layer itself.
            if (!ownerOfName(*shape) && PWContainsRect(layer->getRect(), shape->getRect())) moving.add(shape);
        }
    }
}

/// As much of `step` as there is room for. What already passes an edge does not move toward it.
int stepWithin(int step, int low, int high, int limit) {
    // With 5 units free on the low side, a step of -10 becomes -5. If `low` is already -3, the
    // lower bound is 0 and the object stays.
    return std::clamp(step, std::min(-low, 0), std::max(limit - high, 0));
}

int stretched(int length, int step, int minimum, int room) {
    // The minimum matters only when shrinking and the room only when growing; a zero step leaves
    // even an undersized length alone.
    if (step < 0) return std::max(length + step, minimum);
    return step > 0 ? std::min(length + step, room) : length;
}

}  // namespace

void nudgeSelection(PWDiagram& diagram, _PWPoint step) {
    diagram.cancelObjectDrag();
    Gathering moving;
    for (PWDiagramObject* object : diagram.getSelectedDiagramObjects()) moving.add(object);

    const _PWRect bounds = boundsOf(moving.objects);
    const _PWSize sheet = diagram.getRealSheetSize();
    const _PWPoint offset = {stepWithin(step.x, PWMinX(bounds), PWMaxX(bounds), sheet.width),
                             stepWithin(step.y, PWMinY(bounds), PWMaxY(bounds), sheet.height)};
    if (offset == _PWPoint{}) return;

    // Added after the bounds are taken: a shape inside a layer lies within them already.
    addContentsOfSelectedLayers(diagram, moving);
    std::vector<MoveTransaction::Shift> shifts;
    for (PWDiagramObject* object : moving.objects) {
        // Selected connectors count toward the bounds but get no shift of their own; their bends
        // are left to `Bends::Follow`.
        if (!asConnector(object)) shifts.push_back({object, offset});
    }
    shiftAndRecord(shifts, MoveTransaction::Bends::Follow, buildMove);
}

void stretchSelection(PWDiagram& diagram, _PWPoint step) {
    diagram.cancelObjectDrag();
    Objects objects = diagram.getSelectedDiagramObjects();
    std::erase_if(objects, [](PWDiagramObject* object) { return asLine(object) || asConnector(object); });
    MoveTransaction transaction;
    for (PWDiagramObject* object : objects) transaction.add(object);

    const _PWSize sheet = diagram.getRealSheetSize();
    for (PWDiagramObject* object : objects) {
        const auto [origin, size] = object->getRect();
        const _PWSize minimum = object->getMinimumSize();
        // The origin stays, so the room reaches from it to the far edge of the sheet. At x = 900
        // on a sheet 1000 wide, a width of 95 with a step of 10 grows by 5.
        const int dw = stretched(size.width, step.x, minimum.width, sheet.width - origin.x) - size.width;
        const int dh = stretched(size.height, step.y, minimum.height, sheet.height - origin.y) - size.height;
        if (dw == 0 && dh == 0) continue;
        object->resizeObject(0, 0, dw, dh);
        if (PWDiagramTableBase* box = asBox(object)) {
            // Runs after the resize, so that the connectors are fitted to the box's new size.
            for (auto* connector : diagram.getConnectorsOfBox(box)) connector->updateVerticeOnTableResize(box);
        }
    }
    if (auto command = transaction.finish(buildResize)) recordCommand(diagram.getModel(), nullptr, std::move(command));
}

}  // namespace plotweave
