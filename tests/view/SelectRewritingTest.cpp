/*
 * Checks how the stored SELECT text of a view is edited when a table, column or schema that it
 * names is renamed or moved, or when the view itself moves. Most tests are lists of texts: each
 * row gets a fresh SmallDesign, runs one model command and compares the view's whole text, so
 * spacing, comments and untouched names count too. expectRewrites also undoes and redoes the
 * command, while the two folding tests look at the forward change alone. The later tests build
 * their designs by hand, for chains of views, for quoting by the host and for applyEdits on its
 * own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "plotweave/model/view/SelectRewriter.h"
#include "support/SmallDesign.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

// One row for expectRewrites. A null viewSchema puts the view in no schema. By default the view
// shares schema a with the table handed to the change, so a bare t in its text means a.t and not
// b.t.
struct Case {
    const char* before;
    const char* after;
    DatabaseType type = DatabaseTypePostgreSQL;
    const char* viewSchema = "a";
};

/// Makes the change on a design with the tables a.t, a.u and b.t and one view, and then undoes and redoes it.
void expectRewrites(std::initializer_list<Case> cases, const std::function<void(PWModelTable&, PWModelView&)>& change) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SmallDesign design(c.type);
        PWModelTable* table = design.addTable("t", "a");
        design.addTable("u", "a");
        design.addTable("t", "b");
        PWModelView* view = design.addView("v", c.viewSchema, c.before);
        // The count of 1 below is then that of the change alone, whatever building the design has
        // recorded.
        design.model.resetHistory();

        change(*table, *view);
        const std::string after = c.after ? c.after : c.before;
        EXPECT_EQ(view->getSelectSQL(), after);
        // Edits to the view's text belong to the undo step of the command that caused them, so a
        // single undo has to bring back both. Rows whose text stays the same expect one step as
        // well, that of the command itself.
        EXPECT_EQ(design.model.getUndoCount(), 1);
        design.model.undo();
        EXPECT_EQ(view->getSelectSQL(), c.before);
        design.model.redo();
        EXPECT_EQ(view->getSelectSQL(), after);
    }
}

// Stands as the after of a row whose text must come out byte for byte as it went in; the loops
// that compare then fall back to before.
constexpr const char* kUnchanged = nullptr;

TEST(SelectRewriting, FollowsARenamedColumn) {
    expectRewrites(
        {
            {"SELECT b, a.t.b FROM t JOIN u ON t.b = u.b WHERE (t.b) = 1 GROUP BY B HAVING b > 0 ORDER BY t.b",
             R"(SELECT "c", a.t."c" FROM t JOIN u ON t."c" = u.b WHERE (t."c") = 1 GROUP BY "c" HAVING "c" > 0 ORDER BY t."c")"},
            {"/* é */\r\n\tSELECT SUM(b) FROM t -- b", "/* é */\r\n\tSELECT SUM(\"c\") FROM t -- b"},
            {"SELECT x.b, t.b FROM t x, u t", R"(SELECT x."c", t.b FROM t x, u t)"},
            {"SELECT t.b, x.b FROM t JOIN t x ON 1 = 1", R"(SELECT t."c", x."c" FROM t JOIN t x ON 1 = 1)"},
            {"SELECT x.b, y.b FROM t x, a.t y", R"(SELECT x.b, y."c" FROM t x, a.t y)", DatabaseTypePostgreSQL, "b"},
            {"SELECT X.b FROM t x", "SELECT X.[c] FROM t x", DatabaseTypeSQLServer},
            {"SELECT `B` FROM t", "SELECT `c` FROM t", DatabaseTypeMySQL},
            {R"(SELECT "B" FROM t)", kUnchanged},
            {"SELECT b FROM b.t", kUnchanged},
            {"SELEKT b FROM t", kUnchanged},
        },
        [](PWModelTable& table, PWModelView&) { table.modelFieldWithName("b")->cmdRenameModelField("c"); });
}

