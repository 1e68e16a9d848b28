/*
 * Parses SELECT texts and checks which column and table references the analysis finds and in which
 * of its lists they land. One PWParserSelectSQL serves a whole test, so each parse has to replace
 * the results of the one before. Besides the lists by clause there is one that holds the
 * references in the order of the text, including those from GROUP BY, HAVING and ORDER BY.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plotweave/dialect/PWIdentifier.h"
#include "plotweave/model/view/PWParserSelectSQL.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SelectAnalysis : public testing::Test {
protected:
    void parse(const std::string& text, DatabaseType type = DatabaseTypePostgreSQL) {
        analysis.parseSQL(text, databaseTypeToParserServerType(type));
    }

    // Use this for lists that exist, as getParsedObjects() returns null for an unknown one and the
    // result is dereferenced here.
    std::vector<std::string> texts(PWParsedObjectList list) const {
        std::vector<std::string> result;
        for (const PWParsedObject* object : *analysis.getParsedObjects(list)) result.push_back(object->toString());
        return result;
    }

    PWParserSelectSQL analysis;
};

TEST_F(SelectAnalysis, SortsTheReferencesIntoTheirClausesInEveryDialect) {
    for (const DatabaseType type :
         {DatabaseTypeMySQL, DatabaseTypePostgreSQL, DatabaseTypeOracle, DatabaseTypeSQLite, DatabaseTypeSQLServer}) {
        SCOPED_TRACE(type);
        parse(
            "SELECT t.a x, SUM(b) AS total FROM s.t JOIN u y ON t.c = y.d JOIN v ON e = 1 "
            "WHERE (t.f) = 1 AND g > 2 GROUP BY h HAVING i > 0 ORDER BY j",
            type);
        EXPECT_THAT(texts(PWParsedObjectListFields), ElementsAre("t.a AS x", "SUM(b) AS total"));
        EXPECT_THAT(texts(PWParsedObjectListTables), ElementsAre("s.t", "u AS y", "v"));
        EXPECT_THAT(texts(PWParsedObjectListJoins), ElementsAre("t.c", "y.d", "e"));
        EXPECT_THAT(texts(PWParsedObjectListWhere), ElementsAre("t.f", "g"));
        // The order is that of the text and not of the clause lists, so the columns of the first
        // join come before table v.
        EXPECT_THAT(texts(PWParsedObjectListOrdered), ElementsAre("t.a AS x", "SUM(b) AS total", "s.t", "u AS y", "t.c",
                                                                  "y.d", "v", "e", "t.f", "g", "h", "i", "j"));
    }
}

TEST_F(SelectAnalysis, KeepsEachPartNormalisedAndAsWrittenWithItsPlace) {
    parse("  SELECT S.\"T\".Col FROM S.\"T\"");
    ASSERT_EQ(analysis.numberOfParsedObjects(PWParsedObjectListOrdered), 2);
    const PWParsedObject& column = *analysis.getParsedObjects(PWParsedObjectListFields)->front();
    EXPECT_EQ(analysis.selectOffset(), 2);
    // PostgreSQL folds unquoted names to lower case, so S and Col become s and col while the
    // quoted T stays.
    EXPECT_EQ(column.getSchemaName() + column.getTableName() + column.getFieldName(), "sTcol");
    EXPECT_EQ(column.getWholeTableName(), "\"T\"");
    EXPECT_EQ(column.getWholeTableQuote(), "\"");
    // Counted from SELECT and not from the start of the text: 7 characters for SELECT and its
    // space, then S and the dot, put the opening quote at 9. In the whole text it stands at 11,
    // which is selectOffset() more.
    EXPECT_EQ(column.getWholeTableStart(), 9);
    EXPECT_EQ(column.getWholeTableLength(), 3);

    const PWParsedObject& table = *analysis.getParsedObjects(PWParsedObjectListTables)->front();
    EXPECT_EQ(table.getSchemaName() + table.getTableName() + table.getFieldName(), "sT");
    EXPECT_EQ(table.getWholeFieldLength(), -1);
    EXPECT_EQ(analysis.indexOfObjectInParsedObjects(PWParsedObjectListOrdered, &table), 1);
    EXPECT_EQ(analysis.getParsedObjects(PWParsedObjectList{9}), nullptr);
}

TEST_F(SelectAnalysis, WhatIsNoSelectLeavesNothingOfTheLastAnalysis) {
    const std::pair<const char*, DatabaseType> cases[] = {
        {"", DatabaseTypeSQLite},
        {"CREATE TABLE t (a int)", DatabaseTypeSQLite},
        {"not SQL at all", DatabaseTypeSQLite},
        {"SELECT 'unfinished", DatabaseTypeSQLite},
        // A SELECT that the parser cannot read to its end, though it has read its first items.
        {"SELECT a.x, count(*) FILTER (WHERE a.y > 0) AS n FROM t a", DatabaseTypePostgreSQL},
        {"SELECT a.x, count(*) FILTER (WHERE a.y > 0) AS n FROM t a", DatabaseTypeSQLite},
    };
    for (const auto& [text, type] : cases) {
        // Fills the lists first, so that leftovers would show if the next text did not clear them.
        parse("SELECT a FROM t WHERE b = 1", type);
        parse(text, type);
        for (int list = PWParsedObjectListFields; list <= PWParsedObjectListOrdered; ++list) {
            EXPECT_THAT(texts(PWParsedObjectList(list)), IsEmpty()) << text << ", list " << list;
        }
    }
}

}  // namespace
