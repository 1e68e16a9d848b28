// Builders of SELECT records, their clauses, and the lists of items and tokens.

#include "common/quillet_name_part.h"
#include "common/quillet_span.h"
#include "common/quillet_storage.h"
#include "common/quillet_text.h"
#include "quillet/build.h"

using namespace quillet;

namespace {

// Gives the place where a clause begins, or null for an absent clause.
// QuilletSetSelectInternalPointer stores that null as the clause's start, and cutIntoParts then
// skips the part.
template <class Clause>
const char* startOf(const Clause* clause) {
    return clause ? clause->token.text : nullptr;
}

template <class Clause>
Clause* createClause(const QuilletToken* token) {
    Clause* clause = create<Clause>();
    clause->token = valueOf(token);
    return clause;
}

// Ownership of expr passes to the clause, and deleteCondition frees it. Without a handle nothing
// is created, and expr stays with the caller.
template <class Clause>
Clause* createCondition(const QuilletHandle* handle, QExpr* expr, const QuilletToken* token) {
    if (!handle) return nullptr;
    Clause* clause = createClause<Clause>(token);
    clause->expr = expr;
    return clause;
}

// Accepts a null clause, so deleteOneSelect can hand over each clause without testing whether the
// statement had it.
template <class Clause>
void deleteCondition(QuilletHandle* handle, Clause* clause) {
    if (!handle || !clause) return;
    QuilletDeleteExpr(handle, clause->expr);
    destroy(clause);
}

// The two tokens differ in use: token marks where the clause starts, while text is copied as the
// clause's string. There is no null check on the items here, so the callers test them first.
template <class Clause>
Clause* createItemClause(QSelectCol* items, const QuilletToken* token, const QuilletToken* text) {
    Clause* clause = createClause<Clause>(token);
    clause->text = QuilletGetStringFromToken(text);
    clause->items = items;
    return clause;
}

template <class Clause>
void deleteItemClause(QuilletHandle* handle, Clause* clause) {
    if (!handle || !clause) return;
    QuilletDeleteSelectCol(handle, clause->items);
    freeTexts(clause->text);
    destroy(clause);
}

// Frees what a single statement owns, then the record. The start and end pointers are left alone,
// since they point into SQL text that the statement does not own.
void deleteOneSelect(QuilletHandle* handle, QSelectStmt* select) {
    QuilletDeleteSelectCol(handle, select->columns);
    QuilletDeleteSelectTab(handle, select->from);
    QuilletDeleteSelectWhere(handle, select->where);
    QuilletDeleteSelectHaving(handle, select->having);
    QuilletDeleteSelectOrderBy(handle, select->orderBy);
    QuilletDeleteSelectGroupBy(handle, select->groupBy);
    QuilletDeleteSelectLimit(handle, select->limit);
    for (char* text : select->partTexts) freeTexts(text);
    destroy(select);
}

// Leaves the freed pointers in place, so a caller must either destroy the column next or overwrite
// them, as _QuilletDeleteSelectCol does.
void releaseContents(QuilletHandle* handle, QSelectCol* column) {
    for (const auto& part : kColumnParts) part.release(*column);
    freeTexts(column->wholeName, column->funcName, stored(column)->writtenText);
    QuilletDeleteExpr(handle, column->expr);
}

}  // namespace

QSelectStmt* QuilletSelect(QuilletHandle* handle, uint32_t distinct, QSelectCol* columns, QSelectTab* from,
                           QSelectWhere* where, QSelectHaving* having, QSelectOrderBy* orderBy, QSelectGroupBy* groupBy,
                           QSelectLimit* limit) {
    if (!handle) return nullptr;
    auto* select = create<QSelectStmt>();
    select->kind = QuilletSelectKindPlain;
    select->distinct = distinct;
    select->columns = columns;
    select->from = from;
    select->where = where;
    select->having = having;
    select->orderBy = orderBy;
    select->groupBy = groupBy;
    select->limit = limit;
    // Going to the end of the list makes this the record that QuilletSetSelectInternalPointer
    // finds with lastOf.
    handle->selects = append(handle->selects, select);
    return select;
}

// Fills in the positions of the statement added last, so it has to run after its QuilletSelect and
// before the next one. Clause positions come from the clauses' own tokens; the others are
// arguments.
void QuilletSetSelectInternalPointer(QuilletHandle* handle, const char* selectStart, const char* part2Start,
                                     const char* fromStart, const char* end) {
    QSelectStmt* select = handle ? lastOf(handle->selects) : nullptr;
    if (!select) return;
    select->selectStart = selectStart;
    select->part2Start = part2Start;
    select->fromStart = fromStart;
    select->whereStart = startOf(select->where);
    select->groupByStart = startOf(select->groupBy);
    select->havingStart = startOf(select->having);
    select->orderByStart = startOf(select->orderBy);
    select->limitStart = startOf(select->limit);
    select->end = end;
}

void QuilletDeleteSelect(QuilletHandle* handle, QSelectStmt* select) {
    if (!handle) return;
    // The handle must forget the list before its head is freed, or handle->selects would dangle.
    if (handle->selects == select) handle->selects = nullptr;
    deleteFrom(select, [handle](QSelectStmt* one) { deleteOneSelect(handle, one); });
}

