// The measures and rows of a table's box.

#include "plotweave/diagram/boxes/PWDiagramTable.h"

#include <algorithm>

#include "plotweave/base/Ranges.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/diagram/boxes/PWDiagramDragField.h"
#include "plotweave/graphics/PWText.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

PWDiagramTable::PWDiagramTable(PWModelTable* table, PWDiagram* diagram, _PWPoint origin)
    : PWDiagramTableBase(diagram, origin, PWDiagramObjectTypeTable), m_table(table) {
    // A conceptual box shows its title but no rows, so it starts at half the height.
    initialize(getModelLevel() == PWModelLevelConceptual ? kNewBoxSize / 2 : kNewBoxSize, kDefaultTableColor);
}

PWDiagramTable::~PWDiagramTable() {
    stopHoldingNewColumn();
}

// Leaving the diagram counts as cancelling: the drag ends and a column that was still being named
// is dropped before the base class closes the editor.
void PWDiagramTable::didLeaveDiagram() {
    endColumnDrag();
    if (m_editingNewColumn) rollBackNewColumn();
    PWDiagramTableBase::didLeaveDiagram();
}

PWModelObject* PWDiagramTable::shownObject() const {
    return m_table;
}

int PWDiagramTable::rowCount() const {
    return m_table->numberOfModelFields();
}

// `index` follows the table's own order, not the display order. The fit measure takes the widest
// of all texts, so there the difference does not matter.
std::string PWDiagramTable::columnText(int index) const {
    const PWModelField* column = m_table->modelFieldAtIndex(index);
    return column->getDiaplayName(notation()) + column->getDiaplayType(notation());
}

void PWDiagramTable::openDesigner() {
    getModel()->DoCallback(PWMessageOpenTable, 0, asParam2(m_table));
}

PWDiagramNotation PWDiagramTable::getTableNotation() const {
    return getModelLevel() == PWModelLevelConceptual ? PWDiagramNotationSimple : getDiagram()->getDiagramNotation();
}

int PWDiagramTable::getInnerRectOffset() const {
    return notation() == PWDiagramNotationClassic ? 4 : 5;
}

// The band is one row high and appears only in IDEF1X for a table without a primary key.
// `rowsRect` starts below it, so every row moves down with it.
int PWDiagramTable::getNotationOffset() const {
    return notation() == PWDiagramNotationIDEF1X && !m_table->hasPrimaryKeyConstraint() ? getColumnHeight() : 0;
}

// In the Simple notation `withColumns` has no effect. The name is measured as multi-line text,
// without its schema, and the margin is added to both width and height.
_PWRect PWDiagramTable::getFitRect(bool withColumns) const {
    if (notation() != PWDiagramNotationSimple) return PWDiagramTableBase::getFitRect(withColumns);
    const PWDiagram& diagram = *getDiagram();
    const _PWSize text = PWText::getMultiLineTextSize(diagram.getDiagramTableFont(), diagram.getDiagramTableFontSize(),
                                                      m_table->getName(), 0, false, 0, true, false);
    return getRectByInnerRect({getInnerRect().origin, {text.width + kTitleFitMargin, text.height + kTitleFitMargin}});
}

// The value is a number that is negative for a column outside the primary key, so 0 already means
// a key column.
bool PWDiagramTable::isKeyColumn(const PWModelField* column) {
    return column->getPrimaryKey() >= 0;
}

std::vector<PWModelField*> PWDiagramTable::displayedColumns() const {
    std::vector<PWModelField*> columns = m_table->getFields()->toVector();
    // The partition must be stable to keep the table's order within both groups: a, b*, c, d*
    // becomes b, d, a, c. Only this local list is reordered, not the table.
    if (notation() == PWDiagramNotationIDEF1X) std::stable_partition(columns.begin(), columns.end(), isKeyColumn);
    return columns;
}

// The negative `PWBoxRow` values fail the range check too, so a result of `getColumnIndexAtPt` can
// be passed in as it is.
PWModelField* PWDiagramTable::getFieldAtColumIndex(int row) const {
    return row >= 0 && row < rowCount() ? displayedColumns()[row] : nullptr;
}

PWModelField* PWDiagramTable::getFieldAtPoint(_PWPoint point) const {
    return getFieldAtColumIndex(getColumnIndexAtPt(point));
}

int PWDiagramTable::getColumnIndexOfField(const PWModelField* column) const {
    const std::vector<PWModelField*> columns = displayedColumns();
    const auto found = std::find(columns.begin(), columns.end(), column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

// The row is not checked against the number of columns or the height of the box, so the result can
// lie below the visible rows.
_PWRect PWDiagramTable::getRectAtColumIndex(int row) const {
    if (notation() == PWDiagramNotationSimple) return {};
    const _PWRect rows = rowsRect();
    return PWMakeRect(PWMinX(rows), PWMinY(rows) + row * getColumnHeight(), PWWidth(rows), getColumnHeight());
}

bool PWDiagramTable::isRowHighlighted(int row) const {
    return contains(m_highlightedRows, row);
}

// Ignored for a column of another table and during a multiple selection. The row is appended,
// since the last entry stands for the one under the pointer.
void PWDiagramTable::highlightColumn(PWModelField* column) {
    if (failed(requireOwn(*m_table, column)) || getDiagram()->getIsMultipleSelectionTriggered()) return;
    // A column that the notation hides has no row to light.
    if (const int row = getColumnIndexOfField(column); row >= 0 && !m_editing) m_highlightedRows.push_back(row);
    invalidateSurface();
}

void PWDiagramTable::clearHighlightColumns() {
    // With nothing highlighted, the surface stays valid and no repaint is caused.
    if (m_highlightedRows.empty()) return;
    m_highlightedRows.clear();
    invalidateSurface();
}

void PWDiagramTable::setSelected(bool selected) {
    PWDiagramObject::setSelected(selected);
    if (!selected) {
        clearHighlightColumns();
        endColumnDrag();
    }
    // This happens on selecting as well, so a drag that was armed earlier does not carry over into
    // the new selection.
    m_columnDrag = ColumnDrag::None;
    invalidateSurface();
}
