// MySQL and MariaDB: the rules that follow the SELECT core.

%include {
#include "mysql/quillet_mysql_build.h"
}

%fallback ID
    ALL ASC AT BY CASCADE CAST CHARSET CHARSET_PREFIX COMMENT COMPLETION CONTAINS DATA DATABASE DATETIME_UNIT DEFINER
    DESC DISABLE DO DUMPFILE EACH ENABLE END ENDS ESCAPE EVENT EVERY FIELDS FUNCTION HIGH_PRIORITY IF INVOKER ISNULL
    KEY LANGUAGE LIKE_KW MATCH MODE NOTNULL NO_ OFFSET PRESERVE RAISE RETURNS ROLLUP SCHEDULE SECURITY SHARE SLAVE
    SQL_BIG_RESULT SQL_BUFFER_RESULT SQL_CACHE SQL_CALC_FOUND_ROWS SQL_NO_CACHE SQL_SMALL_RESULT STARTS TYPE_KW.

//////////////////////////////////////// SELECT

oneselect(A) ::= SELECT(K) distinct(D) select_options(M) selcollist(C) from(F) where_opt(W) groupby_opt(G)
                 having_opt(H) orderby_opt(O) limit_opt(L) proc_opt(P) into_opt(I) read_opt(R). {
    A = addSelect(HANDLE, {.keywords = cover(K, M), .distinct = D, .columns = C, .from = F, .where = W, .groupBy = G,
                           .having = H, .orderBy = O, .limit = L, .trailer = cover(P, I, R)});
}

select_options(A) ::= . { A = {}; }
select_options(A) ::= select_options(A) select_option(E). { A = cover(A, E); }
select_option(A) ::= HIGH_PRIORITY|STRAIGHT_JOIN|SQL_SMALL_RESULT|SQL_BIG_RESULT|SQL_BUFFER_RESULT(A).
select_option(A) ::= SQL_CACHE|SQL_NO_CACHE|SQL_CALC_FOUND_ROWS(A).

from_item(A) ::= nm(M) dbnm(N) as(L) indexed_opt(H). { A = namedTable(HANDLE, M, N, aliasUnless(H, L), H); }
joinop(A) ::= STRAIGHT_JOIN(J). { A = slots(J); }

using_opt(A) ::= index_hints(H). { A = {H, nullptr}; }
index_hints(A) ::= index_hint(A).
index_hints(A) ::= index_hints(A) index_hint(E). { A = cover(A, E); }
index_hint(A) ::= USE|IGNORE|FORCE(B) INDEX|KEY index_for LP inscollist RP(E). { A = cover(B, E); }
index_for ::= .
index_for ::= FOR JOIN.
index_for ::= FOR ORDER BY.
index_for ::= FOR GROUP BY.

// Of these three clauses only the first word is kept.
proc_opt(A) ::= . { A = {}; }
proc_opt(A) ::= PROCEDURE(A) expr.

into_opt(A) ::= . { A = {}; }
into_opt(A) ::= INTO(A) OUTFILE STRING outfile_opt.
into_opt(A) ::= INTO(A) DUMPFILE STRING.
into_opt(A) ::= INTO(A) nexprlist.

read_opt(A) ::= . { A = {}; }
read_opt(A) ::= FOR(A) UPDATE.
read_opt(A) ::= LOCK(A) IN SHARE MODE.

outfile_opt ::= CHARACTER SET ids export_opt.
outfile_opt ::= export_opt.
export_opt ::= FIELDS fields_format.
export_opt ::= LINES lines_format.
export_opt ::= FIELDS fields_format LINES lines_format.
fields_format ::= terminated_by enclosed_by escaped_by.
terminated_by ::= .
terminated_by ::= TERMINATED BY STRING.
enclosed_by ::= .
enclosed_by ::= ENCLOSED BY STRING.
enclosed_by ::= OPTIONALLY ENCLOSED BY STRING.
escaped_by ::= .
escaped_by ::= ESCAPED BY STRING.
lines_format ::= STARTING BY STRING terminated_by.
lines_format ::= TERMINATED BY STRING.
lines_format ::= TERMINATED BY STRING STARTING BY STRING.

term(A) ::= datetime_interval(A).
datetime_interval(A) ::= INTERVAL(B) interval(E). { A = cover(B, E); }
interval(A) ::= number DATETIME_UNIT|DATETIME_UNIT_KW(E). { A = E; }

//////////////////////////////////////// Types

