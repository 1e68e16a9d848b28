#pragma once

#include "plotweave/model/PWModel.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/CommandShapes.h"

// The commands that change a setting of the whole design.

/// Takes over `commands`, the changes that came with the new type. They are redone before the type is set, and undone
/// after the old one is back.
class CMDSetDatabaseType : public CMDMacro {
public:
    CMDSetDatabaseType(PWModel* model, DatabaseType oldType, DatabaseType newType, const CMDList* commands);

    bool Execute() override;
    bool UnExecute() override;

private:
    PWModel* m_model;
    DatabaseType m_oldType;
    DatabaseType m_newType;
};

class CMDSetDatabaseVersion : public plotweave::SetterCommand<PWModel, int, &PWModel::setDatabaseVersion> {
public:
    CMDSetDatabaseVersion(PWModel* model, int oldVersion, int newVersion);
};

class CMDSetModelCaseSensitivity
    : public plotweave::SetterCommand<PWModel, PWModelCaseSensitivity, &PWModel::setModelCaseSensitivity> {
public:
    CMDSetModelCaseSensitivity(PWModel* model, PWModelCaseSensitivity oldValue, PWModelCaseSensitivity newValue);
};
