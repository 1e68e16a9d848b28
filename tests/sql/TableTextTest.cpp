// The exact statements for tables and primary keys, above all where no server can judge them.

#include <gmock/gmock.h>

#include "TableDraft.h"
#include "plotweave/sql/table/SQLiteRebuild.h"

namespace plotweave::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Draft = TableDraft;

// Builds small two-column tables for several databases, asks the model for their SQL and compares
// the text exactly, down to line breaks and trailing spaces. A case is made of edits: Draft
// applies them to a fresh table, buffer() or creation() supplies the PWSQL that collects
// statements, and scriptIn or textsOf turns it into something to compare. In scriptIn's text
// separate statements are joined by "; ", so that mark in an expected string is a boundary between
// entries. Alter cases need two drafts, the table as it is and the table as wanted, and call the
// first with the second.
constexpr DatabaseType kMySQL = DatabaseTypeMySQL;
constexpr DatabaseType kPostgreSQL = DatabaseTypePostgreSQL;
constexpr DatabaseType kOracle = DatabaseTypeOracle;
constexpr DatabaseType kSQLite = DatabaseTypeSQLite;
constexpr DatabaseType kSQLServer = DatabaseTypeSQLServer;

// The value's C++ type chooses how the option is set: 7 goes in as an int, true as a bool and "12"
// as text. Pass the type that the property expects. Both arguments are captured by copy, because
// the edit runs later, when a Draft is built.
template <class Value>
Draft::Edit option(PWModelObjectProperty property, Value value) {
    return [=](Draft& d) { d.table->setTableOption(value, property); };
}

// Runs the left edit before the right one on the same draft, so a later edit may rely on what an
// earlier one made, as in kCounter followed by a change of column a's type. The operands are
// copied into the result, which lets temporaries be chained.
Draft::Edit operator+(const Draft::Edit& first, const Draft::Edit& second) {
    return [=](Draft& d) {
        first(d);
        second(d);
    };
}

// Only the pointer is captured, not the characters, so the text must outlive the edit. String
// literals do.
Draft::Edit comment(const char* text) {
    return [=](Draft& d) { d.table->changeComment(text); };
}

// Column a becomes an auto-increment primary key. Some results depend on both halves: SQL Server
// reseeds only when there is an identity, and SQLite may write such a key with its column.
const Draft::Edit kCounter = [](Draft& d) {
    d.key({d.a});
    d.a->setAutoInc(true);
};

TEST(TableText, CreateHoldsColumnsThenClausesThenOptions) {
    // The options are set after the comment, yet the expected text puts AUTO_INCREMENT before
    // COMMENT: the order comes from the writer, not from the edits. The quote in "it's" must come
    // out doubled.
    Draft draft(kMySQL, kCounter + comment("it's") + option(PropertyTableAutoIncValue, 7));
    draft.index().setComment("c");
    EXPECT_EQ(scriptIn(draft.creation("s")),
              "CREATE TABLE `s`.`t` (\n`a` INTEGER NOT NULL AUTO_INCREMENT,\n`b` varchar(20) NULL,\n"
              "PRIMARY KEY (`a`) ,\nINDEX `i` (`b` ASC) COMMENT 'c' \n)\nAUTO_INCREMENT = 7\nCOMMENT = 'it''s'");

    // This points draft.table at a new table without columns, so the next creation() writes `bare`
    // instead of `t`. An empty column list still gives the parentheses and their line break.
    draft.model->createModelTable(&draft.table, "bare");
    EXPECT_EQ(scriptIn(draft.creation()), "CREATE TABLE `bare` (\n)");
    EXPECT_TRUE(Draft(DatabaseTypeGeneric).creation().empty());
}

