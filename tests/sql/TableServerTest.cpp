// Changes to options, keys and indexes, run on real servers.

#include <gmock/gmock.h>

#include "TableDraft.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/sql/table/SQLiteRebuild.h"
#include "support/Server.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using Draft = TableDraft;

// Names its columns, so it also fits tables with more of them. The values differ in both columns
// and a is above 0, so unique indexes, keys on either column and the partial index on "a > 0"
// accept the rows.
constexpr const char* kInsertRows = "INSERT INTO t (a, b) VALUES (1, 'x'), (2, 'y')";
const Rows kRows = {{"1", "x"}, {"2", "y"}};

// Gives the statements that take one design to the other: the key's first, then the index's, then
// the table's. Columns get no alteration of their own here. As `index()` makes a missing index,
// this cannot compare designs of which one is meant to have none.
std::vector<PWSQLQuery> alteration(const Draft& current, const Draft& wanted) {
    std::vector<PWSQLQuery> statements;
    // Generic because key, index and table are of different types. Each call has a fresh buffer;
    // with a shared one, the earlier statements would be appended to the list again.
    const auto alter = [&](auto& object, auto& target) {
        PWSQL sql = current.buffer();
        object.getAlterSQL(sql, &target);
        sql.getAllSQLsTo(statements, DatabaseTypeGeneric);
    };
    alter(current.key(), wanted.key());
    alter(current.index(), wanted.index());
    alter(*current.table, *wanted.table);
    return statements;
}

/// Takes one table through the states in turn. Each time it must keep its rows, and be as if created in that state.
void expectAlteredLikeCreated(DatabaseType type, const std::vector<Draft::Edit>& states) {
    // Builds a state from nothing, so edits do not add up: what one state sets and the next leaves
    // out has to be taken away by the alteration. Both columns are NOT NULL throughout, because a
    // key forces that on its columns and dropping the key need not undo it, which would show as a
    // false difference.
    const auto draftOf = [&](std::size_t state) {
        Draft draft(type);
        draft.a->setNotNull(true);
        draft.b->setNotNull(true);
        draft.index();
        states[state](draft);
        return draft;
    };
    // One database lives through the whole chain of alterations, while the other gets the table
    // anew for each state as the model to compare with.
    Database altered(type);
    Database created(type);
    ASSERT_TRUE(altered.run(queriesIn(draftOf(0).creation())));
    // The rows go in once, under state 0, so each later alteration has to carry them along.
    ASSERT_TRUE(altered.run(kInsertRows));
    for (std::size_t state = 1; state < states.size(); ++state) {
        SCOPED_TRACE(state);
        const Draft wanted = draftOf(state);
        // Kept to prove that the alteration did something. Without it, two neighbouring states
        // that hardly differ would pass unnoticed.
        const auto before = altered.catalogue();
        ASSERT_TRUE(altered.run(alteration(draftOf(state - 1), wanted)));
        ASSERT_TRUE(created.run("DROP TABLE IF EXISTS t"));
        ASSERT_TRUE(created.run(queriesIn(wanted.creation())));
        EXPECT_NE(altered.catalogue(), before);
        EXPECT_EQ(altered.catalogue(), created.catalogue());
        EXPECT_EQ(altered.query("SELECT a, b FROM t ORDER BY a"), kRows);
        // Two separate drafts of the same state must compare as equal. If they did not, a design
        // already reached would be altered again at each comparison.
        EXPECT_TRUE(alteration(draftOf(state), wanted).empty());
    }
}

// The starting state: the two columns and the index that `draftOf` makes, with no key and no
// options.
void untouched(Draft& /*draft*/) {}

