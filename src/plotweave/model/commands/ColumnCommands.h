#pragma once

#include <string>

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/commands/SetAllCommand.h"
#include "plotweave/undo/CommandShapes.h"

// The commands that change a column and leave it in its table. A null text counts as "".

class CMDSetModelField : public plotweave::SetAllCommand<PWModelField, &PWModelField::setModelField> {
public:
    CMDSetModelField(PWModelField* field, const PWModelField* oldState, const PWModelField* newState);
};

class CMDSetModelFieldType : public plotweave::ValueCommand<std::string> {
public:
    CMDSetModelFieldType(PWModelField* field, const char* oldType, const char* newType);

private:
    bool apply(const std::string& type) override;

    PWModelField* m_field;
};

class CMDRenameModelField : public plotweave::ValueCommand<std::string> {
public:
    CMDRenameModelField(PWModelField* field, const char* oldName, const char* newName);

private:
    bool apply(const std::string& name) override;

    PWModelField* m_field;
};

class CMDSetModelFieldPrimaryKey : public plotweave::ValueCommand<bool> {
public:
    /// `keyPosition` is the place that the column got in the key or, when `add` is false, the place that it had.
    CMDSetModelFieldPrimaryKey(PWModelField* field, int keyPosition, bool add);

private:
    bool apply(const bool& inKey) override;

    PWModelField* m_field;
    int m_keyPosition;
};

class CMDMoveModelField : public plotweave::ValueCommand<int> {
public:
    CMDMoveModelField(PWModelTable* table, PWModelField* field, int oldPosition, int newPosition);

private:
    bool apply(const int& position) override;

    PWModelTable* m_table;
    PWModelField* m_field;
};