TEST(TableText, OptionsFollowTheVersion) {
    // "x;y" is no plain word, so the collation is written as a quoted identifier. Version 40000
    // drops both character set and collation and keeps the engine; 40101 writes all three.
    const auto mySQL = option(PropertyTableType, "InnoDB") + option(PropertyTableCharset, "utf8") +
                       option(PropertyTableCollation, "x;y");
    // Zero counts as a value: MAX_ROWS = 0 is written. The path is C:\d once C++ has read the
    // literal, and its backslash must be doubled again inside the SQL string.
    const auto merge = option(PropertyTableUnions, "x,y") + option(PropertyTableTablespace, "ts") +
                       option(PropertyTableChecksum, true) + option(PropertyTableMaxRows, 0) +
                       option(PropertyTableDataDirectory, "C:\\d") + option(PropertyTableStorage, "DISK");
    // PostgreSQL 12 no longer has tables with OIDs and accepts only the form that turns them off.
    // The same true option therefore gives OIDS = TRUE at 110000 but OIDS = FALSE at 120000, or
    // WITHOUT OIDS when there is no fill factor to share the WITH list.
    const auto oids = option(PropertyTableHasOids, true);
    const auto filled = oids + option(PropertyTableFillFactor, 70);
    // The compression option needs 110100; at 110000 only the bare COMPRESS is left, with its
    // trailing space. Without any edit, 90200 still states NOCOMPRESS and NOPARALLEL.
    const auto oracle = option(PropertyTableCompression, true) + option(PropertyTableCompressionOption, "FOR OLTP") +
                        option(PropertyTableParallel, true) + option(PropertyTableParallelDegree, 4) +
                        option(PropertyTableLogging, "NOLOGGING") + option(PropertyTableCache, "CACHE") +
                        option(PropertyTableRowMovement, true) + option(PropertyTableTablespace, "users");
    const struct {
        DatabaseType type;
        int version;
        Draft::Edit edit;
        const char* expected;
    } cases[] = {
        {kMySQL, 40101, mySQL, "ENGINE = InnoDB\nDEFAULT CHARACTER SET = utf8\nCOLLATE = `x;y`"},
        {kMySQL, 40000, mySQL, "ENGINE = InnoDB"},
        {kMySQL, 50600, merge,
         "CHECKSUM = 1\nDATA DIRECTORY = 'C:\\\\d'\nMAX_ROWS = 0\nSTORAGE DISK\nTABLESPACE `ts`\nUNION = ( x,y )"},
        {kMySQL, 50700,
         option(PropertyTableType, "InnoDB; DROP TABLE y") + option(PropertyTableInsertMethod, "last") +
             option(PropertyTableRowFormat, "DYNAMIC, ENGINE = MEMORY") + option(PropertyTableStatsSamplePages, "12") +
             option(PropertyTableStatsPersistent, "2") + option(PropertyTableUnions, "x, `y`) ENGINE = MEMORY; --"),
         "ENGINE = `InnoDB; DROP TABLE y`\nINSERT_METHOD = last\nSTATS_SAMPLE_PAGES = 12; "
         "/* Table: t, ROW_FORMAT left out, unknown: DYNAMIC, ENGINE = MEMORY */; "
         "/* Table: t, STATS_PERSISTENT left out, unknown: 2 */; "
         "/* Table: t, UNION left out, unknown: x, `y`) ENGINE = MEMORY; -- */"},
        {kMySQL, 50700, option(PropertyTableUnions, "s.x, `a``b`") + option(PropertyTableStatsSamplePages, "Default"),
         "STATS_SAMPLE_PAGES = Default\nUNION = ( s.x, `a``b` )"},
        {kPostgreSQL, 70100, filled, ""},
        {kPostgreSQL, 80100, filled, "WITH OIDS"},
        {kPostgreSQL, 110000, filled, "WITH ( fillfactor = 70, OIDS = TRUE )"},
        {kPostgreSQL, 120000, filled, "WITH ( fillfactor = 70, OIDS = FALSE )"},
        {kPostgreSQL, 120000, oids + option(PropertyTableTablespace, R"("a""b")"),
         "WITHOUT OIDS\nTABLESPACE \"a\"\"b\""},
        {kPostgreSQL, 120000, option(PropertyTableTablespace, R"("a";"b")"),
         "WITHOUT OIDS\nTABLESPACE \"\"\"a\"\";\"\"b\"\"\""},
        {kOracle, 110100, oracle,
         "TABLESPACE users\nNOLOGGING\nCOMPRESS FOR OLTP\nCACHE\nPARALLEL 4\nENABLE ROW MOVEMENT"},
        {kOracle, 110000, oracle, "TABLESPACE users\nNOLOGGING\nCOMPRESS \nCACHE\nPARALLEL 4\nENABLE ROW MOVEMENT"},
        {kOracle, 90200, {}, "NOCOMPRESS \nNOPARALLEL "},
        {kOracle, 90100, option(PropertyTableParallel, true), "PARALLEL "},
        {kOracle, 110100,
         option(PropertyTableLogging, "NOLOGGING PARALLEL 9") + option(PropertyTableCompression, true) +
             option(PropertyTableCompressionOption, "FOR OLTP; DROP TABLE x") + option(PropertyTableCache, "*/"),
         "COMPRESS \nNOPARALLEL ; /* Table: t, logging left out, unknown: NOLOGGING PARALLEL 9 */; "
         "/* Table: t, compression option left out, unknown: FOR OLTP; DROP TABLE x */; "
         "/* Table: t, cache left out, unknown: * / */"},
        {kOracle, 110100,
         option(PropertyTableCompression, true) + option(PropertyTableCompressionOption, "for query high"),
         "COMPRESS for query high\nNOPARALLEL "},
        {kSQLite, 30801, option(PropertyTableWithoutRowID, true), ""},
        {kSQLite, 30802, option(PropertyTableWithoutRowID, true), "WITHOUT ROWID"},
    };
    for (const auto& c : cases) {
        const Draft draft(c.type, c.edit);
        PWSQL sql = draft.buffer("", c.version);
        // The options are written alone, which is why the expected texts hold no CREATE TABLE.
        draft.table->getCreateSQL_Options(sql);
        EXPECT_EQ(scriptIn(sql), c.expected) << c.version;
    }
}

