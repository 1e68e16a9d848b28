// How objects enter and leave a model's registries, and how they are found there.

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/Ranges.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"

using namespace plotweave;

namespace {

// Wraps the raw pointer in the `unique_ptr` that the registry takes, so from this call on the
// registry owns the object and the caller must not delete it. The cast is unchecked: the caller
// has to choose the registry by the object's type, as `restoreModelObject` does with its switch.
template <class Object>
void enter(OwningList<Object>& registry, PWModelObject* object, int position, ModelIndex& index) {
    // The slot is looked up after the insertion instead of being taken from `position`, which may
    // be -1 (`addModelObject` passes that) and so says nothing about the neighbours.
    const int at = registry.indexOf(registry.insert(std::unique_ptr<Object>(static_cast<Object*>(object)), position));
    // The index gets the neighbours on both sides as well as the object. For an object that landed
    // in slot 0, the first one asked for is `at(-1)`; for the last object, the second one lies
    // past the end.
    index.enter(*object, registry.at(at - 1), registry.at(at + 1));
}

/// Leaves the object to the caller; false when the registry does not hold it.
template <class Object>
bool leave(OwningList<Object>& registry, PWModelObject* object, ModelIndex& index) {
    // `release` gives up ownership without destroying the object, so it is still alive for the
    // index removal below and for a notification the caller sends afterwards. When nothing was
    // taken the index is left as it was.
    if (!registry.take(static_cast<Object*>(object)).release()) return false;
    index.remove(*object);
    return true;
}

/// Whether a registry holds objects of `kind`.
bool isRegistryKind(PWModelObjectType kind) {
    return kind == PWModelObjectTypeTable || kind == PWModelObjectTypeView || kind == PWModelObjectTypeRelation ||
           kind == PWModelObjectTypeDBSchema;
}

// Order matters, and an empty `start` fits any list: {a, b, c} starts with {a, b}, but {b, a} does
// not. The size test has to come first, since `std::equal` reads as many elements of `fields` as
// `start` has.
bool startsWith(const std::vector<PWModelField*>& fields, const std::vector<PWModelField*>& start) {
    return fields.size() >= start.size() && std::equal(start.begin(), start.end(), fields.begin());
}

/// A table keeps the lists of its own model's index, which another model must not answer with: null for such a table.
const PWModelTable* ownTable(const PWModel& model, const PWModelTable* table) {
    return table && table->getModel() == &model ? table : nullptr;
}

/// Whether the model holds a table or view in the schema, which the schema counts.
bool holdsTableOrView(const PWModelDBSchema& schema) {
    return schema.getTableCount() > 0;
}

}  // namespace

PWStatus PWModel::addModelObject(PWModelObject* object) {
    return insertModelObject(object, -1);
}

// The outcome of the join decides whether recorded undo steps survive: a refused object leaves
// them alone, while success drops them. Success also covers an object that the model already held.
PWStatus PWModel::insertModelObject(PWModelObject* object, int position) {
    const PWStatus status = joinModelObject(object, position, NameRules::Ask);
    // A step recorded before could take out what the object names, or put back an object of its name.
    if (succeeded(status)) m_undoManager->forgetStepsAfterPlainChange();
    return status;
}

// Runs every check before `restoreModelObject` touches a registry, so a refusal leaves registries
// and index unchanged and the object with its caller. The null test must stay first, because the
// next check already dereferences the object.
PWStatus PWModel::joinModelObject(PWModelObject* object, int position, NameRules names) {
    if (!object) return fail(PWStatusModelTableNotExist);
    // A child belongs in its table or view: no registry would own it.
    if (!isRegistryKind(object->getObjectType())) return fail(missingStatus(object->getObjectType()));
    // An object already held stays where it is and `position` is ignored. Going on would wrap the
    // same pointer in a second `unique_ptr`, and it would be destroyed twice.
    if (object->isInModel() && object->getModel() == this) return PWStatusSuccess;
    // Only an object made for this model may become the model's: another's would be owned twice, and so would one
    // that a step took out.
    if ((object->getModel() != this || object->isHeldByStep()) && isRegistryKind(object->getObjectType())) {
        return fail(missingStatus(object->getObjectType()));
    }
    if (auto status = requireJoinable(*this, *object); failed(status)) return status;
    // A file names a relation by both its tables. Load and paste fill them in from the entry; a host hands them over.
    if (names == NameRules::Ask && object->getObjectType() == PWModelObjectTypeRelation) {
        const auto& relation = static_cast<const PWModelRelation&>(*object);
        if (!relation.getSourceTable() || !relation.getTargetTable()) return fail(PWStatusModelTableNotExist);
    }
    // With any other value of `names`, neither the name nor a relation's two tables are checked,
    // and the caller answers for both.
    if (names == NameRules::Ask) {
        if (auto status = rules::joiningName(*this, *object); failed(status))
            return fail(status, object->nameText().c_str());
    }
    return restoreModelObject(object, position);
}

