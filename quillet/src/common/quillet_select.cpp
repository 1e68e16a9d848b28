/*
 * Reads the records that the builders leave behind, accepting null records so that callers can
 * chain the accessors. Name parts come from the item itself or from its expression, through
 * accessors generated by one macro. Positions are counted from the start of the SELECT, so they
 * need the start that QuilletSetSelectInternalPointer stores. Some texts are made at the first
 * request and kept in the record, so an accessor with a const parameter may still write to it.
 * Copied strings belong to the records and are freed with them.
 */
#include <array>
#include <cstddef>

#include "common/quillet_name_part.h"
#include "common/quillet_storage.h"
#include "common/quillet_text.h"
#include "quillet/quillet.h"

using namespace quillet;

namespace {

/// A field of a record that may be null.
template <class Record, class Field>
Field get(const Record* record, Field Record::*field) {
    // Field{} is a null pointer or 0, so calls can be nested: a missing clause yields a null
    // record for the outer call, which in turn yields an empty field.
    return record ? record->*field : Field{};
}

const QExpr* exprOf(const QSelectCol* column) {
    return get(column, &QSelectCol::expr);
}
const QExpr* exprOf(const QSelectTab* item) {
    return get(item, &QSelectTab::nameExpr);
}
const QSelectLimit* limitOf(const QSelectStmt* select) {
    return get(select, &QSelectStmt::limit);
}
QSelectCol* orderItems(const QSelectStmt* select) {
    return get(get(select, &QSelectStmt::orderBy), &QSelectOrderBy::items);
}
QSelectCol* groupItems(const QSelectStmt* select) {
    return get(get(select, &QSelectStmt::groupBy), &QSelectGroupBy::items);
}

// Chooses a whole part, not field by field, so that name, position and quote come from the same
// source. The test is on normalised alone.
NamePart either(const NamePart& preferred, const NamePart& other) {
    return preferred.normalised ? preferred : other;
}

uint32_t offsetIn(const QSelectStmt* select, const char* start) {
    // A name at byte 7 of the SELECT gives 7 wherever the SELECT itself stands in the text. An
    // unknown position, or a SELECT without its start, gives QUILLET_NO_START.
    return select && select->selectStart && start ? distance(select->selectStart, start) : QUILLET_NO_START;
}

/// Indexed by QuilletSelectPart.
using PartTexts = std::array<const char*, QuilletPartCount>;

// Cuts the statement from its end backwards, each part running to the start of the next present
// one. For SELECT a FROM t WHERE x=1, with starts at 0, 7, 9 and 16 and the end at 25, WHERE takes
// 16 to 25, FROM 9 to 16, the second part 7 to 9 and the first 0 to 7.
PartTexts cutIntoParts(const QuilletHandle& handle, QSelectStmt& select) {
    // The order must follow both QuilletSelectPart, which indexes the result, and the order of
    // clauses in SQL, because each start becomes the end of the part before it.
    const PartTexts starts{select.selectStart,  select.part2Start,  select.fromStart,    select.whereStart,
                           select.groupByStart, select.havingStart, select.orderByStart, select.limitStart};
    PartTexts texts{};
    // A statement without a recorded end runs to the end of the handle's text.
    const char* end = select.end ? select.end : handle.text + handle.textLength;
    for (size_t part = starts.size(); part-- > 0;) {
        // An absent clause leaves end alone, so the part before it reaches on to the next clause
        // that exists.
        if (!starts[part]) continue;
        const QuilletToken text = tokenBetween(starts[part], end);
        // The record owns the copy, and texts only borrows it. Another call replaces the strings,
        // so pointers handed out earlier must not be relied on after it.
        replaceText(select.partTexts[part], QuilletGetStringFromToken(&text));
        texts[part] = select.partTexts[part];
        end = starts[part];
    }
    return texts;
}

}  // namespace

// Name parts

/// Defines the five accessors of one part; `source` is an expression over `item` that gives the NamePart.
#define NAME_PART_ACCESSORS(family, part, Item, source)                                       \
    const char* family##_##part(const Item* item) {                                           \
        return (source).normalised;                                                           \
    }                                                                                         \
    const char* family##_formatted_##part(const Item* item) {                                 \
        return (source).formatted;                                                            \
    }                                                                                         \
    uint32_t family##_formatted_##part##_start(const QSelectStmt* select, const Item* item) { \
        return offsetIn(select, (source).start);                                              \
    }                                                                                         \
    uint32_t family##_formatted_##part##_length(const Item* item) {                           \
        return (source).length;                                                               \
    }                                                                                         \
    const char* family##_formatted_##part##_quote(const Item* item) {                         \
        return (source).quote;                                                                \
    }

