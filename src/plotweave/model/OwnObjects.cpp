#include "plotweave/model/OwnObjects.h"

#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {

PWStatus missingStatus(PWModelObjectType kind) {
    switch (kind) {
        case PWModelObjectTypeTable: return PWStatusModelTableNotExist;
        case PWModelObjectTypeView: return PWStatusModelViewNotExist;
        case PWModelObjectTypeRelation: return PWStatusModelRelationNotExist;
        case PWModelObjectTypeDBSchema: return PWStatusModelDBSchemaNotExist;
        case PWModelObjectTypePrimaryKey: return PWStatusModelPrimaryKeyError;
        case PWModelObjectTypeIndex: return PWStatusModelIndexNotExist;
        case PWModelObjectTypeIndexField: return PWStatusModelIndexFieldError;
        case PWModelObjectTypeUnique: return PWStatusModelUniqueNotExist;
        case PWModelObjectTypeUniqueField: return PWStatusModelUniqueFieldError;
        case PWModelObjectTypeCheck: return PWStatusModelCheckNotExist;
        case PWModelObjectTypeExclude: return PWStatusModelExcludeNotExist;
        case PWModelObjectTypeExcludeElement: return PWStatusModelExcludeElementError;
        case PWModelObjectTypeRule: return PWStatusModelRuleNotExist;
        case PWModelObjectTypeTrigger: return PWStatusModelTriggerNotExist;
        case PWModelObjectTypeTriggerField: return PWStatusModelTriggerFieldError;
        case PWModelObjectTypeField: return PWStatusModelFieldNotExist;
    }
    return PWStatusModelFieldNotExist;
}

namespace {

/// That of the object, or else of its nearest container that has one: an entry of a constraint has none of its own.
PWModel* modelOf(const PWModelObject& object) {
    const PWModelObject* holder = &object;
    while (!holder->getModel() && holder->getContainer()) holder = holder->getContainer();
    return holder->getModel();
}

/// The table or view that a child of one was made for.
const PWModelObject* ownerOf(const PWModelObject& child) {
    switch (child.getObjectType()) {
        case PWModelObjectTypeField: return static_cast<const PWModelField&>(child).getModelTable();
        case PWModelObjectTypeIndex: return static_cast<const PWModelIndex&>(child).getModelTable();
        case PWModelObjectTypeRule: return static_cast<const PWModelRule&>(child).getModelObject();
        case PWModelObjectTypeUnique:
        case PWModelObjectTypeCheck:
        case PWModelObjectTypeExclude:
        case PWModelObjectTypeTrigger: return static_cast<const Constraint&>(child).getModelTable();
        default: return nullptr;
    }
}

/// Where an object stands towards its model.
enum class Standing {
    InModel,     ///< In the model's lists, or in those of an object that is.
    HeldByStep,  ///< Taken out by a step of the history, itself or with the table or view whose lists hold it.
    Loose,       ///< Neither: built and never added, let go by a plain remove, or a definition.
};

Standing standingOf(const PWModelObject& object) {
    if (object.isInModel()) return Standing::InModel;
    const PWModelObject* holder = &object;
    // A table keeps its key outside any list.
    if (object.getObjectType() == PWModelObjectTypePrimaryKey) {
        if (const PWModelTable* table = static_cast<const PWModelPrimaryKey&>(object).getModelTable()) holder = table;
    }
    for (; holder; holder = holder->getContainer()) {
        if (holder->isHeldByStep()) return Standing::HeldByStep;
    }
    return object.isHeldByStep() ? Standing::HeldByStep : Standing::Loose;
}

}  // namespace

bool mayKeep(const PWModelObject& holder, const PWModelObject& object) {
    switch (standingOf(holder)) {
        case Standing::InModel: return standingOf(object) == Standing::InModel;
        case Standing::HeldByStep: return standingOf(object) != Standing::Loose;
        // What the model may take over must not lean on what the history frees; a definition of no model joins none.
        case Standing::Loose: return !modelOf(holder) || standingOf(object) != Standing::HeldByStep;
    }
    return false;
}

PWStatus refuse(const PWModelObject& object, PWStatus status) {
    PWModel* model = modelOf(object);
    return model ? model->fail(status) : status;
}

PWStatus requireInModel(const PWModelObject& object) {
    // An object of no model has no views to rewrite and no history to record in: its command decides alone.
    if (object.isInModel() || !modelOf(object)) return PWStatusSuccess;
    return refuse(object, missingStatus(object.getObjectType()));
}

bool isOwn(const PWModel& model, const PWModelObject* object, PWModelObjectType kind) {
    return object && object->getObjectType() == kind && object->getModel() == &model && object->isInModel();
}

PWStatus requireOwn(PWModel& model, const PWModelObject* object, PWModelObjectType kind) {
    return isOwn(model, object, kind) ? PWStatusSuccess : model.fail(missingStatus(kind));
}

PWStatus requireOwnReference(const PWModelObject& receiver, const PWModelObject* object, PWModelObjectType kind,
                             bool mayBeNull) {
    if (!object && mayBeNull) return PWStatusSuccess;
    const PWModel* model = modelOf(receiver);
    const bool nameable =
        object && object->getObjectType() == kind && model && object->getModel() == model && mayKeep(receiver, *object);
    return nameable ? PWStatusSuccess : refuse(receiver, missingStatus(kind));
}