TEST(TableOnServer, PostgreSQLAltersOptionsKeysAndIndexes) {
    // The quote in the comment has to be doubled to reach the server whole. All of these settings
    // but the key's name are gone from the next state, so their removal is tested too.
    const auto tuned = [](Draft& d) {
        d.table->setFillFactor(70);
        d.table->changeComment("it's");
        d.key({d.a}).setName("k");
        d.index().setFillFactor(80);
        d.index().setClustered(true);
        d.index().setComment("by b");
    };
    // The key keeps its name "k" but changes its columns from (a) to (b, a), so a comparison by
    // name alone would miss it. The owner is a role that PostgreSQL predefines, which spares the
    // test creating one.
    const auto wider = [](Draft& d) {
        d.table->setOwner("pg_monitor");
        d.key({d.b, d.a}).setName("k");
        d.key().setFillFactor(60);
        d.key().setDeferrable(true);
        d.key().changeComment("both");
    };
    // Hands the table back by naming the owner, and drops the key that `wider` set.
    const auto descending = [](Draft& d) {
        d.table->setOwner("postgres");
        d.entry().setOrder(PWModelFieldOrderDescending);
    };
    // Descending order puts nulls first by default, so asking for them last is a real change and
    // the sole difference from the state before.
    const auto nullsLast = [&](Draft& d) {
        descending(d);
        d.entry().setNullsOrder(PWModelIndexFieldNullsOrderLast);
    };
    // `entry()` is still the entry on b, because the expression is appended behind it. PostgreSQL
    // wants parentheses around an expression that is not a plain function call, and the operator
    // class suits b as it is a varchar.
    const auto partial = [](Draft& d) {
        d.index().setUnique(true);
        d.index().setConstraint("a > 0");
        d.index().addModelIndexField("(a + 1)");
        d.entry().setOpClass("varchar_pattern_ops");
        d.entry().setCollation("C");
    };
    // A PostgreSQL hash index takes one column and cannot be unique, so the alteration has to shed
    // the second entry and the uniqueness together with the change of method.
    const auto hashed = [](Draft& d) { d.index().setMethod("Hash"); };
    expectAlteredLikeCreated(DatabaseTypePostgreSQL, {untouched, tuned, wider, descending, nullsLast, partial, hashed});
}

TEST(TableOnServer, PostgreSQLKnowsBrinFrom95) {
    const Draft btree(DatabaseTypePostgreSQL, [](Draft& d) { d.index(); });
    const Draft brin(DatabaseTypePostgreSQL, [](Draft& d) {
        d.index().setMethod("BRIN");
        d.index().setFillFactor(70);  // which BRIN has not
    });
    Database database(DatabaseTypePostgreSQL);
    ASSERT_TRUE(database.run(queriesIn(btree.creation())));
    ASSERT_TRUE(database.run(kInsertRows));
    ASSERT_TRUE(database.run(alteration(btree, brin)));
    // An index without options has null in reloptions; COALESCE turns it into an empty text that
    // can be compared. Here that shows that the fill factor was not written for BRIN.
    const Row reported = database
                             .query(
                                 "SELECT amname, COALESCE(reloptions::text, '') FROM pg_class"
                                 " JOIN pg_am ON pg_am.oid = relam WHERE relname = 'i'")
                             .at(0);
    EXPECT_EQ(reported, (Row{"brin", ""}));
    // Has the method as the server reports it and no fill factor. An empty alteration then shows
    // that the design's 70 is not taken for a difference on a method that cannot hold it.
    const Draft read(DatabaseTypePostgreSQL, [&](Draft& d) { d.index().setMethod(reported[0]); });
    EXPECT_THAT(alteration(read, brin), testing::IsEmpty());

    Database created(DatabaseTypePostgreSQL);
    ASSERT_TRUE(created.run(queriesIn(brin.creation())));
    EXPECT_EQ(created.catalogue(), database.catalogue());
    // An older server has no such method, and makes the index a B-tree.
    EXPECT_EQ(queriesIn(brin.creation("", version(9, 4))).back().sql,
              R"(CREATE INDEX "i" ON "t" ("b") WITH (fillfactor = 70))");
}

