// The model's public entry points, each handed what is not its own, or called on what its model no longer holds.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>

#include "doors/Doors.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/dialect/PWSQL.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/FormerName.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/RelationLists.h"

namespace plotweave::test {
namespace {

/// What a builder that answers the entry it made stands for: success, or the refusal that it recorded.
PWStatus built(Doors& d, const PWModelObject* entry) {
    // A plain builder returns the new entry and no status, so a null entry is taken as the refusal
    // and the reason is read from `own`. A builder that wrongly took the stranger gives a non-null
    // entry, hence `PWStatusSuccess`, which differs from the row's refusal and fails the case. It
    // fits only builders called on objects of `own`, because no other model's status is looked at.
    return entry ? PWStatusSuccess : d.own->getLastStatus();
}

/// The first entry of the stranger's `Owner`, or none for the null stranger.
template <class Owner, class Entry>
const Entry* firstEntry(const Owner* owner, Entry* (Owner::*at)(int) const) {
    // The null stranger has no owner, and calling through a member pointer on null is undefined,
    // so the test must come before the call. For the other strangers the entry at index 0 belongs
    // to the stranger's own object, which makes it one that the object of `mine` does not list.
    return owner ? (owner->*at)(0) : nullptr;
}

/// A set-all called on the stranger itself, with a definition of its own.
template <class Object>
PWStatus setItself(Object* target, PWStatus (Object::*set)(const Object*, CMDList*)) {
    // The definition is a copy of the target itself, so its columns and values match the object it
    // is applied to, and the reason left for a refusal is that the model does not hold the target.
    // The copy belongs to this function and lives until the setter has returned.
    const std::unique_ptr<Object> definition(target->copy());
    // Default arguments are not part of a member function's type, so a call through `set` has to
    // pass the command list explicitly even where a direct call could leave it out.
    return (target->*set)(definition.get(), nullptr);
}

/// What a plain builder takes over: one built for the model and never added is the caller's to hand over.
const std::vector<Stranger> kHandedOver = {Stranger::Null, Stranger::Foreign, Stranger::TakenOut};

/// Hands `own` an object made for it, with `add` or at `position`, which the model owns once it takes it.
PWStatus joining(Doors& d, std::unique_ptr<PWModelObject> object, int position = -1, bool add = true) {
    // The model is shown the bare pointer while `object` still owns it, since the answer decides
    // who keeps it. `position` counts only when `add` is false; its default of -1 is never passed
    // on by a caller that adds.
    const PWStatus status =
        add ? d.own->addModelObject(object.get()) : d.own->insertModelObject(object.get(), position);
    // Ownership moves only on success. Without the release, the object would be deleted here and
    // again by the model that took it; with a release on refusal, nobody would delete it. A
    // refused object is therefore destroyed when this function returns, after the status has been
    // read.
    if (succeeded(status)) static_cast<void>(object.release());
    return status;
}

/// A table's or a view's plain list of one kind of child, handed a child that is not its own: it takes over one never
/// added, which is the caller's to hand over, and lets go, or deletes, only one that it lists.
#define CHILD_LIST_DOORS(Owner, owner, Kind, child)                                                                  \
    {#Owner "::addModel" #Kind "(PWModel" #Kind "*)", PWStatusModel##Kind##NotExist,                                 \
     [](Doors& d, const Objects& s) { return d.mine.owner->addModel##Kind(s.child); }, true, kHandedOver},           \
        {#Owner "::insertModel" #Kind "(PWModel" #Kind "*, int)", PWStatusModel##Kind##NotExist,                     \
         [](Doors& d, const Objects& s) { return d.mine.owner->insertModel##Kind(s.child, 0); }, true, kHandedOver}, \
        {#Owner "::removeModel" #Kind "(PWModel" #Kind "*)", PWStatusModel##Kind##NotExist,                          \
         [](Doors& d, const Objects& s) { return d.mine.owner->removeModel##Kind(s.child); }},                       \
    {                                                                                                                \
#Owner "::delModel" #Kind "(PWModel" #Kind "*)", PWStatusModel##Kind##NotExist,                              \
            [](Doors & d, const Objects& s) { return recorded(d, [&] { d.mine.owner->delModel##Kind(s.child); }); }  \
    }
// Stands in the `onArgument` position of a row. Such a row calls through `s.table`, `s.view` and
// the like without a null test, which holds only because the null stranger is left out when the
// call is made on the stranger itself.
constexpr bool kItself = false;

// A row is filled by position: name, refusal, call, `onArgument`, strangers, argument. A row that
// stops after the call, such as the one for `cmdDeleteModelTable`, applies to all four strangers;
// one with `kHandedOver` applies to three. `DoorCase` keeps pointers to these rows, so the table
// must outlive the tests and must not be changed once cases are made. The stranger lists are
// copied in while the table is initialized, so they have to be defined above it.
const std::vector<Door> kModelDoors = {
    // The model, handed an object.
    {"PWModel::cmdDeleteModelTable(PWModelTable*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelTable(s.table); }},
    {"PWModel::cmdDeleteModelView(PWModelView*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelView(s.view); }},
    {"PWModel::cmdDeleteModelRelation(PWModelRelation*, CMDList*)", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelRelation(s.relation); }},
    {"PWModel::cmdDeleteModelDBSchema(PWModelDBSchema*, CMDList*)", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelDBSchema(s.schema); }},
    {"PWModel::cmdCreateModelRelation(PWModelRelation**, const char*, std::vector<PWDiagramRelation*>*, PWModelTable*, "
     "PWModelTable*, bool, CMDList*)",
     PWStatusModelRelationSrcTableNotExist,
     [](Doors& d, const Objects& s) {
         // The stranger is the source and the target is a live table of `own`, so the refusal must
         // be the one for the source. The function takes two tables, so the row ends with the
         // parameter name "source"; the empty list before it leaves the choice of strangers open
         // and is there only to reach that position.
         return d.own->cmdCreateModelRelation(nullptr, "fk9", nullptr, s.table, d.mine.table, false);
     },
     true,
     {},
     "source"},
    {"PWModel::cmdCreateModelRelation(PWModelRelation**, const char*, std::vector<PWDiagramRelation*>*, PWModelTable*, "
     "PWModelTable*, bool, CMDList*)",
     PWStatusModelRelationTarTableNotExist,
     [](Doors& d, const Objects& s) {
         // The mirror of the row above: a valid source gets past the first check, so the target's
         // own status must come back. One shared row could not tell which of the two arguments had
         // been refused, nor cover both parameters for the completeness check.
         return d.own->cmdCreateModelRelation(nullptr, "fk9", nullptr, d.mine.table, s.table, false);
     },
     true,
     {},
     "target"},
    {"PWModel::cmdConvertTableFieldsToDatabaseType(const std::vector<PWModelTable*>&, DatabaseType, DatabaseType, "
     "CMDList*)",
     PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         // The valid table stands first and the stranger second on purpose. A command that
         // converted tables as it went would already have changed `mine.table` when it reached the
         // stranger, and the door test requires history and saved bytes to be unchanged. The whole
         // list has to be checked before the first change.
         return d.own->cmdConvertTableFieldsToDatabaseType({d.mine.table, s.table}, DatabaseTypePostgreSQL,
                                                           DatabaseTypeSQLServer);
     }},
    {"PWModel::cmdConvertObjectsPropertiesToCurrentPWModelLevel(const std::vector<PWModelTable*>*, PWModelLevel, "
     "DatabaseType, int, ServerEdition, CMDList*)",
     PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         // For the null stranger this is a list with one null entry, not an empty list and not a
         // null list, so the entry itself has to be refused. The list is passed by address and
         // needs to be a named local that lives through the call.
         const std::vector<PWModelTable*> tables{s.table};
         // The list is the only thing out of order here; level, database type and edition are
         // ordinary values, so the expected status can be put down to the table in it.
         return d.own->cmdConvertObjectsPropertiesToCurrentPWModelLevel(&tables, PWModelLevelPhysical,
                                                                        DatabaseTypeMySQL, 0, ServerEditionOrdinary);
     }},
    {"PWModel::cmdConvertViewToTable(PWModelView*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdConvertViewToTable(s.view); }},
    {"PWModel::cmdRemovePhysicalTableAttributes(PWModelTable*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdRemovePhysicalTableAttributes(s.table); }},
    {"PWModel::cmdRemovePhysicalViewAttributes(PWModelView*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdRemovePhysicalViewAttributes(s.view); }},
    {"PWModel::cmdRemovePhysicalRelationAttributes(PWModelRelation*, CMDList*)", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdRemovePhysicalRelationAttributes(s.relation); }},
    {"PWModel::cmdUpdateModelViewFields(std::string, std::string, PWModelObject*, CMDList*)",
     PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdUpdateModelViewFields("x", "total", s.table); }},
    {"PWModel::cmdUpdateModelViewTables(PWModelObject*, std::string, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdUpdateModelViewTables(s.table, "customer"); }},
    {"PWModel::cmdUpdateModelViewSchemas(PWModelObject*, std::string, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdUpdateModelViewSchemas(s.table, "elsewhere"); }},
    {"PWModel::cmdUpdateModelViews(PWModelObject*, const plotweave::FormerName&, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         // The parameter is a `PWModelObject*`, so a table is only one kind of object that fits.
         // The expected status is the one for tables because a table is what the row hands over;
         // handing a view here would call for a different refusal.
         return d.own->cmdUpdateModelViews(s.table, {"customer", "shop", true});
     }},
    // The plain builders: what the caller holds may become the model's, what another model or a step holds may not.
    {"PWModel::addModelObject(PWModelObject*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->addModelObject(s.table); }, true, kHandedOver},
    {"PWModel::insertModelObject(PWModelObject*, int)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->insertModelObject(s.table, 0); }, true, kHandedOver},
    // An object made for the model that names what the model does not hold: once the other model is closed or the
    // step let go, the model would save what was freed. A refused object stays the caller's.
    {"PWModel::addModelObject(PWModelObject*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         // The relation is built for `own` and is itself acceptable; only its source is a
         // stranger. The refusal therefore names the table and not the relation, which shows that
         // adding an object also checks what the object points to. The null stranger is left out,
         // as the list names only the three real ones.
         return joining(d, std::make_unique<PWModelRelation>(d.own.get(), "joining", s.table, d.mine.table));
     },
     true, kNamedColumns},
    {"PWModel::insertModelObject(PWModelObject*, int)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // Both ends are the same live table, so the checks on the tables pass and the stranger's
         // column is left as the sole fault. That is why this row expects the status for a field
         // while the one before it expects the status for a table.
         auto relation = std::make_unique<PWModelRelation>(d.own.get(), "joining", d.mine.table, d.mine.table);
         // The column is written straight into the list because `addTargetField` refuses such a
         // column, as its own row further down expects. Going through it would leave the list
         // without the stranger, and the insertion would have nothing to refuse.
         rawTargetColumns(*relation) = {s.column};
         // Passing false for `add` sends the object through `insertModelObject` at position 0, so
         // this row covers the insertion path where the previous one covered adding. The relation
         // is moved in, and `joining` destroys it when it is refused.
         return joining(d, std::move(relation), 0, false);
     },
     true, kNamedColumns},
    // The same through the plain setters of an object not yet added, which take what neither the model nor a step
    // holds, and what the model holds.
    {"PWModel::addModelObject(PWModelObject*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         // The relation starts out valid, with a live table at both ends, so that the setter on
         // the next line is what brings the stranger in.
         auto relation = std::make_unique<PWModelRelation>(d.own.get(), "joining", d.mine.table, d.mine.table);
         relation->setSourceTable(s.table);
         // The setter's own answer is not used, so reading the source back tells whether it took
         // the stranger. If it did not, the recorded refusal is the result; if it did, the model
         // must refuse the relation when it is added. Both ways have to end in the same status, so
         // the row does not depend on which of the two checks catches a given stranger.
         if (relation->getSourceTable() != s.table) return d.own->getLastStatus();
         return joining(d, std::move(relation));
     },
     true, kNamedColumns},
    {"PWModel::insertModelObject(PWModelObject*, int)", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) {
         // The table is made for `own` but not yet held by it, and the smart pointer keeps it for
         // the caller. If the setter below refuses the schema, the early return deletes the table
         // without the model having seen it.
         auto table = std::make_unique<PWModelTable>(d.own.get(), "joining");
         // Unlike `setSourceTable` above, this setter's status is used directly, so no reading
         // back is needed. A schema that gets past it must still be refused by the insertion, with
         // the same status for a missing schema.
         if (auto status = table->setModelDBSchema(s.schema); failed(status)) return status;
         return joining(d, std::move(table), 0, false);
     },
     true, kNamedColumns},
    {"PWModel::removeModelObject(PWModelObject*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->removeModelObject(s.table); }},
    {"PWModel::delModelRelation(PWModelRelation*)", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.own->delModelRelation(s.relation); }); }},
    {"PWModel::deleteModelTable(PWModelTable*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         // This form is handed a list by its caller, as distinct from the `cmd` form that is
         // called here without one. The list is local and goes away only after the status has been
         // computed, so the call can use it throughout.
         CMDList steps;
         return d.own->deleteModelTable(s.table, &steps);
     }},
    {"PWModel::deleteModelView(PWModelView*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) {
         // As for tables, the plain deletion gets a list of its own. Whatever the call does with
         // it, the case still judges the refusal by the status, the history and the saved bytes of
         // both models.
         CMDList steps;
         return d.own->deleteModelView(s.view, &steps);
     }},
    {"PWModel::deleteModelDBSchema(PWModelDBSchema*, CMDList*)", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) { return d.own->deleteModelDBSchema(s.schema, nullptr); }},
    {"PWModelTable::insertModelField(PWModelField*, int)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->insertModelField(s.column, 0); }, true, kHandedOver},
    {"PWModelTable::addModelField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->addModelField(s.column); }, true, kHandedOver},
    {"PWModelTable::removeModelField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->removeModelField(s.column); }},
    {"PWModelTable::moveModelField(PWModelField*, int)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->moveModelField(s.column, 0); }},
    {"PWModelTable::retireModelField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->retireModelField(s.column); }},
    {"PWModelTable::delModelField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.table->delModelField(s.column); }); }},
    {"PWModelTable::reorderModelFieldPrimaryKey(PWModelField*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The method is given a real list, so a refusal here cannot be blamed on a missing one:
         // the column is the only argument that does not belong to the table.
         CMDList steps;
         return d.mine.table->reorderModelFieldPrimaryKey(s.column, &steps);
     }},
    CHILD_LIST_DOORS(PWModelTable, table, Index, index),
    CHILD_LIST_DOORS(PWModelTable, table, Unique, unique),
    CHILD_LIST_DOORS(PWModelTable, table, Check, check),
    CHILD_LIST_DOORS(PWModelTable, table, Exclude, exclude),
    CHILD_LIST_DOORS(PWModelTable, table, Trigger, trigger),
    CHILD_LIST_DOORS(PWModelTable, table, Rule, rule),
    CHILD_LIST_DOORS(PWModelView, view, Rule, rule),

    // The plain builders of entries, given a column that is not in their table's list.
    {"PWModelIndex::addModelIndexField(PWModelField*, PWModelFieldOrder, int, std::string, "
     "PWModelIndexFieldNullsOrder)",
     PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return built(d, d.mine.index->addModelIndexField(s.column)); }},
    {"PWModelUnique::addModelUniqueField(PWModelField*, PWModelFieldOrder, std::string)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The constraint is alive and the order and last string carry nothing special, so the
         // column alone is to blame. `mine.unique` need not be a child of `mine.table`; that does
         // not matter here, since a stranger's column is in no table that `own` holds.
         return built(d, d.mine.unique->addModelUniqueField(s.column, PWModelFieldOrderNone, ""));
     }},
    {"PWModelExclude::addModelExcludeElement(PWModelField*, std::string)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return built(d, d.mine.exclude->addModelExcludeElement(s.column, "=")); }},
    {"PWModelTrigger::addModelTriggerField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return built(d, d.mine.trigger->addModelTriggerField(s.column)); }},
    {"PWModelRelation::addSourceField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         d.mine.relation->addSourceField(s.column);
         d.mine.relation->addTargetField(s.column);
         return d.own->getLastStatus();
     }},
    {"PWModelRelation::addTargetField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.relation->addTargetField(s.column); }); }},
    // The plain removals of entries, handed one that is not theirs.
    {"PWModelIndex::delModelIndexField(PWModelIndexField*)", PWStatusModelIndexFieldError,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.index->delModelIndexField(s.indexColumn); }); }},
    {"PWModelUnique::delModelUniqueField(const PWModelUniqueField*)", PWStatusModelUniqueFieldError,
     [](Doors& d, const Objects& s) {
         // `Objects` has no member for the entries of a constraint, so one is taken from the
         // stranger's own constraint. It is fetched before the recorded call, and is null for the
         // null stranger, which must be refused with the same status as an entry of somebody
         // else's constraint.
         const auto* entry = firstEntry(s.unique, &PWModelUnique::modelUniqueFieldAtIndex);
         // The deletion returns nothing, so `recorded` runs it and then reads the last status of
         // `own`. The lambda captures by reference, which is fine because it is called before
         // `recorded` returns.
         return recorded(d, [&] { d.mine.unique->delModelUniqueField(entry); });
     }},
    {"PWModelExclude::delModelExcludeElement(const PWModelExcludeElement*)", PWStatusModelExcludeElementError,
     [](Doors& d, const Objects& s) {
         // The same approach as for unique constraints: the entry is a real element of another
         // exclude constraint, so a deletion that trusted the pointer without looking it up in its
         // own list would show up as a missing refusal or a changed model.
         const auto* entry = firstEntry(s.exclude, &PWModelExclude::modelExcludeElementAtIndex);
         return recorded(d, [&] { d.mine.exclude->delModelExcludeElement(entry); });
     }},
    {"PWModelTrigger::delModelTriggerField(const PWModelTriggerField*)", PWStatusModelTriggerFieldError,
     [](Doors& d, const Objects& s) {
         // A trigger's entry is a `PWModelTriggerField` and not the column itself, so `s.column`
         // would not fit the parameter. Relations differ: their removals, a little further down,
         // take the column directly.
         const auto* entry = firstEntry(s.trigger, &PWModelTrigger::modelTriggerFieldAtIndex);
         return recorded(d, [&] { d.mine.trigger->delModelTriggerField(entry); });
     }},
    {"PWModelRelation::delSourceField(const PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.relation->delSourceField(s.column); }); }},
    {"PWModelRelation::delTargetField(const PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.relation->delTargetField(s.column); }); }},
    {"PWModelPrimaryKey::setModelFieldPrimaryKey(PWModelField*, int, bool)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The key is taken from a live table, so the key itself is in order and the refusal has
         // to be about the column. Where the key's table is the stranger, the rows further down
         // expect `PWStatusModelPrimaryKeyError` instead.
         return d.mine.table->getModelPrimaryKey()->setModelFieldPrimaryKey(s.column, 0, true);
     }},

    // A table, handed a child.
    {"PWModelTable::cmdDeleteModelField(PWModelField*, bool, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdDeleteModelField(s.column, true); }},
    {"PWModelTable::cmdMoveModelField(PWModelField*, int, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdMoveModelField(s.column, 0); }},
    {"PWModelTable::cmdDeleteModelIndex(PWModelIndex*, CMDList*)", PWStatusModelIndexNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdDeleteModelIndex(s.index); }},
    {"PWModelTable::cmdDeleteModelUnique(PWModelUnique*, CMDList*)", PWStatusModelUniqueNotExist,
     [](Doors& d, const Objects& s) { return d.mine.unique->getModelTable()->cmdDeleteModelUnique(s.unique); }},
    {"PWModelTable::cmdDeleteModelCheck(PWModelCheck*, CMDList*)", PWStatusModelCheckNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdDeleteModelCheck(s.check); }},
    {"PWModelTable::cmdDeleteModelExclude(PWModelExclude*, CMDList*)", PWStatusModelExcludeNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdDeleteModelExclude(s.exclude); }},
    {"PWModelTable::cmdDeleteModelRule(PWModelRule*, CMDList*)", PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) { return d.mine.rule->getModelTable()->cmdDeleteModelRule(s.rule); }},
    {"PWModelTable::cmdDeleteModelTrigger(PWModelTrigger*, CMDList*)", PWStatusModelTriggerNotExist,
     [](Doors& d, const Objects& s) { return d.mine.trigger->getModelTable()->cmdDeleteModelTrigger(s.trigger); }},
    {"PWModelTable::cmdSetModelDBSchema(PWModelDBSchema*, CMDList*)", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdSetModelDBSchema(s.schema); }, true, kNamedColumns},
    {"PWModelView::cmdSetModelDBSchema(PWModelDBSchema*, CMDList*)", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdSetModelDBSchema(s.schema); }, true, kNamedColumns},
    {"PWModelPrimaryKey::cmdSetModelFieldPrimaryKey(PWModelField*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // This command has two overloads, and a row is matched by its full parameter list. The
         // call without the bool and the one with it therefore need a row each; dropping one would
         // leave its declaration without a case.
         return d.mine.table->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(s.column);
     }},
    {"PWModelPrimaryKey::cmdSetModelFieldPrimaryKey(PWModelField*, bool, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The explicit true selects the overload with the bool. Without it the call would be the
         // same as in the row above, and this row's name would no longer describe what runs.
         return d.mine.table->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(s.column, true);
     }},
    {"PWModelView::cmdUpdateModelField(std::string, std::string, PWModelObject*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdUpdateModelField("x", "total", s.table); }},
    {"PWModelView::cmdUpdateModelTable(PWModelObject*, std::string, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdUpdateModelTable(s.table, "customer"); }},
    {"PWModelView::cmdUpdateModelSchema(PWModelObject*, std::string, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdUpdateModelSchema(s.table, "elsewhere"); }},
    {"PWModelView::cmdUpdateReferences(const PWModelObject&, const plotweave::FormerName&, CMDList*)",
     PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         // The parameter is a reference, so the pointer is dereferenced before the call. That is
         // undefined for null, which is why the row is limited to `kNamedColumns`, the list
         // without the null stranger. Widening the list would break the test before the method
         // could answer.
         return d.mine.view->cmdUpdateReferences(*s.table, {"t", "", false});
     },
     true, kNamedColumns},
    {"PWModelView::cmdDeleteModelRule(PWModelRule*, CMDList*)", PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdDeleteModelRule(s.rule); }},

    // A definition of values only may come from any column, check or rule, of whichever model; none is no definition.
    {"PWModelField::cmdSetModelField(const PWModelField*, CMDList*)", PWStatusModelFieldError,
     [](Doors& d, const Objects& s) { return d.mine.column->cmdSetModelField(s.column); }, true, kNoDefinition},
    {"PWModelCheck::cmdSetModelCheck(const PWModelCheck*, CMDList*)", PWStatusModelCheckError,
     [](Doors& d, const Objects& s) { return d.mine.check->cmdSetModelCheck(s.check); }, true, kNoDefinition},
    {"PWModelRule::cmdSetModelRule(const PWModelRule*, CMDList*)", PWStatusModelRuleError,
     [](Doors& d, const Objects& s) { return d.mine.rule->cmdSetModelRule(s.rule); }, true, kNoDefinition},
    {"PWModelField::setModelField(const PWModelField*)", PWStatusModelFieldError,
     [](Doors& d, const Objects& s) { return d.mine.column->setModelField(s.column); }, true, kNoDefinition},
    {"PWModelCheck::setModelCheck(const PWModelCheck*)", PWStatusModelCheckError,
     [](Doors& d, const Objects& s) { return d.mine.check->setModelCheck(s.check); }, true, kNoDefinition},
    {"PWModelRule::setModelRule(const PWModelRule*)", PWStatusModelRuleError,
     [](Doors& d, const Objects& s) { return d.mine.rule->setModelRule(s.rule); }, true, kNoDefinition},
    // So may the column that a script compares with.
    {"PWModelField::needDropMariaDB(PWSQL&, PWModelField*, bool*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The script object exists only to fill the parameter; nothing is read from it
         // afterwards. It is a named local because the parameter is a non-const reference, which
         // cannot bind to a temporary.
         PWSQL sql(0, {}, "");
         // The method answers a bool, so a refusal shows in two places: the answer must be false,
         // and the reason must be recorded in `own`. A plain false alone could also mean that no
         // drop is needed, so the row goes on to return the recorded status.
         EXPECT_FALSE(d.mine.column->needDropMariaDB(sql, s.column, nullptr));
         return d.own->getLastStatus();
     },
     true, kNoDefinition},
    {"PWModelField::needDropMSSQL(PWSQL&, PWModelField*, const std::set<PWModelObjectProperty>&)",
     PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         PWSQL sql(0, {}, "");
         // The empty braces pass an empty set of properties, and the column to compare with is
         // null, as `kNoDefinition` holds only that stranger. A column of another model is a
         // legitimate thing to compare with and so is not listed.
         EXPECT_FALSE(d.mine.column->needDropMSSQL(sql, s.column, {}));
         return d.own->getLastStatus();
     },
     true, kNoDefinition},