// For columns and tables, parent0 and parent1 are read only from the expression. For the parts
// kept in both places a column prefers its own fields and a table prefers its nameExpr, so the
// order of the arguments to either matters. An alias is never looked for in an expression.
NAME_PART_ACCESSORS(quillet_select_column, parent0, QSelectCol, kExprParent0.of(exprOf(item)))
NAME_PART_ACCESSORS(quillet_select_column, parent1, QSelectCol, kExprParent1.of(exprOf(item)))
NAME_PART_ACCESSORS(quillet_select_column, parent2, QSelectCol,
                    either(kColumnParent2.of(item), kExprParent2.of(exprOf(item))))
NAME_PART_ACCESSORS(quillet_select_column, name, QSelectCol, either(kColumnName.of(item), kExprName.of(exprOf(item))))
NAME_PART_ACCESSORS(quillet_select_column, alias, QSelectCol, kColumnAlias.of(item))

NAME_PART_ACCESSORS(quillet_select_tab, parent0, QSelectTab, kExprParent0.of(exprOf(item)))
NAME_PART_ACCESSORS(quillet_select_tab, parent1, QSelectTab, kExprParent1.of(exprOf(item)))
NAME_PART_ACCESSORS(quillet_select_tab, parent, QSelectTab, either(kExprParent2.of(exprOf(item)), kTabParent.of(item)))
NAME_PART_ACCESSORS(quillet_select_tab, name, QSelectTab, either(kExprName.of(exprOf(item)), kTabName.of(item)))
NAME_PART_ACCESSORS(quillet_select_tab, alias, QSelectTab, kTabAlias.of(item))

NAME_PART_ACCESSORS(quillet_expr, parent1, QExpr, kExprParent1.of(item))
NAME_PART_ACCESSORS(quillet_expr, parent2, QExpr, kExprParent2.of(item))
NAME_PART_ACCESSORS(quillet_expr, name, QExpr, kExprName.of(item))

// Clauses

uint32_t quillet_select_is_distinct(const QSelectStmt* select) {
    return get(select, &QSelectStmt::distinct);
}

QExpr* quillet_select_where_expr(const QSelectStmt* select) {
    return get(get(select, &QSelectStmt::where), &QSelectWhere::expr);
}

const char* quillet_select_where_string(const QSelectStmt* select) {
    return quillet_expr_complex(quillet_select_where_expr(select));
}

QExpr* quillet_select_having_expr(const QSelectStmt* select) {
    return get(get(select, &QSelectStmt::having), &QSelectHaving::expr);
}

const char* quillet_select_having_string(const QSelectStmt* select) {
    return quillet_expr_complex(quillet_select_having_expr(select));
}

const char* quillet_select_order_by_string(const QSelectStmt* select) {
    return get(get(select, &QSelectStmt::orderBy), &QSelectOrderBy::text);
}

uint32_t quillet_select_order_by_number_of_columns(const QSelectStmt* select) {
    return lengthOf(orderItems(select));
}

QSelectCol* quillet_select_order_by_column_at(const QSelectStmt* select, uint32_t index) {
    return recordAt(orderItems(select), index);
}

const char* quillet_select_group_by_string(const QSelectStmt* select) {
    return get(get(select, &QSelectStmt::groupBy), &QSelectGroupBy::text);
}

uint32_t quillet_select_group_by_number_of_columns(const QSelectStmt* select) {
    return lengthOf(groupItems(select));
}

QSelectCol* quillet_select_group_by_column_at(const QSelectStmt* select, uint32_t index) {
    return recordAt(groupItems(select), index);
}

const char* quillet_select_limit_string(const QSelectStmt* select) {
    return get(limitOf(select), &QSelectLimit::text);
}

const char* quillet_select_limit_limit(const QSelectStmt* select) {
    return get(limitOf(select), &QSelectLimit::limitValue);
}

const char* quillet_select_limit_offset(const QSelectStmt* select) {
    return get(limitOf(select), &QSelectLimit::offsetValue);
}

void quillet_select_by_parts(QuilletHandle* handle, const char** selectPart, const char** part2, const char** fromPart,
                             const char** wherePart, const char** groupByPart, const char** havingPart,
                             const char** orderByPart, const char** limitPart) {
    // Without a recorded start there is nothing to cut, and the requested outputs are set to null
    // instead of keeping old values.
    const bool hasText = handle && get(handle->selects, &QSelectStmt::selectStart);
    const PartTexts texts = hasText ? cutIntoParts(*handle, *quillet_select(handle)) : PartTexts{};
    // Same order as PartTexts, so that one index serves both.
    const std::array outputs{selectPart, part2, fromPart, wherePart, groupByPart, havingPart, orderByPart, limitPart};
    for (size_t part = 0; part < outputs.size(); ++part) {
        if (outputs[part]) *outputs[part] = texts[part];
    }
}

// Items

uint32_t quillet_select_number_of_columns(const QSelectStmt* select) {
    return lengthOf(get(select, &QSelectStmt::columns));
}

QSelectCol* quillet_select_column_at(const QSelectStmt* select, uint32_t index) {
    return recordAt(get(select, &QSelectStmt::columns), index);
}

