// The script against real servers: it runs, reaches the new design and keeps the rows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <string_view>
#include <utility>

#include "plotweave/dialect/PWIdentifier.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/RelationLists.h"
#include "support/Server.h"
#include "support/TempFolder.h"
#include "sync/RandomDesigns.h"
#include "sync/Sketch.h"

namespace plotweave::test {
namespace {

// One case: a database is made from the sketch in before, and the script has to bring it to after.
struct Change {
    const char* what;
    std::string before;
    std::string after;
    // A case runs on each server type unless it lists its own, which it does when the change
    // depends on something that a server lacks or handles in its own way.
    std::vector<DatabaseType> servers = {std::begin(kServerTypes), std::end(kServerTypes)};
    // How many rows each table of the old design gets before the script runs. One case takes a
    // single row because its new key column has a default of 1: with two rows the value would
    // occur twice and the key would be refused.
    int rows = 2;
    // What the database must look like in the end. It differs from after where parts of the design
    // are deselected and so must stay as they were. The initialiser reads after, which therefore
    // has to be declared above it.
    std::string reached = after;
};

// Used in both directions, from nothing and to nothing. The view top stands before base, which it
// reads, so that the script has to find the order by itself.
const std::string kEveryKind =
    "table p id+ name:text='x'; key id; comment parents; unique p_uq name; trigger p_tr name; rule p_rule DELETE;"
    "table c id p n; key id; fk c_fk p p id CASCADE; index c_ix n; check c_ck n > 0; exclude c_ex n;"
    "view top SELECT id FROM base; view base SELECT id FROM c; rule base_rule DELETE";

// Each entry starts with its own database, so entries do not influence one another and can be
// added in any place. In the sketches the first word of a part tells its kind, and a key written
// with a dash has no name. Rows are filled in from before, so a change that they could not
// survive, such as a new column that may not be null and has no default, does not belong here.
const Change kChanges[] = {
    {"every kind is created", "", kEveryKind},
    {"every kind is dropped", kEveryKind, ""},
    {"children come and go", "table p id; key id; table c id p n",
     "table p id; key id; table c id p n; key id; fk c_fk p p id; index c_ix n; unique c_uq n; check c_ck n > 0;"
     "exclude c_ex p; rule c_rule DELETE; trigger c_tr n; comment it's new"},
    {"a parent goes with its child and a view on them",
     "table p id; key id; table c id p; fk c_fk p p id; view v SELECT c.id FROM c JOIN p ON p.id = c.p; table t id",
     "table t id"},
    {"a parent goes after its child and grandchild, whose keys have no name",
     "table p id; key id; table c id p; key id; fk - p p id; table g c; fk - c c id; table t id", "table t id"},
    {"a parent goes, and its child keeps its rows", "table p id; key id; table c id p; fk c_fk p p id CASCADE",
     "table c id p"},
    {"a child goes, and so does the column that it referred to", "table p id n; key id; table c p; fk c_fk p p id",
     "table p n"},
    {"a child goes, and the column that it referred to changes", "table p id; key id; table c p; fk c_fk p p id",
     "table p id:big; key id"},
    {"a column goes with its foreign key, unique, check, exclusion, index and trigger",
     "table p id; key id; table c id p; fk c_fk p p id; unique c_uq p; check c_ck p > 0; exclude c_ex p; index c_ix p;"
     "trigger c_tr p",
     "table p id; key id; table c id"},
    {"constraints move off a column that goes",
     "table t a b n; key a; unique t_uq a n; check t_ck a > 0; exclude t_ex a; index t_ix a; trigger t_tr a",
     "table t b n; key b; unique t_uq b n; check t_ck b > 0; exclude t_ex b; index t_ix b; trigger t_tr b"},
    {.what = "a new foreign key refers to a new key on a new column",
     .before = "table c n; table p n",
     .after = "table c n p; fk c_fk p p id; table p n id!=1; key id",
     .rows = 1},
    {"a foreign key follows the key to another column", "table p a b; key a; table c p; fk c_fk p p a",
     "table p a b; key b; table c p; fk c_fk p p b"},
    {"a parent changes under its child",
     "table p id a; key id; table c p; fk c_fk p p id CASCADE; view v SELECT id FROM p",
     "table p id a:big b; key id; table c p; fk c_fk p p id CASCADE; view v SELECT id FROM p"},
    {"types, null rules and defaults", "table t a b:text c! d=1 e", "table t a:big b:long='x' c d e!=2"},
    {"a default that the new type cannot take", "table t a b:text='x' c:text='y'", "table t a b=0 c"},
    {"a large text takes a default and loses one",
     "table t a b:lob c:lob='y'",
     "table t a b:lob='x' c:lob",
     {DatabaseTypeMariaDB}},
    {"a column leaves the key and may be null", "table t a b; key a b", "table t a b; key a"},
    {"columns are reordered around a new one", "table t a b", "table t b x a"},
    {"columns are reversed", "table t a b c d", "table t d c b a", {DatabaseTypeMariaDB}},
    {"a moved column starts counting", "table t a b id c", "table t c id+ x a b; key id"},
    {"a counting column stops and leaves the key",
     "table t id+ a; key id",
     "table t a! id; key a",
     {DatabaseTypeMariaDB}},
    {"a counting column goes", "table t a id+; key id", "table t a"},
    {.what = "a counting column comes",
     .before = "table t a",
     .after = "table t a id+; key id",
     .servers = {DatabaseTypeMariaDB},
     .rows = 1},
    {"the key of a counting column widens", "table t a id+; key id", "table t a id+; key id a", {DatabaseTypeMariaDB}},
    {"the key of a counting column that changes swaps a column",
     "table t a id+ b; key id a",
     "table t a id:big+ b; key id b",
     {DatabaseTypeMariaDB}},
    {"a view stops reading one that goes",
     "table t id; view low SELECT id FROM t; view mid SELECT id FROM low; view top SELECT id FROM mid",
     "table t id; view top SELECT id FROM t"},
    {"a view starts reading a new one", "table t id; view top SELECT id FROM t; rule old_rule DELETE",
     "table t id; view top SELECT id FROM low; rule new_rule UPDATE; view low SELECT id FROM t"},
    {"a view takes the place of a table, and a table that of a view", "table t id; table a id; view b SELECT id FROM t",
     "table t id; view a SELECT id FROM t; table b id"},
    {"a table that a view reads is renamed", "table t id; view v SELECT id FROM t",
     "table t2 id; view v SELECT id FROM t2"},
    {"a view names the renamed table with the schema in which the host leaves it",
     "table t id; view v SELECT id FROM public.t",
     "table t2 id; view v SELECT id FROM public.t2",
     {DatabaseTypePostgreSQL}},
    {"a view whose rule writes to a table that goes is made again",
     "table keep a; table t a; view v SELECT a FROM keep; rule v_r INSERT INSERT INTO t VALUES (new.a)",
     "table keep a; view v SELECT a FROM keep; rule v_r INSERT",
     {DatabaseTypePostgreSQL}},
    {"a table's rule and trigger name tables and a view that come later",
     "",
     "table a id; rule a_ins INSERT INSERT INTO b VALUES (new.id); rule a_upd UPDATE INSERT INTO b SELECT id FROM v;"
     "trigger a_tr id b; table b id; view v SELECT id FROM b",
     {DatabaseTypePostgreSQL}},
    {"a table gets a rule and a trigger that name a new table",
     "table a id",
     "table a id; rule a_ins INSERT INSERT INTO b VALUES (new.id); trigger a_tr id b; table b id",
     {DatabaseTypePostgreSQL}},
    {"a rule and a trigger turn from a table that goes to a new one",
     "table a id; rule a_ins INSERT INSERT INTO b VALUES (new.id); trigger a_tr id b; table b id",
     "table a id; rule a_ins INSERT INSERT INTO c VALUES (new.id); trigger a_tr id c; table c id",
     {DatabaseTypePostgreSQL}},
    {"a rule goes with the table and view that it names",
     "table a id; rule a_upd UPDATE INSERT INTO b SELECT id FROM v; table b id; view v SELECT id FROM b",
     "table a id",
     {DatabaseTypePostgreSQL}},
    {"a table's rule that names a view made again is made again too",
     "table a id; rule a_upd UPDATE INSERT INTO b SELECT id FROM v; table b id; table c id; view v SELECT id FROM c",
     "table a id; rule a_upd UPDATE INSERT INTO b SELECT id FROM v; table b id; view v SELECT id FROM b",
     {DatabaseTypePostgreSQL}},
    {"a table goes with a rule that names a view that goes",
     "table a id; rule a_upd UPDATE INSERT INTO b SELECT id FROM v; table b id; view v SELECT id FROM b",
     "table b id",
     {DatabaseTypePostgreSQL}},
    {"a table goes with a rule that names a table that goes before it",
     "table b id; table a id; rule a_ins INSERT INSERT INTO b VALUES (new.id); table t id",
     "table t id",
     {DatabaseTypePostgreSQL}},
    {"a table gets rules that route its inserts into heirs that are new",
     "table payment id",
     "table payment id; rule payment_ins INSERT INSERT INTO payment_p1 VALUES (new.id);"
     "table payment_p1 id; inherits payment",
     {DatabaseTypePostgreSQL}},
    {"a view that reads a table that goes stays as it is", "table a id; table t id; view v SELECT id FROM a",
     "table t id; view a SELECT id FROM t; view v SELECT id FROM a"},
    {"a view that reads a view on a table that goes is altered",
     "table t id; view low SELECT id FROM t; view top SELECT id FROM low",
     "table t2 id; view low SELECT id FROM t2; view top SELECT id AS n FROM low"},
    {"heirs come before their parents",
     "table p id; table c n; inherits p",
     "table d n; inherits q; table q id",
     {DatabaseTypePostgreSQL}},
    {"a table's name changes only its letter case", "table t id n; key id; table c t; fk c_fk t t id",
     "table T id n; key id"},
    {"a column's name changes only its letter case", "table t id n; key id; index ix n",
     "table t id N; key id; index ix N"},
    {"a table that a view reads changes only its letter case",
     "table t id n; view v SELECT id FROM t",
     "table T id n; view v SELECT id FROM T",
     {DatabaseTypeMariaDB, DatabaseTypeSQLite}},
    {"a table's only column changes only its letter case", "table t n", "table t N"},
    {"a counting key's column changes only its letter case",
     "table t id+ n; key id",
     "table t ID+ n; key ID",
     {DatabaseTypeMariaDB, DatabaseTypeSQLite}},
    {"a counting table that a child refers to changes only its letter case",
     "table t id+; key id; table c t; fk c_fk t t id",
     "table T id+; key id; table c t; fk c_fk t T id",
     {DatabaseTypeMariaDB, DatabaseTypeSQLite}},
    {"an index's and a view's names change only their letter case", "table t id n; index ix n; view v SELECT id FROM t",
     "table t id n; index IX n; view V SELECT id FROM t"},
    {.what = "a deselected table and view stay, as does the foreign key to it",
     .before = "table p id a; key id; table c p; fk c_fk p p id; view v SELECT a FROM p",
     .after = "table p id b; key id; deselected; table c p n; fk c_fk p p id; view v SELECT b FROM p; deselected",
     .reached = "table p id a; key id; table c p n; fk c_fk p p id; view v SELECT a FROM p"},
};

// What a host would know about the database that it is connected to. The schema has a fixed name
// on PostgreSQL and SQLite. MariaDB is asked for its database name, character set and collation,
// as these depend on how the server is set up. The query yields one row, so front() has something
// to return.
ServerFacts factsOf(Database& database, DatabaseType type) {
    if (type != DatabaseTypeMariaDB) return {.schema = type == DatabaseTypeSQLite ? "main" : "public"};
    const Row row = database.query("SELECT database(), @@character_set_database, @@collation_database").front();
    return {row[0], row[1], row[2], "root@localhost"};
}

/// The script that makes the design.
std::string exported(Database& database, PWModel& model) {
    const TempFolder folder;
    const std::string path = folder.file("design.sql");
    // A failed export is reported here but does not stop the function: the file is then read as it
    // is, and a missing one gives an empty script.
    EXPECT_EQ(model.exportSQL(path.c_str(), 0, ServerEditionOrdinary, factsOf(database, model.getDatabaseType()).schema,
                              true, false, false, true, true, true, true, true, false, true, true, true, true),
              PWStatusSuccess);
    // The result is read before the folder's destructor removes the file.
    return readFile(path);
}

// Builds a database by exporting the design as a whole. The tests make both the starting point and
// the database to compare with in this way, so a synchronised database is measured against what an
// export of the same design gives.
testing::AssertionResult create(Database& database, DatabaseType type, const std::string& design) {
    const auto model = makeModel(type);
    sketch(*model, design);
    return database.run(exported(database, *model));
}

/// The n-th row holds n in every column, which suits every key and foreign key.
std::string insertions(const PWModel& model, int rows) {
    std::string script;
    for (const PWModelTable* table : model.getModelTables()) {
        // A table of three columns with two rows gets VALUES (1, 1, 1) and VALUES (2, 2, 2).
        // Tables are filled in the order of the model's list, so a foreign key is satisfied only
        // if the parent comes before its child in the design.
        for (int row = 1; row <= rows; ++row) {
            script += "INSERT INTO " + table->nameText() + " VALUES (" + std::to_string(row);
            // Starts at 1 because the value of the first column is already written above.
            for (int i = 1; i < table->numberOfModelFields(); ++i) script += ", " + std::to_string(row);
            script += ");\n";
        }
    }
    return script;
}

/// The values of each column that both designs have.
std::map<std::string, Row> survivingValues(Database& database, const Comparison& comparison) {
    // Keyed by the query itself, so comparing two of these maps compares the columns as well as
    // their values. It is taken once before the script and once after it, with the same text. In a
    // comparison, source is the wanted design and target() the existing one.
    std::map<std::string, Row> values;
    for (const PWModelTable* wanted : comparison.source->getModelTables()) {
        const PWModelTable* existing = comparison.target().modelTableWithNameAndSchema(wanted->getName(), nullptr);
        for (const PWModelField* column : *wanted->getFields()) {
            // A new table or column has no old values to keep. The test for a missing table comes
            // first, as the column lookup needs the table.
            if (!existing || !existing->modelFieldWithName(column->getName())) continue;
            // Sorted by value, since a rebuilt table may return its rows in another order.
            const std::string query = "SELECT " + column->nameText() + " FROM " + wanted->nameText() + " ORDER BY 1";
            values[query] = database.column(query);
        }
    }
    return values;
}

std::vector<std::string> catalogueWithoutBackups(Database& database) {
    std::vector<std::string> lines = database.catalogue();
    std::erase_if(lines, [](const std::string& line) {
        const std::size_t name = line.find(' ') + 1;
        // A line starts with a kind, a space and a name. In "table _t_old_1 ..." the name starts
        // at 6 with an underscore, and "_old_" stands before the space that ends the name, so the
        // line goes. Without "_old_" the search gives npos, which is less than nothing, and the
        // line stays.
        return line[name] == '_' && line.find("_old_") < line.find(' ', name);
    });
    return lines;
}

/// The condition that the name in `column` is a backup's.
std::string isBackup(const std::string& column) {
    // GLOB and not LIKE, because an underscore is a wildcard in LIKE and an ordinary character
    // here.
    return column + " GLOB '_*_old_*'";
}

/// The rows of each backup, in no particular order.
std::map<std::string, Rows> backupRows(Database& database) {
    std::map<std::string, Rows> rows;
    for (const std::string& backup :
         database.column("SELECT name FROM sqlite_schema WHERE type = 'table' AND " + isBackup("name"))) {
        // The reference leads into the map, so the sort below orders the stored rows. Two readings
        // can then be compared although the query asks for no order.
        Rows& kept = rows[backup] = database.query("SELECT * FROM \"" + backup + "\"");
        std::ranges::sort(kept);
    }
    return rows;
}

/// A backup keeps the old rows, and nothing of it binds a live table: with the foreign keys on, the live tables can be
/// emptied, children first, the backups still hold what they held, and no foreign key leads to or from one.
void expectBackupsBindNothing(Database& live) {
    const std::string tables = "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT GLOB 'sqlite_*'";
    // Looks at both ends of each foreign key: s.name is the table that has the key, and f."table"
    // the one that it refers to. A backup may be neither.
    EXPECT_THAT(live.query("SELECT s.name, f.\"table\" FROM (" + tables + ") s, pragma_foreign_key_list(s.name) f " +
                           "WHERE " + isBackup("s.name") + " OR " + isBackup("f.\"table\"")),
                testing::IsEmpty());
    // An index or trigger carries its table's name in tbl_name, so this finds any that stayed with
    // a backup when the old table was renamed.
    EXPECT_THAT(live.column("SELECT name FROM sqlite_schema WHERE type <> 'table' AND " + isBackup("tbl_name")),
                testing::IsEmpty());
    EXPECT_THAT(live.query("PRAGMA foreign_key_check"), testing::IsEmpty());

    // Read before the deletions, so that a cascade or trigger that reaches a backup would show in
    // the last comparison.
    const auto kept = backupRows(live);
    const Row liveTables = live.column(tables + " AND NOT " + isBackup("name"));
    const auto rowsLeft = [&] {
        int left = 0;
        // The name goes into the statement without quotes, so the designs that are checked here
        // must use plain names.
        for (const std::string& table : liveTables) left += std::stoi(live.column("SELECT count(*) FROM " + table)[0]);
        return left;
    };
    // A parent refuses until its children are empty, so every pass empties at least one more table.
    for (std::size_t pass = 0; pass < liveTables.size() && rowsLeft() > 0; ++pass) {
        // A refused deletion is expected and ignored, as the next pass tries again. In a chain
        // where g refers to c and c to p, listed as p, c, g, the first pass empties g, the second
        // c and the third p, which is why the number of tables is enough passes.
        for (const std::string& table : liveTables) static_cast<void>(live.run("DELETE FROM " + table));
    }
    EXPECT_EQ(rowsLeft(), 0);
    EXPECT_EQ(backupRows(live), kept);
}

// Makes the old design in a live database, fills it, runs the script and compares the outcome with
// a database made directly from the design to be reached. The surviving columns must hold the same
// values as before. The last check asks for convergence: once the database is the design, a new
// comparison has nothing to say.
void expectSynchronises(DatabaseType type, const Change& change) {
    // The inner parentheses build a std::string first; without them two character pointers would
    // be added, which does not compile.
    SCOPED_TRACE(change.what + ("\nfrom:\n" + change.before) + "\nto:\n" + change.after);
    Database live(type);
    const ServerFacts facts = factsOf(live, type);
    Comparison comparison(type, change.before, change.after, facts);
    ASSERT_TRUE(create(live, type, change.before));
    ASSERT_TRUE(live.run(insertions(comparison.target(), change.rows)));
    // Has to be read between filling the tables and running the script.
    const auto values = survivingValues(live, comparison);

    // Calling script() is what makes the comparison, so it has to come before getSyncSQLs() is
    // read below.
    SCOPED_TRACE(testing::PrintToString(comparison.script()));
    ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));

