// The table options of PostgreSQL.

#include <algorithm>
#include <string>
#include <vector>

#include "plotweave/sql/table/TableWriter.h"

namespace plotweave {
namespace {

/// Version 12 did away with them.
bool hasOids(const SQLContext& out, const TableOptions& options) {
    // From version 12 on a stored flag counts as off. That way `withClause` never asks for OIDS
    // there, and `alterOids` sees no difference between two tables that disagree only in the flag.
    return options.hasOids && !out.since(12);
}

/// A table takes only one WITH clause. "" when there is nothing to say.
std::string withClause(const SQLContext& out, const TableOptions& options) {
    const bool saysOids = out.supports(PropertyTableHasOids);
    // A fill factor of zero or less counts as not set. With 70, the flag on and version 11 the
    // result is "WITH ( fillfactor = 70, OIDS = TRUE )". The OIDS setting has to move inside the
    // parentheses here, because a separate WITH OIDS would be a second WITH clause.
    if (out.supports(PropertyTableFillFactor) && options.fillFactor > 0) {
        const char* oids = hasOids(out, options) ? ", OIDS = TRUE" : ", OIDS = FALSE";
        return "WITH ( fillfactor = " + pwToString(options.fillFactor) + (saysOids ? oids : "") + " )";
    }
    if (!saysOids) return {};
    return hasOids(out, options) ? "WITH OIDS" : "WITHOUT OIDS";
}

void remarkOn(const SQLContext& out, const std::string& subject) {
    out.addRemark(subject + " properties change requires drop & create table.");
}

/// A parent as stored when it is a name, perhaps qualified; any other text as one quoted name, which cannot add SQL.
std::string parentName(const SQLContext& out, const std::string& parent) {
    return out.isNameList(parent, "$") ? parent : out.quote(parent);
}

/// `action` for each of `parents` that `others` lacks.
ClauseList parentActions(const SQLContext& out, const char* action, const std::vector<std::string>& parents,
                         const std::vector<std::string>& others) {
    // The separator lets all the actions share one ALTER TABLE statement. The list stays empty
    // when `others` has every parent, and `alterParents` relies on that to leave the statement
    // out.
    ClauseList actions(",\n");
    for (const std::string& parent : parents) {
        // Names that differ only in letter case count as the same parent, so such a change gives
        // no action. The order of the parents plays no part either.
        const auto isParent = [&](const std::string& other) { return pwEqualStringsCI(parent, other); };
        if (std::ranges::none_of(others, isParent)) actions.add(action + parentName(out, parent));
    }
    return actions;
}

// Calls `parentActions` twice with the lists swapped. From parents a, b to B, c the first call
// gives "NO INHERIT a" and the second "INHERIT c", while b stays untouched.
void alterParents(const SQLContext& out, const TableChange& change) {
    const ClauseList lost = parentActions(out, "NO INHERIT ", change.before().inheritFrom, change.after().inheritFrom);
    const ClauseList gained = parentActions(out, "INHERIT ", change.after().inheritFrom, change.before().inheritFrom);
    if (lost.empty() && gained.empty()) return;
    // Asked only after a difference is certain, so that an old server gets the remark just when
    // there is a change it cannot make.
    if (!out.since(8, 2)) return remarkOn(out, "INHERIT");
    if (!lost.empty()) out.addSuffix(out.alterTable() + lost.text());
    if (!gained.empty()) out.addSuffix(out.alterTable() + gained.text());
}

// Both sides go through `hasOids`, so nothing is written or remarked from version 12 on.
void alterOids(const SQLContext& out, const TableChange& change) {
    const bool wanted = hasOids(out, change.after());
    if (wanted == hasOids(out, change.before())) return;
    // The two directions have different minimum versions. On 8.0, turning OIDS off writes a
    // statement, but turning them on leaves only the remark.
    if (!(wanted ? out.since(8, 4) : out.since(7, 4))) return remarkOn(out, "OIDS");
    out.addSuffix(out.alterTable() + (wanted ? "SET WITH OIDS" : "SET WITHOUT OIDS"));
}

void addOwner(const SQLContext& out, const std::string& owner) {
    // An empty owner means that there is nothing to do. `alterOptions` depends on this, as
    // `wantedOrDefault` returns "" when no change is needed.
    if (!owner.empty()) out.addSuffix(out.alterTable() + "OWNER TO " + out.quote(owner));
}

// Splits the options by where PostgreSQL takes them: clauses behind the column list, statements
// after the CREATE, and ALTER TABLE statements for a table that exists.
class PostgreSQLTableWriter final : public TableWriter {
public:
    // The lines must be added in this order, since the grammar of CREATE TABLE wants INHERITS
    // before WITH and WITH before TABLESPACE.
    void addOptions(const SQLContext& out, const PWModelTable& table, ClauseList& lines) const override {
        const TableOptions& options = table.options();
        if (out.supports(PropertyTableInheritFrom) && !options.inheritFrom.empty()) {
            const auto parent = [&out](const std::string& stored) { return parentName(out, stored); };
            lines.add("INHERITS ( " + commaList(options.inheritFrom, parent) + " )");
        }
        if (const std::string with = withClause(out, options); !with.empty()) lines.add(with);
        if (out.supports(PropertyTableTablespace) && !options.tablespace.empty()) {
            lines.add("TABLESPACE " + out.storedOrQuoted(options.tablespace));
        }
    }

    // CREATE TABLE has no clause for an owner or a comment, so both follow as statements of their
    // own.
    void afterCreate(const SQLContext& out, const PWModelTable& table) const override {
        addTableAndColumnComments(out, table);
        if (out.supports(PropertyTableOwner)) addOwner(out, table.options().owner);
    }

    void alterOptions(const SQLContext& out, const TableChange& change) const override {
        const TableOptions& wanted = change.after();
        if (change.changes(PropertyTableInheritFrom)) alterParents(out, change);
        if (change.changes(PropertyTableOwner)) {
            // When the wanted owner is cleared, the table goes back to the server's default owner.
            // It gets no statement if it belongs to that owner already.
            addOwner(out, wantedOrDefault(change.before().owner, wanted.owner, getTableOwnerDefault(out.sql())));
        }
        if (change.changes(PropertyTableHasOids)) alterOids(out, change);
        if (change.changes(PropertyTableFillFactor)) {
            // A fill factor that is no longer set needs RESET, because the server would otherwise
            // keep the stored value.
            out.addSuffix(out.alterTable() + (wanted.fillFactor > 0
                                                  ? "SET ( fillfactor = " + pwToString(wanted.fillFactor) + " )"
                                                  : "RESET ( fillfactor )"));
        }
        if (change.changes(PropertyTableTablespace) && !wanted.tablespace.empty()) {
            out.addSuffix(out.alterTable() + "SET TABLESPACE " + out.storedOrQuoted(wanted.tablespace));
        }
    }
};

}  // namespace

const TableWriter& postgreSQLTableWriter() {
    static const PostgreSQLTableWriter writer;
    return writer;
}

}  // namespace plotweave
