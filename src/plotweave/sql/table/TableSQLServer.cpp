// The table options of SQL Server, each of which is a statement of its own.

#include <algorithm>
#include <string>
#include <string_view>

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/sql/table/TableWriter.h"

namespace plotweave {
namespace {

void addReseed(const SQLContext& out, const PWModelTable& table) {
    // Without a stored value there is no counter to set, and the caller can also switch the
    // statement off.
    if (!out.sql().withAutoIncValue || table.getAutoIncValue() == kUnsetOption) return;
    // CHECKIDENT fails on a table that has no identity column, so at least one column has to count
    // up by itself.
    if (std::ranges::none_of(*table.getFields(), &PWModelField::getAutoInc)) return;
    // The qualified name is passed as a Unicode string, not as an identifier, and therefore goes
    // through `literal` as a whole.
    out.addSuffix("DBCC CHECKIDENT (N" + out.literal(out.qualifiedTable()) + ", RESEED, " +
                  pwToString(table.getAutoIncValue()) + ")");
}

constexpr std::string_view kLockEscalations[] = {"TABLE", "AUTO", "DISABLE"};

void addLockEscalation(const SQLContext& out, const TableOptions& options) {
    // The word is put into the statement unquoted, so only one from the list may pass. An empty
    // result means no statement.
    const std::string escalation = out.knownWord(options.lockEscalation, kLockEscalations, "LOCK_ESCALATION");
    if (!escalation.empty()) out.addSuffix(out.alterTable() + "SET ( LOCK_ESCALATION = " + escalation + " )");
}

/// With `explicitOff` the statement also says that columns are not tracked.
void enableChangeTracking(const SQLContext& out, const TableOptions& options, bool explicitOff = false) {
    std::string statement = out.alterTable() + "ENABLE CHANGE_TRACKING";
    if (options.trackColumnUpdated && out.supports(PropertyTableTrackColumnUpdated)) {
        statement += "\nWITH ( TRACK_COLUMNS_UPDATED = ON )";
    } else if (explicitOff) {
        statement += "\nWITH ( TRACK_COLUMNS_UPDATED = OFF )";
    }
    out.addSuffix(statement);
}

// Leaves `addOptions` as inherited, so nothing follows the closing parenthesis of CREATE TABLE.
// All the options come as suffix statements.
class SQLServerTableWriter final : public TableWriter {
public:
    void afterCreate(const SQLContext& out, const PWModelTable& table) const override {
        const TableOptions& options = table.options();
        // On Azure a new table gets none of these three options, but its comments are still
        // written.
        if (!out.isAzure()) {
            if (out.supports(PropertyTableAutoIncValue)) addReseed(out, table);
            if (out.supports(PropertyTableLockEscalation)) addLockEscalation(out, options);
            if (out.supports(PropertyTableChangeTracking) && options.changeTracking) enableChangeTracking(out, options);
        }
        addTableAndColumnComments(out, table);
    }

    void alterOptions(const SQLContext& out, const TableChange& change) const override {
        if (change.changes(PropertyTableAutoIncValue)) addReseed(out, change.wanted);
        if (change.changes(PropertyTableLockEscalation)) addLockEscalation(out, change.after());
        // With tracking on before and after, and only the column option going from on to off, this
        // writes DISABLE and then ENABLE with TRACK_COLUMNS_UPDATED = OFF. Newly enabled tracking
        // gets only the ENABLE, and tracking that ends gets only the DISABLE.
        if (change.switchChanges(PropertyTableChangeTracking, PropertyTableTrackColumnUpdated)) {
            // The server refuses to enable tracking again, so its option changes only by way of disabling it.
            const bool wasTracked = change.before().changeTracking;
            if (wasTracked) out.addSuffix(out.alterTable() + "DISABLE CHANGE_TRACKING");
            if (change.after().changeTracking) enableChangeTracking(out, change.after(), wasTracked);
        }
    }
};

}  // namespace

const TableWriter& sqlServerTableWriter() {
    static const SQLServerTableWriter writer;
    return writer;
}

}  // namespace plotweave
