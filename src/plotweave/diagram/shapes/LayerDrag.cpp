/*
 * Lets a pressed layer carry the objects inside it. Selected layers share one static list with a
 * single owner: each press adds contents through joinDrag, and only the owner moves, releases or
 * restores them. An object's moving layer marks it as listed, so list and mark must change
 * together. The drag ends through endDrag, on release, on deselection of the owner, or when the
 * owner is forgotten.
 */
#include <cstddef>
#include <utility>
#include <vector>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

// Plain pointers without ownership; forgetObject takes out an object that must no longer be
// reached.
std::vector<PWDiagramObject*> PWDiagramLayer::m_relatedObjects;
// Null while no drag is under way.
PWDiagramLayer* PWDiagramLayer::m_relatedObjectsOwner = nullptr;

namespace {

/// Visits the carried objects. A visit may reach the host, which may remove some of them or end the drag.
template <class Visit>
void forEachCarried(Visit visit) {
    // A reference to the shared list and not a copy, so that size() is read afresh after each
    // visit and a drag that ends midway stops the loop.
    const std::vector<PWDiagramObject*>& carried = PWDiagramLayer::m_relatedObjects;
    // NOLINTNEXTLINE(modernize-loop-convert): the list may shrink meanwhile.
    for (std::size_t i = 0; i < carried.size(); ++i) visit(*carried[i]);
}

/// Connectors follow their boxes, and linked names the objects that they name.
bool followsAnother(PWDiagramObject& object) {
    return asConnector(&object) || object.getObjectType() == PWDiagramObjectTypeLinkedName;
}

/// These save their vertices at a press, and so get the press and the release.
bool hasVertices(const PWDiagramObject& object) {
    return object.getObjectType() == PWDiagramObjectTypeRelation || object.isKindOf<PWDiagramLine>();
}

void carry(_PWEvent event, _PWPoint offset) {
    forEachCarried([&](PWDiagramObject& object) {
        // Selected objects are moved by the diagram's own drag and would otherwise move twice.
        if (followsAnother(object) || object.getSelected()) return;
        object.moveFrame(offset.x, offset.y);
        if (object.getLinkedName()) object.getLinkedName()->moveFrame(offset.x, offset.y);
    });
    // A second pass, because the connectors must see their boxes in the new places.
    forEachCarried([&](PWDiagramObject& object) {
        if (asConnector(&object)) object.mouseMove(event);
    });
}

void putCarriedBack() {
    forEachCarried([](PWDiagramObject& object) {
        if (object.getObjectType() == PWDiagramObjectTypeLayer) {
            // The qualified call skips the layer's own override. The owner may itself be listed,
            // when another selected layer contains it, and its override would start this walk
            // again.
            object.PWDiagramObject::resetActions();
        } else if (!followsAnother(object)) {
            object.resetActions();
        }
    });
    // Connectors come last, as their ends attach to where the boxes stand.
    forEachCarried([](PWDiagramObject& object) {
        if (asConnector(&object)) object.resetActions();
    });
}

}  // namespace

void PWDiagramLayer::getRelatedObjectsOfSelectedLayers(std::vector<PWDiagramObject*>& out) {
    forEachCarried([&](PWDiagramObject& object) {
        if (object.getSelected() || asConnector(&object) || asConnector(ownerOfName(object))) return;
        // Reports only what has really moved since joinDrag saved its rectangle.
        if (object.getRect() != object.getOriginalRect()) out.push_back(&object);
    });
}

void PWDiagramLayer::forgetObject(PWDiagramObject* object) {
    if (!object) return;
    if (object == m_relatedObjectsOwner) {
        endDrag();
    } else if (object->getMovingLayer()) {
        std::erase(m_relatedObjects, object);
        object->setMovingLayer(nullptr);
    }
}

