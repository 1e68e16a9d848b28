/*
 * Undo steps for an object's name and its comment. A rename goes through InPlaceRename in both
 * directions, so a replay can fail and the command passes that on, while a comment change reports
 * success whatever changeComment answers. Both build their description in the constructor and keep
 * a bare pointer to the object, which must therefore outlive them.
 */
#include "plotweave/model/commands/ObjectCommands.h"

#include "plotweave/model/Renaming.h"

#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelObject.h"

using namespace plotweave;

namespace {

/// Null for the kinds whose renaming has no description.
const char* renameKey(PWModelObjectType kind, PWModelLevel level) {
    const bool physical = level == PWModelLevelPhysical;
    switch (kind) {
        case PWModelObjectTypeTable: return physical ? "PWCMDRenameTable" : "PWCMDRenameEntity";
        case PWModelObjectTypeRelation: return physical ? "PWCMDRenameForeignKey" : "PWCMDRenameRelation";
        case PWModelObjectTypeView: return "PWCMDRenameView";
        default: return nullptr;
    }
}

// An object outside a model, or of a kind without a key, gets an empty description. A null name is
// shown as "".
std::string describeRename(const PWModelObject& object, const char* oldName, const char* newName) {
    const PWModel* model = object.getModel();
    const char* key = model ? renameKey(object.getObjectType(), model->getModelLevel()) : nullptr;
    return key ? model->getLocalizedString(key, textOrEmpty(oldName), textOrEmpty(newName)) : "";
}

std::string describeComment(const PWModelObject& object) {
    // Without a model the key itself serves as the text, where a rename would have none.
    const char* key = "PWCMDChangeModelObjectComment";
    return object.getModel() ? object.getModel()->getLocalizedString(key, object.nameText().c_str()) : key;
}

}  // namespace

// Whether another object holds the old name is tested here, once, and kept for undo. A null old
// name is tested as "" yet stored as null, so undo can hand null back.
CMDRenameModelObject::CMDRenameModelObject(PWModelObject* object, const char* oldName, const char* newName,
                                           const char* newSchemaName)
    : CMDBase(describeRename(*object, oldName, newName)),
      m_object(object),
      m_oldName(optionalText(oldName)),
      m_newName(textOrEmpty(newName)),
      m_newSchemaName(optionalText(newSchemaName)),
      m_oldNameWasShared(isNameOfAnother(*object, textOrEmpty(oldName))) {}

bool CMDRenameModelObject::Execute() {
    if (m_newSchemaName) return succeeded(InPlaceRename::apply(*m_object, m_newName.c_str(), m_newSchemaName->c_str()));
    return succeeded(InPlaceRename::putBack(*m_object, m_newName.c_str()));
}

bool CMDRenameModelObject::UnExecute() {
    // The flag recorded at construction goes along, so that a clash which existed before the
    // rename need not block its undo.
    return succeeded(InPlaceRename::putBack(*m_object, textOrNull(m_oldName), m_oldNameWasShared));
}

CMDChangeModelObjectComment::CMDChangeModelObjectComment(PWModelObject* object, const char* oldComment,
                                                         const char* newComment)
    : ValueCommand(optionalText(oldComment), optionalText(newComment), describeComment(*object)), m_object(object) {}

bool CMDChangeModelObjectComment::apply(const OptionalText& comment) {
    m_object->changeComment(textOrNull(comment));
    return true;
}
