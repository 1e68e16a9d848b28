#include "plotweave/sql/table/SQLiteRebuild.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/SQLContext.h"
#include "plotweave/sql/SQLiteKey.h"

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

/// The local date, time and microsecond, and a number after them where a backup of that name is known already.
std::string freeStamp(const PWModelTable& current, const PWModelTable& wanted, const LocalMoment& now) {
    constexpr int kMicrosecondDigits = 6;
    const std::tm& local = now.time;
    const int date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    const int time = local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec;
    std::string microsecond = pwToString(now.microsecond);
    microsecond.insert(0, kMicrosecondDigits - std::min<std::size_t>(microsecond.size(), kMicrosecondDigits), '0');
    const std::string dated = pwToString(date) + pwToString(time) + "_" + microsecond;
    const std::string prefix = "_" + wanted.nameText() + "_old_";
    std::string stamp = dated;
    for (int number = 2; isTaken(prefix + stamp, current.getModel()) || isTaken(prefix + stamp, wanted.getModel());
         ++number) {
        stamp = dated + "_" + pwToString(number);
    }
    return stamp;
}

/// The old rows go to a plain table of their own, made by a query, so that none of the old table's keys, constraints,
/// indexes or triggers comes with them: a renamed table would keep its foreign keys, which would go on binding the live
/// tables that they name. A backup that the database keeps is made before the foreign keys go off, which dropping the
/// table needs: it empties the table first, which the keys of the tables that refer to it would refuse or cascade from.
/// The versions without foreign keys keep the backup only as long as the connection.
void moveToBackup(const SQLContext& out, const std::string& backup, bool keepsBackup) {
    const std::string kind = keepsBackup ? "TABLE " + out.qualifier() : "TEMP TABLE ";
    out.addPrefix("CREATE " + kind + backup + " AS SELECT * FROM " + out.qualifiedTable());
    if (keepsBackup) out.addPrefix("PRAGMA foreign_keys = OFF");
    out.addPrefix("DROP TABLE " + out.qualifiedTable());
}

/// SQLite drops a table's counter with the table. Where both the old table and the new one count, the counter waits in
/// the connection's temp schema, and `restoreCounter` gives it to the new table once the rows are in, so that the ids
/// of deleted rows do not come back. Returns the name of the table that holds it, or "" where nothing is kept.
std::string keepCounter(const SQLContext& out, const PWModelTable& current, const PWModelTable& wanted,
                        const std::string& stamp) {
    if (!out.sql().withAutoIncrement || !countsUp(out, current) || !countsUp(out, wanted)) return "";
    const std::string kept = out.quote("temp") + "." + out.quote("_" + wanted.nameText() + "_seq_" + stamp);
    out.addPrefix("CREATE TABLE " + kept + " AS SELECT seq FROM " + out.qualified("sqlite_sequence") +
                  " WHERE name = " + out.literal(current.nameText()));
    return kept;
}

/// The copied rows have set the counter to their highest id, or to none when there were none.
void restoreCounter(const SQLContext& out, const PWModelTable& wanted, const std::string& kept) {
    if (kept.empty()) return;
    const std::string counters = out.qualified("sqlite_sequence");
    const std::string name = out.literal(wanted.nameText());
    out.addSuffix("UPDATE " + counters + " SET seq = max(seq, coalesce((SELECT max(seq) FROM " + kept +
                  "), seq)) WHERE name = " + name);
    out.addSuffix("INSERT INTO " + counters + " (name, seq) SELECT " + name + ", seq FROM " + kept +
                  " WHERE NOT EXISTS (SELECT * FROM " + counters + " WHERE name = " + name + ")");
    out.addSuffix("DROP TABLE " + kept);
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

bool isOfKind(const PWSQLQuery& statement, PWModelObjectType kind) {
    return statement.object && statement.object->getObjectType() == kind;
}

bool isNotOfTrigger(const PWSQLQuery& statement) {
    return !isOfKind(statement, PWModelObjectTypeTrigger);
}

bool isNotOfIndexOrTrigger(const PWSQLQuery& statement) {
    return isNotOfTrigger(statement) && !isOfKind(statement, PWModelObjectTypeIndex);
}

/// Turns the foreign keys back on before the new table's indexes and triggers, written since `first`, are made.
void enableForeignKeysBeforeAttachments(const SQLContext& out, std::ptrdiff_t first) {
    std::vector<PWSQLQuery>& suffix = out.sql().suffixSQLs;
    const auto attachments = std::stable_partition(suffix.begin() + first, suffix.end(), isNotOfIndexOrTrigger);
    std::vector<PWSQLQuery> later(std::make_move_iterator(attachments), std::make_move_iterator(suffix.end()));
    suffix.erase(attachments, suffix.end());
    out.addSuffix("PRAGMA foreign_keys = ON");
    std::ranges::move(later, std::back_inserter(suffix));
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
    // A counting copy would give the connection a temp sqlite_sequence that hides the real one. A table without row ids
    // cannot count, and SQLite refuses it AUTOINCREMENT before it makes anything: that copy keeps the word, so that the
    // refusal comes here and not once the table is gone.
    trial.withAutoIncrement = hasNoRowID(out, wanted);
    trial.withAutoIncValue = false;
    trial.tableNameOverride = copy;
    createAndFill(trial, current, wanted, out.qualifiedTable());
    trial.addSuffixSQL("DROP TABLE " + SQLContext(trial, current, &wanted, &wanted).qualifiedTable(), &current,
                       &wanted);

    std::vector<PWSQLQuery> statements;
    trial.getAllSQLsTo(statements, DatabaseTypeSQLite);
    std::ranges::move(statements, std::back_inserter(out.sql().prefixSQLs));
}

}  // namespace

LocalMoment uniqueLocalMoment() {
    using namespace std::chrono;
    static std::atomic<long long> lastGiven{0};
    const long long now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    long long previous = lastGiven.load();
    long long given = 0;
    do {
        given = std::max(now, previous + 1);
    } while (!lastGiven.compare_exchange_weak(previous, given));

    constexpr long long kPerSecond = 1'000'000;
    const std::time_t second = static_cast<std::time_t>(given / kPerSecond);
    LocalMoment moment;
    localtime_r(&second, &moment.time);
    moment.microsecond = static_cast<int>(given % kPerSecond);
    return moment;
}

PWStatus rebuildSQLiteTable(PWSQL& sql, PWModelTable& current, PWModelTable& wanted, const LocalMoment& now) {
    const SQLContext out(sql, current, &wanted, &wanted);
    const std::string stamp = freeStamp(current, wanted, now);
    const std::string backup = out.quote("_" + wanted.nameText() + "_old_" + stamp);
    const bool keepsBackup = out.since(3);
    // The caller's buffer keeps the key's name only while the table is written.
    const std::string callersKeyName = std::exchange(sql.existingKeyName, current.getModelPrimaryKey()->nameText());
    if (keepsBackup) rehearse(out, current, wanted, "_" + wanted.nameText() + "_new_" + stamp);
    const std::string counter = keepCounter(out, current, wanted, stamp);
    moveToBackup(out, backup, keepsBackup);
    const auto newTableStatements = std::ssize(sql.suffixSQLs);
    const PWStatus status = createAndFill(sql, current, wanted, backup);
    restoreCounter(out, wanted, counter);
    if (keepsBackup) enableForeignKeysBeforeAttachments(out, newTableStatements);
    sql.existingKeyName = callersKeyName;
    return status;
}

}  // namespace plotweave
