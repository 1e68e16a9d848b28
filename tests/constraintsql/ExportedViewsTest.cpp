/*
 * Exports a small model of two tables and three stacked views as a script, runs that script in a
 * new database and reads rows back through the views. The fixture builds the model once for each
 * server type, and its tests rename or move objects between calls of a shared check that exports
 * the model's current state. The separate PostgreSQL and MariaDB tests build their own models
 * around names that differ only in letter case. Their rows are chosen so that a reference to the
 * wrong object shows up as a wrong value or a failed query.
 */
#include <gtest/gtest.h>

#include "support/Export.h"
#include "support/Server.h"
#include "support/SmallDesign.h"

namespace plotweave::test {
namespace {

class ExportedViews : public testing::TestWithParam<DatabaseType>, protected SmallDesign {
protected:
    // The default initializers of `t` and `u` run before this body, so both tables exist when the
    // views are added.
    ExportedViews() : SmallDesign(GetParam()) {
        // A reader comes first, so that the export has to find the order.
        addView("top", schema(), "SELECT m.total FROM middle m WHERE m.b > 0");
        // The text ends inside a line comment, so anything the export put after it on the same
        // line would be swallowed. It also swaps the columns and renames one, which makes a mix-up
        // visible in the result.
        addView("middle", schema(), "SELECT b, a AS total FROM base -- no join");
        // The alias `x` and the parentheses in `(x.b)` make a rename of a column of `t` find its
        // references through more than the table's name.
        addView("base", schema(), "SELECT x.a, u.b FROM t x JOIN u ON u.a = x.a WHERE (x.b) = 2 ORDER BY x.a");
    }

    static const char* schema() { return GetParam() == DatabaseTypePostgreSQL ? "public" : nullptr; }

    std::string exported(int version) { return Export{.version = version}.of(model); }

    // Takes the schema and name that the object has now, so the check's own queries follow earlier
    // renames and moves.
    static std::string nameOf(const PWModelObject& object) {
        return object.formatParentIdent(object.getModelDBSchemaName(), true) + object.formatIdent(object.getName());
    }

    /// Builds the model in a fresh database, and reads a row through all three views.
    void expectToRun() {
        Database database(GetParam());
        // The schema has to exist before the script runs, because ExportedViewsInSchemas moves a
        // table and a view into it.
        if (schema()) database.query("CREATE SCHEMA elsewhere");
        ASSERT_TRUE(database.run(exported(database.version())));
        // Only (7, 2) passes `x.b = 2`, and it joins (7, 5) of `u`. So base gives (7, 5), middle
        // gives b = 5 and total = 7, and top, the first view added, gives 7.
        ASSERT_TRUE(database.run("INSERT INTO " + nameOf(*t) + " VALUES (7, 2), (8, 3); INSERT INTO " + nameOf(*u) +
                                 " VALUES (7, 5), (8, 6)"));
        EXPECT_EQ(database.column("SELECT total FROM " + nameOf(*model.getModelViews().front())), Row{"7"});
    }

