#pragma once

#include "plotweave/platform/OneShotTimer.h"

class PWControl;
class PWDiagramObject;

namespace plotweave {

/// The in-place edit that waits to see whether a second click follows. There is at most one in the process.
struct PendingEdit {
    OneShotTimer timer;
    PWControl* control = nullptr;
    PWDiagramObject* object = nullptr;
    int field = -1;

    void cancel();
};

PendingEdit& pendingEdit();

/// Cancels the pending edit if it is that of `object`. Called when an object leaves its diagram or is destroyed.
void cancelPendingEdit(const PWDiagramObject* object);

}  // namespace plotweave
