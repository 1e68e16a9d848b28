#pragma once

/// The builders and destructors of the records, as the grammars use them.
///
/// Each does nothing and returns null for a null handle. A token argument may be null for "absent". A builder takes
/// over the records it is given; what it returns is the caller's until it is handed to another builder or to its
/// destructor. List builders take and return the list's head, and append in constant time.

#include "quillet/records.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Counts a statement of the given QuilletStatementKind.
void QuilletStmt(QuilletHandle* handle, uint32_t kind);
void QuilletAddQorParam(QuilletHandle* handle, uint32_t start, uint32_t length);
/// Takes the marker and all after it off the handle and frees them.
void QuilletDeleteQorParam(QuilletHandle* handle, QQorParam* param);

/// Appends a SELECT to the handle, which owns it. Mind the order of the clauses.
QSelectStmt* QuilletSelect(QuilletHandle* handle, uint32_t distinct, QSelectCol* columns, QSelectTab* from,
                           QSelectWhere* where, QSelectHaving* having, QSelectOrderBy* orderBy, QSelectGroupBy* groupBy,
                           QSelectLimit* limit);
/// Sets the positions of the handle's last SELECT; the other clause starts are taken from its clause records.
void QuilletSetSelectInternalPointer(QuilletHandle* handle, const char* selectStart, const char* part2Start,
                                     const char* fromStart, const char* end);
/// Takes the SELECT and all after it off the handle and frees them.
void QuilletDeleteSelect(QuilletHandle* handle, QSelectStmt* select);

QSelectCol* QuilletAddSelectCol(QuilletHandle* handle, QSelectCol* list, const QuilletToken* parent2Token,
                                const QuilletToken* nameToken, const QuilletToken* aliasToken,
                                const QuilletToken* wholeToken, QExpr* expr);
/// The last item that has a text, or the first item when none has.
QSelectCol* QuilletGetLastSelectCol(QuilletHandle* handle, QSelectCol* list);
/// Frees the item and all after it.
void QuilletDeleteSelectCol(QuilletHandle* handle, QSelectCol* column);
/// Frees the item's strings and expression, and leaves it in its list, empty.
void _QuilletDeleteSelectCol(QuilletHandle* handle, QSelectCol* column);

QSelectWhere* QuilletAddSelectWhere(QuilletHandle* handle, QExpr* expr, const QuilletToken* token);
QSelectHaving* QuilletAddSelectHaving(QuilletHandle* handle, QExpr* expr, const QuilletToken* token);
/// Null without items.
QSelectOrderBy* QuilletAddSelectOrderBy(QuilletHandle* handle, QSelectCol* items, const QuilletToken* token);
/// Null without items.
QSelectGroupBy* QuilletAddSelectGroupBy(QuilletHandle* handle, QSelectCol* items, const QuilletToken* token);
QSelectLimit* QuilletAddSelectLimit(QuilletHandle* handle, const QuilletToken* limitToken,
                                    const QuilletToken* offsetToken, const QuilletToken* token);
/// These three set a field of the list's last item.
void QuilletSetSelectOrderByDesc(QuilletHandle* handle, QSelectCol* items, uint32_t value);
void QuilletSetSelectOrderByNulls(QuilletHandle* handle, QSelectCol* items, uint32_t code);
void QuilletSetSelectGroupByFunc(QuilletHandle* handle, QSelectCol* items, const QuilletToken* token);
void QuilletDeleteSelectWhere(QuilletHandle* handle, QSelectWhere* where);
void QuilletDeleteSelectHaving(QuilletHandle* handle, QSelectHaving* having);
void QuilletDeleteSelectOrderBy(QuilletHandle* handle, QSelectOrderBy* orderBy);
void QuilletDeleteSelectGroupBy(QuilletHandle* handle, QSelectGroupBy* groupBy);
void QuilletDeleteSelectLimit(QuilletHandle* handle, QSelectLimit* limit);

/// Both widen the head's span to the end of what they append, and return null when there is nothing to append.
QToken* QuilletAddToken(QuilletHandle* handle, QToken* list, const QuilletToken* token);
QToken* QuilletAddQToken(QuilletHandle* handle, QToken* list, QToken* node);
/// Frees the node and all after it.
void QuilletDeleteToken(QuilletHandle* handle, QToken* node);

/// Builds or updates a node of the join tree:
/// - with `existing`, gives it the text and the two children; children it had before stay the caller's;
/// - else without `left`, a leaf from the tokens and `nameExpr`;
/// - else with `right`, a join of the two;
/// - else a join, without text, of `left` and a new leaf, which only SQLite fills from the tokens.
QSelectTab* QuilletAddSelectTab(QuilletHandle* handle, QSelectTab* left, QSelectTab* right,
                                const QuilletToken* parentToken, const QuilletToken* nameToken,
                                const QuilletToken* aliasToken, const QuilletToken* wholeToken, QSelectTab* existing,
                                QExpr* nameExpr);
/// Sets the operator and the condition where given; a non-zero `paren` counts one more pair of parentheses.
void QuilletSetSelectTabJoinAction(QuilletHandle* handle, QSelectTab* node, const QuilletToken3* joinOpGroup,
                                   uint32_t paren, QExpr* onExpr);
/// Puts parentheses around a tree that has no parent yet, and returns its new root; null when `paren` is 0.
QSelectTab* QuilletSetSelectTabParen(QuilletHandle* handle, QSelectTab* node, uint32_t paren,
                                     const QuilletToken* token);
/// The condition that USING (columns) stands for; its nodes have no positions. Takes over none of its arguments.
QExpr* QuilletUsingTokenToExpr(QuilletHandle* handle, const QSelectTab* leftTab, const QSelectTab* rightTab,
                               const QToken* columns);
void QuilletDeleteSelectTab(QuilletHandle* handle, QSelectTab* node);

/// Builds a node of an expression tree:
/// - without `left`, a name leaf from the tokens, with `right` as its operand;
/// - else with `right`, a node over the two;
/// - else a node without text over `left` and a new name leaf.
QExpr* QuilletAddExpr(QuilletHandle* handle, QExpr* left, QExpr* right, const QuilletToken* part0Token,
                      const QuilletToken* part1Token, const QuilletToken* part2Token, const QuilletToken* nameToken,
                      const QuilletToken* wholeToken);
/// Sets the operator, the text and the value list where given. A non-zero `paren` counts one more pair of
/// parentheses, and gives a node that lacks an operand a left one that holds only the node's former text.
void QuilletSetExprOp(QuilletHandle* handle, QExpr* expr, const QuilletToken* opToken, const QuilletToken3* opGroup,
                      const QuilletToken* wholeToken, uint32_t paren, QSelectCol* listItem);
/// Marks a call of SUM, MAX, MIN, AVG or COUNT with a star or a single argument, whose name parts move into `expr`.
/// The arguments stay the caller's.
void QuilletSetExprAggreFunc(QuilletHandle* handle, QExpr* expr, const QuilletToken* funcToken, QSelectCol* arguments,
                             const QuilletToken* starToken);
void QuilletDeleteExpr(QuilletHandle* handle, QExpr* expr);

#ifdef __cplusplus
}
#endif
