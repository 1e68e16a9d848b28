// Typing a table in place: its title, its columns and new columns.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/diagram/boxes/EditorText.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/DataTypes.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/HeldSteps.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

PWStatus applyColumnText(PWModelField& column, const ColumnText& typed, bool guessType, CMDList* steps) {
    if (typed.primaryKey && column.getPrimaryKey() < 0) column.cmdSetModelFieldPrimaryKey(true, steps);
    if (const PWStatus status = column.cmdRenameModelField(typed.name.c_str(), steps); failed(status)) return status;
    if (typed.type) column.cmdSetModelFieldType(typed.type->c_str(), steps);
    if (typed.length) column.cmdSetModelFieldLength(*typed.length, steps);
    if (typed.decimals) column.cmdSetModelFieldDecimal(*typed.decimals, steps);
    if (!typed.type && guessType) pwGuessFieldType(&column, steps);
    return PWStatusSuccess;
}

}  // namespace

void PWDiagramTable::beginRowEdit(PWControl* control, int row) {
    // An undo may have taken the column away since the edit timer was armed.
    const PWModelField* column = getFieldAtColumIndex(row);
    if (!column) return;

    const _PWRect rows = rowsRect();
    const _PWRect frame = PWMakeRect(PWMinX(rows) + rowIndent(), PWMinY(rows) + row * getColumnHeight(),
                                     PWWidth(rows) - rowIndent(), getColumnHeight());
    m_editedRow = row;
    m_editorText = m_editingNewColumn ? std::string() : column->nameText();
    clearHighlightColumns();
    beginEdit(control, m_editingNewColumn ? EditorFieldNewColumn : EditorFieldName, frame, kRowsBackgroundColor,
              m_editorText.c_str(), getDiagram()->getDiagramTableFont(), rowFontSize(), rowTextHeight(),
              kColumnNameColor);
}

PWStatus PWDiagramTable::applyEdit(PWControl* control, const char* text, int step) {
    const int row = closeEditor();

    PWStatus status = PWStatusSuccess;
    if (!text) {
        if (m_editingNewColumn) rollBackNewColumn();
        step = 0;
    } else if (row == PWBoxRowTitle) {
        stopHoldingNewColumn();
        status = applyTitleText(text, getModelLevel() == PWModelLevelPhysical);
    } else if (*text != '\0') {
        status = applyRowText(row, text);
    } else if (m_editingNewColumn) {
        // The box gives back the height it gained, too: no step records it, so undo could not.
        rollBackNewColumn();
        step = std::min(step, 0);
    }

    // A new column that still has no name stays out of the history, so that cancelling can take it back.
    if (!m_editingNewColumn) linkEditCommands();
    if (failed(status)) return refuseEdit(row, status);

    const long long next = static_cast<long long>(row) + step;
    if (step == 0 || next < PWBoxRowTitle || notation() == PWDiagramNotationSimple || isOnLiveDatabase()) {
        return PWDiagramObject::applyEdit(control, text, step);
    }
    if (next >= rowCount()) return cmdAddField(control);
    editField(control, static_cast<int>(next), false);
    return PWStatusSuccess;
}

PWStatus PWDiagramTable::applyRowText(int row, const std::string& text) {
    // Reading a text that was only confirmed would cut a name that holds a colon or begins with an asterisk.
    if (text == m_editorText) return PWStatusSuccess;
    const ColumnText typed = parseColumnText(text);
    if (typed.name.empty()) return getModel()->fail(PWStatusNewNameCannotBeEmpty);

    PWModelField* column = getFieldAtColumIndex(row);
    if (!column) {
        stopHoldingNewColumn();
        return PWStatusSuccess;
    }
    // A refused text takes back what it changed and leaves a new column pending, so that a cancel still removes it
    // and a corrected text joins its creation in one step.
    CommandCollector steps(getModel());
    const bool guessType = m_editingNewColumn && getModel()->getGuessField();
    if (auto status = applyColumnText(*column, typed, guessType, steps.list()); failed(status)) return status;
    stopHoldingNewColumn();
    const CMDList applied = steps.release();
    m_editCommands.insert(m_editCommands.end(), applied.begin(), applied.end());
    return PWStatusSuccess;
}

void PWDiagramTable::rollBackNewColumn() {
    stopHoldingNewColumn();
    rollBack(getModel(), m_editCommands);
}

void PWDiagramTable::holdNewColumn() {
    m_editingNewColumn = true;
    HeldSteps::hold(*getModel()->getUndoManager(), this, [this] {
        // The column stays as a step of its own, which a cancel no longer takes back.
        m_editingNewColumn = false;
        linkEditCommands();
    });
}

void PWDiagramTable::stopHoldingNewColumn() {
    if (!std::exchange(m_editingNewColumn, false)) return;
    const PWModel* model = getModel();
    // The model lets its history go before its diagrams.
    if (PWUndoManager* history = model ? model->getUndoManager() : nullptr) HeldSteps::release(*history, this);
}

PWStatus PWDiagramTable::cmdInsertField(PWControl* control, int row) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // The new column opens its editor in the control, on this box.
    if (auto status = requireOwn(*getModel(), control); failed(status)) return status;
    // Whatever is pending, perhaps the creation of this very box, must not be taken back with the new column.
    stopHoldingNewColumn();
    linkEditCommands();

    CommandCollector steps(getModel());
    PWModelField* column = nullptr;
    PWStatus status = m_table->cmdCreateModelField(&column, nullptr, steps.list());
    if (!failed(status) && row >= 0 && row != m_table->indexOfModelField(column)) {
        status = m_table->cmdMoveModelField(column, row, steps.list());
    }
    if (!failed(status)) status = cmdExpandColumns(steps.list());
    if (failed(status)) return status;

    m_editCommands = steps.release();
    holdNewColumn();
    getDiagram()->flushDirtyRect();
    editField(control, getColumnIndexOfField(column), false);
    return PWStatusSuccess;
}

PWStatus PWDiagramTable::cmdAddField(PWControl* control) {
    return cmdInsertField(control, -1);
}
