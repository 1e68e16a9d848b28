// SQL Server: the rules that follow the SELECT core.

%include {
#include "mssql/quillet_mssql_build.h"
}

%fallback ID
    ABSENT AFTER APPEND APPLY AUTO BASE64 BINARY CALLER CAST CHARSET_PREFIX CONCAT_ CUBE DISK DUMP ELEMENTS ENCRYPTION
    EXPAND EXPLICIT FALSE FAST FASTFIRSTROW FORCE FORCED FORCESEEK GROUPING HASH HINT IGNORE_CONSTRAINTS IGNORE_TRIGGERS
    INSTEAD ISNULL KEEP KEEPDEFAULTS KEEPFIXED KEEPIDENTITY LIMIT LOAD LOGON LOOP MATCH MAXDOP MAXRECURSION NAME
    NOEXPAND NOLOCK NOTNULL NOWAIT OFFSET OPTIMIZE OWNER PAGLOCK PARAMETERIZATION PATH PRECISION RAW READCOMMITTED
    READCOMMITTEDLOCK READPAST READUNCOMMITTED RECOMPILE REMOTE REPEATABLEREAD ROBUST ROLLUP ROOT ROWLOCK SCHEMABINDING
    SECURITYAUDIT SELF SERIALIZABLE SERVER SETS SIMPLE TABLOCK TABLOCKX TIES TRUE TYPE_ UNKNOWN UPDLOCK VIEWS
    VIEW_METADATA XLOCK XML XMLDATA XMLSCHEMA XSINIL.

%left OR.
%left AND.
%right NOT.
%left BITXOR BITOR IS MATCH LIKE_KW BETWEEN IN ISNULL NOTNULL NE EQ.
%left GT LE LT GE NGT NLT.
%right ESCAPE.
%left BITAND LSHIFT RSHIFT.
%left PLUS MINUS.
%left STAR SLASH REM.
%left CONCAT.
%left COLLATE.
%right BITNOT.

//////////////////////////////////////// SELECT

select(A) ::= LP(A) select RP multiselect_op oneselect(E). { A = cover(A, E); }

oneselect(A) ::= SELECT(K) distinct(D) top_list(T) into_opt(I) from(F) where_opt(W) groupby_opt(G) having_opt(H)
                 orderby_opt(O) limit_opt(L) compute_opt(P) for_opt(R) option_opt(N). {
    A = addSelect(HANDLE, {.keywords = cover(K, T.top), .distinct = D, .columns = T.columns, .into = I, .from = F,
                           .where = W, .groupBy = G, .having = H, .orderBy = O, .limit = L, .trailer = cover(P, R, N)});
}

// A star after the count is shifted as if a product followed; only the token after it shows that it is a column.
%type top_list {TopList}
%destructor top_list { discard(HANDLE, $$.columns); }
top_list(A) ::= top_opt(T) selcollist(L). { A = {T, L}; }
top_list(A) ::= TOP(T) expr STAR(S).      { A = {T, addNamedItem(HANDLE, nullptr, {}, S)}; }
top_list(A) ::= TOP(T) expr STAR(S) COMMA selcollist(L). { A = {T, append(addNamedItem(HANDLE, nullptr, {}, S), L)}; }

top_opt(A) ::= .                                { A = {}; }
top_opt(A) ::= TOP(A) expr(X).                  { A = consume(HANDLE, A, X); }
top_opt(A) ::= TOP(A) expr PERCENT(E).          { A = cover(A, E); }
top_opt(A) ::= TOP(A) expr WITH TIES(E).        { A = cover(A, E); }
top_opt(A) ::= TOP(A) expr PERCENT WITH TIES(E). { A = cover(A, E); }

selcollist(A) ::= sclp(A) IDENTITYCOL|ROWGUIDCOL(N) as(L).           { A = addNamedItem(HANDLE, A, {}, N, L); }
selcollist(A) ::= sclp(A) nm(T) DOT IDENTITYCOL|ROWGUIDCOL(N) as(L). { A = addNamedItem(HANDLE, A, T, N, L); }

