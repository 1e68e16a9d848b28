// Taking from tables, views and relations what their model does not offer.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/convert/ChildConversion.h"
#include "plotweave/convert/InternalStep.h"
#include "plotweave/convert/Resets.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/commands/CMDSetModelViewDesign.h"
#include "plotweave/model/commands/TableCommands.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;
using namespace plotweave::resets;

namespace {

/// Resets the attributes of single objects. It looks before it copies, since every paste and import comes through
/// here with the whole model, and nearly all of that is in order already.
class Resetter {
public:
    explicit Resetter(const PWModel& model) : m_model(model) {}

    /// Whether `apply` would change the object.
    template <class Object, std::size_t count>
    bool isDue(const Object& object, const Reset<Object> (&resets)[count]) const {
        // Both conditions are needed: an attribute that the model offers is left alone whatever
        // its value, and one that already has its reset value causes no step.
        const bool due = std::ranges::any_of(
            resets, [&](const Reset<Object>& reset) { return reset.isDue(object) && lacks(reset.property); });
        return due || hasDueEntries(object);
    }

    // Writes straight into the object and records nothing. Callers that need undo either work on a
    // copy, as cmdReset does, or record the difference themselves, as the view method below does.
    template <class Object, std::size_t count>
    void apply(Object& object, const Reset<Object> (&resets)[count]) const {
        resetEntries(object);
        for (const Reset<Object>& reset : resets) {
            if (lacks(reset.property)) reset.apply(object);
        }
    }

    /// Some databases say by the type that an index is unique, and others by the flag.
    template <std::size_t count>
    void apply(Index& index, const Reset<Index> (&resets)[count]) const {
        // Has to be read before the resets, which may clear the very type or flag that made the
        // index unique.
        const bool wasUnique = index.isUnique();
        // The explicit template arguments select the general overload above; a plain call would
        // pick this one again and never end.
        apply<Index, count>(index, resets);
        if (!wasUnique || index.isUnique()) return;
        // If an index was unique by its type and the model lacks types but offers the flag, the
        // reset makes it a normal index and this sets the flag instead. In the opposite case the
        // type takes over. A model with neither loses the uniqueness.
        if (!lacks(PropertyIndexUnique)) {
            index.setUnique(true);
        } else if (!lacks(PropertyIndexType)) {
            index.setType(PWModelIndexTypeUnique);
        }
    }

    /// Applies the resets to a copy, and the copy to the object with `cmdSetAll`.
    template <class Object, std::size_t count>
    void cmdReset(Object* object, const Reset<Object> (&resets)[count],
                  PWStatus (Object::*cmdSetAll)(const Object*, CMDList*), CMDList* steps) const {
        // An object that is in order gets neither a copy nor a step.
        if (!isDue(*object, resets)) return;
        const std::unique_ptr<Object> copy(object->copy());
        // For an index, overload resolution picks the version that preserves uniqueness. The copy
        // lives only until this method returns.
        apply(*copy, resets);
        (object->*cmdSetAll)(copy.get(), steps);
    }

    bool lacks(PWModelObjectProperty property) const { return !m_model.supportProperty(property); }

private:
    // The entries of indexes and unique constraints are offered wherever their owners are.

    bool hasDueEntries(const PWModelObject&) const { return false; }
    // This pair is the fallback for kinds without entries of their own. The overloads below take a
    // more derived type and therefore win for their kinds. It also ends the recursion, since the
    // entries themselves land here.
    void resetEntries(PWModelObject&) const {}

    bool hasDueEntries(const Unique& unique) const {
        // One entry that is due makes the whole constraint due, so a change in a single entry is
        // enough to copy and set the owner.
        return std::ranges::any_of(*unique.getModelUniqueFields(),
                                   [this](const UniqueField* entry) { return isDue(*entry, kUniqueFieldResets); });
    }
    void resetEntries(Unique& unique) const {
        for (UniqueField* entry : *unique.getModelUniqueFields()) apply(*entry, kUniqueFieldResets);
    }

    bool hasDueEntries(const Index& index) const {
        return std::ranges::any_of(*index.getModelIndexFields(),
                                   [this](const IndexField* entry) { return isDue(*entry, kIndexFieldResets); });
    }
    void resetEntries(Index& index) const {
        for (IndexField* entry : *index.getModelIndexFields()) apply(*entry, kIndexFieldResets);
    }

