/*
 * Implements the steps that edit a column in place: its full state, type, name, membership in the
 * primary key and position. Each keeps an old and a new value in its base class, and the value
 * steps share one apply for both directions, called with the value to establish. Descriptions are
 * built in the constructors, so they show the names of that moment.
 */
#include "plotweave/model/commands/ColumnCommands.h"
#include "plotweave/undo/PWUndoManager.h"

#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

/// The hosts' formats for these commands name the column twice.
std::string describeEdit(const char* key, const PWModelField& field) {
    // A column outside a model has no localized strings, so the bare key serves as the
    // description.
    if (!field.getModel()) return key;
    const char* name = field.nameText().c_str();
    return field.getModel()->getLocalizedString(key, field.getModelTable()->nameText().c_str(), name, name);
}

// The format takes the table name before each column name. Renaming A to B in table T passes T, A,
// T, B.
std::string describeRename(const PWModelField& field, const char* oldName, const char* newName) {
    const char* key = "PWCMDRenameModelField";
    if (!field.getModel()) return key;
    const char* table = field.getModelTable()->nameText().c_str();
    return field.getModel()->getLocalizedString(key, table, textOrEmpty(oldName), table, textOrEmpty(newName));
}

std::string describeKeyChange(const PWModelField& field) {
    const char* key = "PWCMDSetModelFieldPrimaryKey";
    if (!field.getModel()) return key;
    return field.getModel()->getLocalizedString(key, field.getModelTable()->nameText().c_str());
}

}  // namespace

CMDSetModelField::CMDSetModelField(PWModelField* field, const PWModelField* oldState, const PWModelField* newState)
    : SetAllCommand(field, oldState, newState, describeEdit("PWCMDSetModelField", *field)) {}

CMDSetModelFieldType::CMDSetModelFieldType(PWModelField* field, const char* oldType, const char* newType)
    : ValueCommand(textOrEmpty(oldType), textOrEmpty(newType), describeEdit("PWCMDSetModelFieldType", *field)),
      m_field(field) {}

bool CMDSetModelFieldType::apply(const std::string& type) {
    m_field->setType(type.c_str());
    // The column may be without a table, and then there is nothing to redraw.
    if (const PWModelTable* table = m_field->getModelTable()) table->invalidateSurfaceInAllDiagrams();
    return true;
}

CMDRenameModelField::CMDRenameModelField(PWModelField* field, const char* oldName, const char* newName)
    : ValueCommand(textOrEmpty(oldName), textOrEmpty(newName), describeRename(*field, oldName, newName)),
      m_field(field) {}

bool CMDRenameModelField::apply(const std::string& name) {
    // Must be a named object: it lasts until the function returns and so covers the setName call.
    const PWUndoManager::StepInProgress step(m_field->getModel());
    m_field->setName(name.c_str());
    return true;
}

// The old value is simply the opposite of the new one. With add false the pair is true, false, so
// undoing calls apply(true) and the column regains its place at m_keyPosition.
CMDSetModelFieldPrimaryKey::CMDSetModelFieldPrimaryKey(PWModelField* field, int keyPosition, bool add)
    : ValueCommand(!add, add, describeKeyChange(*field)), m_field(field), m_keyPosition(keyPosition) {}

bool CMDSetModelFieldPrimaryKey::apply(const bool& inKey) {
    m_field->setModelFieldPrimaryKey(m_keyPosition, inKey);
    return true;
}

CMDMoveModelField::CMDMoveModelField(PWModelTable* table, PWModelField* field, int oldPosition, int newPosition)
    : ValueCommand(oldPosition, newPosition, describeChild("PWCMDMoveModelField", table, *field)),
      m_table(table),
      m_field(field) {}

// Only the target position is passed; the table finds the column's present place from the column
// itself.
bool CMDMoveModelField::apply(const int& position) {
    m_table->moveModelField(m_field, position);
    return true;
}
