// Each dialect's own forms of SELECT.

#include "ParserTest.h"

namespace {

using Dialect = ParserTest;

// In the expected text, braces show how operands and joins are grouped, angle brackets hold an
// expression kept as written, and AS marks an alias, whether or not the query spelled it out.
TEST_F(Dialect, SQLite) {
    // LIMIT 10, 5 puts the offset first, hence LIMIT 5 OFFSET 10. USING turns into equalities
    // joined by AND, with the left column qualified by its table when there is a single one; after
    // a, b it stays a bare k. INDEXED BY leaves no trace, and a comma before FROM is tolerated.
    expectSelects(QuilletDialectSQLite,
                  {
                      {"SELECT key, `b`, [c], ?1, :n, #2, x'0a' FROM t x INDEXED BY i LIMIT 10, 5",
                       "key, `b`, [c], <?1>, <:n>, <#2>, <x'0a'> FROM t AS x LIMIT 5 OFFSET 10"},
                      {"SELECT * FROM s.a x JOIN b USING (k, l, m)",
                       "* FROM {s.a AS x JOIN b ON {{{s.a.k = b.k} AND {s.a.l = b.l}} AND {s.a.m = b.m}}}"},
                      {"SELECT * FROM a, b NATURAL LEFT OUTER JOIN c USING (k)",
                       "* FROM {{a , b} NATURAL LEFT OUTER JOIN c ON {k = c.k}}"},
                      {"EXPLAIN QUERY PLAN SELECT a, FROM (t) ON 1", "a FROM (t)"},
                  });
    // Operators here group from the left, so a LIKE b = c compares the result of LIKE with c. A
    // missing right operand gives an empty expression instead of an error.
    expectConditions(QuilletDialectSQLite, {
                                               {"a LIKE b = c", "{{a LIKE b} = c}"},
                                               {"a GLOB b > c", "{{a GLOB b} > c}"},
                                               {"a =", "{a = <>}"},
                                           });
}

TEST_F(Dialect, MySQL) {
    // Both dialects must give the same result for every row.
    for (const QuilletDialect dialect : {QuilletDialectMySQL, QuilletDialectMariaDB}) {
        // Comments, including the versioned kind, and select modifiers such as HIGH_PRIORITY
        // vanish, while DISTINCTROW stays. A cast is kept as text but still names the column
        // inside it, shown as "of a". FROM DUAL yields an empty source. For DIV, the text before
        // the exclamation mark is what had been read when the error came.
        expectSelects(
            dialect,
            {
                {"SELECT DISTINCTROW /*!40101 SQL_NO_CACHE */ HIGH_PRIORITY s.t.*, comment, end # note",
                 "DISTINCTROW s.t.*, comment, end"},
                {"SELECT 'C:\\\\', _utf8'x', 0b1, TRUE, INTERVAL 1 DAY_HOUR, left(a, 1), s.f(1), (1, 2)",
                 "<'C:\\\\'>, <_utf8'x'>, <0b1>, <TRUE>, <INTERVAL 1 DAY_HOUR>, <left(a, 1)>, <s.f(1)>, <(1, 2)>"},
                {"SELECT CAST(a AS CHAR(2) CHARACTER SET utf8), CAST(b AS UNSIGNED INTEGER)",
                 "<CAST(a AS CHAR(2) CHARACTER SET utf8)> of a, <CAST(b AS UNSIGNED INTEGER)> of b"},
                {"SELECT a FROM t x STRAIGHT_JOIN u USE INDEX (i) IGNORE KEY FOR ORDER BY (j, k) LIMIT 5, 10",
                 "a FROM {t AS x STRAIGHT_JOIN u} LIMIT 10 OFFSET 5"},
                {"SELECT a FROM t x NOT INDEXED", "a FROM t"},
                {"SELECT a, FROM t", "a FROM t"},
                {"SELECT 1 FROM DUAL WHERE a = 1", "<1> FROM <>"},
                {"SELECT a DIV b", "a!near \"DIV\": syntax error"},
            });
    }
    // The bar separates the clauses a query is cut into. Index hints stay with FROM and WITH
    // ROLLUP with GROUP BY, whereas locking, PROCEDURE and INTO OUTFILE with all its options are
    // cut away. The space before a removed clause remains, as in "FROM t ".
    expectParts(QuilletDialectMySQL, {
                                         {"SELECT a FROM t x FORCE INDEX (i)", "SELECT a |FROM t x FORCE INDEX (i)"},
                                         {"SELECT a GROUP BY a WITH ROLLUP", "SELECT a |GROUP BY a WITH ROLLUP"},
                                         {"SELECT a FROM t FOR UPDATE", "SELECT a |FROM t "},
                                         {"SELECT a FROM t PROCEDURE p() LOCK IN SHARE MODE", "SELECT a |FROM t "},
                                         {"SELECT a INTO OUTFILE 'f'", "SELECT a "},
                                         {"SELECT a INTO OUTFILE 'f' CHARACTER SET c FIELDS TERMINATED BY ',' "
                                          "OPTIONALLY ENCLOSED BY '\"' LINES STARTING BY 'x'",
                                          "SELECT a "},
                                     });
}

TEST_F(Dialect, PostgreSQL) {
    // DISTINCT ON loses its column list, and USING > is read as descending order. The comma before
    // FROM is treated differently here than in the other dialects: it yields an empty column with
    // the alias t and no source. A dollar sign inside brackets stops the parser before any column
    // is read, so nothing precedes the error.
    expectSelects(QuilletDialectPostgreSQL,
                  {
                      {"SELECT DISTINCT ON (a) a, b FROM ONLY s.t x ORDER BY a DESC NULLS LAST, b USING >, c NULLS "
                       "FIRST LIMIT ALL OFFSET 5 ROWS",
                       "DISTINCT a, b FROM s.t AS x ORDER a DESC NULLS LAST, b DESC, c NULLS FIRST LIMIT all OFFSET 5"},
                      {"SELECT t.c[1], a[1:2][i], ARRAY[1, 2], $x$a;b$x$, count(t.*)",
                       "<t.c[1]>, <a[1:2][i]>, <ARRAY[1, 2]>, <$x$a;b$x$>, count[t.*]"},
                      {"SELECT a FROM t WINDOW w AS (ROWS UNBOUNDED PRECEDING, ORDER BY c, d)", "a FROM t"},
                      {"SELECT a, FROM t", "a, <> AS t"},
                      {"SELECT [$p1]", "!unrecognized token: \"$\""},
                  });
    // Comparisons group from the right: a = b = c becomes a = {b = c}, and LIKE takes in a
    // following OR as part of its right side. AND and OR otherwise group as usual, with AND first.
    // The last row ranks the special operators: ->> and <-> bind tighter than = and <, && tighter
    // than AND, and <@ looser than +.
    expectConditions(QuilletDialectPostgreSQL, {
                                                   {"a::numeric(10, 2) + b::timestamp with time zone",
                                                    "{<a::numeric(10, 2)> of a + <b::timestamp with time zone> of b}"},
                                                   {"x LIKE y OR z", "{x LIKE {y OR z}}"},
                                                   {"a = b LIKE c", "{a = {b LIKE c}}"},
                                                   {"a = b = c < d < e", "{a = {b = {c < {d < e}}}}"},
                                                   {"a = ANY (b)", "{a = <ANY (b)>}"},
                                                   // As the server writes them back in a view.
                                                   {"a = true AND b IS NOT FALSE OR c IS TRUE",
                                                    "{{{a = <true>} AND {b IS NOT <FALSE>}} OR {c IS <TRUE>}}"},
                                                   {"a->>'k' = b AND c && d OR e <-> f < 1 AND x <@ y + 1",
                                                    "{{{{a ->> <'k'>} = b} AND {c && d}} OR {{{e <-> f} < <1>} AND "
                                                    "{x <@ {y + <1>}}}}"},
                                               });
    // WINDOW, FETCH and a row lock all remain part of the FROM clause here, unlike the MySQL lock,
    // and the trailing space of the query is dropped.
    expectParts(QuilletDialectPostgreSQL, {
                                              {"SELECT a FROM t WINDOW w AS (PARTITION BY b, c) ",
                                               "SELECT a |FROM t WINDOW w AS (PARTITION BY b, c)"},
                                              {"SELECT a FROM t FETCH FIRST 3 ROWS ONLY FOR UPDATE OF t u NOWAIT ",
                                               "SELECT a |FROM t FETCH FIRST 3 ROWS ONLY FOR UPDATE OF t u NOWAIT"},
                                          });
}

TEST_F(Dialect, Oracle) {
    // DUAL stays as a source, kept as text, where MySQL leaves it empty. The quoted literal shows
    // that a bracket inside does not end it; the end is a bracket directly followed by a quote.
    // Remote and partitioned tables are kept as text with their alias, while PARTITION BY after a
    // table is dropped together with that alias.
    expectSelects(
        QuilletDialectOracle,
        {
            {"SELECT SYSDATE, DATE '2020-01-01', INTERVAL '1' DAY(2) TO SECOND, q'[a]b]', type FROM DUAL",
             "<SYSDATE>, <DATE '2020-01-01'>, <INTERVAL '1' DAY(2) TO SECOND>, <q'[a]b]'>, type FROM <DUAL>"},
            {"SELECT * FROM t@link x, s.u PARTITION (p1) y", "* FROM {<t@link> AS x , <s.u PARTITION (p1)> AS y}"},
            {"SELECT * FROM t x PARTITION BY (a, b) JOIN u ON 1", "* FROM {t JOIN u ON <1>}"},
        });
    // The outer join mark belongs to its operand, before or after it and with or without a space,
    // whereas (+1) is an ordinary argument list. In the last row the mark sticks to a alone, and
    // the product is formed afterwards.
    expectConditions(QuilletDialectOracle, {
                                               {"a.id (+) = b.id", "{<a.id (+)> = b.id}"},
                                               {"id(+) = f(+1)", "{<id(+)> = <f(+1)>}"},
                                               {"(+) a * b = c", "{{<(+) a> * b} = c}"},
                                           });
    // A closing FOR UPDATE is cut off with all its options. When ORDER BY follows it, as in the
    // last row, it stays inside the WHERE part instead, and the final semicolon and space are kept
    // too.
    expectParts(
        QuilletDialectOracle,
        {
            {"SELECT a FROM t FOR UPDATE OF t.a, b SKIP LOCKED", "SELECT a |FROM t "},
            {"SELECT a FROM t ORDER BY a FOR UPDATE WAIT 5", "SELECT a |FROM t |ORDER BY a "},
            {"SELECT a FROM t WHERE b FOR UPDATE ORDER BY a; ", "SELECT a |FROM t |WHERE b FOR UPDATE |ORDER BY a; "},
        });
}

TEST_F(Dialect, SqlServer) {
    // TOP is skipped in all its forms. Omitted name parts are preserved, as in s...v, and a
    // doubled bracket inside a bracketed name does not close it. A table with hints is kept as
    // text, alias included, as is any grouping with ROLLUP, ALL or GROUPING SETS. Of a UNION, the
    // last SELECT is the one reported.
    expectSelects(
        QuilletDialectMSSQL,
        {
            {"SELECT TOP 10 * FROM t", "* FROM t"},
            {"SELECT DISTINCT TOP (10) *, a, b FROM t", "DISTINCT *, a, b FROM t"},
            {"SELECT TOP (100) PERCENT WITH TIES t.*, t.IDENTITYCOL i FROM t", "t.*, t.IDENTITYCOL AS i FROM t"},
            {"SELECT TOP 1 s.d..c FROM srv.db.dbo.t AS x, db..[u]]], s...v",
             "s.d..c FROM {{srv.db.dbo.t AS x , db..[u]]]} , s...v}"},
            {"SELECT a FROM t x WITH (NOLOCK, INDEX (i))", "a FROM <t x WITH (NOLOCK, INDEX (i))>"},
            {"SELECT * FROM t CROSS APPLY fn(t.id) f INNER LOOP JOIN u ON 1",
             "* FROM {{t CROSS APPLY <fn(t.id)> AS f} INNER LOOP JOIN u ON <1>}"},
            {"SELECT * FROM (SELECT 1, 2) x (a, b)", "* FROM <(SELECT 1, 2)> AS x (a, b)"},
            {"SELECT a FROM t ORDER BY a x DESC, b COLLATE c, d - e",
             "a FROM t ORDER <a x> DESC, b COLLATE c, {d - e}"},
            {"SELECT a GROUP BY a, b WITH ROLLUP", "a GROUP <a, b WITH ROLLUP>"},
            {"SELECT a GROUP BY ALL (a), b", "a GROUP <ALL (a), b>"},
            {"SELECT a GROUP BY GROUPING SETS ((a, b), a)", "a GROUP <GROUPING SETS ((a, b), a)>"},
            {"(SELECT a FROM t) UNION SELECT name FROM u", "name FROM u"},
            {"SELECT a, FROM t", "a FROM t"},
        });
    // The old outer join signs *= and =* count as comparison operators. The bitwise | ranks no
    // higher than =, so a = b | c groups from the left.
    expectConditions(QuilletDialectMSSQL,
                     {
                         {"a *= b AND c =* d AND e !< f", "{{{a *= b} AND {c =* d}} AND {e !< f}}"},
                         {"a = b | c", "{{a = b} | c}"},
                         {"@x.a + 1", "<@x.a + 1>"},
                         {"CONVERT(int, a) = ALL (b) OR CONTAINS(c, 'x') OR d::e",
                          "{{{<CONVERT(int, a)> = <ALL (b)>} OR <CONTAINS(c, 'x')>} OR <d::e>}"},
                     });
    // INTO forms a part of its own, and table hints stay with FROM. COMPUTE, FOR XML and OPTION
    // are dropped whole, so commas and nested parentheses within them must not end the skipping
    // early.
    expectParts(
        QuilletDialectMSSQL,
        {
            {"SELECT TOP 1 a INTO s.n FROM t x WITH (NOLOCK)", "SELECT TOP 1 a |INTO s.n |FROM t x WITH (NOLOCK)"},
            {"SELECT a FROM t COMPUTE SUM(a) BY b FOR XML PATH('p'), ROOT, ELEMENTS XSINIL", "SELECT a |FROM t "},
            {"SELECT a FROM t OPTION (MAXDOP 1, HASH JOIN, OPTIMIZE FOR (@p UNKNOWN), TABLE HINT (t, NOLOCK))",
             "SELECT a |FROM t "},
        });
}

}  // namespace