void PWDiagramLayer::endDrag() {
    // Empties the shared list before the loop, so nothing called from here finds a half-finished
    // drag.
    for (PWDiagramObject* object : std::exchange(m_relatedObjects, {})) {
        object->setMovingLayer(nullptr);
        // What is selected, and the connectors of selected boxes, the diagram's own drag keeps until its release.
        if (object->getSelected()) continue;
        if (PWDiagramRelationBase* connector = asConnector(object)) {
            const PWDiagramObject* source = connector->getSourceDTable();
            const PWDiagramObject* target = connector->getTargetDTable();
            // One selected end is enough to keep the press.
            if (!(source && source->getSelected()) && !(target && target->getSelected())) connector->forgetPress();
            continue;
        }
        object->forgetOriginalRect();
        if (PWDiagramObject* name = object->getLinkedName()) name->forgetOriginalRect();
        if (PWDiagramLine* line = asLine(object)) line->clearOriginalVertices();
    }
    m_relatedObjectsOwner = nullptr;
}

void PWDiagramLayer::joinDrag(_PWEvent event) {
    // What is left of a drag whose release never came is no part of this one.
    const PWDiagramLayer* owner = m_relatedObjectsOwner;
    // Starts afresh when there is no owner, when the owner itself is pressed again, or when the
    // owner is no longer pressed or belongs to another diagram. Otherwise this layer adds its
    // contents to the running drag.
    if (!owner || owner == this || owner->m_action != PWObjectActionPressed || owner->getDiagram() != getDiagram()) {
        endDrag();
        m_relatedObjectsOwner = this;
    }

    std::vector<PWDiagramObject*> contents;
    getRelatedObjects(contents);
    for (PWDiagramObject* object : contents) {
        // An object inside two selected layers is listed once, or it would move twice as far.
        if (object->getMovingLayer()) continue;
        object->setMovingLayer(m_relatedObjectsOwner);
        m_relatedObjects.push_back(object);
        object->saveOriginalRect();
        if (object->getLinkedName()) object->getLinkedName()->saveOriginalRect();
        if (hasVertices(*object)) object->mouseDown(event, PWObjectActionPressed);
    }
}

void PWDiagramLayer::mouseDown(_PWEvent event, PWObjectAction action) {
    TextObject::mouseDown(event, action);
    if (event.type == PWEventLeftMouseDown && m_action == PWObjectActionPressed) joinDrag(event);
    if (inSelectMode(*this, event))
        m_editOnRelease = getSelected() && PWPointInRect(event.getMousePoint(), titleHitRect());
}

void PWDiagramLayer::mouseMove(_PWEvent event) {
    // Any movement turns the click into a drag, so the release no longer opens the name.
    m_editOnRelease = false;
    const _PWPoint before = m_rect.origin;
    TextObject::mouseMove(event);
    if (event.type == PWEventLeftMouseDragged && m_action == PWObjectActionMoving && this == m_relatedObjectsOwner) {
        // Passes on the way the layer really went, not that of the pointer. If the pointer goes 10
        // but the layer only 6, the contents go 6 as well.
        carry(event, m_rect.origin - before);
    }
}

void PWDiagramLayer::mouseUp(_PWEvent event) {
    if (this == m_relatedObjectsOwner) {
        // Must run before endDrag, which empties the list.
        forEachCarried([&](PWDiagramObject& object) {
            if (hasVertices(object)) object.mouseUp(event);
        });
        endDrag();
    }
    // The exchange clears the flag even when the event is not a left release.
    if (std::exchange(m_editOnRelease, false) && event.type == PWEventLeftMouseUp) editName(event.control, true);
    TextObject::mouseUp(event);
}

void PWDiagramLayer::keyDown(_PWEvent event) {
    if (getModel()->getModelType() == PWModelTypeDocument && acceptEditKey(event)) editName(event.control, false);
    TextObject::keyDown(event);

    // Escape alone does not cancel here; it needs Control or Function with it.
    const bool cancels = event.key == PWKeyEscape && (event.has(PWModifierControl) || event.has(PWModifierFunction));
    if (cancels && (m_action == PWObjectActionMoving || m_action == PWObjectActionResizing)) resetActions();
}

PWStatus PWDiagramLayer::resetActions() {
    const PWStatus status = TextObject::resetActions();
    // The layer goes back first, then its contents, while the drag itself stays open.
    if (this == m_relatedObjectsOwner) putCarriedBack();
    return status;
}

void PWDiagramLayer::setSelected(bool selected) {
    // Ends the drag for the whole list, including what other selected layers added.
    if (!selected && this == m_relatedObjectsOwner) endDrag();
    TextObject::setSelected(selected);
}
