// PostgreSQL: the rules that follow the SELECT core.
//
// ANY is a keyword here as well as the wildcard, so a stray token where an expression may start is read as ANY.

%include {
#include "postgresql/quillet_postgresql_build.h"
}

%fallback ID
    BY CURRENT ESCAPE EXISTS FIRST FOLLOWING LAST MATCH NEXT NOWAIT NULLS OF PARTITION PRECEDING RANGE REGISTER ROW
    ROWS SHARE TYPE_KW UNBOUNDED UPDATE VARIABLE.

// LIKE, MATCH, ESCAPE and COLLATE have no precedence: they, and whatever follows a pattern, are always shifted.
%left OR.
%left AND.
%right NOT.
%right NE EQ.
%right GT LE LT GE.
%right BETWEEN.
%left IN.
%left ISNULL NOTNULL.
%right IS.
%left BITAND BITOR LSHIFT RSHIFT.
%left PLUS MINUS.
%left STAR SLASH REM.
%left CONCAT.
%right BITNOT.
%left TYPECAST.

//////////////////////////////////////// SELECT

oneselect(A) ::= SELECT(K) distinct(D) selcollist(C) from(F) where_opt(W) groupby_opt(G) having_opt(H) window_opt(N)
                 orderby_opt(O) limit_opt(L) fetch_opt(T) for_opt(R). {
    A = addSelect(HANDLE, {.keywords = cover(K, N, T, R), .distinct = D, .columns = C, .from = F, .where = W,
                           .groupBy = G, .having = H, .orderBy = O, .limit = L});
}

distinct(A) ::= DISTINCT(B) ON LP expr RP(E). { A = {cover(B, E), QuilletDistinctValues}; }

from_item(A) ::= only(O) nm(M) dbnm(N) as(L). { A = namedTable(HANDLE, M, N, L, O); }
only(A) ::= . { A = {}; }
only(A) ::= ONLY(A).

sort_term(A) ::= sortitem(X) sortorder(O) sortnull(N). { A = sortItem(HANDLE, X, O, N); }
sortorder(A) ::= USING(B) LT(E). { A = {cover(B, E), QuilletSortAscending}; }
sortorder(A) ::= USING(B) GT(E). { A = {cover(B, E), QuilletSortDescending}; }
sortorder(A) ::= USING(B) nm(E). { A = {cover(B, E), QuilletSortAscending}; }

%type sortnull {Coded}
sortnull(A) ::= .                  { A = {}; }
sortnull(A) ::= NULLS(B) FIRST(E). { A = {cover(B, E), QuilletNullsFirst}; }
sortnull(A) ::= NULLS(B) LAST(E).  { A = {cover(B, E), QuilletNullsLast}; }

window_opt(A) ::= .                                     { A = {}; }
window_opt(A) ::= WINDOW(A) nm AS LP windowdefs RP(E).  { A = cover(A, E); }
windowdefs ::= windowdef.
windowdefs ::= windowdefs COMMA windowdef.
windowdef ::= nm.
windowdef ::= PARTITION BY exprlist.
windowdef ::= ORDER BY sortlist.
windowdef ::= RANGE|ROWS UNBOUNDED PRECEDING.
windowdef ::= RANGE|ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW.
windowdef ::= RANGE|ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING.

limit_opt(A) ::= LIMIT(K) ALL(N). { A = limitClause(HANDLE, K, N, {}); }
limit_opt(A) ::= LIMIT(B) ALL(N) OFFSET(K) expr_text(O) rows_opt(E). {
    A = limitClause(HANDLE, cover(B, K, E), N, O);
}
limit_opt(A) ::= LIMIT(B) expr_text(N) OFFSET(K) expr_text(O) rows_opt(E). {
    A = limitClause(HANDLE, cover(B, K, E), N, O);
}
rows_opt(A) ::= . { A = {}; }
rows_opt(A) ::= ROW|ROWS(A).

fetch_opt(A) ::= .                                                   { A = {}; }
fetch_opt(A) ::= FETCH(A) FIRST|NEXT ROW|ROWS ONLY(E).               { A = cover(A, E); }
fetch_opt(A) ::= FETCH(A) FIRST|NEXT INTEGER_VALUE ROW|ROWS ONLY(E). { A = cover(A, E); }

