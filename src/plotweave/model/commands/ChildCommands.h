#pragma once

#include <string>

#include "plotweave/base/PWStatus.h"
#include "plotweave/model/ModelObjectAccess.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/CommandShapes.h"

// The creation and deletion of a table's or view's children. Each command is built once the child has been added or
// removed, and moves that very object in and out. `position` is where a deleted child stood.

class PWModelCheck;
class PWModelExclude;
class PWModelField;
class PWModelIndex;
class PWModelRule;
class PWModelTable;
class PWModelTrigger;
class PWModelUnique;

namespace plotweave {

/// How to put a child of one kind into its owner's list (a negative position appends), and how to take it out.
struct ChildList {
    PWStatus (*insert)(PWModelObject* owner, PWModelObject* child, int position);
    PWStatus (*remove)(PWModelObject* owner, PWModelObject* child);
};

/// Owns the child while it is out of its owner's list.
class ChildCommand : public PresenceCommand<PWModelObject, &ModelObjectAccess::setHeldByStep> {
public:
    /// Both succeed even if the child is not where the command left it, so that an enclosing macro goes on.
    bool Execute() override;
    bool UnExecute() override;

protected:
    /// A creation. `key` is filled with the names of owner and child; null leaves the description empty.
    ChildCommand(const ChildList& list, PWModelObject* owner, PWModelObject* child, const char* key);
    /// A deletion.
    ChildCommand(const ChildList& list, PWModelObject* owner, PWModelObject* child, int position, const char* key);

    PWModelObject* owner() const { return m_owner; }

private:
    bool attach() override;
    bool detach() override;

    const ChildList& m_list;
    PWModelObject* m_owner;
    int m_position = -1;
};

}  // namespace plotweave

class CMDCreateModelField : public plotweave::ChildCommand {
public:
    CMDCreateModelField(PWModelTable* table, PWModelField* field);

private:
    /// A new column is often named only afterwards.
    std::string makeDescription() override;
};

/// Its sub-commands delete what used the column, or take the column out of it. The table keeps the removed column
/// alive for the history, whose steps point to it.
class CMDDeleteModelField : public CMDMacro {
public:
    CMDDeleteModelField(PWModelTable* table, PWModelField* field, int position, const CMDList* commands);

    bool Execute() override;
    bool UnExecute() override;

private:
    PWModelTable* m_table;
    PWModelField* m_field;
    int m_position;
};

class CMDCreateModelIndex : public plotweave::ChildCommand {
public:
    CMDCreateModelIndex(PWModelTable* table, PWModelIndex* index);
};

class CMDDeleteModelIndex : public plotweave::ChildCommand {
public:
    CMDDeleteModelIndex(PWModelTable* table, PWModelIndex* index, int position);
};

class CMDCreateModelUnique : public plotweave::ChildCommand {
public:
    CMDCreateModelUnique(PWModelTable* table, PWModelUnique* unique);
};

class CMDDeleteModelUnique : public plotweave::ChildCommand {
public:
    CMDDeleteModelUnique(PWModelTable* table, PWModelUnique* unique, int position);
};

class CMDCreateModelCheck : public plotweave::ChildCommand {
public:
    CMDCreateModelCheck(PWModelTable* table, PWModelCheck* check);
};

class CMDDeleteModelCheck : public plotweave::ChildCommand {
public:
    CMDDeleteModelCheck(PWModelTable* table, PWModelCheck* check, int position);
};

class CMDCreateModelExclude : public plotweave::ChildCommand {
public:
    CMDCreateModelExclude(PWModelTable* table, PWModelExclude* exclude);
};

class CMDDeleteModelExclude : public plotweave::ChildCommand {
public:
    CMDDeleteModelExclude(PWModelTable* table, PWModelExclude* exclude, int position);
};

class CMDCreateModelTrigger : public plotweave::ChildCommand {
public:
    CMDCreateModelTrigger(PWModelTable* table, PWModelTrigger* trigger);
};

class CMDDeleteModelTrigger : public plotweave::ChildCommand {
public:
    CMDDeleteModelTrigger(PWModelTable* table, PWModelTrigger* trigger, int position);
};

/// `owner` is a table or a view.
class CMDCreateModelRule : public plotweave::ChildCommand {
public:
    CMDCreateModelRule(PWModelObject* owner, PWModelRule* rule);

    /// Alone among these commands, it fails when the owner's list refuses.
    bool Execute() override { return PresenceCommand::Execute(); }      // NOLINT(bugprone-parent-virtual-call)
    bool UnExecute() override { return PresenceCommand::UnExecute(); }  // NOLINT(bugprone-parent-virtual-call)
};

/// `owner` is a table or a view.
class CMDDeleteModelRule : public plotweave::ChildCommand {
public:
    CMDDeleteModelRule(PWModelObject* owner, PWModelRule* rule, int position);
};
