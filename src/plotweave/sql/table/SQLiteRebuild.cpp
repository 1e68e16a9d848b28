#include "plotweave/sql/table/SQLiteRebuild.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/SQLContext.h"

namespace plotweave {
namespace {

std::string backupName(const std::string& table, const std::tm& now) {
    const int date = (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
    const int time = now.tm_hour * 10000 + now.tm_min * 100 + now.tm_sec;
    return "_" + table + "_old_" + pwToString(date) + pwToString(time);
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

void copyRows(const SQLContext& out, const PWModelTable& current, const PWModelTable& wanted,
              const std::string& backup) {
    std::vector<PWModelField*> shared;
    for (const PWModelField* column : *wanted.getFields()) {
        const auto isSame = [&](const PWModelField* old) { return column->hasName(old->getName()); };
        const auto old = std::ranges::find_if(*current.getFields(), isSame);
        if (old != current.getFields()->end()) shared.push_back(*old);
    }
    if (shared.empty()) return;
    const std::string columns = out.columnList(shared);
    out.addSuffix("INSERT INTO " + out.qualifiedTable() + " (" + columns + ") SELECT " + columns + " FROM " + backup);
}

bool isNotOfTrigger(const PWSQLQuery& statement) {
    return !statement.object || statement.object->getObjectType() != PWModelObjectTypeTrigger;
}

}  // namespace

void rebuildSQLiteTable(PWSQL& sql, PWModelTable& current, PWModelTable& wanted, const std::tm& now) {
    const SQLContext out(sql, current, &wanted, &wanted);
    const std::string backup = out.quote(backupName(wanted.nameText(), now));
    const bool canRename = out.since(3);
    if (canRename) {
        renameToBackup(out, current, backup);
    } else {
        copyToBackup(out, backup);
    }

    const auto earlierStatements = std::ssize(sql.suffixSQLs);
    wanted.getCreateSQL(sql);
    copyRows(out, current, wanted, backup);
    // The new triggers must not fire for the copied rows.
    std::stable_partition(sql.suffixSQLs.begin() + earlierStatements, sql.suffixSQLs.end(), isNotOfTrigger);
    if (canRename) out.addSuffix("PRAGMA foreign_keys = ON");
}

}  // namespace plotweave
