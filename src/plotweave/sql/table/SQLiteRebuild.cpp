#include "plotweave/sql/table/SQLiteRebuild.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/SQLContext.h"

namespace plotweave {
namespace {

/// The kinds of object that share one name space in a SQLite schema.
constexpr PWModelObjectType kSchemaObjects[] = {PWModelObjectTypeTable, PWModelObjectTypeView, PWModelObjectTypeIndex};

bool isTaken(const std::string& name, const PWModel* model) {
    if (!model) return false;
    const ModelIndex& index = ModelIndex::of(*model);
    return std::ranges::any_of(kSchemaObjects,
                               [&](PWModelObjectType kind) { return !index.named(kind, name).empty(); });
}

/// The local date and time, and a number after them where a backup of the same second is known already.
std::string freeStamp(const PWModelTable& current, const PWModelTable& wanted, const std::tm& now) {
    const int date = (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
    const int time = now.tm_hour * 10000 + now.tm_min * 100 + now.tm_sec;
    const std::string dated = pwToString(date) + pwToString(time);
    const std::string prefix = "_" + wanted.nameText() + "_old_";
    std::string stamp = dated;
    for (int number = 2; isTaken(prefix + stamp, current.getModel()) || isTaken(prefix + stamp, wanted.getModel());
         ++number) {
        stamp = dated + "_" + pwToString(number);
    }
    return stamp;
}

void renameToBackup(const SQLContext& out, const PWModelTable& current, const std::string& backup) {
    // Otherwise the foreign keys of other tables, and the views, would follow the table to its new name.
    out.addPrefix("PRAGMA foreign_keys = OFF");
    out.addPrefix("PRAGMA legacy_alter_table = ON");
    out.addPrefix(out.alterTable() + "RENAME TO " + backup);
    out.addPrefix("PRAGMA legacy_alter_table = OFF");
    // The new table needs their names.
    for (PWModelIndex* index : *current.getIndexes()) index->getDropSQL(out.sql());
    for (PWModelTrigger* trigger : *current.getTriggers()) trigger->getDropSQL(out.sql());
}

/// For the versions that cannot rename a table.
void copyToBackup(const SQLContext& out, const std::string& backup) {
    out.addPrefix("CREATE TEMP TABLE " + backup + " AS SELECT * FROM " + out.qualifiedTable());
    out.addPrefix("DROP TABLE " + out.qualifiedTable());
}

void copyRows(const SQLContext& into, const PWModelTable& current, const PWModelTable& wanted,
              const std::string& from) {
    std::vector<PWModelField*> shared;
    for (const PWModelField* column : *wanted.getFields()) {
        const auto isSame = [&](const PWModelField* old) { return column->hasName(old->getName()); };
        const auto old = std::ranges::find_if(*current.getFields(), isSame);
        if (old != current.getFields()->end()) shared.push_back(*old);
    }
    if (shared.empty()) return;
    const std::string columns = into.columnList(shared);
    into.addSuffix("INSERT INTO " + into.qualifiedTable() + " (" + columns + ") SELECT " + columns + " FROM " + from);
}

bool isNotOfTrigger(const PWSQLQuery& statement) {
    return !statement.object || statement.object->getObjectType() != PWModelObjectTypeTrigger;
}

/// `wanted` with all that it holds, filled from `from` before its triggers exist, which must not fire for those rows.
PWStatus createAndFill(PWSQL& sql, PWModelTable& current, PWModelTable& wanted, const std::string& from) {
    const auto earlierStatements = std::ssize(sql.suffixSQLs);
    const PWStatus status = wanted.getCreateSQL(sql);
    copyRows(SQLContext(sql, current, &wanted, &wanted), current, wanted, from);
    std::stable_partition(sql.suffixSQLs.begin() + earlierStatements, sql.suffixSQLs.end(), isNotOfTrigger);
    return status;
}

/// What can fail on the rows (a NOT NULL, a check, a unique index) is tried first on a copy in the connection's temp
/// schema, so that a failure leaves the table, its rows and the foreign-key setting as they were. The copy has a name
/// of its own, or it would hide the table from the connection, and no foreign keys, which are not checked on a rebuild.
void rehearse(const SQLContext& out, PWModelTable& current, PWModelTable& wanted, const std::string& copy) {
    PWSQL trial(out.sql().databaseVersion, out.sql().serverEdition, "temp");
    out.sql().copyParamsTo(&trial);
    trial.useDBSchemaName = true;
    trial.withForeignKeys = false;
    // A counting copy would give the connection a temp sqlite_sequence that hides the real one.
    trial.withAutoIncrement = trial.withAutoIncValue = false;
    trial.tableNameOverride = copy;
    createAndFill(trial, current, wanted, out.qualifiedTable());
    trial.addSuffixSQL("DROP TABLE " + SQLContext(trial, current, &wanted, &wanted).qualifiedTable(), &current,
                       &wanted);

    std::vector<PWSQLQuery> statements;
    trial.getAllSQLsTo(statements, DatabaseTypeSQLite);
    std::ranges::move(statements, std::back_inserter(out.sql().prefixSQLs));
}

}  // namespace

PWStatus rebuildSQLiteTable(PWSQL& sql, PWModelTable& current, PWModelTable& wanted, const std::tm& now) {
    const SQLContext out(sql, current, &wanted, &wanted);
    const std::string stamp = freeStamp(current, wanted, now);
    const std::string backup = out.quote("_" + wanted.nameText() + "_old_" + stamp);
    const bool canRename = out.since(3);
    // The caller's buffer keeps the key's name only while the table is written.
    const std::string callersKeyName = std::exchange(sql.existingKeyName, current.getModelPrimaryKey()->nameText());
    if (canRename) {
        rehearse(out, current, wanted, "_" + wanted.nameText() + "_new_" + stamp);
        renameToBackup(out, current, backup);
    } else {
        copyToBackup(out, backup);
    }
    const PWStatus status = createAndFill(sql, current, wanted, backup);
    if (canRename) out.addSuffix("PRAGMA foreign_keys = ON");
    sql.existingKeyName = callersKeyName;
    return status;
}

}  // namespace plotweave
