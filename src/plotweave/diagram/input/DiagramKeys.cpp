// The diagram's keys. The viewer has already taken those that choose a tool or zoom.

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/input/ArrowKeys.h"
#include "plotweave/diagram/input/Gesture.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/PWMacroNotifier.h"

using namespace plotweave;

namespace {

struct KindKey {
    char letter;
    PWDiagramObjectType type;
};

// Letters stand in upper case because pressLetter folds the key before it searches here. Shift
// with A picks the labels, while Command with A selects everything; the modifiers are compared
// whole, so one press cannot do both.
constexpr KindKey kKindKeys[] = {
    {'T', PWDiagramObjectTypeTable}, {'V', PWDiagramObjectTypeView},  {'R', PWDiagramObjectTypeRelation},
    {'N', PWDiagramObjectTypeNote},  {'A', PWDiagramObjectTypeLabel}, {'I', PWDiagramObjectTypeImage},
    {'S', PWDiagramObjectTypeShape},
};

bool hasSelectTool(const _PWEvent& event) {
    return event.control->getPWMode() == PWModeSelect;
}

void openContextMenu(PWDiagram& diagram, const _PWEvent& event) {
    // Takes the place of the pointer position that a right click passes on.
    constexpr _PWPoint kNowhere = {-1, -1};
    PWMsgRightClickObjectParam menu;
    diagram.configRightClickParam(&menu, kNowhere, true);
    diagram.flushDirtyRect();
    event.control->notifyRightClickMenu(menu);
}

void deleteSelection(PWDiagram& diagram, const _PWEvent& event) {
    // The model type is tested before Shift, so on a live database the modifier makes no
    // difference.
    if (diagram.getModel()->getModelType() == PWModelTypeLiveDatabase) {
        diagram.deleteObjectsOnERView();
    } else if (event.has(PWModifierShift)) {
        diagram.cmdDeleteSelectedDiagramModelObjects();
    } else {
        diagram.cmdDeleteSelectedDiagramObjects();
    }
}

void scroll(const _PWEvent& event) {
    // So much of one screen still shows on the next.
    constexpr int kOverlap = 50;
    PWControl& control = *event.control;
    const bool across = event.has(PWModifierShift);
    const _PWSize visible = control.controlToSheet(control.getControlSize());
    // A visible height of 600 pages by 550. At 80 the difference would be only 30, so the lower
    // bound makes it 50 and a page key still moves a tiny view forward.
    const int screen = std::max((across ? visible.width : visible.height) - kOverlap, kOverlap);

    _PWPoint origin = control.getSheetOrigin();
    // A reference to one axis, so that the other keeps its place when the whole origin is set.
    int& place = across ? origin.x : origin.y;
    switch (event.key) {
        case PWKeyPageUp: place += screen; break;
        case PWKeyPageDown: place -= screen; break;
        case PWKeyHome: place = 0; break;
        // End asks for the lowest origin whose negation still fits in an int, which the smallest
        // int would not allow.
        default: place = -std::numeric_limits<int>::max();
    }
    control.setSheetOrigin(origin);
}

// `direction` is a unit vector, so Shift with Left gives the step {-1, 0} and Left alone
// {-kGridStep, 0}. Command stretches with the select tool and does nothing with the others.
void pressArrow(PWDiagram& diagram, const _PWEvent& event, _PWPoint direction) {
    const int length = event.has(PWModifierShift) ? 1 : kGridStep;
    const _PWPoint step = {direction.x * length, direction.y * length};
    const PWMode tool = event.control->getPWMode();
    if (event.has(PWModifierCommand)) {
        if (tool == PWModeSelect) stretchSelection(diagram, step);
    } else if (tool == PWModeSelect) {
        nudgeSelection(diagram, step);
    } else if (tool == PWModeHand || tool == PWModeTemporaryHand) {
        // The origin moves against the arrow: Right lowers origin.x, just as Page Down lowers
        // origin.y.
        event.control->setSheetOrigin(event.control->getSheetOrigin() - step);
    }
}

void pressLetter(PWDiagram& diagram, const _PWEvent& event) {
    PWModel* model = diagram.getModel();
    // The range is tested before the cast, which would cut a larger code down to a letter: 340 is
    // 0x154, and its low byte 0x54 is 'T'. Such keys become '\0', which matches no entry.
    const char letter = event.key <= 'z' ? toAsciiUpper(static_cast<char>(event.key)) : '\0';
    if (event.modifiers == PWModifierCommand && letter == 'B' && hasSelectTool(event)) {
        const PWMacroNotifier bracket(model);
        diagram.cmdToggleBoldSelectedObjects();
    }
    // In preview mode the keys below must leave the selection as it is, as Escape does too.
    if (model->getPreviewMode()) return;

    if (event.modifiers == PWModifierCommand && letter == 'A') diagram.selectAll();
    const auto* kind = std::ranges::find(kKindKeys, letter, &KindKey::letter);
    // A letter without a kind yields the end of the table, which must not be dereferenced.
    if (event.modifiers == PWModifierShift && kind != std::end(kKindKeys)) {
        const PWMacroNotifier bracket(model);
        diagram.selectionFilter(kind->type);
    }
}

/// Cancels the gesture under way or, where there is nothing of one to take back, the selection.
void pressEscape(PWDiagram& diagram, const _PWEvent& event) {
    InputState& input = diagram.inputState();
    // This share outlives cancelGesture, which empties the state, and still tells below whether
    // there was a gesture.
    const std::shared_ptr<Gesture> gesture = input.gesture;
    if (gesture && gesture->stepBack(event)) return;

    // Has to be worked out before the gesture is cancelled. A press that has neither been dragged
    // nor shown anything does not count, so Escape then clears the selection.
    const bool underWay = input.lastEvent.type == PWEventLeftMouseDragged || (gesture && gesture->showsAtPress());
    diagram.cancelGesture();
    if (underWay) {
        // Set here as well because cancelGesture returns early when there is no gesture, and the
        // rest of such a drag must still be ignored.
        input.dragCancelled = true;
        // Dragging past the edge scrolls the sheet, so taking the gesture back includes the view.
        // Without a gesture the origin may date from a much earlier press.
        const bool hasScrolled = gesture && event.control->getSheetOrigin() != input.originAtPress;
        if (hasScrolled) event.control->setSheetOrigin(input.originAtPress);
    } else if (!diagram.getModel()->getPreviewMode()) {
        diagram.clearObjectSelection();
    }
    event.control->setPWMode(PWModeSelect);
}

void actOnKey(PWDiagram& diagram, const _PWEvent& event) {
    switch (event.key) {
        case PWKeyMenu:
            if (hasSelectTool(event)) openContextMenu(diagram, event);
            break;
        case PWKeyDelete:
        case PWKeyForwardDelete:
            if (hasSelectTool(event)) deleteSelection(diagram, event);
            break;
        case PWKeyPageUp:
        case PWKeyPageDown:
        case PWKeyHome:
        case PWKeyEnd: scroll(event); break;
        case PWKeyLeft: pressArrow(diagram, event, {-1, 0}); break;
        case PWKeyRight: pressArrow(diagram, event, {1, 0}); break;
        case PWKeyUp: pressArrow(diagram, event, {0, -1}); break;
        case PWKeyDown: pressArrow(diagram, event, {0, 1}); break;
        case PWKeyEscape: pressEscape(diagram, event); break;
        default: pressLetter(diagram, event);
    }
}

/// `receivers` is a copy, since a key may reach the host, and that may take objects off the diagram.
void passOn(PWDiagram& diagram, const PWDiagram::Objects& receivers, void (PWDiagramObject::*handler)(_PWEvent),
            const _PWEvent& event) {
    for (PWDiagramObject* object : receivers) {
        // Asked again before each call, since the handler of one receiver may have removed the
        // next.
        if (diagram.containsObject(object)) (object->*handler)(event);
    }
    // Read only after the receivers have run, so a gesture that one of them ended does not get the
    // key.
    if (const std::shared_ptr<Gesture> gesture = diagram.inputState().gesture) gesture->key(event);
}

}  // namespace

