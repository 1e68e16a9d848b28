// The rules that the dialects share; the build puts each dialect's own rules after them.
//
// Of two rules that could be reduced the earlier one wins, so the order matters: the select list and the FROM list
// stand before the expressions, and this file before the dialect's.
//
// A nonterminal without a %type is a QuilletToken. A symbol without a label is freed by its %destructor; one with a
// label is the action's to keep or free.
//
// Each dialect adds `oneselect`, its further kinds of `from_item` and `term`, and its other statements.

%include {
#include "common/quillet_actions.h"

using namespace quillet;

#define HANDLE (context->handle)
}

%token_prefix LEMON_TK_
%token_type {QuilletToken}
%start_symbol input
%stack_size 100
%wildcard ANY.
%syntax_error { reportSyntaxError(HANDLE, TOKEN); }
%stack_overflow { QuilletErrorMsg(HANDLE, "parser stack overflow"); }

%if SQLITE || MYSQL || ORACLE
%left OR.
%left AND.
%right NOT.
%left IS MATCH LIKE_KW BETWEEN IN ISNULL NOTNULL NE EQ.
%left GT LE LT GE.
%right ESCAPE.
%left BITAND BITOR LSHIFT RSHIFT.
%left PLUS MINUS.
%left STAR SLASH REM.
%left CONCAT.
%left COLLATE.
%right BITNOT.
%endif

//////////////////////////////////////// Statements

input ::= cmdlist.
cmdlist ::= cmdlist ecmd.
cmdlist ::= ecmd.
ecmd ::= SEMI.
%ifndef SQLITE
ecmd ::= cmd SEMI.
%endif

cmd ::= select. { QuilletStmt(HANDLE, QuilletStatementSelect); }

select(A) ::= oneselect(A).
select(A) ::= select(A) multiselect_op oneselect(S). { A = cover(A, S); }

multiselect_op ::= UNION.
multiselect_op ::= UNION ALL.
multiselect_op ::= EXCEPT|INTERSECT.
%if MYSQL || ORACLE || MSSQL
multiselect_op ::= UNION DISTINCT.

// The body of a stored program, view or trigger, which runs to the end of the text.
anys(A) ::= .               { A = beginBody(HANDLE, yyLookahead, yyLookaheadToken); }
anys(A) ::= anys(A) ANY(T). { A = cover(A, T); }
%endif

//////////////////////////////////////// The select list

%type distinct {Coded}
distinct(A) ::= .               { A = {}; }
distinct(A) ::= ALL(K).         { A = {K, QuilletDistinctNone}; }
distinct(A) ::= DISTINCT(K).    { A = {K, QuilletDistinctValues}; }
%if SQLITE || MYSQL || ORACLE
distinct(A) ::= DISTINCTROW(K). { A = {K, QuilletDistinctRow}; }
%endif

%type sclp {QSelectCol*}
%destructor sclp { discard(HANDLE, $$); }
sclp(A) ::= . { A = nullptr; }
sclp(A) ::= selcollist(A) COMMA.

%type selcollist {QSelectCol*}
%destructor selcollist { discard(HANDLE, $$); }
selcollist(A) ::= sclp(A) expr(X) as(N).      { A = addItem(HANDLE, A, X, N); }
selcollist(A) ::= sclp(A) STAR(S).            { A = addNamedItem(HANDLE, A, {}, S); }
selcollist(A) ::= sclp(A) nm(T) DOT STAR(S).  { A = addNamedItem(HANDLE, A, T, S); }
selcollist(A) ::= sclp(A) error.              { QuilletErrorClear(HANDLE); }

as(A) ::= .         { A = {}; }
as(A) ::= AS nm(N). { A = N; }
as(A) ::= ids(A).

//////////////////////////////////////// FROM

%type from {Tables}
%destructor from { QuilletDeleteSelectTab(HANDLE, $$.tree); }
from(A) ::= .                      { A = {}; }
from(A) ::= FROM(K) seltablist(L). { A = {cover(K, L.text), L.tree}; }