TEST(TableOnServer, APostgreSQLIndexMethodAsTheServerReportsItIsNoChange) {
    // The version is the one set on the design, not that of the running server. BRIN for 9.4
    // therefore ends as a B-tree even though the server that runs the test knows BRIN.
    const struct {
        int version;
        const char* method;
        const char* reported;
    } cases[] = {
        {version(15), "", "btree"},      {version(15), "B-Tree", "btree"}, {version(15), "SP-GiST", "spgist"},
        {version(15), "BRIN", "brin"},   {version(9, 4), "BRIN", "btree"}, {version(15), "HASH", "hash"},
        {version(15), "R-Tree", "gist"}, {version(15), "rtree", "gist"},   {version(15), "GiST", "gist"},
        {version(15), "bloom", "bloom"}, {version(15), "BLOOM", "bloom"},
    };
    Database database(DatabaseTypePostgreSQL);
    // The bloom method comes from an extension and must exist before an index uses it. Dropping
    // the table between cases leaves the extension in place.
    ASSERT_TRUE(database.run("CREATE EXTENSION bloom"));
    for (const auto& c : cases) {
        // The parentheses make a string first; without them two character pointers would be added,
        // which does not compile.
        SCOPED_TRACE(c.method + (" at " + std::to_string(c.version)));
        // GiST has no operator class for text.
        const bool onPoints = std::string_view(c.reported) == "gist";
        // Sets the version on each draft, since `alteration` writes for the version of the current
        // one. For a geometric index the entry gets an expression and loses its column, so that it
        // indexes points made of a instead of b.
        const auto drafted = [&](const char* method, bool geometric) {
            return Draft(DatabaseTypePostgreSQL, [&](Draft& d) {
                d.model->setDatabaseVersion(c.version);
                d.index().setMethod(method);
                if (!geometric) return;
                d.entry().setFieldExpr("point(a, a)");
                d.entry().setField(nullptr);
            });
        };
        // From a B-tree to the design, and then compared with what the server reports: nothing is left to change.
        const Draft design = drafted(c.method, onPoints);
        ASSERT_TRUE(database.run("DROP TABLE IF EXISTS t"));
        ASSERT_TRUE(database.run(queriesIn(drafted("", false).creation())));
        ASSERT_TRUE(database.run(alteration(drafted("", false), design)));
        const Row method =
            database.column("SELECT amname FROM pg_class JOIN pg_am ON pg_am.oid = relam WHERE relname = 'i'");
        // Comparing the whole row, not its first value, also checks that exactly one index "i" is
        // left after the alteration.
        EXPECT_EQ(method, Row{c.reported});
        EXPECT_THAT(alteration(drafted(method.at(0).c_str(), onPoints), design), testing::IsEmpty());
        // Guards against a comparison that finds all methods alike: no case ends as GIN, so
        // starting from it must leave something to change. These statements are never run.
        EXPECT_THAT(alteration(drafted("gin", onPoints), design), testing::Not(testing::IsEmpty()));
    }
}

TEST(TableOnServer, ABackslashEndsNoLiteralOnOldPostgreSQL) {
    // Holds a backslash before a quote. If the server reads the backslash as an escape that the
    // script did not allow for, the literal ends early or late and the rest of the text is run as
    // SQL.
    const char* comment = R"(a\b \'; DROP TABLE t; --)";
    const Draft plain(DatabaseTypePostgreSQL);
    const Draft commented(DatabaseTypePostgreSQL);
    commented.table->changeComment(comment);
    commented.a->changeComment(comment);
    const auto comments = [&](int version) {
        PWSQL sql = plain.buffer("", version);
        plain.table->getAlterSQL(sql, commented.table);
        plain.a->getAlterSQL(sql, commented.a);
        return scriptIn(sql);
    };
    // With the setting off, PostgreSQL treats a backslash in a plain literal as an escape; with it
    // on, as a character. The text for version 9 has to store the same comment under both.
    for (const std::string setting : {"on", "off"}) {
        Database database(DatabaseTypePostgreSQL);
        ASSERT_TRUE(database.run(queriesIn(plain.creation())));
        ASSERT_TRUE(database.run("SET standard_conforming_strings = " + setting));
        ASSERT_TRUE(database.run(comments(version(9))));
        // Finds two rows, one for the table and one for column a. As both hold the same text,
        // their order does not matter. The cast to regclass fails if t is gone, so it also shows
        // that the DROP in the comment was not run.
        EXPECT_THAT(database.column("SELECT description FROM pg_description WHERE objoid = 't'::regclass"),
                    ElementsAre(comment, comment));
    }
    // For version 8 both the backslash and the quote are doubled, so \' becomes \\''. From 9.1,
    // where the setting is on by default, just the quote is doubled and \' becomes \''.
    EXPECT_THAT(comments(version(8)), testing::HasSubstr(R"(IS 'a\\b \\''; DROP)"));
    EXPECT_THAT(comments(version(9, 1)), testing::HasSubstr(R"(IS 'a\b \''; DROP)"));
}