// An alias cuts the qualifiers off from the table's name: in FROM a.t t the entry becomes a."n",
// while t.a goes on naming the alias. Without an alias, t.a and t.* must change along with the
// entry or they would match nothing. In the MySQL and MariaDB rows T is another table than t and
// stays.
TEST(SelectRewriting, FollowsARenamedTable) {
    expectRewrites(
        {
            {"SELECT t.a, a.t.b, t.* FROM T WHERE t.a > 0", R"(SELECT "n".a, a."n".b, "n".* FROM "n" WHERE "n".a > 0)"},
            {"SELECT t.a FROM a.t t", R"(SELECT t.a FROM a."n" t)"},
            {"SELECT x.a, t.a FROM t x, a.t", R"(SELECT x.a, "n".a FROM t x, a."n")", DatabaseTypePostgreSQL, "b"},
            {"SELECT x.a, t.a FROM t x, b.t", R"(SELECT x.a, t.a FROM "n" x, b.t)"},
            {"SELECT a FROM T", kUnchanged, DatabaseTypeMariaDB},
            {"SELECT a FROM T", kUnchanged, DatabaseTypeMySQL},
            {R"(SELECT a FROM "t")", "SELECT a FROM `n`", DatabaseTypeMySQL},
            {"SELECT t.a, T.a FROM t, T", "SELECT `n`.a, T.a FROM `n`, T", DatabaseTypeMariaDB},
        },
        [](PWModelTable& table, PWModelView&) { table.cmdRename("n", nullptr); });
}

// A bare t in FROM gains the new schema, since it would otherwise still be looked up in a. The
// column reference t.b can stay bare because it matches the FROM entry by table name, whereas
// a.t.a spells out the old schema and has to change. db..t goes through a database name and is not
// touched.
TEST(SelectRewriting, FollowsATableIntoAnotherSchema) {
    expectRewrites(
        {
            {"SELECT a.t.a, t.b FROM a.t, u", R"(SELECT "c".t.a, t.b FROM "c".t, u)"},
            {"SELECT x.a FROM ONLY t AS x", R"(SELECT x.a FROM ONLY "c".t AS x)"},
            {"SELECT a FROM db..t, t", "SELECT a FROM db..t, [c].t", DatabaseTypeSQLServer},
        },
        [](PWModelTable& table, PWModelView&) { table.cmdSetModelDBSchema("c"); });
}

// A table without a schema has to be named by a bare t, which a view without a schema reads as
// that table. The prefixes a. and db.a. are therefore dropped, in FROM and in column references
// alike. In a view of schema a, a bare t would be looked up in a, so the last row keeps its text.
TEST(SelectRewriting, FollowsATableOutOfItsSchemaOnlyInAViewThatHasNone) {
    expectRewrites(
        {
            {"SELECT SUM(a.t.a) FROM db.a.t", "SELECT SUM(t.a) FROM t", DatabaseTypeSQLServer, nullptr},
            {" SELECT db.a.t.a FROM a.t WHERE (db.a.t.b) = a.t.a", " SELECT t.a FROM t WHERE (t.b) = t.a",
             DatabaseTypeSQLServer, nullptr},
            {"SELECT SUM(a.t.a) FROM ONLY a.t", "SELECT SUM(t.a) FROM ONLY t", DatabaseTypePostgreSQL, nullptr},
            {"SELECT a FROM a.t", kUnchanged},
        },
        [](PWModelTable& table, PWModelView&) { table.cmdSetModelDBSchema(""); });
}

// Both halfway names are taken: a.u has the new name and b.t the new schema. If the text were
// rewritten once for the rename and again for the move, the second pass could catch one of these.
// Here t alone becomes "b"."u", and u and b.t y stay.
TEST(SelectRewriting, FollowsARenameWithAMoveAndSparesTheNamesakesOnTheWay) {
    expectRewrites({{"SELECT t.a, u.a FROM t, u, b.t y", R"(SELECT "u".a, u.a FROM "b"."u", u, b.t y)"}},
                   [](PWModelTable& table, PWModelView&) { table.cmdRename("u", "b"); });
}

