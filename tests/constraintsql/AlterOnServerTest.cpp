/*
 * Runs the written statements on real PostgreSQL, MariaDB and SQLite servers and compares the
 * server's catalogue before and after. A round trip creates the sample's plain object, alters it
 * into a changed one, then drops and recreates the changed one from scratch; both ways must leave
 * the same catalogue. The database lives as long as its test and is shared by the round trips in
 * it, so a round trip has to end with the catalogue it began with. Two longer tests drive the
 * database directly, for index methods and for a rebuilt SQLite table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "constraintsql/Sample.h"
#include "support/Server.h"

namespace plotweave::test {
namespace {

/// The sample's tables on a real server, with rows.
class Site {
public:
    // The rows are picked so that a changed key still holds: t.a and t.b both contain just 1 and
    // 2, and so do p.a and q.a. A key may therefore start from either column of t and point at
    // either table without the server refusing the existing rows.
    explicit Site(DatabaseType type) : m_type(type), m_database(type) {
        EXPECT_TRUE(m_database.run(R"(
            CREATE TABLE p (a int PRIMARY KEY, b int UNIQUE);
            CREATE TABLE q (a int PRIMARY KEY, b int);
            CREATE TABLE t (a int, b int);
            CREATE INDEX ta ON t (a);
            CREATE INDEX tb ON t (b);
            INSERT INTO p VALUES (1, 1), (2, 2);
            INSERT INTO q VALUES (1, 1), (2, 2);
            INSERT INTO t VALUES (1, 2), (2, 1);)"));
        // The sample's trigger calls f on PostgreSQL, so the function has to exist before a
        // trigger is created. It returns NEW, which lets the row through unchanged.
        if (type == DatabaseTypePostgreSQL)
            m_database.query("CREATE FUNCTION f() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RETURN NEW; END'");
    }

    /// Alters the plain object into the changed one. The catalogue must then hold `evidence` and be as if the changed
    /// one had been created, and the rows must be untouched.
    template <class Object>
    void expectReached(Object* Sample::*kind, const char* evidence, Sample::Change change) {
        SCOPED_TRACE(evidence);
        Sample current(m_type);
        Sample wanted(m_type, change);
        const Texts bare = m_database.catalogue();
        run([&](PWSQL& sql) { (current.*kind)->getCreateSQL(sql); });
        run([&](PWSQL& sql) { (current.*kind)->getAlterSQL(sql, wanted.*kind); });
        const Texts reached = m_database.catalogue();
        // Comparing altered with recreated is not enough: if both writers ignored the change, the
        // two catalogues would still be equal. The evidence proves that the change arrived on the
        // server.
        EXPECT_TRUE(std::ranges::any_of(reached, [=](const auto& line) { return pwContainStringCS(line, evidence); }))
            << testing::PrintToString(reached);

        // The drop is written from the wanted object, since that is what the server holds after
        // the alteration. The wanted object is then created with no history behind it, and any
        // trace of the old one shows up as a difference.
        run([&](PWSQL& sql) { (wanted.*kind)->getDropSQL(sql); });
        run([&](PWSQL& sql) { (wanted.*kind)->getCreateSQL(sql); });
        EXPECT_EQ(m_database.catalogue(), reached);
        run([&](PWSQL& sql) { (wanted.*kind)->getDropSQL(sql); });
        EXPECT_EQ(m_database.catalogue(), bare);
        EXPECT_EQ(m_database.query("SELECT a, b FROM t ORDER BY a"), (Rows{{"1", "2"}, {"2", "1"}}));
    }

    /// Runs what `write` adds to a buffer, as a script with one more statement behind it.
    template <class Write>
    void run(Write write) {
        // The buffer gets the version that the server reports, so clauses that depend on a version
        // are chosen for the server that will run them.
        PWSQL sql = bufferFor({m_type, m_database.version()}, "");
        sql.createNewView = true;
        write(sql);
        // The extra statement shows that the script ends cleanly. If a view's text ended in "--
        // both" and the terminator landed inside that comment, SELECT 1 would run into the view's
        // statement and the script would fail.
        EXPECT_TRUE(m_database.run(sql.getAllSQLs(m_type) + "SELECT 1;"));
    }

    Database& database() { return m_database; }

private:
    DatabaseType m_type;
    Database m_database;
};

// Mixes a single quote, a backslash, double quotes, a letter outside ASCII and the marks that end
// a block comment, a statement and a line. It also serves as evidence, so the catalogue must
// return it character for character.
constexpr const char* kHostile = R"(it's \ "é"; */ --)";

