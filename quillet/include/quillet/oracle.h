#pragma once

/// The Oracle dialect: SELECT, and the headers of CREATE PROCEDURE, FUNCTION, PACKAGE and TYPE.
/// A body is not parsed: it runs to the end of the text.
/// The host reads these records from the context: field order and widths are part of the interface.

#include <stddef.h>
#include <stdio.h>

#include "quillet/records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QuilletOracleStoredProg QuilletOracleStoredProg;
typedef struct QuilletOracleContext QuilletOracleContext;

enum QuilletOracleProgKind {
    QuilletOracleProcedure = 1,
    QuilletOracleFunction = 2,
    QuilletOraclePackage = 3,  ///< Or its body.
    QuilletOracleType = 4      ///< Or its body.
};

struct QuilletOracleStoredProg {
    int32_t kind;  ///< A QuilletOracleProgKind.
    char* schema;
    char* name;
    uint32_t nameOffset, nameEndOffset;  ///< Around the qualified name, counted from CREATE.
    QuilletOracleStoredProg *previous, *next;
};

struct QuilletOracleContext {
    QuilletHandle* handle;
    QuilletToken token;  ///< The token being fed.
    const char* tail;    ///< After the last finished statement.
    uint32_t procCount;
    QuilletOracleStoredProg* procs;
    uint32_t funcCount;
    QuilletOracleStoredProg* funcs;
    uint32_t packageCount;
    QuilletOracleStoredProg* packages;
    uint32_t typeCount;
    QuilletOracleStoredProg* types;
};

/// An empty context; its `handle` must be set before it is run.
QuilletOracleContext* QuilletOracleAlloc(void);
/// Clears the handle's error, and frees the context with its records.
void QuilletOracleFree(QuilletOracleContext* context);
/// Feeds the text to the parser. Returns 1 when the handle has no error afterwards.
int QuilletOracleRun(QuilletOracleContext* context, const char* text);

/// The length and QuilletTokenClass of the token at `text`. Sets `marker` to 1 for a parameter marker only.
int QuilletOracleGetToken(const char* text, int* tokenClass, int* marker);
/// The QuilletTokenClass of a word, which need not end in a NUL.
int QuilletOracleKeywordCode(const char* text, int length);

/// The generated parser. Tracing exists only in a library built without NDEBUG.
void* QuilletOracleParseAlloc(void* (*allocate)(size_t));
void QuilletOracleParse(void* parser, int tokenClass, QuilletToken token, QuilletOracleContext* context);
void QuilletOracleParseFree(void* parser, void (*release)(void*));
void QuilletOracleParseTrace(FILE* stream, char* prefix);

/// Appends to the list of its kind; does nothing for an unknown kind. `bodyFlag` is not kept.
void QuilletOracleCreateStoredProg(QuilletOracleContext* context, int32_t kind, uint32_t bodyFlag,
                                   const QuilletToken* schemaToken, const QuilletToken* nameToken, uint32_t nameOffset,
                                   uint32_t nameEndOffset);
/// Frees one record, which must no longer be in a list.
void QuilletOracleDeleteStoredProg(QuilletOracleStoredProg* program);

#ifdef __cplusplus
}
#endif
