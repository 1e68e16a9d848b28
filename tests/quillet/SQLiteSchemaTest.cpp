// The SQLite table model, checked against what SQLite itself reports.

#include <sqlite3.h>

#include <map>
#include <span>

#include "ParserTest.h"

namespace {

/// Each row ends in ";", its values in "|".
std::string query(const std::string& statements, const std::string& sql) {
    // Each call gets its own in-memory database, so nothing that one case creates is visible to
    // the next.
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    std::string rows;
    // A lambda without captures converts to the C callback that sqlite3_exec wants, so the target
    // string travels through the void pointer. An SQL NULL arrives as a null pointer and becomes
    // "-".
    const auto addRow = [](void* target, int count, char** values, char** /*names*/) {
        for (const char* value : std::span(values, static_cast<size_t>(count)))
            *static_cast<std::string*>(target) += shown(value) + "|";
        *static_cast<std::string*>(target) += ";";
        // Any other value would make sqlite3_exec stop with an error.
        return 0;
    };
    // An EXPECT rather than an ASSERT, so that the database is closed after a failure too.
    EXPECT_EQ(sqlite3_exec(database, (statements + ";" + sql).c_str(), addRow, &rows, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
    return rows;
}

std::string cell(const char* text) {
    return shown(text) + "|";
}
std::string cell(uint32_t number) {
    return std::to_string(number) + "|";
}

// Builds the same layout as query(), so both sides compare as plain strings: row("t", 2U) gives
// "t|2|;". The fold needs at least one value.
template <class... Values>
std::string row(Values... values) {
    return (cell(values) + ...) + ";";
}

const char* actionName(uint32_t action) {
    static const std::map<uint32_t, const char*> kNames{{QuilletSQLiteActionNone, "NO ACTION"},
                                                        {QuilletSQLiteActionRestrict, "RESTRICT"},
                                                        {QuilletSQLiteActionSetNull, "SET NULL"},
                                                        {QuilletSQLiteActionSetDefault, "SET DEFAULT"},
                                                        {QuilletSQLiteActionCascade, "CASCADE"}};
    return kNames.at(action);
}

std::string columnRows(const QuilletSQLiteTable& table) {
    std::string rows;
    for (const auto* c = table.columns; c; c = c->next)
        rows += row(c->name, c->type ? c->type : "", c->notNull != 0 ? 1U : 0U, c->defaultValue, c->primaryKey);
    return rows;
}

std::string keyRows(const QuilletSQLiteTable& table) {
    std::string rows;
    for (const auto* key = table.foreignKeys; key; key = key->next) {
        for (int32_t i = 0; i < key->columnCount; ++i) {
            rows += row(key->referencedTable, key->fromColumns[i], key->toColumns ? key->toColumns[i] : nullptr,
                        actionName(key->onUpdate), actionName(key->onDelete));
        }
    }
    return rows;
}

std::string indexRows(const QuilletSQLiteIndex* index) {
    std::string rows;
    for (; index; index = index->next) {
        for (const auto& item : std::span(index->columns->items, static_cast<size_t>(index->columns->count))) {
            rows += row(item.name, item.sortOrder, item.collation ? item.collation : "BINARY");
        }
    }
    return rows;
}

std::string indexQuery(const std::string& origin) {
    return "SELECT x.name, x.desc, x.coll FROM pragma_index_list('t') l, pragma_index_xinfo(l.name) x WHERE x.key AND "
           "l.origin = '" +
           origin + "' ORDER BY l.seq DESC, x.seqno";
}

using SQLiteSchema = ParserTest;

TEST_F(SQLiteSchema, TablesAgreeWithThePragmas) {
    // Among the cases are a type of several words, a missing comma between table constraints, a
    // key column written in another case, and a repeated ON DELETE, of which the last one holds.
    for (const std::string sql : {
             "CREATE TABLE main.t (a INTEGER PRIMARY KEY AUTOINCREMENT, b VARCHAR(20) NOT NULL DEFAULT 'x', c, d "
             "DEFAULT -1.5)",
             "CREATE TEMP TABLE IF NOT EXISTS \"t\" ([a b] unsigned big int DEFAULT CURRENT_TIME, `key` DECIMAL(10, 2) "
             "NULL UNIQUE)",
             "CREATE TABLE t (Id INT NOT NULL, n TEXT, PRIMARY KEY (id) UNIQUE (n COLLATE NOCASE DESC, Id)) WITHOUT "
             "ROWID",
             "CREATE TABLE t (a REFERENCES p(id) ON DELETE CASCADE, b CONSTRAINT k REFERENCES q MATCH x ON UPDATE SET "
             "NULL, "
             "FOREIGN KEY (a, b) REFERENCES r (x, y) ON DELETE RESTRICT ON UPDATE SET DEFAULT ON DELETE NO ACTION)",
         }) {
        SCOPED_TRACE(sql);
        const Parsed parsed = parse(QuilletDialectSQLite, sql);
        const auto& context = parsed.context<QuilletSQLiteContext>();
        // The table is dereferenced next, so the test has to stop here if the parse failed; the
        // message then shows why.
        ASSERT_EQ(context.tableCount, 1U) << parsed.description();
        const QuilletSQLiteTable& table = *context.tables;
        // The division turns the flag into 1 or 0 to match wr, provided no higher bit is set.
        EXPECT_EQ(row(table.name, table.columnCount, table.flags / QuilletSQLiteWithoutRowid),
                  query(sql, "SELECT name, ncol, wr FROM pragma_table_list('t')"));
        EXPECT_EQ(columnRows(table),
                  query(sql, "SELECT name, type, \"notnull\", dflt_value, pk > 0 FROM pragma_table_info('t')"));
        EXPECT_EQ(keyRows(table), query(sql,
                                        "SELECT \"table\", \"from\", \"to\", on_update, on_delete FROM "
                                        "pragma_foreign_key_list('t') ORDER BY id DESC, seq"));
        EXPECT_EQ(indexRows(table.uniques), query(sql, indexQuery("u")));
    }
}

TEST_F(SQLiteSchema, IndexesAgreeWithThePragmas) {
    for (const std::string unique : {"UNIQUE", ""}) {
        const std::string sql =
            "CREATE TABLE t (a, b, c); CREATE " + unique + " INDEX main.i ON t (a COLLATE NOCASE, b DESC, c ASC)";
        const Parsed parsed = parse(QuilletDialectSQLite, sql);
        const QuilletSQLiteIndex* index = parsed.context<QuilletSQLiteContext>().indexes;
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(row(index->name, index->table, index->onConflict / QuilletSQLiteConflictAbort),
                  query(sql, "SELECT name, 't', \"unique\" FROM pragma_index_list('t')"));
        EXPECT_EQ(indexRows(index), query(sql, indexQuery("c")));
    }
}

// SQLite itself refuses a table with two primary keys, so the expected values here are written out
// by hand.
TEST_F(SQLiteSchema, KeepsWhatNoPragmaReports) {
    const Parsed parsed = parse(
        QuilletDialectSQLite,
        "CREATE TABLE t (a DEFERRABLE PRIMARY KEY NOT NULL DEFAULT (1 + 2) COLLATE 'nocase' CHECK (a > CAST(b AS INT)),"
        " b CONSTRAINT k PRIMARY KEY DESC ON CONFLICT FAIL AUTOINCREMENT CONSTRAINT n NOT NULL ON CONFLICT IGNORE,"
        " CONSTRAINT c CHECK (b), CONSTRAINT f FOREIGN KEY (a, b) REFERENCES p (x) DEFERRABLE INITIALLY DEFERRED)");
    const QuilletSQLiteTable* table = parsed.context<QuilletSQLiteContext>().tables;
    ASSERT_NE(table, nullptr) << parsed.description();
    const QuilletSQLiteColumn& a = *table->columns;
    // A default keeps its parentheses, but a quoted collation loses its quotes.
    EXPECT_EQ(row(a.defaultValue, a.collation, a.autoIncrement, a.next->autoIncrement), "(1 + 2)|nocase|0|1|;");
    // NOT NULL without ON CONFLICT has a value of its own that is not 0, so it still differs from
    // a column that allows NULL.
    EXPECT_EQ(a.notNull, QuilletSQLiteConflictDefault);
    EXPECT_EQ(a.next->notNull, QuilletSQLiteConflictIgnore);
    // The later of the two primary keys is the one kept: constraint name "k", then its single item
    // b, descending.
    EXPECT_EQ(table->primaryKey->name + indexRows(table->primaryKey), "kb|1|BINARY|;");
    EXPECT_EQ(table->primaryKey->onConflict, QuilletSQLiteConflictFail);
    ASSERT_EQ(table->checkCount, 2U);
    // The text of a CHECK stands without its outer parentheses but keeps the inner ones of CAST.
    // The list follows the text, so the unnamed check of column a comes before c.
    EXPECT_EQ(row(table->checks->name, table->checks->text, table->checks->next->name), "-|a > CAST(b AS INT)|c|;");
    EXPECT_EQ(row(table->foreignKeys->name, table->foreignKeys->deferred), "f|1|;");
    // Two columns refer to one named column, and for such unequal counts no target list is kept.
    EXPECT_EQ(table->foreignKeys->toColumns, nullptr);
}

// Operators of several words are the risk here: a text that ended at an earlier word would lose
// the rest of the condition.
TEST_F(SQLiteSchema, EveryCheckKeepsItsWholeText) {
    const char* const conditions[] = {
        "a IS DISTINCT FROM b",
        "a IS NOT DISTINCT FROM b",
        "a IS NOT b",
        "a IS NULL",
        "(a IS DISTINCT FROM b) AND b IS NOT DISTINCT FROM 1 + 2",
    };
    for (const std::string condition : conditions) {
        SCOPED_TRACE(condition);
        // The condition is used once on a column and once on the table, as the two are separate
        // places in the grammar; hence two checks below.
        const std::string sql = "CREATE TABLE t (a CHECK (" + condition + "), b, CHECK (" + condition + "))";
        // SQLite itself takes the text.
        EXPECT_EQ(query(sql, "SELECT count(*) FROM pragma_table_list('t')"), row(1U));
        const Parsed parsed = parse(QuilletDialectSQLite, sql);
        // An empty description means that there was neither a SELECT nor an error.
        EXPECT_EQ(parsed.description(), "");
        const QuilletSQLiteTable* table = parsed.context<QuilletSQLiteContext>().tables;
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->checkCount, 2U);
        EXPECT_EQ(row(table->checks->text, table->checks->next->text), row(condition.c_str(), condition.c_str()));
    }
}

// The schema is left out of the names. Body and SELECT text both end before the closing semicolon
// and any blank in front of it.
TEST_F(SQLiteSchema, TriggersAndViews) {
    expectEach(
        QuilletDialectSQLite,
        {
            {"CREATE TRIGGER g AFTER UPDATE OF a, b ON \"main\".\"t\" FOR EACH ROW WHEN new.a > 0 BEGIN DELETE FROM u "
             "WHERE 1; UPDATE u SET a = 1, b = 2; END",
             "g|t|1|1|1|new.a > 0|b|BEGIN DELETE FROM u WHERE 1; UPDATE u SET a = 1, b = 2; END|;"},
            {"CREATE TRIGGER s.g INSTEAD OF INSERT ON v BEGIN SELECT RAISE(ABORT, 'no'); END;",
             "g|v|2|2|0|-|-|BEGIN SELECT RAISE(ABORT, 'no'); END|;"},
            {"CREATE VIEW s.v AS SELECT CAST(a AS TEXT)", "v|SELECT CAST(a AS TEXT)|;"},
            {"CREATE VIEW v AS SELECT 1 UNION SELECT x.a FROM t AS x ;", "v|SELECT 1 UNION SELECT x.a FROM t AS x|;"},
        },
        [](const Parsed& parsed) {
            const auto& context = parsed.context<QuilletSQLiteContext>();
            EXPECT_EQ(quillet_last_stmt_type(parsed.handle()), QuilletStatementCreate);
            if (const auto* t = context.triggers) {
                // Just the last column of UPDATE OF is shown, which tests the count and the array
                // together: for "a, b" index 1 gives b. Without a column list the pointer is null,
                // so it must not be indexed.
                return row(t->name, t->table, t->event, t->time, t->forEachRow, t->when,
                           t->columns ? t->columns[t->columnCount - 1] : nullptr, t->body);
            }
            return context.views ? row(context.views->name, context.views->selectText) : parsed.description();
        });
}

// These statements leave no record behind, so a clean parse shows as an empty description and a
// statement type of none.
TEST_F(SQLiteSchema, OtherStatementsAreOnlyChecked) {
    const Parsed parsed = parse(
        QuilletDialectSQLite,
        "BEGIN IMMEDIATE TRANSACTION; SAVEPOINT s; ROLLBACK TO SAVEPOINT s; RELEASE s; END; DROP TABLE IF EXISTS m.t;"
        "ALTER TABLE t ADD COLUMN c INT NOT NULL DEFAULT 1 PRIMARY KEY UNIQUE CHECK (c) REFERENCES p(a) DEFERRABLE;"
        "ALTER TABLE t RENAME TO u; INSERT OR IGNORE INTO t (a, b) VALUES (1, 2); REPLACE INTO t DEFAULT VALUES;"
        "PRAGMA m.p = -1; PRAGMA p(ON); ATTACH DATABASE 'f' AS d KEY 'k'; DETACH d; VACUUM; REINDEX t; ANALYZE;"
        "CREATE VIRTUAL TABLE v USING m(a b, c (d, (e)))");
    EXPECT_EQ(parsed.description(), "");
    EXPECT_EQ(quillet_last_stmt_type(parsed.handle()), QuilletStatementNone);
    // The tail points into the caller's own text, and standing at its end proves that the last
    // statement was reached.
    EXPECT_EQ(parsed.context<QuilletSQLiteContext>().tail, parsed.text() + parsed.handle()->textLength);
}

// CREATE TABLE ... AS SELECT counts as finished and has no columns. The text ends before u is
// closed, so u stays in newTable and the count remains 1.
TEST_F(SQLiteSchema, AnUnfinishedTableStaysOutOfTheList) {
    const Parsed parsed = parse(QuilletDialectSQLite, "CREATE TABLE t AS SELECT 1; CREATE TABLE u (a, b");
    const auto& context = parsed.context<QuilletSQLiteContext>();
    EXPECT_EQ(row(context.tableCount, context.tables->columnCount, context.newTable->name), "1|0|u|;");
}

}  // namespace
