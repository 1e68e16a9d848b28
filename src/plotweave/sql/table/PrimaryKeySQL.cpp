// The SQL and the comparison of a primary key.

#include <algorithm>
#include <string>
#include <vector>

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/SQLContext.h"
#include "plotweave/sql/SQLText.h"
#include "plotweave/sql/SQLiteKey.h"
#include "plotweave/sql/column/ColumnWriters.h"

using namespace plotweave;

namespace {

// Writes a table's primary key as a clause and as statements that add, drop or replace it, and
// decides whether two keys differ. `definition` builds the clause for `getSQL`, which appends it
// to the caller's text, and for `getCreateSQL`, which puts the constraint words in front and hands
// it to the context. `getAlterSQL` asks `getDiff`, and on a difference issues the drop of the
// current key before the creation of the wanted one. An empty definition means that the key has no
// columns or stands inline in its first column.
std::string mySQLKeyColumn(const SQLContext& out, const PWModelField& column) {
    // MySQL takes a prefix length only on text and binary columns, so a length on any other type
    // is ignored: a length of 10 adds "(10)" to a text column and nothing to an integer.
    const bool hasPrefix = column.getKeyLength() > 0 && isTextOrBlob(TypeName(column));
    return out.quote(column.nameText()) + (hasPrefix ? "(" + pwToString(column.getKeyLength()) + ")" : "");
}

// Each part ends in a space, so any subset joins up, in the order that PostgreSQL's grammar asks
// for. On 9 or later, fill factor 70 and `deferrable` without a tablespace give "WITH (fillfactor
// = 70) DEFERRABLE ".
std::string postgreSQLOptions(const SQLContext& out, const PrimaryKeyAttributes& key) {
    std::string text;
    if (out.since(8, 2) && key.fillFactor >= 0) text += "WITH (fillfactor = " + pwToString(key.fillFactor) + ") ";
    if (out.since(8) && !key.tablespace.empty()) {
        text += "USING INDEX TABLESPACE " + out.storedOrQuoted(key.tablespace) + " ";
    }
    if (out.since(9) && key.deferrable) text += "DEFERRABLE ";
    if (out.since(9) && key.deferred) text += "INITIALLY DEFERRED ";
    return text;
}

// `definition` and `getCreateSQL` both ask this, so that the name and the constraint word before
// it are written together or not at all.
bool namesKeys(const SQLContext& out) {
    return !out.isMySQLFamily() && !out.isSQLite();
}

std::string definition(const SQLContext& out, const PWModelPrimaryKey& key) {
    const std::vector<PWModelField*>& columns = *key.getModelFields();
    // The test for no columns must come first, because `front` needs an element.
    if (columns.empty() || hasInlinePrimaryKey(out, *columns.front())) return {};
    const auto keyColumn = [&](const PWModelField* column) {
        return out.isMySQLFamily() ? mySQLKeyColumn(out, *column) : out.quote(column->nameText());
    };
    return (namesKeys(out) ? out.leadingName() : "") + "PRIMARY KEY (" + commaList(columns, keyColumn) + ") " +
           (out.isPostgreSQL() ? postgreSQLOptions(out, key.attributes()) : "");
}

/// A design's key without a name takes the one that the server gives it. SQLite gives none, so there a name that the
/// design adds is a difference too.
bool namesDiffer(const PWModelPrimaryKey& current, const PWModelPrimaryKey& wanted) {
    const bool unnamed = current.getDatabaseType() == DatabaseTypeSQLite && current.nameText().empty();
    // `pkeyNameDiff` takes an empty name on either side as a match, so it would miss a name added
    // to an unnamed SQLite key.
    return unnamed ? !wanted.nameText().empty() : pkeyNameDiff(&current, &wanted);
}

bool attributesDiffer(const PWSQL& sql, const PrimaryKeyAttributes& current, const PrimaryKeyAttributes& wanted) {
    if (indexTablespaceDiffers(sql, current.tablespace, wanted.tablespace)) return true;
    // The same version bound as in `postgreSQLOptions`: below it the fill factor is never written,
    // so a difference could not be removed.
    if (sql.databaseVersion >= version(8, 2) && current.fillFactor != wanted.fillFactor) return true;
    return deferralDiffers(sql, current, wanted);
}

}  // namespace