typetoken(A) ::= typename(A) charset_collate(E).                       { A = cover(A, E); }
typetoken(A) ::= typename(A) LP signed RP charset_collate(E).          { A = cover(A, E); }
typetoken(A) ::= typename(A) LP signed RP TYPE_KW(E).                  { A = cover(A, E); }
typetoken(A) ::= typename(A) LP signed RP TYPE_KW TYPE_KW(E).          { A = cover(A, E); }
typetoken(A) ::= SET|ENUM(A) LP nexprlist RP(E).                       { A = cover(A, E); }
typetoken(A) ::= SET|ENUM(A) LP nexprlist RP charset_collate(E).       { A = cover(A, E); }

typename(A) ::= CHARACTER(A).
typename(A) ::= TYPE_KW(A).
typename(A) ::= ids(A) DOT ids(E).              { A = cover(A, E); }
typename(A) ::= ids(A) TYPE_KW(E).              { A = cover(A, E); }
typename(A) ::= ids(A) TYPE_KW TYPE_KW(E).      { A = cover(A, E); }
typename(A) ::= TYPE_KW(A) ids(E).              { A = cover(A, E); }
typename(A) ::= TYPE_KW(A) TYPE_KW(E).          { A = cover(A, E); }
typename(A) ::= TYPE_KW(A) TYPE_KW TYPE_KW(E).  { A = cover(A, E); }

// The value is the last word.
charset_collate(A) ::= charset ids(E).             { A = E; }
charset_collate(A) ::= charset ids COLLATE ids(E). { A = E; }
charset ::= CHARACTER SET.
charset ::= CHARSET.

//////////////////////////////////////// Routines

cmd ::= CREATE(C) definer(D) PROCEDURE nm(N) LP params(P) RP characteristics anys(B). {
    QuilletMySQLCreateStoredProg(context, &N, &P, nullptr, &D, distance(C.text, B.text));
}
cmd ::= CREATE(C) definer(D) FUNCTION nm(N) LP params(P) RP RETURNS typetoken(T) characteristics anys(B). {
    QuilletMySQLCreateStoredProg(context, &N, &P, &T, &D, distance(C.text, B.text));
}

definer(A) ::= .                           { A = {}; }
definer(A) ::= DEFINER(A) EQ nm(E).        { A = cover(A, E); }
definer(A) ::= DEFINER(A) EQ nm AT_ nm(E). { A = cover(A, E); }
definer(A) ::= DEFINER(A) EQ CURRENT_USER(E). { A = cover(A, E); }

params(A) ::= . { A = {}; }
params(A) ::= param_list(A).
param_list(A) ::= param(A).
param_list(A) ::= param_list(A) COMMA param(E).  { A = cover(A, E); }
param(A) ::= typed_name(A).
param(A) ::= IN|OUT|INOUT(A) typed_name(E).      { A = cover(A, E); }
typed_name(A) ::= nm(A) typetoken(E).            { A = cover(A, E); }
typed_name(A) ::= nm(A) typetoken id(E).         { A = cover(A, E); }

characteristics ::= .
characteristics ::= characteristics characteristic.
characteristic ::= LANGUAGE SQL.
characteristic ::= DETERMINISTIC.
characteristic ::= NOT DETERMINISTIC.
characteristic ::= CONTAINS|NO_ SQL.
characteristic ::= READS|MODIFIES SQL DATA.
characteristic ::= SQL SECURITY DEFINER|INVOKER.
characteristic ::= COMMENT STRING.

//////////////////////////////////////// Events

cmd ::= CREATE(C) definer(D) EVENT if_not_exists nm(N) ON SCHEDULE schedule on_completion event_status event_comment
        DO(E) anys. {
    QuilletMySQLCreateEvent(context, &N, &D, eventHeaderLength(C, E));
}

if_not_exists ::= .
if_not_exists ::= IF NOT EXISTS.

schedule ::= AT moment.
schedule ::= EVERY interval starts_opt ends_opt.
starts_opt ::= .
starts_opt ::= STARTS moment.
ends_opt ::= .
ends_opt ::= ENDS moment.
moment ::= STRING|CTIME_KW.
moment ::= moment PLUS datetime_interval.

on_completion ::= .
on_completion ::= ON COMPLETION PRESERVE.
on_completion ::= ON COMPLETION NOT PRESERVE.
event_status ::= .
event_status ::= ENABLE.
event_status ::= DISABLE.
event_status ::= DISABLE ON SLAVE.
event_comment ::= .
event_comment ::= COMMENT STRING.