    Database fresh(type);
    ASSERT_TRUE(create(fresh, type, change.reached));
    // Backups are taken out on the live side alone, because a database that was just created has
    // none.
    EXPECT_THAT(catalogueWithoutBackups(live), testing::ContainerEq(fresh.catalogue()));
    EXPECT_EQ(survivingValues(live, comparison), values);
    if (type == DatabaseTypeSQLite) {
        // The script may not leave the enforcement of foreign keys switched off. The check after
        // it also relies on this, since a parent has to refuse deletion while it has children.
        EXPECT_EQ(live.column("PRAGMA foreign_keys"), Row{"1"});
        expectBackupsBindNothing(live);
    }
    // Compares after with itself, not reached: a deselected table must cause no statement either.
    EXPECT_THAT(Comparison(type, change.after, change.after, facts).script(), testing::IsEmpty());
}

// The parameter is the server type, so each test below runs once for each database.
class ServerSync : public testing::TestWithParam<DatabaseType> {};

TEST_P(ServerSync, CarriesOutEachChange) {
    for (const Change& change : kChanges) {
        if (std::ranges::count(change.servers, GetParam()) > 0) expectSynchronises(GetParam(), change);
    }
}

TEST_P(ServerSync, CarriesOutRandomChanges) {
    // Stops after the first seed that fails, so the output shows one pair of designs and not
    // sixty. The same type and seed give the same designs again, which is enough to repeat a
    // failure.
    for (unsigned seed = 0; seed < 60 && !HasFailure(); ++seed) {
        const auto [before, after] = randomDesigns(GetParam(), seed);
        // The text of the seed is a temporary, and the change keeps a bare pointer to it. It lives
        // until the end of this full expression, so it lasts for the call but could not be stored
        // in a variable first.
        expectSynchronises(GetParam(), {("seed " + std::to_string(seed)).c_str(), before, after});
    }
}