into_opt(A) ::= .                      { A = {}; }
into_opt(A) ::= INTO(A) nm(M) dbnm(N). { A = cover(A, M, N); }

from_item(A) ::= expr(X) as(L) table_hints(H).            { A = expressionTable(HANDLE, X, L, H); }
from_item(A) ::= LP(B) select RP(E) as(L) col_as(C).      { A = unnamedTable(HANDLE, cover(B, E), cover(L, C)); }
from_item(A) ::= LP(B) seltablist(T) RP(E) as(L) col_as(C). { A = groupedTables(HANDLE, T, cover(B, E, L, C)); }

col_as(A) ::= .                      { A = {}; }
col_as(A) ::= LP(A) nexprlist RP(E). { A = cover(A, E); }

table_hints(A) ::= .                       { A = {}; }
table_hints(A) ::= WITH(A) LP hints RP(E). { A = cover(A, E); }
hints ::= hint.
hints ::= hints COMMA hint.

// Only the first word is kept.
hint(A) ::= INDEX(A) LP nexprlist RP.
hint(A) ::= INDEX(A) EQ id.
hint(A) ::= NOEXPAND(A).
hint(A) ::= NOEXPAND(A) hint.
hint(A) ::= FASTFIRSTROW|NOLOCK|PAGLOCK|READCOMMITTED|HOLDLOCK|READPAST|READUNCOMMITTED|REPEATABLEREAD|ROWLOCK(A).
hint(A) ::= SERIALIZABLE|TABLOCK|TABLOCKX|UPDLOCK|XLOCK|FORCESEEK|NOWAIT|READCOMMITTEDLOCK|KEEPIDENTITY(A).
hint(A) ::= KEEPDEFAULTS|IGNORE_CONSTRAINTS|IGNORE_TRIGGERS|LOOP|HASH|MERGE|REMOTE(A).

joinop(A) ::= join_hint(H) COMMA(J).   { A = slots(cover(H, J)); }
joinop(A) ::= JOIN_KW(K) APPLY(J).     { A = slots(K, J); }
join_word(A) ::= join_hint(A) JOIN(J). { A = cover(A, J); }
join_hint(A) ::= .                     { A = {}; }
join_hint(A) ::= hint(A).

sort_term(A) ::= sortitem(X) sortorder(O).         { A = sortItem(HANDLE, X, O); }
sort_term(A) ::= sortitem(X) expr(Y) sortorder(O). { A = sortItem(HANDLE, withSortSuffix(HANDLE, X, Y), O); }

// With a modifier the whole list becomes one item.
groupby_opt(A) ::= GROUP(B) BY grouping(T). {
    A = groupByClause(HANDLE, B, addItem(HANDLE, nullptr, textLeaf(HANDLE, T)));
}
grouping(A) ::= nexprlist(L) groupby_mod(E).          { A = consume(HANDLE, L, E); }
grouping(A) ::= ALL(A) nexprlist(L).                  { A = consume(HANDLE, A, L); }
grouping(A) ::= ALL(A) nexprlist groupby_mod(E).      { A = cover(A, E); }
grouping(A) ::= GROUPING(A) SETS LP nexprlist RP(E).  { A = cover(A, E); }
groupby_mod(A) ::= WITH(A) CUBE|ROLLUP(E).            { A = cover(A, E); }

// Of these three clauses only the first word is kept.
compute_opt(A) ::= . { A = {}; }
compute_opt(A) ::= COMPUTE(A) nexprlist.
compute_opt(A) ::= COMPUTE(A) nexprlist BY nexprlist.

for_opt(A) ::= . { A = {}; }
for_opt(A) ::= FOR(A) BROWSE|XML.
for_opt(A) ::= FOR(A) BROWSE|XML xml_mode xml_options.

