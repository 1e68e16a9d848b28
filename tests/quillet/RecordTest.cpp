// Accessors, tree walks, and what only a direct caller of the builders and utilities can reach.

#include <array>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

#include "ParserTest.h"

namespace {

using Record = ParserTest;

// The token borrows the characters, so the text must outlive it. The length leaves out the
// terminator.
QuilletToken token(const char* text) {
    return {text, static_cast<uint32_t>(std::strlen(text))};
}

// Takes over a string allocated with malloc: it is copied before it is freed, and null comes back
// as "-".
std::string taken(char* text) {
    std::string copy = shown(text);
    std::free(text);
    return copy;
}

// The forms are the normalised name, the name as written, and the start, length and quote of the
// latter.
TEST_F(Record, ANamePartHasFiveForms) {
    const Parsed parsed = parse(QuilletDialectOracle, "/**/ SELECT Hr.\"a\"\"B\".Col, \"t\".*, 1 FROM Hr.Tab \"x\"");
    const QSelectStmt* select = parsed.select();
    const QSelectCol* column = quillet_select_column_at(select, 0);
    // The outer quotes go and the doubled inner quote becomes one, while the case stays because
    // the name is quoted.
    EXPECT_STREQ(quillet_select_column_parent2(column), "a\"B");
    EXPECT_STREQ(quillet_select_column_formatted_parent2(column), "\"a\"\"B\"");
    EXPECT_EQ(quillet_select_column_formatted_parent2_start(select, column), 10U);
    EXPECT_EQ(quillet_select_column_formatted_parent2_length(column), 6U);
    EXPECT_STREQ(quillet_select_column_formatted_parent2_quote(column), "\"");
    EXPECT_STREQ(quillet_select_column_name(column), "COL");
    EXPECT_EQ(quillet_select_column_formatted_name_quote(column), nullptr);
    // A missing alias has no start, which must differ from 0, a real position.
    EXPECT_EQ(quillet_select_column_formatted_alias_start(select, column), QUILLET_NO_START);

    const QSelectCol* star = quillet_select_column_at(select, 1);
    EXPECT_STREQ(quillet_select_column_complex(star), "\"t\".*");
    // The first item fills 7 to 19, and a comma and a blank follow, so this one begins at 22.
    EXPECT_EQ(quillet_select_column_complex_start(select, star), 22U);
    EXPECT_EQ(quillet_select_number_of_columns(select), 3U);

    const QSelectTab* table = quillet_select_tab_first(select);
    EXPECT_STREQ(quillet_select_tab_parent(table), "HR");
    EXPECT_STREQ(quillet_select_tab_alias(table), "x");
    // The complex text of a table stops before its alias.
    EXPECT_STREQ(quillet_select_tab_complex(table), "Hr.Tab");
}

/// An offset of 0 is the SELECT keyword itself, so a start without a record to read says so apart from any offset.
TEST_F(Record, EveryStartOfAMissingRecordIsNoStart) {
    const Parsed parsed = parse(QuilletDialectPostgreSQL, "SELECT t.a AS x FROM s.t AS y WHERE t.a = 1");
    const QSelectStmt* select = parsed.select();
    // Generic in both arguments, so one body serves columns, tables and expressions, whose
    // functions have different signatures.
    const auto expectNoStartWithoutARecord = [&](auto starts, const auto* item) {
        // With a null item the second check below would merely repeat the first, so the test stops
        // here instead.
        ASSERT_NE(item, nullptr);
        for (const auto start : starts) {
            EXPECT_EQ(start(nullptr, nullptr), QUILLET_NO_START);
            EXPECT_EQ(start(nullptr, item), QUILLET_NO_START);
            EXPECT_EQ(start(select, nullptr), QUILLET_NO_START);
        }
    };
    using ColumnStart = uint32_t (*)(const QSelectStmt*, const QSelectCol*);
    expectNoStartWithoutARecord(
        std::array<ColumnStart, 6>{
            quillet_select_column_complex_start, quillet_select_column_formatted_parent0_start,
            quillet_select_column_formatted_parent1_start, quillet_select_column_formatted_parent2_start,
            quillet_select_column_formatted_name_start, quillet_select_column_formatted_alias_start},
        quillet_select_column_at(select, 0));
    using TableStart = uint32_t (*)(const QSelectStmt*, const QSelectTab*);
    expectNoStartWithoutARecord(
        std::array<TableStart, 6>{quillet_select_tab_complex_start, quillet_select_tab_formatted_parent0_start,
                                  quillet_select_tab_formatted_parent1_start, quillet_select_tab_formatted_parent_start,
                                  quillet_select_tab_formatted_name_start, quillet_select_tab_formatted_alias_start},
        quillet_select_tab_first(select));
    using ExpressionStart = uint32_t (*)(const QSelectStmt*, const QExpr*);
    // The root of the condition is the comparison, so the walk first goes down to the leaf t.a,
    // which has a name to locate.
    expectNoStartWithoutARecord(
        std::array<ExpressionStart, 4>{quillet_expr_complex_start, quillet_expr_formatted_parent1_start,
                                       quillet_expr_formatted_parent2_start, quillet_expr_formatted_name_start},
        quillet_expr_first(quillet_select_where_expr(select)));
    // A marker's start counts from the start of the text, and is 0 without a marker like its length.
    EXPECT_EQ(quillet_quorbel_param_start(nullptr), 0U);
}

TEST_F(Record, ClausesKeepTheirTexts) {
    const Parsed parsed = parse(QuilletDialectMySQL,
                                "SELECT 1 WHERE (a) GROUP BY b, c WITH ROLLUP HAVING d=1 ORDER BY e DESC LIMIT 1, 2");
    // These strings differ in what they keep: WHERE, GROUP BY and HAVING lose their keywords, and
    // GROUP BY also loses WITH ROLLUP, but ORDER BY and LIMIT keep theirs. The parts below keep
    // all of it, along with the blank before the next clause.
    EXPECT_STREQ(quillet_select_where_string(parsed.select()), "(a)");
    EXPECT_STREQ(quillet_select_group_by_string(parsed.select()), "b, c");
    EXPECT_STREQ(quillet_select_having_string(parsed.select()), "d=1");
    EXPECT_STREQ(quillet_select_order_by_string(parsed.select()), "ORDER BY e DESC");
    EXPECT_STREQ(quillet_select_limit_string(parsed.select()), "LIMIT 1, 2");
    // Reading the parts must leave the handle as it was, so a second call has to give the same
    // result.
    for (int cut = 0; cut < 2; ++cut) {
        EXPECT_EQ(parsed.parts(),
                  "SELECT 1 |WHERE (a) |GROUP BY b, c WITH ROLLUP |HAVING d=1 |ORDER BY e DESC |LIMIT 1, 2");
    }
}

TEST_F(Record, TheJoinTreeIsWalkedInTextOrder) {
    const Parsed parsed = parse(QuilletDialectSQLite, "SELECT * FROM a JOIN b ON x JOIN ((c) JOIN d ON y) ON z");
    const QSelectStmt* select = parsed.select();
    // The index counts named tables in text order, a to d as 0 to 3. The count of 5 checked below
    // is therefore not an upper bound for it.
    const auto at = [select](uint32_t index) { return quillet_select_tab_at(select, index); };
    EXPECT_EQ(quillet_select_number_of_tables(select), 5U) << "the parentheses around c count";
    EXPECT_STREQ(quillet_select_tab_name(at(3)), "d");
    EXPECT_EQ(at(4), nullptr);
    // Finds the condition of the join at which the two tables meet. a and b meet at ON x, while d
    // and b meet at the outer join, ON z, although d is passed as the left one.
    EXPECT_EQ(describe(quillet_select_tab_on_expr_lr(at(0), at(1))), "x");
    EXPECT_EQ(describe(quillet_select_tab_on_expr_lr(at(3), at(1))), "z");
    EXPECT_STREQ(quillet_select_tab_complex(quillet_select_tab_parent_tab(at(3))), "(c) JOIN d ON y");
    // The table before c is b, although a parenthesis opens between them.
    EXPECT_EQ(get_prev_tab_in_parent(at(2)), at(1));
    EXPECT_EQ(get_prev_tab_in_parent(at(0)), nullptr);
    // c stands within its own pair and the pair around the inner join.
    EXPECT_EQ(quillet_select_tab_inside_number_of_parens(at(2)), 2U);
    // The level fits the pairs shared with the table before: c shares none with b, and d shares
    // the outer pair with c.
    EXPECT_EQ(quillet_select_tab_parens_level(at(2)), 0U);
    EXPECT_EQ(quillet_select_tab_parens_level(at(3)), 1U);
}

// After each leaf come the number of pairs around it and its level, the pairs it shares with the
// leaf before. In "((a = b) OR (c = d))" all four stand in two pairs; b shares both with a, c
// shares the outer one with b, and d shares both with c, which gives 0, 2, 1, 2.
TEST_F(Record, LeavesKnowTheirParentheses) {
    expectEach(QuilletDialectSQLite,
               {
                   {"SELECT 1 WHERE a AND (b OR c) AND d", "a00 b10 c11 d00 "},
                   {"SELECT 1 WHERE ((a = b) OR (c = d))", "a20 b22 c21 d22 "},
                   {"SELECT 1 WHERE a = (b) AND c", "a00 b10 "},
               },
               [](const Parsed& parsed) {
                   std::string text;
                   for (auto* leaf = quillet_expr_first(quillet_select_where_expr(parsed.select())); leaf;
                        leaf = quillet_expr_next(leaf)) {
                       text += quillet_expr_complex(leaf) + std::to_string(quillet_expr_inside_number_of_parens(leaf)) +
                               std::to_string(quillet_expr_parens_level(leaf)) + " ";
                   }
                   return text;
               });
}

// Deleting a record also takes the ones chained after it. Removing the second SELECT therefore
// moves the description from [$c] back to [$a], not to a remaining third.
TEST_F(Record, DeletedRecordsLeaveTheHandle) {
    const Parsed parsed = parse(QuilletDialectSQLite, "SELECT [$a] UNION SELECT [$b] UNION SELECT [$c]");
    QuilletHandle* handle = parsed.handle();
    EXPECT_EQ(parsed.description(), "[$c]");
    QuilletDeleteSelect(handle, handle->selects->next);
    EXPECT_EQ(parsed.description(), "[$a]");
    QuilletDeleteSelect(handle, handle->selects);
    EXPECT_EQ(parsed.select(), nullptr);

    // The same holds for markers: deleting the second of three leaves one, adding one makes two,
    // and deleting the head empties the list. The added marker gets index 1, so it goes to the
    // end.
    QuilletDeleteQorParam(handle, quillet_quorbel_param_at(handle, 1));
    QuilletAddQorParam(handle, 40, 2);
    EXPECT_EQ(quillet_number_of_quorbel_param(handle), 2U);
    EXPECT_EQ(quillet_quorbel_param_start(quillet_quorbel_param_at(handle, 1)), 40U);
    QuilletDeleteQorParam(handle, handle->params);
    EXPECT_EQ(quillet_number_of_quorbel_param(handle), 0U);
}

// The second value of each pair is the name expected on the right side of the table, with "-" for
// null; the dialects differ here, while the expression comes out alike for both.
TEST_F(Record, BuildersSupplyAMissingRightSide) {
    const QuilletToken name = token("n");
    for (const auto& [dialect, tableName] : {std::pair{QuilletDialectSQLite, "n"}, {QuilletDialectMySQL, "-"}}) {
        const Parsed parsed(dialect, "");
        QuilletHandle* handle = parsed.handle();
        QSelectTab* tables = nullptr;
        QExpr* expr = nullptr;
        // The first round has nothing on its left and makes a single record. The second passes
        // that record as the left side, which calls for a right side to be created.
        for (int i = 0; i < 2; ++i) {
            tables = QuilletAddSelectTab(handle, tables, nullptr, nullptr, &name, nullptr, &name, nullptr, nullptr);
            expr = QuilletAddExpr(handle, expr, nullptr, nullptr, nullptr, nullptr, &name, &name);
        }
        EXPECT_EQ(shown(tables->right->name), tableName);
        // The joined expression has no name of its own, and its new right side carries it.
        EXPECT_EQ(shown(expr->name) + shown(expr->right->name), "-n");

        QSelectCol* column = QuilletAddSelectCol(handle, nullptr, nullptr, &name, nullptr, &name, expr);
        QuilletSetSelectGroupByFunc(handle, column, &name);
        EXPECT_STREQ(quillet_select_column_func(column), "n");
        _QuilletDeleteSelectCol(handle, column);
        const QSelectStmt* select =
            QuilletSelect(handle, 0, column, tables, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(quillet_select_column_complex_start(select, column), QUILLET_NO_START);
        EXPECT_EQ(parsed.parts(), "");
    }
}

// The value after the last accepted dialect and a null text both give a null handle. The accessors
// pass null on, so they can be nested without a check at each step, and freeing null has to return
// quietly.
TEST(Handle, RefusesWhatItCannotParse) {
    EXPECT_EQ(quillet_create(QuilletDialectMariaDB + 1, "SELECT 1", 0), nullptr);
    EXPECT_EQ(quillet_create_lex(QuilletDialectSQLite, nullptr, 0), nullptr);
    EXPECT_EQ(quillet_select_tab_name(quillet_select_tab_first(quillet_select(nullptr))), nullptr);
    EXPECT_EQ(quillet_expr_formatted_name_start(nullptr, nullptr), QUILLET_NO_START);
    quillet_free(nullptr);
}

// The text "^" already fails to parse, so the message added here is the second error. The return
// value is the full length of 600, although just the first 510 characters are kept.
TEST(Handle, KeepsTheStartOfTheLastMessage) {
    const Parsed parsed(QuilletDialectSQLite, "^");
    const std::string text(600, 'x');
    EXPECT_EQ(QuilletErrorMsg(parsed.handle(), "%s", text.c_str()), 600);
    EXPECT_EQ(quillet_last_error_msg(parsed.handle()), text.substr(0, 510));
    EXPECT_EQ(quillet_number_of_error(parsed.handle()), 2U);
}

// Case folding touches ASCII letters and leaves the bytes of accented ones alone. A quoted name
// ends at its closing quote, so "'A' b" gives "A", and an unclosed one runs to the end. In
// brackets a doubled "]" stands for one, while "[" is literal. An empty token gives null.
TEST(Names, AreNormalisedAndComparedByDialect) {
    for (const auto& [dialect, written, name, ignoresCase] : {
             std::tuple{QuilletDialectOracle, "aB\xc3\xa9", "AB\xc3\xa9", false},
             {QuilletDialectPostgreSQL, "aB\xc3\x89", "ab\xc3\x89", false},
             {QuilletDialectPostgreSQL, "'A' b", "A", false},
             {QuilletDialectMySQL, "`a``B`", "a`B", false},
             {QuilletDialectMariaDB, "\"open", "open", true},
             {QuilletDialectMSSQL, "[a[]]b]", "a[]b", true},
             {QuilletDialectSQLite, "", "-", true},
         }) {
        const Parsed parsed(dialect, "");
        const QuilletToken text = token(written);
        EXPECT_EQ(taken(QuilletGetNameFromToken(parsed.handle(), &text)), name);
        // Checked before the setting below is changed, since that setting makes the MySQL
        // comparison ignore case too.
        EXPECT_EQ(QuilletNameCmp(parsed.handle(), "ab", "AB") == 0, ignoresCase) << written;
        quillet_set_mysql_lower_case_table_names(parsed.handle(), 1);
        // The limit of 2 leaves the differing third characters out of the comparison.
        EXPECT_EQ(QuilletNameNCmp(parsed.handle(), "abc", "ABd", 2) == 0, ignoresCase || dialect == QuilletDialectMySQL)
            << written;
    }
    // The result is the distance between the folded letters, not just a sign; without folding, 'a'
    // and 'C' would give 30.
    EXPECT_EQ(QuilletStrICmp("a", "C"), -2);
}

// An empty token and a null pointer both count as absent and leave no stray blank behind. If
// nothing remains, the result is null rather than an empty string.
TEST(Tokens, AreJoinedWithoutTheAbsentOnes) {
    const QuilletToken a = token("a");
    const QuilletToken none{};
    EXPECT_EQ(taken(QuilletGetCombinedTokens(&a, &none, nullptr, &a)), "a a");
    EXPECT_EQ(taken(QuilletGetCombinedTokensNoSpaces(&a, &none, nullptr, &a)), "aa");
    EXPECT_EQ(taken(QuilletGetCombinedTokens(&none, nullptr, nullptr, nullptr)), "-");
}

}  // namespace
