#pragma once

#include "plotweave/diagram/PWControl.h"

namespace plotweave {

/// What a model does to its controls and a host must not. Nothing is clamped and no message is sent.
struct ControlAccess {
    static void storeZoom(PWControl& control, double zoom) { control.m_zoom = zoom; }

    /// A model that is being destroyed calls this on each of its controls.
    static void forgetModel(PWControl& control) { control.m_model = nullptr; }
};

}  // namespace plotweave
