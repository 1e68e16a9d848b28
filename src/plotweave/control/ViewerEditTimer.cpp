// In-place editing that waits to see whether the click was the first of a double click.

#include <chrono>
#include <utility>

#include "plotweave/control/PWViewer.h"
#include "plotweave/diagram/PendingEdit.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

// Serves both as the wait before an editor opens and as the span after a double click in which a
// press still belongs to it.
constexpr std::chrono::milliseconds kEditDelay{500};

// The object type justifies each cast. Only tables and views use the field, and other types open
// nothing.
void openEditor(PWDiagramObject& object, PWControl* control, int field) {
    switch (object.getObjectType()) {
        case PWDiagramObjectTypeTable:
        case PWDiagramObjectTypeView: return static_cast<PWDiagramTableBase&>(object).editField(control, field, false);
        case PWDiagramObjectTypeLayer: return static_cast<PWDiagramLayer&>(object).editName(control, false);
        case PWDiagramObjectTypeNote:
        case PWDiagramObjectTypeLabel:
        case PWDiagramObjectTypeLinkedName: return static_cast<PWDiagramNote&>(object).editNote(control, false);
        default: return;
    }
}

}  // namespace

void PWViewer::noteDoubleClick() {
    m_doubleClickSequenceEnd = std::chrono::steady_clock::now() + kEditDelay;
}

void PWViewer::notePress() {
    // Clearing the deadline makes it count for one press only: after a double click, a press at
    // 300 ms sets the flag, and another at 400 ms resets it.
    m_pressEndsDoubleClick = std::chrono::steady_clock::now() < std::exchange(m_doubleClickSequenceEnd, {});
}

void PWViewer::setEditTimer(PWDiagramObject* object, int field) {
    // The edit that it would open is one of this control's model.
    if (!getModel() || failed(requireOwn(*getModel(), object))) return;
    // Comes before the check below, so a press that ends a double click still cancels an earlier
    // pending edit.
    killEditTimer();
    if (m_pressEndsDoubleClick) return;
    PendingEdit& edit = pendingEdit();
    edit.control = this;
    edit.object = object;
    edit.field = field;
    edit.timer.start(kEditDelay, [] { editTimerProc(nullptr, nullptr); });
}

void PWViewer::killEditTimer() {
    pendingEdit().cancel();
}

void editTimerProc(void* /*timer*/, void* /*info*/) {
    // Control, object and field are copied before killEditTimer cancels the shared record that
    // holds them. The record is thus finished with before an editor opens.
    PWControl* control = pendingEdit().control;
    PWDiagramObject* object = pendingEdit().object;
    const int field = pendingEdit().field;
    if (!control) return;
    control->killEditTimer();
    if (object) openEditor(*object, control, field);
}