// The table t goes in each case and v is rewritten to leave it alone. What varies is the place in
// the old text where t is named, because a server that tracks dependencies refuses to drop a table
// that a view still reads, wherever the name stands.
TEST_P(ServerSync, RemakesTheViewsThatReadATableThatGoesAnywhereInTheirText) {
    const std::pair<const char*, const char*> readers[] = {
        {"an IN subquery", "view v SELECT a FROM keep WHERE a IN (SELECT a FROM t)"},
        {"a WITH query", "view v WITH w AS (SELECT a FROM t) SELECT a FROM w"},
        {"a derived table", "view v SELECT d.a FROM (SELECT a FROM t) d"},
        {"EXISTS", "view v SELECT a FROM keep WHERE EXISTS (SELECT 1 FROM t)"},
        {"a scalar subquery", "view v SELECT (SELECT max(a) FROM t) AS a"},
        {"the first member of a UNION", "view v SELECT a FROM t UNION SELECT a FROM keep"},
        {"a view that reads it in a subquery",
         "view v SELECT a FROM u; view u SELECT a FROM keep WHERE a IN (SELECT a FROM t)"},
        {"a subquery on a view that reads it in a subquery",
         "view v SELECT a FROM keep WHERE a IN (SELECT a FROM u); view u SELECT a FROM keep WHERE EXISTS (SELECT 1 "
         "FROM t)"},
    };
    for (const auto& [how, views] : readers) {
        // A case with a view u keeps it in the new design, with a text that no longer reads t. The
        // other cases must not get one, as it would then be a view to create.
        const std::string after = pwContainStringCS(views, "view u") ? "view u SELECT a FROM keep; " : "";
        expectSynchronises(GetParam(), {.what = how,
                                        .before = std::string("table keep a; table t a; ") + views,
                                        .after = "table keep a; " + after + "view v SELECT a FROM keep"});
    }
}

// The empty prefix leaves the suite's name as it is, and the database's name becomes the last part
// of each test's name.
INSTANTIATE_TEST_SUITE_P(, ServerSync, testing::ValuesIn(kServerTypes),
                         [](const auto& server) { return databaseName(server.param); });

// SQLite has no statement here that would alter a check in place, so the table is made anew. The
// table holds no rows, since a row that suits the old check would fail the new one. That the new
// check took effect is shown by its behaviour: -1 is now accepted and 1 refused.
TEST(ServerSyncSQLite, RebuildsForACheckAlone) {
    Database live(DatabaseTypeSQLite);
    ASSERT_TRUE(create(live, DatabaseTypeSQLite, "table t n; check t_ck n > 0"));
    Comparison comparison(DatabaseTypeSQLite, "table t n; check t_ck n > 0", "table t n; check t_ck n < 0", {"main"});
    // The text is not needed, but the call makes the comparison that getSyncSQLs() then hands out.
    comparison.script();
    ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));
    EXPECT_TRUE(live.run("INSERT INTO t VALUES (-1)"));
    EXPECT_FALSE(live.run("INSERT INTO t VALUES (1)"));
}

/// Gives the table t checks without a condition.
void addEmptyChecks(PWModel& model) {
    PWModelTable* table = model.modelTableWithNameAndSchema("t", nullptr);
    // Three ways to have no condition: no text, white space alone and comments alone. The first
    // entry spells out its type, from which the type of the list follows, so the others can be
    // bare braces. Table t must exist in the model.
    for (const auto& [name, expression] :
         {std::pair{"t_empty", ""}, {"t_blank", " \n\t"}, {"t_comment", "/* none */ -- none"}}) {
        PWModelCheck* check = nullptr;
        table->createModelCheck(&check, name);
        check->setExpression(expression);
    }
}

// Goes through the three places where such a check can turn up: the export of a design, the
// comparison with a database that has a real check of that name, and the comparison with a
// database that is already as it should be. Each time the check becomes a remark, and the table
// must come out as if the design had never held it.
TEST(ServerSyncChecks, ACheckWithoutAConditionIsLeftOutWithARemark) {
    const std::string reached = "table t a; check t_ok a > 0";
    const auto isRemark = testing::StartsWith("/* Table: t, Check ");
    for (const DatabaseType type : {DatabaseTypePostgreSQL, DatabaseTypeSQLite}) {
        SCOPED_TRACE(databaseName(type));
        // SQLite keeps the text that created a table, checks included, so there the text is
        // compared. On PostgreSQL the catalogue is compared instead.
        const auto sameTable = [&](Database& a, Database& b) {
            const char* text = "SELECT sql FROM sqlite_schema WHERE name = 't'";
            if (type == DatabaseTypeSQLite)
                EXPECT_EQ(a.column(text), b.column(text));
            else
                EXPECT_EQ(a.catalogue(), b.catalogue());
        };
        Database wanted(type);
        Database fresh(type);
        ASSERT_TRUE(create(fresh, type, reached));
        const auto design = makeModel(type);
        sketch(*design, reached);
        addEmptyChecks(*design);
        // The database passed here only supplies the facts for the export; the script is run on it
        // further down.
        const std::string script = exported(wanted, *design);
        EXPECT_THAT(script, testing::HasSubstr(R"(/* Table: t, Check "t_empty" left out, no expression */)"));
        EXPECT_THAT(script, testing::HasSubstr(R"(/* Table: t, Check "t_blank" left out, no expression */)"));
        EXPECT_THAT(script, testing::HasSubstr(R"(/* Table: t, Check "t_comment" left out, no expression */)"));
        ASSERT_TRUE(wanted.run(script));
        sameTable(wanted, fresh);

        // A live check of the same name goes, as the design has none.
        Database live(type);
        const std::string existing = reached + "; check t_empty a > 1";
        ASSERT_TRUE(create(live, type, existing));
        Comparison comparison(type, existing, reached, factsOf(live, type));
        addEmptyChecks(*comparison.source);
        // Other statements may stand beside the remarks, such as the one that removes the live
        // t_empty, so this asks for at least three and not for exactly three.
        EXPECT_THAT(comparison.script(), testing::Contains(isRemark).Times(testing::Ge(3)));
        ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));
        sameTable(live, fresh);

        // Once there, only the remarks are left, and SQLite rebuilds nothing.
        Comparison again(type, reached, reached, factsOf(live, type));
        addEmptyChecks(*again.source);
        EXPECT_THAT(again.script(), testing::ElementsAre(isRemark, isRemark, isRemark));
        // Now both sides hold the empty checks, and the result must not change. Calling script()
        // again compares anew with the changed target.
        addEmptyChecks(again.target());
        EXPECT_THAT(again.script(), testing::ElementsAre(isRemark, isRemark, isRemark));
    }
}

