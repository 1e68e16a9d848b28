/*
 * Works out where and under which name the text of a SQLite table states its primary key, and
 * whether the table counts its rows or does without row IDs.
 */
#include "plotweave/sql/SQLiteKey.h"

#include <algorithm>

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/SQLContext.h"

namespace plotweave {

bool hasInlinePrimaryKey(const SQLContext& out, const PWModelField& column) {
    // Letter case is ignored, but "INT" does not pass, as SQLite wants the very word INTEGER. An
    // INTEGER in a key of two columns fails on the size.
    return out.isSQLite() && out.since(3) && column.getAutoInc() && pwEqualStringsCI(column.getType(), "INTEGER") &&
           column.getPrimaryKey() == 0 && column.getModelTable()->getModelPrimaryKey()->getModelFields()->size() == 1;
}

bool countsUp(const SQLContext& out, const PWModelTable& table) {
    return std::ranges::any_of(*table.getFields(),
                               [&](const PWModelField* column) { return hasInlinePrimaryKey(out, *column); });
}

bool hasNoRowID(const SQLContext& out, const PWModelTable& table) {
    return out.isSQLite() && table.getWithoutRowID() && out.supports(PropertyTableWithoutRowID);
}

std::string sqliteKeyConstraint(const SQLContext& out, const PWModelTable& table) {
    if (!out.isSQLite()) return {};
    const std::string& own = table.getModelPrimaryKey()->nameText();
    // A name in the design wins over existingKeyName. The blank at the end of the result lets the
    // key's clause follow directly.
    const std::string& name = own.empty() ? out.sql().existingKeyName : own;
    return name.empty() ? "" : "CONSTRAINT " + out.quote(name) + " ";
}

}  // namespace plotweave