// Puts the object in the registry of its type without asking any rule: it must be non-null, made
// for this model and not yet held. Each notification follows `enter`, so a listener that looks the
// object up finds it in both the list and the index.
PWStatus PWModel::restoreModelObject(PWModelObject* object, int position) {
    switch (object->getObjectType()) {
        case PWModelObjectTypeTable:
            enter(m_tables, object, position, *m_index);
            notifyObjectListChanged({PWUpdateTableAdded, object});
            break;
        case PWModelObjectTypeView:
            enter(m_views, object, position, *m_index);
            notifyObjectListChanged({PWUpdateViewAdded, object});
            break;
        case PWModelObjectTypeRelation:
            enter(m_relations, object, position, *m_index);
            notifyObjectListChanged({PWUpdateRelationAdded});
            break;
        // A schema enters without a list notification, unlike the three kinds above.
        case PWModelObjectTypeDBSchema: enter(m_schemas, object, position, *m_index); break;
        default: break;
    }
    return PWStatusSuccess;
}

// Answers -1 for null, for an object of another model, for one not in the model, and for a child
// such as a column, which has no registry. The type switch is what makes each cast valid.
int PWModel::indexOfModelObject(const PWModelObject* object) const {
    if (!object || object->getModel() != this || !object->isInModel()) return -1;
    switch (object->getObjectType()) {
        case PWModelObjectTypeTable: return m_tables.indexOf(static_cast<const PWModelTable*>(object));
        case PWModelObjectTypeView: return m_views.indexOf(static_cast<const PWModelView*>(object));
        case PWModelObjectTypeRelation: return m_relations.indexOf(static_cast<const PWModelRelation*>(object));
        case PWModelObjectTypeDBSchema: return m_schemas.indexOf(static_cast<const PWModelDBSchema*>(object));
        default: return -1;
    }
}

// Checks that the model holds the object, then that nothing names it, and only then takes it out.
// A child object passes the first two checks, as neither covers its kind, and is refused in the
// default case of `takeModelObject`.
PWStatus PWModel::removeModelObject(PWModelObject* object) {
    if (!object) return fail(PWStatusModelTableNotExist);
    if (isRegistryKind(object->getObjectType()) && indexOfModelObject(object) < 0) {
        return fail(missingStatus(object->getObjectType()));
    }
    if (auto status = requireUnnamed(*object); failed(status)) return status;
    return takeModelObject(object);
}

// Sets the order in which things can be removed: diagram boxes and connectors first, then
// relations, then the tables they join, then the schema. A refusal is recorded through `fail`
// here, so callers only pass the status on.
PWStatus PWModel::requireUnnamed(const PWModelObject& object) {
    // A file names a table's or view's schema by the schema's own entry, a relation's tables by theirs, and a box or
    // connector its table, view or relation: without it, load would drop what names it.
    switch (object.getObjectType()) {
        case PWModelObjectTypeDBSchema:
            if (holdsTableOrView(static_cast<const PWModelDBSchema&>(object))) {
                return fail(PWStatusModelDBSchemaNotEmpty, object.nameText().c_str());
            }
            return PWStatusSuccess;
        case PWModelObjectTypeTable:
            // The `break` leaves the switch for the in-use failure at the end. A table without
            // relations falls through, since it must still be off every diagram, just like a view
            // or relation. `relationsOf` covers both ends, so a table that is only a target is
            // refused too.
            if (!relationsOf(static_cast<const PWModelTable*>(&object)).empty()) break;
            [[fallthrough]];
        case PWModelObjectTypeView:
        case PWModelObjectTypeRelation:
            if (!isShownOnDiagram(object)) return PWStatusSuccess;
            break;
        default: return PWStatusSuccess;
    }
    return fail(PWStatusModelObjectInUse, object.nameText().c_str());
}