    bool hasDueEntries(const Trigger& trigger) const {
        // Trigger fields are not reset one by one: the list is emptied as a whole when the model
        // does not offer it, and an empty list counts as in order.
        return lacks(PropertyTriggerField) && trigger.numberOfModelTriggerFields() > 0;
    }
    void resetEntries(Trigger& trigger) const {
        if (lacks(PropertyTriggerField)) trigger.clearModelTriggerFields();
    }

    bool hasDueEntries(const Relation& relation) const {
        // The two sides are judged separately, so a model that offers only one of them keeps that
        // one and loses the other.
        return (lacks(PropertyRelationSourceFields) && !relation.getSourceFields()->empty()) ||
               (lacks(PropertyRelationTargetFields) && !relation.getTargetFields()->empty());
    }
    void resetEntries(Relation& relation) const {
        if (lacks(PropertyRelationSourceFields)) relation.setSourceFields({});
        if (lacks(PropertyRelationTargetFields)) relation.setTargetFields({});
    }

    // Held by reference, so a resetter must not outlive its model. The functions here create one
    // for the length of a call.
    const PWModel& m_model;
};

/// Deletes the children of one kind when the model lacks `kind`, and resets them otherwise.
template <class Owner, class Child, std::size_t count>
void cmdAdaptChildren(Owner& owner, PWModelObjectProperty kind, const PWList<Child>* children,
                      const Reset<Child> (&resets)[count], PWStatus (Child::*cmdSetAll)(const Child*, CMDList*),
                      PWStatus (Owner::*cmdDelete)(Child*, CMDList*), CMDList* steps) {
    const Resetter resetter(*owner.getModel());
    // Runs over a vector made from the list, because deleting a child changes the list itself.
    for (Child* child : children->toVector()) {
        if (resetter.lacks(kind)) {
            (owner.*cmdDelete)(child, steps);
        } else {
            resetter.cmdReset(child, resets, cmdSetAll, steps);
        }
    }
}

template <class Owner>
void cmdAdaptRules(Owner& owner, CMDList* steps) {
    cmdAdaptChildren(owner, PropertyRule, owner.getRules(), kRuleResets, &Rule::cmdSetModelRule,
                     &Owner::cmdDeleteModelRule, steps);
}

// Columns have a function of their own because deleting one takes the extra cascade argument. The
// primary key is reset after them and is never deleted here.
void cmdAdaptColumns(PWModelTable& table, CMDList* steps) {
    const Resetter resetter(*table.getModel());
    for (Field* field : table.getFields()->toVector()) {
        if (resetter.lacks(PropertyTableField)) {
            table.cmdDeleteModelField(field, /*cascade=*/true, steps);
        } else {
            resetter.cmdReset(field, kColumnResets, &Field::cmdSetModelField, steps);
        }
    }
    resetter.cmdReset(table.getModelPrimaryKey(), kKeyResets, &Key::cmdSetModelPrimaryKey, steps);
}

void cmdResetComment(PWModelObject& object, PWModelObjectProperty property, CMDList* steps) {
    if (object.getComment() && !object.getModel()->supportProperty(property)) object.cmdChangeComment(nullptr, steps);
}

// Expects a table that has a schema. A table "orders" in schema "sales" asks for the name
// "sales.orders"; the model may answer with a variant if that is taken.
void cmdFoldSchemaIntoName(PWModelTable& table, CMDList* steps) {
    const std::string name = table.getModelDBSchemaName() + '.' + table.nameText();
    table.cmdRename(table.getModel()->getAvailableTableName(name, "", "").c_str(), "", steps);
}

/// Gives each unsupported option the value that it has in a new table.
void cmdResetOptions(PWModelTable& table, CMDList* steps) {
    static const TableOptions kNew;
    // A table whose options all equal those of a new one needs no look at the single options.
    if (table.options() == kNew) return;
    for (const TableOption& option : tableOptions()) {
        if (table.getModel()->supportProperty(option.property)) continue;
        TableOptionValue oldValue = option.get(table.options());
        TableOptionValue newValue = option.get(kNew);
        if (oldValue == newValue) continue;
        // The value is set before the command is recorded, since recording moves both values away.
        table.setTableOptionValue(newValue, option.property);
        record<CMDSetModelTableOption>(table.getModel(), steps, &table, std::move(oldValue), std::move(newValue),
                                       option.property);
    }
}

}  // namespace

