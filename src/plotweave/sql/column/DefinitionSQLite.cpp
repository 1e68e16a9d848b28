// The definition of a column in SQLite.

#include "plotweave/sql/SQLiteKey.h"
#include "plotweave/sql/column/ColumnWriters.h"

namespace plotweave {

std::string sqliteDefinition(const ColumnSource& source) {
    // AUTOINCREMENT is allowed only after a bare INTEGER.
    std::string clause = source.type.text();
    clause += hasInlinePrimaryKey(source.out, source.described) ? " PRIMARY KEY AUTOINCREMENT" : source.sizeAndScale(1);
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
