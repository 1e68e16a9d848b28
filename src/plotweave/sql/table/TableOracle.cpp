// The table options of Oracle.

#include <string>
#include <string_view>

#include "plotweave/sql/table/TableWriter.h"

namespace plotweave {
namespace {

// Writes Oracle's table options, as lines of a CREATE TABLE and as ALTER TABLE statements. For a
// new table `addOptions` collects the lines in the caller's list, and `afterCreate` adds the
// comments. For an existing one `alterOptions` gives each changed option its own statement. Both
// share the helpers that check stored words against the lists below, and an empty string from a
// helper means that there is nothing to write.
constexpr std::string_view kLoggings[] = {"LOGGING", "NOLOGGING", "FILESYSTEM_LIKE_LOGGING"};
constexpr std::string_view kCaches[] = {"CACHE", "NOCACHE"};
constexpr std::string_view kCompressions[] = {
    "BASIC",         "ADVANCED",       "FOR OLTP",    "FOR ALL OPERATIONS", "FOR DIRECT_LOAD OPERATIONS", "FOR QUERY",
    "FOR QUERY LOW", "FOR QUERY HIGH", "FOR ARCHIVE", "FOR ARCHIVE LOW",    "FOR ARCHIVE HIGH",
};

// Each of these gives its clause as stored, or "" with a remark when the clause takes no such words.

std::string logging(const SQLContext& out, const TableOptions& options) {
    return out.knownWord(options.logging, kLoggings, "logging");
}

std::string cache(const SQLContext& out, const TableOptions& options) {
    return out.knownWord(options.cache, kCaches, "cache");
}

std::string compressClause(const SQLContext& out, const TableOptions& options) {
    // A server without the detailed option still gets plain compression.
    if (!out.supports(PropertyTableCompressionOption)) return "COMPRESS ";
    // A word that is not in the list leaves "COMPRESS " alone, so the table is still compressed.
    return "COMPRESS " + out.knownWord(options.compressionOption, kCompressions, "compression option");
}

// Each of these gives the clause of an ALTER TABLE, or "" when nothing has to change.

std::string tablespaceChange(const SQLContext& out, const TableChange& change) {
    if (!change.changes(PropertyTableTablespace)) return {};
    // MOVE TABLESPACE needs a name, so a wanted table without one is resolved against the default.
    // If that gives no name either, the table stays where it is.
    const std::string tablespace = wantedOrDefault(change.before().tablespace, change.after().tablespace,
                                                   getTableTablespaceDefault(out.sql(), &change.wanted));
    return tablespace.empty() ? "" : "MOVE TABLESPACE " + out.quote(tablespace);
}

std::string compressionChange(const SQLContext& out, const TableChange& change) {
    // The switch and its detail are compared together, as one clause sets both. Once compression
    // is off, the stored option no longer matters.
    if (!change.switchChanges(PropertyTableCompression, PropertyTableCompressionOption)) return {};
    return change.after().compression ? compressClause(out, change.after()) : "NOCOMPRESS";
}

std::string parallelChange(const TableChange& change) {
    if (!change.switchChanges(PropertyTableParallel, PropertyTableParallelDegree)) return {};
    const TableOptions& wanted = change.after();
    if (!wanted.parallel) return "NOPARALLEL";
    // A degree of 8 gives "PARALLEL 8"; 1 or less gives the bare word, which leaves the degree to
    // Oracle.
    return wanted.parallelDegree > 1 ? "PARALLEL " + pwToString(wanted.parallelDegree) : "PARALLEL";
}

class OracleTableWriter final : public TableWriter {
public:
    void addOptions(const SQLContext& out, const PWModelTable& table, ClauseList& lines) const override {
        const TableOptions& options = table.options();
        // The one place that drops empty lines and options that the server does not support.
        const auto add = [&](PWModelObjectProperty property, const std::string& line) {
            if (!line.empty() && out.supports(property)) lines.add(line);
        };
        const bool hasDegree = out.supports(PropertyTableParallelDegree) && options.parallelDegree > 1;
        const std::string degree = hasDegree ? pwToString(options.parallelDegree) : "";

        // Tested here because the line starts with a fixed word, so `add` would never see it as
        // empty.
        if (!options.tablespace.empty())
            add(PropertyTableTablespace, "TABLESPACE " + out.storedOrQuoted(options.tablespace));
        add(PropertyTableLogging, logging(out, options));
        // Off is written out too, or the new table would take the compression default of its
        // tablespace.
        add(PropertyTableCompression, options.compression ? compressClause(out, options) : "NOCOMPRESS ");
        add(PropertyTableCache, cache(out, options));
        add(PropertyTableParallel, options.parallel ? "PARALLEL " + degree : "NOPARALLEL ");
        // Oracle creates tables with row movement disabled, so only the enabled state needs a
        // line.
        if (options.rowMovement) add(PropertyTableRowMovement, "ENABLE ROW MOVEMENT");
    }

    void afterCreate(const SQLContext& out, const PWModelTable& table) const override {
        // Oracle's CREATE TABLE has no comment clause, so comments need statements of their own
        // once the table exists.
        addTableAndColumnComments(out, table);
    }

    void alterOptions(const SQLContext& out, const TableChange& change) const override {
        const TableOptions& wanted = change.after();
        const auto alter = [&](const std::string& clause) {
            // Helpers return "" for an unchanged option, which must not become an ALTER TABLE
            // without a clause.
            if (!clause.empty()) out.addSuffix(out.alterTable() + clause);
        };
        alter(tablespaceChange(out, change));
        if (change.changes(PropertyTableLogging)) alter(logging(out, wanted));
        alter(compressionChange(out, change));
        if (change.changes(PropertyTableCache)) alter(cache(out, wanted));
        alter(parallelChange(change));
        if (change.changes(PropertyTableRowMovement)) {
            // Unlike in `addOptions`, off is written as well, because the existing table may have
            // it on.
            alter(wanted.rowMovement ? "ENABLE ROW MOVEMENT" : "DISABLE ROW MOVEMENT");
        }
    }
};

}  // namespace

const TableWriter& oracleTableWriter() {
    static const OracleTableWriter writer;
    return writer;
}

}  // namespace plotweave
