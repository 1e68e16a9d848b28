#pragma once

#include <string>

#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/CommandShapes.h"

/// Changes only the link: rewriting SELECT texts and deleting an emptied schema are commands of their own. It puts back
/// the link that it recorded, as the table's does.
class CMDSetModelViewDBSchema
    : public plotweave::SetterCommand<PWModelView, PWModelDBSchema*, &PWModelView::linkModelDBSchema> {
public:
    CMDSetModelViewDBSchema(PWModelView* view, PWModelDBSchema* oldSchema, PWModelDBSchema* newSchema);
};

/// Stores a SELECT text and then, in either direction, replays the changes of connectors that came with it.
class CMDSetModelViewSelectSQL : public CMDMacro {
public:
    CMDSetModelViewSelectSQL(PWModelView* view, std::string oldSelect, std::string newSelect, const CMDList* commands);

    bool Execute() override;
    bool UnExecute() override;

private:
    PWModelView* m_view;
    std::string m_oldSelect;
    std::string m_newSelect;
};
