#pragma once

#include <string>

#include "plotweave/diagram/PWDiagramObject.h"

namespace plotweave {

/// What the steps do to a diagram object and a host must not.
struct DiagramObjectAccess {
    /// Puts back a name that the object had, an empty one too, for the undo step of a rename.
    static PWStatus putBackName(PWDiagramObject* object, const std::string& name);
    /// The frame alone, with the limits of `setRect`, for a step that puts the connectors of a box in place itself.
    static PWStatus placeFrame(PWDiagramObject& object, _PWRect frame) { return object.placeFrame(frame); }
    /// A frame that the object had, with nothing that hangs on it, for undo and for cancelling a gesture.
    static void putBackFrame(PWDiagramObject& object, _PWRect frame) { object.putBackFrame(frame); }
    /// Brings what hangs on the object after its frame, which was `oldFrame`, and appends those changes, which have
    /// run, to `followSteps`.
    static void followFrame(PWDiagramObject& object, _PWRect oldFrame, CMDList* followSteps) {
        object.frameDidChange(oldFrame, followSteps);
    }
    /// Marks the object as a step's while the step holds it, which it took off its diagram.
    static void setHeldByStep(PWDiagramObject& object, bool held) { object.setHeldByStep(held); }
};

}  // namespace plotweave