// The tables stay and the view goes from a to b, where a bare t would come to mean b.t; the prefix
// a keeps it on the old table. DUAL is built into MySQL and Oracle and takes no schema there.
// PostgreSQL has no such table, so dual counts as an ordinary name and is qualified, although this
// design adds no table called that.
TEST(SelectRewriting, AMovedViewQualifiesOnlyWhatIsATableOfTheSchemaItLeaves) {
    expectRewrites(
        {
            {"SELECT a FROM t x, b.t, (SELECT 1) d", R"(SELECT a FROM "a".t x, b.t, (SELECT 1) d)"},
            {"SELECT a FROM u WITH (NOLOCK), db..u, t", "SELECT a FROM u WITH (NOLOCK), db..u, [a].t",
             DatabaseTypeSQLServer},
            {"SELECT 1 FROM DUAL", kUnchanged, DatabaseTypeMySQL},
            {"SELECT 1 FROM dual", kUnchanged, DatabaseTypeOracle},
            {"SELECT 1 FROM dual", R"(SELECT 1 FROM "a".dual)"},
        },
        [](PWModelTable&, PWModelView& view) { view.cmdSetModelDBSchema("b"); });
}

// One row of the folding tests. The change gets the whole model, because the designs hold tables
// whose names differ in letter case alone and each row picks its own.
struct Reading {
    DatabaseType type;
    const char* before;
    const char* after;
    std::function<void(PWModel&)> change;
};

// Each lookup result is used at once, so a row must name a table and a column that its design
// holds.
void renameColumn(PWModel& model, const char* table, const char* column, const char* name) {
    model.modelTableWithNameAndSchema(table, nullptr)->modelFieldWithName(column)->cmdRenameModelField(name);
}

// A null schema leaves the table where it is; an empty one would take it out of its schema.
void renameTable(PWModel& model, const char* table, const char* name) {
    model.modelTableWithNameAndSchema(table, nullptr)->cmdRename(name, nullptr);
}

/// PostgreSQL folds a bare name to lower case and Oracle to upper case, so a bare name means the object that it reads
/// as. One that differs from a name in letter case alone is taken for that object while nothing else could be meant.
TEST(SelectRewriting, ReadsABareNameAsTheDatabaseFoldsIt) {
    // In PostgreSQL a bare T reads as t, so renaming T leaves FROM T alone while both tables
    // exist. No table mixed stands beside Mixed, so there the bare name is taken for Mixed and
    // becomes "N". In Oracle a bare b reads as B: renaming b changes T."b" and spares T.b, and
    // renaming B does the reverse.
    const Reading readings[] = {
        {DatabaseTypePostgreSQL, R"(SELECT t.b, t."B" FROM t)", R"(SELECT t.b, t."C" FROM t)",
         [](PWModel& model) { renameColumn(model, "t", "B", "C"); }},
        {DatabaseTypePostgreSQL, R"(SELECT B, "B" FROM t)", R"(SELECT B, "C" FROM t)",
         [](PWModel& model) { renameColumn(model, "t", "B", "C"); }},
        {DatabaseTypePostgreSQL, R"(SELECT t.a, "T".a FROM t, "T")", R"(SELECT t.a, "N".a FROM t, "N")",
         [](PWModel& model) { renameTable(model, "T", "N"); }},
        {DatabaseTypePostgreSQL, "SELECT T.a FROM T", kUnchanged, [](PWModel& model) { renameTable(model, "T", "N"); }},
        {DatabaseTypePostgreSQL, "SELECT a FROM t", kUnchanged,
         [](PWModel& model) { renameColumn(model, "T", "a", "c"); }},
        {DatabaseTypePostgreSQL, "SELECT MIXED.A FROM Mixed", R"(SELECT "N".A FROM "N")",
         [](PWModel& model) { renameTable(model, "Mixed", "N"); }},
        {DatabaseTypePostgreSQL, "SELECT Mixed.A FROM Mixed", R"(SELECT Mixed."c" FROM Mixed)",
         [](PWModel& model) { renameColumn(model, "Mixed", "A", "c"); }},
        {DatabaseTypeOracle, R"(SELECT T.b, T."b" FROM T)", R"(SELECT T.b, T."c" FROM T)",
         [](PWModel& model) { renameColumn(model, "T", "b", "c"); }},
        {DatabaseTypeOracle, R"(SELECT T.b, T."b" FROM T)", R"(SELECT T."C", T."b" FROM T)",
         [](PWModel& model) { renameColumn(model, "T", "B", "C"); }},
        {DatabaseTypeOracle, R"(SELECT t.a, "t".a FROM t, "t")", R"(SELECT t.a, "N".a FROM t, "N")",
         [](PWModel& model) { renameTable(model, "t", "N"); }},
        {DatabaseTypeOracle, "SELECT mixed.a FROM mixed", R"(SELECT "N".a FROM "N")",
         [](PWModel& model) { renameTable(model, "Mixed", "N"); }},
        // A bare column of a view that reads two tables may be the other table's.
        {DatabaseTypePostgreSQL, "SELECT b FROM Upper, Lower WHERE b > 0", kUnchanged,
         [](PWModel& model) { renameColumn(model, "Upper", "B", "C"); }},
        {DatabaseTypePostgreSQL, "SELECT b FROM Upper", R"(SELECT "C" FROM Upper)",
         [](PWModel& model) { renameColumn(model, "Upper", "B", "C"); }},
        {DatabaseTypeOracle, "SELECT b FROM Upper, Lower", kUnchanged,
         [](PWModel& model) { renameColumn(model, "Lower", "b", "c"); }},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.before);
        SmallDesign design(reading.type);
        design.addTable("t", nullptr, {"a", "b", "B"});
        design.addTable("T", nullptr, {"a", "b", "B"});
        // These three have no namesake in another letter case, which the rows on a match by
        // letters alone depend on. Upper holds B and Lower holds b, so a bare b is unclear when a
        // view reads both.
        design.addTable("Mixed", nullptr, {"A"});
        design.addTable("Upper", nullptr, {"B"});
        design.addTable("Lower", nullptr, {"b"});
        const PWModelView* view = design.addView("v", nullptr, reading.before);
        reading.change(design.model);
        EXPECT_EQ(view->getSelectSQL(), reading.after ? reading.after : reading.before);
    }
}

