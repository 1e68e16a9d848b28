/*
 * Collects the tables, indexes, triggers and views of SQLite statements in records that a
 * QuilletSQLiteContext owns. QuilletSQLiteStartTable opens a table in context->newTable, the
 * column and constraint functions fill it, and QuilletSQLiteEndTable moves it to context->tables.
 * Without an open table those functions do nothing, except that QuilletSQLiteCreateIndex can still
 * add to context->indexes when it gets a table token. Column attributes go to the column added
 * last, so the column has to come first. Constraint functions copy the index lists that they are
 * given and leave the originals to the caller.
 */
#include <bit>
#include <climits>
#include <cstdint>
#include <span>

#include "common/quillet_storage.h"
#include "common/quillet_text.h"
#include "quillet/sqlite.h"

using namespace quillet;

namespace {

QuilletSQLiteTable* openTable(const QuilletSQLiteContext* context) {
    return context ? context->newTable : nullptr;
}

QuilletSQLiteColumn* lastColumn(const QuilletSQLiteContext* context) {
    return openTable(context) ? lastOf(context->newTable->columns) : nullptr;
}

char* nameOf(const QuilletSQLiteContext* context, const QuilletToken* token) {
    return QuilletGetNameFromToken(context->handle, token);
}

// A qualified token wins when present, and the text of `name` is then not stored at all.
char* objectName(const QuilletSQLiteContext* context, const QuilletToken* name, const QuilletToken* qualifiedName) {
    return nameOf(context, isPresent(qualifiedName) ? qualifiedName : name);
}

std::span<QuilletSQLiteIndexItem> itemsOf(const QuilletSQLiteIndexList& list) {
    return {list.items, static_cast<size_t>(list.count)};
}

// Takes over the texts in `item`. A null list starts a new one, so the caller must keep the
// returned pointer.
QuilletSQLiteIndexList* appendItem(QuilletSQLiteIndexList* list, QuilletSQLiteIndexItem item) {
    if (!list) list = create<QuilletSQLiteIndexList>();
    // The capacity is the count rounded up to a power of two.
    const auto count = static_cast<size_t>(list->count);
    // No capacity is stored, so the array may grow only by this rule. Counts 0, 1, 2 and 4
    // reallocate to 1, 2, 4 and 8 slots; at count 3 the fourth slot is still free.
    if (count == 0 || std::has_single_bit(count)) list->items = reallocate(list->items, std::bit_ceil(count + 1));
    list->items[list->count++] = item;
    return list;
}

/// The columns of a constraint: the listed ones, or else the column that it is written on. Null when there is neither.
QuilletSQLiteIndexList* constrainedColumns(const QuilletSQLiteContext* context, const QuilletSQLiteIndexList* listed,
                                           uint32_t sortOrder = QuilletSortAscending) {
    // The caller owns the result in both cases. `sortOrder` counts only for the column form,
    // because listed items bring their own.
    if (listed) return QuilletSQLiteIndexListDup(listed);
    const QuilletSQLiteColumn* column = lastColumn(context);
    return column ? appendItem(nullptr, {QuilletCopyNameFromName(column->name), nullptr, sortOrder}) : nullptr;
}

// Gives null when no column matches, which markKeyColumn accepts.
QuilletSQLiteColumn* findColumn(const QuilletSQLiteTable& table, const char* name) {
    QuilletSQLiteColumn* column = table.columns;
    while (column && QuilletStrICmp(column->name, name) != 0) column = column->next;
    return column;
}

void markKeyColumn(QuilletSQLiteColumn* column, uint32_t autoIncrement) {
    if (!column) return;
    column->primaryKey = 1;
    column->autoIncrement = autoIncrement;
}

// The array carries neither a length nor an end mark, so the caller must store the count beside it
// for freeNames.
char** copyNames(const QuilletSQLiteIndexList& list) {
    char** names = reallocate<char*>(nullptr, itemsOf(list).size());
    char** next = names;
    for (const auto& item : itemsOf(list)) *next++ = QuilletCopyNameFromName(item.name);
    return names;
}

void freeNames(char** names, int32_t count) {
    // Testing `names` in the condition lets a null array come with a positive count, as with a
    // foreign key that has no toColumns.
    for (int32_t i = 0; names && i < count; ++i) freeTexts(names[i]);
    freeTexts(names);
}

void deleteList(QuilletSQLiteIndexList* list) {
    if (!list) return;
    for (const auto& item : itemsOf(*list)) freeTexts(item.name, item.collation);
    freeTexts(list->items);
    destroy(list);
}

}  // namespace

