#pragma once

#include "plotweave/model/PWModel.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/CommandShapes.h"

// The commands that change a setting of the whole design.

/// Takes over `commands`, the changes that came with the new type, among them the `CMDStoreDatabaseType` that sets it.
/// They are redone and undone in the order they were made, so that each meets the name rules it was made under.
class CMDSetDatabaseType : public CMDMacro {
public:
    CMDSetDatabaseType(PWModel* model, DatabaseType newType, const CMDList* commands);
};

/// The type itself, a step of `CMDSetDatabaseType` between the conversion of the columns and what follows it.
class CMDStoreDatabaseType : public plotweave::SetterCommand<PWModel, DatabaseType, &PWModel::storeDatabaseType> {
public:
    CMDStoreDatabaseType(PWModel* model, DatabaseType oldType, DatabaseType newType);
};

class CMDSetDatabaseVersion : public plotweave::SetterCommand<PWModel, int, &PWModel::setDatabaseVersion> {
public:
    CMDSetDatabaseVersion(PWModel* model, int oldVersion, int newVersion);
};

class CMDSetModelCaseSensitivity
    : public plotweave::SetterCommand<PWModel, PWModelCaseSensitivity, &PWModel::storeModelCaseSensitivity> {
public:
    CMDSetModelCaseSensitivity(PWModel* model, PWModelCaseSensitivity oldValue, PWModelCaseSensitivity newValue);
};
