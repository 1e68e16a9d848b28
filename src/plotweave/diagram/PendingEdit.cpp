#include "plotweave/diagram/PendingEdit.h"

namespace plotweave {

void PendingEdit::cancel() {
    timer.stop();
    control = nullptr;
    object = nullptr;
    field = -1;
}

PendingEdit& pendingEdit() {
    // Never destroyed: a host's static model or viewer still asks for it while the process exits.
    static auto* const edit = new PendingEdit;
    return *edit;
}

void cancelPendingEdit(const PWDiagramObject* object) {
    if (pendingEdit().object == object) pendingEdit().cancel();
}

}  // namespace plotweave