TEST(TableText, StatementsAfterCreate) {
    const auto tracked = option(PropertyTableAutoIncValue, 5) + option(PropertyTableLockEscalation, "AUTO") +
                         option(PropertyTableChangeTracking, true) + option(PropertyTableTrackColumnUpdated, true);
    const Draft sqlServer(kSQLServer, kCounter + tracked);
    // Inside the N'...' string the quote of o's is doubled; inside brackets alone it stays single.
    // The order is fixed too: reseed, lock escalation, then change tracking.
    EXPECT_THAT(textsOf(sqlServer.creation("o's", 100000).suffixSQLs),
                ElementsAre("DBCC CHECKIDENT (N'[o''s].[t]', RESEED, 5)",
                            "ALTER TABLE [o's].[t] SET ( LOCK_ESCALATION = AUTO )",
                            "ALTER TABLE [o's].[t] ENABLE CHANGE_TRACKING\nWITH ( TRACK_COLUMNS_UPDATED = ON )"));
    // Lock escalation and change tracking need version 100000. What remains at 90000 is the
    // reseed, as the check below without an identity shows: there the list is empty.
    EXPECT_EQ(sqlServer.creation("", 90000).suffixSQLs.size(), 1u);
    // An unrecognised value leaves an entry that is only an SQL comment, so the list is not empty
    // although nothing is altered.
    const Draft hostile(kSQLServer, option(PropertyTableLockEscalation, "AUTO ); DROP TABLE t; --"));
    EXPECT_THAT(textsOf(hostile.creation("", 100000).suffixSQLs),
                ElementsAre("/* Table: t, LOCK_ESCALATION left out, unknown: AUTO ); DROP TABLE t; -- */"));
    EXPECT_TRUE(Draft(kSQLServer, tracked).creation("", 90000).suffixSQLs.empty()) << "no identity to reseed";

    // The edition belongs to the model and stays set, so this step has to follow the checks above.
    // On Azure the reseed, lock escalation and change tracking all disappear and only the column
    // comment is left. Its expected text comes from the library's own function, so this proves
    // that the comment is written, not how it is worded.
    sqlServer.model->setServerEdition(ServerEditionAzure);
    sqlServer.b->setComment("c");
    EXPECT_THAT(
        textsOf(sqlServer.creation("s").suffixSQLs),
        ElementsAre(sqlServer.b->getCommentSQL_MSSQL(kSQLServer, 150000, PWModelObjectTypeField, "s", "t", "b", "c")));

    // Oracle's CREATE TABLE has no place for comments or secondary indexes, so they follow as
    // statements of their own: the index first, then the table's comment, then the column's.
    const Draft oracle(kOracle, comment("it's"));
    oracle.b->setComment("c");
    oracle.index();
    EXPECT_THAT(textsOf(oracle.creation("s").suffixSQLs),
                ElementsAre(R"(CREATE INDEX "s"."i" ON "s"."t" ("b"))", R"(COMMENT ON TABLE "s"."t" IS 'it''s')",
                            R"(COMMENT ON COLUMN "s"."t"."b" IS 'c')"));
}