TEST(TableOnServer, MariaDBAltersOptionsKeysAndIndexes) {
    const auto keyed = [](Draft& d) {
        d.table->setTableType("InnoDB");
        d.table->changeComment("it's");
        d.key({d.a});
        d.index().setComment("by b");
        d.entry().setSubpart(5);
    };
    // The comment differs from the one in `keyed` by the case of a letter, and `tuned` changes it
    // to capitals. Comments must thus be compared with case, even where names are not.
    const auto aria = [](Draft& d) {
        d.table->setTableType("Aria");
        d.table->setPageChecksum(true);
        d.table->setTransactional(true);
        d.table->changeComment("It's");
        d.key({d.b, d.a});
        d.index().setType(PWModelIndexTypeUnique);
    };
    const auto tuned = [&](Draft& d) {
        aria(d);
        d.table->changeComment("IT'S");
        d.table->setChecksum(true);
        d.table->setMaxRows(100);
    };
    // Repeats the Aria options but neither the checksum nor the comment, so those have to be
    // reset. A full-text index has no use for the method BTREE, which must not make it differ from
    // itself.
    const auto searched = [](Draft& d) {
        d.table->setTableType("Aria");
        d.table->setPageChecksum(true);
        d.table->setTransactional(true);
        d.table->setMaxRows(200);
        d.index().setType(PWModelIndexTypeFullText);
        d.index().setMethod("BTREE");
    };
    expectAlteredLikeCreated(DatabaseTypeMariaDB, {untouched, keyed, aria, tuned, searched});
}

