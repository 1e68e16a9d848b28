/*
 * Constructors and the one shared setter call for commands that change a table's options, schema,
 * primary key or indexes. An option command holds the old and new value together with the property
 * they belong to, and one apply serves undo and redo by storing whichever value it is handed. The
 * other commands only add a description here, since their base templates are given the setter.
 */
#include "plotweave/model/commands/TableCommands.h"

#include <utility>

#include "plotweave/model/SchemaMove.h"

using namespace plotweave;

// The table must be in a model, which supplies the text. The name in it is the one the table has
// now, so a later rename does not alter the description.
TableOptionCommand::TableOptionCommand(PWModelTable* table, TableOptionValue oldValue, TableOptionValue newValue,
                                       PWModelObjectProperty option, const char* key)
    : ValueCommand(std::move(oldValue), std::move(newValue),
                   table->getModel()->getLocalizedString(key, table->nameText().c_str())),
      m_table(table),
      m_option(option) {}

bool TableOptionCommand::apply(const TableOptionValue& value) {
    m_table->setTableOptionValue(value, m_option);
    return true;
}

CMDSetModelTableOption::CMDSetModelTableOption(PWModelTable* table, TableOptionValue oldValue,
                                               TableOptionValue newValue, PWModelObjectProperty option)
    : TableOptionCommand(table, std::move(oldValue), std::move(newValue), option, "PWCMDSetModelTableOption") {}

// Neither list may be null, as both are dereferenced. What is passed on are vectors and no longer
// pointers, so the call reaches the constructor for values and not this one again.
CMDSetModelTableOption::CMDSetModelTableOption(PWModelTable* table, const std::vector<std::string>* oldList,
                                               const std::vector<std::string>* newList, PWModelObjectProperty option)
    : CMDSetModelTableOption(table, *oldList, *newList, option) {}

CMDSetModelTableDBSchema::CMDSetModelTableDBSchema(PWModelTable* table, PWModelDBSchema* oldSchema,
                                                   PWModelDBSchema* newSchema)
    : SetterCommand(table, oldSchema, newSchema,
                    describeSchemaMove("PWCMDSetModelTableDBSchema", *table, oldSchema, newSchema)) {}

// The key's table is only needed for the text and may be null.
CMDSetModelPrimaryKey::CMDSetModelPrimaryKey(PWModelPrimaryKey* key, const PWModelPrimaryKey* oldState,
                                             const PWModelPrimaryKey* newState)
    : SetAllCommand(key, oldState, newState, describeChild("PWCMDSetModelPrimaryKey", key->getModelTable(), *key)) {}

CMDSetModelIndex::CMDSetModelIndex(PWModelIndex* index, const PWModelIndex* oldState, const PWModelIndex* newState)
    : SetAllCommand(index, oldState, newState, describeChild("PWCMDSetModelIndex", index->getModelTable(), *index)) {}
