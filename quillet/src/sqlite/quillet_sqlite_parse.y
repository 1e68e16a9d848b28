// SQLite: the rules that follow the SELECT core. SELECT and CREATE statements build records; the others are only
// checked.

%include {
#include "sqlite/quillet_sqlite_build.h"
}

%fallback ID
    ABORT ACTION AFTER ANALYZE ASC ATTACH BEFORE BEGIN BY CASCADE CAST COLUMNKW CONFLICT CTIME_KW DATABASE DEFERRED DESC
    DETACH EACH END EXCLUSIVE EXPLAIN FAIL FOR IF IGNORE IMMEDIATE INITIALLY INSTEAD KEY LIKE_KW MATCH NO OF OFFSET PLAN
    PRAGMA QUERY RAISE REINDEX RELEASE RENAME REPLACE RESTRICT ROLLBACK ROW SAVEPOINT TEMP TRIGGER VACUUM VIEW VIRTUAL
    WITHOUT.

ecmd ::= explain cmd SEMI.
explain ::= .
explain ::= EXPLAIN.
explain ::= EXPLAIN QUERY PLAN.

// The value is the name without its database.
fullname(A) ::= nm(M) dbnm(N). { A = lastPart(M, N); }

//////////////////////////////////////// SELECT

oneselect(A) ::= SELECT(K) distinct(D) selcollist(C) from(F) where_opt(W) groupby_opt(G) having_opt(H) orderby_opt(O)
                 limit_opt(L). {
    A = addSelect(HANDLE, {.keywords = K, .distinct = D, .columns = C, .from = F, .where = W, .groupBy = G,
                           .having = H, .orderBy = O, .limit = L});
}

from_item(A) ::= nm(M) dbnm(N) as(L) indexed_opt(H). { A = namedTable(HANDLE, M, N, L, H); }

// From SQLite 3.39 on.
expr(A) ::= expr(A) IS(O) DISTINCT(D) FROM(F) expr(X). [IS]        { A = binary(HANDLE, A, slots(O, D, F), X); }
expr(A) ::= expr(A) IS(O) NOT(N) DISTINCT(D) FROM(F) expr(X). [IS] { A = binary(HANDLE, A, slots(O, N, D, F), X); }

expr(A) ::= RAISE(B) LP IGNORE RP(E).             { A = opaque(HANDLE, B, E); }
expr(A) ::= RAISE(B) LP raisetype COMMA nm RP(E). { A = opaque(HANDLE, B, E); }

//////////////////////////////////////// CREATE TABLE

cmd ::= create_table LP columnlist conslist_opt RP table_options(O). { QuilletSQLiteEndTable(context, O); }
cmd ::= create_table AS select.                                      { QuilletSQLiteEndTable(context, 0); }

create_table ::= CREATE temp(T) TABLE ifnotexists(I) nm(M) dbnm(N). {
    QuilletStmt(HANDLE, QuilletStatementCreate);
    QuilletSQLiteStartTable(context, &M, &N, T, I);
}

%type temp {uint32_t}
temp(A) ::= .     { A = 0; }
temp(A) ::= TEMP. { A = 1; }

%type ifnotexists {uint32_t}
ifnotexists(A) ::= .              { A = 0; }
ifnotexists(A) ::= IF NOT EXISTS. { A = 1; }

%type table_options {uint32_t}
table_options(A) ::= .              { A = 0; }
table_options(A) ::= WITHOUT nm(N). { A = isWord(N, "rowid") ? uint32_t{QuilletSQLiteWithoutRowid} : 0; }

columnlist ::= column.
columnlist ::= columnlist COMMA column.
column ::= columnid type carglist.
columnid ::= nm(N). { QuilletSQLiteAddColumn(context, &N); }
type ::= .
type ::= typetoken(T). { QuilletSQLiteAddColumnType(context, &T); }

carglist ::= .
carglist ::= carglist ccons.