PWStatus PWModelPrimaryKey::getSQL(PWSQL& sql, std::string& text) {
    const SQLContext out(sql, *this, m_table);
    if (out.writes(PropertyPrimaryKey)) text += definition(out, *this);
    return PWStatusSuccess;
}

PWStatus PWModelPrimaryKey::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, m_table);
    if (!out.writes(PropertyPrimaryKey) || m_fields.empty()) return PWStatusSuccess;
    std::string text = definition(out, *this);
    // The words go in front only of a real definition; an inline key must not leave them standing
    // alone.
    if (!text.empty()) text.insert(0, namesKeys(out) ? out.constraintWord() : sqliteKeyConstraint(out, *m_table));
    // Outside CREATE TABLE even an inline key adds an entry, from which the synchronisation learns of a change.
    if (!text.empty() || !sql.inCreateTable) out.addConstraint(text);
    out.addFirstComment();
    return PWStatusSuccess;
}

PWStatus PWModelPrimaryKey::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, m_table);
    // SQLite has no statement that drops a table's primary key, so nothing is written for it.
    if (!out.writes(PropertyPrimaryKey) || out.isSQLite()) return PWStatusSuccess;
    if (out.isMySQLFamily()) {
        out.addDrop("DROP PRIMARY KEY");
    } else if (out.isOracle() && !out.isNamed()) {
        out.addDrop(std::string("DROP PRIMARY KEY") + out.cascade());
    } else {
        out.dropConstraint();
    }
    return PWStatusSuccess;
}

bool PWModelPrimaryKey::getDiff(const PWSQL& sql, const PWModelPrimaryKey* other) const {
    if (!other) return true;
    if (!sameFields(&other->m_fields, &m_fields)) return true;
    // The lists are equal here, so both keys have columns or neither has. Without columns, names
    // and attributes do not count.
    return !m_fields.empty() &&
           (namesDiffer(*this, *other) || attributesDiffer(sql, m_attributes, other->m_attributes));
}

PWStatus PWModelPrimaryKey::getAlterSQL(PWSQL& sql, PWModelPrimaryKey* wanted) {
    const SQLContext out(sql, *this, m_table, wanted);
    if (!wanted || !out.writes(PropertyPrimaryKey)) return PWStatusSuccess;
    const bool exists = !m_fields.empty();
    if (getDiff(sql, wanted)) {
        // From no columns to (id), only the creation is written. From (id) to none, only the drop
        // is, because `getCreateSQL` returns early for a key without columns.
        if (exists) getDropSQL(sql);
        wanted->getCreateSQL(sql);
    } else if (exists) {
        out.addChangedComment();
    }
    return PWStatusSuccess;
}

// Order counts: (a, b) and (b, a) are different keys, as are lists of different lengths.
bool sameFields(const std::vector<PWModelField*>* a, const std::vector<PWModelField*>* b) {
    // A file or a host can leave an entry without its column, which matches only another such entry.
    return std::ranges::equal(*a, *b, [](const PWModelField* x, const PWModelField* y) {
        return x && y ? x->hasName(y->getName()) : x == y;
    });
}

// A missing key always differs, but a missing name never does.
bool pkeyNameDiff(const PWModelPrimaryKey* a, const PWModelPrimaryKey* b) {
    if (!a || !b) return true;
    return !a->nameText().empty() && !b->nameText().empty() && !a->hasName(b->getName());
}

std::string getPrimaryKeyTablespaceDefault(const PWSQL& sql) {
    return serverDefault(sql.indexTablespaceDefaults);
}