/// A bare schema name is folded as a bare table name is, so s.t and "S".t are two tables.
TEST(SelectRewriting, ReadsABareSchemaNameAsTheDatabaseFoldsIt) {
    // In Oracle the bare s folds to S, so moving the t of schema s changes "s"."t" and leaves
    // s."t" alone. In PostgreSQL the bare s is s itself, and it is "S" that has to be quoted.
    const Reading readings[] = {
        {DatabaseTypePostgreSQL, R"(SELECT s.t.a, "S".t.a FROM s.t, "S".t)", R"(SELECT s.t.a, "x".t.a FROM s.t, "x".t)",
         [](PWModel& model) { model.modelTableWithNameAndSchema("t", "S")->cmdSetModelDBSchema("x"); }},
        {DatabaseTypePostgreSQL, R"(SELECT s.t.a, "S".t.a FROM s.t, "S".t)",
         R"(SELECT s.t.a, "S"."n".a FROM s.t, "S"."n")",
         [](PWModel& model) { model.modelTableWithNameAndSchema("t", "S")->cmdRename("n", nullptr); }},
        {DatabaseTypeOracle, R"(SELECT s."t".a, "s"."t".a FROM s."t", "s"."t")",
         R"(SELECT s."t".a, "X"."t".a FROM s."t", "X"."t")",
         [](PWModel& model) { model.modelTableWithNameAndSchema("t", "s")->cmdSetModelDBSchema("X"); }},
        {DatabaseTypePostgreSQL, "SELECT Mixed.t.a FROM Mixed.t", R"(SELECT "x".t.a FROM "x".t)",
         [](PWModel& model) { model.modelTableWithNameAndSchema("t", "Mixed")->cmdSetModelDBSchema("x"); }},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.before);
        SmallDesign design(reading.type);
        // The tables share the name t, so the schema part alone decides which one is meant.
        design.addTable("t", "S", {"a"});
        design.addTable("t", "s", {"a"});
        design.addTable("t", "Mixed", {"a"});
        const PWModelView* view = design.addView("v", nullptr, reading.before);
        reading.change(design.model);
        EXPECT_EQ(view->getSelectSQL(), reading.after ? reading.after : reading.before);
    }
}

