// The pointer, the keys and the title editor, as far as the boxes of tables and views share them.

#include <utility>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/boxes/EditorText.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

void PWDiagramTableBase::mouseDown(_PWEvent event, PWObjectAction action) {
    PWDiagramObject::mouseDown(event, action);
    m_pressTarget = PressTarget::Nothing;
    if (inSelectMode(*this, event) && getSelected()) {
        m_pressedRow = getColumnIndexAtPt(m_pressPoint);
        if (PWPointInRect(m_pressPoint, titleRect())) {
            m_pressTarget = PressTarget::Title;
        } else if (m_pressedRow != PWBoxRowTitle) {
            m_pressTarget = PressTarget::Rows;
        }
    }
    for (PWDiagramRelationBase* connector : getDiagram()->connectorsOfBox(this)) connector->boxWasPressed(event);
}

void PWDiagramTableBase::mouseUp(_PWEvent event) {
    const PressTarget target = std::exchange(m_pressTarget, PressTarget::Nothing);
    if (event.type == PWEventLeftMouseUp && target == PressTarget::Title) editField(event.control, PWBoxRowTitle, true);
    if (event.type == PWEventLeftMouseUp && target == PressTarget::Rows && m_pressedRow == PWBoxRowMore) {
        cmdExpandColumns();
        // The new frame has its own step, and must not pass for the result of a drag.
        saveOriginalRect();
    }
    // A connector's release may record a change, and the message of that lets the host call back in.
    for (PWDiagramRelationBase* connector : ConnectorsCopy(getDiagram()->connectorsOfBox(this)))
        connector->mouseUp(event);
    // Whoever sent the release, the vertices that the press saved on the connectors are spent with it; a drag of the
    // diagram's that is still under way holds them until its own release.
    if (!getDiagram()->isDraggingObjects()) {
        for (PWDiagramRelationBase* connector : getDiagram()->connectorsOfBox(this)) connector->forgetPress();
    }
    PWDiagramObject::mouseUp(event);
}

void PWDiagramTableBase::showObjectHint(PWControl* control) const {
    if (control) control->notifyShowHint(shownObject()->getName(), shownObject()->getComment());
}

void PWDiagramTableBase::mouseEnter(_PWEvent event) {
    if (inSelectMode(*this, event) && !getDiagram()->getIsMultipleSelectionTriggered() && !m_editing)
        showObjectHint(event.control);
    PWDiagramObject::mouseEnter(event);
}

void PWDiagramTableBase::mouseLeave(_PWEvent event) {
    PWDiagramObject::mouseLeave(event);
    if (event.control) event.control->notifyHideHint();
}

void PWDiagramTableBase::mouseDoubleClick(_PWEvent event) {
    if (event.type == PWEventDoubleClick) openDesigner();
}

void PWDiagramTableBase::keyDown(_PWEvent event) {
    const bool edits = event.key == PWKeyEdit && !isOnLiveDatabase();
    if (inSelectMode(*this, event) && (edits || event.key == PWKeyReturn)) {
        if (getDiagram()->isMultiSelection()) {
            event.control->beep();
        } else if (edits) {
            editField(event.control, PWBoxRowTitle, false);
        } else {
            openDesigner();
        }
    }
    PWDiagramObject::keyDown(event);
}

PWStatus PWDiagramTableBase::resetActions() {
    // With no move or resize under way, the vertices that a connector still holds are not this box's to put back.
    const bool cancels = m_hasOriginalRect;
    const PWStatus status = PWDiagramObject::resetActions();
    // A connector between two selected boxes is not left to the other one: a cancelled resize resets only this box.
    if (cancels) {
        for (PWDiagramRelationBase* connector : getDiagram()->getConnectorsOfBox(this)) connector->resetActions();
    }
    m_pressTarget = PressTarget::Nothing;
    getModel()->notifyCursorChanged(PWCursorArrow);
    return status;
}

void PWDiagramTableBase::editField(PWControl* control, int row, bool useTimer) {
    // The host's editor would edit a box that is not there, or open in another model's control.
    if (failed(requireInModel(*this)) || failed(requireOwn(*getModel(), control))) return;
    if (useTimer) return control->setEditTimer(this, row);
    if (row >= 0) return beginRowEdit(control, row);

    const PWDiagram& diagram = *getDiagram();
    m_editedRow = PWBoxRowTitle;
    m_editorText = titleText(!isOnLiveDatabase());
    clearHighlightColumns();
    beginEdit(control, isOnLiveDatabase() ? EditorFieldLiveBoxTitle : EditorFieldBoxTitle, titleRect(),
              diagram.isBlackWhite() ? kWhite : m_titleBarColor, m_editorText.c_str(), diagram.getDiagramTableFont(),
              diagram.getDiagramTableFontSize(), titleTextHeight(), diagram.isBlackWhite() ? kBlack : titleTextColor());
}

int PWDiagramTableBase::closeEditor() {
    m_editing = false;
    invalidateSurface();
    return std::exchange(m_editedRow, PWBoxRowTitle);
}

PWStatus PWDiagramTableBase::applyTitleText(const std::string& text, bool mayNameSchema) {
    // Reading a text that was only confirmed would take a dot in the name for that after a schema.
    if (isOnLiveDatabase() || text == m_editorText) return PWStatusSuccess;
    const TitleText title = mayNameSchema ? parseTitleText(text) : TitleText{{}, text};
    if (title.name.empty()) return PWStatusSuccess;
    return shownObject()->cmdRename(title.name.c_str(), title.schema.empty() ? nullptr : title.schema.c_str(),
                                    &m_editCommands);
}

void PWDiagramTableBase::linkEditCommands() {
    if (m_editCommands.empty()) return;
    const CMDList steps = std::exchange(m_editCommands, {});
    record<CMDMacro>(getModel(), nullptr, &steps, getDiagram(), steps.front()->getDescription());
}

PWStatus PWDiagramTableBase::refuseEdit(int row, PWStatus status) {
    m_editedRow = row;
    m_editing = true;
    getModel()->DoCallback(PWMessageOperationFailed, 0, status);
    return status;
}
