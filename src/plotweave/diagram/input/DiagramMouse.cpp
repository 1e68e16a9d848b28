// The diagram's mouse entry points: they find the object under the pointer, and begin, feed and end the gesture.

#include <cstdlib>
#include <memory>
#include <span>
#include <utility>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramFilter.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/input/Gesture.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/graphics/Viewport.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/ModelAccess.h"

using namespace plotweave;

namespace {

PWDiagramObject* hitIn(std::span<PWDiagramObject* const> objects, _PWPoint point) {
    PWDiagramObject* topmost = nullptr;
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (!(*object)->ptInRect(point) || isDimmedByFilter(**object)) continue;
        if ((*object)->getSelected()) return *object;
        if (!topmost) topmost = *object;
    }
    return topmost;
}

/// The gesture leaves the state first, so that what its end brings about cannot end it again.
void releaseGesture(InputState& input, const _PWEvent& event) {
    if (const auto gesture = std::exchange(input.gesture, nullptr)) gesture->release(event);
    input.modeAtPress.reset();
}

/// Another event has come in place of the left release. What the select tool has done stands.
void settleSelectGesture(InputState& input, _PWEvent event) {
    event.type = PWEventNone;
    if (input.modeAtPress == PWModeSelect) releaseGesture(input, event);
}

void beginGesture(PWDiagram& diagram, const _PWEvent& press) {
    InputState& input = diagram.inputState();
    diagram.cancelGesture();
    input.dragCancelled = false;

    const PWMode tool = press.control->getPWMode();
    input.gesture = tool == PWModeSelect ? pressWithSelectTool(diagram, press, input.pressedObject)
                                         : pressWithTool(diagram, press, tool);
    if (input.gesture) input.modeAtPress = tool;
    input.originAtPress = press.control->getSheetOrigin();
}

void openContextMenu(PWDiagram& diagram, const _PWEvent& press) {
    PWDiagramObject* pressed = diagram.inputState().pressedObject;
    if (!pressed || !pressed->getSelected()) diagram.clearObjectSelection();
    if (pressed && !pressed->getSelected()) {
        pressed->mouseDown(press, PWObjectActionPressed);
        pressed->setSelected(true);
    }
    PWMsgRightClickObjectParam menu = {.point = press.point};
    diagram.configRightClickParam(&menu, press.getMousePoint(), false);
    diagram.flushDirtyRect();
    press.control->notifyRightClickMenu(menu);
}

/// Scrolls toward the side where the pointer has left the control, by as much as it moved since `previous`.
void followPointer(PWControl& control, _PWPoint pointer, _PWPoint previous) {
    const _PWRect view = control.getControlRect();
    if (PWPointInRect(pointer, view)) return;
    const auto step = [&control](int place, int before, int low, int high) {
        // A host may put the pointer anywhere that an int reaches, so the distance may not fit in one.
        const int distance = truncated(std::abs(static_cast<double>(place) - before) / control.getZoomRatio());
        if (place < low) return distance;
        return place > high ? -distance : 0;
    };
    control.setSheetOrigin(control.getSheetOrigin() +
                           _PWPoint{step(pointer.x, previous.x, PWMinX(view), PWMaxX(view)),
                                    step(pointer.y, previous.y, PWMinY(view), PWMaxY(view))});
}

/// `pressedHasEvent` tells that the gesture has already passed the event to the pressed object.
void trackHover(PWDiagram& diagram, const _PWEvent& event, bool pressedHasEvent) {
    InputState& input = diagram.inputState();
    PWDiagramObject* const before = input.hoveredObject;
    const bool onPressed = before && before == input.pressedObject;
    const bool sticks = onPressed && diagram.getToolMode(event) == PWModeSelect && !diagram.getDragField();
    // Spares a drag the hit test, which is all of it that would grow with the diagram.
    if (sticks && pressedHasEvent) return;

    PWDiagramObject* const hit = diagram.getUpperMostObjectAtPoint(event.getMousePoint());
    if (hit == before) {
        const bool isIgnoredDrag = input.dragCancelled && event.type == PWEventLeftMouseDragged;
        if (hit && !isIgnoredDrag && !(onPressed && pressedHasEvent)) hit->mouseMove(event);
    } else if (!sticks) {
        input.hoveredObject = hit;
        if (before) before->mouseLeave(event);
        if (input.hoveredObject) input.hoveredObject->mouseEnter(event);
    }
}

}  // namespace

PWDiagramObject* PWDiagram::getUpperMostObjectAtPoint(_PWPoint point) const {
    for (const PWList<PWDiagramObject>* list : {getShapes(), getRelations(), getGroups()}) {
        if (PWDiagramObject* hit = hitIn(*list, point)) return hit;
    }
    return nullptr;
}

