#pragma once

#include "plotweave/diagram/PWDiagramObject.h"

class PWDiagramTable;
class PWModelField;

/// The image of a column that follows the pointer while it is dragged out of a table box.
///
/// It stands in the diagram's drag slot for as long as it lives, and in none of its lists. Whoever starts the drag owns
/// it, and must delete it before the source box or the diagram goes.
class PWDiagramDragField : public PWDiagramObject {
public:
    /// Takes the column under `point`, if there is one.
    PWDiagramDragField(PWDiagramTable* sourceTable, PWDiagram* diagram, _PWPoint point);
    ~PWDiagramDragField() override;

    PWDiagramTable* getSourceDTable() const { return m_sourceTable; }
    /// Null when the drag began on no column, or when the table has lost it since.
    PWModelField* getSourceField() const;

    /// Always black.
    PWColor getObjectColor() const override { return plotweave::kBlack; }
    PWStatus storeObjectColor(PWColor /*color*/) override { return PWStatusSuccess; }
    void paintDefault(PWPaintConfig config, _PWRect rect) override;

private:
    PWDiagramTable* const m_sourceTable;
    PWModelField* const m_sourceField;
};
