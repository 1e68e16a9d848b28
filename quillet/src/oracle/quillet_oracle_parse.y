// Oracle: the rules that follow the SELECT core.

%include {
#include "oracle/quillet_oracle_build.h"
}

%fallback ID
    ALL ASC BODY BY CASCADE CAST CREATE DATABASE DAY DESC EACH END ESCAPE FUNCTION HOUR IF INTERVAL ISNULL KEY LIKE_KW
    LOCKED MATCH MINUTE MONTH NOTNULL OF OFFSET PACKAGE PROCEDURE RAISE REPLACE SECOND SKIP SYSTIMESTAMP TIMESTAMP TYPE
    WAIT YEAR.

//////////////////////////////////////// SELECT

oneselect(A) ::= SELECT(K) distinct(D) selcollist(C) from(F) where_opt(W) groupby_opt(G) having_opt(H) orderby_opt(O)
                 limit_opt(L) forupdate_opt(U). {
    A = addSelect(HANDLE, {.keywords = K, .distinct = D, .columns = C, .from = F, .where = W, .groupBy = G,
                           .having = H, .orderBy = O, .limit = L, .trailer = U});
}
// FOR UPDATE may also stand before ORDER BY; the text then has no known end.
oneselect(A) ::= SELECT(K) distinct(D) selcollist(C) from(F) where_opt(W) forupdate(U) orderby_opt(O). {
    A = addSelect(HANDLE, {.keywords = K, .distinct = D, .columns = C, .from = F, .where = W, .orderBy = O,
                           .trailer = U, .endKnown = !O});
}

// Only the first word is kept.
forupdate_opt(A) ::= . { A = {}; }
forupdate_opt(A) ::= forupdate(A).
forupdate(A) ::= FOR(A) UPDATE forupdate_action.
forupdate(A) ::= FOR(A) UPDATE OF locked_columns forupdate_action.
locked_columns ::= locked_column.
locked_columns ::= locked_columns COMMA locked_column.
locked_column ::= nm.
locked_column ::= qualified_name.
forupdate_action ::= .
forupdate_action ::= NOWAIT.
forupdate_action ::= WAIT INTEGER_VALUE.
forupdate_action ::= SKIP LOCKED.

from(A) ::= FROM(K) DUAL(T). { A = {cover(K, T), unnamedTable(HANDLE, T, {}).tree}; }

from_item(A) ::= nm(M) dbnm(N) partition_dblink(P) as(L) query_partition(Q) indexed_opt(H). {
    A = oracleTable(HANDLE, M, N, P, L, cover(Q, H));
}
from_item(A) ::= LP(B) select RP(E) as(L) query_partition(Q). {
    A = unnamedTable(HANDLE, cover(B, E, Q), aliasUnless(Q, L));
}
from_item(A) ::= LP(B) seltablist(T) RP(E) as(L) query_partition(Q). { A = nestedTables(HANDLE, T, cover(B, E, Q), L); }

// A database link, @name, is one VARIABLE token.
partition_dblink(A) ::= . { A = {}; }
partition_dblink(A) ::= VARIABLE(A).
partition_dblink(A) ::= partition_by(A).
partition_dblink(A) ::= PARTITION(A) partition_key(E).    { A = cover(A, E); }
partition_dblink(A) ::= SUBPARTITION(A) partition_key(E). { A = cover(A, E); }
partition_key(A) ::= LP(A) nm RP(E).                      { A = cover(A, E); }
partition_key(A) ::= FOR(A) LP nexprlist RP(E).           { A = cover(A, E); }

query_partition(A) ::= . { A = {}; }
query_partition(A) ::= partition_by(A).
partition_by(A) ::= PARTITION(A) BY(K) nexprlist(L).    { A = consume(HANDLE, A, K, L); }
partition_by(A) ::= PARTITION(A) BY LP nexprlist RP(E). { A = cover(A, E); }

//////////////////////////////////////// Expressions

// The outer-join marker. The first rule starts like a call, so that f(+1) stays one.
expr(A) ::= ID(B) LP distinct PLUS RP(E).   { A = opaque(HANDLE, B, E); }
expr(A) ::= LP(B) PLUS RP(E) expr(X). [BITNOT] { A = opaque(HANDLE, B, E, X); }

term(A) ::= SYSDATE|SYSTIMESTAMP(A).
term(A) ::= DATE|TIMESTAMP(A) STRING(E).                         { A = cover(A, E); }
term(A) ::= INTERVAL(A) STRING interval_from(F) interval_to(T).  { A = cover(A, F, T); }

// The values are the last words.
interval_from(A) ::= YEAR|MONTH|DAY|HOUR|MINUTE LP INTEGER_VALUE RP(E). { A = E; }
interval_from(A) ::= SECOND LP INTEGER_VALUE RP(E).                     { A = E; }
interval_from(A) ::= SECOND LP INTEGER_VALUE COMMA INTEGER_VALUE RP(E). { A = E; }
interval_to(A) ::= .                                 { A = {}; }
interval_to(A) ::= TO YEAR|MONTH|DAY|HOUR|MINUTE(E). { A = E; }
interval_to(A) ::= TO SECOND(E).                     { A = E; }
interval_to(A) ::= TO SECOND LP INTEGER_VALUE RP(E). { A = E; }

//////////////////////////////////////// Stored programs

cmd ::= CREATE(C) or_replace prog_kind(K) nm(M) dbnm(N) anys. { addStoredProg(context, C, K, M, N); }

or_replace ::= .
or_replace ::= OR REPLACE.

// The text is the word BODY, where written.
%type prog_kind {Coded}
prog_kind(A) ::= PROCEDURE.            { A = {{}, QuilletOracleProcedure}; }
prog_kind(A) ::= FUNCTION.             { A = {{}, QuilletOracleFunction}; }
prog_kind(A) ::= PACKAGE prog_body(B). { A = {B, QuilletOraclePackage}; }
prog_kind(A) ::= TYPE prog_body(B).    { A = {B, QuilletOracleType}; }
prog_body(A) ::= . { A = {}; }
prog_body(A) ::= BODY(A).
