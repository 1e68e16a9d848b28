#pragma once

#include <memory>
#include <vector>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/undo/CMDBase.h"

class PWDiagramObject;
class PWDiagramTable;
class PWDiagramView;

/// What `cmdSetObjectRect` records. It is described as a move or as a resize, by what differs.
class CMDSetDiagramObjectRect : public CMDBase {
public:
    /// Takes over `connectorCommands`, which may be null; the vector stays the caller's. Undo and redo both run them
    /// after the frame is in place, since a connector's ends are put onto its boxes as they stand.
    CMDSetDiagramObjectRect(PWDiagramObject* object, _PWRect oldFrame, _PWRect newFrame,
                            const CMDList* connectorCommands = nullptr);

    bool Execute() override;
    bool UnExecute() override;

private:
    bool runConnectorCommands(bool (CMDBase::*run)());

    PWDiagramObject* m_object;
    _PWRect m_oldFrame;
    _PWRect m_newFrame;
    std::vector<std::unique_ptr<CMDBase>> m_connectorCommands;
};

class CMDSetDiagramTableRect : public CMDSetDiagramObjectRect {
public:
    CMDSetDiagramTableRect(PWDiagramTable* box, _PWRect oldFrame, _PWRect newFrame, const CMDList* connectorCommands);
};

class CMDSetDiagramViewRect : public CMDSetDiagramObjectRect {
public:
    CMDSetDiagramViewRect(PWDiagramView* box, _PWRect oldFrame, _PWRect newFrame, const CMDList* connectorCommands);
};
