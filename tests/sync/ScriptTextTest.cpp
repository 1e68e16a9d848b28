// The script's text and order for the databases that the tests have no server for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sync/Sketch.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;

// One of everything whose place in the script matters.
constexpr const char* kBefore =
    "table p id old=1; key id; unique p_uq old; check p_ck old > 0; index p_ix old; trigger p_tr old;"
    "table c p n; fk c_fk p p id; index c_ix n;"
    "table gone p; fk gone_fk p p id;"
    "view stale SELECT p FROM gone; view low SELECT id FROM p; view top SELECT id FROM low";
// Against the design above, p loses old and moves its key to code, which makes c_fk follow; the
// tables gone and stale's view on it disappear, fresh arrives, and base takes the place of low
// beneath top. Readers are listed before what they read, and children before p, so the order of
// the script cannot come from the order of the list.
constexpr const char* kAfter =
    "view top SELECT id FROM base; view base SELECT id FROM p;"
    "table c p n:big; fk c_fk p p code;"
    "table p id! code; key code; unique p_uq id; trigger p_tr id;"
    "table fresh p; fk fresh_fk p p code";

// Foreign keys go first, as they hold on to p's key, and come back last, once the key on code
// exists. Column old can be dropped only after its index and constraints. The trigger and the view
// top need no drop of their own here, because CREATE OR REPLACE takes the place of the existing
// ones.
TEST(ScriptText, Oracle) {
    // c.n needs no statement: a NUMBER without a precision counts as the same type as INTEGER.
    const std::vector<std::string> expected = {
        R"(ALTER TABLE "s"."c" DROP CONSTRAINT "c_fk")",
        R"(ALTER TABLE "s"."gone" DROP CONSTRAINT "gone_fk")",
        R"(DROP VIEW "s"."stale")",
        R"(DROP VIEW "s"."low")",
        R"(DROP INDEX "s"."p_ix")",
        R"(DROP INDEX "s"."c_ix")",
        R"(ALTER TABLE "s"."p" DROP CONSTRAINT "p_pkey")",
        R"(ALTER TABLE "s"."p" DROP CONSTRAINT "p_uq")",
        R"(ALTER TABLE "s"."p" DROP CONSTRAINT "p_ck")",
        R"(ALTER TABLE "s"."p" ADD ("code" INTEGER NOT NULL) )",
        R"(ALTER TABLE "s"."p" DROP COLUMN "old")",
        R"(ALTER TABLE "s"."p" ADD CONSTRAINT "p_uq" UNIQUE ("id"))",
        R"(CREATE OR REPLACE TRIGGER "s"."p_tr" BEFORE UPDATE OF "id" ON "s"."p" FOR EACH ROW ENABLE BEGIN SELECT NEW.id; END)",
        "CREATE TABLE \"s\".\"fresh\" (\n\"p\" INTEGER NULL\n)\nNOCOMPRESS \nNOPARALLEL ",
        R"(DROP TABLE "s"."gone")",
        "CREATE \nVIEW \"s\".\"base\" AS \nSELECT id FROM p",
        "CREATE OR REPLACE \nVIEW \"s\".\"top\" AS \nSELECT id FROM base",
        R"(ALTER TABLE "s"."p" ADD CONSTRAINT "p_pkey" PRIMARY KEY ("code") )",
        R"(ALTER TABLE "s"."c" ADD CONSTRAINT "c_fk" FOREIGN KEY ("p") REFERENCES "s"."p" ("code"))",
        R"(ALTER TABLE "s"."fresh" ADD CONSTRAINT "fresh_fk" FOREIGN KEY ("p") REFERENCES "s"."p" ("code"))",
    };
    EXPECT_EQ(Comparison(DatabaseTypeOracle, kBefore, kAfter).script(), expected);
}