%type stl_prefix {QSelectTab*}
%destructor stl_prefix { QuilletDeleteSelectTab(HANDLE, $$); }
stl_prefix(A) ::= seltablist(L) joinop(J). { A = beginJoin(HANDLE, L, J); }

%type seltablist {Tables}
%destructor seltablist { QuilletDeleteSelectTab(HANDLE, $$.tree); }
seltablist(A) ::= stl_prefix(J) from_item(I) on_opt(X) using_opt(U). { A = endJoin(HANDLE, J, I, X, U); }
seltablist(A) ::= stl_prefix(J) error.                               { A = endBrokenJoin(HANDLE, J); }
%ifdef MSSQL
// Items are expressions here. After a parenthesis, an empty prefix would have to be reduced before it is known
// whether a list or an expression follows.
seltablist(A) ::= from_item(I) on_opt(X) using_opt(U). { A = endJoin(HANDLE, nullptr, I, X, U); }
seltablist(A) ::= error.                               { A = endBrokenJoin(HANDLE, nullptr); }
%else
stl_prefix(A) ::= . { A = nullptr; }
%endif

%type from_item {Tables}
%destructor from_item { QuilletDeleteSelectTab(HANDLE, $$.tree); }
%if SQLITE || MYSQL || POSTGRESQL
from_item(A) ::= LP(B) select RP(E) as(N).        { A = unnamedTable(HANDLE, cover(B, E), N); }
from_item(A) ::= LP(B) seltablist(L) RP(E) as(N). { A = nestedTables(HANDLE, L, cover(B, E), N); }
%endif

dbnm(A) ::= .          { A = {}; }
dbnm(A) ::= DOT nm(N). { A = N; }

%if SQLITE || MYSQL || ORACLE
indexed_opt(A) ::= .                    { A = {}; }
indexed_opt(A) ::= INDEXED(B) BY nm(E). { A = cover(B, E); }
indexed_opt(A) ::= NOT(B) INDEXED(E).   { A = cover(B, E); }
%endif

// A join_word is JOIN, with any hint in front of it.
%type joinop {QuilletToken3}
joinop(A) ::= JOIN_KW(K) join_word(J).             { A = slots(K, J); }
joinop(A) ::= JOIN_KW(K) nm(M) join_word(J).       { A = slots(K, M, J); }
joinop(A) ::= JOIN_KW(K) nm(M) nm(N) join_word(J). { A = slots(K, M, N, J); }
joinop(A) ::= join_word(J).                        { A = slots(J); }
%ifndef MSSQL
joinop(A) ::= COMMA(J).                            { A = slots(J); }
join_word(A) ::= JOIN(A).
%endif

%type on_opt {QExpr*}
%destructor on_opt { discard(HANDLE, $$); }
on_opt(A) ::= .           { A = nullptr; }
on_opt(A) ::= ON expr(X). { A = X; }

%type using_opt {UsingClause}
%destructor using_opt { discard(HANDLE, $$.columns); }
using_opt(A) ::= .                                 { A = {}; }
using_opt(A) ::= USING(B) LP inscollist(L) RP(E).  { A = {cover(B, E), L}; }

%type inscollist {QToken*}
%destructor inscollist { discard(HANDLE, $$); }
inscollist(A) ::= inscollist(A) COMMA nm(N). { A = QuilletAddToken(HANDLE, A, &N); }
inscollist(A) ::= nm(N).                     { A = QuilletAddToken(HANDLE, nullptr, &N); }

//////////////////////////////////////// The other clauses

%type where_opt {QSelectWhere*}
%destructor where_opt { QuilletDeleteSelectWhere(HANDLE, $$); }
where_opt(A) ::= .                 { A = nullptr; }
where_opt(A) ::= WHERE(K) expr(X). { A = whereClause(HANDLE, K, X); }

%type groupby_opt {QSelectGroupBy*}
%destructor groupby_opt { QuilletDeleteSelectGroupBy(HANDLE, $$); }
groupby_opt(A) ::= .                            { A = nullptr; }
groupby_opt(A) ::= GROUP(B) BY(E) nexprlist(L). { A = groupByClause(HANDLE, cover(B, E), L); }
%if MYSQL || ORACLE
groupby_opt(A) ::= GROUP(B) BY nexprlist(L) WITH ROLLUP(E). { A = groupByClause(HANDLE, cover(B, E), L); }
%endif