option_opt(A) ::= . { A = {}; }
option_opt(A) ::= OPTION(A) LP query_hints RP.

xml_mode ::= AUTO|EXPLICIT.
xml_mode ::= RAW|PATH xml_name.
xml_name ::= .
xml_name ::= LP STRING RP.
xml_options ::= .
xml_options ::= xml_options COMMA xml_option.
xml_option ::= XMLDATA|TYPE_.
xml_option ::= XMLSCHEMA|ROOT xml_name.
xml_option ::= ELEMENTS.
xml_option ::= ELEMENTS XSINIL|ABSENT.
xml_option ::= BINARY BASE64.

query_hints ::= query_hint.
query_hints ::= query_hints COMMA query_hint.
query_hint ::= HASH GROUP|UNION|JOIN.
query_hint ::= MERGE UNION|JOIN.
query_hint ::= ORDER GROUP.
query_hint ::= CONCAT_ UNION.
query_hint ::= LOOP JOIN.
query_hint ::= FAST|MAXDOP|MAXRECURSION INTEGER_VALUE.
query_hint ::= FORCE ORDER.
query_hint ::= ROBUST|KEEP|KEEPFIXED PLAN.
query_hint ::= EXPAND VIEWS.
query_hint ::= OPTIMIZE FOR LP optimize_list RP.
query_hint ::= OPTIMIZE FOR UNKNOWN.
query_hint ::= PARAMETERIZATION SIMPLE|FORCED.
query_hint ::= RECOMPILE.
query_hint ::= USE PLAN CHARSET_PREFIX STRING.
query_hint ::= TABLE HINT LP id RP.
query_hint ::= TABLE HINT LP id COMMA hints RP.
optimize_list ::= optimize_item.
optimize_list ::= optimize_list COMMA optimize_item.
optimize_item ::= VARIABLE EQ STRING.
optimize_item ::= VARIABLE UNKNOWN.

//////////////////////////////////////// Expressions

qualified_name(A) ::= nm(W) DOT nm(X) DOT nm(Y) DOT nm(Z). { A = {{W, X, Y, Z}}; }
qualified_name(A) ::= nm(W) DOT nm(X) DOT DOT nm(Z).       { A = {{W, X, {}, Z}}; }
qualified_name(A) ::= nm(W) DOT DOT nm(Y) DOT nm(Z).       { A = {{W, {}, Y, Z}}; }
qualified_name(A) ::= nm(W) DOT DOT DOT nm(Z).             { A = {{W, {}, {}, Z}}; }
qualified_name(A) ::= nm(X) DOT DOT nm(Z).                 { A = {{{}, X, {}, Z}}; }

term(A) ::= INVOKE(A).
term(A) ::= id(A) INVOKE(E). { A = cover(A, E); }

expr(A) ::= expr(A) NGT|NLT(O) expr(X).      { A = binary(HANDLE, A, O, X); }
expr(A) ::= expr(A) STAR(B) EQ(E) expr(X).   { A = binary(HANDLE, A, cover(B, E), X); }
expr(A) ::= expr(A) EQ(B) STAR(E) expr(X).   { A = binary(HANDLE, A, cover(B, E), X); }

// These three have no precedence: the last operand extends as far as it can.
expr(A) ::= expr(A) INVOKE(O) expr(X).          { A = opaque(HANDLE, A, O, X); }
expr(A) ::= VARIABLE(B) DOT(D) expr(X).         { A = opaque(HANDLE, B, D, X); }
expr(A) ::= LP(B) select RP DOT(D) expr(X).     { A = opaque(HANDLE, B, D, X); }