namespace {

/// Whether the model holds `named`, or it is null.
PWStatus requireHeld(PWModel& model, const PWModelObject* named, PWModelObjectType kind) {
    return named ? requireOwn(model, named, kind) : PWStatusSuccess;
}

/// Whether the model holds each column of a relation's list; a null entry names none.
PWStatus requireHeldColumns(PWModel& model, const std::vector<PWModelField*>& fields) {
    return requireOfEachColumn(
        fields, [&model](const PWModelField* field) { return requireHeld(model, field, PWModelObjectTypeField); });
}

/// Whether each column of the table's key and of its indexes' and constraints' entries is one in its list.
PWStatus requireListedColumns(PWModel& model, const PWModelTable& table) {
    const auto listed = [&](const PWModelField* field) {
        return isEntryColumn(&table, field) ? PWStatusSuccess : model.fail(missingStatus(PWModelObjectTypeField));
    };
    PWStatus status = requireOfEachColumn(*table.getModelPrimaryKey()->getModelFields(), listed);
    for (const PWModelIndex* index : *table.getIndexes()) {
        if (succeeded(status)) status = requireOfEachColumn(*index->getModelIndexFields(), listed);
    }
    for (const PWModelUnique* unique : *table.getUniques()) {
        if (succeeded(status)) status = requireOfEachColumn(*unique->getModelUniqueFields(), listed);
    }
    for (const PWModelExclude* exclude : *table.getExcludes()) {
        if (succeeded(status)) status = requireOfEachColumn(*exclude->getModelExcludeElements(), listed);
    }
    for (const PWModelTrigger* trigger : *table.getTriggers()) {
        if (succeeded(status)) status = requireOfEachColumn(*trigger->getModelTriggerFields(), listed);
    }
    return status;
}

}  // namespace

PWStatus requireJoinable(PWModel& model, const PWModelObject& object) {
    switch (object.getObjectType()) {
        case PWModelObjectTypeTable: {
            const auto& table = static_cast<const PWModelTable&>(object);
            const PWStatus status = requireHeld(model, table.getModelDBSchema(), PWModelObjectTypeDBSchema);
            return failed(status) ? status : requireListedColumns(model, table);
        }
        case PWModelObjectTypeView:
            return requireHeld(model, static_cast<const PWModelView&>(object).getModelDBSchema(),
                               PWModelObjectTypeDBSchema);
        case PWModelObjectTypeRelation: {
            const auto& relation = static_cast<const PWModelRelation&>(object);
            PWStatus status = requireHeld(model, relation.getSourceTable(), PWModelObjectTypeTable);
            if (succeeded(status)) status = requireHeld(model, relation.getTargetTable(), PWModelObjectTypeTable);
            if (succeeded(status)) status = requireHeldColumns(model, *relation.getSourceFields());
            if (succeeded(status)) status = requireHeldColumns(model, *relation.getTargetFields());
            return status;
        }
        default: return PWStatusSuccess;
    }
}

PWStatus requireOwnTableOrView(PWModel* model, const PWModelObject* object) {
    const bool isView = object && object->getObjectType() == PWModelObjectTypeView;
    const PWModelObjectType kind = isView ? PWModelObjectTypeView : PWModelObjectTypeTable;
    return model ? requireOwn(*model, object, kind) : missingStatus(kind);
}

PWStatus requireOwn(const PWModelObject& container, const PWModelObject* child, PWModelObjectType kind) {
    const bool own =
        child && child->getObjectType() == kind && child->getContainer() == &container && container.isInModel();
    return own ? PWStatusSuccess : refuse(container, missingStatus(kind));
}

bool isEntryColumn(const PWModelTable* table, const PWModelField* field) {
    return field && (!table || field->getContainer() == table);
}

bool isModelColumn(const PWModelObject& holder, const PWModelField* field) {
    return field && field->getModel() == holder.getModel() && mayKeep(holder, *field);
}

bool isColumnOf(const PWModelObject& holder, const PWModelTable* table, const PWModelField* field) {
    return field && (!table || field->getModelTable() == table) && mayKeep(holder, *field);
}

bool isEntryColumnOf(const PWModelObject* owner, const PWModelTable* table, const PWModelField* field) {
    // An entry of no index or constraint has no model either.
    if (!field || !owner) return true;
    if (table) return isColumnOf(*owner, table, field);
    return !owner->getModel() || isModelColumn(*owner, field);
}

bool isFreeChild(const PWModelObject& container, const PWModelObject* child) {
    return child && child->getModel() == container.getModel() && ownerOf(*child) == &container &&
           !child->getContainer() && !child->isHeldByStep();
}

PWStatus requireListed(const PWModelObject& owner, int position, PWModelObjectType kind) {
    return position >= 0 ? PWStatusSuccess : refuse(owner, missingStatus(kind));
}

PWStatus requireOwn(const PWModelTable& table, const PWModelField* field) {
    return requireOwn(table, field, PWModelObjectTypeField);
}

}  // namespace plotweave