TEST(TableText, DropCascadesWhereTheDatabaseCan) {
    const std::pair<DatabaseType, const char*> cases[] = {{kMySQL, "DROP TABLE `t` CASCADE"},
                                                          {kOracle, "DROP TABLE \"t\" CASCADE CONSTRAINTS"},
                                                          {kSQLite, "DROP TABLE \"t\""},
                                                          {kSQLServer, "DROP TABLE [t]"}};
    for (const auto& [type, expected] : cases) {
        const Draft draft(type);
        PWSQL sql = draft.buffer();
        // The flag is a request. SQLite and SQL Server have no CASCADE for DROP TABLE, so there it
        // must leave the statement unchanged.
        sql.dropCascade = true;
        draft.table->getDropSQL(sql);
        EXPECT_THAT(textsOf(sql.prefixSQLs), ElementsAre(expected));
    }
}

TEST(TableText, AlterOfOptions) {
    const auto myISAM = option(PropertyTableType, "MyISAM");
    // Adding OIDs has three outcomes: a note that the table must be created again at 80300, SET
    // WITH OIDS at 80400 and nothing at 120000. Removing them already works at 70400.
    const auto oids = option(PropertyTableHasOids, true);
    const auto parallel = option(PropertyTableParallel, true);
    // Going from degree 4 to parallel without a degree is a change and gives a bare PARALLEL,
    // while losing the parallel option altogether gives NOPARALLEL.
    const auto byFour = parallel + option(PropertyTableParallelDegree, 4);
    const auto compressed = option(PropertyTableCompression, true) + option(PropertyTableCompressionOption, "FOR OLTP");
    const auto tracked = option(PropertyTableChangeTracking, true);
    // Column tracking cannot be switched while change tracking is on, so from byColumn to tracked
    // the expected script disables tracking first and then enables it with OFF.
    const auto byColumn = tracked + option(PropertyTableTrackColumnUpdated, true);
    // The edit keeps its own copy of the names and passes a pointer to that copy. Parents are
    // compared without regard to case: from {a, b} to {B, c, d}, b stays, a is removed and c and d
    // are added. Below 80200 there is only a note that the table must be created again.
    const auto parents = [](std::vector<std::string> names) {
        return Draft::Edit([=](Draft& d) { d.table->setInheritFrom(&names); });
    };
    // The name goes into a note written as an SQL comment, so its comment marks must be split by
    // spaces and its line break turned into a space.
    const Draft::Edit hostileName = [](Draft& d) { d.table->rename("/*/\n;", nullptr); };
    // An option that is unset in the wanted table is treated case by case. A lost MAX_ROWS writes
    // nothing, a lost checksum writes CHECKSUM = 0 and a lost comment writes an empty one. Engine
    // and character set are compared without regard to case, but a comment is not: "c" to "C" is a
    // change.
    const struct {
        DatabaseType type;
        int version;
        Draft::Edit from, to;
        const char* expected;
    } cases[] = {
        {kMySQL, 0, myISAM, option(PropertyTableType, "InnoDB"), "ALTER TABLE `t` ENGINE = InnoDB"},
        {kMySQL, 0, myISAM + option(PropertyTableMaxRows, 9), option(PropertyTableType, "myisam"), ""},
        {kMySQL, 0, myISAM + option(PropertyTableChecksum, true) + comment("c"), myISAM,
         "ALTER TABLE `t` CHECKSUM = 0,\nCOMMENT = ''"},
        {kMySQL, 0, comment("c"), comment("C"), "ALTER TABLE `t` COMMENT = 'C'"},
        {kMySQL, 0, myISAM + option(PropertyTableCharset, "latin1"), myISAM, ""},
        {kMySQL, 0, myISAM + option(PropertyTableCharset, "ascii"), myISAM,
         "ALTER TABLE `t` DEFAULT CHARACTER SET DEFAULT"},
        {kMySQL, 0, myISAM, myISAM, ""},
        {kMySQL, 0, myISAM, myISAM + option(PropertyTableCharset, "LATIN1"), ""},
        {kMySQL, 0, myISAM, myISAM + option(PropertyTableCharset, "ascii"),
         "ALTER TABLE `t` DEFAULT CHARACTER SET = ascii"},
        // utf8 is utf8mb3, and a collation that names no character set is of the table's.
        {kMySQL, 0, myISAM + option(PropertyTableCharset, "utf8mb3"), myISAM + option(PropertyTableCharset, "UTF8"),
         ""},
        {kMySQL, 0, myISAM + option(PropertyTableCharset, "utf8mb4"), myISAM + option(PropertyTableCharset, "utf8"),
         "ALTER TABLE `t` DEFAULT CHARACTER SET = utf8"},
        {kMySQL, 0, myISAM + option(PropertyTableCharset, "utf8") + option(PropertyTableCollation, "utf8_bin"),
         myISAM + option(PropertyTableCharset, "utf8mb3") + option(PropertyTableCollation, "utf8mb3_bin"), ""},
        {kMySQL, 0,
         myISAM + option(PropertyTableCharset, "utf8mb4") + option(PropertyTableCollation, "utf8mb4_uca1400_ai_ci"),
         myISAM + option(PropertyTableCharset, "utf8mb4") + option(PropertyTableCollation, "uca1400_ai_ci"), ""},
        {kMySQL, 0,
         myISAM + option(PropertyTableCharset, "utf8mb3") + option(PropertyTableCollation, "utf8mb3_uca1400_ai_ci"),
         myISAM + option(PropertyTableCharset, "utf8") + option(PropertyTableCollation, "uca1400_ai_ci"), ""},
        {kMySQL, 0,
         myISAM + option(PropertyTableCharset, "utf8mb3") + option(PropertyTableCollation, "utf8mb3_uca1400_ai_ci"),
         myISAM + option(PropertyTableCharset, "utf8mb4") + option(PropertyTableCollation, "uca1400_ai_ci"),
         "ALTER TABLE `t` DEFAULT CHARACTER SET = utf8mb4,\nCOLLATE = uca1400_ai_ci"},
        // A table that names its collation alone has that collation's character set.
        {kMySQL, 0, myISAM + option(PropertyTableCharset, "utf8mb4") + option(PropertyTableCollation, "utf8mb4_bin"),
         myISAM + option(PropertyTableCollation, "utf8_bin"), "ALTER TABLE `t` COLLATE = utf8_bin"},
        {kMySQL, 0, myISAM + option(PropertyTableCharset, "utf8mb3") + option(PropertyTableCollation, "utf8mb3_bin"),
         myISAM + option(PropertyTableCollation, "utf8_bin"), ""},
        {kPostgreSQL, 80200, parents({"a", "b"}), parents({"B", "c", "d"}),
         "ALTER TABLE \"t\" NO INHERIT a; ALTER TABLE \"t\" INHERIT c,\nINHERIT d"},
        {kPostgreSQL, 80100, hostileName, parents({"a"}),
         "/* Table: / * / ;, INHERIT properties change requires drop & create table. */"},
        {kPostgreSQL, 80300, {}, oids, "/* Table: t, OIDS properties change requires drop & create table. */"},
        {kPostgreSQL, 80400, {}, oids, "ALTER TABLE \"t\" SET WITH OIDS"},
        {kPostgreSQL, 70400, oids, {}, "ALTER TABLE \"t\" SET WITHOUT OIDS"},
        {kPostgreSQL, 120000, {}, oids, ""},
        {kPostgreSQL, 0, option(PropertyTableOwner, "ann"), {}, "ALTER TABLE \"t\" OWNER TO \"admin\""},
        {kPostgreSQL, 0, option(PropertyTableOwner, "admin"), {}, ""},
        {kOracle, 0, option(PropertyTableTablespace, "ts"), {}, ""},
        {kOracle,
         0,
         {},
         option(PropertyTableTablespace, "ts") + option(PropertyTableCache, "CACHE"),
         "ALTER TABLE \"t\" MOVE TABLESPACE \"ts\"; ALTER TABLE \"t\" CACHE"},
        {kOracle, 0, {}, byFour, "ALTER TABLE \"t\" PARALLEL 4"},
        {kOracle, 0, byFour, parallel, "ALTER TABLE \"t\" PARALLEL"},
        {kOracle, 0, byFour + compressed, {}, "ALTER TABLE \"t\" NOCOMPRESS; ALTER TABLE \"t\" NOPARALLEL"},
        {kOracle, 110100, {}, compressed, "ALTER TABLE \"t\" COMPRESS FOR OLTP"},
        {kOracle, 110000, {}, compressed, "ALTER TABLE \"t\" COMPRESS "},
        {kOracle,
         0,
         comment("c") + option(PropertyTableRowMovement, true),
         {},
         "ALTER TABLE \"t\" DISABLE ROW MOVEMENT; COMMENT ON TABLE \"t\" IS ''"},
        {kSQLite, 0, {}, option(PropertyTableAutoIncValue, 5), ""},
        {kSQLServer, 0, {}, kCounter + option(PropertyTableAutoIncValue, 5), "DBCC CHECKIDENT (N'[t]', RESEED, 5)"},
        {kSQLServer, 0, {}, byColumn, "ALTER TABLE [t] ENABLE CHANGE_TRACKING\nWITH ( TRACK_COLUMNS_UPDATED = ON )"},
        {kSQLServer, 0, byColumn, {}, "ALTER TABLE [t] DISABLE CHANGE_TRACKING"},
        {kSQLServer, 0, byColumn, tracked,
         "ALTER TABLE [t] DISABLE CHANGE_TRACKING; "
         "ALTER TABLE [t] ENABLE CHANGE_TRACKING\nWITH ( TRACK_COLUMNS_UPDATED = OFF )"},
    };
    // These defaults stand in for unset options. With latin1 as default, going from latin1 to
    // unset writes nothing, while ascii to unset resets the character set. Likewise an unset owner
    // means admin, so ann is replaced and admin is kept.
    const PWNameMap charsets = {{"", "latin1"}};
    const PWNameMap owners = {{"", "admin"}};
    for (const auto& c : cases) {
        const Draft current(c.type, c.from);
        const Draft wanted(c.type, c.to);
        PWSQL sql = current.buffer("", c.version);
        // The buffer holds only pointers to the maps, so they must live until getAlterSQL has run.
        sql.tableCharsetDefaults = &charsets;
        sql.ownerDefaults = &owners;
        current.table->getAlterSQL(sql, wanted.table);
        // Many cases share a version, so the message gives the index instead. The subtraction
        // works only because c is a reference into the array; a copy would have an unrelated
        // address.
        EXPECT_EQ(scriptIn(sql), c.expected) << "case " << &c - cases;
    }
}

