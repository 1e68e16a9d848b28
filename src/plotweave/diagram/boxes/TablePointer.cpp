// Hovering over the rows of a table's box, and dragging a column.

#include <memory>
#include <utility>

#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/boxes/PWDiagramDragField.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

// Lights rows under the pointer, shows hints, and lets a column be dragged to a new place or out
// of the box. m_columnDrag carries the drag: the modifier arms it, a press on a row makes it
// Inside, and leaving or entering the box switches it between Outside and Inside. m_dragField
// exists only from the first drag step until the drag ends. On release, Inside moves the column
// and Outside deletes it, and endColumnDrag() clears the state before the base class handles the
// event.
void PWDiagramTable::mouseDown(_PWEvent event, PWObjectAction action) {
    PWDiagramTableBase::mouseDown(event, action);
    if (!inSelectMode(*this, event)) return;
    // Remembered from the moment of the press, so that pressing the modifier halfway through a
    // move of the box does not turn it into a column drag.
    m_pressedWithDragModifier = event.has(PWModifierShift);
    if (m_action != PWObjectActionPressed || m_columnDrag != ColumnDrag::Armed) return;
    // A press on the title or on a blank part leaves the drag armed but does not start it.
    if (getColumnIndexAtPt(m_pressPoint) >= 0) {
        setColumnDrag(ColumnDrag::Inside, event.control, PWCursorColumnDragInside);
    } else {
        event.control->notifyCursorChanged(PWCursorArrow);
    }
}

void PWDiagramTable::mouseMove(_PWEvent event) {
    const _PWPoint pointer = event.getMousePoint();
    // The relation tool lights the row whether or not the box is selected, and shows no hint. A
    // negative row clears the light.
    if (getDiagram()->getToolMode(event) == PWModeRelation) {
        const int row = getColumnIndexAtPt(pointer);
        if (!isHovering(row)) setHoveredRow(row, row >= 0);
    }
    if (!inSelectMode(*this, event)) return;

    if (event.has(PWModifierShift) && canArmColumnDrag()) m_columnDrag = ColumnDrag::Armed;
    // While a column is dragged, mouseMoveAt() is skipped, so the box itself stays where it is.
    if (isColumnDragStep()) {
        dragColumnTo(pointer);
    } else {
        if (isWaitingForColumnDrag()) event.control->notifyCursorChanged(PWCursorColumnDragArmed);
        // Written only when it changes: a move's steps would otherwise dirty a line of every box they carry.
        if (m_pressTarget != PressTarget::Nothing) m_pressTarget = PressTarget::Nothing;
        mouseMoveAt(event, pointer);
    }
    if (getSelected()) hoverWithHint(event, pointer);
}

void PWDiagramTable::mouseUp(_PWEvent event) {
    // An ordinary move has reset m_pressTarget, so without a drag only a click that stayed in
    // place opens the editor.
    if (event.type == PWEventLeftMouseUp && m_pressTarget == PressTarget::Rows && !isOnLiveDatabase()) {
        if (m_dragField) {
            dropColumn(event);
        } else if (m_pressedRow >= 0) {
            editField(event.control, m_pressedRow, true);
        }
    }
    endColumnDrag();
    PWDiagramTableBase::mouseUp(event);
}

void PWDiagramTable::mouseEnter(_PWEvent event) {
    if (inSelectMode(*this, event) && isWaitingForColumnDrag())
        event.control->notifyCursorChanged(PWCursorColumnDragArmed);
    // Coming back before the release turns a pending deletion into a move again.
    if (inSelectMode(*this, event) && m_action == PWObjectActionPressed && m_columnDrag == ColumnDrag::Outside) {
        setColumnDrag(ColumnDrag::Inside, event.control, PWCursorColumnDragInside);
    }
    PWDiagramTableBase::mouseEnter(event);
}

void PWDiagramTable::mouseLeave(_PWEvent event) {
    PWDiagramTableBase::mouseLeave(event);
    clearHighlightColumns();
    if (inSelectMode(*this, event) && isWaitingForColumnDrag()) event.control->notifyCursorChanged(PWCursorArrow);
    // From here on, releasing the button deletes the column, unless the pointer enters the box
    // again first.
    if (inSelectMode(*this, event) && m_action == PWObjectActionPressed && m_columnDrag == ColumnDrag::Inside) {
        setColumnDrag(ColumnDrag::Outside, event.control, PWCursorColumnDragOutside);
    }
}

void PWDiagramTable::keyDown(_PWEvent event) {
    if (event.key == PWKeyConstrain && inSelectMode(*this, event) && m_action == PWObjectActionNone &&
        canArmColumnDrag()) {
        const _PWPoint point = event.getMousePoint();
        // Near an edge the pointer resizes the box, so the key does not arm a drag there.
        if (PWPointInRect(point, m_rect) && getResizeDirection(point) == PWObjectResizeNone) {
            setColumnDrag(ColumnDrag::Armed, event.control, PWCursorColumnDragArmed);
        }
    }
    PWDiagramTableBase::keyDown(event);
}

void PWDiagramTable::keyUp(_PWEvent event) {
    // Releasing the key cancels only an armed drag. One that is already Inside or Outside goes on
    // without the modifier.
    if (event.key == PWKeyConstrain && m_columnDrag == ColumnDrag::Armed) {
        setColumnDrag(ColumnDrag::None, event.control, m_cursor);
    }
    PWDiagramObject::keyUp(event);
}

