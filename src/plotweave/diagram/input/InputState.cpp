/*
 * Strikes a leaving object from the pointers and lists that later events would use.
 */
#include "plotweave/diagram/input/InputState.h"

#include <vector>

#include "plotweave/diagram/shapes/PWDiagramCreateLine.h"

namespace plotweave {

InputState::InputState() = default;
// Defined here because the unique_ptr needs the complete PWDiagramCreateLine, which the header
// only declares.
InputState::~InputState() = default;

void InputState::forget(const PWDiagramObject* object) {
    if (pressedObject == object) pressedObject = nullptr;
    if (hoveredObject == object) hoveredObject = nullptr;
    for (auto& [key, receivers] : pressedKeys) std::erase(receivers, object);
    std::erase(rubberBand.toggledObjects, object);
}

}  // namespace plotweave
