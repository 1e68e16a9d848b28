#pragma once

#include "plotweave/model/PWModelObject.h"

namespace plotweave {

/// What the steps do to a model object and a host must not.
struct ModelObjectAccess {
    /// Marks the object as a step's while the step holds it, which it took out, and clears the mark as it hands the
    /// object back.
    static void setHeldByStep(PWModelObject& object, bool held) { object.setHeldByStep(held); }
};

}  // namespace plotweave