%type having_opt {QSelectHaving*}
%destructor having_opt { QuilletDeleteSelectHaving(HANDLE, $$); }
having_opt(A) ::= .                  { A = nullptr; }
having_opt(A) ::= HAVING(K) expr(X). { A = havingClause(HANDLE, K, X); }

%type orderby_opt {QSelectOrderBy*}
%destructor orderby_opt { QuilletDeleteSelectOrderBy(HANDLE, $$); }
orderby_opt(A) ::= .                           { A = nullptr; }
orderby_opt(A) ::= ORDER(B) BY(E) sortlist(L). { A = orderByClause(HANDLE, cover(B, E), L); }

%type sortlist {QSelectCol*}
%destructor sortlist { discard(HANDLE, $$); }
sortlist(A) ::= sortlist(A) COMMA sort_term(T). { A = append(A, T); }
sortlist(A) ::= sort_term(A).

%type sort_term {QSelectCol*}
%destructor sort_term { discard(HANDLE, $$); }
%if SQLITE || MYSQL || ORACLE
sort_term(A) ::= sortitem(X) sortorder(O). { A = sortItem(HANDLE, X, O); }
%endif

%type sortitem {QExpr*}
%destructor sortitem { discard(HANDLE, $$); }
sortitem(A) ::= expr(A).

%type sortorder {Coded}
sortorder(A) ::= .        { A = {}; }
sortorder(A) ::= ASC(K).  { A = {K, QuilletSortAscending}; }
sortorder(A) ::= DESC(K). { A = {K, QuilletSortDescending}; }

%type limit_opt {QSelectLimit*}
%destructor limit_opt { QuilletDeleteSelectLimit(HANDLE, $$); }
limit_opt(A) ::= .                        { A = nullptr; }
limit_opt(A) ::= LIMIT(K) expr_text(N).   { A = limitClause(HANDLE, K, N, {}); }
%ifndef POSTGRESQL
limit_opt(A) ::= LIMIT(B) expr_text(N) OFFSET(E) expr_text(O). { A = limitClause(HANDLE, cover(B, E), N, O); }
limit_opt(A) ::= LIMIT(B) expr_text(O) COMMA(E) expr_text(N).  { A = limitClause(HANDLE, cover(B, E), N, O); }
%endif

// An expression of which only the text is kept.
expr_text(A) ::= expr(X). { A = consume(HANDLE, X); }

//////////////////////////////////////// Expressions

%type expr {QExpr*}
%destructor expr { discard(HANDLE, $$); }

expr(A) ::= term(T).                      { A = textLeaf(HANDLE, T); }
expr(A) ::= JOIN_KW(T).                   { A = textLeaf(HANDLE, T); }
expr(A) ::= REGISTER(T).                  { A = textLeaf(HANDLE, T); }
expr(A) ::= VARIABLE(T).                  { A = textLeaf(HANDLE, T); }
expr(A) ::= id(N).                        { A = nameLeaf(HANDLE, slots(N)); }
expr(A) ::= qualified_name(N).            { A = nameLeaf(HANDLE, N); }
expr(A) ::= LP(B) expr(X) RP(E).          { A = parenthesised(HANDLE, X, cover(B, E)); }
expr(A) ::= expr(A) COLLATE(B) ids(E).    { A = collated(HANDLE, A, cover(B, E)); }
expr(A) ::= CAST(B) LP expr(X) AS typetoken RP(E). { A = textLeaf(HANDLE, cover(B, E), X); }

%type qualified_name {QuilletToken3}
qualified_name(A) ::= nm(T) DOT nm(N).           { A = slots(T, N); }
qualified_name(A) ::= nm(S) DOT nm(T) DOT nm(N). { A = slots(S, T, N); }

