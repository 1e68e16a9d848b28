// The definition of a column in SQLite.

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/SQLiteKey.h"
#include "plotweave/sql/column/ColumnWriters.h"

namespace plotweave {

std::string sqliteType(const ColumnSource& source) {
    // AUTOINCREMENT is allowed only after a bare INTEGER. SQLite keeps the type's text as written, so a negative scale
    // is written, and read back, as the design holds it.
    return hasInlinePrimaryKey(source.out, source.described)
               ? source.type.text()
               : source.type.text() + source.sizeAndScale(1, /*negativeScales=*/true);
}

std::string sqliteDefinition(const ColumnSource& source) {
    std::string clause = sqliteType(source);
    if (hasInlinePrimaryKey(source.out, source.described)) {
        clause += " " + sqliteKeyConstraint(source.out, *source.described.getModelTable()) + "PRIMARY KEY";
        if (source.options.withAutoIncrement) clause += " AUTOINCREMENT";
    }
    clause += ' ';
    if (source.options.withNullability && source.attributes.notNull) {
        const std::string onConflict =
            source.knownWord(source.texts.notNullOnConflict, kConflictResolutions, "NOT NULL ON CONFLICT");
        clause += onConflict.empty() ? "NOT NULL " : "NOT NULL ON CONFLICT " + onConflict + " ";
    }
    if (source.out.since(3)) clause += source.encodingClause("COLLATE", source.texts.collation);
    clause += source.defaultClause();
    return clause;
}

}  // namespace plotweave
