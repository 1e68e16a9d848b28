#pragma once

/// Reading a SELECT. Returned records and strings live until quillet_free. Indexes count from 0 and give null past
/// the end.
///
/// Each part of a name has five accessors: normalised, as written ("formatted"), and the start, length and opening
/// quote of the written text. Every start is a byte offset from the SELECT keyword, or QUILLET_NO_START for a part
/// that is absent and for a null SELECT or item.

#include "quillet/records.h"

#define QUILLET_NO_START UINT32_MAX

#ifdef __cplusplus
extern "C" {
#endif

// Clauses

/// A QuilletDistinct.
uint32_t quillet_select_is_distinct(const QSelectStmt* select);
/// The conditions, and their texts without the keyword.
QExpr* quillet_select_where_expr(const QSelectStmt* select);
QExpr* quillet_select_having_expr(const QSelectStmt* select);
const char* quillet_select_where_string(const QSelectStmt* select);
const char* quillet_select_having_string(const QSelectStmt* select);
/// With the keywords.
const char* quillet_select_order_by_string(const QSelectStmt* select);
uint32_t quillet_select_order_by_number_of_columns(const QSelectStmt* select);
QSelectCol* quillet_select_order_by_column_at(const QSelectStmt* select, uint32_t index);
/// Without the keywords.
const char* quillet_select_group_by_string(const QSelectStmt* select);
uint32_t quillet_select_group_by_number_of_columns(const QSelectStmt* select);
QSelectCol* quillet_select_group_by_column_at(const QSelectStmt* select, uint32_t index);
/// With the keyword.
const char* quillet_select_limit_string(const QSelectStmt* select);
const char* quillet_select_limit_limit(const QSelectStmt* select);
const char* quillet_select_limit_offset(const QSelectStmt* select);

/// Cuts the text of quillet_select(handle) into its clauses, each from its keyword up to the next clause; an absent
/// one gives null. `part2` is SQL Server's INTO clause. The next call on the handle frees these strings.
void quillet_select_by_parts(QuilletHandle* handle, const char** selectPart, const char** part2, const char** fromPart,
                             const char** wherePart, const char** groupByPart, const char** havingPart,
                             const char** orderByPart, const char** limitPart);

// Items of the select list, of ORDER BY and GROUP BY, and of value lists

uint32_t quillet_select_number_of_columns(const QSelectStmt* select);
QSelectCol* quillet_select_column_at(const QSelectStmt* select, uint32_t index);
QSelectCol* quillet_select_column_next(const QSelectCol* column);
/// The text of the item's expression; for an item without one, such as t.*, the item's own.
const char* quillet_select_column_complex(const QSelectCol* column);
uint32_t quillet_select_column_complex_start(const QSelectStmt* select, const QSelectCol* column);
const char* quillet_select_column_aggre_func(const QSelectCol* column);
const char* quillet_select_column_aggre_func_param(const QSelectCol* column);
uint32_t quillet_select_column_is_desc(const QSelectCol* column);
/// A QuilletNullsOrder.
uint32_t quillet_select_column_nulls_order(const QSelectCol* column);
const char* quillet_select_column_func(const QSelectCol* column);

// An item is named parent0.parent1.parent2.name: parent2 is its table.

const char* quillet_select_column_parent0(const QSelectCol* column);
const char* quillet_select_column_formatted_parent0(const QSelectCol* column);
uint32_t quillet_select_column_formatted_parent0_start(const QSelectStmt* select, const QSelectCol* column);
uint32_t quillet_select_column_formatted_parent0_length(const QSelectCol* column);
const char* quillet_select_column_formatted_parent0_quote(const QSelectCol* column);

const char* quillet_select_column_parent1(const QSelectCol* column);
const char* quillet_select_column_formatted_parent1(const QSelectCol* column);
uint32_t quillet_select_column_formatted_parent1_start(const QSelectStmt* select, const QSelectCol* column);
uint32_t quillet_select_column_formatted_parent1_length(const QSelectCol* column);
const char* quillet_select_column_formatted_parent1_quote(const QSelectCol* column);

const char* quillet_select_column_parent2(const QSelectCol* column);
const char* quillet_select_column_formatted_parent2(const QSelectCol* column);
uint32_t quillet_select_column_formatted_parent2_start(const QSelectStmt* select, const QSelectCol* column);
uint32_t quillet_select_column_formatted_parent2_length(const QSelectCol* column);
const char* quillet_select_column_formatted_parent2_quote(const QSelectCol* column);

const char* quillet_select_column_name(const QSelectCol* column);
const char* quillet_select_column_formatted_name(const QSelectCol* column);
uint32_t quillet_select_column_formatted_name_start(const QSelectStmt* select, const QSelectCol* column);
uint32_t quillet_select_column_formatted_name_length(const QSelectCol* column);
const char* quillet_select_column_formatted_name_quote(const QSelectCol* column);

const char* quillet_select_column_alias(const QSelectCol* column);
const char* quillet_select_column_formatted_alias(const QSelectCol* column);
uint32_t quillet_select_column_formatted_alias_start(const QSelectStmt* select, const QSelectCol* column);
uint32_t quillet_select_column_formatted_alias_length(const QSelectCol* column);
const char* quillet_select_column_formatted_alias_quote(const QSelectCol* column);

// The join tree

QSelectTab* quillet_select_tab(const QSelectStmt* select);
QSelectTab* quillet_select_tab_left(const QSelectTab* node);
QSelectTab* quillet_select_tab_right(const QSelectTab* node);
QSelectTab* quillet_select_tab_parent_tab(const QSelectTab* node);
QExpr* quillet_select_tab_on_expr(const QSelectTab* node);
const char* quillet_select_tab_join_op(const QSelectTab* node);
const char* quillet_select_tab_complex(const QSelectTab* item);
uint32_t quillet_select_tab_complex_start(const QSelectStmt* select, const QSelectTab* item);

/// Parentheses around a single item count as one more table, so the last indexes may give null.
uint32_t quillet_select_number_of_tables(const QSelectStmt* select);
uint32_t get_number_of_tables(const QSelectTab* node);
/// The FROM items in text order.
QSelectTab* quillet_select_tab_first(const QSelectStmt* select);
QSelectTab* quillet_select_tab_next(const QSelectTab* item);
QSelectTab* quillet_select_tab_at(const QSelectStmt* select, uint32_t index);
QSelectTab* get_left_bottom_most_tab(const QSelectTab* node);
QSelectTab* get_prev_tab_in_parent(const QSelectTab* node);
/// The nearest common ancestor, and its join condition.
QSelectTab* quillet_select_tab_deepest_root(const QSelectTab* a, const QSelectTab* b);
QSelectTab* get_common_tab_root(const QSelectTab* a, const QSelectTab* b);
QExpr* quillet_select_tab_on_expr_lr(const QSelectTab* left, const QSelectTab* right);
/// The pairs of parentheses around the node, and around the operator in front of it.
uint32_t quillet_select_tab_inside_number_of_parens(const QSelectTab* node);
uint32_t quillet_select_tab_parens_level(const QSelectTab* node);

// A FROM item is named parent0.parent1.parent.name: parent is its schema.

const char* quillet_select_tab_parent0(const QSelectTab* item);
const char* quillet_select_tab_formatted_parent0(const QSelectTab* item);
uint32_t quillet_select_tab_formatted_parent0_start(const QSelectStmt* select, const QSelectTab* item);
uint32_t quillet_select_tab_formatted_parent0_length(const QSelectTab* item);
const char* quillet_select_tab_formatted_parent0_quote(const QSelectTab* item);

const char* quillet_select_tab_parent1(const QSelectTab* item);
const char* quillet_select_tab_formatted_parent1(const QSelectTab* item);
uint32_t quillet_select_tab_formatted_parent1_start(const QSelectStmt* select, const QSelectTab* item);
uint32_t quillet_select_tab_formatted_parent1_length(const QSelectTab* item);
const char* quillet_select_tab_formatted_parent1_quote(const QSelectTab* item);

const char* quillet_select_tab_parent(const QSelectTab* item);
const char* quillet_select_tab_formatted_parent(const QSelectTab* item);
uint32_t quillet_select_tab_formatted_parent_start(const QSelectStmt* select, const QSelectTab* item);
uint32_t quillet_select_tab_formatted_parent_length(const QSelectTab* item);
const char* quillet_select_tab_formatted_parent_quote(const QSelectTab* item);

const char* quillet_select_tab_name(const QSelectTab* item);
const char* quillet_select_tab_formatted_name(const QSelectTab* item);
uint32_t quillet_select_tab_formatted_name_start(const QSelectStmt* select, const QSelectTab* item);
uint32_t quillet_select_tab_formatted_name_length(const QSelectTab* item);
const char* quillet_select_tab_formatted_name_quote(const QSelectTab* item);

const char* quillet_select_tab_alias(const QSelectTab* item);
const char* quillet_select_tab_formatted_alias(const QSelectTab* item);
uint32_t quillet_select_tab_formatted_alias_start(const QSelectStmt* select, const QSelectTab* item);
uint32_t quillet_select_tab_formatted_alias_length(const QSelectTab* item);
const char* quillet_select_tab_formatted_alias_quote(const QSelectTab* item);

// Expression trees

QExpr* quillet_expr_left(const QExpr* expr);
QExpr* quillet_expr_right(const QExpr* expr);
QExpr* quillet_expr_parent_expr(const QExpr* expr);
const char* quillet_expr_op(const QExpr* expr);
QSelectCol* quillet_expr_list_item(const QExpr* expr);
const char* quillet_expr_aggre_func(const QExpr* expr);
const char* quillet_expr_aggre_func_param(const QExpr* expr);
const char* quillet_expr_complex(const QExpr* expr);
uint32_t quillet_expr_complex_start(const QSelectStmt* select, const QExpr* expr);

/// The leaves in text order. The walk ends early at a parenthesised leaf.
QExpr* quillet_expr_first(const QExpr* expr);
QExpr* quillet_expr_next(const QExpr* leaf);
QExpr* get_left_bottom_most_expr(const QExpr* node);
QExpr* get_prev_expr_in_parent(const QExpr* node);
/// The nearest common ancestor.
QExpr* quillet_expr_deepest_root(const QExpr* a, const QExpr* b);
QExpr* get_common_expr_root(const QExpr* a, const QExpr* b);
/// The pairs of parentheses around the node, and around the operator in front of it.
uint32_t quillet_expr_inside_number_of_parens(const QExpr* node);
uint32_t quillet_expr_parens_level(const QExpr* node);

const char* quillet_expr_parent1(const QExpr* expr);
const char* quillet_expr_formatted_parent1(const QExpr* expr);
uint32_t quillet_expr_formatted_parent1_start(const QSelectStmt* select, const QExpr* expr);
uint32_t quillet_expr_formatted_parent1_length(const QExpr* expr);
const char* quillet_expr_formatted_parent1_quote(const QExpr* expr);

const char* quillet_expr_parent2(const QExpr* expr);
const char* quillet_expr_formatted_parent2(const QExpr* expr);
uint32_t quillet_expr_formatted_parent2_start(const QSelectStmt* select, const QExpr* expr);
uint32_t quillet_expr_formatted_parent2_length(const QExpr* expr);
const char* quillet_expr_formatted_parent2_quote(const QExpr* expr);

const char* quillet_expr_name(const QExpr* expr);
const char* quillet_expr_formatted_name(const QExpr* expr);
uint32_t quillet_expr_formatted_name_start(const QSelectStmt* select, const QExpr* expr);
uint32_t quillet_expr_formatted_name_length(const QExpr* expr);
const char* quillet_expr_formatted_name_quote(const QExpr* expr);

#ifdef __cplusplus
}
#endif
