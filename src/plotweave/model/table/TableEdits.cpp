// The undoable edits of a table's children and schema.

#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/SchemaMove.h"
#include "plotweave/model/commands/ChildCommands.h"
#include "plotweave/model/commands/ColumnCommands.h"
#include "plotweave/model/commands/TableCommands.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

// Runs the plain create method handed in as a member pointer, then records a Command for the new
// child, so the undoable and the plain creation share one set of checks. The table's model is used
// from the first line on, which is why the callers test requireInModel before they come here.
// `out` may be null, and it is written after the step is recorded, so a refused creation leaves
// the caller's pointer as it was.
template <class Command, class Child>
PWStatus cmdCreate(PWModelTable* table, PWStatus (PWModelTable::*create)(Child**, const char*), Child** out,
                   const char* name, CMDList* commands) {
    // The guard is a named local so that it lasts until the function returns and covers both the
    // creation and the recording; an unnamed temporary would end on this line.
    const PWUndoManager::StepInProgress step(table->getModel());
    // A local takes the new child because `out` may be null while the command needs the pointer in
    // either case.
    Child* child = nullptr;
    if (auto status = (table->*create)(&child, name); failed(status)) return status;
    record<Command>(table->getModel(), commands, table, child);
    if (out) *out = child;
    return table->getModel()->succeed();
}

// Takes the child out through the plain remove method and then records where it stood. `position`
// is a parameter because it has to be worked out before the removal: a child at place 2 is passed
// with 2, while a search made after the removal would no longer find it in the list. The child
// pointer goes into the command after the removal, so a remove method used here must not destroy
// the object.
template <class Command, class Child>
PWStatus cmdDelete(PWModelTable* table, PWStatus (PWModelTable::*remove)(Child*), Child* child, int position,
                   CMDList* commands) {
    // The callers look up the position before the remove method has accepted the child, so the
    // number means something only once this call has succeeded. A refusal returns here and records
    // nothing.
    if (auto status = (table->*remove)(child); failed(status)) return status;
    record<Command>(table->getModel(), commands, table, child, position);
    return table->getModel()->succeed();
}

}  // namespace

PWStatus PWModelTable::cmdCreateModelField(PWModelField** out, const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // A null name is the default one; the plain `createModelField` asks any other.
    return cmdCreate<CMDCreateModelField>(this, &PWModelTable::createModelField, out, name, commands);
}
PWStatus PWModelTable::cmdCreateModelIndex(PWModelIndex** out, const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdCreate<CMDCreateModelIndex>(this, &PWModelTable::createModelIndex, out, name, commands);
}
PWStatus PWModelTable::cmdCreateModelUnique(PWModelUnique** out, const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdCreate<CMDCreateModelUnique>(this, &PWModelTable::createModelUnique, out, name, commands);
}
PWStatus PWModelTable::cmdCreateModelCheck(PWModelCheck** out, const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdCreate<CMDCreateModelCheck>(this, &PWModelTable::createModelCheck, out, name, commands);
}
PWStatus PWModelTable::cmdCreateModelExclude(PWModelExclude** out, const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdCreate<CMDCreateModelExclude>(this, &PWModelTable::createModelExclude, out, name, commands);
}
PWStatus PWModelTable::cmdCreateModelRule(PWModelRule** out, const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdCreate<CMDCreateModelRule>(this, &PWModelTable::createModelRule, out, name, commands);
}
PWStatus PWModelTable::cmdCreateModelTrigger(PWModelTrigger** out, const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdCreate<CMDCreateModelTrigger>(this, &PWModelTable::createModelTrigger, out, name, commands);
}

PWStatus PWModelTable::cmdDeleteModelIndex(PWModelIndex* index, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // The index lookup is an argument, so it is finished before cmdDelete starts to remove
    // anything. The other delete methods rely on the same order.
    return cmdDelete<CMDDeleteModelIndex>(this, &PWModelTable::removeModelIndex, index, indexOfModelIndex(index),
                                          commands);
}
PWStatus PWModelTable::cmdDeleteModelUnique(PWModelUnique* unique, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdDelete<CMDDeleteModelUnique>(this, &PWModelTable::removeModelUnique, unique, indexOfModelUnique(unique),
                                           commands);
}
PWStatus PWModelTable::cmdDeleteModelCheck(PWModelCheck* check, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdDelete<CMDDeleteModelCheck>(this, &PWModelTable::removeModelCheck, check, indexOfModelCheck(check),
                                          commands);
}
PWStatus PWModelTable::cmdDeleteModelExclude(PWModelExclude* exclude, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdDelete<CMDDeleteModelExclude>(this, &PWModelTable::removeModelExclude, exclude,
                                            indexOfModelExclude(exclude), commands);
}
PWStatus PWModelTable::cmdDeleteModelRule(PWModelRule* rule, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdDelete<CMDDeleteModelRule>(this, &PWModelTable::removeModelRule, rule, indexOfModelRule(rule), commands);
}
PWStatus PWModelTable::cmdDeleteModelTrigger(PWModelTrigger* trigger, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdDelete<CMDDeleteModelTrigger>(this, &PWModelTable::removeModelTrigger, trigger,
                                            indexOfModelTrigger(trigger), commands);
}

// Moves a column to a place that a column already holds. In a table of three columns the places 0
// to 2 are accepted and 3 is refused, so 3 cannot be used to mean the end.
PWStatus PWModelTable::cmdMoveModelField(PWModelField* field, int position, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = requireOwn(*this, field); failed(status)) return status;
    // A place outside the table would make a step that does nothing.
    if (!modelFieldAtIndex(position)) return fail(PWStatusModelFieldError);
    // Read before the move, since afterwards the lookup would give the new place. Moving the first
    // of three columns to the end records 0 as the old place and 2 as the new one.
    const int oldPosition = indexOfModelField(field);
    if (auto status = moveModelField(field, position); failed(status)) return status;
    record<CMDMoveModelField>(getModel(), commands, this, field, oldPosition, position);
    return succeed();
}

// The shared schema move does the work and gets the command list, so nothing is recorded here. It
// is also handed the table's present name.
PWStatus PWModelTable::cmdSetModelDBSchema(PWModelDBSchema* schema, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdMoveToSchema(*this, schema, nameText(), commands);
}

// Takes the schema by name instead of by object. Both overloads accept a pointer first, so a bare
// nullptr is ambiguous and a caller has to give it a type.
PWStatus PWModelTable::cmdSetModelDBSchema(const char* schemaName, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdMoveToNamedSchema(*this, schemaName, nameText(), commands);
}
