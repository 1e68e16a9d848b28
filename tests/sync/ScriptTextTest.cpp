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
constexpr const char* kAfter =
    "view top SELECT id FROM base; view base SELECT id FROM p;"
    "table c p n:big; fk c_fk p p code;"
    "table p id! code; key code; unique p_uq id; trigger p_tr id;"
    "table fresh p; fk fresh_fk p p code";

TEST(ScriptText, Oracle) {
    EXPECT_THAT(Comparison(DatabaseTypeOracle, kBefore, kAfter).script(), ElementsAre(
R"(ALTER TABLE "s"."c" DROP CONSTRAINT "c_fk")",
R"(ALTER TABLE "s"."gone" DROP CONSTRAINT "gone_fk")",
R"(DROP VIEW "s"."stale")",
R"(DROP VIEW "s"."low")",
R"(DROP INDEX "s"."p_ix")",
R"(DROP INDEX "s"."c_ix")"));
}

TEST(ScriptText, SQLServer) {
    EXPECT_THAT(Comparison(DatabaseTypeSQLServer, kBefore, kAfter).script(), ElementsAre());
}

TEST(ScriptText, MySQL) {
    EXPECT_THAT(Comparison(DatabaseTypeMySQL, kBefore, kAfter).script(), ElementsAre());
}

TEST(ScriptText, MySQLGivesAutoIncrementOnlyToAColumnWithAKey) {
    const struct {
        const char* before;
        const char* after;
        std::vector<std::string> clauses;
    } cases[] = {
        {"table t a b", "table t a:big id+ b; key id",
         {"ADD COLUMN `id` int NOT NULL AFTER `a`", "MODIFY COLUMN `a` bigint NULL FIRST", "ADD PRIMARY KEY (`id`) ",
          "MODIFY COLUMN `id` int NOT NULL AUTO_INCREMENT AFTER `a`"}},
        {"table t a id+; key id", "table t a", {"MODIFY COLUMN `id` int NOT NULL", "DROP PRIMARY KEY", "DROP COLUMN `id`"}},
        {"table t a! id+; key id", "table t a id+; key id a",
         {"MODIFY COLUMN `id` int NOT NULL", "DROP PRIMARY KEY", "ADD PRIMARY KEY (`id`, `a`) ",
          "MODIFY COLUMN `id` int NOT NULL AUTO_INCREMENT"}},
        {"table t a id", "table t id+ x a; key id",
         {"MODIFY COLUMN `id` int NOT NULL FIRST", "ADD COLUMN `x` int NULL AFTER `id`", "ADD PRIMARY KEY (`id`) ",
          "MODIFY COLUMN `id` int NOT NULL AUTO_INCREMENT FIRST"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected = {"set FOREIGN_KEY_CHECKS=0"};
        for (const std::string& clause : c.clauses) expected.push_back("ALTER TABLE `s`.`t` " + clause);
        expected.emplace_back("set FOREIGN_KEY_CHECKS=1");
        EXPECT_EQ(Comparison(DatabaseTypeMySQL, c.before, c.after).script(), expected) << c.after;
    }
}

TEST(ScriptText, SQLServerDropsTheDefaultOfTheRightColumn) {
    EXPECT_THAT(Comparison(DatabaseTypeSQLServer, "table a b=1; table b a=1", "table a b=1; table b a").script(),
                ElementsAre("ALTER TABLE [s].[b] DROP CONSTRAINT [df_b_a]"));
}

TEST(ScriptText, AForeignKeyFindsATableWithoutASchemaInTheDefaultOne) {
    const std::string parent = "table s.p id; key id;";
    const std::string linked = "table p id; key id; table x.c p; fk c_fk p p id;";
    EXPECT_THAT(Comparison(DatabaseTypeOracle, parent + "table x.c p", linked + "table x.d p; fk d_fk p p id").script(),
                ElementsAre(testing::StartsWith(R"(CREATE TABLE "x"."d")"),
                            R"(ALTER TABLE "x"."c" ADD CONSTRAINT "c_fk" FOREIGN KEY ("p") REFERENCES "s"."p" ("id"))",
                            R"(ALTER TABLE "x"."d" ADD CONSTRAINT "d_fk" FOREIGN KEY ("p") REFERENCES "s"."p" ("id"))"));
    EXPECT_THAT(Comparison(DatabaseTypeOracle, parent + "table x.c p; fk c_fk p s.p id", linked).script(), ElementsAre());
}

}  // namespace
}  // namespace plotweave::test
