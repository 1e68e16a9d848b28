#pragma once

/// The SQL Server dialect: SELECT, a bare name of up to four parts, and the headers of views, triggers and routines.
/// A body is not parsed: it runs to the end of the text. Offsets count from the start of the text.
/// The host reads these records from the context: field order and widths are part of the interface.

#include <stddef.h>
#include <stdio.h>

#include "quillet/records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QuilletMSSQLView QuilletMSSQLView;
typedef struct QuilletMSSQLTrigger QuilletMSSQLTrigger;
typedef struct QuilletMSSQLProcFunc QuilletMSSQLProcFunc;
typedef struct QuilletMSSQL4Parts QuilletMSSQL4Parts;
typedef struct QuilletMSSQLContext QuilletMSSQLContext;

enum QuilletMSSQLViewFlag {
    QuilletMSSQLViewEncryption = 1,
    QuilletMSSQLViewSchemaBinding = 2,
    QuilletMSSQLViewMetadata = 4,
    QuilletMSSQLViewCheckOption = 8
};

enum QuilletMSSQLTriggerOption { QuilletMSSQLTriggerWithAppend = 1, QuilletMSSQLTriggerNotForReplication = 2 };

struct QuilletMSSQLView {
    char* name;
    uint32_t columnsOffset, columnsLength;  ///< The column list with its parentheses; 0 without one.
    uint32_t selectOffset, selectLength;    ///< The body, up to a closing WITH CHECK OPTION; 0 without one.
    uint32_t flags;                         ///< QuilletMSSQLViewFlag bits.
    QuilletMSSQLView *previous, *next;
};

struct QuilletMSSQLTrigger {
    char* name;
    uint32_t bodyOffset;  ///< After AS and one byte of white space, or one CR LF.
    uint32_t options;     ///< QuilletMSSQLTriggerOption bits.
    QuilletMSSQLTrigger *previous, *next;
};

struct QuilletMSSQLProcFunc {
    char* schema;
    char* name;
    char* kind;    ///< PROC, PROCEDURE or FUNCTION, as written.
    char* number;  ///< What follows the semicolon in "name;2", or null.
    uint32_t createOffset;
    uint32_t nameOffset, nameEndOffset;  ///< Around the qualified name.
    QuilletMSSQLProcFunc *previous, *next;
};

/// Omitted parts are null.
struct QuilletMSSQL4Parts {
    char *server, *database, *schema, *object;
};

struct QuilletMSSQLContext {
    QuilletHandle* handle;
    uint32_t quotedIdentifiers;
    QuilletToken token;  ///< The token being fed.
    const char* tail;    ///< After the last finished statement.
    uint32_t viewCount;
    QuilletMSSQLView* views;
    uint32_t triggerCount;
    QuilletMSSQLTrigger* triggers;
    uint32_t procCount;
    QuilletMSSQLProcFunc* procs;
    QuilletMSSQL4Parts* fourParts;
};

/// An empty context; its `handle` must be set before it is run.
QuilletMSSQLContext* QuilletMSSQLAlloc(void);
/// Clears the handle's error, and frees the context with its records.
void QuilletMSSQLFree(QuilletMSSQLContext* context);
/// Feeds the text to the parser. Returns 1 when the handle has no error afterwards.
int QuilletMSSQLRun(QuilletMSSQLContext* context, const char* text);

/// The length and QuilletTokenClass of the token at `text`. Sets `marker` to 1 for a parameter marker only.
int QuilletMSSQLGetToken(const char* text, int* tokenClass, int* marker, uint32_t quotedIdentifiers);
/// The QuilletTokenClass of a word, which need not end in a NUL.
int QuilletMSSQLKeywordCode(const char* text, int length);

/// The generated parser. Tracing exists only in a library built without NDEBUG.
void* QuilletMSSQLParseAlloc(void* (*allocate)(size_t));
void QuilletMSSQLParse(void* parser, int tokenClass, QuilletToken token, QuilletMSSQLContext* context);
void QuilletMSSQLParseFree(void* parser, void (*release)(void*));
void QuilletMSSQLParseTrace(FILE* stream, char* prefix);

void QuilletMSSQLCreateView(QuilletMSSQLContext* context, const QuilletToken* nameToken, uint32_t columnsOffset,
                            uint32_t columnsLength, uint32_t selectOffset, uint32_t selectLength, uint32_t flags);
void QuilletMSSQLCreateTrigger(QuilletMSSQLContext* context, const QuilletToken* nameToken, uint32_t bodyOffset,
                               uint32_t options);
/// Takes the leading semicolon off `numberToken` itself.
void QuilletMSSQLCreateProcFunc(QuilletMSSQLContext* context, const QuilletToken* schemaToken,
                                const QuilletToken* nameToken, const QuilletToken* kindToken, QuilletToken* numberToken,
                                uint32_t createOffset, uint32_t nameOffset, uint32_t nameEndOffset);
/// Replaces the context's `fourParts`.
void QuilletMSSQLCreate4Parts(QuilletMSSQLContext* context, const QuilletToken* serverToken,
                              const QuilletToken* databaseToken, const QuilletToken* schemaToken,
                              const QuilletToken* objectToken);

/// Each frees one record, which must no longer be in a list.
void QuilletMSSQLDeleteView(QuilletMSSQLView* view);
void QuilletMSSQLDeleteTrigger(QuilletMSSQLTrigger* trigger);
void QuilletMSSQLDeleteProcFunc(QuilletMSSQLProcFunc* routine);
void QuilletMSSQLDelete4Parts(QuilletMSSQL4Parts* parts);

#ifdef __cplusplus
}
#endif