for_opt(A) ::= .                                                   { A = {}; }
for_opt(A) ::= FOR(A) UPDATE|SHARE(K) nowait_opt(E).               { A = cover(A, K, E); }
for_opt(A) ::= FOR(A) UPDATE|SHARE OF for_tables(T) nowait_opt(E). { A = cover(A, T, E); }
for_tables(A) ::= for_table(A).
for_tables(A) ::= for_tables(A) for_table(E). { A = cover(A, E); }
for_table(A) ::= nm(A).
for_table(A) ::= nm(A) DOT(D) dbnm(E).        { A = cover(A, D, E); }
nowait_opt(A) ::= . { A = {}; }
nowait_opt(A) ::= NOWAIT(A).

//////////////////////////////////////// Expressions

term(A) ::= DOLLAR_STRING(A).

expr(A) ::= nm(T) DOT STAR(N).                   { A = nameLeaf(HANDLE, slots(T, N)); }
expr(A) ::= subscripted(T).                      { A = textLeaf(HANDLE, T); }
expr(A) ::= nm(B) DOT subscripted(E).            { A = opaque(HANDLE, B, E); }
expr(A) ::= nm(B) DOT nm DOT subscripted(E).     { A = opaque(HANDLE, B, E); }
expr(A) ::= ANY(B) LP distinct exprlist RP(E).   { A = opaque(HANDLE, B, E); }
expr(A) ::= ARRAY(B) LB exprlist RB(E).          { A = opaque(HANDLE, B, E); }
expr(A) ::= expr(A) TYPECAST(O) typetoken(T).    { A = textLeaf(HANDLE, cover(A, consume(HANDLE, O, T)), A); }

subscripted(A) ::= id(A) subscript(E).          { A = cover(A, E); }
subscripted(A) ::= subscripted(A) subscript(E). { A = cover(A, E); }
subscript(A) ::= LB(A) expr RB(E).                              { A = cover(A, E); }
subscript(A) ::= LB(A) INTEGER_VALUE COLON INTEGER_VALUE RB(E). { A = cover(A, E); }

//////////////////////////////////////// Types and parameters

// A list of words. A parameter's name cannot be told from the words of its type, so it is the first of them.
%type typename {QToken*}
%destructor typename { discard(HANDLE, $$); }
typename(A) ::= ids(X).                           { A = addWords(HANDLE, nullptr, {X}); }
typename(A) ::= ids(X) TYPE_KW(Y).                { A = addWords(HANDLE, nullptr, {X, Y}); }
typename(A) ::= ids(X) TYPE_KW(Y) TYPE_KW(Z).     { A = addWords(HANDLE, nullptr, {X, Y, Z}); }
typename(A) ::= TYPE_KW(X) TYPE_KW(Y) TYPE_KW(Z). { A = addWords(HANDLE, nullptr, {X, Y, Z}); }
typename(A) ::= TYPE_KW(X).                       { A = addWords(HANDLE, nullptr, {kNoName, X}); }
typename(A) ::= TYPE_KW(X) TYPE_KW(Y).            { A = addWords(HANDLE, nullptr, {kNoName, X, Y}); }
typename(A) ::= ids(X) DOT ids(Y).                { A = addWords(HANDLE, nullptr, {kNoName, cover(X, Y)}); }
typename(A) ::= typename(A) ids(X).               { A = addWords(HANDLE, A, {X}); }
typename(A) ::= typename(A) ids(X) DOT ids(Y).    { A = addWords(HANDLE, A, {cover(X, Y)}); }

%type typetoken {QToken*}
%destructor typetoken { discard(HANDLE, $$); }
typetoken(A) ::= typename(A).
typetoken(A) ::= typename(A) type_size(E).          { A->span = cover(A, E); }
typetoken(A) ::= typename(A) type_size typename(T). { A = QuilletAddQToken(HANDLE, A, T); }
type_size(A) ::= LP(A) signed RP(E).                { A = cover(A, E); }
type_size(A) ::= LP(A) signed COMMA signed RP(E).   { A = cover(A, E); }

cmd ::= params.
cmd ::= LP RP.
cmd ::= LP params RP.
params ::= param.
params ::= params COMMA param.
param ::= typetoken(T).              { QuilletPostgreSQLAddFuncParam(context, T); discard(HANDLE, T); }
param ::= IN|OUT|INOUT typetoken(T). { QuilletPostgreSQLAddFuncParam(context, T); discard(HANDLE, T); }
