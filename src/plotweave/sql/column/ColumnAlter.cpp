// The statements that turn a column into another: a redefinition, and statements for what that cannot carry.

#include <set>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/properties/FieldMaps.h"
#include "plotweave/sql/SQLText.h"
#include "plotweave/sql/column/ColumnDiff.h"
#include "plotweave/sql/column/ColumnWriters.h"

using namespace plotweave;

namespace {

struct Change {
    const SQLContext& out;
    PWSQL& sql;
    PWModelField& column;
    PWModelField& wanted;
    std::vector<PWModelObjectProperty> related;

    bool counts(PWModelObjectProperty property) const { return contains(related, property); }

    bool needsRedefinition() const {
        return column.getDiff(sql, &wanted, {sql.databaseVersion, sql.serverEdition, &wanted, &column}, related);
    }

    std::string definition() const {
        std::string text;
        column.getSQL(sql, text, &wanted);
        return text;
    }

    std::string statement(const std::string& action) const { return out.alterTable() + alterColumn(out) + action; }
};

/// The comment is the model's text, so its own host escapes it.
void alterComment(const Change& change) {
    const auto& [out, sql, column, wanted, related] = change;
    if (!change.counts(PropertyTableFieldComment) || !commentsDiffer(column, wanted)) return;
    if (out.isSQLServer()) {
        out.addSuffix(column.getCommentSQL_MSSQL(out.type(), sql.databaseVersion, PWModelObjectTypeField,
                                                 sql.defaultSchemaName, out.tableName(), wanted.nameText(),
                                                 textOrEmpty(wanted.getComment())));
    } else {
        out.addCommentOn(SQLContext(sql, wanted, nullptr).literal(wanted.getComment()));
    }
}

void alterMySQL(const Change& change) {
    const bool needsDrop = change.out.type() == DatabaseTypeMariaDB
                               ? change.column.needDropMariaDB(change.sql, &change.wanted, nullptr)
                               : needDropMySQL(change.sql, change.column, change.wanted);
    if (!needsDrop && change.needsRedefinition()) change.out.addClause("MODIFY COLUMN " + change.definition());
}

void redefinePostgreSQL(const Change& change) {
    const auto& [out, sql, column, wanted, related] = change;
    // Old servers cannot change a type, so the column is replaced. The ADD goes to the prefix list, and has to find the
    // old column gone.
    if (!out.since(8)) {
        if (sql.standaloneConstraints)
            sql.addPrefixSQL(out.alterTable() + "DROP COLUMN " + out.name(), &column);
        else
            column.getDropSQL(sql);
        wanted.getCreateSQL(sql);
        if (sql.standaloneConstraints) return;
    }
    sql.withNullability = sql.withDefaultValue = false;
    change.out.addClause("ALTER COLUMN " + change.definition());
}

void alterNullRuleAndDefault(const Change& change) {
    const auto& [out, sql, column, wanted, related] = change;
    const std::string nullRule = change.counts(PropertyTableFieldNotNull) ? nullAction(column, wanted) : "";
    const bool defaultCounts = change.counts(PropertyTableFieldDefault);
    const bool defaultChanges = defaultCounts && fieldDefaultDiff(out.type(), &column, &wanted);
    if (nullRule.empty() && !defaultChanges) return;

    if (out.since(8)) {
        ClauseList actions;
        if (!nullRule.empty()) actions.add(alterColumn(out) + nullRule);
        if (defaultChanges) actions.add(alterColumn(out) + defaultAction(column, wanted));
        out.addSuffix(out.alterTable() + actions.text());
        return;
    }
    // Old servers take one action to a statement.
    for (const std::string& action : {defaultCounts ? defaultAction(column, wanted) : "", nullRule}) {
        if (!action.empty()) out.addSuffix(change.statement(action));
    }
}

void alterPostgreSQL(const Change& change) {
    if (change.needsRedefinition()) redefinePostgreSQL(change);
    // A serial column has both from the server, whatever the model says, and needs them to go on counting.
    if (!integerBehindSerial(TypeName(change.wanted))) alterNullRuleAndDefault(change);
    alterComment(change);
}

void alterOracle(const Change& change) {
    if (change.needsRedefinition()) change.out.addClause("MODIFY (" + change.definition() + ") ");
    alterComment(change);
}

/// SQLite cannot alter a column. The text does not run; that there is one tells the caller to rebuild the table.
void alterSQLite(const Change& change) {
    if (change.needsRedefinition()) change.out.addClause(change.definition());
}

/// A mark is dropped before, and added after, the other statements: it restricts what they may do.
void alterMark(const Change& change, bool ColumnAttributes::*mark, const std::string& word) {
    const bool wanted = change.wanted.attributes().*mark;
    if (change.column.attributes().*mark == wanted) return;
    if (wanted)
        change.out.addSuffix(change.statement("ADD " + word));
    else
        change.out.addPrefix(change.statement("DROP " + word));
}

void alterPersistence(const Change& change) {
    const bool wanted = change.wanted.getPersisted();
    if (change.column.getPersisted() != wanted && change.counts(PropertyTableFieldPersisted) && change.out.since(9) &&
        isComputed(change.wanted)) {
        change.out.addSuffix(change.statement(wanted ? "ADD PERSISTED" : "DROP PERSISTED"));
    }
}

void alterDefaultConstraint(const Change& change) {
    const auto& [out, sql, column, wanted, related] = change;
    if (!fieldDefaultDiffMSSQL(out.type(), &column, &wanted)) return;
    dropDefaultConstraint(out, column);
    if (const std::string words = defaultWords(wanted); !words.empty())
        out.addSuffix(out.alterTable() + "ADD " + words + " FOR " + out.quote(wanted.nameText()));
}

void alterSQLServer(const Change& change) {
    const auto& [out, sql, column, wanted, related] = change;
    if (column.needDropMSSQL(sql, &wanted, std::set(related.begin(), related.end()))) return;
    const bool redefined = change.needsRedefinition();
    if (redefined) {
        sql.withDefaultValue = false;
        out.addSuffix((sql.standaloneConstraints ? out.alterTable() : "") + "ALTER COLUMN " + change.definition());
    }
    if (!out.isAzure()) alterMark(change, &ColumnAttributes::rowGUID, "ROWGUIDCOL");
    alterPersistence(change);
    alterDefaultConstraint(change);
    if (!redefined && out.since(10) && !out.isAzure()) alterMark(change, &ColumnAttributes::sparse, "SPARSE");
    alterComment(change);
}

}  // namespace

PWStatus PWModelField::getAlterSQL(PWSQL& sql, PWModelField* compared) {
    const SQLContext out(sql, *this, m_table, compared);
    if (!compared || !out.writes(PropertyTableField)) return PWStatusSuccess;

    const auto* maps = pwGetModelObjectPropertiesRelatedMapsField(out.type());
    const Change change{out, sql, *this, *compared, relatedProperties(maps, sql, compared, this)};
    switch (out.type()) {
        case DatabaseTypePostgreSQL: alterPostgreSQL(change); break;
        case DatabaseTypeOracle: alterOracle(change); break;
        case DatabaseTypeSQLite: alterSQLite(change); break;
        case DatabaseTypeSQLServer: alterSQLServer(change); break;
        default: alterMySQL(change); break;
    }
    return PWStatusSuccess;
}