ccons ::= DEFAULT default_value(V).        { QuilletSQLiteAddDefaultValue(context, &V); }
ccons ::= constraint_name NULL onconf.
// Written out, since NOT also starts a defer_subclause, which takes no name.
ccons ::= NOT NULL onconf(C).               { QuilletSQLiteAddNotNull(context, C); }
ccons ::= CONSTRAINT nm NOT NULL onconf(C). { QuilletSQLiteAddNotNull(context, C); }
ccons ::= constraint_name(N) PRIMARY KEY sortorder(O) onconf(C) autoinc(I). {
    QuilletSQLiteAddPrimaryKey(context, &N, nullptr, C, I, O.code);
}
ccons ::= constraint_name(N) UNIQUE onconf(C). { QuilletSQLiteCreateIndex(context, &N, nullptr, nullptr, nullptr, C); }
ccons ::= check.
ccons ::= constraint_name(N) reference(R).     { addForeignKey(context, N, nullptr, R); }
ccons ::= defer_subclause(D).                  { QuilletSQLiteDeferForeignKey(context, D); }
ccons ::= constraint_name COLLATE ids(C).      { QuilletSQLiteAddCollateType(context, &C); }

default_value(A) ::= term(A).
default_value(A) ::= id(A).
default_value(A) ::= LP(A) expr RP(E).      { A = cover(A, E); }
default_value(A) ::= PLUS|MINUS(A) term(E). { A = cover(A, E); }

constraint_name(A) ::= .                 { A = {}; }
constraint_name(A) ::= CONSTRAINT nm(N). { A = N; }

check ::= constraint_name(N) CHECK LP expr(X) RP. {
    QuilletSQLiteAddCheckConstraint(context, &N, X);
    discard(HANDLE, X);
}

conslist_opt ::= .
conslist_opt ::= COMMA conslist.
conslist ::= tcons.
conslist ::= conslist tcons.
conslist ::= conslist COMMA tcons.

tcons ::= constraint_name(N) PRIMARY KEY LP idxlist(L) autoinc(I) RP onconf(C). {
    QuilletSQLiteAddPrimaryKey(context, &N, L, C, I, QuilletSortAscending);
    QuilletSQLiteIndexListDelete(context, L);
}
tcons ::= constraint_name(N) UNIQUE LP idxlist(L) RP onconf(C). {
    QuilletSQLiteCreateIndex(context, &N, nullptr, nullptr, L, C);
    QuilletSQLiteIndexListDelete(context, L);
}
tcons ::= check onconf.
tcons ::= foreign_key.
tcons ::= foreign_key defer_subclause(D). { QuilletSQLiteDeferForeignKey(context, D); }
foreign_key ::= constraint_name(N) FOREIGN KEY LP idxlist(L) RP reference(R). { addForeignKey(context, N, L, R); }

%type autoinc {uint32_t}
autoinc(A) ::= .         { A = 0; }
autoinc(A) ::= AUTOINCR. { A = 1; }

%type reference {Reference}
%destructor reference { QuilletSQLiteIndexListDelete(context, $$.columns); }
reference(A) ::= REFERENCES nm(T) idxlist_opt(L).  { A = {T, L, QuilletSQLiteActionNone, QuilletSQLiteActionNone}; }
reference(A) ::= reference(A) ON DELETE refact(R). { A.onDelete = R; }
reference(A) ::= reference(A) ON UPDATE refact(R). { A.onUpdate = R; }
reference(A) ::= reference(A) MATCH nm.

%type refact {uint8_t}
refact(A) ::= SET NULL.    { A = QuilletSQLiteActionSetNull; }
refact(A) ::= SET DEFAULT. { A = QuilletSQLiteActionSetDefault; }
refact(A) ::= CASCADE.     { A = QuilletSQLiteActionCascade; }
refact(A) ::= RESTRICT.    { A = QuilletSQLiteActionRestrict; }
refact(A) ::= NO ACTION.   { A = QuilletSQLiteActionNone; }

%type defer_subclause {uint32_t}
defer_subclause(A) ::= NOT DEFERRABLE initially.  { A = 0; }
defer_subclause(A) ::= DEFERRABLE initially(D).   { A = D; }

%type initially {uint32_t}
initially(A) ::= .                    { A = 0; }
initially(A) ::= INITIALLY IMMEDIATE. { A = 0; }
initially(A) ::= INITIALLY DEFERRED.  { A = 1; }

