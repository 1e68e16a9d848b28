#include "plotweave/model/SchemaMove.h"

#include <string>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/Children.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PlainChanges.h"
#include "plotweave/model/commands/TableCommands.h"
#include "plotweave/model/commands/ViewCommands.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/FormerName.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/model/view/ViewConnectors.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {
namespace {

PWModelView* asView(PWModelObject& object) {
    return object.getObjectType() == PWModelObjectTypeView ? static_cast<PWModelView*>(&object) : nullptr;
}

/// Changes only the link. Returns the schema that the object has left.
PWModelDBSchema* cmdRelink(PWModelObject& object, PWModelDBSchema* schema, CMDList* commands) {
    PWModelDBSchema* oldSchema = schemaOf(object);
    if (PWModelView* view = asView(object)) {
        SchemaLink::store(*view, schema);
        record<CMDSetModelViewDBSchema>(object.getModel(), commands, view, oldSchema, schema);
    } else {
        auto* table = static_cast<PWModelTable*>(&object);
        SchemaLink::store(*table, schema);
        record<CMDSetModelTableDBSchema>(object.getModel(), commands, table, oldSchema, schema);
    }
    return oldSchema;
}

/// Keeps every SELECT meaning what it meant, and renews the connectors of the views concerned.
void cmdUpdateViews(PWModelObject& object, const FormerName& former, CMDList* commands) {
    PWModel& model = *object.getModel();
    PWModelView* movedView = asView(object);
    if (movedView) movedView->cmdUpdateModelSchemaSelf(former.schemaName, commands);
    model.cmdUpdateModelViews(&object, former, commands);
    // What its own bare names read has moved with it.
    if (movedView) model.cmdUpdateDiagramViewRelations(movedView, commands);
}

PWStatus cmdDeleteIfEmpty(PWModelDBSchema* schema, CMDList* commands) {
    if (!schema || schema->getTableCount() > 0) return PWStatusSuccess;
    return schema->getModel()->cmdDeleteModelDBSchema(schema, commands);
}

/// The kinds of child whose names some databases hold across a schema.
constexpr PWModelObjectType kChildrenNamedInSchema[] = {
    PWModelObjectTypeIndex,    PWModelObjectTypeUnique,  PWModelObjectTypeCheck, PWModelObjectTypeExclude,
    PWModelObjectTypeRelation, PWModelObjectTypeTrigger, PWModelObjectTypeRule,
};

}  // namespace

/// The first of the object and its children whose name would be taken in that schema, by the rule that each one's
/// creation follows, or null. Those that go with it are in no one's way there but those of a schema of their own,
/// which stay where they are.
const PWModelObject* nameTakenInSchema(PWModelObject& object, const char* schemaName) {
    const PWModel& model = *object.getModel();
    const std::string schema = textOrEmpty(schemaName);
    if (findClash(model, {object.getObjectType(), object.nameText(), "", schema, &object})) return &object;
    for (const PWModelObjectType kind : kChildrenNamedInSchema) {
        for (const PWModelObject* child : childrenOf(object, kind)) {
            // A child without a name is no name in the way.
            if (child->nameText().empty()) continue;
            if (findClash(model, {kind, child->nameText(), object.nameText(), schema, child})) return child;
        }
    }
    return nullptr;
}

namespace {

PWStatus refuseTakenName(PWModelObject& object, const char* schemaName) {
    const PWModelObject* taken = nameTakenInSchema(object, schemaName);
    return taken ? object.getModel()->fail(PWStatusNameUsedByOtherObject, taken->getName()) : PWStatusSuccess;
}

}  // namespace

std::string describeSchemaMove(const char* key, const PWModelObject& object, const PWModelDBSchema* oldSchema,
                               const PWModelDBSchema* newSchema) {
    const auto nameOf = [](const PWModelDBSchema* schema) { return schema ? schema->nameText().c_str() : "default"; };
    return object.getModel()->getLocalizedString(key, object.nameText().c_str(), nameOf(oldSchema), nameOf(newSchema));
}

PWStatus setSchemaOf(PWModelObject& object, PWModelDBSchema* schema) {
    // A schema of another model is refused as one that the object may not keep.
    const bool asksName =
        schema != schemaOf(object) && object.isInModel() && (!schema || schema->getModel() == object.getModel());
    if (asksName) {
        if (auto status = refuseTakenName(object, schema ? schema->getName() : nullptr); failed(status)) return status;
    }
    const FormerName former{object.nameText(), object.getModelDBSchemaName()};
    const bool moves = schema != schemaOf(object);
    PWModelView* view = asView(object);
    const PWStatus status =
        view ? SchemaLink::store(*view, schema) : SchemaLink::store(static_cast<PWModelTable&>(object), schema);
    if (failed(status)) return status;
    followViewTextsOf(object, former);
    // A step recorded before a move that no step makes could take out the schema that the object now lies in.
    if (moves) letStepsGoAfterPlainChange(object);
    return PWStatusSuccess;
}

PWStatus cmdMoveToSchema(PWModelObject& object, PWModelDBSchema* schema, const std::string& formerName,
                         CMDList* commands) {
    if (schema == schemaOf(object)) return object.getModel()->succeed();
    if (schema) {
        if (auto status = requireOwn(*object.getModel(), schema, PWModelObjectTypeDBSchema); failed(status)) {
            return status;
        }
    }
    if (auto status = refuseTakenName(object, schema ? schema->getName() : nullptr); failed(status)) return status;
    const FormerName former{formerName, object.getModelDBSchemaName()};
    CommandCollector steps(object.getModel());
    PWModelDBSchema* oldSchema = cmdRelink(object, schema, steps.list());
    cmdUpdateViews(object, former, steps.list());
    if (auto status = cmdDeleteIfEmpty(oldSchema, steps.list()); failed(status)) return status;
    steps.commit(commands);
    return object.getModel()->succeed();
}

PWStatus cmdMoveToNamedSchema(PWModelObject& object, const char* schemaName, const std::string& formerName,
                              CMDList* commands) {
    PWModel& model = *object.getModel();
    if (isSchemaNamed(schemaOf(object), schemaName)) return PWStatusSuccess;
    if (auto status = refuseTakenName(object, schemaName); failed(status)) return status;
    if (pwEmptyString(schemaName)) return cmdMoveToSchema(object, nullptr, formerName, commands);
    PWModelDBSchema* target = model.modelDBSchemaWithName(schemaName);
    if (target) return cmdMoveToSchema(object, target, formerName, commands);

    CommandCollector steps(&model);
    if (auto status = model.cmdCreateModelDBSchema(&target, schemaName, steps.list()); failed(status)) return status;
    if (auto status = cmdMoveToSchema(object, target, formerName, steps.list()); failed(status)) return status;
    return steps.commit(commands, steps.list()->back()->getDescription());
}

void cmdEnterSchema(PWModelObject& object, const char* schemaName, CMDList* commands) {
    if (pwEmptyString(schemaName)) return;
    PWModel& model = *object.getModel();
    PWModelDBSchema* schema = model.modelDBSchemaWithName(schemaName);
    if (!schema) model.cmdCreateModelDBSchema(&schema, schemaName, commands);
    cmdRelink(object, schema, commands);
    model.succeed();
}

void cmdLeaveSchema(PWModelObject& object, CMDList* commands) {
    cmdDeleteIfEmpty(cmdRelink(object, nullptr, commands), commands);
}

}  // namespace plotweave
