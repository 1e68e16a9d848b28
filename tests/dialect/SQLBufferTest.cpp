/*
 * Checks the buffer that gathers SQL in three parts, prefix, main and suffix, and gives it out as
 * one text or as a list of statements. Prefixes and suffixes are statements of their own, while
 * the main lines together form one.
 */
#include <gtest/gtest.h>

#include "plotweave/dialect/PWSQL.h"

namespace {

// The suffix goes in first and the prefixes last, so the order of the output comes from the parts
// and not from the calls. The empty main line stays as a blank line between M1 and M3.
PWSQL filledBuffer(PWModelObject* mainObject = nullptr) {
    PWSQL sql(50700, ServerEditionOrdinary, "shop");
    sql.addSuffixSQL("S");
    sql.addSQL("M1", mainObject);
    sql.addSQL("");
    sql.addSQL("M3");
    sql.addPrefixSQL("P1");
    sql.addPrefixSQL("P2");
    return sql;
}

TEST(SQLBuffer, TerminatesTheMainStatementOnceAndTheOthersEach) {
    PWSQL sql = filledBuffer();
    EXPECT_EQ(sql.getAllSQLs(DatabaseType{-1}), "P1;\nP2;\n\nM1\n\nM3;\n\nS;\n\n");
    EXPECT_EQ(sql.getAllSQLs(DatabaseTypeSQLServer), "P1\nGO\nP2\nGO\n\nM1\n\nM3\nGO\n\nS\nGO\n\n");
    sql.clearSQLs();
    EXPECT_TRUE(sql.empty());
    EXPECT_EQ(sql.getAllSQLs(DatabaseTypeMySQL), "");
}

TEST(SQLBuffer, ListsTheMainStatementAsOneRecordOfItsFirstLinesObject) {
    int somewhere = 0;
    auto* object = reinterpret_cast<PWModelObject*>(&somewhere);
    std::vector<PWSQLQuery> statements;
    filledBuffer(object).getAllSQLsTo(statements, DatabaseTypeMySQL);
    // P1, P2, the joined main lines and S, which puts the main statement at index 2.
    ASSERT_EQ(statements.size(), 4U);
    EXPECT_EQ(statements[2].sql, "M1\n\nM3");
    EXPECT_EQ(statements[2].object, object);

    // A main part of nothing but an empty line gives no statement. The list is added to and not
    // cleared, so it stays at 4.
    PWSQL blank(0, ServerEditionOrdinary, "");
    blank.addSQL("");
    blank.getAllSQLsTo(statements, DatabaseTypeMySQL);
    EXPECT_EQ(statements.size(), 4U);
}

TEST(SQLBuffer, ParametersAreCopiedAndResetApartFromStatementsAndTarget) {
    const PWNameMap owners;
    PWSQL source(1, ServerEditionAzure, "other");
    source.withAutoIncrement = false;
    source.ownerDefaults = &owners;
    PWSQL target = filledBuffer();
    // A null target is allowed and ignored.
    source.copyParamsTo(nullptr);
    source.copyParamsTo(&target);
    EXPECT_FALSE(target.withAutoIncrement);
    // The pointer is copied and not the map, so the map must outlive the buffers that use it.
    EXPECT_EQ(target.ownerDefaults, &owners);

    target.resetParams();
    EXPECT_TRUE(target.withAutoIncrement);
    EXPECT_EQ(target.ownerDefaults, nullptr);
    EXPECT_EQ(target.defaultSchemaName, "shop");
    EXPECT_EQ(target.databaseVersion, 50700);
    EXPECT_FALSE(target.empty());
}

}  // namespace