%type onconf {uint32_t}
onconf(A) ::= .                           { A = QuilletSQLiteConflictDefault; }
onconf(A) ::= ON CONFLICT resolvetype(R). { A = R; }

%type resolvetype {uint32_t}
resolvetype(A) ::= raisetype(A).
resolvetype(A) ::= IGNORE.  { A = QuilletSQLiteConflictIgnore; }
resolvetype(A) ::= REPLACE. { A = QuilletSQLiteConflictReplace; }

%type raisetype {uint32_t}
raisetype(A) ::= ROLLBACK. { A = QuilletSQLiteConflictRollback; }
raisetype(A) ::= ABORT.    { A = QuilletSQLiteConflictAbort; }
raisetype(A) ::= FAIL.     { A = QuilletSQLiteConflictFail; }

//////////////////////////////////////// CREATE VIEW and CREATE INDEX

cmd ::= CREATE temp VIEW ifnotexists nm(M) dbnm(N) AS select(S). {
    QuilletStmt(HANDLE, QuilletStatementCreate);
    QuilletSQLiteCreateView(context, &M, &N, &S);
}

cmd ::= CREATE uniqueflag(U) INDEX ifnotexists nm(M) dbnm(N) ON nm(T) LP idxlist(L) RP. {
    QuilletStmt(HANDLE, QuilletStatementCreate);
    QuilletSQLiteCreateIndex(context, &M, &N, &T, L, U);
    QuilletSQLiteIndexListDelete(context, L);
}

%type uniqueflag {uint32_t}
uniqueflag(A) ::= .       { A = QuilletSQLiteConflictNone; }
uniqueflag(A) ::= UNIQUE. { A = QuilletSQLiteConflictAbort; }

%type idxlist_opt {QuilletSQLiteIndexList*}
%destructor idxlist_opt { QuilletSQLiteIndexListDelete(context, $$); }
idxlist_opt(A) ::= .                 { A = nullptr; }
idxlist_opt(A) ::= LP idxlist(L) RP. { A = L; }

%type idxlist {QuilletSQLiteIndexList*}
%destructor idxlist { QuilletSQLiteIndexListDelete(context, $$); }
idxlist(A) ::= nm(N) collate(C) sortorder(O). { A = QuilletSQLiteIndexListAdd(context, nullptr, &N, &C, O.code); }
idxlist(A) ::= idxlist(A) COMMA nm(N) collate(C) sortorder(O). {
    A = QuilletSQLiteIndexListAdd(context, A, &N, &C, O.code);
}

collate(A) ::= .               { A = {}; }
collate(A) ::= COLLATE ids(C). { A = C; }

//////////////////////////////////////// CREATE TRIGGER

cmd ::= CREATE temp(P) TRIGGER ifnotexists(I) nm(M) dbnm(N) trigger_time(T) trigger_event(V) ON fullname(F)
        foreach_clause(R) when_clause(W) trigger_body(B). {
    QuilletStmt(HANDLE, QuilletStatementCreate);
    QuilletSQLiteCreateTrigger(context, &M, &N, T, V.event, V.columns, &F, R, &W, P, I, &B);
    QuilletSQLiteIndexListDelete(context, V.columns);
}

%type trigger_time {uint32_t}
trigger_time(A) ::= .           { A = QuilletSQLiteBefore; }
trigger_time(A) ::= BEFORE.     { A = QuilletSQLiteBefore; }
trigger_time(A) ::= AFTER.      { A = QuilletSQLiteAfter; }
trigger_time(A) ::= INSTEAD OF. { A = QuilletSQLiteInsteadOf; }

%type trigger_event {TriggerEvent}
%destructor trigger_event { QuilletSQLiteIndexListDelete(context, $$.columns); }
trigger_event(A) ::= DELETE.               { A = {QuilletSQLiteOnDelete, nullptr}; }
trigger_event(A) ::= INSERT.               { A = {QuilletSQLiteOnInsert, nullptr}; }
trigger_event(A) ::= UPDATE.               { A = {QuilletSQLiteOnUpdate, nullptr}; }
trigger_event(A) ::= UPDATE OF idxlist(L). { A = {QuilletSQLiteOnUpdate, L}; }

