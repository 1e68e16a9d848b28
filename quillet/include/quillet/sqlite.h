#pragma once

/// The SQLite dialect. Besides SELECT records it gives a model of the CREATE TABLE, INDEX, TRIGGER and VIEW statements,
/// which the host reads from the context: field order and widths are part of the interface. Names are unquoted.

#include <stddef.h>
#include <stdio.h>

#include "quillet/records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QuilletSQLiteColumn QuilletSQLiteColumn;
typedef struct QuilletSQLiteIndexItem QuilletSQLiteIndexItem;
typedef struct QuilletSQLiteIndexList QuilletSQLiteIndexList;
typedef struct QuilletSQLiteIndex QuilletSQLiteIndex;
typedef struct QuilletSQLiteForeignKey QuilletSQLiteForeignKey;
typedef struct QuilletSQLiteCheckConstraint QuilletSQLiteCheckConstraint;
typedef struct QuilletSQLiteTable QuilletSQLiteTable;
typedef struct QuilletSQLiteTrigger QuilletSQLiteTrigger;
typedef struct QuilletSQLiteView QuilletSQLiteView;
typedef struct QuilletSQLiteContext QuilletSQLiteContext;

enum QuilletSQLiteConflict {
    QuilletSQLiteConflictNone = 0,
    QuilletSQLiteConflictRollback = 1,
    QuilletSQLiteConflictAbort = 2,
    QuilletSQLiteConflictFail = 3,
    QuilletSQLiteConflictIgnore = 4,
    QuilletSQLiteConflictReplace = 5,
    QuilletSQLiteConflictDefault = 99  ///< A constraint without ON CONFLICT.
};

enum QuilletSQLiteAction {
    QuilletSQLiteActionNone = 0,
    QuilletSQLiteActionRestrict = 6,
    QuilletSQLiteActionSetNull = 7,
    QuilletSQLiteActionSetDefault = 8,
    QuilletSQLiteActionCascade = 9
};

enum QuilletSQLiteTableFlag { QuilletSQLiteWithoutRowid = 32 };
enum QuilletSQLiteTriggerEvent { QuilletSQLiteOnDelete = 0, QuilletSQLiteOnUpdate = 1, QuilletSQLiteOnInsert = 2 };
enum QuilletSQLiteTriggerTime { QuilletSQLiteBefore = 0, QuilletSQLiteAfter = 1, QuilletSQLiteInsteadOf = 2 };

struct QuilletSQLiteColumn {
    char* name;
    char* defaultValue;  ///< As written.
    char* type;
    char* collation;
    uint32_t notNull;  ///< The QuilletSQLiteConflict of NOT NULL; 0 for a nullable column.
    uint32_t primaryKey;
    uint32_t autoIncrement;
    QuilletSQLiteColumn *previous, *next;
};

struct QuilletSQLiteIndexItem {
    char* name;
    char* collation;
    uint32_t sortOrder;  ///< A QuilletSortOrder.
};

struct QuilletSQLiteIndexList {
    int32_t count;
    QuilletSQLiteIndexItem* items;
};

/// A primary key, a UNIQUE constraint or a CREATE INDEX.
struct QuilletSQLiteIndex {
    char* name;
    char* table;  ///< Null for a constraint.
    QuilletSQLiteIndexList* columns;
    uint32_t onConflict;  ///< A QuilletSQLiteConflict; for CREATE INDEX, Abort when it is unique and None otherwise.
    QuilletSQLiteIndex *previous, *next;
};

struct QuilletSQLiteForeignKey {
    char* name;
    char* referencedTable;
    int32_t columnCount;
    char** fromColumns;
    char** toColumns;  ///< Null unless exactly columnCount columns are named.
    uint32_t deferred;
    uint32_t onDelete, onUpdate;  ///< Each a QuilletSQLiteAction.
    QuilletSQLiteForeignKey *previous, *next;
};

struct QuilletSQLiteCheckConstraint {
    char* name;
    char* text;  ///< Without CHECK and its parentheses.
    QuilletSQLiteCheckConstraint *previous, *next;
};

struct QuilletSQLiteTable {
    char* name;
    uint32_t columnCount;
    QuilletSQLiteColumn* columns;
    QuilletSQLiteIndex* primaryKey;
    uint32_t foreignKeyCount;
    QuilletSQLiteForeignKey* foreignKeys;
    uint32_t uniqueCount;
    QuilletSQLiteIndex* uniques;
    uint32_t checkCount;
    QuilletSQLiteCheckConstraint* checks;
    uint32_t flags;  ///< QuilletSQLiteTableFlag bits.
    QuilletSQLiteTable *previous, *next;
};

struct QuilletSQLiteTrigger {
    char* name;
    char* table;
    uint32_t event;  ///< A QuilletSQLiteTriggerEvent.
    uint32_t time;   ///< A QuilletSQLiteTriggerTime.
    uint32_t forEachRow;
    char* when;
    int32_t columnCount;
    char** columns;  ///< Those of UPDATE OF.
    char* body;      ///< From BEGIN through END.
    QuilletSQLiteTrigger *previous, *next;
};

struct QuilletSQLiteView {
    char* name;
    char* selectText;
    QuilletSQLiteView *previous, *next;
};

