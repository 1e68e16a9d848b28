// What all dialects share.

#include <tuple>

#include "ParserTest.h"

namespace {

// Each test body runs once for each entry of kDialects, so a case added here must give one and the
// same result in all of them.
class Select : public ParserTest, public testing::WithParamInterface<QuilletDialect> {};

INSTANTIATE_TEST_SUITE_P(Dialects, Select, testing::ValuesIn(kDialects));

// In the expected text, braces hold an operator with its two operands, square brackets a list, and
// angle brackets an expression that was kept as plain text. That is why Sum(t.x) turns into
// Sum[t.x] while count(DISTINCT a) stays whole. An exclamation mark starts an error message, which
// can follow a statement that was already built.
TEST_P(Select, BuildsItsRecords) {
    // Unfinished input still has to give a record: "t." yields the column t, and a JOIN without a
    // right side gets the empty operand <>. In a chain of UNION, EXCEPT and INTERSECT the record
    // is that of the last SELECT, here "b FROM u".
    expectSelects(
        GetParam(),
        {
            {"select 1", "<1>"},
            {"SELECT DISTINCT a AS x, b y, t.*, *, s.t.c FROM s.t AS u;",
             "DISTINCT a AS x, b AS y, t.*, *, s.t.c FROM s.t AS u"},
            {"SELECT ALL a FROM t WHERE a > 1 GROUP BY a, b HAVING count(*) > 1 ORDER BY a DESC, b ASC LIMIT 5 OFFSET "
             "10",
             "a FROM t WHERE {a > <1>} GROUP a, b HAVING {count[<*>] > <1>} ORDER a DESC, b LIMIT 5 OFFSET 10"},
            {"SELECT Sum(t.x), MAX(a+1), count(DISTINCT a), count(a, b), upper(a), f()",
             "Sum[t.x], MAX[<a+1>], <count(DISTINCT a)>, <count(a, b)>, <upper(a)>, <f()>"},
            {"SELECT * FROM a, b LEFT  OUTER JOIN c ON x = y", "* FROM {{a , b} LEFT OUTER JOIN c ON {x = y}}"},
            {"SELECT * FROM a JOIN (b CROSS JOIN c) z ON 1", "* FROM {a JOIN ({b CROSS JOIN c}) ON <1>}"},
            {"SELECT * FROM (SELECT a FROM t) AS x", "* FROM <(SELECT a FROM t)> AS x"},
            {"SELECT a FROM t UNION SELECT 1 EXCEPT SELECT c FROM v INTERSECT SELECT 2 UNION ALL SELECT b FROM u",
             "b FROM u"},
            {"SELECT a IS DISTINCT FROM b AS d, a IS NOT DISTINCT FROM b FROM t WHERE a IS DISTINCT FROM 1",
             "{a IS DISTINCT FROM b} AS d, {a IS NOT DISTINCT FROM b} FROM t WHERE {a IS DISTINCT FROM <1>}"},
            {"SELECT /* note */ a -- note\n FROM t", "a FROM t"},
            {"SELECT t. FROM u", "t FROM u"},
            {"SELECT s.t. FROM u", "s.t FROM u"},
            {"SELECT a FROM t JOIN", "a FROM {t JOIN <>}"},
            {"SELECT a FROM t WHERE b = 1 )", "a FROM t WHERE {b = <1>}!near \")\": syntax error"},
            {"SELECT 'a", "!unrecognized token: \"'a\""},
        });
}

// The braces make precedence visible. In a & b + c * d || e - f the operator || binds first, then
// *, then + and - from left to right, and & last.
TEST_P(Select, BuildsExpressionTrees) {
    // BETWEEN takes the first AND for itself, so in a NOT BETWEEN 1 AND b AND c only the second
    // AND joins conditions. IS NULL has an empty right operand, whereas NOTNULL and NOT NULL are
    // kept as one text. ESCAPE leaves no trace in the tree.
    expectConditions(
        GetParam(),
        {
            {"a OR b AND c OR d", "{{a OR {b AND c}} OR d}"},
            {"a = b > c AND a > b <> c", "{{a = {b > c}} AND {{a > b} <> c}}"},
            {"a & b + c * d || e - f", "{a & {{b + {c * {d || e}}} - f}}"},
            {"(a OR b) AND ((c))", "{({a OR b}) AND ((c))}"},
            {"NOT a = b AND -a * b", "{<NOT a = b> AND {<-a> * b}}"},
            {"a NOT BETWEEN 1 AND b AND c", "{{a NOT BETWEEN [<1>, b]} AND c}"},
            {"a IN (1, b) OR a not in (SELECT 1) OR a IN s.t",
             "{{{a IN [<1>, b]} OR {a not in <(SELECT 1)>}} OR {a IN s.t}}"},
            {"a IS NULL OR a is not null OR a IS NOT b", "{{{a IS NULL <>} OR {a is not null <>}} OR {a IS NOT b}}"},
            {"a IS DISTINCT FROM b OR a is not distinct from b + 1 AND c",
             "{{a IS DISTINCT FROM b} OR {{a is not distinct from {b + <1>}} AND c}}"},
            {"a NOTNULL OR a NOT NULL", "{<a NOTNULL> OR <a NOT NULL>}"},
            {"a NOT LIKE b + 'x' ESCAPE '!'", "{a NOT LIKE {b + <'x'>}}"},
            {"a || b COLLATE c", "{a || b COLLATE c}"},
            {"CASE a WHEN 1 THEN b WHEN 2 THEN c ELSE d END = e",
             "{<CASE a WHEN 1 THEN b WHEN 2 THEN c ELSE d END> = e}"},
            {"EXISTS (SELECT 1 FROM t) AND (SELECT 2)", "{<EXISTS (SELECT 1 FROM t)> AND <(SELECT 2)>}"},
            {"CAST(a AS decimal(10, 2))", "<CAST(a AS decimal(10, 2))> of a"},
        });
}

// The bar marks the cuts. Blanks and comments after a clause stay with that clause, while outer
// blanks and the closing semicolon are dropped. Words such as JOIN, USING, AS and ESCAPE start no
// part, and a lone semicolon yields none.
TEST_P(Select, IsCutIntoWholeClauses) {
    expectParts(GetParam(),
                {
                    {" SELECT a FROM t WHERE b GROUP BY c HAVING d ORDER BY e DESC LIMIT 1 ; ",
                     "SELECT a |FROM t |WHERE b |GROUP BY c |HAVING d |ORDER BY e DESC |LIMIT 1"},
                    {"SELECT a FROM t WHERE b /* c */ ORDER BY e", "SELECT a |FROM t |WHERE b /* c */ |ORDER BY e"},
                    {"SELECT x.a FROM t AS x", "SELECT x.a |FROM t AS x"},
                    {"SELECT x.a FROM (SELECT 1) x", "SELECT x.a |FROM (SELECT 1) x"},
                    {"SELECT a FROM t JOIN u y USING (k)", "SELECT a |FROM t JOIN u y USING (k)"},
                    {"SELECT CAST(a AS text)", "SELECT CAST(a AS text)"},
                    {"SELECT a WHERE a LIKE 'x' ESCAPE '!'", "SELECT a |WHERE a LIKE 'x' ESCAPE '!'"},
                    {";", ""},
                });
}

// The result is the last statement read. Three statements with a closing semicolon still give the
// third, but with a fourth one behind them the second is the result.
TEST_P(Select, StopsAtTheSemicolonAfterTwoStatements) {
    expectSelects(GetParam(), {
                                  {"SELECT 1;SELECT 2", "<2>"},
                                  {"SELECT 1; SELECT 2; SELECT 3;", "<3>"},
                                  {"SELECT 1; SELECT 2; SELECT 3; SELECT 4", "<2>"},
                              });
    // The first entry has to spell out std::tuple, because the element type of the list is deduced
    // from it and the plain braces after it are converted. Neither a subquery nor a second
    // semicolon makes several statements, and a text with only a comment is no error.
    for (const auto& [sql, kind, several] : {std::tuple{" -- nothing", QuilletStatementNone, 0},
                                             {"SELECT (SELECT 1);;", QuilletStatementSelect, 0},
                                             {"SELECT 1; SELECT 2", QuilletStatementSelect, 1}}) {
        const Parsed parsed = parse(GetParam(), sql);
        EXPECT_EQ(quillet_number_of_error(parsed.handle()), 0U) << sql;
        EXPECT_EQ(quillet_last_stmt_type(parsed.handle()), kind) << sql;
        EXPECT_EQ(quillet_is_multi_stmts(parsed.handle()), several) << sql;
    }
}

// A marker inside a string literal does not count, nor does a bracket without the dollar sign. The
// illegal byte and the unclosed string must not stop the search or raise an error in this mode.
TEST_P(Select, FindsParameterMarkersWithoutParsing) {
    const Parsed parsed = parse(GetParam(), "SELECT [$p1], '[$no]' \x7f [a] [$second] 'open", QuilletModeTokensOnly);
    EXPECT_EQ(parsed.description(), "");
    ASSERT_EQ(quillet_number_of_quorbel_param(parsed.handle()), 2U);
    const QQorParam* second = quillet_quorbel_param_at(parsed.handle(), 1);
    // The start is an offset into the parsed text, and the length includes both brackets.
    EXPECT_EQ(
        std::string_view(parsed.text() + quillet_quorbel_param_start(second), quillet_quorbel_param_length(second)),
        "[$second]");
    // Indexes count from zero, so with two markers 2 is the first one past the end.
    EXPECT_EQ(quillet_quorbel_param_at(parsed.handle(), 2), nullptr);
}

std::string repeated(std::string_view text) {
    constexpr int kCount = 100'000;
    std::string result;
    for (int i = 0; i < kCount; ++i) result += text;
    return result;
}

// The text holds 400,000 opening brackets in 1.2 million characters. Looking for the closing one
// from each bracket to the end of the text would read some 240 billion characters.
TEST_P(Select, FindsNoMarkerInManyUnclosedOnes) {
    const Parsed parsed(GetParam(), "[$closed] " + repeated("[$a[$b[$c[$d"), QuilletModeTokensOnly);
    EXPECT_EQ(quillet_number_of_quorbel_param(parsed.handle()), 1U);
}

// Three shapes strain different things: depth of parentheses, a long chain of operators, and a
// long list. Parentheses may exhaust the parser's stack, but this has to come back as an error
// message, while the other two must be parsed in full.
TEST_P(Select, SurvivesHugeStatements) {
    const std::string nested = "SELECT a, " + repeated("(") + "1" + repeated(")");
    const std::string chain = "SELECT 1 WHERE " + repeated("a OR ") + "z";
    const std::string list = "SELECT 1 WHERE a IN (" + repeated("1,") + "2)";
    for (const std::string& sql : {nested, chain, list}) {
        EXPECT_EQ(Parsed(GetParam(), sql, QuilletModeTokensOnly).description(), "");
        EXPECT_EQ(Parsed(GetParam(), sql, QuilletModeAny).select(), nullptr);
    }
    EXPECT_EQ(Parsed(GetParam(), nested).description(), "!parser stack overflow");
    EXPECT_TRUE(Parsed(GetParam(), list).description().ends_with("<1>, <2>]}"));

    const Parsed parsed(GetParam(), chain);
    std::string names;
    // The tree of an OR chain leans to the left, so it is about 100,000 levels deep. Stepping from
    // leaf to leaf visits the names in the order of the text.
    for (auto* leaf = quillet_expr_first(quillet_select_where_expr(parsed.select())); leaf;
         leaf = quillet_expr_next(leaf))
        names += quillet_expr_formatted_name(leaf);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 100,001
    // characters.
    EXPECT_TRUE(names == repeated("a") + "z");
}

// Each comma adds a join around all tables before it, so the join texts grow by two characters at
// a time. For 100,000 joins they would add up to about 10 billion characters, hence the field must
// stay null until the function is asked for the text.
TEST_P(Select, MakesTheTextOfAJoinOnRequest) {
    const Parsed nested = parse(GetParam(), "SELECT * FROM a x JOIN (b, c y) ON 1");
    const QSelectTab* root = quillet_select_tab(nested.select());
    ASSERT_EQ(root->complex, nullptr) << "the texts of all joins of the list below would take 10 GB";
    EXPECT_STREQ(quillet_select_tab_complex(root), "a x JOIN (b, c y) ON 1");

    const std::string tables = repeated("t,") + "u";
    const Parsed parsed(GetParam(), "SELECT * FROM " + tables);
    EXPECT_TRUE(quillet_select_tab_complex(quillet_select_tab(parsed.select())) == tables);
}

}  // namespace
