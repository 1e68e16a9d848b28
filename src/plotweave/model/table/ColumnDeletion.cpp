// Deleting a column with all that hangs on it.

#include <algorithm>
#include <cstddef>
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

/// Takes away, as undoable steps, every use of one column: with `cascade` the relations and constraints that use it go
/// whole, and without it they stay and only lose the column, since a file names a column by its name and could not
/// bring back a use of one that the table no longer has. Triggers always stay. Within its table a column is known by
/// its name, as in SQL.
class Uses {
public:
    Uses(PWModelTable& table, const PWModelField& field, bool cascade, CMDList* steps)
        : m_table(table), m_field(field), m_cascade(cascade), m_steps(steps) {}

    PWStatus takeAway() {
        const PWModelTable& t = m_table;
        PWStatus status = m_cascade ? deleteRelations() : trimRelations();
        if (succeeded(status)) {
            status = takeOutOf(
                *t.getIndexes(), &PWModelIndex::getModelIndexFields, &PWModelIndex::cmdSetModelIndex,
                [](PWModelIndex& index, int position) { index.delModelIndexField(position); },
                &PWModelTable::cmdDeleteModelIndex);
        }
        if (succeeded(status)) {
            status = takeOutOf(
                *t.getUniques(), &PWModelUnique::getModelUniqueFields, &PWModelUnique::cmdSetModelUnique,
                [](PWModelUnique& unique, int position) { unique.delModelUniqueField(position); },
                &PWModelTable::cmdDeleteModelUnique);
        }
        if (succeeded(status)) {
            status = takeOutOf(
                *t.getExcludes(), &PWModelExclude::getModelExcludeElements, &PWModelExclude::cmdSetModelExclude,
                [](PWModelExclude& exclude, int position) { exclude.delModelExcludeElement(position); },
                &PWModelTable::cmdDeleteModelExclude);
        }
        if (failed(status)) return status;
        return takeOutOf(*t.getTriggers(), &PWModelTrigger::getModelTriggerFields, &PWModelTrigger::cmdSetModelTrigger,
                         [](PWModelTrigger& trigger, int position) { trigger.delModelTriggerField(position); });
    }

private:
    bool isColumn(const PWModelField* field) const { return field && m_field.hasName(field->getName()); }

    template <class Entry>
    bool listsColumn(const PWList<Entry>& entries) const {
        return std::ranges::any_of(entries, [this](const Entry* entry) { return isColumn(entry->getField()); });
    }

    /// Whether the key pair at `position` holds the column at an end that lies in this table.
    bool pairHoldsColumn(const PWModelRelation& relation, std::size_t position) const {
        const auto holds = [&](const PWModelTable* end, const std::vector<PWModelField*>& fields) {
            return end == &m_table && position < fields.size() && isColumn(fields[position]);
        };
        return holds(relation.getSourceTable(), *relation.getSourceFields()) ||
               holds(relation.getTargetTable(), *relation.getTargetFields());
    }

    bool usesColumn(const PWModelRelation& relation) const {
        const std::size_t pairs = std::max(relation.getSourceFields()->size(), relation.getTargetFields()->size());
        for (std::size_t position = 0; position < pairs; ++position) {
            if (pairHoldsColumn(relation, position)) return true;
        }
        return false;
    }

    PWStatus deleteRelations() {
        PWModel& model = *m_table.getModel();
        for (PWModelRelation* relation : model.relationsOf(&m_table)) {
            if (!usesColumn(*relation)) continue;
            if (auto status = model.cmdDeleteModelRelation(relation, m_steps); failed(status)) return status;
        }
        return PWStatusSuccess;
    }

    /// Takes out each pair that holds the column, so that the others stay paired.
    PWStatus trimRelations() {
        for (PWModelRelation* relation : m_table.getModel()->relationsOf(&m_table)) {
            if (!usesColumn(*relation)) continue;
            // Taken out from the back, a pair leaves those before it where they were.
            RelationAttributes kept = relation->attributes();
            for (std::size_t position = std::max(kept.sourceFields.size(), kept.targetFields.size()); position-- > 0;) {
                if (!pairHoldsColumn(*relation, position)) continue;
                for (std::vector<PWModelField*>* fields : {&kept.sourceFields, &kept.targetFields}) {
                    if (position < fields->size())
                        fields->erase(fields->begin() + static_cast<std::ptrdiff_t>(position));
                }
            }
            const std::unique_ptr<PWModelRelation> trimmed(relation->copy());
            trimmed->setAttributes(kept);
            const RelationAttributes& taken = trimmed->attributes();
            if (taken.sourceFields != kept.sourceFields || taken.targetFields != kept.targetFields) {
                return m_table.getModel()->getLastStatus();  // The setter's refusal, recorded.
            }
            if (auto status = relation->cmdSetModelRelation(trimmed.get(), m_steps); failed(status)) return status;
        }
        return PWStatusSuccess;
    }

    /// Deletes each child that lists the column, given `cmdDelete` and a cascade, and else takes the column out of it.
    template <class Child, class Entries, class EraseAt>
    PWStatus takeOutOf(const PWList<Child>& children, Entries entries,
                       PWStatus (Child::*cmdSet)(const Child*, CMDList*), EraseAt eraseAt,
                       PWStatus (PWModelTable::*cmdDelete)(Child*, CMDList*) = nullptr) {
        // A copy, since a deletion shrinks the table's list.
        for (Child* child : children.toVector()) {
            if (!listsColumn(*(child->*entries)())) continue;
            if (m_cascade && cmdDelete) {
                if (auto status = (m_table.*cmdDelete)(child, m_steps); failed(status)) return status;
                continue;
            }
            const std::unique_ptr<Child> trimmed(child->copy());
            const auto& kept = *((*trimmed).*entries)();
            for (int position = static_cast<int>(kept.size()) - 1; position >= 0; --position) {
                if (isColumn(kept[position]->getField())) eraseAt(*trimmed, position);
            }
            if (auto status = (child->*cmdSet)(trimmed.get(), m_steps); failed(status)) return status;
        }
        return PWStatusSuccess;
    }

    PWModelTable& m_table;
    const PWModelField& m_field;
    const bool m_cascade;
    CMDList* m_steps;
};

}  // namespace

PWStatus PWModelTable::cmdDeleteModelField(PWModelField* field, bool cascade, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = requireOwn(*this, field); failed(status)) return status;
    // Every check comes before the first change: the steps below only take away what uses the column.
    if (auto status = requireShelvable(field); failed(status)) return status;

    CommandCollector steps(getModel());
    const IndexMarksHold hold(*this);
    if (auto status = Uses(*this, *field, cascade, steps.list()).takeAway(); failed(status)) return status;
    const int position = indexOfModelField(field);
    if (auto status = shelveModelField(field); failed(status)) return status;
    reorderModelFieldPrimaryKey(field, commands ? commands : steps.list());
    steps.commitAs<CMDDeleteModelField>(commands, this, field, position);
    if (!commands) getModel()->flushActiveDiagram();
    return succeed();
}
