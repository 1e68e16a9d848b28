/*
 * Writes unique constraints and decides whether one must be dropped and created again to become
 * another. definitionSQL builds the clause for both getSQL and getCreateSQL, after writeDefect has
 * accepted the columns. getAlterSQL checks the wanted constraint first, then lets getDiff choose
 * between recreate and changes made in place.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/sql/SQLText.h"
#include "plotweave/sql/SQLiteKey.h"
#include "plotweave/sql/constraint/ConstraintSQL.h"

using namespace plotweave;

namespace {

// SQLite entries may carry a collation and an order, SQL Server entries an order; the other
// databases get the bare column name.
std::string columnSQL(const SQLContext& out, const PWModelUniqueField& entry) {
    std::string text = out.quote(entry.fieldName());
    if (out.isSQLite() && !entry.getCollation().empty()) text += " COLLATE " + out.plainOrQuoted(entry.getCollation());
    if (out.isSQLite() || out.isSQLServer()) text += sortOrderSQL(entry.getOrder());
    return text;
}

std::string postgreSQLOptions(const SQLContext& out, const UniqueAttributes& unique) {
    std::string text;
    // The clauses follow the order PostgreSQL's grammar demands: WITH, then USING INDEX
    // TABLESPACE, then the deferral. A fill factor of 70 gives " WITH (fillfactor = 70)"; zero or
    // less writes nothing.
    if (out.since(8, 2) && unique.fillFactor > 0) text += " WITH (fillfactor = " + pwToString(unique.fillFactor) + ")";
    if (out.since(8) && !unique.tablespace.empty()) text += " USING INDEX TABLESPACE " + out.quote(unique.tablespace);
    if (out.since(9)) text += deferralSQL(unique.deferrable, unique.deferred);
    return text;
}

std::string definitionSQL(const SQLContext& out, const PWModelUnique& unique) {
    std::string text = out.leadingName() + "UNIQUE ";
    if (out.isSQLServer() && unique.getClustered()) text += "CLUSTERED ";
    const auto column = [&out](const PWModelUniqueField* entry) { return columnSQL(out, *entry); };
    text += "(" + commaList(*unique.getModelUniqueFields(), column) + ")";

    if (out.isPostgreSQL()) text += postgreSQLOptions(out, unique.attributes());
    if (out.isOracle() && !unique.getEnabled()) text += " DISABLE";
    if (out.isSQLite()) {
        const std::string onConflict =
            out.knownWord(unique.getOnConflict(), kConflictResolutions, "Unique " + out.name() + ", ON CONFLICT");
        // An empty result from knownWord leaves the clause out.
        if (!onConflict.empty()) text += " ON CONFLICT " + onConflict;
    }
    return text;
}

bool postgreSQLOptionsDiffer(const PWSQL& sql, const UniqueAttributes& a, const UniqueAttributes& b) {
    return indexTablespaceDiffers(sql, a.tablespace, b.tablespace) || a.fillFactor != b.fillFactor ||
           deferralDiffers(sql, a, b);
}

}  // namespace

bool sameSetOfFields(DatabaseType type, std::span<PWModelUniqueField* const> a,
                     std::span<PWModelUniqueField* const> b) {
    using Entry = const PWModelUniqueField*;
    // Must come first: std::equal below walks b for the length of a and would read past the end of
    // a shorter b.
    if (a.size() != b.size()) return false;
    switch (type) {
        case DatabaseTypePostgreSQL:
        case DatabaseTypeOracle:
            // Position is ignored here, so (a, b) matches (b, a) and reordering the columns does
            // not cause a rebuild.
            return std::all_of(a.begin(), a.end(), [&b](Entry x) {
                return std::any_of(b.begin(), b.end(), [x](Entry y) { return sameColumn(x, y); });
            });
        case DatabaseTypeSQLite:
        case DatabaseTypeSQLServer:
            // Entries are compared pairwise, so (a, b) and (b, a) differ, as do a ascending and a
            // descending. Collation counts for SQLite alone, without regard to case, matching what
            // columnSQL writes.
            return std::equal(a.begin(), a.end(), b.begin(), [type](Entry x, Entry y) {
                return sameColumn(x, y) && x->getOrder() == y->getOrder() &&
                       (type != DatabaseTypeSQLite || pwEqualStringsCI(x->getCollation(), y->getCollation()));
            });
        default: return true;
    }
}

PWStatus plotweave::writeDefect(const PWModelUnique& unique) {
    const auto& entries = *unique.getModelUniqueFields();
    const auto fits = [&unique](const PWModelUniqueField* entry) { return isColumnOfTable(unique, *entry); };
    // The test for an empty list is needed because all_of is true for no entries, and a constraint
    // without columns cannot be written.
    return !entries.empty() && std::ranges::all_of(entries, fits) ? PWStatusSuccess : PWStatusModelUniqueError;
}

std::string getUniqueTablespaceDefault(const PWSQL& sql) {
    return serverDefault(sql.indexTablespaceDefaults);
}

PWStatus PWModelUnique::getSQL(PWSQL& sql, std::string& text) {
    const SQLContext out(sql, *this, owner());
    if (!out.writes(PropertyUnique)) return PWStatusSuccess;
    if (const PWStatus status = writeDefect(*this); failed(status)) return refuseToWrite(*this, status);
    text += definitionSQL(out, *this);
    return PWStatusSuccess;
}

PWStatus PWModelUnique::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    if (!out.writes(PropertyUnique)) return PWStatusSuccess;
    if (const PWStatus status = writeDefect(*this); failed(status)) return refuseToWrite(*this, status);
    addDefinition(out, definitionSQL(out, *this));
    out.addFirstComment();
    return PWStatusSuccess;
}

PWStatus PWModelUnique::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, owner());
    // A drop needs just the name, so the columns are not checked. SQLite gets no statement, yet
    // the call still reports success.
    if (out.writes(PropertyUnique) && !out.isSQLite()) out.dropConstraint();
    return PWStatusSuccess;
}

// Tells whether the constraint must be recreated. A null other counts as no difference. Changes
// that can be made in place, such as the comment or Oracle's enabled state, are left out here and
// handled at the end of getAlterSQL.
bool PWModelUnique::getDiff(const PWSQL& sql, const PWModelUnique* other) const {
    if (!other) return false;
    const bool columnsDiffer = !sameSetOfFields(getDatabaseType(), m_fields.items(), other->m_fields.items());
    switch (getDatabaseType()) {
        case DatabaseTypePostgreSQL:
            return columnsDiffer || postgreSQLOptionsDiffer(sql, m_attributes, other->m_attributes);
        case DatabaseTypeOracle: return columnsDiffer;
        // The conflict words are compared exactly as stored, so a difference in spelling alone
        // counts as a change.
        case DatabaseTypeSQLite: return columnsDiffer || getOnConflict() != other->getOnConflict();
        case DatabaseTypeSQLServer: return columnsDiffer || getClustered() != other->getClustered();
        default: return false;
    }
}

PWStatus PWModelUnique::getAlterSQL(PWSQL& sql, PWModelUnique* wanted) {
    const SQLContext out(sql, *this, owner(), wanted);
    if (!wanted || !out.writes(PropertyUnique)) return PWStatusSuccess;
    // Checked before anything is written, so a wanted constraint that cannot be created does not
    // lead to the old one being dropped.
    if (const PWStatus status = writeDefect(*wanted); failed(status)) return refuseToWrite(*wanted, status);
    if (getDiff(sql, wanted)) return recreate(sql, *this, *wanted);
    out.addChangedComment();
    // getDiff ignores the enabled flag on Oracle, so without this step a change of state alone
    // would be lost.
    if (out.isOracle() && getEnabled() != wanted->getEnabled()) addStateChange(out, wanted->getEnabled());
    return PWStatusSuccess;
}
