/*
 * Takes objects out of the model and puts them back, for the undo and redo of a creation or
 * deletion. Execute and UnExecute both go through setPresent, then replay the sub-commands, then
 * redraw the source table if the object is a relation. Ownership follows presence: m_owned is set
 * while the command holds the object and null while the model does, whereas m_object points to it
 * throughout.
 */
#include "plotweave/model/commands/RegistryCommands.h"

#include <string>
#include <utility>

#include "plotweave/model/ModelObjectAccess.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"

namespace plotweave {
namespace {

struct Keys {
    const char* create;
    const char* remove;
};

// The object must belong to a model, as its level chooses between the physical and the other
// wording. A kind not listed gets two null keys, which describe turns into an empty text.
Keys keysFor(const PWModelObject& object) {
    const bool physical = object.getModel()->getModelLevel() == PWModelLevelPhysical;
    switch (object.getObjectType()) {
        case PWModelObjectTypeTable:
            if (physical) return {"PWCMDCreateModelTable", "PWCMDDeleteModelTable"};
            return {"PWCMDCreateModelEntity", "PWCMDDeleteModelEntity"};
        case PWModelObjectTypeRelation:
            if (physical) return {"PWCMDCreateModelForeignKey", "PWCMDDeleteModelForeignKey"};
            return {"PWCMDCreateModelRelation", "PWCMDDeleteModelRelation"};
        case PWModelObjectTypeView: return {"PWCMDCreateModelView", "PWCMDDeleteModelView"};
        case PWModelObjectTypeDBSchema: return {"PWCMDCreateModelDBSchema", "PWCMDDeleteModelDBSchema"};
        default: return {};
    }
}

std::string describe(Presence change, const PWModelObject& object) {
    const Keys keys = keysFor(object);
    const char* key = change == Presence::Added ? keys.create : keys.remove;
    return key ? object.getModel()->getLocalizedString(key, object.nameText().c_str()) : "";
}

bool isSchemaInUse(const PWModelObject& object) {
    return object.getObjectType() == PWModelObjectTypeDBSchema &&
           static_cast<const PWModelDBSchema&>(object).getTableCount() > 0;
}

}  // namespace

// A relation without a source table is passed over.
void redrawSourceTable(PWModelObject* relation) {
    if (relation->getObjectType() != PWModelObjectTypeRelation) return;
    PWModelTable* source = static_cast<PWModelRelation*>(relation)->getSourceTable();
    if (source) source->invalidateSurfaceInAllDiagrams();
}

// A creation finds its object in the model and is described at once. A deletion is built after the
// object has left, so it owns the object from the start, marks it as held and puts off its text.
RegistryCommand::RegistryCommand(Presence change, PWModelObject* object, int position, const CMDList* commands)
    : CMDMacro(commands, nullptr, change == Presence::Added ? describe(change, *object) : std::string()),
      m_change(change),
      m_object(object),
      m_position(position),
      m_owned(change == Presence::Removed ? object : nullptr) {
    if (change == Presence::Removed) {
        plotweave::ModelObjectAccess::setHeldByStep(*object, true);
        describeWhenAsked();
    }
}

RegistryCommand::~RegistryCommand() {
    // A removed schema that still counts tables is handed to the model instead of being destroyed
    // here. The model is reached through m_object, which stays valid while m_owned is moved from,
    // so the model must still exist at this point.
    if (m_owned && isSchemaInUse(*m_owned)) m_object->getModel()->retireModelDBSchema(std::move(m_owned));
}

std::string RegistryCommand::makeDescription() {
    return plotweave::describe(m_change, *m_object);
}

bool RegistryCommand::Execute() {
    setPresent(m_change == Presence::Added);
    CMDMacro::Execute();
    redrawSourceTable(m_object);
    return true;
}

bool RegistryCommand::UnExecute() {
    // The reverse of Execute: undoing a creation takes the object out, undoing a deletion puts it
    // back.
    setPresent(m_change == Presence::Removed);
    CMDMacro::UnExecute();
    redrawSourceTable(m_object);
    return true;
}

void RegistryCommand::setPresent(bool present) {
    PWModel& model = *m_object->getModel();
    if (present) {
        // An empty m_owned means that the model has the object already, so a repeated call changes
        // nothing.
        if (!m_owned) return;
        plotweave::ModelObjectAccess::setHeldByStep(*m_owned, false);
        model.restoreModelObject(m_owned.release(), m_position);
        return;
    }
    if (m_owned) return;
    // The index must be read before the object leaves its registry. A creation starts with -1; if
    // its table stands at 4 when undone, 4 is stored and redo puts it back there, not at the end.
    // When the model refuses to give the object up, owner and position stay as they were.
    const int position = model.indexOfModelObject(m_object);
    if (succeeded(model.takeModelObject(m_object))) {
        m_owned.reset(m_object);
        plotweave::ModelObjectAccess::setHeldByStep(*m_object, true);
        m_position = position;
    }
}

}  // namespace plotweave