// Does not ask whether the object is still named; `removeModelObject` does that first. On success
// the model no longer owns the object and the caller must keep or destroy it. The object is out of
// list and index when listeners hear of it, but its pointer is still valid during the call.
PWStatus PWModel::takeModelObject(PWModelObject* object) {
    switch (object->getObjectType()) {
        case PWModelObjectTypeTable:
            if (!leave(m_tables, object, *m_index)) return fail(PWStatusModelTableNotExist);
            notifyObjectListChanged({PWUpdateTableRemoved, object});
            break;
        case PWModelObjectTypeView:
            if (!leave(m_views, object, *m_index)) return fail(PWStatusModelViewNotExist);
            notifyObjectListChanged({PWUpdateViewRemoved, object});
            break;
        case PWModelObjectTypeRelation:
            if (!leave(m_relations, object, *m_index)) return fail(PWStatusModelRelationNotExist);
            notifyObjectListChanged({PWUpdateRelationRemoved});
            break;
        case PWModelObjectTypeDBSchema:
            if (!leave(m_schemas, object, *m_index)) return fail(PWStatusModelDBSchemaNotExist);
            break;
        // A column or another child is its owner's to take out: the model holds none in its lists.
        default: return fail(PWStatusModelTableNotExist);
    }
    return succeed();
}

void PWModel::delModelRelation(int index) {
    delModelRelation(m_relations.at(index));
}

void PWModel::delModelRelation(PWModelRelation* relation) {
    if (!relation || indexOfModelRelation(relation) < 0) {
        // Nothing is returned, so a refusal shows only in the status that `fail` records.
        // `requireUnnamed` records its own, which is why the branch below has no `else`.
        fail(PWStatusModelRelationNotExist);
    } else if (succeeded(requireUnnamed(*relation))) {
        leave(m_relations, relation, *m_index);
    }
}

int PWModel::indexOfModelTable(const PWModelTable* table) const {
    return m_tables.indexOf(table);
}

int PWModel::indexOfModelView(const PWModelView* view) const {
    return m_views.indexOf(view);
}

int PWModel::indexOfModelRelation(const PWModelRelation* relation) const {
    return m_relations.indexOf(relation);
}

int PWModel::indexOfModelDBSchema(const PWModelDBSchema* schema) const {
    return m_schemas.indexOf(schema);
}

// Takes ownership and keeps the schema alive outside `m_schemas`, so pointers to it stay valid
// while lookups in that registry do not meet it.
void PWModel::retireModelDBSchema(std::unique_ptr<PWModelObject> schema) {
    m_retiredSchemas.push_back(std::move(schema));
}

PWModelDBSchema* PWModel::modelDBSchemaWithName(const char* name) const {
    if (!name) return nullptr;
    // The index only supplies candidates; `hasName` decides, and the first candidate that passes
    // is the answer.
    for (PWModelObject* schema : m_index->named(PWModelObjectTypeDBSchema, name)) {
        if (schema->hasName(name)) return static_cast<PWModelDBSchema*>(schema);
    }
    return nullptr;
}

PWModelTable* PWModel::modelTableWithNameAndSchema(const char* name, const char* schemaName) const {
    return static_cast<PWModelTable*>(findInSchema(*this, PWModelObjectTypeTable, name, schemaName));
}

PWModelView* PWModel::modelViewWithNameAndSchema(const char* name, const char* schemaName) const {
    return static_cast<PWModelView*>(findInSchema(*this, PWModelObjectTypeView, name, schemaName));
}

