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
    if (needsDrop) return;
    if (change.sql.renamesColumns && change.column.nameText() != change.wanted.nameText()) {
        change.out.addClause("CHANGE COLUMN " + change.out.quote(change.column.nameText()) + " " + change.definition());
    } else if (change.needsRedefinition()) {
        change.out.addClause("MODIFY COLUMN " + change.definition());
    }
}

/// Whether the column takes its values from a sequence already, as a serial one does.
bool countsAlready(const PWModelField& column) {
    const std::string_view value = textOrEmpty(column.getDefault());
    return integerBehindSerial(TypeName(column)) || pwEqualStringsCI(value.substr(0, 8), "nextval(");
}

/// What the server does for a new serial column, which an existing one has to be given by hand.
bool startsCounting(const Change& change) {
    return change.out.since(8) && integerBehindSerial(TypeName(change.wanted)) && !countsAlready(change.column);
}

bool defaultChanges(const Change& change) {
    return change.counts(PropertyTableFieldDefault) &&
           fieldDefaultDiff(change.out.type(), &change.column, &change.wanted);
}

/// `dropsDefault`: the old default goes first, since the new type may not take it.
void redefinePostgreSQL(const Change& change, bool dropsDefault) {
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
    const std::string dropDefault = dropsDefault ? alterColumn(out) + "DROP DEFAULT, " : "";
    out.addClause(dropDefault + "ALTER COLUMN " + change.definition());
}

/// `droppedDefault`: the redefinition has dropped the old default already.
void alterNullRuleAndDefault(const Change& change, bool droppedDefault) {
    const auto& [out, sql, column, wanted, related] = change;
    const std::string nullRule = change.counts(PropertyTableFieldNotNull) ? nullAction(column, wanted) : "";
    const bool defaultCounts = change.counts(PropertyTableFieldDefault);
    const std::string defaultRule = droppedDefault           ? setDefaultAction(wanted)
                                    : defaultChanges(change) ? defaultAction(column, wanted)
                                                             : "";
    if (nullRule.empty() && defaultRule.empty()) return;

    if (out.since(8)) {
        ClauseList actions;
        if (!nullRule.empty()) actions.add(alterColumn(out) + nullRule);
        if (!defaultRule.empty()) actions.add(alterColumn(out) + defaultRule);
        out.addSuffix(out.alterTable() + actions.text());
        return;
    }
    // Old servers take one action to a statement.
    for (const std::string& action : {defaultCounts ? defaultAction(column, wanted) : "", nullRule}) {
        if (!action.empty()) out.addSuffix(change.statement(action));
    }
}

/// A sequence that the column owns, so that it goes with the column, and that goes on from the highest value.
void startCounting(const Change& change) {
    const SQLContext& out = change.out;
    const std::string sequence =
        out.qualifier() + out.quote(std::string(out.tableName()) + "_" + change.column.nameText() + "_seq");
    std::string create = "CREATE SEQUENCE " + sequence;
    if (out.since(10)) create += std::string(" AS ") + integerBehindSerial(TypeName(change.wanted));
    if (out.since(8, 2)) create += " OWNED BY " + out.qualifiedTable() + "." + out.name();
    out.addSuffix(std::move(create));
    out.addSuffix(out.alterTable() + alterColumn(out) + "SET DEFAULT nextval(" + out.literal(sequence) +
                  "::regclass), " + alterColumn(out) + "SET NOT NULL");
    out.addSuffix("SELECT setval(" + out.literal(sequence) + ", GREATEST(MAX(" + out.name() +
                  "), 0) + 1, false) FROM " + out.qualifiedTable());
}

void alterPostgreSQL(const Change& change) {
    const bool redefined = change.needsRedefinition();
    const bool counting = redefined && startsCounting(change);
    // A serial column has its default and NOT NULL from the server, whatever the model says, and needs them to go on
    // counting.
    const bool serial = integerBehindSerial(TypeName(change.wanted)) != nullptr;
    // The server casts an old default to the new type, and refuses where it cannot, even for the same text.
    const bool keepsDefault = change.counts(PropertyTableFieldDefault) && change.wanted.getDefaultType() != DefaultNone;
    const bool setsDefault = counting || (!serial && (keepsDefault || defaultChanges(change)));
    const bool hasDefault = change.column.getDefaultType() != DefaultNone;
    const bool dropsDefault = redefined && change.out.since(8) && hasDefault && setsDefault;
    if (redefined) redefinePostgreSQL(change, dropsDefault);
    if (counting) {
        startCounting(change);
    } else if (!serial) {
        alterNullRuleAndDefault(change, dropsDefault);
    }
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
