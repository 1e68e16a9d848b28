#pragma once

/// The MySQL and MariaDB dialect: SELECT, and the headers of CREATE PROCEDURE, FUNCTION and EVENT.
/// A body is not parsed: it runs to the end of the text.
/// The host reads these records from the context: field order and widths are part of the interface.

#include <stddef.h>
#include <stdio.h>

#include "quillet/records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QuilletMySQLStoredProg QuilletMySQLStoredProg;
typedef struct QuilletMySQLEvent QuilletMySQLEvent;
typedef struct QuilletMySQLContext QuilletMySQLContext;

struct QuilletMySQLStoredProg {
    char* name;
    char* params;           ///< As written, without the parentheses; null when there are none.
    char* returns;          ///< Null for a procedure.
    char* definer;          ///< The whole DEFINER clause, or null.
    uint32_t headerLength;  ///< From CREATE to the body.
    QuilletMySQLStoredProg *previous, *next;
};

struct QuilletMySQLEvent {
    char* name;
    char* definer;
    uint32_t headerLength;  ///< From CREATE over DO and one byte of white space after it.
    QuilletMySQLEvent *previous, *next;
};

struct QuilletMySQLContext {
    QuilletHandle* handle;
    QuilletToken token;  ///< The token being fed.
    const char* tail;    ///< After the last finished statement.
    uint32_t procCount;
    QuilletMySQLStoredProg* procs;
    uint32_t funcCount;
    QuilletMySQLStoredProg* funcs;
    uint32_t eventCount;
    QuilletMySQLEvent* events;
};

/// An empty context; its `handle` must be set before it is run.
QuilletMySQLContext* QuilletMySQLAlloc(void);
/// Clears the handle's error, and frees the context with its records.
void QuilletMySQLFree(QuilletMySQLContext* context);
/// Feeds the text to the parser. Returns 1 when the handle has no error afterwards.
int QuilletMySQLRun(QuilletMySQLContext* context, const char* text);

/// The length and QuilletTokenClass of the token at `text`. Sets `marker` to 1 for a parameter marker only.
/// `inExecutableComment` starts at 0 and is kept from call to call.
int QuilletMySQLGetToken(const char* text, int* tokenClass, int* inExecutableComment, int* marker);
/// The QuilletTokenClass of a word, which need not end in a NUL.
int QuilletMySQLKeywordCode(const char* text, int length);

/// The generated parser. Tracing exists only in a library built without NDEBUG.
void* QuilletMySQLParseAlloc(void* (*allocate)(size_t));
void QuilletMySQLParse(void* parser, int tokenClass, QuilletToken token, QuilletMySQLContext* context);
void QuilletMySQLParseFree(void* parser, void (*release)(void*));
void QuilletMySQLParseTrace(FILE* stream, char* prefix);

/// Appends to `funcs` when `returnsToken` is not null, else to `procs`.
void QuilletMySQLCreateStoredProg(QuilletMySQLContext* context, const QuilletToken* nameToken,
                                  const QuilletToken* paramsToken, const QuilletToken* returnsToken,
                                  const QuilletToken* definerToken, uint32_t headerLength);
void QuilletMySQLCreateEvent(QuilletMySQLContext* context, const QuilletToken* nameToken,
                             const QuilletToken* definerToken, uint32_t headerLength);

/// Each frees one record, which must no longer be in a list.
void QuilletMySQLDeleteStoredProg(QuilletMySQLStoredProg* program);
void QuilletMySQLDeleteEvent(QuilletMySQLEvent* event);

#ifdef __cplusplus
}
#endif