term(A) ::= NULL(A).
term(A) ::= INTEGER_VALUE(A).
term(A) ::= FLOAT_VALUE|BLOB_VALUE|BIT_VALUE(A).
term(A) ::= STRING(A).
term(A) ::= CTIME_KW(A).
%ifndef SQLITE
term(A) ::= TRUE|FALSE(A).
%endif
%if MYSQL || MSSQL
term(A) ::= CHARSET_PREFIX(B) STRING(E). { A = cover(B, E); }
%endif

expr(A) ::= ID(F) LP distinct(D) exprlist(L) RP(E). { A = call(HANDLE, F, D.text, L, E); }
expr(A) ::= ID(F) LP STAR(S) RP(E).                 { A = starCall(HANDLE, F, S, E); }
%ifndef SQLITE
expr(A) ::= LP(B) exprlist RP(E).                     { A = opaque(HANDLE, B, E); }
expr(A) ::= JOIN_KW(B) LP distinct exprlist RP(E).    { A = opaque(HANDLE, B, E); }
expr(A) ::= nm(B) DOT nm LP exprlist RP(E).           { A = opaque(HANDLE, B, E); }
expr(A) ::= nm(B) DOT JOIN_KW LP exprlist RP(E).      { A = opaque(HANDLE, B, E); }
expr(A) ::= JOIN_KW(B) DOT ID LP exprlist RP(E).      { A = opaque(HANDLE, B, E); }
expr(A) ::= JOIN_KW(B) DOT JOIN_KW LP exprlist RP(E). { A = opaque(HANDLE, B, E); }
%endif
%if MYSQL || POSTGRESQL
expr(A) ::= nm(S) DOT nm(T) DOT STAR(N). { A = nameLeaf(HANDLE, slots(S, T, N)); }
%endif

expr(A) ::= expr(A) AND(O) expr(X).                        { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) OR(O) expr(X).                         { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) LT|GT|GE|LE(O) expr(X).                { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) EQ(O) expr(X).                         { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) NE(O) expr(X).                         { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) BITAND|BITOR|LSHIFT|RSHIFT(O) expr(X). { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) PLUS|MINUS(O) expr(X).                 { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) STAR(O) expr(X).                       { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) SLASH|REM(O) expr(X).                  { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) CONCAT(O) expr(X).                     { A = binary(HANDLE, A, O, X); }

// A text that is still being typed keeps what is there.
expr(A) ::= error.                     { A = forgive(HANDLE, textLeaf(HANDLE, {})); }
expr(A) ::= nm(N) DOT error.           { A = forgive(HANDLE, nameLeaf(HANDLE, slots(N))); }
expr(A) ::= nm(T) DOT nm(N) DOT error. { A = forgive(HANDLE, nameLeaf(HANDLE, slots(T, N))); }

%type likeop {QuilletToken3}
likeop(A) ::= LIKE_KW|MATCH(K).        { A = slots(K); }
likeop(A) ::= NOT(N) LIKE_KW|MATCH(K). { A = slots(N, K); }
escape(A) ::= ESCAPE(K) expr(X). [ESCAPE] { A = consume(HANDLE, K, X); }
escape(A) ::= . [ESCAPE]                  { A = {}; }
expr(A) ::= expr(A) likeop(O) expr(X) escape(E). [LIKE_KW] { A = binary(HANDLE, A, O, X, E); }

expr(A) ::= expr(A) ISNULL|NOTNULL(E).    { A = opaque(HANDLE, A, E); }
expr(A) ::= expr(A) NOT NULL(E).          { A = opaque(HANDLE, A, E); }
expr(A) ::= expr(A) IS(O) expr(X).        { A = isTest(HANDLE, A, O, {}, X); }
expr(A) ::= expr(A) IS(O) NOT(N) expr(X). { A = isTest(HANDLE, A, O, N, X); }
// Standard SQL, which PostgreSQL has, SQLite from 3.39 and SQL Server from 2022 on. MySQL and Oracle lack it, yet
// reading it keeps the text whole rather than losing the rest of the statement to the error rule.
expr(A) ::= expr(A) IS(O) DISTINCT(D) FROM(F) expr(X). [IS]        { A = binary(HANDLE, A, slots(O, D, F), X); }
expr(A) ::= expr(A) IS(O) NOT(N) DISTINCT(D) FROM(F) expr(X). [IS] { A = binary(HANDLE, A, slots(O, N, D, F), X); }