PWModelRelation* PWModel::modelRelationWithNameTableAndSchema(const char* name, const char* tableName,
                                                              const char* schemaName) const {
    // Decides whether the source table is part of the relation's identity. PostgreSQL compares it
    // even when `tableName` is empty; SQLite compares it only when one is given, so an empty one
    // there searches across tables; other databases ignore it.
    const bool namedPerTable =
        m_databaseType == DatabaseTypePostgreSQL || (m_databaseType == DatabaseTypeSQLite && !pwEmptyString(tableName));
    for (PWModelObject* candidate : m_index->namedIn(PWModelObjectTypeRelation, TextView(name), TextView(schemaName))) {
        auto* relation = static_cast<PWModelRelation*>(candidate);
        const PWModelTable* source = relation->getSourceTable();
        // A relation without a source table matches only an empty `tableName`. On PostgreSQL, a
        // search for table "orders" skips a relation of that name whose source is "items".
        if (namedPerTable && !(source ? source->hasName(tableName) : pwEmptyString(tableName))) continue;
        if (relation->hasName(name) && isSchemaFoundAs(relation->getModelDBSchema(), schemaName)) return relation;
    }
    return nullptr;
}

// Field lists are compared as prefixes, each side on its own: a search with source fields {a} also
// finds a relation from {a, b}, and an empty list accepts any fields. The first match in the order
// of `relationsFrom` wins.
PWModelRelation* PWModel::modelRelationWithAllAttributes(const char* name, PWModelTable* source,
                                                         const std::vector<PWModelField*>& sourceFields,
                                                         PWModelTable* target,
                                                         const std::vector<PWModelField*>& targetFields) const {
    for (PWModelRelation* relation : relationsFrom(source)) {
        if (relation->getTargetTable() == target && relation->hasName(name) &&
            startsWith(*relation->getSourceFields(), sourceFields) &&
            startsWith(*relation->getTargetFields(), targetFields)) {
            return relation;
        }
    }
    return nullptr;
}

// Appends to `out` without clearing it, unlike `getModelRelationsWithSourceTable`, which replaces
// its content. A relation that has the field on both sides is added once.
void PWModel::getModelRelationsWithField(const PWModelField* field, std::vector<PWModelRelation*>& out) const {
    const PWModelTable* table = field ? field->getModelTable() : nullptr;
    const auto collect = [&](std::span<PWModelRelation* const> relations) {
        for (PWModelRelation* relation : relations) {
            if (contains(*relation->getSourceFields(), field) || contains(*relation->getTargetFields(), field)) {
                out.push_back(relation);
            }
        }
    };
    if (table) {
        // `relationsOf` returns a temporary vector, which lives until this call ends. The span
        // must therefore not be kept beyond `collect`; the relation pointers copied out of it may
        // be.
        collect(relationsOf(table));
    } else {
        // Without a table to narrow the search, every relation of the model is scanned.
        collect(getModelRelations());
    }
}

void PWModel::getModelRelationsWithSourceTable(const PWModelTable* table, std::vector<PWModelRelation*>& out) const {
    out = relationsFrom(table);
}

// Returns a reference to the index's list, not a copy. Copy it before a loop that adds, removes or
// reconnects relations, as those update the index.
const std::vector<PWModelRelation*>& PWModel::relationsFrom(const PWModelTable* table) const {
    return m_index->relationsFrom(ownTable(*this, table));
}

const std::vector<PWModelRelation*>& PWModel::relationsTo(const PWModelTable* table) const {
    return m_index->relationsTo(ownTable(*this, table));
}

// Merges the two lists in rank order, which needs both to be sorted by that same rank. A relation
// from a table to itself is in both lists but comes out once: ranks {1, 3} and {2, 3} give {1, 2,
// 3}.
std::vector<PWModelRelation*> PWModel::relationsOf(const PWModelTable* table) const {
    const auto& from = relationsFrom(table);
    const auto& to = relationsTo(table);
    std::vector<PWModelRelation*> relations;
    std::set_union(from.begin(), from.end(), to.begin(), to.end(), std::back_inserter(relations),
                   [](const auto* a, const auto* b) { return ModelIndex::rankOf(*a) < ModelIndex::rankOf(*b); });
    return relations;
}

// Has to follow a change of a relation's source or target table. Otherwise `relationsFrom` and
// `relationsTo` would keep answering for the old tables, and `requireUnnamed` would protect the
// wrong ones from removal.
void PWModel::relationEndsDidChange(PWModelRelation* relation) {
    // One of this model that it does not hold yet, or no longer, has no place in the index to move.
    if (failed(requireOwn(*this, relation, PWModelObjectTypeRelation))) return;
    m_index->updateEnds(*relation);
}