QSelectCol* QuilletAddSelectCol(QuilletHandle* handle, QSelectCol* list, const QuilletToken* parent2Token,
                                const QuilletToken* nameToken, const QuilletToken* aliasToken,
                                const QuilletToken* wholeToken, QExpr* expr) {
    if (!handle) return nullptr;
    auto* column = create<QSelectCol>();
    column->token = valueOf(wholeToken);
    column->wholeStart = column->token.text;
    column->wholeName = QuilletGetNameFromToken(handle, wholeToken);
    // wholeName is normalised, so the spelling of a quoted item would be lost without this copy.
    // quillet_select_column_complex prefers it to wholeName.
    if (!expr && isQuoted(wholeToken)) stored(column)->writtenText = QuilletGetStringFromToken(wholeToken);
    kColumnParent2.fill(*handle, *column, parent2Token);
    kColumnName.fill(*handle, *column, nameToken);
    kColumnAlias.fill(*handle, *column, aliasToken);
    column->expr = expr;
    // Returns the head of the list, which the caller passes back as list for the next item.
    return append(list, column);
}

// Steps back from the end over items whose token is empty. With tokens a, b and an empty third
// item it returns b. The walk stops at the head, which is returned even when its own token is
// empty.
QSelectCol* QuilletGetLastSelectCol(QuilletHandle* handle, QSelectCol* list) {
    QSelectCol* column = handle ? lastOf(list) : nullptr;
    while (column != list && column && column->token.length == 0) column = column->previous;
    return column;
}

void QuilletDeleteSelectCol(QuilletHandle* handle, QSelectCol* column) {
    if (!handle) return;
    deleteFrom(column, [handle](QSelectCol* one) {
        releaseContents(handle, one);
        destroy(one);
    });
}

// Empties one column but keeps the record itself and its links, so a list it belongs to stays
// whole. Clearing the pointers lets a later QuilletDeleteSelectCol handle this column without
// freeing anything twice.
void _QuilletDeleteSelectCol(QuilletHandle* handle, QSelectCol* column) {
    if (!handle || !column) return;
    releaseContents(handle, column);
    for (const auto& part : kColumnParts) part.store(*column, {});
    column->wholeName = column->funcName = stored(column)->writtenText = nullptr;
    column->expr = nullptr;
}

QSelectWhere* QuilletAddSelectWhere(QuilletHandle* handle, QExpr* expr, const QuilletToken* token) {
    return createCondition<QSelectWhere>(handle, expr, token);
}

QSelectHaving* QuilletAddSelectHaving(QuilletHandle* handle, QExpr* expr, const QuilletToken* token) {
    return createCondition<QSelectHaving>(handle, expr, token);
}

QSelectOrderBy* QuilletAddSelectOrderBy(QuilletHandle* handle, QSelectCol* items, const QuilletToken* token) {
    return handle && items ? createItemClause<QSelectOrderBy>(items, token, token) : nullptr;
}

QSelectGroupBy* QuilletAddSelectGroupBy(QuilletHandle* handle, QSelectCol* items, const QuilletToken* token) {
    if (!handle || !items) return nullptr;
    // The text covers the items alone, so it can differ from the token that marks the clause's
    // start.
    const QuilletToken text = cover(items);
    return createItemClause<QSelectGroupBy>(items, token, &text);
}

QSelectLimit* QuilletAddSelectLimit(QuilletHandle* handle, const QuilletToken* limitToken,
                                    const QuilletToken* offsetToken, const QuilletToken* token) {
    if (!handle) return nullptr;
    auto* limit = createClause<QSelectLimit>(token);
    limit->limitValue = QuilletGetNameFromToken(handle, limitToken);
    limit->offsetValue = QuilletGetNameFromToken(handle, offsetToken);
    limit->text = QuilletGetStringFromToken(token);
    return limit;
}

void QuilletSetSelectOrderByDesc(QuilletHandle* handle, QSelectCol* items, uint32_t value) {
    // The direction belongs to the item appended last, so this has to be called before the next
    // item joins the list. A value other than QuilletSortDescending stores 0.
    if (handle && items) lastOf(items)->desc = value == QuilletSortDescending ? 1 : 0;
}

void QuilletSetSelectOrderByNulls(QuilletHandle* handle, QSelectCol* items, uint32_t code) {
    if (handle && items) lastOf(items)->nullsOrder = code;
}

void QuilletSetSelectGroupByFunc(QuilletHandle* handle, QSelectCol* items, const QuilletToken* token) {
    if (handle && items) replaceText(lastOf(items)->funcName, QuilletGetNameFromToken(handle, token));
}

void QuilletDeleteSelectWhere(QuilletHandle* handle, QSelectWhere* where) {
    deleteCondition(handle, where);
}
void QuilletDeleteSelectHaving(QuilletHandle* handle, QSelectHaving* having) {
    deleteCondition(handle, having);
}
void QuilletDeleteSelectOrderBy(QuilletHandle* handle, QSelectOrderBy* orderBy) {
    deleteItemClause(handle, orderBy);
}
void QuilletDeleteSelectGroupBy(QuilletHandle* handle, QSelectGroupBy* groupBy) {
    deleteItemClause(handle, groupBy);
}

void QuilletDeleteSelectLimit(QuilletHandle* handle, QSelectLimit* limit) {
    if (!handle || !limit) return;
    freeTexts(limit->limitValue, limit->offsetValue, limit->text);
    destroy(limit);
}

QToken* QuilletAddToken(QuilletHandle* handle, QToken* list, const QuilletToken* token) {
    if (!handle || !token) return nullptr;
    auto* node = create<QToken>();
    node->token = node->span = *token;
    return QuilletAddQToken(handle, list, node);
}

QToken* QuilletAddQToken(QuilletHandle* handle, QToken* list, QToken* node) {
    if (!handle || !node) return nullptr;
    list = append(list, node);
    // Only the head's span grows with the list. After a, b and c are added one by one it runs from
    // a to c, while the spans of b and c stay as they were.
    list->span = cover(list->span, lastOf(list)->token);
    return list;
}

void QuilletDeleteToken(QuilletHandle* handle, QToken* node) {
    if (handle) deleteFrom(node, destroy<QToken>);
}