void pointAtQ(Sample& s) {
    s.key->setTargetTable(s.q);
    s.key->setTargetFields({s.q->modelFieldWithName("a")});
}

TEST(AlterOnPostgreSQL, ForeignKeys) {
    Site site(DatabaseTypePostgreSQL);
    site.expectReached(&Sample::key, "REFERENCES q(a)", pointAtQ);
    site.expectReached(&Sample::key, "FOREIGN KEY (b)", [](Sample& s) { s.key->setSourceFields({s.b}); });
    // Nothing sets the key deferrable by itself. INITIALLY DEFERRED implies it in PostgreSQL, and
    // the catalogue spells out both.
    site.expectReached(&Sample::key, "MATCH FULL ON DELETE SET DEFAULT DEFERRABLE INITIALLY DEFERRED", [](Sample& s) {
        s.key->setMatchFull(true);
        s.key->setOnDelete("default");
        s.key->setDeferred(true);
    });
    site.expectReached(&Sample::key, kHostile, [](Sample& s) { s.key->setComment(kHostile); });
}

TEST(AlterOnPostgreSQL, UniqueCheckAndExclusionConstraints) {
    Site site(DatabaseTypePostgreSQL);
    // The descending order of b is missing from the evidence because a unique constraint in
    // PostgreSQL takes no order for its columns.
    site.expectReached(&Sample::unique, "(a, b) WITH (fillfactor='70')", [](Sample& s) {
        s.unique->addModelUniqueField(s.b, PWModelFieldOrderDescending, "");
        s.unique->setFillFactor(70);
    });
    site.expectReached(&Sample::unique, "UNIQUE (a) DEFERRABLE", [](Sample& s) { s.unique->setDeferrable(true); });
    site.expectReached(&Sample::unique, kHostile, [](Sample& s) { s.unique->setComment(kHostile); });
    site.expectReached(&Sample::check, "CHECK ((b < 9))", [](Sample& s) { s.check->setExpression("b < 9"); });
    site.expectReached(&Sample::check, "NO INHERIT", [](Sample& s) { s.check->setNoInherit(true); });
    site.expectReached(&Sample::check, kHostile, [](Sample& s) { s.check->setComment(kHostile); });
    // text_pattern_ops works on text, hence the cast of b, and an expression that is no plain
    // function call needs its own parentheses here.
    site.expectReached(&Sample::exclude, "text_pattern_ops DESC NULLS LAST WITH =) WHERE ((a > 0))", [](Sample& s) {
        s.exclude->setIndexMethod("B-Tree");
        s.exclude->setPredicate("a > 0");
        PWModelExcludeElement* element = s.exclude->addModelExcludeElement("(b::text)", "=");
        element->setOpClass("text_pattern_ops");
        element->setOrder(PWModelFieldOrderDescending);
        element->setNullsOrder(PWModelIndexFieldNullsOrderLast);
    });
    // The int column is replaced by a range, for which SP-GiST has an operator class. The rows
    // give [1,2) and [2,3), which do not overlap, so the constraint can be added.
    site.expectReached(&Sample::exclude, "USING spgist (int4range(a, (a + 1)) WITH &&)", [](Sample& s) {
        s.exclude->setIndexMethod("SP-GiST");
        s.exclude->setFillFactor(70);
        s.exclude->clearModelExcludeElements();
        s.exclude->addModelExcludeElement("int4range(a, a + 1)", "&&");
    });
    site.expectReached(&Sample::exclude, kHostile, [](Sample& s) { s.exclude->setComment(kHostile); });
}

/// The sample with its exclusion constraint on one element.
struct Excluding : Sample {
    Excluding(const std::string& method, const char* element, const char* withOperator)
        : Sample(DatabaseTypePostgreSQL) {
        exclude->setIndexMethod(method);
        exclude->clearModelExcludeElements();
        exclude->addModelExcludeElement(element, withOperator);
    }
};