struct QuilletSQLiteContext {
    QuilletHandle* handle;
    QuilletToken token;            ///< The token being fed.
    const char* tail;              ///< After the last finished statement.
    QuilletSQLiteTable* newTable;  ///< The table of an unfinished CREATE TABLE.
    uint32_t tableCount;
    QuilletSQLiteTable* tables;
    uint32_t indexCount;
    QuilletSQLiteIndex* indexes;
    uint32_t triggerCount;
    QuilletSQLiteTrigger* triggers;
    uint32_t viewCount;
    QuilletSQLiteView* views;
};

/// An empty context; its `handle` must be set before it is run.
QuilletSQLiteContext* QuilletSQLiteAlloc(void);
/// Clears the handle's error, and frees the context with its records.
void QuilletSQLiteFree(QuilletSQLiteContext* context);
/// Feeds the text to the parser. Returns 1 when the handle has no error afterwards.
int QuilletSQLiteRun(QuilletSQLiteContext* context, const char* text);

/// The length and QuilletTokenClass of the token at `text`. Sets `marker` to 1 for a parameter marker only.
int QuilletSQLiteGetToken(const char* text, int* tokenClass, int* marker);
/// The QuilletTokenClass of a word, which need not end in a NUL.
int QuilletSQLiteKeywordCode(const char* text, int length);

/// The generated parser. Tracing exists only in a library built without NDEBUG.
void* QuilletSQLiteParseAlloc(void* (*allocate)(size_t));
void QuilletSQLiteParse(void* parser, int tokenClass, QuilletToken token, QuilletSQLiteContext* context);
void QuilletSQLiteParseFree(void* parser, void (*release)(void*));
void QuilletSQLiteParseTrace(FILE* stream, char* prefix);

// The builders copy the lists and texts they are given. One that needs newTable, its last column or its last foreign
// key does nothing without it. Of `nameToken` and `qualifiedNameToken`, the second is the name when it is present.

void QuilletSQLiteStartTable(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                             const QuilletToken* qualifiedNameToken, uint32_t temp, uint32_t ifNotExists);
void QuilletSQLiteEndTable(QuilletSQLiteContext* context, uint32_t options);
void QuilletSQLiteAddColumn(QuilletSQLiteContext* context, const QuilletToken* nameToken);
void QuilletSQLiteAddColumnType(QuilletSQLiteContext* context, const QuilletToken* token);
void QuilletSQLiteAddDefaultValue(QuilletSQLiteContext* context, const QuilletToken* token);
void QuilletSQLiteAddCollateType(QuilletSQLiteContext* context, const QuilletToken* token);
void QuilletSQLiteAddNotNull(QuilletSQLiteContext* context, uint32_t code);
/// Replaces any earlier key. Without `columns` the key is the last column.
void QuilletSQLiteAddPrimaryKey(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                                const QuilletSQLiteIndexList* columns, uint32_t onConflict, uint32_t autoIncrement,
                                uint32_t sortOrder);
/// Without `tableToken`, a UNIQUE constraint of newTable; without `columns`, on its last column.
void QuilletSQLiteCreateIndex(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                              const QuilletToken* qualifiedNameToken, const QuilletToken* tableToken,
                              const QuilletSQLiteIndexList* columns, uint32_t onConflict);
void QuilletSQLiteAddCheckConstraint(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                                     const QExpr* condition);
/// `actions` holds ON DELETE in its low byte and ON UPDATE in the next.
void QuilletSQLiteCreateForeignKey(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                                   const QuilletSQLiteIndexList* fromColumns, const QuilletToken* tableToken,
                                   const QuilletSQLiteIndexList* toColumns, uint32_t actions);
void QuilletSQLiteDeferForeignKey(QuilletSQLiteContext* context, uint32_t value);
void QuilletSQLiteCreateTrigger(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                                const QuilletToken* qualifiedNameToken, uint32_t time, uint32_t event,
                                const QuilletSQLiteIndexList* updateColumns, const QuilletToken* tableToken,
                                uint32_t forEachRow, const QuilletToken* whenToken, uint32_t temp, uint32_t ifNotExists,
                                const QuilletToken* bodyToken);
void QuilletSQLiteCreateView(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                             const QuilletToken* qualifiedNameToken, const QuilletToken* selectToken);

/// Appends to `list`, or to a new one for null, and returns it.
QuilletSQLiteIndexList* QuilletSQLiteIndexListAdd(QuilletSQLiteContext* context, QuilletSQLiteIndexList* list,
                                                  const QuilletToken* nameToken, const QuilletToken* collateToken,
                                                  uint32_t sortOrder);
QuilletSQLiteIndexList* QuilletSQLiteIndexListDup(const QuilletSQLiteIndexList* list);
void QuilletSQLiteIndexListDelete(QuilletSQLiteContext* context, QuilletSQLiteIndexList* list);

/// Each frees one record, which must no longer be in a list.
void QuilletSQLiteDeleteTable(QuilletSQLiteTable* table);
void QuilletSQLiteDeleteColumn(QuilletSQLiteColumn* column);
void QuilletSQLiteDeleteIndex(QuilletSQLiteIndex* index);
void QuilletSQLiteDeleteForeignKey(QuilletSQLiteForeignKey* key);
void QuilletSQLiteDeleteCheckConstraint(QuilletSQLiteCheckConstraint* check);
void QuilletSQLiteDeleteTrigger(QuilletSQLiteTrigger* trigger);
void QuilletSQLiteDeleteView(QuilletSQLiteView* view);

#ifdef __cplusplus
}
#endif