// Here top is dropped and created again, and it goes before low, which it reads. The trigger is
// dropped as well. The default of old is a constraint with a name, df_p_old, which must go before
// the column does. The type of c.n changes after c_ix, the index on it, is gone.
TEST(ScriptText, SQLServer) {
    const std::vector<std::string> expected = {
        "ALTER TABLE [s].[c] DROP CONSTRAINT [c_fk]",
        "ALTER TABLE [s].[gone] DROP CONSTRAINT [gone_fk]",
        "DROP VIEW [s].[stale]",
        "DROP VIEW [s].[top]",
        "DROP VIEW [s].[low]",
        "DROP INDEX [p_ix] ON [s].[p]",
        "DROP INDEX [c_ix] ON [s].[c]",
        "ALTER TABLE [s].[c] ALTER COLUMN [n] bigint NULL",
        "ALTER TABLE [s].[p] DROP CONSTRAINT [p_pkey]",
        "ALTER TABLE [s].[p] DROP CONSTRAINT [p_uq]",
        "ALTER TABLE [s].[p] DROP CONSTRAINT [p_ck]",
        "DROP TRIGGER [s].[p_tr]",
        "ALTER TABLE [s].[p] ADD [code] int NOT NULL",
        "ALTER TABLE [s].[p] DROP CONSTRAINT [df_p_old]",
        "ALTER TABLE [s].[p] DROP COLUMN [old]",
        "ALTER TABLE [s].[p] ADD CONSTRAINT [p_uq] UNIQUE ([id])",
        "CREATE TRIGGER [s].[p_tr] \nON [s].[p]\nWITH EXECUTE AS CALLER \nAFTER UPDATE \nAS\nBEGIN SELECT NEW.id; END",
        "CREATE TABLE [s].[fresh] (\n[p] int NULL\n)",
        "DROP TABLE [s].[gone]",
        "CREATE \nVIEW [s].[base] AS SELECT id FROM p",
        "CREATE \nVIEW [s].[top] AS SELECT id FROM base",
        "ALTER TABLE [s].[p] ADD CONSTRAINT [p_pkey] PRIMARY KEY ([code]) ",
        "ALTER TABLE [s].[c] ADD CONSTRAINT [c_fk] FOREIGN KEY ([p]) REFERENCES [s].[p] ([code])",
        "ALTER TABLE [s].[fresh] ADD CONSTRAINT [fresh_fk] FOREIGN KEY ([p]) REFERENCES [s].[p] ([code])",
    };
    EXPECT_EQ(Comparison(DatabaseTypeSQLServer, kBefore, kAfter).script(), expected);
}

// The whole script runs between switching the foreign key checks off and on again. The column code
// is added before the key moves to it, and old is dropped after that. New and changed columns
// state their place with AFTER, and top is altered in place instead of being dropped.
TEST(ScriptText, MySQL) {
    const std::vector<std::string> expected = {
        "set FOREIGN_KEY_CHECKS=0",
        "ALTER TABLE `s`.`c` DROP FOREIGN KEY `c_fk`",
        "ALTER TABLE `s`.`gone` DROP FOREIGN KEY `gone_fk`",
        "DROP VIEW `s`.`stale`",
        "DROP VIEW `s`.`low`",
        "DROP INDEX `p_ix` ON `s`.`p`",
        "DROP INDEX `c_ix` ON `s`.`c`",
        "ALTER TABLE `s`.`c` MODIFY COLUMN `n` bigint NULL AFTER `p`",
        "ALTER TABLE `s`.`p` ADD COLUMN `code` int NOT NULL AFTER `id`",
        "ALTER TABLE `s`.`p` DROP PRIMARY KEY",
        "ALTER TABLE `s`.`p` ADD PRIMARY KEY (`code`) ",
        "ALTER TABLE `s`.`p` DROP COLUMN `old`",
        "DROP TRIGGER `s`.`p_tr`",
        "CREATE TRIGGER `s`.`p_tr` BEFORE UPDATE ON `s`.`p` FOR EACH ROW SET @seen = NEW.id",
        "CREATE TABLE `s`.`fresh` (\n`p` int NULL,\nINDEX `fresh_fk_ix` (`p` ASC)\n)",
        "DROP TABLE `s`.`gone`",
        "CREATE \nVIEW `s`.`base` AS \nSELECT id FROM p",
        "ALTER \nDEFINER=`postgres`\nVIEW `s`.`top` AS \nSELECT id FROM base ",
        "ALTER TABLE `s`.`c` ADD CONSTRAINT `c_fk` FOREIGN KEY (`p`) REFERENCES `s`.`p` (`code`)",
        "ALTER TABLE `s`.`fresh` ADD CONSTRAINT `fresh_fk` FOREIGN KEY (`p`) REFERENCES `s`.`p` (`code`)",
        "set FOREIGN_KEY_CHECKS=1",
    };
    EXPECT_EQ(Comparison(DatabaseTypeMySQL, kBefore, kAfter).script(), expected);
}

