/*
 * Compares the statements generated for triggers, character by character, with expected texts for
 * several databases and versions; no server is involved. Creation tests share one sample change
 * that sets options of many databases at once, so each expected text also shows which of them a
 * target leaves out. Alteration tests build a current and a wanted sample and expect just the
 * statements that lead from one to the other, or none where the difference doesn't count.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "constraintsql/Sample.h"

namespace plotweave::test {
namespace {

void everyOption(Sample& s) {
    // Starting from the sample's own attributes keeps what isn't set here: the timing "After", the
    // update event, the function f and the statement.
    TriggerAttributes trigger = s.trigger->attributes();
    trigger.isInsert = trigger.isDelete = trigger.isTruncate = true;
    trigger.enabled = false;
    trigger.when = "x";
    trigger.functionSchema = "fs";
    trigger.arguments = "1";
    trigger.isConstraint = trigger.isDeferrable = trigger.isDeferred = true;
    trigger.refTable = "p";
    // Differs from the `s` that the table is written with, so the expected texts show where a
    // trigger's own schema is used: in the Oracle ones, but not in the others.
    trigger.schema = "own";
    trigger.isCompound = true;
    trigger.oldReference = "o";
    trigger.newReference = "n";
    trigger.follows = "other";
    trigger.isEncrypted = trigger.isNotForReplication = trigger.isAppend = true;
    trigger.executeAs = PWModelMSTriggerExecuteAsPrincipal;
    // The apostrophe makes the SQL Server test cover the doubling of quotes.
    trigger.executeAsPrincipal = "o'hara";
    trigger.definitionType = PWModelMSTriggerTypeExternalName;
    s.trigger->setAttributes(trigger);
    // The order of these calls is the order of the column list, as in `UPDATE OF "a", "b"`.
    s.trigger->addModelTriggerField(s.a);
    s.trigger->addModelTriggerField(s.b);
}

// Inside this function `version` is the number passed in and hides the function of that name,
// which the callers use to make it.
Texts trigger(DatabaseType type, int version) {
    return created(&Sample::trigger, {type, version}, everyOption);
}

TEST(TriggerSQL, MySQLAndSQLiteTakeOneEvent) {
    // Insert, update and delete are all set, yet only DELETE is written. The timing keeps its
    // stored spelling, "After", while PostgreSQL and Oracle get it in capitals.
    EXPECT_EQ(trigger(DatabaseTypeMySQL, version(5, 0, 10)),
              Texts{"CREATE TRIGGER `s`.`tr` After DELETE ON `s`.`t` FOR EACH ROW BEGIN END"});
    // One patch level lower there is no statement at all, though `created` still expects the call
    // to report success.
    EXPECT_EQ(trigger(DatabaseTypeMySQL, version(5, 0, 9)), Texts{});
    EXPECT_EQ(trigger(DatabaseTypeSQLite, version(3)),
              Texts{"CREATE TRIGGER \"s\".\"tr\" \nAfter DELETE ON \"s\".\"t\"\nFOR EACH ROW\nWHEN x\n"
                    "BEGIN SELECT 1; END"});
}

TEST(TriggerSQL, PostgreSQLByVersion) {
    // The part that all three versions share. What varies is put around it: version 9 adds the
    // constraint parts and WHEN, 8.4 keeps TRUNCATE but drops those, and 8.3 drops TRUNCATE too.
    const std::string events = R"(TRIGGER "tr" AFTER DELETE OR INSERT OR UPDATE OF "a", "b" )";
    const std::string call = R"(EXECUTE PROCEDURE "fs"."f"(1))";
    EXPECT_EQ(trigger(DatabaseTypePostgreSQL, version(9)),
              Texts{"CREATE CONSTRAINT " + events +
                    R"(OR TRUNCATE ON "s"."t" FROM "p" DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN (x) )" + call});
    EXPECT_EQ(trigger(DatabaseTypePostgreSQL, version(8, 4)),
              Texts{"CREATE " + events + R"(OR TRUNCATE ON "s"."t" FOR EACH ROW )" + call});
    EXPECT_EQ(trigger(DatabaseTypePostgreSQL, version(8, 3)),
              Texts{"CREATE " + events + R"(ON "s"."t" FOR EACH ROW )" + call});
}

TEST(TriggerSQL, OracleByVersion) {
    const std::string head = R"(CREATE OR REPLACE TRIGGER "own"."tr" )";
    const std::string events = R"(INSERT OR UPDATE OF "a", "b" OR DELETE ON "s"."t" REFERENCING OLD AS "o" NEW AS "n")";
    // A compound trigger is written with FOR in place of its timing and without FOR EACH ROW, and
    // its disabled state is part of the statement. Version 10.2 gets a plain AFTER trigger, no
    // FOLLOWS, and a second statement that disables it.
    EXPECT_EQ(trigger(DatabaseTypeOracle, version(11)),
              Texts{head + "FOR " + events + " FOLLOWS other DISABLE WHEN (x) BEGIN END"});
    EXPECT_EQ(
        trigger(DatabaseTypeOracle, version(10, 2)),
        (Texts{head + "AFTER " + events + " FOR EACH ROW WHEN (x) BEGIN END", R"(ALTER TRIGGER "own"."tr" DISABLE)"}));
}

TEST(TriggerSQL, OracleFollowsNothingButNames) {
    // A text that reads as a list of names, qualified or quoted, is kept as it is. Otherwise the
    // whole text becomes one quoted name with its inner quotes doubled, so nothing in it can end
    // the clause. In the last case the unclosed quote is enough to turn `x, "y` into a single
    // name.
    const std::pair<std::string, std::string> cases[] = {
        {R"(s.t$1, "a.b, c"."d")", R"(s.t$1, "a.b, c"."d")"},
        {"my trigger", R"("my trigger")"},
        {"x BEGIN evil; END; --", R"("x BEGIN evil; END; --")"},
        {R"("x" CALL "evil")", R"("""x"" CALL ""evil""")"},
        {R"(x, "y)", R"("x, ""y")"},
    };
    for (const auto& [stored, written] : cases) {
        Sample sample(DatabaseTypeOracle);
        sample.trigger->setFollows(stored);
        PWSQL sql = bufferFor(kOracle);
        std::string text;
        sample.trigger->getSQL(sql, text);
        EXPECT_TRUE(text.ends_with(" FOLLOWS " + written + " ENABLE BEGIN END")) << text;
    }
}

TEST(TriggerSQL, OracleReplacesATriggerUnlessItLeavesItsSchema) {
    const std::string rest = R"(."tr" AFTER UPDATE ON "s"."t" FOR EACH ROW)";
    const auto inOwnSchema = [](Sample& s) { s.trigger->setSchema("own"); };
    // CREATE OR REPLACE only replaces a trigger of the same schema. Without the DROP, the one in
    // `own` would remain beside the new one in `s`.
    EXPECT_EQ(altered(&Sample::trigger, kOracle, inOwnSchema, nullptr),
              (Texts{R"(DROP TRIGGER "own"."tr")", R"(CREATE OR REPLACE TRIGGER "s")" + rest + " ENABLE BEGIN END"}));
    // Version 10 has no ENABLE or DISABLE inside the statement, so the state follows in a separate
    // ALTER TRIGGER, which needs the trigger to exist.
    EXPECT_EQ(altered(&Sample::trigger, {DatabaseTypeOracle, version(10)}, nullptr,
                      [](Sample& s) { s.trigger->setEnabled(false); }),
              (Texts{R"(CREATE OR REPLACE TRIGGER "s")" + rest + " BEGIN END", R"(ALTER TRIGGER "s"."tr" DISABLE)"}));
    // The sample's timing is "After", so a difference in letter case alone counts as no change.
    EXPECT_EQ(altered(&Sample::trigger, kOracle, nullptr, [](Sample& s) { s.trigger->setFiresTiming("AFTER"); }),
              Texts{});
}

TEST(TriggerSQL, SQLServerByVersion) {
    // The three arguments are the parts that depend on the version. `append` brings its own line
    // break, so without it the event line just ends in a space.
    const auto expected = [](const std::string& principal, const std::string& append, const std::string& external) {
        return Texts{"CREATE TRIGGER [s].[tr] \nON [s].[t]\nWITH ENCRYPTION" + principal +
                         "\nAfter INSERT , UPDATE , DELETE " + append + "\nNOT FOR REPLICATION\nAS\n" + external +
                         "BEGIN END",
                     "ALTER TABLE [s].[t] DISABLE TRIGGER [tr]"};
    };
    const std::string principal = ", EXECUTE AS N'o''hara' ";
    EXPECT_EQ(trigger(DatabaseTypeSQLServer, version(8)), expected("", "", ""));
    EXPECT_EQ(trigger(DatabaseTypeSQLServer, version(9)), expected(principal, "", "EXTERNAL NAME "));
    EXPECT_EQ(trigger(DatabaseTypeSQLServer, version(10)), expected(principal, "\nWITH APPEND", "EXTERNAL NAME "));
    EXPECT_EQ(trigger(DatabaseTypeSQLServer, version(11)), expected(principal, "", "EXTERNAL NAME "));
}

TEST(TriggerSQL, StateAndCommentChangeInPlace) {
    // Changes two things at once, and no expected list below holds a DROP or CREATE. In the other
    // direction, from `off` to the plain sample, the comment has to go: PostgreSQL sets it to
    // NULL, while the Azure target only enables the trigger.
    const auto off = [](Sample& s) {
        s.trigger->setEnabled(false);
        s.trigger->setComment("why");
    };
    EXPECT_EQ(altered(&Sample::trigger, kSQLServer, nullptr, off),
              (Texts{"comment why", "ALTER TABLE [s].[t] DISABLE TRIGGER [tr]"}));
    EXPECT_EQ(altered(&Sample::trigger, kAzure, off, nullptr), Texts{"ALTER TABLE [s].[t] ENABLE TRIGGER [tr]"});
    EXPECT_EQ(altered(&Sample::trigger, kPostgreSQL, off, nullptr),
              Texts{R"(COMMENT ON TRIGGER "tr" ON "s"."t" IS NULL)"});
    EXPECT_EQ(altered(&Sample::trigger, kMySQL, off, nullptr), Texts{});
}

TEST(TriggerSQL, OnlyAttributesOfTheDatabaseMakeADifference) {
    // Each change is applied to the wanted sample only. The databases must be listed in the order
    // of the loop over targets below, because the two vectors are compared element by element.
    const struct {
        Sample::Change change;
        std::vector<DatabaseType> differsIn;
    } cases[] = {
        {[](Sample& s) { s.trigger->setStatement("x"); },
         {DatabaseTypeMySQL, DatabaseTypeOracle, DatabaseTypeSQLite, DatabaseTypeSQLServer}},
        {[](Sample& s) { s.trigger->setWhen("x"); }, {DatabaseTypePostgreSQL, DatabaseTypeOracle, DatabaseTypeSQLite}},
        {[](Sample& s) { s.trigger->addModelTriggerField(s.a); },
         {DatabaseTypePostgreSQL, DatabaseTypeOracle, DatabaseTypeSQLite}},
        {[](Sample& s) { s.trigger->setIsConstraint(true); }, {DatabaseTypePostgreSQL}},
        {[](Sample& s) { s.trigger->setIsDeferrable(true); }, {}},
        {[](Sample& s) { s.trigger->setFollows("x"); }, {DatabaseTypeOracle}},
        {[](Sample& s) { s.trigger->setExecuteAs(PWModelMSTriggerExecuteAsSelf); }, {DatabaseTypeSQLServer}},
    };
    for (const auto& [change, differsIn] : cases) {
        std::vector<DatabaseType> found;
        for (const Target& target : {kMySQL, kPostgreSQL, kOracle, kSQLite, kSQLServer}) {
            // Any statement counts as a difference; its text is not looked at here.
            if (!altered(&Sample::trigger, target, nullptr, change).empty()) found.push_back(target.type);
        }
        EXPECT_EQ(found, differsIn);
    }
}

}  // namespace
}  // namespace plotweave::test
