// Texts that a design file carries into the statements: expressions, conditions and single words, on real servers.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "constraintsql/Sample.h"
#include "support/Export.h"
#include "support/Server.h"

namespace plotweave::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The sample's table t with a key on p, which the foreign key needs.
void keyedTarget(Sample& s) {
    s.p->modelFieldWithName("a")->cmdSetModelFieldPrimaryKey(true);
}

/// The script that exports the whole sample, on a database that it has to run in.
std::string exported(Sample& sample, const Database& database) {
    sample.model.setDatabaseVersion(database.version());
    return Export{.version = database.version()}.of(sample.model);
}

void endInLineComments(Sample& s) {
    keyedTarget(s);
    s.check->setExpression("a > 0 -- positive");
    s.b->setDefault("0 -- none");
    s.b->setDefaultType(DefaultValue);
    s.exclude->setPredicate("a > 0 -- positive");
    s.exclude->addModelExcludeElement("(b + 1) -- next", "=");
    s.rule->setCondition("old.a > 1 -- old rows");
    s.trigger->setWhen("NEW.a > 0 -- new rows");
    s.trigger->setArguments("'x' -- one");
}

TEST(StoredTextOnServer, ALineCommentInAPostgreSQLFragmentEndsThere) {
    Database database(DatabaseTypePostgreSQL);
    database.query("CREATE FUNCTION f() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RETURN NEW; END'");
    Sample sample(DatabaseTypePostgreSQL, endInLineComments);
    ASSERT_TRUE(database.run(exported(sample, database)));
    const std::vector<std::string> catalogue = database.catalogue();
    for (const char* line : {"column t.b integer DEFAULT 0", "constraint t.ck CHECK ((a > 0))",
                             "constraint t.ex EXCLUDE USING btree (a WITH =, ((b + 1)) WITH =) WHERE ((a > 0))",
                             "rule t.ru CREATE RULE ru AS\n    ON DELETE TO public.t\n   WHERE (old.a > 1) DO NOTHING;",
                             "trigger t.tr CREATE TRIGGER tr AFTER UPDATE ON public.t FOR EACH ROW WHEN ((new.a > 0)) "
                             "EXECUTE FUNCTION f('x')"}) {
        EXPECT_THAT(catalogue, Contains(HasSubstr(line)));
    }
}

// MariaDB's designs hold no checks.
TEST(StoredTextOnServer, ALineCommentInAMariaDBFragmentEndsThere) {
    Database database(DatabaseTypeMariaDB);
    Sample sample(DatabaseTypeMariaDB, [](Sample& s) {
        endInLineComments(s);
        s.a->setDefault("1 # one");
        s.a->setDefaultType(DefaultValue);
        s.b->setVirtual(true);
        s.b->setVirtualType("VIRTUAL");
        s.b->setVirtualExpr("a + 1 -- next");
    });
    ASSERT_TRUE(database.run(exported(sample, database)));
    const std::vector<std::string> catalogue = database.catalogue();
    EXPECT_THAT(catalogue, Contains(HasSubstr("column t.a 1 int(11) YES 1")));
    EXPECT_THAT(catalogue, Contains(HasSubstr("VIRTUAL GENERATED `a` + 1")));
}

TEST(StoredTextOnServer, ALineCommentInASQLiteFragmentEndsThere) {
    Database database(DatabaseTypeSQLite);
    Sample sample(DatabaseTypeSQLite, endInLineComments);
    ASSERT_TRUE(database.run(exported(sample, database)));
    EXPECT_FALSE(database.run("INSERT INTO t (a) VALUES (-1)"));
    ASSERT_TRUE(database.run("INSERT INTO p (a) VALUES (5); INSERT INTO t (a) VALUES (5)"));
    EXPECT_EQ(database.column("SELECT b FROM t"), Row{"0"});
}