PWStatus PWDiagramTable::resetActions() {
    // Ends the drag without dropping, so the column stays where it was.
    endColumnDrag();
    return PWDiagramTableBase::resetActions();
}

bool PWDiagramTable::isHovering(int row) const {
    return !m_highlightedRows.empty() && m_highlightedRows.back() == row;
}

void PWDiagramTable::setHoveredRow(int row, bool tracked) {
    clearHighlightColumns();
    if (!tracked) return;
    m_highlightedRows.push_back(row);
    // The title and blank parts are remembered without a repaint, as nothing is lit for them.
    // Remembering them keeps their hint from being shown again on each move.
    if (row >= 0 || row == PWBoxRowMore) invalidateSurface();
}

void PWDiagramTable::hoverWithHint(const _PWEvent& event, _PWPoint pointer) {
    if (m_editing || event.has(PWModifierControl)) return clearHighlightColumns();
    // Off the box with no row lit there is nothing to light or clear, as for all but one of the boxes that a move
    // carries; a box that the edge of the sheet or the grid holds back is hovered as the pointer reaches it.
    if (m_highlightedRows.empty() && notation() != PWDiagramNotationSimple && !PWPointInRect(pointer, getInnerRect()))
        return;
    const int row = getColumnIndexAtPt(pointer);
    if (isHovering(row)) return;

    // The old hint goes before a new one is asked for; with no row remembered there is none to
    // take back.
    if (!m_highlightedRows.empty() && event.control) event.control->notifyHideHint();
    // On a live database the column counts as null, so its row is neither lit nor given a hint.
    const PWModelField* column = isOnLiveDatabase() ? nullptr : getFieldAtColumIndex(row);
    const bool onTable = row == PWBoxRowTitle || row == PWBoxRowBlank;
    setHoveredRow(row, column || onTable || row == PWBoxRowMore);
    if (column && event.control) event.control->notifyShowHint(column->getName(), column->getComment());
    if (onTable) showObjectHint(event.control);
}

void PWDiagramTable::setColumnDrag(ColumnDrag state, PWControl* control, PWCursor cursor) {
    m_columnDrag = state;
    if (control) control->notifyCursorChanged(cursor);
}

bool PWDiagramTable::canArmColumnDrag() const {
    // IDEF1X does not list the columns in the table's order, and Simple does not list them at all.
    return m_columnDrag == ColumnDrag::None && getSelected() && !isOnLiveDatabase() &&
           notation() != PWDiagramNotationIDEF1X && notation() != PWDiagramNotationSimple &&
           !getDiagram()->isMultiSelection();
}

bool PWDiagramTable::isWaitingForColumnDrag() const {
    return m_action == PWObjectActionNone && m_columnDrag == ColumnDrag::Armed;
}

bool PWDiagramTable::isColumnDragStep() const {
    return m_action == PWObjectActionPressed && m_pressTarget == PressTarget::Rows && m_pressedRow >= 0 &&
           m_columnDrag != ColumnDrag::None && m_pressedWithDragModifier && notation() != PWDiagramNotationIDEF1X;
}

int PWDiagramTable::dropRowAt(_PWPoint point) const {
    switch (const int row = getColumnIndexAtPt(point)) {
        case PWBoxRowTitle: return 0;
        // The row above is the last one that shows, and the drop goes after it: with rows 0 to 5
        // visible, one row height up answers 5 and the result is 6.
        case PWBoxRowMore: return getColumnIndexAtPt({point.x, point.y - getColumnHeight()}) + 1;
        // The last index, not one past it, because the dragged column leaves its own place first:
        // with three columns the end is 2.
        case PWBoxRowBlank: return rowCount() - 1;
        default: return row;
    }
}

void PWDiagramTable::dragColumnTo(_PWPoint point) {
    if (!m_dragField) {
        m_dragField = std::make_unique<PWDiagramDragField>(this, getDiagram(), m_pressPoint);
        // The first step sets no drop row, so a release inside the box right after it moves
        // nothing.
        m_dropRow = -1;
        invalidateSurface();
        return;
    }
    m_dragField->setOrigin(point);
    const int row = dropRowAt(point);
    if (std::exchange(m_dropRow, row) != row) invalidateSurface();
}

void PWDiagramTable::dropColumn(const _PWEvent& event) {
    // The column and the state are read first, because endColumnDrag() destroys the drag field and
    // resets the state. It leaves m_dropRow alone, which is still needed below.
    PWModelField* column = m_dragField->getSourceField();
    const ColumnDrag state = m_columnDrag;
    endColumnDrag();
    if (!column) return;
    if (state == ColumnDrag::Outside) {
        m_table->cmdDeleteModelField(column, true);
        // Tells the control where the column was let go, after the deletion has been carried out.
        if (event.control) event.control->notifyObjectDisposal(event.getMousePoint());
    } else if (state == ColumnDrag::Inside && m_dropRow >= 0 && m_dropRow != m_table->indexOfModelField(column)) {
        m_table->cmdMoveModelField(column, m_dropRow);
    }
}

void PWDiagramTable::endColumnDrag() {
    m_columnDrag = ColumnDrag::None;
    // Without a drag field the press target is kept, so a plain click reaches the base class
    // unchanged. After a real drag it is cleared, and the release no longer counts as a click on a
    // row.
    if (!m_dragField) return;
    m_dragField.reset();
    m_pressTarget = PressTarget::Nothing;
    invalidateSurface();
}