TEST(TableText, RebuildTriesTheRowsFirstAndKeepsTheOldRowsUnderAFreeDatedName) {
    const Draft current(kSQLite, [](Draft& d) { d.index(); });
    // "A" still matches the old column a, as SQLite ignores case in names. "c" matches nothing, so
    // the copied rows leave it out of the column list.
    const Draft wanted(kSQLite, [](Draft& d) {
        d.a->setName("A");
        d.b->setName("c");
        d.index();
    });
    LocalMoment now;
    // tm_year counts from 1900 and tm_mon from 0, so this is 20 December 2026. In the name the
    // hour has no leading zero, but seconds and microseconds are padded: 2026 12 20 3 15 07 gives
    // 2026122031507, followed by _004200.
    now.time.tm_year = 126, now.time.tm_mon = 11, now.time.tm_mday = 20;
    now.time.tm_hour = 3, now.time.tm_min = 15, now.time.tm_sec = 7;
    now.microsecond = 4200;
    // The drafts are captured by reference, so tables added to the model later are seen by the
    // next call.
    const auto rebuild = [&](int version) {
        PWSQL sql = current.buffer("", version);
        sql.standaloneConstraints = false;
        sql.inCreateTable = sql.rebuildTable = true;
        rebuildSQLiteTable(sql, *current.table, *wanted.table, now);
        return textsOf(queriesIn(sql));
    };
    const auto create = HasSubstr("CREATE TABLE \"t\"");
    const char* copy = R"(INSERT INTO "t" ("a") SELECT "a" FROM "_t_old_2026122031507_004200")";
    // From 30000 on, the wanted table is first built and filled in "temp", so rows that break its
    // constraints fail before the real table is touched. Foreign keys are off around the drop,
    // since dropping a parent table otherwise deletes its rows implicitly and can affect child
    // tables. The copy of the old rows is never dropped.
    EXPECT_THAT(
        rebuild(30000),
        ElementsAre(HasSubstr(R"(CREATE TABLE "temp"."_t_new_2026122031507_004200")"),
                    R"(CREATE INDEX "temp"."i" ON "_t_new_2026122031507_004200" ("c"))",
                    R"(INSERT INTO "temp"."_t_new_2026122031507_004200" ("a") SELECT "a" FROM "t")",
                    R"(DROP TABLE "temp"."_t_new_2026122031507_004200")",
                    R"(CREATE TABLE "_t_old_2026122031507_004200" AS SELECT * FROM "t")", "PRAGMA foreign_keys = OFF",
                    R"(DROP TABLE "t")", create, copy, "PRAGMA foreign_keys = ON", R"(CREATE INDEX "i" ON "t" ("c"))"));
    EXPECT_THAT(rebuild(29999), ElementsAre(R"(CREATE TEMP TABLE "_t_old_2026122031507_004200" AS SELECT * FROM "t")",
                                            "DROP TABLE \"t\"", create, R"(CREATE INDEX "i" ON "t" ("c"))", copy));

    // A backup of that name, which the database reports.
    current.model->createModelTable(nullptr, "_t_old_2026122031507_004200");
    // Taken names are compared without regard to case. The plain name and _2 are both in use, so
    // the next backup gets _3.
    current.model->createModelTable(nullptr, "_T_OLD_2026122031507_004200_2");
    EXPECT_THAT(rebuild(30000), Contains(R"(CREATE TABLE "_t_old_2026122031507_004200_3" AS SELECT * FROM "t")"));

    // The name of the key goes with the table, and a table that the buffer writes next has a key of its own.
    current.key({current.a}).setName("t_pk");
    // The wanted key has no name, so "t_pk" in the result can come only from the current table.
    wanted.key({wanted.a});
    PWSQL sql = current.buffer("", 30000);
    sql.rebuildTable = true;
    rebuildSQLiteTable(sql, *current.table, *wanted.table, now);
    EXPECT_THAT(sql.getAllSQLs(DatabaseTypeSQLite), HasSubstr(R"(CONSTRAINT "t_pk" PRIMARY KEY)"));
    // The buffer is used again for an unrelated table with an unnamed key. Had the rebuild left
    // "t_pk" behind in it, that key would be written with a CONSTRAINT clause.
    sql.clearSQLs();
    const Draft other(kSQLite, [](Draft& d) { d.key({d.a}); });
    other.table->getCreateSQL(sql);
    EXPECT_THAT(sql.getAllSQLs(DatabaseTypeSQLite), testing::Not(HasSubstr("CONSTRAINT")));
}