TEST(TableOnServer, MariaDBCharsetsAndCollationsConvergeAsTheServerNamesThem) {
    const DatabaseType type = DatabaseTypeMariaDB;
    // A null pointer leaves the character set or collation unset. The edit keeps the pointers
    // without copying the texts, so they must stay valid until the draft is built.
    const auto options = [](const char* charset, const char* collation) {
        return [=](Draft& d) {
            d.table->setCharset(charset);
            d.table->setCollation(collation);
        };
    };
    const struct {
        Draft::Edit wanted;
        Row reached;  ///< As the server reports the table's character set and collation.
    } cases[] = {
        {options("utf8", nullptr), {"utf8mb3", "utf8mb3_general_ci"}},
        {options("utf8", "utf8_bin"), {"utf8mb3", "utf8mb3_bin"}},
        // Of the schema's character set, and of the table's.
        {options(nullptr, "uca1400_ai_ci"), {"utf8mb4", "utf8mb4_uca1400_ai_ci"}},
        {options("utf8", "uca1400_as_cs"), {"utf8mb3", "utf8mb3_uca1400_as_cs"}},
        {options("ucs2", "uca1400_ai_ci"), {"ucs2", "ucs2_uca1400_ai_ci"}},
        {options(nullptr, "latin1_bin"), {"latin1", "latin1_bin"}},
    };
    Database database(type);
    const Row server = database.query("SELECT @@character_set_database, @@collation_database").at(0);
    // The defaults stand under the empty name because these drafts have no schema. They let a
    // table that names no character set be compared with what the server gave it.
    const PWNameMap charsets = {{"", server.at(0)}};
    const PWNameMap collations = {{"", server.at(1)}};
    // The table as a host reads it, and the statements that would make it the wanted one.
    const auto reported = [&] {
        // Joins by the full collation name: MariaDB lists the uca1400 collations under a short
        // name without the character set, whereas the table reports the long one, such as
        // utf8mb4_uca1400_ai_ci.
        return database
            .query(
                "SELECT a.character_set_name, t.table_collation FROM information_schema.tables t"
                " JOIN information_schema.collation_character_set_applicability a"
                " ON a.full_collation_name = t.table_collation"
                " WHERE t.table_schema = DATABASE() AND t.table_name = 't'")
            .at(0);
    };
    // Starts from what the server reports now, not from a draft, so a second call sees the effect
    // of the first. `row` outlives the constructor that runs the edit, which keeps its pointers
    // valid.
    const auto alteration = [&](const Draft& wanted) {
        const Row row = reported();
        const Draft current(type, options(row.at(0).c_str(), row.at(1).c_str()));
        PWSQL sql = current.buffer();
        sql.tableCharsetDefaults = &charsets;
        sql.tableCollationDefaults = &collations;
        current.table->getAlterSQL(sql, wanted.table);
        return queriesIn(sql);
    };
    for (const auto& c : cases) {
        const Draft wanted(type, c.wanted);
        SCOPED_TRACE(testing::PrintToString(c.reached));
        ASSERT_TRUE(database.run("DROP TABLE IF EXISTS t"));
        ASSERT_TRUE(database.run(queriesIn(Draft(type).creation())));
        const auto first = alteration(wanted);
        // Each case has to differ from the schema's defaults, or the empty second alteration below
        // would prove nothing.
        ASSERT_FALSE(first.empty());
        ASSERT_TRUE(database.run(first));
        EXPECT_EQ(reported(), c.reached) << testing::PrintToString(textsOf(first));
        // The design still says "utf8" where the server reports "utf8mb3". The two spellings must
        // count as one, or the same change would come up at each comparison.
        EXPECT_THAT(textsOf(alteration(wanted)), testing::IsEmpty());
    }
}

// SQLite has no ALTER INDEX, so these changes drop the index and create it again. The last state
// is no longer unique, which makes the way back part of the test.
TEST(TableOnServer, SQLiteAltersIndexes) {
    const auto unique = [](Draft& d) { d.index().setUnique(true); };
    const auto collated = [](Draft& d) {
        d.entry().setCollation("NOCASE");
        d.entry().setOrder(PWModelFieldOrderDescending);
    };
    expectAlteredLikeCreated(DatabaseTypeSQLite, {untouched, unique, collated});
}

TEST(TableOnServer, MariaDBKeysATextColumnByItsPrefix) {
    const Draft draft(DatabaseTypeMariaDB);
    PWModelField* text = draft.addColumn("c", "TEXT");
    text->setKeyLength(30);
    // An integer column takes no prefix length, and the server would refuse one. The creation has
    // to leave this 2 out while it keeps the 30, which a TEXT column needs to be in a key.
    draft.a->setKeyLength(2);
    draft.key({draft.a, text});
    Database database(DatabaseTypeMariaDB);
    ASSERT_TRUE(database.run(queriesIn(draft.creation())));
    EXPECT_THAT(database.catalogue(), testing::Contains(testing::StartsWith("index t.PRIMARY 2 c 30")));
}

/// A table that counts, and logs each new row.
void countedAndLogged(Draft& draft) {
    // The key comes with the counter because SQLite allows AUTOINCREMENT just on an INTEGER
    // PRIMARY KEY.
    draft.key({draft.a});
    draft.a->setAutoInc(true);
    draft.index();
    PWModelTrigger* trigger = nullptr;
    draft.table->createModelTrigger(&trigger, "logs");
    // The trigger fires after the insert, when SQLite has assigned a its number; before it, new.a
    // would be undefined for a row that leaves a out. The table log may be created later, since
    // SQLite looks it up when the trigger fires.
    trigger->setFiresTiming("After");
    trigger->setIsInsert(true);
    trigger->setStatement("BEGIN INSERT INTO log VALUES (new.a); END");
}

