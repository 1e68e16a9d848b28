/*
 * Checks `isBlankSQL` against blanks, comments and near misses for several databases, because the
 * same characters can be a comment to one server and code to another.
 */
#include <gtest/gtest.h>

#include "plotweave/sql/SQLText.h"

namespace plotweave {
namespace {

TEST(SQLText, BlankSQLHasOnlyBlanksAndCommentsAsTheServerReadsThem) {
    const struct {
        DatabaseType type;
        const char* text;
        bool blank;
    } cases[] = {
        {DatabaseTypePostgreSQL, "", true},
        {DatabaseTypePostgreSQL, " \t\r\n\f\v", true},
        {DatabaseTypePostgreSQL, "/* a */ -- b\n/* c", true},
        {DatabaseTypePostgreSQL, "--1", true},
        {DatabaseTypePostgreSQL, "/* a /* b */ c */", true},
        {DatabaseTypeSQLServer, "/* a /* b */ c */", true},
        {DatabaseTypeSQLite, "/* a /* b */ c */", false},
        {DatabaseTypeOracle, "/* a /* b */ c */", false},
        {DatabaseTypePostgreSQL, "/* a */ 1", false},
        {DatabaseTypePostgreSQL, "'--'", false},
        {DatabaseTypePostgreSQL, "# a", false},
        {DatabaseTypePostgreSQL, "/", false},
        // MySQL and MariaDB read --1 as minus minus one, and run what a versioned comment holds.
        {DatabaseTypeMySQL, "--1", false},
        {DatabaseTypeMySQL, "--", true},
        {DatabaseTypeMySQL, "-- 1\n# 2", true},
        {DatabaseTypeMariaDB, "/*!50000 1 */", false},
        {DatabaseTypeMariaDB, "/*M!100200 1 */", false},
        {DatabaseTypeMariaDB, "/* 1 */", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isBlankSQL(c.text, c.type), c.blank) << c.type << ": " << c.text;
}

}  // namespace
}  // namespace plotweave