Draft::Edit keyOnA(const char* name) {
    return [=](Draft& d) { d.key({d.a}).setName(name); };
}

TEST(PrimaryKeyText, Definition) {
    // key() without columns returns the key already made, so all three settings land on one key.
    // At 80100 only the tablespace is written; 90000 adds the fill factor and the deferral.
    const Draft::Edit tuned = [](Draft& d) {
        d.key({d.a}).setFillFactor(70);
        d.key().setTablespace("a b");
        d.key().setDeferred(true);
    };
    // key() with columns adds to the existing key, so after keyOnA the key covers a and b.
    const Draft::Edit andB = [](Draft& d) { d.key({d.b}); };
    // Oracle's text starts with the name but without the word CONSTRAINT, which getAlterSQL puts
    // in front. SQLite allows AUTOINCREMENT only on a single column declared INTEGER PRIMARY KEY,
    // so from 30000 the table's own clause is empty for such a key. A second column or the type
    // INT brings the clause back.
    const struct {
        DatabaseType type;
        int version;
        Draft::Edit edit;
        const char* expected;
    } cases[] = {
        {kMySQL, 0, keyOnA("k"), "PRIMARY KEY (`a`) "},
        {kOracle, 0, keyOnA("k") + andB, R"("k" PRIMARY KEY ("a", "b") )"},
        {kPostgreSQL, 80100, tuned, R"(PRIMARY KEY ("a") USING INDEX TABLESPACE "a b" )"},
        {kPostgreSQL, 90000, tuned,
         R"(PRIMARY KEY ("a") WITH (fillfactor = 70) USING INDEX TABLESPACE "a b" INITIALLY DEFERRED )"},
        {kSQLite, 30000, kCounter, ""},
        {kSQLite, 29999, kCounter, R"(PRIMARY KEY ("a") )"},
        {kSQLite, 30000, kCounter + andB, R"(PRIMARY KEY ("a", "b") )"},
        {kSQLite, 30000, kCounter + [](Draft& d) { d.a->setType("INT"); }, R"(PRIMARY KEY ("a") )"},
    };
    for (const auto& c : cases) {
        const Draft draft(c.type, c.edit);
        PWSQL sql = draft.buffer("", c.version);
        std::string text;
        draft.key().getSQL(sql, text);
        EXPECT_EQ(text, c.expected);
    }
}