    // A definition that names a column which the object's table does not hold.
    {"PWModelPrimaryKey::cmdSetModelPrimaryKey(const PWModelPrimaryKey*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The key is alive and the definition names a column of another table. The definition is
         // a temporary that is destroyed at the end of the full expression, so the raw pointer
         // stays valid for the call but must not be stored by it.
         return d.mine.table->getModelPrimaryKey()->cmdSetModelPrimaryKey(
             definitionNaming<PWModelPrimaryKey>(d.mine, s).get());
     },
     true, kKeyColumns},
    {"PWModelIndex::cmdSetModelIndex(const PWModelIndex*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The index is held by the model, so it gets past the check on itself, and the column
         // named inside the definition is what must be refused. The row near the end that calls
         // the same command on a stranger expects `PWStatusModelIndexNotExist` instead; the two
         // statuses keep the two faults apart.
         return d.mine.index->cmdSetModelIndex(definitionNaming<PWModelIndex>(d.mine, s).get());
     },
     true, kNamedColumns},
    {"PWModelUnique::cmdSetModelUnique(const PWModelUnique*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // `kNamedColumns` includes the column taken out by a step, unlike the key's list. A
         // constraint that kept such a column would point to something held only by the history,
         // which is why the case is repeated after that history is cleared.
         return d.mine.unique->cmdSetModelUnique(definitionNaming<PWModelUnique>(d.mine, s).get());
     },
     true, kNamedColumns},
    {"PWModelExclude::cmdSetModelExclude(const PWModelExclude*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // The template argument has to be written out, because `definitionNaming` takes only two
         // `Objects` and the kind of definition cannot be deduced from them.
         return d.mine.exclude->cmdSetModelExclude(definitionNaming<PWModelExclude>(d.mine, s).get());
     },
     true, kNamedColumns},
    {"PWModelTrigger::cmdSetModelTrigger(const PWModelTrigger*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // Both sets of objects are passed: `d.mine` supplies what the working copy is made from,
         // and `s` supplies the column that it is to name.
         return d.mine.trigger->cmdSetModelTrigger(definitionNaming<PWModelTrigger>(d.mine, s).get());
     },
     true, kNamedColumns},
    {"PWModelRelation::cmdSetModelRelation(const PWModelRelation*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         // A relation's definition has the stranger written into its column list, since the
         // relation's own methods for adding a column refuse it. The command therefore has to
         // check the columns it reads from a definition and cannot count on the definition having
         // been built through those methods.
         return d.mine.relation->cmdSetModelRelation(definitionNaming<PWModelRelation>(d.mine, s).get());
     },
     true, kNamedColumns},

    // Called on what the model does not hold.
    {"PWModelObject::cmdRename(const char*, const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdRename("zz", nullptr); }, kItself},
    {"PWModelObject::cmdChangeComment(const char*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdChangeComment("gone"); }, kItself},
    {"PWModelObject::cmdRename(const char*, const char*, CMDList*)", PWStatusModelIndexFieldError,
     [](Doors&, const Objects& s) { return s.indexColumn->cmdRename("zz", nullptr); }, kItself},
    {"PWModelField::cmdSetModelField(const PWModelField*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return setItself(s.column, &PWModelField::cmdSetModelField); }, kItself},
    {"PWModelField::cmdSetModelFieldType(const char*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdSetModelFieldType("text"); }, kItself},
    {"PWModelField::cmdSetModelFieldLength(int, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdSetModelFieldLength(7); }, kItself},
    {"PWModelField::cmdSetModelFieldDecimal(int, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdSetModelFieldDecimal(3); }, kItself},
    {"PWModelField::cmdRenameModelField(const char*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdRenameModelField("zz"); }, kItself},
    {"PWModelField::cmdSetModelFieldPrimaryKey(CMDList*)", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdSetModelFieldPrimaryKey(); }, kItself},
    {"PWModelField::cmdSetModelFieldPrimaryKey(bool, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdSetModelFieldPrimaryKey(true); }, kItself},
    {"PWModelField::cmdConvertModelFieldToDatabaseType(DatabaseType, DatabaseType, CMDList*)",
     PWStatusModelFieldNotExist,
     [](Doors&,
        const Objects&
            s) { return s.column->cmdConvertModelFieldToDatabaseType(DatabaseTypePostgreSQL, DatabaseTypeSQLServer); },
     kItself},
    {"PWModelTable::cmdCreateModelField(PWModelField**, const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelField(nullptr, "zz"); }, kItself},
    {"PWModelTable::cmdCreateModelIndex(PWModelIndex**, const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelIndex(nullptr, "ix_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelUnique(PWModelUnique**, const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelUnique(nullptr, "uq_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelCheck(PWModelCheck**, const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelCheck(nullptr, "ck_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelExclude(PWModelExclude**, const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelExclude(nullptr, "ex_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelRule(PWModelRule**, const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelRule(nullptr, "ru_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelTrigger(PWModelTrigger**, const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelTrigger(nullptr, "tr_zz"); }, kItself},
    // Handed their own children, which the model no longer holds with them.
    {"PWModelTable::cmdMoveModelField(PWModelField*, int, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdMoveModelField(s.table->modelFieldAtIndex(0), 0); }, kItself},
    {"PWModelTable::cmdDeleteModelField(PWModelField*, bool, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdDeleteModelField(s.table->modelFieldAtIndex(0), true); },
     kItself},
    {"PWModelTable::cmdDeleteModelIndex(PWModelIndex*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.index->getModelTable()->cmdDeleteModelIndex(s.index); }, kItself},
    {"PWModelTable::cmdDeleteModelUnique(PWModelUnique*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.unique->getModelTable()->cmdDeleteModelUnique(s.unique); }, kItself},
    {"PWModelTable::cmdDeleteModelCheck(PWModelCheck*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.check->getModelTable()->cmdDeleteModelCheck(s.check); }, kItself},
    {"PWModelTable::cmdDeleteModelExclude(PWModelExclude*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.exclude->getModelTable()->cmdDeleteModelExclude(s.exclude); }, kItself},
    {"PWModelTable::cmdDeleteModelRule(PWModelRule*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.rule->getModelTable()->cmdDeleteModelRule(s.rule); }, kItself},
    {"PWModelTable::cmdDeleteModelTrigger(PWModelTrigger*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.trigger->getModelTable()->cmdDeleteModelTrigger(s.trigger); }, kItself},
    {"PWModelPrimaryKey::cmdSetModelFieldPrimaryKey(PWModelField*, CMDList*)", PWStatusModelPrimaryKeyError,
     [](Doors&, const Objects& s) {
         // The column is the table's own first one, so it does belong with the key. What fails is
         // the key, whose table the model does not hold, hence the key's status and not the one
         // for a missing column. The call assumes that the stranger's table has at least one
         // column.
         return s.table->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(s.table->modelFieldAtIndex(0));
     },
     kItself},
    {"PWModelPrimaryKey::cmdSetModelFieldPrimaryKey(PWModelField*, bool, CMDList*)", PWStatusModelPrimaryKeyError,
     [](Doors&, const Objects& s) {
         // The overload with the bool, here with false where the row for a live key uses true. The
         // state of the key's table must decide before the value does: even a request that might
         // change nothing has to be refused.
         return s.table->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(s.table->modelFieldAtIndex(0), false);
     },
     kItself},
    {"PWModelTable::cmdSetPrimaryKeyName(const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetPrimaryKeyName("pk_zz"); }, kItself},
    {"PWModelTable::cmdSetModelDBSchema(PWModelDBSchema*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return s.table->cmdSetModelDBSchema(d.mine.schema); }, kItself},
    {"PWModelTable::cmdSetModelDBSchema(const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetModelDBSchema("elsewhere"); }, kItself},
    // Each form of setting an option, with a value that the table does not have.
    {"PWModelTable::cmdSetTableOption(bool, long long, std::string, bool, PWModelObjectProperty, CMDList*)",
     PWStatusModelTableNotExist,
     [](Doors&,
        const Objects& s) { return s.table->cmdSetTableOption(false, 0, "base", false, PropertyTableInheritFrom); },
     kItself},
    {"PWModelTable::cmdSetTableOption(bool, PWModelObjectProperty, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetTableOption(true, PropertyTableUnlogged); }, kItself},
    {"PWModelTable::cmdSetTableOption(long long, PWModelObjectProperty, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetTableOption(9LL, PropertyTableMaxRows); }, kItself},
    {"PWModelTable::cmdSetTableOption(int, PWModelObjectProperty, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetTableOption(9, PropertyTableMaxRows); }, kItself},
    {"PWModelTable::cmdSetTableOption(std::string, PWModelObjectProperty, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetTableOption(std::string("fast"), PropertyTableTablespace); },
     kItself},
    {"PWModelTable::cmdSetTableOption(const char*, PWModelObjectProperty, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetTableOption("fast", PropertyTableTablespace); }, kItself},
    {"PWModelTable::cmdAddTableOption(std::string, PWModelObjectProperty, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdAddTableOption("base", PropertyTableInheritFrom); }, kItself},
    {"PWModelTable::cmdClearTableOption(PWModelObjectProperty, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdClearTableOption(PropertyTableInheritFrom); }, kItself},
    {"PWModelTable::cmdSetTableType(const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetTableType("heap"); }, kItself},
    {"PWModelTable::cmdSetCharset(const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetCharset("latin1"); }, kItself},
    {"PWModelTable::cmdSetCollation(const char*, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetCollation("C"); }, kItself},
    {"PWModelTable::cmdSetAutoIncValue(long long, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetAutoIncValue(9); }, kItself},
    {"PWModelTable::cmdSetIdentitySeed(long long, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetIdentitySeed(9); }, kItself},
    {"PWModelTable::cmdSetIdentityInc(long long, CMDList*)", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetIdentityInc(9); }, kItself},
    {"PWModelPrimaryKey::cmdSetModelPrimaryKey(const PWModelPrimaryKey*, CMDList*)", PWStatusModelPrimaryKeyError,
     [](Doors&, const Objects& s) {
         // `setItself` deduces `Object` from the key and from the member pointer, and the two must
         // agree. The copy it makes names the key's own columns, so the status for the key, and
         // not one for a column, is expected.
         return setItself(s.table->getModelPrimaryKey(), &PWModelPrimaryKey::cmdSetModelPrimaryKey);
     },
     kItself},
    {"PWModelIndex::cmdSetModelIndex(const PWModelIndex*, CMDList*)", PWStatusModelIndexNotExist,
     [](Doors&, const Objects& s) { return setItself(s.index, &PWModelIndex::cmdSetModelIndex); }, kItself},
    {"PWModelUnique::cmdSetModelUnique(const PWModelUnique*, CMDList*)", PWStatusModelUniqueNotExist,
     [](Doors&, const Objects& s) { return setItself(s.unique, &PWModelUnique::cmdSetModelUnique); }, kItself},
    {"PWModelCheck::cmdSetModelCheck(const PWModelCheck*, CMDList*)", PWStatusModelCheckNotExist,
     [](Doors&, const Objects& s) { return setItself(s.check, &PWModelCheck::cmdSetModelCheck); }, kItself},
    {"PWModelExclude::cmdSetModelExclude(const PWModelExclude*, CMDList*)", PWStatusModelExcludeNotExist,
     [](Doors&, const Objects& s) { return setItself(s.exclude, &PWModelExclude::cmdSetModelExclude); }, kItself},
    {"PWModelRule::cmdSetModelRule(const PWModelRule*, CMDList*)", PWStatusModelRuleNotExist,
     [](Doors&, const Objects& s) { return setItself(s.rule, &PWModelRule::cmdSetModelRule); }, kItself},
    {"PWModelTrigger::cmdSetModelTrigger(const PWModelTrigger*, CMDList*)", PWStatusModelTriggerNotExist,
     [](Doors&, const Objects& s) { return setItself(s.trigger, &PWModelTrigger::cmdSetModelTrigger); }, kItself},
    {"PWModelRelation::cmdSetModelRelation(const PWModelRelation*, CMDList*)", PWStatusModelRelationNotExist,
     [](Doors&, const Objects& s) { return setItself(s.relation, &PWModelRelation::cmdSetModelRelation); }, kItself},
    {"PWModelRelation::cmdSetCardinality(bool, PWCardinality, CMDList*)", PWStatusModelRelationNotExist,
     [](Doors&, const Objects& s) { return s.relation->cmdSetCardinality(true, PWCardinalityMany); }, kItself},
    {"PWModelView::cmdSetModelDBSchema(PWModelDBSchema*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return s.view->cmdSetModelDBSchema(d.mine.schema); }, kItself},
    {"PWModelView::cmdSetModelDBSchema(const char*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdSetModelDBSchema("elsewhere"); }, kItself},
    {"PWModelView::cmdSetSelectSQL(std::string, CMDList*)", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdSetSelectSQL("SELECT 1"); }, kItself},
    {"PWModelView::cmdCreateModelRule(PWModelRule**, const char*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdCreateModelRule(nullptr, "ru_zz"); }, kItself},
    {"PWModelView::cmdUpdateReferences(const PWModelObject&, const plotweave::FormerName&, CMDList*)",
     PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return s.view->cmdUpdateReferences(*d.mine.table, {"customer", "shop", true}); },
     kItself},
    {"PWModelView::cmdUpdateModelField(std::string, std::string, PWModelObject*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return s.view->cmdUpdateModelField("x", "total", d.mine.table); }, kItself},
    {"PWModelView::cmdUpdateModelTable(PWModelObject*, std::string, CMDList*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return s.view->cmdUpdateModelTable(d.mine.table, "customer"); }, kItself},
    {"PWModelView::cmdUpdateModelSchema(PWModelObject*, std::string, CMDList*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return s.view->cmdUpdateModelSchema(d.mine.table, "elsewhere"); }, kItself},
    {"PWModelView::cmdDeleteModelRule(PWModelRule*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) {
         // `front` on an empty container is undefined, so a view without rules hands over null.
         // Either way the status for the view is expected, so the view has to be checked before
         // its argument: on a live view the same null must give `PWStatusModelRuleNotExist`, as an
         // earlier row demands.
         return s.view->cmdDeleteModelRule(s.view->getRules()->empty() ? nullptr : s.view->getRules()->front());
     },
     kItself},
    {"PWModelView::cmdUpdateModelSchemaSelf(std::string, CMDList*)", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdUpdateModelSchemaSelf("elsewhere"); }, kItself},
};

// `registerDoors` passes the table on after entering it for the completeness check, so a table
// that is left out of such a line would neither run nor count. The cases point into `kModelDoors`
// itself, not into a copy of it.
INSTANTIATE_TEST_SUITE_P(Model, DoorTest, testing::ValuesIn(casesOf(registerDoors(kModelDoors))), nameOfCase);

/// The model that stands for the stranger: none, or the other open one.
PWModel* modelOf(Doors& d, const Objects& s) {
    // The stranger is recognized by address, not by its contents, so `s` must be the very object
    // inside `d`; a copy of `theirs` would give null. The taken-out and never-added strangers give
    // null too, so rows that use this should list only the null and the foreign one.
    return &s == &d.theirs ? d.other.get() : nullptr;
}

/// The paper that stands for the stranger: none, or the other model's, which is a value that this model copies.
const PWPaper* paperOf(Doors& d, const Objects& s) {
    // The same address test as in `modelOf`. The paper belongs to the other model, so `other`
    // still has to be open when this is called; the pointer is used at once and not kept.
    return &s == &d.theirs ? d.other->getPaper() : nullptr;
}

// The setters of a paper need two rows each, because a row has a single expected status: null is
// refused, while another model's paper succeeds. This list serves the refusing rows.
const std::vector<Stranger> kNoModel = {Stranger::Null};
// Serves the rows where success is expected. `restorePaper` appears only with this list, since it
// takes a reference and `paperOf` gives null for the other stranger, which must not be
// dereferenced.
const std::vector<Stranger> kOtherModel = {Stranger::Foreign};

// A paper is a value: this model takes a copy of another's, and keeps nothing of it, so another model's paper, alike
// this one's, changes nothing.
const std::vector<Door> kHandedAModelDoors = {
    {"PWModel::setPaper(const PWPaper*)", PWStatusPaperMarginsTooLarge,
     [](Doors& d, const Objects& s) { return d.own->setPaper(paperOf(d, s)); }, true, kNoModel},
    {"PWModel::setPaper(const PWPaper*)", PWStatusSuccess,
     [](Doors& d, const Objects& s) { return d.own->setPaper(paperOf(d, s)); }, true, kOtherModel},
    {"PWModel::cmdSetPage(const PWPaper*)", PWStatusPaperMarginsTooLarge,
     [](Doors& d, const Objects& s) { return d.own->cmdSetPage(paperOf(d, s)); }, true, kNoModel},
    {"PWModel::cmdSetPage(const PWPaper*)", PWStatusSuccess,
     [](Doors& d, const Objects& s) { return d.own->cmdSetPage(paperOf(d, s)); }, true, kOtherModel},
    {"PWModel::restorePaper(const PWPaper&)", PWStatusSuccess,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.own->restorePaper(*paperOf(d, s)); }); }, true,
     kOtherModel},
    // Another model is the copy's target by design; none is no target.
    {"PWModel::saveLoadToModel(PWModel*, PWModelLevel, DatabaseType, ServerEdition, int)",
     PWStatusModelInvalidFileFormat,
     [](Doors& d, const Objects& s) {
         // `modelOf` gives null here, as the row lists only that stranger. Level, database type
         // and edition are ordinary, so the missing target is what the status stands for. A model
         // handed itself as the target is tried in a separate test at the end.
         return d.own->saveLoadToModel(modelOf(d, s), PWModelLevelPhysical, DatabaseTypeMySQL, ServerEditionOrdinary,
                                       0);
     },
     true, kNoModel},
    // A relation reads its tables from the record's names in its own model, and in no other.
    {"PWModelRelation::load(const GModelRelation*, PWModel*)",
     PWStatusModelInvalidFileFormat,
     [](Doors& d, const Objects& s) {
         // The record is filled from the live relation, so its names can be resolved in `own`. A
         // refusal by `load` then comes from the model it is handed and not from a faulty record.
         GModelRelation record;
         // Checked separately because a failed save would leave a poor record, and the refusal
         // below would then prove nothing about the model argument.
         EXPECT_EQ(d.mine.relation->save(&record), PWStatusSuccess);
         // Remembered before the load, to be compared with afterwards. The two models have the
         // same design, so the record's names could well be found in the other one; only comparing
         // pointers shows that the relation did not move to a table of the same name there.
         PWModelTable* const source = d.mine.relation->getSourceTable();
         const PWStatus status = d.mine.relation->load(&record, modelOf(d, s));
         // A refused load must leave the relation as it was. If it had swapped the source for a
         // table of `other`, the relation would point to freed memory as soon as that model is
         // closed.
         EXPECT_EQ(d.mine.relation->getSourceTable(), source);
         return status;
     },
     true,
     {Stranger::Null, Stranger::Foreign}},
};

// The prefix differs from that of the first table because the instantiations of one test suite
// need distinct names. Cases expecting success run through the same `DoorTest` as the refusals, so
// for them too the history and saved bytes must stay unchanged.
INSTANTIATE_TEST_SUITE_P(HandedAModel, DoorTest, testing::ValuesIn(casesOf(registerDoors(kHandedAModelDoors))),
                         nameOfCase);

/// A definition holds values only, so another model's column, check or rule may be one: this model takes the values,
/// and keeps nothing of the other.
TEST(ModelDoors, ADefinitionOfValuesMayComeFromAnotherModel) {
    Doors d;
    // The two models start with the same design, so values copied between them would make no
    // visible difference. These three changes give the other model values that can be recognized
    // later, and plain setters are used, so no step of `own` is involved.
    d.theirs.column->setType("varchar");
    d.theirs.check->setExpression("total > 7");
    d.theirs.rule->setCondition("false");
    // The models may already have steps from being set up, so the count is taken as a base and
    // only the difference is checked. It is read before the first command.
    const int steps = d.own->getUndoCount();
    EXPECT_EQ(d.mine.column->cmdSetModelField(d.theirs.column), PWStatusSuccess);
    EXPECT_EQ(d.mine.check->cmdSetModelCheck(d.theirs.check), PWStatusSuccess);
    EXPECT_EQ(d.mine.rule->cmdSetModelRule(d.theirs.rule), PWStatusSuccess);
    // Closing the other model before the values are read is the point of the test: a command that
    // kept a pointer to the definition would now read freed memory. After this line the pointers
    // in `d.theirs` dangle, so nothing below may use them.
    d.other.reset();
    // Each of the three commands must leave one step: with 4 steps at the start, 7 are expected. A
    // total of 4 would mean that the commands changed the model without a way to undo them.
    EXPECT_EQ(d.own->getUndoCount(), steps + 3);
    // `EXPECT_STREQ` compares the characters; `EXPECT_EQ` on C strings would compare addresses and
    // so would not show whether the text was copied.
    EXPECT_STREQ(d.mine.column->getType(), "varchar");
    EXPECT_EQ(d.mine.check->getExpression(), "total > 7");
    EXPECT_EQ(d.mine.rule->getCondition(), "false");
    GModel record;
    // Saving reads through the model once more after the other one is gone, so it also covers what
    // the three getters do not look at.
    EXPECT_EQ(d.own->save(record), PWStatusSuccess);
}

// The lookups answer an index and no status, so they have no rows in the tables above. This test
// covers them with the same four strangers.
TEST(ModelDoors, AGetterAnswersNoneForAStranger) {
    Doors doors;
    for (Stranger stranger : {Stranger::Null, Stranger::Foreign, Stranger::TakenOut, Stranger::NeverAdded}) {
        const Objects& s = doors.of(stranger);
        // For the null stranger all members of `s` are null, so this also checks that looking up
        // null gives -1. For the foreign one, a table of the same design must not be taken for the
        // own one: the lookup goes by identity, not by name.
        EXPECT_EQ(doors.own->indexOfModelObject(s.table), -1);
        EXPECT_EQ(doors.own->indexOfModelObject(s.view), -1);
        // A column is looked up in its table, not in the model, so -1 here says only that this
        // table does not list it. That holds for the column that a step took out as well.
        EXPECT_EQ(doors.mine.table->indexOfModelField(s.column), -1);
    }
}

// The tables above refuse objects that are not the model's. Here the object is the model's own and
// the request is what cannot be met, so other statuses apply, and the call must still leave
// nothing to undo.
TEST(ModelDoors, ARefusalOfAnObjectItHoldsIsRecordedWithoutAStep) {
    Doors doors;
    const int steps = doors.own->getUndoCount();
    // Checks the returned and the recorded status separately, as a command could return a refusal
    // without recording it. The command runs while the argument is evaluated, before the body, so
    // the step count read inside is the one after the call.
    const auto expectRefused = [&](PWStatus refusal, PWStatus status) {
        EXPECT_EQ(status, refusal);
        EXPECT_EQ(doors.own->getLastStatus(), refusal);
        EXPECT_EQ(doors.own->getUndoCount(), steps);
        // Resets the status between calls, so that the refusal recorded by one cannot pass for
        // that of the next. The loop below needs this, as its three calls expect the same status.
        doors.own->succeed();
    };
    // An index column has no name of its own to change.
    expectRefused(PWStatusModelIndexFieldError, doors.mine.indexColumn->cmdRename("zz", nullptr));
    // Places run from 0 to the count less one, so the count itself is the first that is too large.
    // With 3 columns the loop tries 3, 99 and -1: just past the end, far past it, and below the
    // start.
    const int columns = doors.mine.table->numberOfModelFields();
    for (int place : {columns, 99, -1}) {
        // The column belongs to the table, so the status is `PWStatusModelFieldError` for the
        // place and not `PWStatusModelFieldNotExist`, which the tables expect for a column that is
        // not the table's.
        expectRefused(PWStatusModelFieldError, doors.mine.table->cmdMoveModelField(doors.mine.column, place));
    }
}

TEST(ModelDoors, ACopyIntoNoModelIsRefused) {
    Doors doors;
    // The cast gives both entries the type `PWModel*`; a bare `nullptr` has a type of its own, and
    // the list's element type could not be deduced. The second target is the source itself, which
    // counts as no target either.
    for (PWModel* target : {static_cast<PWModel*>(nullptr), doors.own.get()}) {
        // Clears the status first, so that the second round cannot pass on the refusal that the
        // first one recorded.
        doors.own->succeed();
        EXPECT_EQ(doors.own->saveLoadToModel(target, PWModelLevelPhysical, DatabaseTypeMySQL, ServerEditionOrdinary, 0),
                  PWStatusModelInvalidFileFormat);
        EXPECT_EQ(doors.own->getLastStatus(), PWStatusModelInvalidFileFormat);
        // The refused copy asked for MySQL, so a model that had been converted on the way, above
        // all when it is its own target, would no longer answer PostgreSQL here.
        EXPECT_EQ(doors.own->getDatabaseType(), DatabaseTypePostgreSQL);
    }
}

}  // namespace
}  // namespace plotweave::test
