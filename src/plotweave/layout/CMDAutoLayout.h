#pragma once

#include "plotweave/undo/CMDBase.h"

/// One pass of an automatic layout. The layout fills the four lists, whose commands then belong to this one, and runs
/// them once itself.
class CMDAutoLayout : public CMDBase {
public:
    explicit CMDAutoLayout(PWDiagram* diagram);
    ~CMDAutoLayout() override;

    /// The boxes' sizes, changed before anything is placed.
    CMDList* getSizeToFitCmds() { return &m_sizeToFit; }
    /// The growth of the sheet that makes room for the moves.
    CMDList* getLayoutDimensionCmds() { return &m_layoutDimension; }
    /// The new frames and vertices.
    CMDList* getMoveObjectsCmds() { return &m_moveObjects; }
    /// The change of the sheet to what the placed objects need.
    CMDList* getActualDimensionCmds() { return &m_actualDimension; }

    /// Runs the lists in the order above. Both stop at the first command that fails.
    bool Execute() override;
    /// Takes each list back newest first, in the order of `plotweave::inUndoOrder`.
    bool UnExecute() override;

private:
    CMDList m_sizeToFit;
    CMDList m_layoutDimension;
    CMDList m_moveObjects;
    CMDList m_actualDimension;
};

namespace plotweave {

/// The commands of a pass, each list newest first, in the order that takes it back: the sheet regains its room, every
/// box its frame, then the connectors, whose ends go onto the boxes as they stand, their routes (those of the moves
/// before those that followed the fitted boxes), and last the sheet its old size.
CMDList inUndoOrder(const CMDList& sizeToFit, const CMDList& layoutDimension, const CMDList& moveObjects,
                    const CMDList& actualDimension);

}  // namespace plotweave