// Replaces each unique constraint by a unique index with the same fields, so that uniqueness
// survives in a database without such constraints. It does nothing if the model offers unique
// constraints, or offers no indexes to carry them.
void plotweave::cmdCarryUniquesAsIndexes(PWModelTable& table, CMDList* steps) {
    const Resetter resetter(*table.getModel());
    if (!resetter.lacks(PropertyUnique) || resetter.lacks(PropertyIndex)) return;
    const PWModel& model = *table.getModel();
    for (Unique* unique : table.getUniques()->toVector()) {
        // A constraint that cannot be deleted stays and gets no index. After a deletion its name
        // and entries are still read below, so the delete command must keep the object alive.
        if (failed(table.cmdDeleteModelUnique(unique, steps))) continue;
        const std::string name =
            model.getAvailableIndexName(unique->nameText(), "_", table.nameText(), table.getModelDBSchemaName());
        Index* index = nullptr;
        if (failed(table.cmdCreateModelIndex(&index, name.c_str(), steps))) continue;
        const std::unique_ptr<Index> copy(index->copy());
        // The type is preferred here, and the flag is used only where the model has no index
        // types.
        if (resetter.lacks(PropertyIndexType)) {
            copy->setUnique(true);
        } else {
            copy->setType(PWModelIndexTypeUnique);
        }
        for (const UniqueField* entry : *unique->getModelUniqueFields()) {
            // Entries that point to no field are left out of the index; the others keep their
            // sequence, sort order and collation.
            if (entry->getField())
                copy->addModelIndexField(entry->getField(), entry->getOrder(), 0, entry->getCollation());
        }
        index->cmdSetModelIndex(copy.get(), steps);
    }
}

// The order of the steps counts. Unique constraints must be carried over before the next call
// deletes them for lack of support, and before the indexes are adapted, so that the new indexes
// are adapted as well. The schema is folded into the name before any index is named after the
// table.
PWStatus PWModel::cmdRemovePhysicalTableAttributes(PWModelTable* table, CMDList* commands) {
    if (auto status = requireOwn(*this, table, PWModelObjectTypeTable); failed(status)) return status;
    using Table = PWModelTable;
    CommandCollector collector(this);
    CMDList* steps = collector.list();
    cmdResetComment(*table, PropertyTableComment, steps);
    if (table->getModelDBSchema() && !supportProperty(PropertyTableSchema)) cmdFoldSchemaIntoName(*table, steps);
    cmdResetOptions(*table, steps);
    cmdAdaptColumns(*table, steps);
    cmdCarryUniquesAsIndexes(*table, steps);
    cmdAdaptChildren(*table, PropertyUnique, table->getUniques(), kUniqueResets, &Unique::cmdSetModelUnique,
                     &Table::cmdDeleteModelUnique, steps);
    cmdAdaptChildren(*table, PropertyIndex, table->getIndexes(), kIndexResets, &Index::cmdSetModelIndex,
                     &Table::cmdDeleteModelIndex, steps);
    cmdAdaptChildren(*table, PropertyCheck, table->getChecks(), kCheckResets, &Check::cmdSetModelCheck,
                     &Table::cmdDeleteModelCheck, steps);
    cmdAdaptChildren(*table, PropertyExclude, table->getExcludes(), kExcludeResets, &Exclude::cmdSetModelExclude,
                     &Table::cmdDeleteModelExclude, steps);
    cmdAdaptRules(*table, steps);
    cmdAdaptChildren(*table, PropertyTrigger, table->getTriggers(), kTriggerResets, &Trigger::cmdSetModelTrigger,
                     &Table::cmdDeleteModelTrigger, steps);
    return commitInternalStep(*this, collector, commands);
}

// Unlike the other kinds, the view is reset in place. Its options are copied beforehand, and a
// command with the old and new options is added only if they differ.
PWStatus PWModel::cmdRemovePhysicalViewAttributes(PWModelView* view, CMDList* commands) {
    if (auto status = requireOwn(*this, view, PWModelObjectTypeView); failed(status)) return status;
    CommandCollector steps(this);
    cmdResetComment(*view, PropertyViewComment, steps.list());
    const ViewOptions oldOptions = view->options();
    Resetter(*this).apply(*view, kViewResets);
    if (view->options() != oldOptions) steps.add<CMDSetModelViewDesign>(view, oldOptions, view->options());
    cmdAdaptRules(*view, steps.list());
    return commitInternalStep(*this, steps, commands);
}

PWStatus PWModel::cmdRemovePhysicalRelationAttributes(PWModelRelation* relation, CMDList* commands) {
    if (auto status = requireOwn(*this, relation, PWModelObjectTypeRelation); failed(status)) return status;
    CommandCollector steps(this);
    // Covers the source and target fields too, since the resetter treats them as entries of the
    // relation.
    Resetter(*this).cmdReset(relation, kRelationResets, &Relation::cmdSetModelRelation, steps.list());
    return commitInternalStep(*this, steps, commands);
}