// Renaming t.b also renames what plain gives out, so r1 has to follow although it does not read t
// itself. aliased still gives out b through its AS b, and the b of summed is the constant 1, so r2
// keeps its text.
TEST(SelectRewriting, AColumnIsFollowedThroughTheViewsThatPassItsNameOn) {
    SmallDesign design;
    PWModelField* column = design.addTable("t")->modelFieldWithName("b");
    design.addView("plain", nullptr, "SELECT b FROM t");
    design.addView("aliased", nullptr, "SELECT b AS b FROM t");
    design.addView("summed", nullptr, "SELECT SUM(b), 1 AS b FROM t");
    const PWModelView* ofPlain = design.addView("r1", nullptr, "SELECT b FROM plain");
    const PWModelView* ofOthers = design.addView("r2", nullptr, "SELECT aliased.b, summed.b FROM aliased, summed");

    column->cmdRenameModelField("c");
    EXPECT_EQ(ofPlain->getSelectSQL(), R"(SELECT "c" FROM plain)");
    EXPECT_EQ(ofOthers->getSelectSQL(), "SELECT aliased.b, summed.b FROM aliased, summed");
    design.model.undo();
    EXPECT_EQ(ofPlain->getSelectSQL(), "SELECT b FROM plain");
}

// v and w read each other, so following b from reader to reader leads back to v, and the walk must
// stop there. The new name differs from the old in letter case alone and still has to reach w.
TEST(SelectRewriting, EndsAmongViewsThatReadEachOther) {
    SmallDesign design(DatabaseTypeSQLite);
    PWModelField* column = design.addTable("t")->modelFieldWithName("b");
    design.addView("v", nullptr, "SELECT b FROM t, w");
    const PWModelView* w = design.addView("w", nullptr, "SELECT b FROM v");
    column->cmdRenameModelField("B");
    EXPECT_EQ(w->getSelectSQL(), R"(SELECT "B" FROM v)");
}

TEST(SelectRewriting, TheHostSpellsOnlyNamesThatWereNotQuoted) {
    TestHost host;
    SmallDesign design;
    PWModelTable* table = design.addTable("t");
    const PWModelView* view = design.addView("v", nullptr, R"(SELECT "t".a FROM t)");
    // The host must be listening before the rename, because it is asked for the spelling while the
    // command runs.
    host.listenTo(design.model);
    host.onMessage = [](const TestHost::Message& message) {
        if (message.code != PWMessageQuoteIdentifier) return;
        // Answers with the name as it is, without quotes. The bare t thus becomes a bare n, while
        // the reference written as "t" keeps its quotes and becomes "n".
        std::strcpy(&recordAt<char>(message.p2), &recordAt<char>(message.p1));
    };
    table->cmdRename("n", nullptr);
    EXPECT_EQ(view->getSelectSQL(), R"(SELECT "n".a FROM n)");
}

TEST(SelectRewriting, EditsOutsideTheTextOrOnTopOfOthersArePassedOver) {
    // An edit is an offset, a length to take out and the text to put in. One that reaches outside
    // is dropped whole, not cut to fit: {3, 2} would end at 5 in a text of length 4.
    EXPECT_EQ(applyEdits("abcd", {{-1, 1, "x"}, {3, 2, "x"}, {5, 0, "x"}, {0, -1, "x"}}), "abcd");
    // At offset 1 the insertion s. goes before the replacement of bc by NAME, and the repeated
    // replacement is skipped because it lies on the first. Offset 4, the very end, is still valid:
    // a, s., NAME, d, ! in turn.
    EXPECT_EQ(applyEdits("abcd", {{1, 0, "s."}, {1, 2, "NAME"}, {1, 2, "NAME"}, {4, 0, "!"}}), "as.NAMEd!");
}

}  // namespace
}  // namespace plotweave::test
