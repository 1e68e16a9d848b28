/*
 * Commands that change a view's schema link or its SELECT text. The second is a macro that keeps
 * both texts and stores the one that fits the direction before it replays its sub-commands.
 */
#include "plotweave/model/commands/ViewCommands.h"

#include <utility>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/SchemaMove.h"

CMDSetModelViewDBSchema::CMDSetModelViewDBSchema(PWModelView* view, PWModelDBSchema* oldSchema,
                                                 PWModelDBSchema* newSchema)
    : SetterCommand(view, oldSchema, newSchema,
                    plotweave::describeSchemaMove("PWCMDSetModelViewDBSchema", *view, oldSchema, newSchema)) {}

// The view must be in a model, as the description is fetched from it.
CMDSetModelViewSelectSQL::CMDSetModelViewSelectSQL(PWModelView* view, std::string oldSelect, std::string newSelect,
                                                   const CMDList* commands)
    : CMDMacro(commands, nullptr,
               view->getModel()->getLocalizedString("PWCMDSetModelViewSelectSQL", view->nameText().c_str())),
      m_view(view),
      m_oldSelect(std::move(oldSelect)),
      m_newSelect(std::move(newSelect)) {}

bool CMDSetModelViewSelectSQL::Execute() {
    m_view->storeSelectSQL(m_newSelect);
    CMDMacro::Execute();
    return true;
}

bool CMDSetModelViewSelectSQL::UnExecute() {
    // The old text goes in first here too, so the sub-commands are undone on a view that already
    // holds it.
    m_view->storeSelectSQL(m_oldSelect);
    CMDMacro::UnExecute();
    return true;
}