TEST(AlterOnPostgreSQL, AnExclusionConstraintTakesOnlyAMethodThatCanHoldIt) {
    Site site(DatabaseTypePostgreSQL);
    Database& database = site.database();
    const Texts bare = database.catalogue();
    // GiST and SP-GiST get a point and a range since they have no built-in operator class for
    // plain integers. An unset method leaves the choice to the server, which takes btree.
    const struct {
        const char* method;
        const char* element;
        const char* withOperator;
        const char* reported;  ///< The server's method, or null where it cannot hold the constraint.
    } cases[] = {
        {"", "a", "=", "btree"},
        {"B-Tree", "a", "=", "btree"},
        {"Hash", "a", "=", "hash"},
        {"R-Tree", "point(a, b)", "~=", "gist"},
        {"SP-GiST", "int4range(a, a + 1)", "&&", "spgist"},
        {"GIN", "a", "=", nullptr},
        {"brin", "a", "=", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        Excluding wanted(c.method, c.element, c.withOperator);
        site.run([&](PWSQL& sql) { wanted.exclude->getCreateSQL(sql); });
        // Goes from the constraint to the index behind it and on to that index's access method.
        // The row is empty when no constraint ex exists.
        const Row reported = database.column(
            "SELECT amname FROM pg_constraint c JOIN pg_class i ON i.oid = conindid JOIN pg_am ON pg_am.oid = relam"
            " WHERE conname = 'ex'");
        if (!c.reported) {
            // Left out, and so never dropped.
            EXPECT_EQ(database.catalogue(), bare);
            PWSQL sql = bufferFor(kPostgreSQL, "");
            wanted.exclude->getDropSQL(sql);
            EXPECT_EQ(textsOf(sql), Texts{});
            continue;
        }
        EXPECT_EQ(reported, Row{c.reported});
        // The method as the server reports it is no change, either way.
        Excluding read(c.reported, c.element, c.withOperator);
        // Both directions are tried, as a comparison could translate the spelling on one side
        // only: B-Tree to btree and btree to B-Tree must both write nothing.
        for (auto [current, target] : {std::pair{&read, &wanted}, {&wanted, &read}}) {
            PWSQL sql = bufferFor(kPostgreSQL, "");
            current->exclude->getAlterSQL(sql, target->exclude);
            EXPECT_EQ(textsOf(sql), Texts{});
        }
        site.run([&](PWSQL& sql) { wanted.exclude->getDropSQL(sql); });
        EXPECT_EQ(database.catalogue(), bare);
    }
}

TEST(AlterOnPostgreSQL, RulesTriggersAndViews) {
    Site site(DatabaseTypePostgreSQL);
    site.expectReached(&Sample::rule, "WHERE (old.a > 1) DO INSTEAD  DELETE FROM q", [](Sample& s) {
        s.rule->setAttributes({"delete", true, "old.a > 1", "DELETE FROM q -- all"});
        s.rule->setComment(kHostile);
    });
    // The trigger keeps its UPDATE event and gains INSERT; the column b narrows the UPDATE part
    // alone. PostgreSQL accepts DEFERRABLE for constraint triggers only, so both flags are set.
    site.expectReached(&Sample::trigger, "INSERT OR UPDATE OF b ON public.t DEFERRABLE", [](Sample& s) {
        s.trigger->setIsInsert(true);
        s.trigger->addModelTriggerField(s.b);
        s.trigger->setWhen("NEW.a > 0");
        s.trigger->setIsConstraint(true);
        s.trigger->setIsDeferrable(true);
    });
    // PostgreSQL fires TRUNCATE triggers per statement, not per row, so the two settings go
    // together.
    site.expectReached(&Sample::trigger, "OR TRUNCATE ON public.t FOR EACH STATEMENT", [](Sample& s) {
        s.trigger->setIsTruncate(true);
        s.trigger->setIsForEachStatement(true);
    });
    site.expectReached(&Sample::trigger, kHostile, [](Sample& s) { s.trigger->setComment(kHostile); });
    site.expectReached(&Sample::view, kHostile, [](Sample& s) {
        s.view->setSelectSQL("SELECT a, b FROM t -- both");
        s.view->setViewOwner("postgres");
        s.view->changeComment(kHostile);
    });
}

TEST(AlterOnMariaDB, ForeignKeysTriggersAndViews) {
    Site site(DatabaseTypeMariaDB);
    site.expectReached(&Sample::key, "t.fk q", pointAtQ);
    // MariaDB's evidence is a line of catalogue values, not a definition. The update action comes
    // before the delete action, hence CASCADE and then SET NULL.
    site.expectReached(&Sample::key, "t.fk p CASCADE SET NULL", [](Sample& s) {
        s.key->setOnUpdate("Cascade");
        s.key->setOnDelete("Set Null");
    });
    site.expectReached(&Sample::trigger, "BEFORE INSERT SET NEW.b = 1", [](Sample& s) {
        s.trigger->setFiresTiming("Before");
        s.trigger->setIsInsert(true);
        s.trigger->setStatement("SET NEW.b = 1 # always");
    });
    site.expectReached(&Sample::view, "LOCAL INVOKER MERGE", [](Sample& s) {
        s.view->setAlgorithm("MERGE");
        s.view->setSecurity("INVOKER");
        s.view->setDefiner("a@b@localhost");
        s.view->setCheckOption("LOCAL");
    });
    site.expectReached(&Sample::view, "`t`.`b`", [](Sample& s) { s.view->setSelectSQL("SELECT b FROM t # other\n"); });
}

TEST(AlterOnSQLite, TriggersAndViews) {
    Site site(DatabaseTypeSQLite);
    site.expectReached(&Sample::trigger, "UPDATE OF \"b\"", [](Sample& s) {
        s.trigger->addModelTriggerField(s.b);
        s.trigger->setWhen("NEW.a > 0");
    });
    // A SQLite trigger has one event. INSERT takes the place of UPDATE here, and the column list,
    // which belongs to UPDATE, has to go with it.
    site.expectReached(&Sample::trigger, "After INSERT ON", [](Sample& s) {
        s.trigger->addModelTriggerField(s.b);
        s.trigger->setIsInsert(true);
    });
    site.expectReached(&Sample::view, "SELECT b", [](Sample& s) { s.view->setSelectSQL("SELECT b FROM t -- other"); });
}

TEST(AlterOnSQLite, ARebuiltTableKeepsItsRowsAndEnforcesItsConstraints) {
    Site site(DatabaseTypeSQLite);
    Sample current(DatabaseTypeSQLite);
    Sample wanted(DatabaseTypeSQLite, [](Sample& s) {
        s.key->setOnDelete("CASCADE");
        s.key->setDeferred(true);
        s.unique->modelUniqueFieldAtIndex(0)->setCollation("nocase");
        s.unique->setOnConflict("IGNORE");
        s.check->setExpression("b < 9");
    });
    site.run([&](PWSQL& sql) { current.trigger->getCreateSQL(sql); });
    site.run([&](PWSQL& sql) {
        // SQLite cannot alter a constraint of an existing table. These flags make the table's
        // alteration a rebuild in which the constraints are clauses of the new CREATE TABLE.
        sql.standaloneConstraints = false;
        sql.inCreateTable = true;
        sql.rebuildTable = true;
        current.t->getAlterSQL(sql, wanted.t);
    });

    Database& database = site.database();
    EXPECT_FALSE(database.run("UPDATE t SET b = 9"));
    // The deferred key is checked at commit. Outside a transaction that is the end of the
    // statement, when p still has no 3; in the next script p gets its 3 before COMMIT.
    EXPECT_FALSE(database.run("INSERT INTO t VALUES (3, 3)"));
    EXPECT_TRUE(database.run("BEGIN; INSERT INTO t VALUES (3, 3); INSERT INTO p VALUES (3, 3); COMMIT"));
    // The second row with a = 1 is skipped by ON CONFLICT IGNORE, so the insert succeeds without
    // effect. Deleting 2 from p cascades to (2, 1), which leaves (1, 2) and (3, 3).
    EXPECT_TRUE(database.run("INSERT INTO t VALUES (1, 5); DELETE FROM p WHERE a = 2"));
    EXPECT_EQ(database.query("SELECT a, b FROM t ORDER BY a"), (Rows{{"1", "2"}, {"3", "3"}}));
}

}  // namespace
}  // namespace plotweave::test
