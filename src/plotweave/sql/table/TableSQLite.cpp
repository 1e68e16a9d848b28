// The table options of SQLite.

#include <string>

#include "plotweave/sql/SQLiteKey.h"
#include "plotweave/sql/table/TableWriter.h"

namespace plotweave {
namespace {

/// The table of counters exists only once some table has one.
bool setsCounter(const SQLContext& out, const PWModelTable& table) {
    // Zero is a valid counter and is written, while a negative value writes nothing. The check of
    // `countsUp` keeps statements away from tables that have no row of counters.
    return out.sql().withAutoIncValue && table.getAutoIncValue() >= 0 && countsUp(out, table);
}

class SQLiteTableWriter final : public TableWriter {
public:
    void addOptions(const SQLContext& out, const PWModelTable& table, ClauseList& lines) const override {
        if (hasNoRowID(out, table)) lines.add("WITHOUT ROWID");
    }

    void afterCreate(const SQLContext& out, const PWModelTable& table) const override {
        if (!out.supports(PropertyTableAutoIncValue) || !setsCounter(out, table)) return;
        // A new table has no row in sqlite_sequence until its first insert, so the row is added
        // here and not updated. With a seq of 41 the first automatic key is 42.
        out.addSuffix("INSERT INTO " + out.qualified("sqlite_sequence") + " (name, seq) VALUES (" +
                      out.literal(table.nameText()) + ", " + pwToString(table.getAutoIncValue()) + ")");
    }

    void alterOptions(const SQLContext& out, const TableChange& change) const override {
        if (!change.changes(PropertyTableAutoIncValue) || !setsCounter(out, change.wanted)) return;
        // The row is found by the bare table name in its wanted spelling. The schema appears only
        // in front of sqlite_sequence.
        out.addSuffix("UPDATE " + out.qualified("sqlite_sequence") +
                      " SET seq = " + pwToString(change.wanted.getAutoIncValue()) +
                      " WHERE name = " + out.literal(change.wanted.nameText()));
    }
};

}  // namespace

const TableWriter& sqliteTableWriter() {
    static const SQLiteTableWriter writer;
    return writer;
}

}  // namespace plotweave
