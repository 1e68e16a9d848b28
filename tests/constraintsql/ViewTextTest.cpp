/*
 * Compares the statements that a view writes for its creation or change with expected texts, by
 * server and version. Helpers fill a sample view with options, pick a target, and return what the
 * buffer holds as a list. Whole lists are compared, so spacing and statement order count, and an
 * empty list means nothing to do.
 */
#include <gtest/gtest.h>

#include "constraintsql/Sample.h"

namespace plotweave::test {
namespace {

void everyOption(Sample& s) {
    // The space, semicolon and newline around the query show how it is treated: MySQL's text has a
    // bare SELECT 1, while PostgreSQL's and SQLite's keep it exactly as set.
    s.view->setSelectSQL(" SELECT 1;\n");
    s.view->changeComment("why");
    // The definer holds two @ signs, and the last one parts user from host: a@b is quoted as the
    // user, host as the host.
    s.view->setOptions({.viewOwner = "ann",
                        .algorithm = "MERGE",
                        .security = "INVOKER",
                        .definer = "a@b@host",
                        .checkOption = "LOCAL",
                        .schemaBound = true,
                        .encrypted = true,
                        .viewMetadata = true,
                        .withCheckOption = true,
                        .forceOnCreate = true,
                        .restrictQuery = true,
                        .readOnly = true,
                        .checkOptionORA = true,
                        .constraintName = "c"});
}

Texts createView(const Target& target) {
    return created(&Sample::view, target, everyOption);
}

// The third argument of altered prepares the view as it is, the fourth the view as it should
// become. Here a plain view gains the options.
Texts alterView(const Target& target, void (*options)(PWSQL&) = nullptr) {
    return altered(&Sample::view, target, nullptr, everyOption, options);
}

TEST(ViewSQL, MySQLByVersion) {
    const auto mySQL = [](int patch) { return Target{DatabaseTypeMySQL, version(5, 0, patch)}; };
    const std::string create = "CREATE \nALGORITHM=MERGE\nDEFINER=`a@b`@`host`\n";
    const std::string view = "VIEW `s`.`v` AS \nSELECT 1";
    const std::string check = "\nWITH LOCAL CHECK OPTION";
    EXPECT_EQ(createView({DatabaseTypeMySQL, version(4, 1)}), Texts{});
    EXPECT_EQ(createView(mySQL(1)), Texts{create + view});
    EXPECT_EQ(createView(mySQL(2)), Texts{create + view + check});
    EXPECT_EQ(createView(mySQL(12)), Texts{create + view + check});
    EXPECT_EQ(createView(mySQL(13)), Texts{create + "SQL SECURITY INVOKER\n" + view + check});

    const std::string alter = "ALTER \nALGORITHM=MERGE \n";
    const std::string rest = "SQL SECURITY INVOKER \n" + view + " " + check;
    EXPECT_EQ(alterView(mySQL(15)), Texts{alter + rest});
    // ALTER names the definer from 5.0.16 on, although CREATE has it at 5.0.1 already. Turning
    // withViewDefiner off gives the text of 5.0.15 again.
    EXPECT_EQ(alterView(mySQL(16)), Texts{alter + "DEFINER=`a@b`@`host`\n" + rest});
    EXPECT_EQ(alterView(mySQL(16), [](PWSQL& sql) { sql.withViewDefiner = false; }), Texts{alter + rest});
}

TEST(ViewSQL, MySQLWritesOnlyTheOptionWordsThatItTakes) {
    const auto hostile = [](Sample& s) {
        s.view->setAlgorithm("MERGE VIEW x AS SELECT 1; --");
        s.view->setSecurity("invoker");
        s.view->setCheckOption("LOCAL CHECK OPTION; DROP TABLE t; --");
    };
    // Option words match in either case and are written as given, so invoker stays in small
    // letters. An unknown word is kept out of the statement and reported in an SQL comment after
    // it.
    EXPECT_EQ(created(&Sample::view, kMySQL, hostile),
              (Texts{"CREATE \nSQL SECURITY invoker\nVIEW `s`.`v` AS \nSELECT a FROM t",
                     "/* View `v`, ALGORITHM left out, unknown: MERGE VIEW x AS SELECT 1; -- */",
                     "/* View `v`, CHECK OPTION left out, unknown: LOCAL CHECK OPTION; DROP TABLE t; -- */"}));
}

TEST(ViewSQL, WhatTheServerReportsForNoChoiceIsNoDifference) {
    // Static, so that withOwner can take its address without a capture.
    static const PWNameMap kOwner{{"", "root@localhost"}};
    const auto withOwner = [](PWSQL& sql) { sql.ownerDefaults = &kOwner; };
    const auto reported = [](Sample& s) {
        s.view->setSelectSQL("SELECT a FROM t;");
        s.view->setViewOwner("root@localhost");
        s.view->setDefiner("root@localhost");
        s.view->setCheckOption("NONE");
        s.view->setAlgorithm("undefined");
        s.view->setSecurity("DEFINER");
    };
    EXPECT_EQ(altered(&Sample::view, kMySQL, reported, nullptr, withOwner), Texts{});
    EXPECT_EQ(altered(&Sample::view, kPostgreSQL, reported, nullptr, withOwner), Texts{});

    const auto anns = [](Sample& s) {
        s.view->setViewOwner("ann");
        s.view->setDefiner("ann");
    };
    // Going from ann to no named owner falls back on the default: MySQL writes it as the definer,
    // PostgreSQL as the owner. Without ownerDefaults there is no name to fall back on, and nothing
    // is written.
    EXPECT_EQ(altered(&Sample::view, kMySQL, anns, nullptr, withOwner),
              Texts{"ALTER \nDEFINER=`root`@`localhost`\nVIEW `s`.`v` AS \nSELECT a FROM t "});
    EXPECT_EQ(altered(&Sample::view, kPostgreSQL, anns, nullptr, withOwner),
              Texts{R"(ALTER TABLE "s"."v" OWNER TO "root@localhost")"});
    EXPECT_EQ(altered(&Sample::view, kPostgreSQL, anns, nullptr), Texts{});

    // Left out, they would stay as they are.
    const auto chosen = [](Sample& s) {
        s.view->setAlgorithm("MERGE");
        s.view->setSecurity("INVOKER");
    };
    EXPECT_EQ(altered(&Sample::view, kMySQL, chosen, nullptr, withOwner),
              Texts{"ALTER \nALGORITHM=UNDEFINED \nDEFINER=`root`@`localhost`\nSQL SECURITY DEFINER \n"
                    "VIEW `s`.`v` AS \nSELECT a FROM t "});
}

TEST(ViewSQL, OracleWritesOneRestriction) {
    const std::string replace = "CREATE OR REPLACE \nFORCE VIEW \"s\".\"v\" AS \nSELECT 1";
    const std::string readOnly = replace + "\nWITH READ ONLY\nCONSTRAINT \"c\"";
    EXPECT_EQ(alterView(kOracle), (Texts{readOnly, R"(COMMENT ON TABLE "s"."v" IS 'why')"}));

    Sample s(DatabaseTypeOracle, everyOption);
    PWSQL sql = bufferFor(kOracle);
    // Read only wins while both restrictions are set. The calls add to one buffer, so the list
    // shows both set, then the check option alone, then neither.
    s.view->getCreateSQL(sql);
    s.view->setReadOnly(false);
    s.view->getCreateSQL(sql);
    s.view->setCheckOptionORA(false);
    s.view->getCreateSQL(sql);
    EXPECT_EQ(textsOf(sql), (Texts{readOnly, replace + "\nWITH CHECK OPTION\nCONSTRAINT \"c\"", replace}));
}

TEST(ViewSQL, SQLServerByEdition) {
    const std::string body = "SELECT 1\nWITH CHECK OPTION";
    EXPECT_EQ(
        createView(kSQLServer),
        (Texts{"CREATE \nVIEW [s].[v] \nWITH ENCRYPTION, SCHEMABINDING, VIEW_METADATA \nAS " + body, "comment why"}));
    // Azure's text leaves ENCRYPTION out, so a difference in encryption alone, tested last, gives
    // no statement.
    EXPECT_EQ(alterView(kAzure), Texts{"ALTER VIEW [s].[v] \nWITH SCHEMABINDING, VIEW_METADATA AS \n" + body + " "});
    EXPECT_EQ(altered(&Sample::view, kSQLServer, everyOption, nullptr),
              (Texts{"ALTER VIEW [s].[v] AS \nSELECT a FROM t", "comment "}));
    EXPECT_EQ(altered(&Sample::view, kAzure, nullptr, [](Sample& s) { s.view->setEncrypted(true); }), Texts{});
}

TEST(ViewSQL, OnlyANewViewGetsItsOwnerAndComment) {
    Sample s(DatabaseTypePostgreSQL, everyOption);
    // This buffer receives the query alone. The one below, with createNewView on, receives the
    // view first, since the owner and comment statements name it.
    PWSQL sql(version(15), {}, "");
    s.view->getCreateSQL(sql);
    EXPECT_EQ(textsOf(sql), Texts{" SELECT 1;\n"});

    sql = bufferFor(kPostgreSQL);
    sql.createNewView = true;
    s.view->getCreateSQL(sql);
    EXPECT_EQ(textsOf(sql), (Texts{"CREATE \nVIEW \"s\".\"v\" AS \n SELECT 1;\n",
                                   R"(ALTER TABLE "s"."v" OWNER TO "ann")", R"(COMMENT ON VIEW "s"."v"IS 'why')"}));
}

TEST(ViewSQL, AnAlterRepeatsNothingThatTheBufferHolds) {
    // SQLite's view is dropped and created anew: the drop goes ahead of the statement that the
    // buffer held, the creation after it, and that statement appears once.
    EXPECT_EQ(alterView(kSQLite, [](PWSQL& sql) { sql.addSQL("earlier"); }),
              (Texts{R"(DROP VIEW "s"."v")", "earlier", "CREATE VIEW \"s\".\"v\" AS \n SELECT 1;\n"}));
}

}  // namespace
}  // namespace plotweave::test