    PWModelTable* t = addTable("t", schema());
    PWModelTable* u = addTable("u", schema());
};

// The first run shows that the model works before any change. Then only `t.a` is renamed, so in
// `u.a = x.a` the left side has to stay. One new name has a space and the other is a keyword, so
// both need quoting.
TEST_P(ExportedViews, StillRunAfterColumnsAreRenamed) {
    expectToRun();
    ASSERT_EQ(t->modelFieldWithName("a")->cmdRenameModelField("the key"), PWStatusSuccess);
    ASSERT_EQ(u->modelFieldWithName("b")->cmdRenameModelField("select"), PWStatusSuccess);
    expectToRun();
}

TEST_P(ExportedViews, StillRunAfterTablesAndViewsAreRenamed) {
    // The new names are a keyword, then a text with both quote characters, a non-ASCII letter, a
    // semicolon and a comment start. The view renamed last is base, which middle reads.
    ASSERT_EQ(t->cmdRename("order", nullptr), PWStatusSuccess);
    ASSERT_EQ(u->cmdRename("U \"é`; --", nullptr), PWStatusSuccess);
    ASSERT_EQ(model.getModelViews().back()->cmdRename("Ground floor", nullptr), PWStatusSuccess);
    expectToRun();
}

TEST_P(ExportedViews, ASelectThatDoesNotParseIsExportedAsWritten) {
    // The double spaces, line break and tab would be lost if the export rebuilt the statement
    // instead of copying it.
    const std::string select = "WITH  n AS (SELECT a FROM t)\n\tSELECT a  FROM n";
    ASSERT_EQ(addView("opaque", schema(), select)->numberOfParsedTables(), 0);
    expectToRun();
    // Added only after the run, since no server would accept it. From here on the test looks at
    // the script's text alone.
    addView("broken", schema(), "SELEC 'é' FORM ((");
    const std::string script = exported(version(15));
    EXPECT_TRUE(pwContainStringCS(script, select + ";\n")) << script;
    EXPECT_TRUE(pwContainStringCS(script, "\nSELEC 'é' FORM ((;\n")) << script;
}

/// The server folds a bare name to lower case, so a name that differs from a renamed one in letter case alone means
/// another object and stays.
TEST(ExportedViewsOnPostgreSQL, ReadWhatTheyReadAfterRenamesOfNamesThatDifferInCaseAlone) {
    SmallDesign design(DatabaseTypePostgreSQL);
    PWModelTable* lower = design.addTable("t", nullptr, {"b", "B"});
    PWModelTable* upper = design.addTable("T", nullptr, {"a"});
    // Unquoted `t.b` means column b. The two renames may change only `t."B"` and `"T"`; if `t.b`
    // followed the first one too, the row would start with 2 instead of 1.
    design.addView("v", nullptr, R"(SELECT t.b, t."B", "T".a FROM t, "T")");
    ASSERT_EQ(lower->modelFieldWithName("B")->cmdRenameModelField("C"), PWStatusSuccess);
    ASSERT_EQ(upper->cmdRename("N", nullptr), PWStatusSuccess);

    Database database(DatabaseTypePostgreSQL);
    ASSERT_TRUE(database.run(Export{.version = database.version()}.of(design.model)));
    ASSERT_TRUE(database.run(R"(INSERT INTO t VALUES (1, 2); INSERT INTO "N" VALUES (3))"));
    EXPECT_EQ(database.query("SELECT * FROM v"), (Rows{{"1", "2", "3"}}));
}

/// The same for a bare column that another table of the view has, and for a bare schema name.
TEST(ExportedViewsOnPostgreSQL, ReadWhatTheyReadAfterMovesBesideNamesThatDifferInCaseAlone) {
    SmallDesign design(DatabaseTypePostgreSQL);
    PWModelTable* upper = design.addTable("t", "S", {"B"});
    design.addTable("t", "s", {"b"});
    // Bare `b` can only be the column of `s.t`, because the other table has `"B"`. The row is
    // therefore 2 from `s.t`, then 1 from the table that was moved to x.
    design.addView("v", nullptr, R"(SELECT b, "S".t."B" FROM "S".t, s.t)");
    ASSERT_EQ(upper->modelFieldWithName("B")->cmdRenameModelField("C"), PWStatusSuccess);
    ASSERT_EQ(upper->cmdSetModelDBSchema("x"), PWStatusSuccess);

    Database database(DatabaseTypePostgreSQL);
    ASSERT_TRUE(database.run(R"(CREATE SCHEMA "S"; CREATE SCHEMA s; CREATE SCHEMA x)"));
    ASSERT_TRUE(database.run(Export{.version = database.version()}.of(design.model)));
    ASSERT_TRUE(database.run(R"(INSERT INTO x.t VALUES (1); INSERT INTO s.t VALUES (2))"));
    EXPECT_EQ(database.query("SELECT * FROM v"), (Rows{{"2", "1"}}));
}

/// Where the server keeps the letter case of table names, `t` and `T` are two tables, and a rename of one leaves the
/// other's references alone.
TEST(ExportedViewsOnMariaDB, ReadWhatTheyReadAfterRenamesOfTablesThatDifferInCaseAlone) {
    SmallDesign design(DatabaseTypeMariaDB);
    PWModelTable* lower = design.addTable("t", nullptr, {"a"});
    PWModelTable* upper = design.addTable("T", nullptr, {"a"});
    PWModelView* view = design.addView("v", nullptr, "SELECT t.a AS x, T.a AS y FROM t, T");
    const auto expectToRun = [&] {
        Database database(DatabaseTypeMariaDB);
        // With 0 the server compares table names by letter case. Under another setting `t` and `T`
        // would clash, so the check stops here; a failed ASSERT leaves this lambda only, not the
        // test.
        ASSERT_EQ(database.column("SELECT @@lower_case_table_names"), Row{"0"});
        ASSERT_TRUE(database.run(Export{.version = database.version()}.of(design.model)));
        ASSERT_TRUE(database.run("INSERT INTO " + lower->formatIdent(lower->getName()) + " VALUES (1); INSERT INTO " +
                                 upper->formatIdent(upper->getName()) + " VALUES (2)"));
        EXPECT_EQ(database.query("SELECT x, y FROM v"), (Rows{{"1", "2"}}));
    };

    ASSERT_EQ(upper->cmdRename("N", nullptr), PWStatusSuccess);
    // No export has run yet, so this shows that the rename itself rewrites the view's stored text.
    EXPECT_EQ(view->getSelectSQL(), "SELECT t.a AS x, `N`.a AS y FROM t, `N`");
    expectToRun();
    // The new name again differs from its neighbour's in case alone, this time with both names
    // quoted.
    ASSERT_EQ(lower->cmdRename("n", nullptr), PWStatusSuccess);
    EXPECT_EQ(view->getSelectSQL(), "SELECT `n`.a AS x, `N`.a AS y FROM `n`, `N`");
    expectToRun();
}

const auto kServerName = [](const auto& test) { return databaseName(test.param); };
INSTANTIATE_TEST_SUITE_P(Servers, ExportedViews, testing::ValuesIn(kServerTypes), kServerName);

// A suite of its own, so that it can be instantiated for PostgreSQL alone. The tests written for
// ExportedViews are not repeated for it.
class ExportedViewsInSchemas : public ExportedViews {};

TEST_P(ExportedViewsInSchemas, StillRunAfterATableAndAViewHaveMoved) {
    // Base names `u` without a schema, and `elsewhere` is not on PostgreSQL's default search path,
    // so the reference has to gain its schema. The second move asks the same of middle's reference
    // to base.
    ASSERT_EQ(u->cmdSetModelDBSchema("elsewhere"), PWStatusSuccess);
    expectToRun();
    ASSERT_EQ(model.getModelViews().back()->cmdSetModelDBSchema("elsewhere"), PWStatusSuccess);
    expectToRun();
}

INSTANTIATE_TEST_SUITE_P(Servers, ExportedViewsInSchemas, testing::Values(DatabaseTypePostgreSQL), kServerName);

}  // namespace
}  // namespace plotweave::test
