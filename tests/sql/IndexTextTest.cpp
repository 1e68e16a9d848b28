// The exact statements for indexes, above all where no server can judge them.

#include <gtest/gtest.h>

#include "TableDraft.h"

namespace plotweave::test {
namespace {

using Draft = TableDraft;

// The edit captures copies, yet `method` stays a pointer, so the text must outlive the edit, as
// the literals passed in this file do. Through `index()` the edit also makes the index "i" on b if
// the draft has none yet.
Draft::Edit kind(PWModelIndexType type, const char* method = "", bool unique = false) {
    return [=](Draft& d) {
        d.index().setType(type);
        d.index().setMethod(method);
        d.index().setUnique(unique);
    };
}

// Of the degrees, 0 asks Oracle for a bare PARALLEL and 4 for PARALLEL 4, while 1 and -1 both
// count as not parallel. The schema is the index's own and wins over the buffer's: "o" gives
// "o"."i" ON "s"."t".
Draft::Edit stored(int degree, const char* tablespace = "", const char* schema = "") {
    return [=](Draft& d) {
        d.index().setParallelDegree(degree);
        d.index().setTablespace(tablespace);
        d.index().setSchema(schema);
    };
}

// One setting goes to both options, so that a case shows which of them the method takes: GiST
// writes buffering, GIN writes fastupdate, and bloom writes neither. GIN also leaves out the fill
// factor.
Draft::Edit tuned(const char* method, int fillFactor, const char* setting) {
    return [=](Draft& d) {
        d.index().setMethod(method);
        d.index().setFillFactor(fillFactor);
        d.index().setBuffering(setting);
        d.index().setFastUpdate(setting);
    };
}

Draft::Edit sorted(PWModelFieldOrder order, PWModelIndexFieldNullsOrder nulls) {
    return [=](Draft& d) {
        d.entry().setOrder(order);
        d.entry().setNullsOrder(nulls);
    };
}

// Sets more than any one database here can write, so that the expected text shows what is dropped.
// MySQL keeps the prefix length but not the collation or operator class, PostgreSQL the reverse,
// and SQLite just the collation and order.
void detailed(Draft& d) {
    d.index().setComment("c");
    d.entry().setOrder(PWModelFieldOrderDescending);
    d.entry().setSubpart(10);
    d.entry().setCollation("x y");
    d.entry().setOpClass("ops");
}

// Clearing the name last does no harm, as `index()` finds the index by position. PostgreSQL's
// clustering and comment would each need a statement that names the index, so without a name the
// script must be the CREATE alone.
void nameless(Draft& d) {
    d.index().setClustered(true);
    d.index().setComment("c");
    d.index().setName("");
}

TEST(IndexText, Create) {
    // The methods are spelled in mixed case because the text must not depend on it: "Hash" comes
    // out as HASH. For MySQL the version decides where USING stands: nowhere at 40000, before ON
    // at 50100, after the columns at 50700. A full-text or spatial index drops its method.
    const auto btree = kind(PWModelIndexTypeNormal, "btree");
    const auto hash = kind(PWModelIndexTypeUnique, "Hash");
    const auto fullText = kind(PWModelIndexTypeFullText, "BTREE");
    const struct {
        DatabaseType type;
        int version;
        Draft::Edit edit;
        // Statements are joined by "; ", so PostgreSQL's COMMENT ON INDEX shows up as a second
        // one. Where an expression ends in a line comment, a newline must follow it: without the
        // one after "-- folded", the closing parenthesis would belong to the comment. A setting
        // that is not known is left out of WITH and reported in a comment behind the statement.
        const char* expected;
    } cases[] = {
        {DatabaseTypeMySQL, 40000, btree, "CREATE INDEX `i` ON `s`.`t` (`b` ASC)"},
        {DatabaseTypeMySQL, 50100, btree, "CREATE INDEX `i` USING BTREE ON `s`.`t` (`b` ASC)"},
        {DatabaseTypeMySQL, 50700, hash, "CREATE UNIQUE INDEX `i` ON `s`.`t` (`b` ASC) USING HASH"},
        {DatabaseTypeMySQL, 80000, hash, "CREATE UNIQUE INDEX `i` ON `s`.`t` (`b`) USING HASH"},
        {DatabaseTypeMySQL, 50700, fullText, "CREATE FULLTEXT INDEX `i` ON `s`.`t` (`b` ASC)"},
        {DatabaseTypeMySQL, 80000, fullText, "CREATE FULLTEXT INDEX `i` ON `s`.`t` (`b`)"},
        {DatabaseTypeMySQL, 80000, kind(PWModelIndexTypeSpatial, "RTREE"), "CREATE SPATIAL INDEX `i` ON `s`.`t` (`b`)"},
        {DatabaseTypeMySQL, 50502, detailed, "CREATE INDEX `i` ON `s`.`t` (`b`(10) DESC)"},
        {DatabaseTypeMySQL, 50503, detailed, "CREATE INDEX `i` ON `s`.`t` (`b`(10) DESC) COMMENT 'c' "},
        {DatabaseTypePostgreSQL, 80200, detailed,
         R"(CREATE INDEX "i" ON "s"."t" ("b" "ops"); COMMENT ON INDEX "s"."i" IS 'c')"},
        {DatabaseTypePostgreSQL, 90100, detailed,
         R"(CREATE INDEX "i" ON "s"."t" ("b" COLLATE "x y" "ops" DESC); COMMENT ON INDEX "s"."i" IS 'c')"},
        {DatabaseTypePostgreSQL, 80100, tuned("R-Tree", 70, "ON"), R"(CREATE INDEX "i" ON "s"."t" USING rtree ("b"))"},
        // Since 8.2 the server makes a GiST index of it.
        {DatabaseTypePostgreSQL, 0, tuned("r-tree", 70, "ON"),
         R"(CREATE INDEX "i" ON "s"."t" USING gist ("b") WITH (fillfactor = 70, buffering = on))"},
        // Methods that the server is too old for make a B-tree, as one without a method does.
        {DatabaseTypePostgreSQL, 80100, kind(PWModelIndexTypeNormal, "GIN"), R"(CREATE INDEX "i" ON "s"."t" ("b"))"},
        {DatabaseTypePostgreSQL, 90100, kind(PWModelIndexTypeNormal, "SP-GiST"),
         R"(CREATE INDEX "i" ON "s"."t" ("b"))"},
        // One that is not built in is a name.
        {DatabaseTypePostgreSQL, 0, tuned("bloom", 70, "ON"),
         R"(CREATE INDEX "i" ON "s"."t" USING "bloom" ("b") WITH (fillfactor = 70))"},
        {DatabaseTypePostgreSQL, 0, kind(PWModelIndexTypeNormal, R"(gist ("b"); DROP TABLE t; --)"),
         R"(CREATE INDEX "i" ON "s"."t" USING "gist (""b""); DROP TABLE t; --" ("b"))"},
        {DatabaseTypePostgreSQL, 90200, tuned("GiST", 70, "ON"),
         R"(CREATE INDEX "i" ON "s"."t" USING gist ("b") WITH (fillfactor = 70, buffering = on))"},
        {DatabaseTypePostgreSQL, 80400, tuned("GIN", 70, "OFF"),
         R"(CREATE INDEX "i" ON "s"."t" USING gin ("b") WITH (fastupdate = off))"},
        {DatabaseTypePostgreSQL, 0, [](Draft& d) { d.index().setConstraint("a > 0 -- live"); },
         "CREATE INDEX \"i\" ON \"s\".\"t\" (\"b\" ASC) WHERE a > 0 -- live\n"},
        {DatabaseTypePostgreSQL, 0, nameless, R"(CREATE INDEX ON "s"."t" ("b" ASC))"},
        {DatabaseTypePostgreSQL, 90200, tuned("GiST", 70, "on); DROP TABLE t; --"),
         R"(CREATE INDEX "i" ON "s"."t" USING gist ("b") WITH (fillfactor = 70); )"
         R"(/* Table: t, Index "i", buffering left out, unknown: on); DROP TABLE t; -- */)"},
        {DatabaseTypePostgreSQL, 80400, tuned("GIN", 70, "True"),
         R"(CREATE INDEX "i" ON "s"."t" USING gin ("b") WITH (fastupdate = true))"},
        {DatabaseTypePostgreSQL, 0, [](Draft& d) { d.index().addModelIndexField("lower(b) -- folded"); },
         "CREATE INDEX \"i\" ON \"s\".\"t\" (\"b\" ASC, lower(b) -- folded\n ASC)"},
        {DatabaseTypeOracle, 0, kind(PWModelIndexTypeBitmap), R"(CREATE BITMAP INDEX "s"."i" ON "s"."t" ("b"))"},
        {DatabaseTypeOracle, 0, stored(0), R"(CREATE INDEX "s"."i" ON "s"."t" ("b") PARALLEL)"},
        {DatabaseTypeOracle, 0, stored(4, "ts", "o"),
         R"(CREATE INDEX "o"."i" ON "s"."t" ("b") PARALLEL 4 TABLESPACE "ts")"},
        {DatabaseTypeSQLite, 0, detailed, R"(CREATE INDEX "s"."i" ON "t" ("b" COLLATE "x y" DESC))"},
        {DatabaseTypeSQLServer, 0, kind(PWModelIndexTypeNormal, "", true), "CREATE INDEX [i] ON [s].[t] ([b])"},
        {DatabaseTypeSQLServer, 0, kind(PWModelIndexTypeClustered, "", true),
         "CREATE UNIQUE CLUSTERED INDEX [i] ON [s].[t] ([b])"},
        {DatabaseTypeSQLServer, 90000, kind(PWModelIndexTypePrimaryXML),
         "CREATE PRIMARY XML INDEX [i] ON [s].[t] ([b])"},
        {DatabaseTypeSQLServer, 90000, kind(PWModelIndexTypeSpatial), "CREATE INDEX [i] ON [s].[t] ([b])"},
        {DatabaseTypeSQLServer, 100000, kind(PWModelIndexTypeSpatial), "CREATE SPATIAL INDEX [i] ON [s].[t] ([b])"},
        {DatabaseTypeSQLServer, 0, nameless, "CREATE INDEX ON [s].[t] ([b])"},
    };
    for (const auto& c : cases) {
        const Draft draft(c.type, c.edit);
        // The schema "s" qualifies the table throughout, but the index just for Oracle, SQLite and
        // PostgreSQL's COMMENT. A version of 0 falls back to the one of the draft's model.
        PWSQL sql = draft.buffer("s", c.version);
        draft.index().getCreateSQL(sql);
        EXPECT_EQ(scriptIn(sql), c.expected) << c.version;
    }
}

TEST(IndexText, Drop) {
    const struct {
        DatabaseType type;
        int version;
        // An empty edit is not called by the draft's constructor. The index then comes into being
        // at the `index()` call in the loop below.
        Draft::Edit edit;
        const char* expected;
    } cases[] = {
        {DatabaseTypeMySQL, 0, {}, "DROP INDEX `i` ON `s`.`t`"},
        {DatabaseTypeMySQL, 0, nameless, ""},
        {DatabaseTypePostgreSQL, 0, {}, R"(DROP INDEX "s"."i" CASCADE)"},
        {DatabaseTypeOracle, 0, stored(1, "", "o"), R"(DROP INDEX "o"."i")"},
        {DatabaseTypeSQLServer, 80000, {}, "DROP INDEX [t].[i]"},
        {DatabaseTypeSQLServer, 90000, {}, "DROP INDEX [i] ON [s].[t]"},
    };
    for (const auto& c : cases) {
        const Draft draft(c.type, c.edit);
        PWSQL sql = draft.buffer("s", c.version);
        // Set for all rows, though PostgreSQL alone has CASCADE in its expected text: the others
        // must ignore it. An index without a name yields no statement at all, since there is
        // nothing to drop it by.
        sql.dropCascade = true;
        draft.index().getDropSQL(sql);
        EXPECT_EQ(scriptIn(sql), c.expected);
    }
}

TEST(IndexText, MySQLClausesForTheCallersAlterTable) {
    const Draft current(DatabaseTypeMySQL);
    const Draft wanted(DatabaseTypeMySQL, kind(PWModelIndexTypeUnique));
    PWSQL sql = current.buffer();
    // `buffer()` has just asked for statements that stand alone. The reset must come after it, or
    // the flags would still be set when the clauses are written.
    sql.resetParams();
    current.index().getAlterSQL(sql, &wanted.index());
    EXPECT_EQ(scriptIn(sql), "DROP INDEX `i`,\nADD UNIQUE INDEX `i` (`b` ASC)");
}

TEST(IndexText, AlterInPlaceOrNotAtAll) {
    // PostgreSQL treats nulls as larger than other values, so they come last when ascending and
    // first when descending. Spelling out that default, as the first two cases do, is therefore no
    // change.
    const auto descending = sorted(PWModelFieldOrderDescending, PWModelIndexFieldNullsOrderNone);
    // The buffer takes the edition from the current draft's model, so it is enough to set this on
    // the `from` side. The same change that drops and creates the index elsewhere then gives no
    // statement.
    const Draft::Edit onAzure = [](Draft& d) { d.model->setServerEdition(ServerEditionAzure); };
    const struct {
        DatabaseType type;
        Draft::Edit from, to;
        // An empty text means that the two designs count as equal or that the change is not made.
        // GIN from 70 to 90 is empty because GIN has no fill factor, and "on" equals "ON".
        // Oracle's 1 to -1 is empty as well, but 0 to -1 must write NOPARALLEL.
        const char* expected;
    } cases[] = {
        {DatabaseTypePostgreSQL, {}, sorted(PWModelFieldOrderAscending, PWModelIndexFieldNullsOrderLast), ""},
        {DatabaseTypePostgreSQL, descending, sorted(PWModelFieldOrderDescending, PWModelIndexFieldNullsOrderFirst), ""},
        {DatabaseTypePostgreSQL, tuned("gin", 70, "on"), tuned("GIN", 90, "ON"), ""},
        {DatabaseTypePostgreSQL, tuned("gist", -1, "on"), tuned("gist", 70, ""),
         R"(ALTER INDEX "i" SET (fillfactor = 70); ALTER INDEX "i" RESET (buffering))"},
        {DatabaseTypeOracle, stored(4), stored(1), R"(ALTER INDEX "i" NOPARALLEL )"},
        {DatabaseTypeOracle, stored(0), stored(-1), R"(ALTER INDEX "i" NOPARALLEL )"},
        {DatabaseTypeOracle, stored(1), stored(-1), ""},
        {DatabaseTypeOracle, stored(1, "", "o"), stored(0), R"(ALTER INDEX "o"."i" PARALLEL )"},
        {DatabaseTypeOracle, stored(1), stored(8, "main"), R"(ALTER INDEX "i" REBUILD PARALLEL 8 TABLESPACE "main")"},
        {DatabaseTypeOracle, stored(1), stored(1, "ts"),
         R"(DROP INDEX "i"; CREATE INDEX "i" ON "t" ("b") TABLESPACE "ts")"},
        {DatabaseTypeSQLServer,
         {},
         kind(PWModelIndexTypePrimaryXML),
         "DROP INDEX [i] ON [t]; CREATE PRIMARY XML INDEX [i] ON [t] ([b])"},
        {DatabaseTypeSQLServer, onAzure, kind(PWModelIndexTypePrimaryXML), ""},
    };
    // Names "main" as the tablespace of an index that sets none. Going from none to "main" can
    // thus stay a REBUILD, while "ts" is another place and takes a DROP and a CREATE. The buffer
    // is given the map's address, so the map has to live as long as the buffers do.
    const PWNameMap tablespaces = {{"", "main"}};
    for (const auto& c : cases) {
        const Draft current(c.type, c.from);
        const Draft wanted(c.type, c.to);
        PWSQL sql = current.buffer();
        sql.indexTablespaceDefaults = &tablespaces;
        current.index().getAlterSQL(sql, &wanted.index());
        // The difference of addresses is the row's number, counted from 0. It needs `c` to be a
        // reference into the array; a copy would give a meaningless number.
        EXPECT_EQ(scriptIn(sql), c.expected) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace plotweave::test
