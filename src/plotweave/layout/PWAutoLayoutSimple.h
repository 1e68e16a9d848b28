#pragma once

#include "plotweave/layout/PWAutoLayout.h"

/// The grid layout: the boxes go row by row, in z-order, into cells of 200 by 200, which larger boxes overflow.
/// Connectors become straight, and all else stays where it is.
class PWAutoLayoutSimple : public PWAutoLayout {
public:
    using PWAutoLayout::PWAutoLayout;

    /// All but table and view boxes.
    bool isExcludedObject(PWDiagramObject* object) const override;

    /// `spacing` is the gap between cells, 20 by default; `runs` is not used. With or without `fitSheet`, the sheet
    /// grows as needed and never shrinks. Boxes for which the largest sheet has no cell go on top of earlier ones.
    PWStatus cmdAutoLayout(bool fitSheet, bool sizeToFit, int spacing, int runs) override;

    /// Cuts each box to the size of a cell, its connectors following, and appends those changes, which have run.
    /// Without a list it refuses with `PWStatusAutoLayoutError` and changes nothing.
    PWStatus sizeObjectsToFit(CMDList* commands);
};