/// Gives the exclusion constraint t_gin of table t an index method that can hold none.
void makeGin(PWModel& model) {
    // Finds the constraint by name and leaves the others alone, so a design without t_gin passes
    // through unchanged. The method is set on the model because the sketch does not give one.
    for (PWModelExclude* exclude : *model.modelTableWithNameAndSchema("t", nullptr)->getExcludes()) {
        if (std::string_view(exclude->getName()) == "t_gin") exclude->setIndexMethod("GIN");
    }
}

// PostgreSQL cannot build an exclusion constraint on a GIN index, so the design holds something
// that no script can create. The comparison has to treat it as absent: it drops a live constraint
// of that name, writes a remark, and after that counts the table as identical.
TEST(ServerSyncExcludes, OneWhoseMethodCannotHoldItIsNoDifference) {
    const DatabaseType type = DatabaseTypePostgreSQL;
    const std::string reached = "table t a b; exclude t_ok a";
    // The server merges constraints of the same definition.
    const std::string designed = reached + "; exclude t_gin b";
    const auto remark = R"(/* Table: t, Exclude "t_gin" left out, index method GIN holds no exclusion constraint */)";
    Database fresh(type);
    ASSERT_TRUE(create(fresh, type, reached));

    // A live one of the same name goes, as the design has none.
    Database live(type);
    ASSERT_TRUE(create(live, type, designed));
    // Both sides start from the same text and only the source is changed, so the target stands for
    // the valid constraint that the live database has.
    Comparison comparison(type, designed, designed, factsOf(live, type));
    makeGin(*comparison.source);
    EXPECT_THAT(comparison.script(),
                testing::ElementsAre(R"(ALTER TABLE "public"."t" DROP CONSTRAINT "t_gin")", remark));
    ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));
    EXPECT_EQ(live.catalogue(), fresh.catalogue());

    // Once there, only the remark is left, and the table is the same, whichever side names the constraint.
    for (const bool onBothSides : {false, true}) {
        SCOPED_TRACE(onBothSides);
        Comparison again(type, onBothSides ? designed : reached, designed, factsOf(live, type));
        makeGin(*again.source);
        makeGin(again.target());
        EXPECT_THAT(again.script(), testing::ElementsAre(remark));
        // The remark alone must not mark the table as changed.
        EXPECT_EQ(again.source->modelTableWithNameAndSchema("t", nullptr)->getSyncStatus(), PWModelSyncStatusIdentical);
    }
}

// With case sensitivity off, products against Products and p_ix against P_IX produce no statement,
// and neither does a foreign key that refers to the table under its other spelling. The option
// covers names only: a text literal inside an index expression is still compared exactly.
TEST(ServerSyncSQLite, TheLetterCaseOfNamesCanBeNoDifference) {
    const char* existing =
        "table products id n; key id; index p_ix n; unique p_uq n; table orders p; fk o_fk p products id";
    const char* wanted =
        "table Products id n; key id; index P_IX n; unique p_uq n; table orders p; fk o_fk p Products id";
    Database live(DatabaseTypeSQLite);
    ASSERT_TRUE(create(live, DatabaseTypeSQLite, existing));
    Comparison comparison(DatabaseTypeSQLite, existing, wanted, {"main"});
    setOptions(comparison.sync, {.identCaseSensitive = false});
    EXPECT_THAT(comparison.script(), testing::IsEmpty());

    // The case of a literal still counts.
    Comparison literal(DatabaseTypeSQLite, "table t n", "table T n", {"main"});
    setOptions(literal.sync, {.identCaseSensitive = false});
    // Gives both models an index of the same name whose expressions differ in the literal alone,
    // 'A' in the design and 'a' in the database.
    for (auto [model, value] : {std::pair{literal.source.get(), "'A'"}, {&literal.target(), "'a'"}}) {
        PWModelIndex* index = nullptr;
        model->getModelTables().front()->createModelIndex(&index, "t_ix");
        index->addModelIndexField(std::string("coalesce(n, ") + value + ")");
    }
    // Two statements and no more: the index is made again, while the table, whose name differs in
    // case as well, is left alone.
    EXPECT_THAT(literal.script(),
                testing::ElementsAre(testing::HasSubstr("DROP INDEX"), testing::HasSubstr("coalesce(n, 'A')")));
}

// Without names, a constraint can be matched only by what it says. The order in which the design
// lists them may not matter, while a changed condition, action or column, a missing constraint or
// a newly given name has to be noticed. SQLite answers each of these with a rebuild of the table.
TEST(ServerSyncSQLite, KeysUniquesAndChecksWithoutANameMatchTheirLikes) {
    const DatabaseType type = DatabaseTypeSQLite;
    const std::string table = "table p id; key id; table c id p n m; ";
    const std::string keys = "fk - p p id CASCADE; fk - m p id; ";
    const std::string uniques = "unique - n; unique - n m; ";
    const std::string checks = "check - n > 0; check - m > 0";
    const std::string existing = table + keys + uniques + checks;
    const struct {
        const char* what;
        std::string wanted;
        bool rebuilds;
    } cases[] = {
        {"the same", existing, false},
        {"in another order",
         table + "check - m > 0; check - n > 0; unique - n m; unique - n; fk - m p id; fk - p p id CASCADE", false},
        {"a check changes", table + keys + uniques + "check - n > 1; check - m > 0", true},
        {"a check goes", table + keys + uniques + "check - n > 0", true},
        {"a key's action changes", table + "fk - p p id; fk - m p id; " + uniques + checks, true},
        {"a key goes", table + "fk - m p id; " + uniques + checks, true},
        {"a unique changes", table + keys + "unique - n; unique - m; " + checks, true},
        {"a key takes a name", table + "fk c_fk p p id CASCADE; fk - m p id; " + uniques + checks, true},
    };
    const char* text = "SELECT sql FROM sqlite_schema WHERE name = 'c'";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Database live(type);
        ASSERT_TRUE(create(live, type, existing));
        // The exact text of the table before the script, which shows whether it was rebuilt.
        const Row before = live.column(text);
        Comparison comparison(type, existing, c.wanted, {"main"});
        const std::vector<std::string> script = comparison.script();
        SCOPED_TRACE(testing::PrintToString(script));
        EXPECT_EQ(script.empty(), !c.rebuilds);
        // With nothing to change the list is empty, and running it must succeed and leave the
        // database alone.
        ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));

        Database fresh(type);
        ASSERT_TRUE(create(fresh, type, c.wanted));
        EXPECT_THAT(catalogueWithoutBackups(live), testing::ContainerEq(fresh.catalogue()));
        // Without a rebuild the text has to be the same to the letter; after one it has to be what
        // a new database would hold.
        EXPECT_EQ(live.column(text), c.rebuilds ? fresh.column(text) : before);
        // The database, read back, is the design.
        EXPECT_THAT(Comparison(type, c.wanted, c.wanted, {"main"}).script(), testing::IsEmpty());
    }
}

/// A design in which foreign keys and constraints have no name: `design`, and the same named as the server names them.
struct Nameless {
    // What the user designed, with dashes in place of names.
    std::string design;
    // The same design as a host would read it from the server, with the names that the server
    // chose.
    std::string named;
};

/// The statements of the script that drop or add a foreign key or constraint.
std::pair<int, int> dropsAndAdds(const std::vector<std::string>& script) {
    std::pair<int, int> counts;
    for (const std::string& statement : script) {
        // Each match adds 1. A statement that contained both words would count on both sides. The
        // spaces around the word keep it from matching inside a longer one.
        counts.first += statement.find(" DROP ") != std::string::npos;
        counts.second += statement.find(" ADD ") != std::string::npos;
    }
    return counts;
}

