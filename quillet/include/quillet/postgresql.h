#pragma once

/// The PostgreSQL dialect: SELECT, and a function's parameter list with or without its parentheses.
/// The host reads these records from the context: field order and widths are part of the interface.

#include <stddef.h>
#include <stdio.h>

#include "quillet/records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QuilletPostgreSQLFuncParam QuilletPostgreSQLFuncParam;
typedef struct QuilletPostgreSQLContext QuilletPostgreSQLContext;

struct QuilletPostgreSQLFuncParam {
    char* name;  ///< As written; null for an unnamed parameter.
    char* type;  ///< Without its length or precision.
    QuilletPostgreSQLFuncParam *previous, *next;
};

struct QuilletPostgreSQLContext {
    QuilletHandle* handle;
    uint32_t paramCount;
    QuilletPostgreSQLFuncParam* params;
    QuilletToken token;  ///< The token being fed.
    const char* tail;    ///< After the last finished statement.
};

/// An empty context; its `handle` must be set before it is run.
QuilletPostgreSQLContext* QuilletPostgreSQLAlloc(void);
/// Clears the handle's error, and frees the context with its records.
void QuilletPostgreSQLFree(QuilletPostgreSQLContext* context);
/// Feeds the text to the parser. Returns 1 when the handle has no error afterwards.
int QuilletPostgreSQLRun(QuilletPostgreSQLContext* context, const char* text);

/// The length and QuilletTokenClass of the token at `text`. Sets `marker` to 1 for a parameter marker only.
/// The token is then the opening bracket alone, and `markerLength` is the whole marker's length.
int QuilletPostgreSQLGetToken(const char* text, int* tokenClass, int* marker, int* markerLength);
/// The QuilletTokenClass of a word, which need not end in a NUL.
int QuilletPostgreSQLKeywordCode(const char* text, int length);

/// The generated parser. Tracing exists only in a library built without NDEBUG.
void* QuilletPostgreSQLParseAlloc(void* (*allocate)(size_t));
void QuilletPostgreSQLParse(void* parser, int tokenClass, QuilletToken token, QuilletPostgreSQLContext* context);
void QuilletPostgreSQLParseFree(void* parser, void (*release)(void*));
void QuilletPostgreSQLParseTrace(FILE* stream, char* prefix);

/// Appends a parameter made of the given words, of which the first is its name when there are several.
/// The list stays the caller's.
void QuilletPostgreSQLAddFuncParam(QuilletPostgreSQLContext* context, const QToken* typeList);
/// Frees one record, which must no longer be in a list.
void QuilletPostgreSQLDeleteFuncParam(QuilletPostgreSQLFuncParam* param);

#ifdef __cplusplus
}
#endif
