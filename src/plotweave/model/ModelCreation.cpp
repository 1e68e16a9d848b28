// Creating the tables, views, schemas and relations of a model.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelBuilding.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/SchemaMove.h"
#include "plotweave/model/commands/RegistryCommands.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// Makes an object whose name the caller has asked; `out` is null unless the model took it.
template <class Object, class... Arguments>
PWStatus create(PWModel& model, Object** out, Arguments&&... arguments) {
    Object* object = nullptr;
    const PWStatus status = ModelBuilding::make(model, &object, std::forward<Arguments>(arguments)...);
    if (out) *out = object;
    return status;
}

/// A plain builder, which asks the name as load does.
template <class Object>
PWStatus createNamed(PWModel& model, Object** out, std::string name) {
    if (out) *out = nullptr;
    auto object = std::make_unique<Object>(&model, std::move(name));
    if (auto status = model.addModelObject(object.get()); failed(status)) return status;
    if (out) *out = object.get();
    static_cast<void>(object.release());
    return PWStatusSuccess;
}

template <class Object>
PWStatus cmdCreateInSchema(PWModel& model, Object** out, std::string name, const char* schemaName, CMDList* commands) {
    const PWModelObjectType kind =
        std::is_same_v<Object, PWModelTable> ? PWModelObjectTypeTable : PWModelObjectTypeView;
    // The rule of the plain builders and load, asked in the schema that the object is to enter.
    if (auto status = rules::registryName(model, kind, name, pwToString(schemaName), nullptr); failed(status)) {
        return status == PWStatusNameUsedByOtherObject ? PWStatusModelObjectAlreadyExist : rules::ask(model, status);
    }
    // The new object only passes through the schemaless namespace: no name that was taken before becomes free.
    ModelIndex::Numbering numbering = ModelIndex::of(model).numbering();
    Object* object = nullptr;
    if (auto status = create(model, &object, std::move(name)); failed(status)) return status;
    CommandCollector steps(&model);
    steps.add<CMDCreateModelObject>(object, nullptr);
    cmdEnterSchema(*object, schemaName, steps.list());
    ModelIndex::of(model).numbering() = std::move(numbering);
    if (out) *out = object;
    return steps.commit(commands);
}

}  // namespace

PWStatus PWModel::createModelTable(PWModelTable** out, std::string name) {
    return createNamed(*this, out, std::move(name));
}

PWStatus PWModel::createModelView(PWModelView** out, std::string name) {
    return createNamed(*this, out, std::move(name));
}

PWStatus PWModel::createModelDBSchema(PWModelDBSchema** out, std::string name) {
    return createNamed(*this, out, std::move(name));
}

PWStatus PWModel::createModelAndDiagramRelations(PWModelRelation** out, const char* name,
                                                 std::vector<PWDiagramRelation*>* connectors, PWModelTable* source,
                                                 PWModelTable* target, bool uniqueName, CMDList* commands) {
    const bool ownSource = isOwn(*this, source, PWModelObjectTypeTable);
    if (!ownSource || !isOwn(*this, target, PWModelObjectTypeTable)) {
        const std::string label =
            relationLabel(pwToString(name), source ? source->nameText() : "", target ? target->nameText() : "");
        return fail(ownSource ? PWStatusModelRelationTarTableNotExist : PWStatusModelRelationSrcTableNotExist,
                    label.c_str());
    }
    const std::string tableName = source->nameText();
    const std::string schemaName = source->getModelDBSchemaName();
    std::string chosen = pwToString(name);
    if (!name) {
        chosen = getNewRelationName(schemaName, source, target);
    } else if (uniqueName) {
        chosen = getAvailableRelationName(chosen, "_", tableName, schemaName);
    }
    // The test that rename asks, and by which load renames: a name held by another object of the key's namespace (in
    // some databases a check, a table or a trigger) would not come back from the file. The diagram of a live database
    // shows whatever the database holds.
    if (m_modelType == PWModelTypeDocument && !chosen.empty()) {
        if (auto status = rules::relationName(*this, chosen, tableName, schemaName, nullptr); failed(status)) {
            return fail(status, chosen.c_str());
        }
    }

    PWModelRelation* relation = nullptr;
    if (auto status = create(*this, &relation, std::move(chosen), source, target); failed(status)) return status;
    if (out) *out = relation;
    if (auto status = createConnectors(relation, connectors, commands); failed(status)) return status;
    // A step recorded before could take out a table that the relation names.
    if (!commands) m_undoManager->forgetStepsAfterPlainChange();
    return succeed();
}

PWStatus PWModel::cmdCreateModelTable(PWModelTable** out, const char* name, const char* schemaName, CMDList* commands) {
    return cmdCreateInSchema(*this, out, name ? name : getNewTableName(pwToString(schemaName)), schemaName, commands);
}

PWStatus PWModel::cmdCreateModelView(PWModelView** out, const char* name, const char* schemaName, CMDList* commands) {
    return cmdCreateInSchema(*this, out, name ? name : getNewViewName(pwToString(schemaName)), schemaName, commands);
}

PWStatus PWModel::cmdCreateModelDBSchema(PWModelDBSchema** out, const char* name, CMDList* commands) {
    if (!name) return PWStatusModelDBSchemaAlreadyExist;
    // The rule of the plain builders and load.
    if (auto status = rules::registryName(*this, PWModelObjectTypeDBSchema, name, name, nullptr); failed(status)) {
        return status == PWStatusNameUsedByOtherObject ? PWStatusModelDBSchemaAlreadyExist : rules::ask(*this, status);
    }
    PWModelDBSchema* schema = nullptr;
    if (auto status = create(*this, &schema, name); failed(status)) return status;
    if (out) *out = schema;
    return record<CMDCreateModelObject>(this, commands, schema, nullptr);
}

PWStatus PWModel::cmdCreateModelRelation(PWModelRelation** out, const char* name,
                                         std::vector<PWDiagramRelation*>* connectors, PWModelTable* source,
                                         PWModelTable* target, bool uniqueName, CMDList* commands) {
    CommandCollector steps(this);
    PWModelRelation* relation = nullptr;
    const PWStatus status =
        createModelAndDiagramRelations(&relation, name, connectors, source, target, uniqueName, steps.list());
    if (failed(status)) return status;
    if (out) *out = relation;
    const PWStatus recorded = steps.commitAs<CMDCreateModelObject>(commands, relation);
    flushActiveDiagram();
    return recorded;
}