TEST(ServerSyncNamed, KeysUniquesAndChecksThatTheServerNamedMatchTheNamelessOnesLikeThem) {
    const std::string tables = "table p1 id; key id; table p2 id; key id; table c id p q n m; key id; ";
    // PostgreSQL forms a name from the table, the column and the kind, as in c_q_fkey, while
    // MariaDB numbers the foreign keys of a table, as in c_ibfk_2. Each server has two steps, and
    // the second starts from what the first left behind.
    const std::map<DatabaseType, std::vector<Nameless>> designs = {
        {DatabaseTypePostgreSQL,
         {{tables + "fk - p p1 id; fk - q p2 id; unique - n; check - n > 0; check - m > 0; exclude - n",
           // In another order than the design's, so that the first like it is never the first.
           tables + "exclude c_n_excl n; check c_m_check m > 0; check c_n_check n > 0; unique c_n_key n;"
                    "fk c_q_fkey q p2 id; fk c_p_fkey p p1 id"},
          {tables + "fk - p p1 id; fk - q p1 id; unique - m; check - n > 0; check - m > 1; exclude - m",
           tables + "exclude c_m_excl m; check c_m_check m > 1; check c_n_check n > 0; unique c_m_key m;"
                    "fk c_q_fkey q p1 id; fk c_p_fkey p p1 id"}}},
        // Its index on each column keeps the name that the design gives it.
        {DatabaseTypeMariaDB,
         {{tables + "index c_p p; index c_q q; fk - p p1 id; fk - q p2 id",
           tables + "index c_p p; index c_q q; fk c_ibfk_2 q p2 id; fk c_ibfk_1 p p1 id"},
          {tables + "index c_p p; index c_q q; fk - p p1 id; fk - q p1 id",
           tables + "index c_p p; index c_q q; fk c_ibfk_2 q p1 id; fk c_ibfk_1 p p1 id"}}},
    };
    for (const auto& [type, steps] : designs) {
        SCOPED_TRACE(databaseName(type));
        Database live(type);
        const ServerFacts facts = factsOf(live, type);
        std::string before;
        for (const auto& [design, named] : steps) {
            SCOPED_TRACE(design);
            Comparison comparison(type, before, design, facts);
            const std::vector<std::string> script = comparison.script();
            SCOPED_TRACE(testing::PrintToString(script));
            // The first step creates everything, so there is nothing to count. In the second,
            // PostgreSQL has four things that differ: the key on q, the unique, one check and the
            // exclusion. Each is dropped and added once. MariaDB has just the key, which gives one
            // of each.
            if (!before.empty()) {
                // Only the key that refers elsewhere and the constraints that change are made again.
                EXPECT_EQ(dropsAndAdds(script), type == DatabaseTypeMariaDB ? std::pair(1, 1) : std::pair(4, 4));
            }
            // The same live database goes through both steps, so it keeps the names that the
            // server gave in the first.
            ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));

            // The server named them as `named` has it.
            Database fresh(type);
            ASSERT_TRUE(create(fresh, type, named));
            EXPECT_THAT(live.catalogue(), testing::ContainerEq(fresh.catalogue()));
            // The names on one side and the lack of them on the other must not count as a
            // difference.
            EXPECT_THAT(Comparison(type, named, design, facts).script(), testing::IsEmpty());
            // The next comparison sees the database as the server reports it, not as the design
            // wrote it.
            before = named;
        }
    }
}

PWModelTable& tableOf(PWModel& model, const char* name) {
    // Dereferences the result at once, so the table has to exist in the model.
    return *model.modelTableWithNameAndSchema(name, nullptr);
}

/// Ways in which a design can hold a foreign key or an index that no server takes, on "c_fk" and "c_ix" of c.
struct Damage {
    // Shown when a case fails, but also read by the test: the word "deleted" in it allows the
    // script to drop what exists. Rewording an entry can therefore change what the test accepts.
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture anything and find what they
    // change by name.
    void (*apply)(PWModel& design);
    PWStatus status;
    // The name that the error message must consist of, and that the script may not use except in a
    // drop.
    const char* named;
};

PWModelRelation& keyOf(PWModel& design) {
    // The design has a single foreign key, so the first one is c_fk.
    return *design.getModelRelations().front();
}

PWModelIndex& indexOf(PWModel& design) {
    return *tableOf(design, "c").modelIndexWithName("c_ix");
}

// Each entry changes the wanted design after it was built from a valid sketch, because these
// states cannot be written as a sketch. The existing side stays intact, so a live key or index may
// have to be handled as well.
const Damage kDamages[] = {
    {"a key column entry is null", [](PWModel& d) { rawSourceColumns(keyOf(d)) = {nullptr}; },
     PWStatusModelRelationError, "c_fk"},
    {"the key has no target columns", [](PWModel& d) { keyOf(d).setTargetFields({}); }, PWStatusModelRelationError,
     "c_fk"},
    {"the key's column is deleted without the key",
     [](PWModel& d) {
         PWModelTable& c = tableOf(d, "c");
         // MariaDB's key has an index of its own.
         if (PWModelIndex* own = c.modelIndexWithName("c_fk_ix")) c.cmdDeleteModelIndex(own);
         c.cmdDeleteModelField(c.modelFieldWithName("pid"), false);
     },
     PWStatusModelRelationError, "c_fk"},
    {"the key has one source and two target columns",
     [](PWModel& d) { keyOf(d).addTargetField(tableOf(d, "p").modelFieldWithName("name")); },
     PWStatusModelRelationError, "c_fk"},
    {"an index has no entries, as when a file's entry names a column that its table lacks",
     [](PWModel& d) { indexOf(d).clearModelIndexFields(); }, PWStatusModelIndexError, "c_ix"},
    {"the index's column is deleted without the index",
     [](PWModel& d) {
         PWModelTable& c = tableOf(d, "c");
         c.cmdDeleteModelField(c.modelFieldWithName("n"), false);
     },
     PWStatusModelIndexError, "c_ix"},
};

// One object that cannot be written makes the comparison fail with its own status, and yet the
// script for everything else has to be usable. It is tried on a database without the table c,
// where c is to be created, and on one that already has c with its key and index.
TEST_P(ServerSync, WhatCannotBeWrittenFailsTheComparisonAndTheRestRuns) {
    const std::string design = "table p id name; key id; table c id pid n; fk c_fk pid p id; index c_ix n";
    for (const std::string& existing : {std::string("table p id name; key id"), design}) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(damage.what + ("\nfrom: " + existing));
            Database live(GetParam());
            ASSERT_TRUE(create(live, GetParam(), existing));
            Comparison comparison(GetParam(), existing, design, factsOf(live, GetParam()));
            PWModel& source = *comparison.source;
            damage.apply(source);
            // With this format the message is the bare detail, here the name, so it can be
            // compared as a whole.
            source.registerLocalizedFormatFunction([](const char*) { return "%s"; });

            EXPECT_EQ(comparison.sync.compare(), damage.status);
            EXPECT_EQ(source.getLastStatus(), damage.status);
            EXPECT_STREQ(source.getLastStatusMessage(), damage.named);
            // The script makes nothing of what cannot be written, and drops what exists only with a column that it
            // uses, or with the table that SQLite rebuilds.
            const std::vector<PWSQLQuery>& script = comparison.sync.getSyncSQLs();
            // The identifier is searched for in the form in which the server's statements write
            // it, so that c_fk is not found inside c_fk_ix.
            const std::string quoted = source.getModelTables().front()->formatIdent(damage.named);
            // Deleting a column takes the live key or index on it along, and a rebuild in SQLite
            // drops the whole old table. In the other cases the script may not mention the object
            // at all.
            const bool mayDrop = GetParam() == DatabaseTypeSQLite ||
                                 std::string_view(damage.what).find("deleted") != std::string_view::npos;
            for (const PWSQLQuery& statement : script) {
                const bool names = statement.sql.find(quoted) != std::string::npos;
                EXPECT_TRUE(!names || (mayDrop && statement.sql.find("DROP") != std::string::npos)) << statement.sql;
            }
            // Run although the comparison failed: what is left of the script still has to be valid
            // on the server.
            EXPECT_TRUE(live.run(script));
        }
    }
}

/// Gives column a of table t a type and size.
void size(PWModel& model, const std::string& type, int length, int decimal) {
    // The setters' results are not looked at here. The caller checks the model's last status where
    // it matters that the size was accepted.
    PWModelField* column = tableOf(model, "t").modelFieldWithName("a");
    column->setType(type.c_str());
    column->setLength(length);
    column->setDecimal(decimal);
}

/// A type as the server spells it, such as DECIMAL(10,-5), read into column a of table t as a host reads it. A host may
/// read a scale that the server leaves out as none, or as the 0 that it means.
void readSize(PWModel& model, const std::string& spelt, int missingScale) {
    // The match refers into the string spelt, which therefore has to outlive it; it belongs to the
    // caller. DECIMAL(10,-5) splits into DECIMAL, 10 and -5, while VARCHAR(2147483647) has no
    // third part. A text without a size fails the expectation, and std::stoi then throws on the
    // empty part, which ends the test.
    const std::smatch parts = [&] {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(spelt, match, std::regex(R"(([^(]+)\((-?\d+)(?:,(-?\d+))?\))"))) << spelt;
        return match;
    }();
    size(model, parts[1], std::stoi(parts[2]), parts[3].matched ? std::stoi(parts[3]) : missingScale);
}

