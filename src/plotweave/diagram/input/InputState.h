#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "plotweave/base/PWEvent.h"
#include "plotweave/base/PWGeometry.h"
#include "plotweave/diagram/PWDiagram.h"

class PWDiagramCreateLine;

namespace plotweave {

class Gesture;

/// What a diagram remembers between one input event and the next. Its painting shows the band, the layer and the line
/// from here.
struct InputState {
    InputState();
    ~InputState();

    /// Drops every pointer to an object that is leaving the diagram.
    void forget(const PWDiagramObject* object);

    /// Null between gestures. A call into it holds a share, since the host may end it from a callback.
    std::shared_ptr<Gesture> gesture;
    /// The tool of the gesture under way; empty between gestures.
    std::optional<PWMode> modeAtPress;
    /// The control's sheet origin, to which Escape returns.
    _PWPoint originAtPress;
    /// The button is still down, but its gesture has been cancelled.
    bool dragCancelled = false;
    /// The latest press, move or release. Its control may be gone.
    _PWEvent lastEvent;

    PWDiagramObject* pressedObject = nullptr;
    PWDiagramObject* hoveredObject = nullptr;
    /// The objects that got a key's press, until its release.
    std::map<std::uint16_t, PWDiagram::Objects> pressedKeys;

    PWDiagram::MultipleSelection rubberBand;
    /// From the press point to the pointer, so its width and height may be negative.
    std::optional<_PWRect> layerBeingDrawn;
    std::unique_ptr<PWDiagramCreateLine> lineBeingDrawn;
};

}  // namespace plotweave