expr(A) ::= reserved_function(B) LP distinct exprlist RP(E).        { A = opaque(HANDLE, B, E); }
expr(A) ::= ALL(B) LP expr RP(E).                                   { A = opaque(HANDLE, B, E); }
expr(A) ::= ANY_|SOME(B) LP expr RP(E).                             { A = opaque(HANDLE, B, E); }
expr(A) ::= CONTAINS|FREETEXT(B) LP id COMMA STRING|VARIABLE RP(E). { A = opaque(HANDLE, B, E); }
reserved_function(A) ::= CONVERT|COALESCE|IDENTITY|CURRENT_USER|NULLIF|SESSION_USER|SYSTEM_USER|UPDATE|USER(A).
reserved_function(A) ::= CONTAINSTABLE|FREETEXTTABLE|OPENDATASOURCE|OPENQUERY|OPENROWSET|OPENXML(A).

//////////////////////////////////////// Views

cmd ::= CREATE VIEW nm(M) dbnm(N) col_as(C) view_attributes_opt(F) AS anys(B). {
    addView(context, lastPart(M, N), C, F, B);
}

%type view_attributes_opt {uint32_t}
view_attributes_opt(A) ::= .                        { A = 0; }
view_attributes_opt(A) ::= WITH view_attributes(F). { A = F; }

%type view_attributes {uint32_t}
view_attributes(A) ::= view_attribute(A).
view_attributes(A) ::= view_attributes(A) COMMA view_attribute(F). { A |= F; }

%type view_attribute {uint32_t}
view_attribute(A) ::= ENCRYPTION.    { A = QuilletMSSQLViewEncryption; }
view_attribute(A) ::= SCHEMABINDING. { A = QuilletMSSQLViewSchemaBinding; }
view_attribute(A) ::= VIEW_METADATA. { A = QuilletMSSQLViewMetadata; }

//////////////////////////////////////// Triggers

cmd ::= CREATE TRIGGER nm(M) dbnm(N) trigger_on trigger_with trigger_fire trigger_events trigger_append(P)
        trigger_replication(R) trigger_as(E) anys. {
    addTrigger(context, lastPart(M, N), P | R, E);
}

trigger_on ::= ON nm dbnm.
trigger_on ::= ON ALL SERVER.
trigger_on ::= ON DATABASE.

trigger_with ::= .
trigger_with ::= WITH ENCRYPTION.
trigger_with ::= WITH execute_as.
trigger_with ::= WITH ENCRYPTION execute_as.
trigger_with ::= WITH execute_as ENCRYPTION.
execute_as ::= EXECUTE|EXEC AS CALLER|SELF|OWNER|STRING.
execute_as ::= EXECUTE|EXEC AS CHARSET_PREFIX STRING.

trigger_fire ::= .
trigger_fire ::= FOR|AFTER.
trigger_fire ::= INSTEAD OF.

// The names of DDL events are many, so an unknown one is forgiven.
trigger_events ::= trigger_event.
trigger_events ::= trigger_events COMMA trigger_event.
trigger_event ::= INSERT|UPDATE|DELETE|LOGON.
trigger_event ::= error. { QuilletErrorClear(HANDLE); }

%type trigger_append {uint32_t}
trigger_append(A) ::= .            { A = 0; }
trigger_append(A) ::= WITH APPEND. { A = QuilletMSSQLTriggerWithAppend; }

%type trigger_replication {uint32_t}
trigger_replication(A) ::= .                    { A = 0; }
trigger_replication(A) ::= NOT FOR REPLICATION. { A = QuilletMSSQLTriggerNotForReplication; }

trigger_as(A) ::= AS(A).
trigger_as(A) ::= AS(A) EXTERNAL NAME(E). { A = cover(A, E); }

//////////////////////////////////////// Routines and bare names

cmd ::= create_alter(C) PROC|PROCEDURE|FUNCTION(K) nm(M) dbnm(N) proc_num(P) anys. {
    addRoutine(context, C, K, M, N, P);
}

create_alter(A) ::= CREATE(A).
create_alter(A) ::= ALTER(A).
proc_num(A) ::= . { A = {}; }
proc_num(A) ::= PROC_NUM(A).

cmd ::= nm(N).             { setFourParts(context, slots(N)); }
cmd ::= qualified_name(N). { setFourParts(context, N); }