/// The largest length and the scales at the ends of their range reach the server as the design holds them, or as the
/// design's version writes them, and the host that reads them back finds nothing to do.
TEST(ServerSyncSizes, TheLongestLengthAndNegativeScalesReachTheServerAndConverge) {
    struct Case {
        DatabaseType type;
        const char* name;
        int length;
        int decimal;
        const char* spelt;  ///< What the server reports.
        int version = 0;    ///< Of the design; 0 for the latest.
    };
    // A decimal of -1 stands for no scale, so SQLite shows DECIMAL(10) and PostgreSQL fills in
    // numeric(10,0), while -5 is a real scale and comes back as one. INT_MAX is the longest length
    // that the field can hold. The two entries with 1000 are the ends of PostgreSQL's range.
    const Case cases[] = {
        {DatabaseTypeSQLite, "DECIMAL", 10, -5, "DECIMAL(10,-5)"},
        {DatabaseTypeSQLite, "DECIMAL", 10, -1, "DECIMAL(10)"},
        {DatabaseTypeSQLite, "DECIMAL", 10, 0, "DECIMAL(10)"},
        {DatabaseTypeSQLite, "VARCHAR", INT_MAX, -1, "VARCHAR(2147483647)"},
        {DatabaseTypePostgreSQL, "numeric", 10, -5, "numeric(10,-5)"},
        {DatabaseTypePostgreSQL, "numeric", 10, -1, "numeric(10,0)"},
        // Before 15 a negative scale is written as none.
        {DatabaseTypePostgreSQL, "numeric", 10, -5, "numeric(10,0)", version(14)},
        {DatabaseTypePostgreSQL, "numeric", 1000, -1000, "numeric(1000,-1000)"},
        {DatabaseTypePostgreSQL, "numeric", 1000, 1000, "numeric(1000,1000)"},
        {DatabaseTypeMariaDB, "decimal", 10, -1, "decimal(10,0)"},
    };
    // How to ask each server for the type of column a in its own spelling. A new server type in
    // the cases needs an entry here, because at() throws without one.
    const std::map<DatabaseType, std::string> spellings = {
        {DatabaseTypeSQLite, "SELECT type FROM pragma_table_info('t') WHERE name = 'a'"},
        {DatabaseTypePostgreSQL,
         "SELECT format_type(atttypid, atttypmod) FROM pg_attribute"
         " WHERE attrelid = 't'::regclass AND attname = 'a'"},
        {DatabaseTypeMariaDB,
         "SELECT column_type FROM information_schema.columns"
         " WHERE table_schema = database() AND table_name = 't' AND column_name = 'a'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelt);
        Database live(c.type);
        ServerFacts facts = factsOf(live, c.type);
        // Set before the comparison is built, which takes the facts with it.
        facts.version = c.version;
        Comparison comparison(c.type, "", "table t id a", facts);
        size(*comparison.source, c.name, c.length, c.decimal);
        // If the model refused the size, the rest would check a column that nobody asked for.
        ASSERT_EQ(comparison.source->getLastStatus(), PWStatusSuccess) << "the model takes the size";
        comparison.script();
        ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));
        const std::string spelt = live.column(spellings.at(c.type)).at(0);
        EXPECT_EQ(spelt, c.spelt);

        // Both habits of a host are tried, since numeric(10,0) and DECIMAL(10) mean the same
        // scale. For a spelling that states its scale the two rounds are alike.
        for (const int missingScale : {-1, 0}) {
            Comparison again(c.type, "table t id a", "table t id a", facts);
            size(*again.source, c.name, c.length, c.decimal);
            readSize(again.target(), spelt, missingScale);
            EXPECT_THAT(again.script(), testing::IsEmpty()) << "a missing scale read as " << missingScale;
        }
    }
}

// The default of a large text is changed in both directions, given to b and taken from c.
// Afterwards the columns are read back from the server, and the comparison must find nothing to
// do.
TEST(ServerSyncMariaDB, LargeObjectDefaultsReachTheServerAndConverge) {
    const DatabaseType type = DatabaseTypeMariaDB;
    const char* wanted = "table t a b:lob='x' c:lob";
    Database live(type);
    // The table is made by hand and gets its first row before the script. That row has no value
    // for b and takes 'y' for c.
    ASSERT_TRUE(live.run("CREATE TABLE t (a int, b text, c text DEFAULT 'y'); INSERT INTO t (a) VALUES (1)"));
    Comparison comparison(type, "table t a b:lob c:lob='y'", wanted, factsOf(live, type));
    EXPECT_THAT(comparison.script(), testing::Not(testing::IsEmpty()));
    ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));
    ASSERT_TRUE(live.run("INSERT INTO t (a) VALUES (2)"));
    // A changed default touches later rows only: row 1 keeps NULL and y, and row 2, which was
    // inserted after the script, gets x and NULL.
    EXPECT_EQ(live.query("SELECT a, b, c FROM t ORDER BY a"), (Rows{{"1", "NULL", "y"}, {"2", "x", "NULL"}}));

    // The database's columns as a host reads them.
    Comparison again(type, "table t a b:lob c:lob", wanted, factsOf(live, type));
    const char* defaults =
        "SELECT column_name, column_default FROM information_schema.columns"
        " WHERE table_schema = DATABASE() AND table_name = 't'";
    for (const Row& row : live.query(defaults)) {
        PWModelField* column = tableOf(again.target(), "t").modelFieldWithName(row[0].c_str());
        // The query helper gives an SQL NULL as the text NULL, the same word that stands for a
        // default of null, so one comparison covers both.
        column->setDefaultType(row[1] == "NULL" ? DefaultNull : DefaultValue);
        if (row[1] != "NULL") column->setDefault(row[1].c_str());
    }
    EXPECT_THAT(again.script(), testing::IsEmpty());
}

/// Names the indexes and foreign keys of the target's table as the server reports them.
void readNamesBack(Database& live, PWModelTable& table) {
    // Starts with the equals sign, because the two queries below put it after different schema
    // columns.
    const std::string ofTable = " = DATABASE() AND table_name = '" + table.nameText() + "'";
    while (table.numberOfModelIndexes() > 0) table.cmdDeleteModelIndex(table.modelIndexAtIndex(0));
    PWModelIndex* index = nullptr;
    // Sorted by index and then by position, so the columns of one index arrive together and in
    // their order, which the loop below depends on.
    for (const Row& row : live.query("SELECT index_name, column_name FROM information_schema.statistics"
                                     " WHERE index_name <> 'PRIMARY' AND table_schema" +
                                     ofTable + " ORDER BY index_name, seq_in_index")) {
        // A row with a new name starts the next index, and a row with the same name adds another
        // column to the current one.
        if (!index || !index->hasName(row[0].c_str())) table.createModelIndex(&index, row[0].c_str());
        index->addModelIndexField(table.modelFieldWithName(row[1].c_str()));
    }
    const Row keys = live.column(
        "SELECT constraint_name FROM information_schema.referential_constraints"
        " WHERE constraint_schema" +
        ofTable);
    const std::vector<PWModelRelation*>& relations = table.getModel()->relationsFrom(&table);
    // The design and the server must agree on the number of keys before a name is handed over.
    // Being an ASSERT, it leaves this function but not the calling test.
    ASSERT_EQ(keys.size(), relations.size());
    // Only the first relation is named, which is enough for a table with a single foreign key, as
    // c is here.
    if (!keys.empty()) relations.front()->setName(keys.front().c_str());
}

// When a key has no name, MariaDB calls it c_ibfk_1 and names the index that it makes for it after
// the column. When the key is later changed or renamed, that index has to keep its name p, or the
// next comparison would find a difference again.
TEST(ServerSyncMariaDB, AForeignKeyThatTheServerNamedKeepsTheNameOfItsIndex) {
    const DatabaseType type = DatabaseTypeMariaDB;
    const std::string parents = "table p1 id; key id; table p2 id; key id; table c id p; key id; index p p; ";
    // As the server reports the key and the index that it made for it.
    const std::string existing = parents + "fk c_ibfk_1 p p1 id";
    const std::pair<const char*, std::string> changes[] = {
        {"another table", parents + "fk c_ibfk_1 p p2 id"},
        {"an action", parents + "fk c_ibfk_1 p p1 id CASCADE"},
        {"another name", parents + "fk c_fk p p1 id"},
    };
    for (const auto& [what, wanted] : changes) {
        SCOPED_TRACE(what);
        Database live(type);
        // Written by hand and without names, so that the server chooses them itself.
        ASSERT_TRUE(
            live.run("CREATE TABLE p1 (id int PRIMARY KEY); CREATE TABLE p2 (id int PRIMARY KEY);"
                     "CREATE TABLE c (id int PRIMARY KEY, p int, FOREIGN KEY (p) REFERENCES p1 (id))"));
        Comparison comparison(type, existing, wanted, factsOf(live, type));
        // The model's own idea of the index names is replaced by the server's before the
        // comparison is made.
        readNamesBack(live, tableOf(comparison.target(), "c"));
        SCOPED_TRACE(testing::PrintToString(comparison.script()));
        ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));

        Database fresh(type);
        ASSERT_TRUE(create(fresh, type, wanted));
        EXPECT_EQ(live.catalogue(), fresh.catalogue());
        Comparison again(type, wanted, wanted, factsOf(live, type));
        readNamesBack(live, tableOf(again.target(), "c"));
        EXPECT_THAT(again.script(), testing::IsEmpty());
    }
    // Older servers cannot rename an index, and MySQL cannot do so only if it exists.
    for (const auto& [server, release] : {std::pair{DatabaseTypeMariaDB, version(10, 5, 1)}, {DatabaseTypeMySQL, 0}}) {
        Comparison older(server, existing, changes[0].second);
        // A release of 0 leaves the version as the comparison has it.
        if (release > 0) older.sync.setServerVersion(release);
        EXPECT_THAT(older.script(), testing::Each(testing::Not(testing::HasSubstr("RENAME INDEX"))));
    }
}