QuilletSQLiteContext* QuilletSQLiteAlloc() {
    return create<QuilletSQLiteContext>();
}

void QuilletSQLiteFree(QuilletSQLiteContext* context) {
    if (!context) return;
    QuilletErrorClear(context->handle);
    // A table whose definition was never ended is not in context->tables yet, so it needs its own
    // deletion.
    QuilletSQLiteDeleteTable(context->newTable);
    deleteFrom(context->tables, QuilletSQLiteDeleteTable);
    deleteFrom(context->indexes, QuilletSQLiteDeleteIndex);
    deleteFrom(context->triggers, QuilletSQLiteDeleteTrigger);
    deleteFrom(context->views, QuilletSQLiteDeleteView);
    destroy(context);
}

void QuilletSQLiteStartTable(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                             const QuilletToken* qualifiedNameToken, uint32_t /*temp*/, uint32_t /*ifNotExists*/) {
    if (!context) return;
    // Frees a table that an earlier statement opened but did not end, before its pointer is
    // overwritten.
    QuilletSQLiteDeleteTable(context->newTable);
    context->newTable = create<QuilletSQLiteTable>();
    context->newTable->name = objectName(context, nameToken, qualifiedNameToken);
}

void QuilletSQLiteEndTable(QuilletSQLiteContext* context, uint32_t options) {
    QuilletSQLiteTable* table = openTable(context);
    if (!table) return;
    // Only the WITHOUT ROWID bit passes into the flags; other bits of `options` are dropped.
    table->flags |= options & QuilletSQLiteWithoutRowid;
    context->tables = append(context->tables, table);
    ++context->tableCount;
    // The list owns the table from here on. If the pointer stayed, the next
    // QuilletSQLiteStartTable or QuilletSQLiteFree would delete a table that is still in the list.
    context->newTable = nullptr;
}

void QuilletSQLiteAddColumn(QuilletSQLiteContext* context, const QuilletToken* nameToken) {
    if (auto* table = openTable(context))
        appendNew(table->columns, table->columnCount).name = nameOf(context, nameToken);
}

void QuilletSQLiteAddColumnType(QuilletSQLiteContext* context, const QuilletToken* token) {
    if (auto* column = lastColumn(context)) replaceText(column->type, nameOf(context, token));
}

void QuilletSQLiteAddDefaultValue(QuilletSQLiteContext* context, const QuilletToken* token) {
    if (auto* column = lastColumn(context)) replaceText(column->defaultValue, QuilletGetStringFromToken(token));
}

void QuilletSQLiteAddCollateType(QuilletSQLiteContext* context, const QuilletToken* token) {
    if (auto* column = lastColumn(context)) replaceText(column->collation, nameOf(context, token));
}

void QuilletSQLiteAddNotNull(QuilletSQLiteContext* context, uint32_t code) {
    if (auto* column = lastColumn(context)) column->notNull = code;
}

void QuilletSQLiteAddPrimaryKey(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                                const QuilletSQLiteIndexList* columns, uint32_t onConflict, uint32_t autoIncrement,
                                uint32_t sortOrder) {
    QuilletSQLiteTable* table = openTable(context);
    // Copied before anything changes, so a call with no open table, or with neither a list nor a
    // column, leaves no trace.
    QuilletSQLiteIndexList* keyColumns = table ? constrainedColumns(context, columns, sortOrder) : nullptr;
    if (!keyColumns) return;

    if (columns) {
        // A listed name that matches no column is skipped here but stays in the key's own column
        // list.
        for (const auto& item : itemsOf(*columns)) markKeyColumn(findColumn(*table, item.name), autoIncrement);
    } else {
        markKeyColumn(lastColumn(context), autoIncrement);
    }
    // A later primary key replaces the earlier one. The new columns are a separate copy, so this
    // deletion cannot touch them.
    QuilletSQLiteDeleteIndex(table->primaryKey);
    table->primaryKey = create<QuilletSQLiteIndex>();
    table->primaryKey->name = nameOf(context, nameToken);
    table->primaryKey->columns = keyColumns;
    table->primaryKey->onConflict = onConflict;
}

