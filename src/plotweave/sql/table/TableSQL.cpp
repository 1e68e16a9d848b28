// The statements that create, alter and drop a table. What only one database knows is in its `TableWriter`.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/model/FirstFailure.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/properties/TableMaps.h"
#include "plotweave/sql/table/SQLiteRebuild.h"
#include "plotweave/sql/table/TableWriter.h"

using namespace plotweave;

namespace {

// Returns text that ends in a comma when there are columns and in "(\n" when there are none. Items
// for constraints can then follow directly, and `closeItemList` removes the one character left
// over.
std::string headAndColumns(const SQLContext& out, const PWModelTable& table) {
    const bool unlogged = table.getUnlogged() && out.isPostgreSQL() && out.supports(PropertyTableUnlogged);
    std::string text = (unlogged ? "CREATE UNLOGGED TABLE " : "CREATE TABLE ") + out.qualifiedTable() + " (\n";
    if (!out.supports(PropertyTableField)) return text;

    ClauseList columns(",\n");
    std::string definition;
    for (PWModelField* column : *table.getFields()) {
        // The buffer is shared by all columns and has to be emptied, or a definition could carry
        // over text from the column before.
        definition.clear();
        // A column whose definition fails is left out without a note in the returned status. The
        // others are still written.
        if (!failed(column->getSQL(out.sql(), definition, nullptr))) columns.add(definition);
    }
    if (!columns.empty()) text.append(columns.text()).append(",");
    return text;
}

/// A child that cannot be written is left out; this returns the first such, with the text that the model recorded.
FirstFailure createChildren(const SQLContext& out, const PWModelTable& table) {
    PWSQL& sql = out.sql();
    FirstFailure first;
    // The text of a failure is taken from the model right after each child, before the next child
    // can overwrite it.
    const auto keep = [&](PWStatus status) { first.note(status, *table.getModel()); };
    // A kind is written only if the caller asked for it and the database supports it. A failing
    // child does not end the loop, so the children after it still get their statements.
    const auto create = [&](bool wanted, PWModelObjectProperty kind, const auto& children) {
        if (!wanted || !out.supports(kind)) return;
        for (auto* child : children) keep(child->getCreateSQL(sql));
    };
    if (sql.withPrimaryKey && out.supports(PropertyTableFieldPrimaryKey)) {
        keep(table.getModelPrimaryKey()->getCreateSQL(sql));
    }
    create(sql.withForeignKeys, PropertyRelation, table.getModel()->relationsFrom(&table));
    // For the MySQL family, uniques and checks are passed over here even when the caller asks for
    // them.
    create(sql.withUniques && !out.isMySQLFamily(), PropertyUnique, *table.getUniques());
    create(sql.withChecks && !out.isMySQLFamily(), PropertyCheck, *table.getChecks());
    create(sql.withRules && out.isPostgreSQL(), PropertyRule, *table.getRules());
    create(sql.withExcludes && out.isPostgreSQL(), PropertyExclude, *table.getExcludes());
    create(sql.withTriggers, PropertyTrigger, *table.getTriggers());
    create(sql.withIndexes, PropertyIndex, *table.getIndexes());
    return first;
}

// Must run after all children and before the options, because it works on whatever main statement
// is last at that moment. It drops a single trailing comma or line break: "(\nid int," becomes
// "(\nid int" before the parenthesis is added.
void closeItemList(const SQLContext& out) {
    std::string& last = out.sql().mainSQLs.back().sql;
    if (last.ends_with(',') || last.ends_with('\n')) last.pop_back();
    out.addMain(")");
}

SQLContext alterContext(PWSQL& sql, PWModelTable& current, PWModelTable& wanted) {
    // The two names can differ in letter case. The statements for SQL Server use the wanted spelling.
    return {sql, current, current.getDatabaseType() == DatabaseTypeSQLServer ? &wanted : &current, &wanted};
}

}  // namespace

// The order of the calls builds the statement: head and columns, children, closing parenthesis,
// options, and then the statements that need the finished table. A failed child does not stop
// this. The text is completed without it, and the first failure is reported at the end.
PWStatus PWModelTable::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, this);
    if (!out.writes(PropertyTable)) return PWStatusSuccess;
    out.addMain(headAndColumns(out, *this));
    const FirstFailure children = createChildren(out, *this);
    closeItemList(out);
    getCreateSQL_Options(sql);
    tableWriter(out.type())->afterCreate(out, *this);
    // A later child's failure has replaced the first's in the model.
    return failed(children.status()) ? children.report(*getModel()) : PWStatusSuccess;
}

PWStatus PWModelTable::getCreateSQL_Options(PWSQL& sql) {
    const SQLContext out(sql, *this, this);
    ClauseList lines("\n");
    // A database without a writer adds no lines and still counts as a success.
    if (const TableWriter* writer = tableWriter(out.type())) writer->addOptions(out, *this, lines);
    // An empty list must not be added, as it would leave an empty piece behind the parenthesis.
    if (!lines.empty()) out.addMain(lines.text());
    return PWStatusSuccess;
}

PWStatus PWModelTable::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, this);
    if (!out.writes(PropertyTable)) return PWStatusSuccess;
    std::string statement = "DROP TABLE " + out.qualifiedTable();
    if (out.isMySQLFamily() || out.isPostgreSQL()) statement += out.cascade();
    // Oracle has its own words for dropping the foreign keys that refer to the table, so it does
    // not share the `cascade` text of the others.
    if (out.isOracle() && sql.dropCascade) statement += " CASCADE CONSTRAINTS";
    out.addPrefix(std::move(statement));
    return PWStatusSuccess;
}

// Without a wanted table there is nothing to compare, which counts as success. Otherwise the
// properties that `relatedProperties` picks decide what is looked at, first for the options and
// then for the comment.
PWStatus PWModelTable::getAlterSQL(PWSQL& sql, PWModelTable* wanted) {
    if (!wanted) return PWStatusSuccess;
    const SQLContext out = alterContext(sql, *this, *wanted);
    if (!out.writes(PropertyTable)) return PWStatusSuccess;
    // A rebuild replaces everything below. The options and the comment are not handled again after
    // it.
    if (out.isSQLite() && sql.rebuildTable) return rebuildSQLiteTable(sql, *this, *wanted, uniqueLocalMoment());
    const auto properties =
        relatedProperties(pwGetModelObjectPropertiesRelatedMapsTable(out.type()), sql, wanted, this);
    getAlterSQL_Options(sql, wanted, {properties.begin(), properties.end()});
    if (contains(properties, PropertyTableComment) && commentsDiffer(*this, *wanted))
        out.addComment(wanted->getComment());
    return PWStatusSuccess;
}

PWStatus PWModelTable::getAlterSQL_Options(PWSQL& sql, PWModelTable* wanted,
                                           const std::set<PWModelObjectProperty>& properties) {
    const TableWriter* writer = tableWriter(getDatabaseType());
    // The `TableChange` holds only references to both tables and to the set, so a writer must not
    // keep it beyond this call.
    if (writer && wanted) writer->alterOptions(alterContext(sql, *this, *wanted), {*this, *wanted, properties});
    return PWStatusSuccess;
}