// A database hands its character set and collation down to its tables and columns. A host may read
// these as not given, while the facts still carry the database's own values. The comparison has to
// take the missing value for the inherited one and write nothing.
TEST(ServerSyncMariaDB, TablesAndColumnsThatNameNoCharsetOfTheirOwnAreNoDifference) {
    const char* design = "table t a b:text; table u c:lob";
    Database live(DatabaseTypeMariaDB);
    ASSERT_TRUE(create(live, DatabaseTypeMariaDB, design));
    Comparison comparison(DatabaseTypeMariaDB, design, design, factsOf(live, DatabaseTypeMariaDB));
    // The server's values are recorded, and the tables and columns as read name none.
    for (PWModelTable* table : comparison.target().getModelTables()) {
        // Only the target loses its values; the source keeps what the sketch gave it.
        table->setCharset(nullptr);
        table->setCollation(nullptr);
        for (PWModelField* column : *table->getFields()) {
            column->setCharset(nullptr);
            column->setCollation(nullptr);
        }
    }
    EXPECT_THAT(comparison.script(), testing::IsEmpty());
}

// The view exists with MERGE and INVOKER, and the design names neither. The script has to put the
// server's defaults back instead of leaving the old values in place.
TEST(ServerSyncMariaDB, AViewsAlgorithmAndSecurityCanBeCleared) {
    const char* design = "table t id; view v SELECT id FROM t";
    const char* options =
        "SELECT algorithm, security_type FROM information_schema.views WHERE table_schema = DATABASE()";
    Database live(DatabaseTypeMariaDB);
    ASSERT_TRUE(
        live.run("CREATE TABLE t (id int);"
                 "CREATE ALGORITHM=MERGE SQL SECURITY INVOKER VIEW v AS SELECT id FROM t"));
    // The design names neither; the database's view has what the server reports.
    const auto compare = [&] {
        // Asks the server anew on each call, so the second comparison sees what the script has
        // done.
        auto comparison =
            std::make_unique<Comparison>(DatabaseTypeMariaDB, design, design, factsOf(live, DatabaseTypeMariaDB));
        const Row reported = live.query(options).at(0);
        comparison->target().getModelViews().front()->setAlgorithm(reported[0]);
        comparison->target().getModelViews().front()->setSecurity(reported[1]);
        return comparison;
    };
    const auto clearing = compare();
    EXPECT_THAT(clearing->script(), testing::Not(testing::IsEmpty()));
    ASSERT_TRUE(live.run(clearing->sync.getSyncSQLs()));
    // This is what MariaDB reports for a view that was made without either clause.
    EXPECT_EQ(live.query(options).at(0), (Row{"UNDEFINED", "DEFINER"}));
    // The reported defaults against a design that names nothing must not count as a difference, or
    // the view would be altered again each time.
    EXPECT_THAT(compare()->script(), testing::IsEmpty());
}

// Each case makes the rebuild fail at a different point, through the rows, a new constraint or a
// definition that SQLite rejects. Afterwards the schema, the rows, the child's foreign key and the
// connection's setting must be as they were. Both states of that setting are tried, since the
// script must restore the one it found.
TEST(ServerSyncSQLite, ARefusedRebuildLeavesTheTableAsItWas) {
    const std::string child = "; table c t; fk c_fk t t a";
    const std::string before = "table t a b; key a; index t_ix b; trigger t_tr b" + child;
    const struct {
        const char* what;
        std::string after;
        // Sets on the wanted table what the case needs beyond its sketch; null where the sketch is
        // enough.
        void (*adjust)(PWModelTable& wanted) = nullptr;
    } cases[] = {
        {"a new column that may not be null", "table t a b n:text!; key a; index t_ix b; trigger t_tr b" + child},
        {"a check that the rows fail", "table t a b; key a; index t_ix b; trigger t_tr b; check t_ck b > 1" + child},
        {"a unique constraint that the rows fail", "table t a b; key a; unique t_uq b; index t_ix b" + child},
        {"a unique index that the rows fail", "table t a b n; key a; index t_ix b; trigger t_tr b" + child,
         [](PWModelTable& wanted) { wanted.modelIndexWithName("t_ix")->setUnique(true); }},
        {"a counting key of a table without row ids, which SQLite refuses",
         "table t a+ b; key a; index t_ix b; trigger t_tr b" + child,
         [](PWModelTable& wanted) { wanted.setWithoutRowID(true); }},
    };
    const char* schema = "SELECT type, name, sql FROM sqlite_schema ORDER BY name";
    for (const auto& c : cases) {
        for (const bool enforced : {true, false}) {
            SCOPED_TRACE(c.what + std::string(enforced ? ", foreign keys on" : ", foreign keys off"));
            Database live(DatabaseTypeSQLite);
            ASSERT_TRUE(create(live, DatabaseTypeSQLite, before));
            // Both rows of t have 1 in b, which breaks a unique constraint or index on b as well
            // as the check b > 1. The row in c refers to the second row of t and is used at the
            // end.
            ASSERT_TRUE(live.run("INSERT INTO t VALUES (1, 1); INSERT INTO t VALUES (2, 1); INSERT INTO c VALUES (2)"));
            ASSERT_TRUE(live.run(enforced ? "PRAGMA foreign_keys = ON" : "PRAGMA foreign_keys = OFF"));
            // Includes the text of each object, so a changed definition or a backup left behind
            // would show.
            const Rows found = live.query(schema);

            Comparison comparison(DatabaseTypeSQLite, before, c.after, {"main"});
            if (c.adjust) c.adjust(tableOf(*comparison.source, "t"));
            SCOPED_TRACE(testing::PrintToString(comparison.script()));
            EXPECT_FALSE(live.run(comparison.sync.getSyncSQLs()));

            EXPECT_EQ(live.query(schema), found);
            EXPECT_EQ(live.query("SELECT * FROM t ORDER BY a"), (Rows{{"1", "1"}, {"2", "1"}}));
            EXPECT_EQ(live.column("PRAGMA foreign_keys"), Row{enforced ? "1" : "0"});
            // With enforcement on, the row in c has to prevent the deletion; with it off, the
            // deletion has to succeed. So the outcome is the opposite of the setting, which also
            // shows that the child still refers to t itself and not to a renamed copy.
            EXPECT_NE(live.run("DELETE FROM t WHERE a = 2"), enforced);
        }
    }
}

// Three rebuilds follow one another at once, and each leaves a backup of t behind. If two of them
// chose the same name, the second rename would fail.
TEST(ServerSyncSQLite, RebuildsWithinOneSecondFindFreeNamesForTheirBackups) {
    Database live(DatabaseTypeSQLite);
    ASSERT_TRUE(create(live, DatabaseTypeSQLite, "table t a"));
    ASSERT_TRUE(live.run("INSERT INTO t VALUES (1)"));
    // The host leaves the backups out of the target, as it would any table that it keeps apart.
    std::string existing = "table t a";
    for (const char* wanted : {"table t a b", "table t a b c", "table t a b c d"}) {
        Comparison comparison(DatabaseTypeSQLite, existing, wanted, {"main"});
        SCOPED_TRACE(testing::PrintToString(comparison.script()));
        ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));
        // The next round starts from the table as this one left it, without mentioning the backup.
        existing = wanted;
    }
    // The one row has to pass through three copies, and the columns that were added on the way are
    // NULL.
    EXPECT_EQ(live.query("SELECT * FROM t"), (Rows{{"1", "NULL", "NULL", "NULL"}}));
    EXPECT_THAT(live.column("SELECT name FROM sqlite_schema WHERE name GLOB '_t_old_*'"), testing::SizeIs(3));
    EXPECT_EQ(live.column("PRAGMA foreign_keys"), Row{"1"});
}

