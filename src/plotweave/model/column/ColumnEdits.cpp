// The undoable edits of a column.

#include <memory>
#include <string>

#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/commands/ColumnCommands.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

PWStatus PWModelField::cmdSetModelField(const PWModelField* from, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdSetAll<CMDSetModelField>(this, from, commands);
}

PWStatus PWModelField::cmdSetModelFieldType(const char* type, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // A copy, because setType overwrites the member and the command still needs the old text.
    const OptionalText oldType = m_attributes.type;
    // An unset type does not equal the empty text, so a null argument on a column without a type
    // still stores "" and records a command.
    if (oldType == textOrEmpty(type)) return succeed();
    setType(textOrEmpty(type));
    redraw();
    record<CMDSetModelFieldType>(getModel(), commands, this, textOrNull(oldType), getType());
    return succeed();
}

PWStatus PWModelField::cmdSetModelFieldLength(int length, CMDList* commands) {
    return cmdSetNumber(&ColumnAttributes::length, length, rules::columnLength(length), commands);
}

PWStatus PWModelField::cmdSetModelFieldDecimal(int decimal, CMDList* commands) {
    return cmdSetNumber(&ColumnAttributes::decimal, decimal, rules::columnDecimal(decimal), commands);
}

// The new number is set on a temporary copy, which then goes through cmdSetModelField like any
// other change of attributes. The caller has already worked out `rule`, but a column that fails
// requireInModel gets that status first.
PWStatus PWModelField::cmdSetNumber(int ColumnAttributes::*member, int value, PWStatus rule, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (failed(rule)) return fail(rule);
    // This test is what keeps an unchanged number out of the history, since cmdSetModelField
    // records a command even when nothing changes.
    if (m_attributes.*member == value) return succeed();
    const std::unique_ptr<PWModelField> changed(copy());
    changed->m_attributes.*member = value;
    return cmdSetModelField(changed.get(), commands);
}

PWStatus PWModelField::cmdRenameModelField(const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const std::string oldName = nameText();
    const std::string newName = textOrEmpty(name);
    // An unset name never counts as unchanged, so it goes on to the name rule.
    if (getName() && oldName == newName) return succeed();
    // Checked here because the setName below reports a refusal only by its result, which is not
    // looked at.
    if (auto status = rules::columnName(m_table, newName.c_str(), this); failed(status)) {
        return fail(status, newName.c_str());
    }
    PWModel* model = getModel();
    // The collector marks the rename as a step's doing, which keeps the history.
    CommandCollector steps(model);
    setName(newName.c_str());
    steps.add<CMDRenameModelField>(this, oldName.c_str(), newName.c_str());
    // Without a model there are no views to rewrite, so the rename is committed alone.
    if (!model) return steps.commitEach(commands);
    // The view changes join the list that already holds the rename, so one commit hands over both.
    model->cmdUpdateModelViewFields(newName, oldName, m_table, steps.list());
    steps.commit(commands);
    return succeed();
}

PWStatus PWModelField::cmdSetModelFieldPrimaryKey(CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // A position of -1 turns the key on, and any position from 0 up turns it off.
    return cmdSetModelFieldPrimaryKey(getPrimaryKey() < 0, commands);
}

PWStatus PWModelField::cmdSetModelFieldPrimaryKey(bool on, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (!m_table) return PWStatusModelPrimaryKeyError;
    return m_table->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(this, on, commands);
}
