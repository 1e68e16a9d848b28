#pragma once

/// Quillet, the SQL parser library: plain functions over plain records, usable from C and C++.
///
///     QuilletHandle* handle = quillet_create(QuilletDialectSQLite, "SELECT a FROM t", 0);
///     const char* table = quillet_select_tab_name(quillet_select_tab_first(quillet_select(handle)));
///     quillet_free(handle);
///
/// Every function answers 0 or null for a null handle or record, but for the starts of select.h, which answer
/// QUILLET_NO_START, since 0 is an offset like any other, and QuilletDequote, which answers -1. Records, and the
/// strings that accessors return, belong to the handle and live until quillet_free. A handle belongs to one thread at a
/// time; handles share nothing. Running out of memory while records are built ends the process.
///
/// The grammars cover a part of each dialect, and forgive unfinished select lists, FROM lists and expressions: an
/// error count of 0 does not prove that a text is valid SQL.

#include "quillet/build.h"
#include "quillet/mssql.h"
#include "quillet/mysql.h"
#include "quillet/oracle.h"
#include "quillet/postgresql.h"
#include "quillet/records.h"
#include "quillet/select.h"
#include "quillet/sqlite.h"
#include "quillet/tokens.h"
#include "quillet/util.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Parses `text`, which is not copied: it must stay unchanged until quillet_free, and be shorter than 2^31 bytes.
/// A non-zero `option` makes SQL Server read double-quoted texts as names; the other dialects ignore it.
/// Returns null for an unknown dialect or a null text. After a syntax error the records built so far stay readable.
/// The parse ends, without an error, at the first semicolon that follows two counted statements.
QuilletHandle* quillet_create(uint32_t dialect, const char* text, uint32_t option);
/// Only looks for parameter markers: builds no records and reports no errors.
QuilletHandle* quillet_create_lex(uint32_t dialect, const char* text, uint32_t option);
/// The general form; `mode` is a QuilletMode.
QuilletHandle* quillet_create_parser(uint32_t dialect, const char* text, uint32_t mode, uint32_t option);
void quillet_free(QuilletHandle* handle);

/// MySQL's server setting of that name; only QuilletNameCmp and QuilletNameNCmp read it.
void quillet_set_mysql_lower_case_table_names(QuilletHandle* handle, uint32_t value);
uint32_t quillet_mysql_lower_case_table_names(const QuilletHandle* handle);

uint32_t quillet_number_of_error(const QuilletHandle* handle);
const char* quillet_last_error_msg(const QuilletHandle* handle);

/// The parameter markers, such as [$customer], in text order. Starts count from the start of the text.
uint32_t quillet_number_of_quorbel_param(const QuilletHandle* handle);
QQorParam* quillet_quorbel_param_at(const QuilletHandle* handle, uint32_t index);
uint32_t quillet_quorbel_param_start(const QQorParam* param);
uint32_t quillet_quorbel_param_length(const QQorParam* param);

/// The QuilletStatementKind of the last counted statement.
uint32_t quillet_last_stmt_type(const QuilletHandle* handle);
int quillet_is_multi_stmts(const QuilletHandle* handle);

/// The SELECT finished last: the outer one of a statement with subqueries, the last member of a compound.
QSelectStmt* quillet_select(const QuilletHandle* handle);

#ifdef __cplusplus
}
#endif
