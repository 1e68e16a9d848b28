#pragma once

#include "plotweave/undo/CommandShapes.h"

class PWDiagramObject;

/// An object that has moved to another position of its list. It names no diagram to activate.
class CMDReorderDiagramObject : public plotweave::ValueCommand<int> {
public:
    /// `toFront` only chooses the description.
    CMDReorderDiagramObject(PWDiagramObject* object, int oldIndex, int newIndex, bool toFront);

private:
    bool apply(const int& index) override;

    PWDiagramObject* m_object;
};
