/*
 * Shows a dragged column as a translucent copy of its row. The constructor picks the column under
 * the pointer and takes the diagram's drag slot, and the destructor gives the slot back. In
 * between, painting borrows the source table's own row drawing and looks the column up again each
 * time.
 */
#include "plotweave/diagram/boxes/PWDiagramDragField.h"

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWText.h"

using namespace plotweave;

PWDiagramDragField::PWDiagramDragField(PWDiagramTable* sourceTable, PWDiagram* diagram, _PWPoint point)
    : PWDiagramObject(diagram, point, PWDiagramObjectTypeDraggedField),
      m_sourceTable(sourceTable),
      m_sourceField(sourceTable->getFieldAtPoint(point)) {
    diagram->setDragField(this);
    // The image is one row high and as wide as the frame of the source box.
    setSize({PWWidth(sourceTable->getRect()), sourceTable->getColumnHeight()});
}

PWDiagramDragField::~PWDiagramDragField() {
    getDiagram()->addDirtyRect(m_rect);
    // The slot may hold another drag image by now, which must stay there.
    if (getDiagram()->getDragField() == this) getDiagram()->setDragField(nullptr);
}

PWModelField* PWDiagramDragField::getSourceField() const {
    // The stored pointer is only compared with the table's present columns, not followed, so a
    // column that was deleted during the drag does no harm here.
    return m_sourceTable->getColumnIndexOfField(m_sourceField) >= 0 ? m_sourceField : nullptr;
}

void PWDiagramDragField::paintDefault(PWPaintConfig config, _PWRect /*rect*/) {
    constexpr PWColor kVeilColor = withAlpha(kWhite, 0.7);
    constexpr int kNameInset = 16;
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    FillRect(cr, m_rect, kVeilColor);
    if (getModelLevel() != PWModelLevelConceptual) {
        // The column passed on can be null, when the drag began on none or the table has lost it.
        m_sourceTable->paintColumn(config, PWMinX(m_rect), PWMinY(m_rect), PWWidth(m_rect), PWHeight(m_rect),
                                   getSourceField());
        return;
    }
    // A conceptual model lists no columns, so it is the table that is dragged.
    cairoSetColor(cr, kColumnNameColor);
    m_sourceTable->setRowFont(cr, false);
    PWText::drawText(cr, PWInsetRect(m_rect, kNameInset, 0), m_sourceTable->getName().c_str(), PWTextAlignLeft, 0,
                     false, true, false);
}
