/*
 * Checks how names are quoted for each database and which grammar each database type is given.
 * Expected texts cover the quoting itself, and running servers then confirm that a quoted name
 * reaches their catalogue unchanged.
 */
#include <gmock/gmock.h>

#include "plotweave/dialect/PWIdentifier.h"
#include "support/Server.h"

namespace plotweave::test {
namespace {

using testing::Contains;
using testing::StartsWith;

// Just the character that would end the name is doubled. For SQL Server that is `]`, while `[`
// stays single; for MySQL it is the backtick. An unknown type is quoted with double quotes.
TEST(Identifier, DoublesTheClosingQuoteOfEachDialect) {
    const std::pair<DatabaseType, const char*> cases[] = {
        {DatabaseTypeGeneric, R"("a""`[]b")"},   {DatabaseTypeMySQL, R"(`a"``[]b`)"},
        {DatabaseTypeMariaDB, R"(`a"``[]b`)"},   {DatabaseTypePostgreSQL, R"("a""`[]b")"},
        {DatabaseTypeOracle, R"("a""`[]b")"},    {DatabaseTypeSQLite, R"("a""`[]b")"},
        {DatabaseTypeSQLServer, R"([a"`[]]b])"}, {DatabaseType{77}, R"("a""`[]b")"},
    };
    for (const auto& [type, quoted] : cases) EXPECT_EQ(pwFormatIdent(type, R"(a"`[]b)"), quoted);
    // Null counts as an empty name.
    EXPECT_EQ(pwFormatIdent(DatabaseTypeSQLServer, static_cast<const char*>(nullptr)), "[]");
}

TEST(Identifier, DatabasesWithoutAGrammarUseThatOfMySQL) {
    for (const DatabaseType type : {DatabaseTypeGeneric, DatabaseTypeMariaDB, DatabaseType{-1}}) {
        EXPECT_EQ(databaseTypeToParserServerType(type), databaseTypeToParserServerType(DatabaseTypeMySQL));
    }
    EXPECT_EQ(databaseTypeToParserServerType(DatabaseTypeSQLServer), 5);
}

TEST(Identifier, AHostileNameArrivesOnEveryServerAsWritten) {
    const std::string name = "é\"`\\'; DROP TABLE t; --";
    for (const DatabaseType type : kServerTypes) {
        Database database(type);
        ASSERT_TRUE(database.run("CREATE TABLE t (" + pwFormatIdent(type, name) + " int PRIMARY KEY);\n\n"));
        EXPECT_THAT(database.catalogue(), Contains(StartsWith("column t." + name + " ")));
        // Table t exists by now, so the second statement cannot succeed. A `run` that looked at
        // the first result alone would answer true.
        EXPECT_FALSE(database.run("SELECT 1; CREATE TABLE t (a int)"));
    }
}

}  // namespace
}  // namespace plotweave::test