/// A host shows the field of the key's name where the support table offers it, so it must where a script uses it.
TEST(PrimaryKeyText, TheNameIsOfferedWhereverTheTableWritesIt) {
    for (const DatabaseType type : {kMySQL, DatabaseTypeMariaDB, kPostgreSQL, kOracle, kSQLite, kSQLServer}) {
        const Draft draft(type, keyOnA("named_key"));
        // The name is one that no other part of the script contains, so finding it means that the
        // key's name was written.
        const bool written = draft.creation().getAllSQLs(type).find("named_key") != std::string::npos;
        EXPECT_EQ(draft.model->supportProperty(PropertyPrimaryKeyName), written) << type;
    }
}

TEST(PrimaryKeyText, Alter) {
    const Draft::Edit onB = [](Draft& d) { d.key({d.b}); };
    const Draft::Edit inDefaultSpace = [](Draft& d) { d.key().setTablespace("main"); };
    const Draft::Edit commented = [](Draft& d) { d.key().changeComment("c"); };
    // A changed key is dropped and added again. A comment alone gives COMMENT ON CONSTRAINT, which
    // has to name the constraint, so the unnamed PostgreSQL key gives nothing. A key without
    // columns gives nothing either, whatever else differs.
    const struct {
        DatabaseType type;
        Draft::Edit from, to;
        const char* expected;
    } cases[] = {
        {kOracle, keyOnA("k"), keyOnA("l"),
         R"(ALTER TABLE "t" DROP CONSTRAINT "k" CASCADE; ALTER TABLE "t" ADD CONSTRAINT "l" PRIMARY KEY ("a") )"},
        {kOracle, keyOnA(""), {}, R"(ALTER TABLE "t" DROP PRIMARY KEY CASCADE)"},
        {kOracle, keyOnA("k"), keyOnA(""), ""},
        {kSQLServer, keyOnA("k"), onB, "ALTER TABLE [t] DROP CONSTRAINT [k]; ALTER TABLE [t] ADD PRIMARY KEY ([b]) "},
        {kSQLServer, keyOnA(""), {}, ""},
        {kMySQL, {}, onB, "ALTER TABLE `t` ADD PRIMARY KEY (`b`) "},
        {kMySQL, onB, onB + commented, ""},
        {kPostgreSQL, keyOnA("k"), keyOnA("k") + commented, R"(COMMENT ON CONSTRAINT "k" ON "t" IS 'c')"},
        {kPostgreSQL, onB, onB + commented + inDefaultSpace, ""},
        {kPostgreSQL, [](Draft& d) { d.key().setName("k"); }, commented + [](Draft& d) { d.key().setFillFactor(9); },
         ""},
    };
    // With main as the default, a key without a tablespace equals one that names main, so
    // inDefaultSpace causes no change.
    const PWNameMap tablespaces = {{"", "main"}};
    for (const auto& c : cases) {
        const Draft current(c.type, c.from);
        const Draft wanted(c.type, c.to);
        PWSQL sql = current.buffer();
        sql.dropCascade = true;
        sql.indexTablespaceDefaults = &tablespaces;
        current.key().getAlterSQL(sql, &wanted.key());
        EXPECT_EQ(scriptIn(sql), c.expected) << "case " << &c - cases;
    }
}

TEST(PrimaryKeyText, ClausesForTheCallersAlterTable) {
    const std::pair<DatabaseType, const char*> cases[] = {
        {kMySQL, "DROP PRIMARY KEY,\nADD PRIMARY KEY (`a`) ,"},
        {kPostgreSQL, R"(DROP CONSTRAINT "k",; ADD CONSTRAINT "k" PRIMARY KEY ("a") ,)"},
        {kOracle, "DROP CONSTRAINT \"k\"\nADD CONSTRAINT \"k\" PRIMARY KEY (\"a\") "},
    };
    for (const auto& [type, expected] : cases) {
        const Draft draft(type, keyOnA("k"));
        PWSQL sql = draft.buffer();
        // After this reset the key writes bare clauses, where the Alter test gets whole ALTER
        // TABLE statements. Separators are part of the text: MySQL and PostgreSQL clauses end in a
        // comma, and Oracle's are parted by a line break alone.
        sql.resetParams();
        // The drop comes before the create because a table can have only one primary key.
        draft.key().getDropSQL(sql);
        draft.key().getCreateSQL(sql);
        EXPECT_EQ(scriptIn(sql), expected);
    }
}

}  // namespace
}  // namespace plotweave::test