%type foreach_clause {uint32_t}
foreach_clause(A) ::= .             { A = 0; }
foreach_clause(A) ::= FOR EACH ROW. { A = 1; }

when_clause(A) ::= .                  { A = {}; }
when_clause(A) ::= WHEN expr_text(X). { A = X; }

trigger_body(A) ::= BEGIN(A) trigger_cmd_list END(E). { A = cover(A, E); }
trigger_cmd_list ::= trigger_cmd SEMI.
trigger_cmd_list ::= trigger_cmd_list trigger_cmd SEMI.
trigger_cmd ::= select.
trigger_cmd ::= update.
trigger_cmd ::= delete.
trigger_cmd ::= insert.

//////////////////////////////////////// INSERT, UPDATE and DELETE

cmd ::= update.
cmd ::= delete.
cmd ::= insert.
cmd ::= insert_into DEFAULT VALUES.

delete ::= DELETE FROM fullname indexed_opt where_opt.

update ::= UPDATE orconf fullname indexed_opt SET setlist where_opt.
setlist ::= nm EQ expr.
setlist ::= setlist COMMA nm EQ expr.

insert ::= insert_into VALUES LP itemlist RP.
insert ::= insert_into select.
insert_into ::= insert_cmd INTO fullname inscollist_opt.
insert_cmd ::= INSERT orconf.
insert_cmd ::= REPLACE.
inscollist_opt ::= .
inscollist_opt ::= LP inscollist RP.
itemlist ::= expr.
itemlist ::= itemlist COMMA expr.

orconf ::= .
orconf ::= OR resolvetype.

//////////////////////////////////////// Other statements

cmd ::= BEGIN transtype trans_opt.
cmd ::= COMMIT|END trans_opt.
cmd ::= ROLLBACK trans_opt.
cmd ::= ROLLBACK trans_opt TO savepoint_opt nm.
cmd ::= SAVEPOINT nm.
cmd ::= RELEASE savepoint_opt nm.
transtype ::= .
transtype ::= DEFERRED|IMMEDIATE|EXCLUSIVE.
trans_opt ::= .
trans_opt ::= TRANSACTION.
trans_opt ::= TRANSACTION nm.
savepoint_opt ::= .
savepoint_opt ::= SAVEPOINT.

cmd ::= DROP TABLE|VIEW|INDEX|TRIGGER ifexists fullname.
ifexists ::= .
ifexists ::= IF EXISTS.

cmd ::= VACUUM.
cmd ::= VACUUM nm.
cmd ::= REINDEX|ANALYZE.
cmd ::= REINDEX|ANALYZE fullname.

cmd ::= PRAGMA fullname.
cmd ::= PRAGMA fullname EQ pragma_value.
cmd ::= PRAGMA fullname LP pragma_value RP.
pragma_value ::= signed.
pragma_value ::= nm.
pragma_value ::= ON|DELETE|DEFAULT.

cmd ::= ATTACH database_kw_opt expr AS expr key_opt.
cmd ::= DETACH database_kw_opt expr.
database_kw_opt ::= .
database_kw_opt ::= DATABASE.
key_opt ::= .
key_opt ::= KEY expr.

cmd ::= ALTER TABLE fullname RENAME TO nm.
cmd ::= ALTER TABLE fullname ADD kwcolumn_opt column.
kwcolumn_opt ::= .
kwcolumn_opt ::= COLUMNKW.

cmd ::= create_vtab.
cmd ::= create_vtab LP vtabarglist RP.
create_vtab ::= CREATE VIRTUAL TABLE fullname USING nm.
vtabarglist ::= vtabarg.
vtabarglist ::= vtabarglist COMMA vtabarg.
vtabarg ::= .
vtabarg ::= vtabarg ANY.
vtabarg ::= vtabarg LP anylist RP.
anylist ::= .
anylist ::= anylist ANY.
anylist ::= anylist LP anylist RP.
