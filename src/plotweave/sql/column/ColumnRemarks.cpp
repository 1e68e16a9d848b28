// The changes that a server cannot make in place. Dropping the column would lose its values, so the script only says
// that it is needed.

#include <set>

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/column/ColumnWriters.h"

using namespace plotweave;

namespace {

constexpr const char* kGeneration = "VIRTUAL properties";

/// Adds the remark on `subject` when `needed`, and returns that.
bool remarkIf(bool needed, const SQLContext& out, const char* subject) {
    if (needed) out.addRemark("Column: " + out.name() + ", " + subject + " change requires drop & create column.");
    return needed;
}

// A generated column whose kind is empty counts as computed on read, too; an ordinary column does
// not.
bool isComputedOnRead(const PWModelField& column) {
    return column.getVirtual() && !hasStoredKind(column);
}

/// The table holds the settings of its identity column.
bool remarkOnIdentitySettings(const SQLContext& out, const PWModelTable& table, const PWModelTable& wanted) {
    const bool replicationIsFixed = !out.since(9) && !out.isAzure();
    bool any = remarkIf(replicationIsFixed && table.getNotForReplication() != wanted.getNotForReplication(), out,
                        "IDENTITY NOT FOR REPLICATION");
    // `|=` evaluates each check, so that every setting that differs gets its own remark; `||`
    // would stop at the first.
    any |= remarkIf(table.getIdentitySeed() != wanted.getIdentitySeed(), out, "IDENTITY Seed value");
    any |= remarkIf(table.getIdentityInc() != wanted.getIdentityInc(), out, "IDENTITY Increment value");
    return any;
}

bool remarkOnComputation(const SQLContext& out, const PWModelField& column, const PWModelField& wanted,
                         const std::set<PWModelObjectProperty>& related) {
    // Counts in both directions, from ordinary to computed and back. The checks after it concern
    // only a column that is to be computed.
    bool any = remarkIf(isComputed(column) != isComputed(wanted), out, "Computed Column");
    if (!isComputed(wanted)) return any;
    any |= remarkIf(related.contains(PropertyTableFieldComputedExpr) &&
                        !pwEqualStringsCI(column.texts().computedExpr, wanted.texts().computedExpr),
                    out, "Computed Column Expression");
    // SQL Server allows NOT NULL on a computed column only when it is persisted, so nullability
    // matters here only for a persisted one.
    any |= remarkIf(related.contains(PropertyTableFieldPersisted) && related.contains(PropertyTableFieldNotNull) &&
                        wanted.getPersisted() && column.getNotNull() != wanted.getNotNull(),
                    out, "Persisted Computed Column NOT NULL");
    return any;
}

}  // namespace

bool plotweave::needDropMySQL(PWSQL& sql, PWModelField& column, const PWModelField& wanted) {
    const SQLContext out(sql, column, column.getModelTable());
    // An ordinary column and a stored one count alike, as both keep their values: turning one into
    // the other needs no remark, while going from either to VIRTUAL, or back, does.
    return remarkIf(out.since(5, 7) && isComputedOnRead(column) != isComputedOnRead(wanted), out, kGeneration);
}

bool PWModelField::needDropMariaDB(PWSQL& sql, PWModelField* compared, bool* kindChange) {
    if (!compared) {
        fail(PWStatusModelFieldNotExist);
        return false;
    }
    const SQLContext out(sql, *this, m_table);
    const bool isMariaDB = out.type() == DatabaseTypeMariaDB;
    if (!out.isMySQLFamily() || !(isMariaDB ? out.since(5, 2) : out.since(5, 7))) return false;

    const std::string& wantedKind = compared->texts().virtualType;
    // Once the wanted column is known to be generated, the lines below only have to ask whether
    // the present one is.
    if (!compared->getVirtual()) return remarkIf(getVirtual(), out, kGeneration);
    if (!getVirtual())
        return remarkIf(!pwEqualStringsCI(wantedKind, isMariaDB ? "STORED" : "PERSISTENT"), out, kGeneration);
    // Only ever set to true, never cleared, so the caller has to initialise it. It is also left
    // alone when just one of the columns is generated.
    if (kindChange && !pwEqualStringsCI(texts().virtualType, wantedKind)) *kindChange = true;
    // STORED and PERSISTENT are one kind here: a change between them sets `kindChange` but returns
    // false.
    return remarkIf(hasStoredKind(*this) != hasStoredKind(*compared), out, kGeneration);
}

bool PWModelField::needDropMSSQL(PWSQL& sql, PWModelField* compared, const std::set<PWModelObjectProperty>& related) {
    if (!compared) {
        fail(PWStatusModelFieldNotExist);
        return false;
    }
    const SQLContext out(sql, *this, m_table);
    if (!out.isSQLServer()) return false;
    // The pointer to member lets one test serve several flags. A difference counts only when
    // `related` names its property.
    const auto changes = [&](PWModelObjectProperty property, bool ColumnAttributes::*flag) {
        return m_attributes.*flag != compared->m_attributes.*flag && related.contains(property);
    };

    // The seed and increment belong to the tables, so they are compared only when the wanted
    // column is an identity column and both tables are known. Unlike the flags below, they do not
    // depend on `related`.
    bool any = compared->getAutoInc() && m_table && compared->m_table &&
               remarkOnIdentitySettings(out, *m_table, *compared->m_table);
    any |= remarkIf(sql.withAutoIncrement && changes(PropertyTableFieldAutoInc, &ColumnAttributes::autoInc), out,
                    "IDENTITY Column");
    if (out.since(8)) any |= remarkOnComputation(out, *this, *compared, related);
    // Column sets and FILESTREAM came with version 10, so older servers have nothing to compare.
    if (out.since(10) && !out.isAzure()) {
        any |= remarkIf(changes(PropertyTableFieldXMLColumnSet, &ColumnAttributes::xmlColumnSet), out, "COLUMN_SET");
        any |= remarkIf(changes(PropertyTableFieldFileStream, &ColumnAttributes::fileStream), out, "FILESTREAM");
    }
    return any;
}
