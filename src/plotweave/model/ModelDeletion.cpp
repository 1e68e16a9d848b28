// Deleting the tables, views, schemas and relations of a model, with all that hangs on them.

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

/// Appends the commands of a cascade to the caller's list. Without a list they are never undone: the history lets its
/// steps go, and keeps them, with what they took out, until it is next cleared.
PWStatus handOver(PWModel& model, const CMDList& cascade, CMDList* commands) {
    if (!commands) {
        for (CMDBase* command : cascade) model.getUndoManager()->retireCommand(command);
        return PWStatusSuccess;
    }
    commands->insert(commands->end(), cascade.begin(), cascade.end());
    return PWStatusSuccess;
}

}  // namespace

PWStatus PWModel::deleteModelTable(PWModelTable* table, CMDList* commands) {
    if (auto status = requireOwn(*this, table, PWModelObjectTypeTable); failed(status)) return status;
    if (auto status = takeModelObject(table); failed(status)) return status;
    const std::vector<PWModelRelation*> relations = relationsOf(table);
    CMDList cascade;
    // Each relation, and then the boxes.
    cascade.reserve(relations.size() + 1);
    for (PWModelRelation* relation : relations) {
        const int position = indexOfModelRelation(relation);
        takeModelObject(relation);
        redrawSourceTable(relation);
        record<CMDDeleteModelObject>(this, &cascade, relation, position, nullptr);
    }
    removeBoxes(table, cascade);
    return handOver(*this, cascade, commands);
}

PWStatus PWModel::deleteModelView(PWModelView* view, CMDList* commands) {
    if (auto status = requireOwn(*this, view, PWModelObjectTypeView); failed(status)) return status;
    if (auto status = takeModelObject(view); failed(status)) return status;
    CMDList cascade;
    removeBoxes(view, cascade);
    return handOver(*this, cascade, commands);
}

PWStatus PWModel::removeModelAndDiagramRelations(PWModelRelation* relation, CMDList* commands) {
    if (auto status = requireOwn(*this, relation, PWModelObjectTypeRelation); failed(status)) return status;
    if (auto status = takeModelObject(relation); failed(status)) return status;
    CMDList cascade;
    removeConnectors(relation, cascade);
    return handOver(*this, cascade, commands);
}

PWStatus PWModel::deleteModelDBSchema(PWModelDBSchema* schema, CMDList*) {
    if (auto status = requireOwn(*this, schema, PWModelObjectTypeDBSchema); failed(status)) return status;
    // One that still holds a table or view is refused.
    return removeModelObject(schema);
}

PWStatus PWModel::cmdDeleteModelTable(PWModelTable* table, CMDList* commands) {
    if (auto status = requireOwn(*this, table, PWModelObjectTypeTable); failed(status)) return status;
    CommandCollector steps(this);
    // Not as a move, which would turn "a.t" in a view into "t": that may be another table.
    cmdLeaveSchema(*table, steps.list());
    const int position = indexOfModelTable(table);
    deleteModelTable(table, steps.list());
    steps.commitAs<CMDDeleteModelObject>(commands, table, position);
    flushActiveDiagram();
    return PWStatusSuccess;
}

PWStatus PWModel::cmdDeleteModelView(PWModelView* view, CMDList* commands) {
    if (auto status = requireOwn(*this, view, PWModelObjectTypeView); failed(status)) return status;
    CommandCollector steps(this);
    cmdLeaveSchema(*view, steps.list());
    const int position = indexOfModelView(view);
    deleteModelView(view, steps.list());
    steps.commitAs<CMDDeleteModelObject>(commands, view, position);
    flushActiveDiagram();
    return PWStatusSuccess;
}

PWStatus PWModel::cmdDeleteModelRelation(PWModelRelation* relation, CMDList* commands) {
    if (auto status = requireOwn(*this, relation, PWModelObjectTypeRelation); failed(status)) return status;
    CommandCollector steps(this);
    const int position = indexOfModelRelation(relation);
    if (auto status = removeModelAndDiagramRelations(relation, steps.list()); failed(status)) return status;
    redrawSourceTable(relation);
    return steps.commitAs<CMDDeleteModelObject>(commands, relation, position);
}

PWStatus PWModel::cmdDeleteModelDBSchema(PWModelDBSchema* schema, CMDList* commands) {
    if (auto status = requireOwn(*this, schema, PWModelObjectTypeDBSchema); failed(status)) return status;
    const int position = indexOfModelDBSchema(schema);
    if (auto status = deleteModelDBSchema(schema, nullptr); failed(status)) return status;
    return record<CMDDeleteModelObject>(this, commands, schema, position, nullptr);
}