TEST(TableOnServer, SQLiteRebuildKeepsRowsReferencesAndViews) {
    const Draft current(DatabaseTypeSQLite, countedAndLogged);
    current.addColumn("lost", "TEXT");
    const Draft wanted(DatabaseTypeSQLite, countedAndLogged);
    wanted.addColumn("gained", "TEXT");
    wanted.b->setNotNull(true);
    wanted.table->setAutoIncValue(40);

    // Both neighbours refer to t by name. The cascade makes a careless rebuild visible: deleting
    // the rows of t with foreign keys on would empty child as well.
    const char* neighbours =
        "CREATE TABLE log (a); CREATE TABLE child (a REFERENCES t (a) ON DELETE CASCADE); "
        "CREATE VIEW v AS SELECT a, b FROM t";
    Database database(DatabaseTypeSQLite);
    ASSERT_TRUE(database.run(queriesIn(current.creation())));
    ASSERT_TRUE(database.run(neighbours));
    ASSERT_TRUE(database.run(kInsertRows));
    ASSERT_TRUE(database.run("INSERT INTO child VALUES (1)"));

    PWSQL sql = current.buffer();
    sql.standaloneConstraints = false;
    sql.inCreateTable = sql.rebuildTable = true;
    current.table->getAlterSQL(sql, wanted.table);
    ASSERT_TRUE(database.run(queriesIn(sql)));

    // In GLOB the underscore stands for itself, unlike in LIKE. The name's digits depend on the
    // time of the rebuild, so the backup is looked up by pattern.
    const Row backups = database.column("SELECT name FROM sqlite_schema WHERE name GLOB '_t_old_[0-9]*'");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(database.query("SELECT a, b FROM " + backups[0]), kRows);
    // With the backup gone, a view that had followed the renamed table would fail in the next
    // query. It must also go before the catalogues are compared, as the created database has none.
    ASSERT_TRUE(database.run("DROP TABLE " + backups[0]));
    EXPECT_EQ(database.query("SELECT * FROM v"), kRows);
    EXPECT_THAT(database.column("SELECT * FROM child"), ElementsAre("1"));
    EXPECT_FALSE(database.run("INSERT INTO child VALUES (9)"));
    ASSERT_TRUE(database.run("INSERT INTO t (b) VALUES ('z')"));
    // The log shows three things: copying the rows did not fire the trigger, or 1 and 2 would be
    // there twice; the trigger exists on the new table; and the counter went on from 40 to 41.
    EXPECT_THAT(database.column("SELECT * FROM log"), ElementsAre("1", "2", "41"));

    Database created(DatabaseTypeSQLite);
    ASSERT_TRUE(created.run(queriesIn(wanted.creation())));
    ASSERT_TRUE(created.run(neighbours));
    EXPECT_EQ(database.catalogue(), created.catalogue());
}