void QuilletSQLiteCreateIndex(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                              const QuilletToken* qualifiedNameToken, const QuilletToken* tableToken,
                              const QuilletSQLiteIndexList* columns, uint32_t onConflict) {
    QuilletSQLiteTable* table = openTable(context);
    // The context needs its own test, because a table token alone would let a null context
    // through.
    if (!context || (!tableToken && !table)) return;
    QuilletSQLiteIndexList* indexColumns = constrainedColumns(context, columns);
    // Leaving before appendNew keeps an index without columns out of both lists.
    if (!indexColumns) return;

    // With a table token the index stands alone in the context; without one it is a unique
    // constraint of the open table.
    auto& index =
        tableToken ? appendNew(context->indexes, context->indexCount) : appendNew(table->uniques, table->uniqueCount);
    index.name = objectName(context, nameToken, qualifiedNameToken);
    index.table = nameOf(context, tableToken);
    index.columns = indexColumns;
    index.onConflict = onConflict;
}

void QuilletSQLiteAddCheckConstraint(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                                     const QExpr* condition) {
    QuilletSQLiteTable* table = openTable(context);
    if (!table) return;
    auto& check = appendNew(table->checks, table->checkCount);
    check.name = nameOf(context, nameToken);
    // A missing condition still leaves a check record, with null text.
    check.text = condition ? QuilletGetStringFromToken(&condition->token) : nullptr;
}

void QuilletSQLiteCreateForeignKey(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                                   const QuilletSQLiteIndexList* fromColumns, const QuilletToken* tableToken,
                                   const QuilletSQLiteIndexList* toColumns, uint32_t actions) {
    QuilletSQLiteTable* table = openTable(context);
    // A temporary list: only its names are copied into the key, and it is deleted at the end.
    QuilletSQLiteIndexList* keyColumns = table ? constrainedColumns(context, fromColumns) : nullptr;
    if (!keyColumns) return;

    auto& key = appendNew(table->foreignKeys, table->foreignKeyCount);
    key.name = nameOf(context, nameToken);
    key.referencedTable = nameOf(context, tableToken);
    key.columnCount = keyColumns->count;
    key.fromColumns = copyNames(*keyColumns);
    // One columnCount serves both arrays, so the referenced names are stored only when the counts
    // agree. For two columns that reference t(x), toColumns is not set; otherwise freeNames would
    // read past its single entry.
    if (toColumns && toColumns->count == key.columnCount) key.toColumns = copyNames(*toColumns);
    // The low byte is the delete action and the next byte the update action, as addForeignKey
    // packs them: 0x0201 gives onDelete 1 and onUpdate 2.
    key.onDelete = actions & UINT8_MAX;
    key.onUpdate = (actions >> CHAR_BIT) & UINT8_MAX;
    deleteList(keyColumns);
}

void QuilletSQLiteDeferForeignKey(QuilletSQLiteContext* context, uint32_t value) {
    const QuilletSQLiteTable* table = openTable(context);
    // Applies to the foreign key added last, so it must follow QuilletSQLiteCreateForeignKey; with
    // no key yet, the value is ignored.
    if (table && table->foreignKeys) lastOf(table->foreignKeys)->deferred = value;
}

void QuilletSQLiteCreateTrigger(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                                const QuilletToken* qualifiedNameToken, uint32_t time, uint32_t event,
                                const QuilletSQLiteIndexList* updateColumns, const QuilletToken* tableToken,
                                uint32_t forEachRow, const QuilletToken* whenToken, uint32_t /*temp*/,
                                uint32_t /*ifNotExists*/, const QuilletToken* bodyToken) {
    // Triggers go straight into the context and need no open table.
    if (!context) return;
    auto& trigger = appendNew(context->triggers, context->triggerCount);
    trigger.name = objectName(context, nameToken, qualifiedNameToken);
    trigger.table = nameOf(context, tableToken);
    trigger.event = event;
    trigger.time = time;
    trigger.forEachRow = forEachRow;
    trigger.when = QuilletGetStringFromToken(whenToken);
    trigger.body = QuilletGetStringFromToken(bodyToken);
    if (updateColumns) {
        // The count must stay equal to the number of copied names, since
        // QuilletSQLiteDeleteTrigger frees that many.
        trigger.columnCount = updateColumns->count;
        trigger.columns = copyNames(*updateColumns);
    }
}