expr(A) ::= NOT(O) expr(X).            { A = opaque(HANDLE, O, X); }
expr(A) ::= BITNOT(O) expr(X).         { A = opaque(HANDLE, O, X); }
expr(A) ::= MINUS(O) expr(X). [BITNOT] { A = opaque(HANDLE, O, X); }
expr(A) ::= PLUS(O) expr(X). [BITNOT]  { A = opaque(HANDLE, O, X); }

%type between_op {QuilletToken3}
between_op(A) ::= BETWEEN(K).        { A = slots(K); }
between_op(A) ::= NOT(N) BETWEEN(K). { A = slots(N, K); }
expr(A) ::= expr(A) between_op(O) expr(X) AND(K) expr(Y). [BETWEEN] {
    A = binary(HANDLE, A, O, bounds(HANDLE, X, K, Y));
}

%type in_op {QuilletToken3}
in_op(A) ::= IN(K).        { A = slots(K); }
in_op(A) ::= NOT(N) IN(K). { A = slots(N, K); }
expr(A) ::= expr(A) in_op(O) LP(B) exprlist(L) RP(E). [IN] {
    A = binary(HANDLE, A, O, valueList(HANDLE, cover(B, E), L));
}
expr(A) ::= expr(A) in_op(O) LP(B) select RP(E). [IN] { A = binary(HANDLE, A, O, opaque(HANDLE, B, E)); }
expr(A) ::= expr(A) in_op(O) nm(M) dbnm(N). [IN] {
    A = binary(HANDLE, A, O, nameLeaf(HANDLE, slots(qualifier(M, N), lastPart(M, N))));
}

expr(A) ::= LP(B) select RP(E).        { A = opaque(HANDLE, B, E); }
expr(A) ::= EXISTS(B) LP select RP(E). { A = opaque(HANDLE, B, E); }

expr(A) ::= CASE(B) case_operand case_exprlist case_else END(E). { A = opaque(HANDLE, B, E); }
case_operand ::= .
case_operand ::= expr.
case_exprlist ::= case_exprlist WHEN expr THEN expr.
case_exprlist ::= WHEN expr THEN expr.
case_else ::= .
case_else ::= ELSE expr.

%type exprlist {QSelectCol*}
%destructor exprlist { discard(HANDLE, $$); }
exprlist(A) ::= . { A = nullptr; }
exprlist(A) ::= nexprlist(A).

%type nexprlist {QSelectCol*}
%destructor nexprlist { discard(HANDLE, $$); }
nexprlist(A) ::= nexprlist(A) COMMA expr(X). { A = addItem(HANDLE, A, X); }
nexprlist(A) ::= expr(X).                    { A = addItem(HANDLE, nullptr, X); }

//////////////////////////////////////// Names, numbers and types

id(A) ::= ID(A).
%if SQLITE || MYSQL || ORACLE
id(A) ::= INDEXED(A).
%endif
ids(A) ::= ID(A).
ids(A) ::= STRING(A).
nm(A) ::= id(A).
nm(A) ::= STRING(A).
nm(A) ::= JOIN_KW(A).

signed ::= plus_num.
signed ::= minus_num.
plus_num ::= number.
plus_num ::= PLUS number.
minus_num ::= MINUS number.
number ::= INTEGER_VALUE|FLOAT_VALUE.

%ifndef POSTGRESQL
typetoken(A) ::= typename(A).
typetoken(A) ::= typename(A) LP signed RP(E).              { A = cover(A, E); }
typetoken(A) ::= typename(A) LP signed COMMA signed RP(E). { A = cover(A, E); }
typename(A) ::= ids(A).
%endif
%if SQLITE || ORACLE || MSSQL
typename(A) ::= typename(A) ids(E). { A = cover(A, E); }
%endif