void PWDiagram::keyDown(_PWEvent event) {
    // A key acts on the diagram as its commands do, which a diagram that the model does not hold refuses.
    if (event.type == PWEventKeyDown && isOwnEvent(*m_model, event) && succeeded(requireInModel(*this))) {
        actOnKey(*this, event);
        // Taken after the key has acted: tables just selected with Shift and T get the press, and
        // objects that Escape deselected do not.
        const Objects receivers = getSelectedDiagramObjects();
        // Stored before the handlers run, so that `forget` can also strike out an object that
        // leaves during them. The release then goes to these objects even if the selection has
        // changed since.
        m_input->pressedKeys[event.key] = receivers;
        passOn(*this, receivers, &PWDiagramObject::keyDown, event);
    }
    flushDirtyRect();
}

void PWDiagram::keyUp(_PWEvent event) {
    if (event.type != PWEventKeyUp || !isOwnEvent(*m_model, event)) return;
    // A release without a recorded press finds an empty list here, and the entry this creates is
    // erased at once. The gesture still hears of the key.
    const Objects receivers = std::move(m_input->pressedKeys[event.key]);
    m_input->pressedKeys.erase(event.key);
    passOn(*this, receivers, &PWDiagramObject::keyUp, event);
    flushDirtyRect();
}
