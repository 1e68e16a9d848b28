#pragma once

#include <string>

#include "plotweave/designer/Designer.h"
#include "plotweave/dialect/PWModelObjectProperty.h"

class PWModelCheck;
class PWModelExclude;
class PWModelField;
class PWModelIndex;
class PWModelPrimaryKey;
class PWModelRelation;
class PWModelRule;
class PWModelTable;
class PWModelTrigger;
class PWModelUnique;

/// One opening of the host's table editor. Each edit is the `cmd` operation of the same meaning: it shows in the table
/// at once, and one that fails leaves the earlier ones in effect. An `edited` object is a working copy, which stays the
/// caller's. A column, key, relation (one from the table), index, constraint, rule or trigger that the table does not
/// hold, null included, is refused with its kind's "does not exist" (the key's error for a key), recorded in the
/// table's model, before anything changes.
class PWDesignModelTable : public plotweave::Designer {
public:
    explicit PWDesignModelTable(PWModelTable* table) : m_table(table) {}

    PWModelTable* getModelTable() const { return m_table; }

    /// Links the edits into the history as one step; without any, nothing. Neither of these fails.
    PWStatus okDesignModelTable();
    PWStatus cancelDesignModelTable();

    PWStatus addField(PWModelField** out, const char* name);
    /// First takes from `edited` what the server would refuse: DEFAULT NULL when it is NOT NULL and, in MySQL and
    /// MariaDB, UNSIGNED when it is no number. It lends its values only, so it may be any model's column; one that a
    /// table or a step holds is left as it is, and adjusted in a copy.
    PWStatus setField(PWModelField* field, PWModelField* edited);
    /// Puts the column into the primary key, or takes it out.
    PWStatus setFieldPrimaryKey(PWModelField* field);
    PWStatus renameField(PWModelField* field, const char* name);
    /// Also deletes the relations, indexes and constraints that use the column.
    PWStatus deleteField(PWModelField* field);
    PWStatus moveField(PWModelField* field, int position);
    PWStatus moveFieldByDistance(PWModelField* field, int distance);
    /// Gives a column without a type one that suits its name, if the model guesses types. Null is no failure here.
    PWStatus guessFieldType(PWModelField* field);

    PWStatus setPrimaryKey(PWModelPrimaryKey* key, const PWModelPrimaryKey* edited);

    /// A foreign key from the designed table, with its connectors.
    PWStatus addRelation(PWModelRelation** out, const char* name, const char* targetTableName,
                         const char* targetSchemaName);
    PWStatus setRelation(PWModelRelation* relation, const PWModelRelation* edited);
    PWStatus renameRelation(PWModelRelation* relation, const char* name);
    PWStatus deleteRelation(PWModelRelation* relation);

    PWStatus addIndex(PWModelIndex** out, const char* name);
    PWStatus setIndex(PWModelIndex* index, const PWModelIndex* edited);
    PWStatus renameIndex(PWModelIndex* index, const char* name);
    PWStatus deleteIndex(PWModelIndex* index);

    PWStatus addUnique(PWModelUnique** out, const char* name);
    PWStatus setUnique(PWModelUnique* unique, const PWModelUnique* edited);
    PWStatus renameUnique(PWModelUnique* unique, const char* name);
    PWStatus deleteUnique(PWModelUnique* unique);

    PWStatus addCheck(PWModelCheck** out, const char* name);
    PWStatus setCheck(PWModelCheck* check, const PWModelCheck* edited);
    PWStatus renameCheck(PWModelCheck* check, const char* name);
    PWStatus deleteCheck(PWModelCheck* check);

    PWStatus addExclude(PWModelExclude** out, const char* name);
    PWStatus setExclude(PWModelExclude* exclude, const PWModelExclude* edited);
    PWStatus renameExclude(PWModelExclude* exclude, const char* name);
    PWStatus deleteExclude(PWModelExclude* exclude);

    PWStatus addRule(PWModelRule** out, const char* name);
    PWStatus setRule(PWModelRule* rule, const PWModelRule* edited);
    PWStatus renameRule(PWModelRule* rule, const char* name);
    PWStatus deleteRule(PWModelRule* rule);

    PWStatus addTrigger(PWModelTrigger** out, const char* name);
    PWStatus setTrigger(PWModelTrigger* trigger, const PWModelTrigger* edited);
    PWStatus renameTrigger(PWModelTrigger* trigger, const char* name);
    PWStatus deleteTrigger(PWModelTrigger* trigger);

    PWStatus changeComment(const char* comment);
    PWStatus setSchemaName(const char* name);
    PWStatus setPrimaryKeyName(const char* name);
    PWStatus setTableType(const char* type);
    PWStatus setCharset(const char* charset);
    PWStatus setCollation(const char* collation);
    PWStatus setAutoIncValue(long long value);
    PWStatus setIdentitySeed(long long value);
    PWStatus setIdentityInc(long long value);

    PWStatus setTableOption(bool flag, PWModelObjectProperty property);
    PWStatus setTableOption(long long number, PWModelObjectProperty property);
    PWStatus setTableOption(const char* text, PWModelObjectProperty property);
    PWStatus setTableOption(std::string text, PWModelObjectProperty property);
    PWStatus addTableOption(std::string text, PWModelObjectProperty property);
    PWStatus clearTableOption(PWModelObjectProperty property);

private:
    PWModelTable* m_table;
};

/// Opens a designer, which `cmdDesignModelTable` must close. Null for a null table, and for one that its model does
/// not hold, with `PWStatusModelTableNotExist` recorded.
[[nodiscard]] PWDesignModelTable* createDesignModelTable(PWModelTable* table);
/// Closes the designer with OK or Cancel, and destroys it. Null is accepted.
PWStatus cmdDesignModelTable(PWDesignModelTable* designer, bool ok);