TEST(TableOnServer, ASQLiteRebuildThatIsRefusedLeavesTheConnectionsSettings) {
    const Draft current(DatabaseTypeSQLite, [](Draft& d) { d.index(); });
    const Draft wanted(DatabaseTypeSQLite, [](Draft& d) {
        d.index();
        d.addColumn("c", "TEXT");
    });
    LocalMoment now;
    // A fixed moment makes the backup's name predictable. Years count from 1900, so 126 is 2026,
    // and the month left at 0 is January, which gives the name that the holders below take.
    now.time.tm_year = 126, now.time.tm_mday = 1;
    // Calls the rebuild directly because the moment has to be passed in. The flags are the same as
    // for a rebuild through the table's `getAlterSQL`.
    const auto rebuild = [&](const Draft& draft) {
        PWSQL sql = current.buffer();
        sql.standaloneConstraints = false;
        sql.inCreateTable = sql.rebuildTable = true;
        rebuildSQLiteTable(sql, *current.table, *draft.table, now);
        return queriesIn(sql);
    };
    // Both settings belong to the connection, not to the file, so a script that stops halfway
    // could leave them changed for whatever runs next.
    const auto settings = [](Database& database) {
        return Row{database.column("PRAGMA foreign_keys").at(0), database.column("PRAGMA legacy_alter_table").at(0)};
    };
    const char* schema = "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name";

    // What the target does not know holds the name of the backup: the script stops before it changes anything.
    for (const char* holder :
         {"CREATE TABLE \"_t_old_202601010_000000\" (x)", "CREATE VIEW \"_t_old_202601010_000000\" AS SELECT 1",
          "CREATE INDEX \"_t_old_202601010_000000\" ON other (x)"}) {
        SCOPED_TRACE(holder);
        Database database(DatabaseTypeSQLite);
        ASSERT_TRUE(database.run(queriesIn(current.creation())));
        // The table other must exist before the holder, as the third one is an index on it.
        // Foreign keys are switched on explicitly so that the expected "1" does not rest on a
        // default.
        ASSERT_TRUE(database.run("CREATE TABLE other (x); PRAGMA foreign_keys = ON"));
        ASSERT_TRUE(database.run(holder));
        ASSERT_TRUE(database.run(kInsertRows));
        const Rows before = database.query(schema);
        EXPECT_FALSE(database.run(rebuild(wanted)));
        // The schema query includes the SQL of each object, so a table that was renamed or
        // rewritten would show, not just one that was added or lost.
        EXPECT_EQ(database.query(schema), before);
        EXPECT_EQ(database.query("SELECT a, b FROM t ORDER BY a"), kRows);
        EXPECT_EQ(settings(database), (Row{"1", "0"}));
    }

    // Another table's index holds the name of one of the new table's: the rows are in, and the settings back.
    Database database(DatabaseTypeSQLite);
    ASSERT_TRUE(database.run(queriesIn(current.creation())));
    ASSERT_TRUE(database.run("CREATE TABLE other (x); CREATE INDEX taken ON other (x); PRAGMA foreign_keys = ON"));
    ASSERT_TRUE(database.run(kInsertRows));
    // `index()` returns the first index, so the second is reached by its name. In SQLite index
    // names are unique in the whole schema, not per table, which is why "taken" on other gets in
    // the way.
    const Draft indexed(DatabaseTypeSQLite, [](Draft& d) {
        d.index();
        d.table->createModelIndex(nullptr, "taken");
        d.table->modelIndexWithName("taken")->addModelIndexField(d.a);
    });
    EXPECT_FALSE(database.run(rebuild(indexed)));
    EXPECT_EQ(database.query("SELECT a, b FROM t ORDER BY a"), kRows);
    EXPECT_EQ(settings(database), (Row{"1", "0"}));
}

TEST(TableOnServer, SQLiteSetsACounterOnlyWhereThereIsOne) {
    // SQLite creates sqlite_sequence with the first AUTOINCREMENT table. Here there is none yet,
    // so a creation that tried to store the 3 for a table without a counter would fail.
    Database database(DatabaseTypeSQLite);
    const Draft plain(DatabaseTypeSQLite, [](Draft& d) { d.table->setAutoIncValue(3); });
    ASSERT_TRUE(database.run(queriesIn(plain.creation())));
    ASSERT_TRUE(database.run("DROP TABLE t"));

    const Draft current(DatabaseTypeSQLite, countedAndLogged);
    const Draft wanted(DatabaseTypeSQLite, countedAndLogged);
    current.table->setAutoIncValue(0);
    wanted.table->setAutoIncValue(5);
    ASSERT_TRUE(database.run(queriesIn(current.creation())));
    // No row was ever inserted, so sqlite_sequence has no entry for t yet and an UPDATE alone
    // would change nothing. The single "5" shows that the entry was made.
    ASSERT_TRUE(database.run(alteration(current, wanted)));
    EXPECT_THAT(database.column("SELECT seq FROM sqlite_sequence"), ElementsAre("5"));
}

}  // namespace
}  // namespace plotweave::test