int PWDiagram::getSelectedArrayType() const {
    if (m_contents->shapes.selectedCount() + m_contents->relations.selectedCount() > 0) return PWArrayTypeShapes;
    return m_contents->groups.selectedCount() > 0 ? PWArrayTypeLayers : PWArrayTypeNone;
}

int PWDiagram::getArrayType(const PWDiagramObject* object) const {
    if (!containsObject(object)) return PWArrayTypeNone;
    return object->getObjectType() == PWDiagramObjectTypeLayer ? PWArrayTypeLayers : PWArrayTypeShapes;
}

void PWDiagram::mouseDown(_PWEvent event) {
    // Every gesture starts here, and edits the diagram as its commands do, which one that the model does not hold
    // refuses.
    if (!isOwnEvent(*m_model, event) || failed(requireInModel(*this))) return;
    settleSelectGesture(*m_input, event);
    m_input->pressedObject = getUpperMostObjectAtPoint(event.getMousePoint());
    m_input->lastEvent = event;

    if (event.type == PWEventLeftMouseDown) {
        beginGesture(*this, event);
    } else if (event.type == PWEventRightMouseDown) {
        if (getToolMode(event) == PWModeSelect) openContextMenu(*this, event);
    } else if (m_input->pressedObject) {
        m_input->pressedObject->mouseDown(event, PWObjectActionNone);
    }
    flushDirtyRect();
}

void PWDiagram::mouseMove(_PWEvent event) {
    if (!isOwnEvent(*m_model, event)) return;
    const _PWPoint previous = std::exchange(m_input->lastEvent, event).point;
    const std::shared_ptr<Gesture> gesture = event.type == PWEventLeftMouseDragged ? m_input->gesture : nullptr;
    if (gesture && gesture->drag(event)) followPointer(*event.control, event.point, previous);
    trackHover(*this, event, gesture && gesture->dragsObjects());
    flushDirtyRect();
}

void PWDiagram::mouseUp(_PWEvent event) {
    if (!isOwnEvent(*m_model, event)) return;
    // A host may report the release of a press with the right button, as when a modifier key turns one into the other.
    const std::uint32_t lastType = m_input->lastEvent.type;
    const bool leftIsDown = lastType == PWEventLeftMouseDown || lastType == PWEventLeftMouseDragged;
    if (event.type == PWEventRightMouseUp && leftIsDown) event.type = PWEventLeftMouseUp;

    if (event.type == PWEventLeftMouseUp) {
        releaseGesture(*m_input, event);
    } else if (m_input->gesture) {
        settleSelectGesture(*m_input, event);
    } else if (event.type != PWEventRightMouseUp && m_input->pressedObject) {
        m_input->pressedObject->mouseUp(event);
    }
    m_input->lastEvent = event;
    m_input->pressedObject = nullptr;
    m_input->dragCancelled = false;
    flushDirtyRect();
}

void PWDiagram::mouseDoubleClick(_PWEvent event) {
    if (!isOwnEvent(*m_model, event) || failed(requireInModel(*this))) return;
    settleSelectGesture(*m_input, event);
    PWDiagramObject* hit = getUpperMostObjectAtPoint(event.getMousePoint());
    m_input->pressedObject = hit;
    if (event.type == PWEventDoubleClick && getToolMode(event) == PWModeSelect && hit && hit->getSelected()) {
        hit->mouseDoubleClick(event);
    }
    m_input->pressedObject = nullptr;
    m_input->dragCancelled = false;
    flushDirtyRect();
}

void PWDiagram::mouseEnter(_PWEvent /*event*/) {}

void PWDiagram::mouseLeave(_PWEvent event) {
    if (!m_input->hoveredObject || !isOwnEvent(*m_model, event)) return;
    std::exchange(m_input->hoveredObject, nullptr)->mouseLeave(event);
    flushDirtyRect();
}

void PWDiagram::cancelGesture() {
    const auto gesture = std::exchange(m_input->gesture, nullptr);
    if (!gesture) return;
    m_input->modeAtPress.reset();
    m_input->dragCancelled = true;
    gesture->cancel();
    flushDirtyRect();
}

void PWDiagram::cancelObjectDrag() {
    if (m_input->gesture && m_input->gesture->dragsObjects()) cancelGesture();
}

void model_access::cancelObjectDrag(PWModel& model) {
    if (PWDiagram* diagram = model.getActiveDiagram()) diagram->cancelObjectDrag();
}
