// Deleting a column with all that hangs on it.

#include <algorithm>
#include <memory>
#include <vector>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/commands/ChildCommands.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/table/TableChildren.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// Takes away, as undoable steps, every use of one column. Within its table a column is known by its name, as in SQL.
class Cascade {
public:
    Cascade(PWModelTable& table, const PWModelField& field, CMDList* steps)
        : m_table(table), m_field(field), m_steps(steps) {}

    PWStatus run() {
        PWStatus status = deleteRelations();
        if (succeeded(status)) {
            status = deleteUsers(m_table.getIndexes()->toVector(), &PWModelIndex::getModelIndexFields,
                                 &PWModelTable::cmdDeleteModelIndex);
        }
        if (succeeded(status)) {
            status = deleteUsers(m_table.getUniques()->toVector(), &PWModelUnique::getModelUniqueFields,
                                 &PWModelTable::cmdDeleteModelUnique);
        }
        if (succeeded(status)) {
            status = deleteUsers(m_table.getExcludes()->toVector(), &PWModelExclude::getModelExcludeElements,
                                 &PWModelTable::cmdDeleteModelExclude);
        }
        return succeeded(status) ? trimTriggers() : status;
    }

private:
    bool isColumn(const PWModelField* field) const { return field && m_field.hasName(field->getName()); }

    bool listsColumn(const std::vector<PWModelField*>& fields) const {
        return std::ranges::any_of(fields, [this](const PWModelField* field) { return isColumn(field); });
    }

    template <class Entry>
    bool listsColumn(const PWList<Entry>& entries) const {
        return std::ranges::any_of(entries, [this](const Entry* entry) { return isColumn(entry->getField()); });
    }

    PWStatus deleteRelations() {
        PWModel& model = *m_table.getModel();
        for (PWModelRelation* relation : model.relationsOf(&m_table)) {
            const bool uses = (relation->getSourceTable() == &m_table && listsColumn(*relation->getSourceFields())) ||
                              (relation->getTargetTable() == &m_table && listsColumn(*relation->getTargetFields()));
            if (!uses) continue;
            if (auto status = model.cmdDeleteModelRelation(relation, m_steps); failed(status)) return status;
        }
        return PWStatusSuccess;
    }

    /// `children` is a copy, since the table's list shrinks.
    template <class Child, class Entries>
    PWStatus deleteUsers(std::vector<Child*> children, Entries entries,
                         PWStatus (PWModelTable::*cmdDelete)(Child*, CMDList*)) {
        for (Child* child : children) {
            if (!listsColumn(*(child->*entries)())) continue;
            if (auto status = (m_table.*cmdDelete)(child, m_steps); failed(status)) return status;
        }
        return PWStatusSuccess;
    }

    PWStatus trimTriggers() {
        for (PWModelTrigger* trigger : *m_table.getTriggers()) {
            if (!listsColumn(*trigger->getModelTriggerFields())) continue;
            const std::unique_ptr<PWModelTrigger> trimmed(trigger->copy());
            for (int position = trimmed->numberOfModelTriggerFields() - 1; position >= 0; --position) {
                if (isColumn(trimmed->modelTriggerFieldAtIndex(position)->getField())) {
                    trimmed->delModelTriggerField(position);
                }
            }
            if (auto status = trigger->cmdSetModelTrigger(trimmed.get(), m_steps); failed(status)) return status;
        }
        return PWStatusSuccess;
    }

    PWModelTable& m_table;
    const PWModelField& m_field;
    CMDList* m_steps;
};

}  // namespace

PWStatus PWModelTable::cmdDeleteModelField(PWModelField* field, bool cascade, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = requireOwn(*this, field); failed(status)) return status;

    CommandCollector steps(getModel());
    if (cascade) {
        if (auto status = Cascade(*this, *field, steps.list()).run(); failed(status)) return status;
    }
    const int position = indexOfModelField(field);
    if (auto status = retireModelField(field); failed(status)) return status;
    reorderModelFieldPrimaryKey(field, commands ? commands : steps.list());
    steps.commitAs<CMDDeleteModelField>(commands, this, field, position);
    if (!commands) getModel()->flushActiveDiagram();
    return succeed();
}