QSelectCol* quillet_select_column_next(const QSelectCol* column) {
    return get(column, &QSelectCol::next);
}

// Tries three sources in order: the text of the expression, the quoted spelling that
// QuilletAddSelectCol kept, and the normalised wholeName. The cast is valid only for a column
// created with its Stored fields.
const char* quillet_select_column_complex(const QSelectCol* column) {
    if (!column) return nullptr;
    if (const char* text = quillet_expr_complex(column->expr)) return text;
    const char* written = static_cast<const Stored<QSelectCol>*>(column)->writtenText;
    return written ? written : column->wholeName;
}

// Asks for the expression's text first, as quillet_select_column_complex does, so that text and
// position describe the same source.
uint32_t quillet_select_column_complex_start(const QSelectStmt* select, const QSelectCol* column) {
    if (quillet_expr_complex(exprOf(column))) return quillet_expr_complex_start(select, column->expr);
    return offsetIn(select, get(column, &QSelectCol::wholeStart));
}

// Read from the expression, where QuilletSetExprAggreFunc puts it; a column without an expression
// has none.
const char* quillet_select_column_aggre_func(const QSelectCol* column) {
    return quillet_expr_aggre_func(exprOf(column));
}

const char* quillet_select_column_aggre_func_param(const QSelectCol* column) {
    return quillet_expr_aggre_func_param(exprOf(column));
}

uint32_t quillet_select_column_is_desc(const QSelectCol* column) {
    return get(column, &QSelectCol::desc);
}

uint32_t quillet_select_column_nulls_order(const QSelectCol* column) {
    return get(column, &QSelectCol::nullsOrder);
}

// This is the name that QuilletSetSelectGroupByFunc gives to a grouping item, separate from the
// aggregate function of the expression.
const char* quillet_select_column_func(const QSelectCol* column) {
    return get(column, &QSelectCol::funcName);
}

// Fields of tree nodes

QSelectTab* quillet_select_tab(const QSelectStmt* select) {
    return get(select, &QSelectStmt::from);
}

QSelectTab* quillet_select_tab_left(const QSelectTab* node) {
    return get(node, &QSelectTab::left);
}

QSelectTab* quillet_select_tab_right(const QSelectTab* node) {
    return get(node, &QSelectTab::right);
}

QSelectTab* quillet_select_tab_parent_tab(const QSelectTab* node) {
    return get(node, &QSelectTab::parentTab);
}

QExpr* quillet_select_tab_on_expr(const QSelectTab* node) {
    return get(node, &QSelectTab::onExpr);
}

const char* quillet_select_tab_join_op(const QSelectTab* node) {
    return get(node, &QSelectTab::joinOp);
}

const char* quillet_select_tab_complex(const QSelectTab* item) {
    if (!item) return nullptr;
    // Joins arrive here without a text, as setText leaves them, so the string is built from the
    // stored start and length and then cached. Constness is cast away for that, and the SQL text
    // must still exist at the first call.
    auto* node = stored(const_cast<QSelectTab*>(item));
    const QuilletToken text{node->complexStart, node->complexLength};
    if (!node->complex) node->complex = QuilletGetStringFromToken(&text);
    return node->complex;
}

uint32_t quillet_select_tab_complex_start(const QSelectStmt* select, const QSelectTab* item) {
    return offsetIn(select, get(item, &QSelectTab::complexStart));
}

QExpr* quillet_expr_left(const QExpr* expr) {
    return get(expr, &QExpr::left);
}

QExpr* quillet_expr_right(const QExpr* expr) {
    return get(expr, &QExpr::right);
}

QExpr* quillet_expr_parent_expr(const QExpr* expr) {
    return get(expr, &QExpr::parentExpr);
}

const char* quillet_expr_op(const QExpr* expr) {
    return get(expr, &QExpr::op);
}

QSelectCol* quillet_expr_list_item(const QExpr* expr) {
    return get(expr, &QExpr::listItem);
}

const char* quillet_expr_aggre_func(const QExpr* expr) {
    return get(expr, &QExpr::aggreFunc);
}

const char* quillet_expr_aggre_func_param(const QExpr* expr) {
    return get(expr, &QExpr::aggreFuncParam);
}

// A text already set by QuilletSetExprOp is returned as it is; otherwise it is copied from
// complexToken, so the SQL text must still exist at the first call.
const char* quillet_expr_complex(const QExpr* expr) {
    if (!expr) return nullptr;
    // Made on request: the texts of all nodes of a long chain would be quadratic in its length.
    if (!expr->complex) const_cast<QExpr*>(expr)->complex = QuilletGetStringFromToken(&expr->complexToken);
    return expr->complex;
}

// complexStart is set by createExpr, so the nodes that QuilletUsingTokenToExpr makes have no
// position and give QUILLET_NO_START.
uint32_t quillet_expr_complex_start(const QSelectStmt* select, const QExpr* expr) {
    return offsetIn(select, get(expr, &QExpr::complexStart));
}
