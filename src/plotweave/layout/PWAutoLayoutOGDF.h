#pragma once

#include <optional>

#include "plotweave/layout/GraphDrawing.h"
#include "plotweave/layout/PWAutoLayout.h"

/// The graph layout: it places boxes and layers so that connectors run horizontally and vertically and seldom cross.
/// Boxes stay in their layers. Shapes, notes, labels and pictures, the *side objects*, move as one block to below or
/// beside the result.
///
/// A diagram with layers takes a second pass, for the boxes that have neither a layer nor a connector and for the side
/// objects. docs/layout.md tells what a run costs.
class PWAutoLayoutOGDF : public PWAutoLayout {
public:
    using PWAutoLayout::PWAutoLayout;

    /// `spacing` and `runs` are the `plotweave::DrawingSettings`. Without `fitSheet` the result must fit the sheet as
    /// it is. With it, the sheet grows or shrinks to the result; that of a live database only grows, and to a square.
    PWStatus cmdAutoLayout(bool fitSheet, bool sizeToFit, int spacing, int runs) override;

    /// Appends the commands that fit each box to its texts, and runs the list as `layoutObjects` does.
    PWStatus sizeObjectsToFit(CMDList* commands);

protected:
    /// Draws the graph of one pass, by `plotweave::drawGraph`.
    virtual std::optional<plotweave::GraphDrawing> ogdfLayout(const plotweave::LayoutGraph& graph,
                                                              plotweave::DrawingSettings settings) const;

private:
    class Run;
};
