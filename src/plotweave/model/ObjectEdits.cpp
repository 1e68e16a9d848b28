// The undoable edits that every model object has.

#include <string>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/Renaming.h"
#include "plotweave/model/SchemaMove.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/commands/ObjectCommands.h"
#include "plotweave/model/view/FormerName.h"
#include "plotweave/model/view/ViewConnectors.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// The status with which a kind refuses a change that it cannot make.
PWStatus refusalOf(PWModelObjectType kind) {
    // There is no default case, so a kind that is not listed leaves the switch and gets the field
    // status below it.
    switch (kind) {
        case PWModelObjectTypeTable: return PWStatusModelTableNotExist;
        case PWModelObjectTypePrimaryKey: return PWStatusModelPrimaryKeyError;
        case PWModelObjectTypeRelation: return PWStatusModelRelationError;
        case PWModelObjectTypeIndex: return PWStatusModelIndexError;
        case PWModelObjectTypeIndexField: return PWStatusModelIndexFieldError;
        case PWModelObjectTypeUnique: return PWStatusModelUniqueError;
        case PWModelObjectTypeUniqueField: return PWStatusModelUniqueFieldError;
        case PWModelObjectTypeField: return PWStatusModelFieldError;
        case PWModelObjectTypeDBSchema: return PWStatusModelDBSchemaNotExist;
        case PWModelObjectTypeView: return PWStatusModelViewNotExist;
        case PWModelObjectTypeCheck: return PWStatusModelCheckError;
        case PWModelObjectTypeTrigger: return PWStatusModelTriggerError;
        case PWModelObjectTypeTriggerField: return PWStatusModelTriggerFieldError;
        case PWModelObjectTypeExclude: return PWStatusModelExcludeError;
        case PWModelObjectTypeExcludeElement: return PWStatusModelExcludeElementError;
        case PWModelObjectTypeRule: return PWStatusModelRuleError;
    }
    return PWStatusModelFieldError;
}

}  // namespace

// The object must be in a model, since the pointer is dereferenced unchecked; `cmdRename` tests
// that first. The object is changed before any step is recorded, so the steps describe a change
// already made and take the old state from `former`.
PWStatus plotweave::cmdRenameObject(PWModelObject& object, const std::string& newName, const std::string& newSchemaName,
                                    NameMatch match, CMDList* commands) {
    PWModel& model = *object.getModel();
    // Must be taken before the rename is applied: afterwards the object answers with its new name,
    // and the later comparisons, the move and the update of the views all need the old one.
    const FormerName former{object.nameText(), object.getModelDBSchemaName(), match == NameMatch::Exact};
    // Keeps a missing name apart from an empty one, so that the recorded step holds null for an
    // object that had no name.
    const bool wasNamed = object.getName() != nullptr;
    if (auto status = InPlaceRename::apply(object, newName.c_str(), newSchemaName.c_str()); failed(status))
        return status;

    const bool liesInSchema =
        object.getObjectType() == PWModelObjectTypeTable || object.getObjectType() == PWModelObjectTypeView;
    // Two tests, as a differing text need not mean another schema: for a table in "sales" asked
    // into "SALES", the texts differ, but where `hasName` takes both for one name the table stays.
    // `liesInSchema` has to come first, because `schemaOf` casts whatever is not a table to a
    // view.
    const bool moves =
        liesInSchema && newSchemaName != former.schemaName && !isSchemaNamed(schemaOf(object), newSchemaName.c_str());
    CommandCollector steps(&model);
    // Compared letter for letter, so "orders" to "Orders" is a rename step, while a mere change of
    // schema records none here and only the move below.
    if (newName != former.name) {
        steps.add<CMDRenameModelObject>(&object, wasNamed ? former.name.c_str() : nullptr, newName.c_str(),
                                        moves ? newSchemaName.c_str() : nullptr);
    }
    if (moves) {
        const PWStatus status = cmdMoveToNamedSchema(object, newSchemaName.c_str(), former.name, steps.list());
        // Returns before the commit, so the steps collected so far are not handed on to
        // `commands`.
        if (failed(status)) return status;
    } else if (liesInSchema) {
        model.cmdUpdateModelViews(&object, former, steps.list());
    } else if (object.getObjectType() == PWModelObjectTypeDBSchema) {
        // A text that names the schema keeps its former name, which may now be another's, or nobody's.
        cmdFollowAllViewTexts(model, steps.list());
    }
    steps.commit(commands);
    model.flushActiveDiagram();
    return model.succeed();
}

// A null argument keeps what the object has: `cmdRename("orders", nullptr)` on a table in "sales"
// asks for "orders" in "sales". If neither text differs, it succeeds without recording anything.
PWStatus PWModelObject::cmdRename(const char* newName, const char* newSchemaName, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const std::string schemaName = getModelDBSchemaName();
    const std::string name = newName ? newName : nameText();
    const std::string targetSchemaName = newSchemaName ? newSchemaName : schemaName;
    if (name == nameText() && targetSchemaName == schemaName) return succeed();
    // The history that would hold the rename is the model's.
    if (!m_model) return refuse(*this, refusalOf(m_objectType));
    // Undo puts back a name that a rename refuses, so only the rename asks.
    if (auto status = rules::ask(*m_model, rules::newChildName(m_objectType, name)); failed(status)) return status;
    // A field goes its own way with the name alone; the kinds handled below also pass their target
    // schema.
    if (m_objectType == PWModelObjectTypeField) {
        return static_cast<PWModelField*>(this)->cmdRenameModelField(name.c_str(), commands);
    }
    return cmdRenameObject(*this, name, targetSchemaName, NameMatch::ByCaseRule, commands);
}

PWStatus PWModelObject::cmdChangeComment(const char* comment, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (comment && m_comment == comment) return PWStatusSuccess;
    // Copied before `changeComment` overwrites it, as the recorded step needs the old text beside
    // the new.
    const OptionalText oldComment = m_comment;
    changeComment(comment);
    return record<CMDChangeModelObjectComment>(m_model, commands, this, textOrNull(oldComment), getComment());
}
