#pragma once

#include <string>
#include <vector>

#include "plotweave/base/Pool.h"
#include "plotweave/model/commands/SetAllCommand.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/CommandShapes.h"

// The commands that change a table's options, schema, primary key or one of its indexes.

namespace plotweave {

class TableOptionCommand : public ValueCommand<TableOptionValue> {
protected:
    /// `key` is filled with the table's name.
    TableOptionCommand(PWModelTable* table, TableOptionValue oldValue, TableOptionValue newValue,
                       PWModelObjectProperty option, const char* key);

private:
    bool apply(const TableOptionValue& value) override;

    PWModelTable* m_table;
    PWModelObjectProperty m_option;
};

}  // namespace plotweave

class CMDSetModelTableOption : public plotweave::TableOptionCommand {
public:
    /// The values are two texts, two numbers or two flags.
    CMDSetModelTableOption(PWModelTable* table, plotweave::TableOptionValue oldValue,
                           plotweave::TableOptionValue newValue, PWModelObjectProperty option);
    /// Copies both lists.
    CMDSetModelTableOption(PWModelTable* table, const std::vector<std::string>* oldList,
                           const std::vector<std::string>* newList, PWModelObjectProperty option);
};

class CMDSetModelTableType : public plotweave::TableOptionCommand {
public:
    CMDSetModelTableType(PWModelTable* table, const plotweave::OptionalText& oldText,
                         const plotweave::OptionalText& newText)
        : TableOptionCommand(table, oldText, newText, PropertyTableType, "PWCMDSetModelTableType") {}
};

class CMDSetModelTableCharset : public plotweave::TableOptionCommand {
public:
    CMDSetModelTableCharset(PWModelTable* table, const plotweave::OptionalText& oldText,
                            const plotweave::OptionalText& newText)
        : TableOptionCommand(table, oldText, newText, PropertyTableCharset, "PWCMDSetModelTableCharset") {}
};

class CMDSetModelTableCollation : public plotweave::TableOptionCommand {
public:
    CMDSetModelTableCollation(PWModelTable* table, const plotweave::OptionalText& oldText,
                              const plotweave::OptionalText& newText)
        : TableOptionCommand(table, oldText, newText, PropertyTableCollation, "PWCMDSetModelTableCollation") {}
};

class CMDSetModelTableAutoIncValue : public plotweave::TableOptionCommand {
public:
    CMDSetModelTableAutoIncValue(PWModelTable* table, long long oldValue, long long newValue)
        : TableOptionCommand(table, oldValue, newValue, PropertyTableAutoIncValue, "PWCMDSetModelTableAutoIncValue") {}
};

class CMDSetModelTableIdentitySeed : public plotweave::TableOptionCommand {
public:
    CMDSetModelTableIdentitySeed(PWModelTable* table, long long oldValue, long long newValue)
        : TableOptionCommand(table, oldValue, newValue, PropertyTableIdentitySeed, "PWCMDSetModelTableIdentitySeed") {}
};

class CMDSetModelTableIdentityInc : public plotweave::TableOptionCommand {
public:
    CMDSetModelTableIdentityInc(PWModelTable* table, long long oldValue, long long newValue)
        : TableOptionCommand(table, oldValue, newValue, PropertyTableIdentityInc, "PWCMDSetModelTableIdentityInc") {}
};

/// Changes only the link: rewriting views and deleting an emptied schema are commands of their own.
/// Every deletion of a table makes one, as it leaves its schema, beside the deletion's own command. It puts back the
/// link that it recorded as it was, while the steps around it put back the schema and the table.
class CMDSetModelTableDBSchema
    : public plotweave::SetterCommand<PWModelTable, PWModelDBSchema*, &PWModelTable::linkModelDBSchema>,
      public plotweave::Pooled {
public:
    CMDSetModelTableDBSchema(PWModelTable* table, PWModelDBSchema* oldSchema, PWModelDBSchema* newSchema);
};

class CMDSetModelPrimaryKey
    : public plotweave::SetAllCommand<PWModelPrimaryKey, &PWModelPrimaryKey::setModelPrimaryKey> {
public:
    CMDSetModelPrimaryKey(PWModelPrimaryKey* key, const PWModelPrimaryKey* oldState, const PWModelPrimaryKey* newState);
};

class CMDSetModelIndex : public plotweave::SetAllCommand<PWModelIndex, &PWModelIndex::setModelIndex> {
public:
    CMDSetModelIndex(PWModelIndex* index, const PWModelIndex* oldState, const PWModelIndex* newState);
};