/// Runs the statements one by one, as a host may, up to the first that fails; whether any fails is left to the caller.
/// A canary table must survive them.
void expectCanarySurvives(Database& database, const PWSQL& sql, DatabaseType type, bool runs) {
    std::vector<PWSQLQuery> statements;
    sql.getAllSQLsTo(statements, type);
    EXPECT_EQ(static_cast<bool>(database.run(statements)), runs) << sql.getAllSQLs(type);
    EXPECT_NO_THROW(database.query("SELECT * FROM canary")) << sql.getAllSQLs(type);
}

TEST(StoredTextOnServer, APostgreSQLWordAddsNoSQL) {
    const struct {
        Sample::Change change;
        bool runs;
    } cases[] = {
        // A method that is not built in stands as a name, which the server lacks.
        {[](Sample& s) { s.exclude->setIndexMethod("btree (a WITH =); DROP TABLE canary; --"); }, false},
        // Without its operator the element is incomplete, and the server says so.
        {[](Sample& s) { s.exclude->modelExcludeElementAtIndex(0)->setOperator("=); DROP TABLE canary; --"); }, false},
        {[](Sample& s) {
             s.exclude->setIndexMethod("gist");
             s.exclude->clearModelExcludeElements();
             s.exclude->addModelExcludeElement("int4range(a, a + 1)", "&&");
             s.exclude->setBuffering("on); DROP TABLE canary; --");
         },
         true},
    };
    for (const auto& [change, runs] : cases) {
        Database database(DatabaseTypePostgreSQL);
        ASSERT_TRUE(database.run("CREATE TABLE t (a int, b int); CREATE TABLE canary (a int)"));
        Sample sample(DatabaseTypePostgreSQL, change);
        PWSQL sql = bufferFor({DatabaseTypePostgreSQL, database.version()}, "");
        sample.exclude->getCreateSQL(sql);
        expectCanarySurvives(database, sql, DatabaseTypePostgreSQL, runs);
    }
}

// Each word ends the statement in a way that the server would take, were it written as it stands.
TEST(StoredTextOnServer, APostgreSQLTableWordAddsNoSQL) {
    const Sample::Change cases[] = {
        [](Sample& s) { s.b->setType("int); DROP TABLE canary; CREATE TABLE z (y int"); },
        [](Sample& s) { s.t->addInheritFrom("p); DROP TABLE canary; CREATE TABLE z (y int"); },
    };
    for (const Sample::Change change : cases) {
        Database database(DatabaseTypePostgreSQL);
        ASSERT_TRUE(database.run("CREATE TABLE p (a int, b int); CREATE TABLE canary (a int)"));
        Sample sample(DatabaseTypePostgreSQL, change);
        PWSQL sql = bufferFor({DatabaseTypePostgreSQL, database.version()}, "");
        ASSERT_EQ(sample.t->getCreateSQL(sql), PWStatusSuccess);
        expectCanarySurvives(database, sql, DatabaseTypePostgreSQL, false);
    }
}

TEST(StoredTextOnServer, ASQLiteWordAddsNoSQL) {
    Database database(DatabaseTypeSQLite);
    ASSERT_TRUE(database.run("CREATE TABLE canary (a int)"));
    Sample sample(DatabaseTypeSQLite, [](Sample& s) {
        s.a->setNotNull(true);
        s.a->setNotNullOnConflict("ABORT); DROP TABLE canary; CREATE TABLE x (y");
        s.unique->setOnConflict("REPLACE); DROP TABLE canary; --");
        s.b->setType("int); DROP TABLE canary; CREATE TABLE z (y int");
    });
    PWSQL sql = bufferFor({DatabaseTypeSQLite, database.version()}, "");
    sql.standaloneConstraints = false;
    sql.inCreateTable = true;
    sample.t->getCreateSQL(sql);
    expectCanarySurvives(database, sql, DatabaseTypeSQLite, true);
    EXPECT_FALSE(database.run("INSERT INTO t (a) VALUES (NULL)"));
}

}  // namespace
}  // namespace plotweave::test