// MySQL accepts AUTO_INCREMENT only on a column that is a key. A counting column is therefore
// added without counting, gets its key, and is modified to count as the last step. The way back is
// the reverse: counting stops, then the key goes, then the column. Widening a key, as in the third
// case, needs both: stop, drop the key, add the new one, count again.
TEST(ScriptText, MySQLGivesAutoIncrementOnlyToAColumnWithAKey) {
    const struct {
        const char* before;
        const char* after;
        std::vector<std::string> clauses;
    } cases[] = {
        {"table t a b",
         "table t a:big id+ b; key id",
         {"ADD COLUMN `id` int NOT NULL AFTER `a`", "MODIFY COLUMN `a` bigint NULL FIRST", "ADD PRIMARY KEY (`id`) ",
          "MODIFY COLUMN `id` int NOT NULL AUTO_INCREMENT AFTER `a`"}},
        {"table t a id+; key id",
         "table t a",
         {"MODIFY COLUMN `id` int NOT NULL", "DROP PRIMARY KEY", "DROP COLUMN `id`"}},
        {"table t a! id+; key id",
         "table t a id+; key id a",
         {"MODIFY COLUMN `id` int NOT NULL", "DROP PRIMARY KEY", "ADD PRIMARY KEY (`id`, `a`) ",
          "MODIFY COLUMN `id` int NOT NULL AUTO_INCREMENT"}},
        {"table t a id",
         "table t id+ x a; key id",
         {"MODIFY COLUMN `id` int NOT NULL FIRST", "ADD COLUMN `x` int NULL AFTER `id`", "ADD PRIMARY KEY (`id`) ",
          "MODIFY COLUMN `id` int NOT NULL AUTO_INCREMENT FIRST"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected = {"set FOREIGN_KEY_CHECKS=0"};
        // The cases list just what follows the table's name, as each statement alters the one
        // table t.
        for (const std::string& clause : c.clauses) expected.push_back("ALTER TABLE `s`.`t` " + clause);
        expected.emplace_back("set FOREIGN_KEY_CHECKS=1");
        EXPECT_EQ(Comparison(DatabaseTypeMySQL, c.before, c.after).script(), expected) << c.after;
    }
}

// A key without a name cannot be dropped by name, so no such statement is expected and the order
// of the tables has to do the work: g refers to c and c to p, which gives g, c, p.
TEST(ScriptText, ATableGoesBeforeThoseThatItsKeysWithoutANameReferTo) {
    const char* existing = "table p id; key id; table c id p; key id; fk - p p id; table g c; fk - c c id";
    EXPECT_THAT(Comparison(DatabaseTypeOracle, existing, "").script(),
                ElementsAre(R"(DROP TABLE "s"."g")", R"(DROP TABLE "s"."c")", R"(DROP TABLE "s"."p")"));
    EXPECT_THAT(Comparison(DatabaseTypeSQLServer, existing, "").script(),
                ElementsAre("DROP TABLE [s].[g]", "DROP TABLE [s].[c]", "DROP TABLE [s].[p]"));
    EXPECT_THAT(Comparison(DatabaseTypeMySQL, existing, "").script(),
                ElementsAre("set FOREIGN_KEY_CHECKS=0", "DROP TABLE `s`.`g`", "DROP TABLE `s`.`c`",
                            "DROP TABLE `s`.`p`", "set FOREIGN_KEY_CHECKS=1"));
}

// The first view reads t inside a subquery, in brackets and in another letter case, and must still
// be recognised. The second reads it only by way of v. So w goes before v, both go before the
// table, and they return in the opposite order.
TEST(ScriptText, SQLServerRemakesAViewThatReadsADroppedTableAnywhere) {
    EXPECT_THAT(Comparison(DatabaseTypeSQLServer,
                           "table keep a; table t a; view v SELECT a FROM keep WHERE a IN (SELECT [a] FROM [T]);"
                           "view w SELECT a FROM keep WHERE EXISTS (SELECT 1 FROM v)",
                           "table keep a; view v SELECT a FROM keep; view w SELECT a FROM keep WHERE a > 0")
                    .script(),
                ElementsAre("DROP VIEW [s].[w]", "DROP VIEW [s].[v]", "DROP TABLE [s].[t]",
                            "CREATE \nVIEW [s].[v] AS SELECT a FROM keep",
                            "CREATE \nVIEW [s].[w] AS SELECT a FROM keep WHERE a > 0"));
}

// The default's name joins table and column: df_b_a belongs to column a of table b, while df_a_b
// is the default of the other table, which stays.
TEST(ScriptText, SQLServerDropsTheDefaultOfTheRightColumn) {
    EXPECT_THAT(Comparison(DatabaseTypeSQLServer, "table a b=1; table b a=1", "table a b=1; table b a").script(),
                ElementsAre("ALTER TABLE [s].[b] DROP CONSTRAINT [df_b_a]"));
}

// The tables p and s.p are the same one here, since s is the default schema. The keys must
// therefore refer to "s"."p", and p itself must not be created a second time.
TEST(ScriptText, AForeignKeyFindsATableWithoutASchemaInTheDefaultOne) {
    const std::string parent = "table s.p id; key id;";
    const std::string linked = "table p id; key id; table x.c p; fk c_fk p p id;";
    EXPECT_THAT(
        Comparison(DatabaseTypeOracle, parent + "table x.c p", linked + "table x.d p; fk d_fk p p id").script(),
        ElementsAre(testing::StartsWith(R"(CREATE TABLE "x"."d")"),
                    R"(ALTER TABLE "x"."c" ADD CONSTRAINT "c_fk" FOREIGN KEY ("p") REFERENCES "s"."p" ("id"))",
                    R"(ALTER TABLE "x"."d" ADD CONSTRAINT "d_fk" FOREIGN KEY ("p") REFERENCES "s"."p" ("id"))"));
    // The existing key names s.p and the design names p, which is no difference, so the script
    // stays empty.
    EXPECT_THAT(Comparison(DatabaseTypeOracle, parent + "table x.c p; fk c_fk p s.p id", linked).script(),
                ElementsAre());
}

}  // namespace
}  // namespace plotweave::test