/// A rebuilt table that counts goes on from where the old one had got to, as it would have without the rebuild: ids of
/// deleted rows do not come back. The counters of other tables stay as they are.
TEST(ServerSyncSQLite, ARebuiltTableCountsOnFromItsCounter) {
    // With 100 rows and those above 2 deleted, the next id has to be 101 and not 3. Deleting all
    // rows empties the table but keeps the counter at 100. With no rows there is no counter to
    // carry over. The name with a quote tests the quoting in the script, and the last case changes
    // the letter case of the name as well.
    const struct {
        const char* name;
        int rows;
        const char* deleted;
        const char* renamed = nullptr;  ///< The name that the design gives the table, which SQLite takes for the same.
    } cases[] = {
        {"t", 100, "id > 2"}, {"t", 100, "id > 0"}, {"t", 0, "id > 0"}, {"o'k", 5, "id > 2"}, {"t", 100, "id > 2", "T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(", ") + std::to_string(c.rows) + " rows, deleted where " + c.deleted);
        const std::string table = pwFormatIdent(DatabaseTypeSQLite, c.name);
        const std::string before = "table u id+; key id; table " + std::string(c.name) + " id+ b; key id";
        const std::string after =
            "table u id+; key id; table " + std::string(c.renamed ? c.renamed : c.name) + " id+ b c; key id";
        // An ASSERT in the lambda leaves only the lambda, so after a failure in here the test
        // itself goes on.
        const auto fill = [&](Database& database) {
            ASSERT_TRUE(create(database, DatabaseTypeSQLite, before));
            for (int row = 1; row <= c.rows; ++row)
                ASSERT_TRUE(database.run("INSERT INTO " + table + " (b) VALUES (0); INSERT INTO u DEFAULT VALUES"));
            ASSERT_TRUE(database.run("DELETE FROM " + table + " WHERE " + c.deleted));
        };
        Database live(DatabaseTypeSQLite);
        // Gets the same statements but no rebuild, and so shows how the counters would have gone
        // on.
        Database untouched(DatabaseTypeSQLite);
        fill(live);
        fill(untouched);

        Comparison comparison(DatabaseTypeSQLite, before, after, {"main"});
        SCOPED_TRACE(testing::PrintToString(comparison.script()));
        ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));
        for (Database* database : {&live, &untouched})
            ASSERT_TRUE(database->run("INSERT INTO " + table + " (b) VALUES (1); INSERT INTO u DEFAULT VALUES"));

        // The name is put in lower case because one case renames t to T, which the untouched
        // database does not do. The counter of u is compared along with it.
        const char* counters = "SELECT lower(name), seq FROM sqlite_sequence ORDER BY 1";
        EXPECT_EQ(live.query(counters), untouched.query(counters));
        const std::string ids = "SELECT id FROM " + table + " ORDER BY id";
        EXPECT_EQ(live.column(ids), untouched.column(ids));
        // The script may not leave a temporary table behind on the connection.
        EXPECT_THAT(live.column("SELECT name FROM temp.sqlite_schema"), testing::IsEmpty());
        EXPECT_THAT(Comparison(DatabaseTypeSQLite, after, after, {"main"}).script(), testing::IsEmpty());
    }
}

TEST(ServerSyncSQLite, ARebuiltTableKeepsTheNameOfItsKey) {
    // SQLite allows AUTOINCREMENT only inside the column's definition, so there the key's name has
    // to stand in front of PRIMARY KEY within the column.
    const char* counting = R"("id" INTEGER CONSTRAINT "t_key" PRIMARY KEY AUTOINCREMENT)";
    const struct {
        const char* existing;
        const char* wanted;
        const char* designName;
        const char* definition;
    } cases[] = {
        {"table t a b; key a", "table t a b c; key a", "", R"(CONSTRAINT "t_key" PRIMARY KEY ("a"))"},
        {"table t a b; key a", "table t a b c; key a", "renamed", R"(CONSTRAINT "renamed" PRIMARY KEY ("a"))"},
        {"table t id+ b; key id", "table t id+ b c; key id", "", counting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted + std::string(", named ") + c.designName);
        Database live(DatabaseTypeSQLite);
        ASSERT_TRUE(create(live, DatabaseTypeSQLite, c.existing));
        Comparison comparison(DatabaseTypeSQLite, c.existing, c.wanted, {"main"});
        // The live table was created without a name for its key. The name t_key is given to the
        // target alone, as if a host had read it, so finding it in the new text shows that the
        // rebuild took it from the model.
        tableOf(comparison.target(), "t").setModelPrimaryKeyName("t_key");
        // An empty name lets the existing one stand, and any other name replaces it.
        tableOf(*comparison.source, "t").setModelPrimaryKeyName(c.designName);
        comparison.script();
        ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));
        EXPECT_THAT(live.column("SELECT sql FROM sqlite_schema WHERE name = 't'"),
                    testing::ElementsAre(testing::HasSubstr(c.definition)));
    }
}

// Follows the key's name through each way of writing a table: a full export, the creation of a new
// table by a script, and a rebuild of an existing one. After each, the name is read back out of
// the stored text, and a last comparison must find nothing to do.
TEST(ServerSyncSQLite, AKeyHasTheNameOfTheDesignWhereverItsTableIsWritten) {
    const DatabaseType type = DatabaseTypeSQLite;
    const char* text = "SELECT sql FROM sqlite_schema WHERE name = 't'";
    const auto named = [](const char* name) { return testing::ElementsAre(testing::HasSubstr(name)); };
    // Holds for these tables because a key is the one constraint that they have.
    const auto nameless = testing::ElementsAre(testing::Not(testing::HasSubstr("CONSTRAINT")));
    const struct {
        const char* what;
        std::string existing;
        std::string wanted;
        const char* existingName;
        const char* wantedName;
        testing::Matcher<Row> reached;
    } cases[] = {
        {"exported", "", "table t id b; key id", "", "PK_t", named(R"(CONSTRAINT "PK_t" PRIMARY KEY ("id"))")},
        {"exported, counting", "", "table t id+ b; key id", "", "PK_t",
         named(R"("id" INTEGER CONSTRAINT "PK_t" PRIMARY KEY AUTOINCREMENT)")},
        {"exported without a name", "", "table t id b; key id", "", "", nameless},
        {"created", "table u a", "table u a; table t id b; key id", "", "PK_t",
         named(R"(CONSTRAINT "PK_t" PRIMARY KEY ("id"))")},
        {"given a name", "table t id b; key id", "table t id b; key id", "", "PK_t",
         named(R"(CONSTRAINT "PK_t" PRIMARY KEY ("id"))")},
        {"renamed", "table t id b; key id", "table t id b; key id", "t_key", "PK_t",
         named(R"(CONSTRAINT "PK_t" PRIMARY KEY ("id"))")},
        // The design that names no key leaves the name to the database, as every server names a key itself.
        {"left to the database", "table t id b; key id", "table t id b; key id", "t_key", "",
         named(R"(CONSTRAINT "t_key" PRIMARY KEY ("id"))")},
    };
    const auto nameKeys = [](PWModel& model, const char* name) {
        // The existing design may lack the table t, as in the case that creates it, and then there
        // is nothing to name.
        if (PWModelTable* table = model.modelTableWithNameAndSchema("t", nullptr)) table->setModelPrimaryKeyName(name);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Database live(type);
        if (!c.existing.empty()) {
            const auto before = makeModel(type);
            sketch(*before, c.existing);
            nameKeys(*before, c.existingName);
            ASSERT_TRUE(live.run(exported(live, *before)));
        }
        // An empty existing design stands for a first export; any other goes through the
        // comparison.
        if (c.existing.empty()) {
            const auto design = makeModel(type);
            sketch(*design, c.wanted);
            nameKeys(*design, c.wantedName);
            ASSERT_TRUE(live.run(exported(live, *design)));
        } else {
            Comparison comparison(type, c.existing, c.wanted, {"main"});
            nameKeys(comparison.target(), c.existingName);
            nameKeys(*comparison.source, c.wantedName);
            SCOPED_TRACE(testing::PrintToString(comparison.script()));
            ASSERT_TRUE(live.run(comparison.sync.getSyncSQLs()));
        }
        EXPECT_THAT(live.column(text), c.reached);

        // The database, read back with the name that its table's text gives the key, is the design.
        std::smatch found;
        // A named string, because the match keeps iterators into it and is still read after the
        // search.
        const std::string reached = live.column(text).at(0);
        std::regex_search(reached, found, std::regex(R"re(CONSTRAINT "([^"]*)" PRIMARY KEY)re"));
        Comparison again(type, c.wanted, c.wanted, {"main"});
        // Without a match the key has no name in the database. The temporary string behind the
        // pointer lives until the call returns.
        nameKeys(again.target(), found.empty() ? "" : found[1].str().c_str());
        nameKeys(*again.source, c.wantedName);
        EXPECT_THAT(again.script(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace plotweave::test