void QuilletSQLiteCreateView(QuilletSQLiteContext* context, const QuilletToken* nameToken,
                             const QuilletToken* qualifiedNameToken, const QuilletToken* selectToken) {
    if (!context) return;
    auto& view = appendNew(context->views, context->viewCount);
    view.name = objectName(context, nameToken, qualifiedNameToken);
    view.selectText = QuilletGetStringFromToken(selectToken);
}

QuilletSQLiteIndexList* QuilletSQLiteIndexListAdd(QuilletSQLiteContext* context, QuilletSQLiteIndexList* list,
                                                  const QuilletToken* nameToken, const QuilletToken* collateToken,
                                                  uint32_t sortOrder) {
    // The item takes over both new texts, and deleteList frees them later. Start with a null list
    // and pass each result to the next call.
    return context ? appendItem(list, {nameOf(context, nameToken), nameOf(context, collateToken), sortOrder}) : nullptr;
}

QuilletSQLiteIndexList* QuilletSQLiteIndexListDup(const QuilletSQLiteIndexList* list) {
    if (!list) return nullptr;
    QuilletSQLiteIndexList* copy = nullptr;
    for (const auto& item : itemsOf(*list)) {
        // Going through appendItem gives the copy the array size that later appends rely on. A
        // list without items yields null.
        copy = appendItem(
            copy, {QuilletCopyNameFromName(item.name), QuilletCopyNameFromName(item.collation), item.sortOrder});
    }
    return copy;
}

void QuilletSQLiteIndexListDelete(QuilletSQLiteContext* context, QuilletSQLiteIndexList* list) {
    // The context serves only as a guard. Code here that has none, such as
    // QuilletSQLiteDeleteIndex, calls deleteList directly.
    if (context) deleteList(list);
}

// Frees one table with all that it owns but does not follow its link to the next, so whole lists
// go through deleteFrom.
void QuilletSQLiteDeleteTable(QuilletSQLiteTable* table) {
    if (!table) return;
    freeTexts(table->name);
    deleteFrom(table->columns, QuilletSQLiteDeleteColumn);
    QuilletSQLiteDeleteIndex(table->primaryKey);
    deleteFrom(table->foreignKeys, QuilletSQLiteDeleteForeignKey);
    deleteFrom(table->uniques, QuilletSQLiteDeleteIndex);
    deleteFrom(table->checks, QuilletSQLiteDeleteCheckConstraint);
    destroy(table);
}

void QuilletSQLiteDeleteColumn(QuilletSQLiteColumn* column) {
    if (!column) return;
    freeTexts(column->name, column->defaultValue, column->type, column->collation);
    destroy(column);
}

// Serves primary keys, unique constraints and standalone indexes alike, as they share one record
// type.
void QuilletSQLiteDeleteIndex(QuilletSQLiteIndex* index) {
    if (!index) return;
    freeTexts(index->name, index->table);
    deleteList(index->columns);
    destroy(index);
}

void QuilletSQLiteDeleteForeignKey(QuilletSQLiteForeignKey* key) {
    if (!key) return;
    freeTexts(key->name, key->referencedTable);
    freeNames(key->fromColumns, key->columnCount);
    freeNames(key->toColumns, key->columnCount);
    destroy(key);
}

void QuilletSQLiteDeleteCheckConstraint(QuilletSQLiteCheckConstraint* check) {
    if (!check) return;
    freeTexts(check->name, check->text);
    destroy(check);
}

void QuilletSQLiteDeleteTrigger(QuilletSQLiteTrigger* trigger) {
    if (!trigger) return;
    freeTexts(trigger->name, trigger->table, trigger->when, trigger->body);
    // Must run before destroy, which takes away the array pointer and its count.
    freeNames(trigger->columns, trigger->columnCount);
    destroy(trigger);
}

void QuilletSQLiteDeleteView(QuilletSQLiteView* view) {
    if (!view) return;
    freeTexts(view->name, view->selectText);
    destroy(view);
}
