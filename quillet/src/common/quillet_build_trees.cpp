// Builders of the join tree and of expression trees.

#include <algorithm>
#include <iterator>
#include <string_view>

#include "common/quillet_name_part.h"
#include "common/quillet_storage.h"
#include "common/quillet_text.h"
#include "common/quillet_tree.h"
#include "quillet/build.h"

using namespace quillet;

namespace {

constexpr std::string_view kAggregates[] = {"SUM", "MAX", "MIN", "AVG", "COUNT"};

char* joinWords(const QuilletToken3& group) {
    const auto& [first, second, third, fourth] = group.tokens;
    return QuilletGetCombinedTokens(&first, &second, &third, &fourth);
}

/// A join's text holds all items before it, so copying each would be quadratic: that is left to the accessor.
QSelectTab* setText(QSelectTab* node, const QuilletToken* whole) {
    if (whole) node->token = *whole;
    node->complexStart = QuilletGetStringTokenStart(whole);
    stored(node)->complexLength = valueOf(whole).length;
    // The children must be linked before this call, because a node with both counts as a join and
    // gets no copy of its text. quillet_select_tab_complex makes that copy on first request from
    // complexStart and complexLength.
    const bool isJoin = node->left && node->right;
    replaceText(node->complex, isJoin ? nullptr : QuilletGetStringFromToken(whole));
    return node;
}

// Keeps the extent of the text but copies nothing yet; quillet_expr_complex makes the string from
// complexToken when it is first needed.
QExpr* createExpr(const QuilletToken* whole) {
    auto* expr = create<QExpr>();
    expr->token = expr->complexToken = valueOf(whole);
    expr->complexStart = expr->token.text;
    return expr;
}

QExpr* createOperation(QExpr* left, std::string_view op, QExpr* right) {
    auto* expr = create<QExpr>();
    expr->op = copyText(op);
    return setChildren(expr, left, right);
}

// The table's names are copied because QuilletDeleteExpr frees the names of each node, and the
// table still owns its own.
QExpr* createUsingColumn(const QuilletHandle* handle, const QSelectTab& table, const QuilletToken& column) {
    auto* expr = create<QExpr>();
    expr->parent1 = QuilletCopyNameFromName(table.parent);
    expr->parent2 = QuilletCopyNameFromName(table.name);
    expr->name = QuilletGetNameFromToken(handle, &column);
    return expr;
}

bool isAggregate(QuilletToken function) {
    return std::any_of(std::begin(kAggregates), std::end(kAggregates),
                       [function](std::string_view name) { return isWord(function, name); });
}

// Items with an empty token do not count as arguments, so a list of a and one empty item still has
// a single argument.
bool isOnlyArgument(const QSelectCol& first) {
    for (const QSelectCol* other = first.next; other; other = other->next) {
        if (other->token.length > 0) return false;
    }
    return true;
}

void markAggregate(QExpr& expr, const QuilletToken& function, const QuilletToken& argument) {
    expr.aggregate = 1;
    replaceText(expr.aggreFunc, QuilletGetStringFromToken(&function));
    replaceText(expr.aggreFuncParam, QuilletGetStringFromToken(&argument));
}

// Hands the strings over instead of copying them, after freeing the names the target had. The
// source fields are then cleared, since two expressions holding the same pointers would both free
// them.
void moveNameParts(QExpr& from, QExpr& to) {
    for (const auto& part : kExprParts) {
        part.release(to);
        part.store(to, part.of(&from));
        part.store(from, {});
    }
}

}  // namespace

// An existing node is refilled in place. Two children make a join, for which the name tokens are
// ignored, and no left child makes a named node. With a left child alone, a new item becomes the
// right side of a join created here.
QSelectTab* QuilletAddSelectTab(QuilletHandle* handle, QSelectTab* left, QSelectTab* right,
                                const QuilletToken* parentToken, const QuilletToken* nameToken,
                                const QuilletToken* aliasToken, const QuilletToken* wholeToken, QSelectTab* existing,
                                QExpr* nameExpr) {
    if (!handle) return nullptr;
    if (existing) return setText(setChildren(existing, left, right), wholeToken);

    auto* node = create<QSelectTab>();
    if (left && right) return setText(setChildren(node, left, right), wholeToken);

    // When a left child is given alone, only SQLite has the new right item filled from the tokens;
    // for other dialects it stays blank.
    if (!left || handle->dialect == QuilletDialectSQLite) {
        setText(node, wholeToken);
        kTabParent.fill(*handle, *node, parentToken);
        kTabName.fill(*handle, *node, nameToken);
        kTabAlias.fill(*handle, *node, aliasToken);
    }
    if (left) return setChildren(create<QSelectTab>(), left, node);
    node->nameExpr = nameExpr;
    return setChildren(node, left, right);
}

void QuilletSetSelectTabJoinAction(QuilletHandle* handle, QSelectTab* node, const QuilletToken3* joinOpGroup,
                                   uint32_t paren, QExpr* onExpr) {
    if (!handle || !node) return;
    if (paren != 0) ++node->parens;
    // Passing the expression that the node already holds must not free it, hence the comparison.
    if (onExpr && onExpr != node->onExpr) {
        QuilletDeleteExpr(handle, node->onExpr);
        node->onExpr = onExpr;
    }
    if (joinOpGroup) replaceText(node->joinOp, joinWords(*joinOpGroup));
}

// The result must replace node in the caller's tree: a node without a left child is wrapped in a
// new one, and the parentheses are counted on the wrapper. A paren of 0 gives null, not node.
QSelectTab* QuilletSetSelectTabParen(QuilletHandle* handle, QSelectTab* node, uint32_t paren,
                                     const QuilletToken* token) {
    if (!handle || !node || paren == 0) return nullptr;
    if (node->left) {
        if (token) node->token = *token;
    } else {
        QSelectTab* wrapper = setText(create<QSelectTab>(), token);
        wrapper->parentTab = node->parentTab;
        node = setChildren<QSelectTab>(wrapper, node, nullptr);
    }
    ++node->parens;
    return node;
}

// Expands USING into equalities. For tables t and u, the columns a, b and c become ((t.a = u.a AND
// t.b = u.b) AND t.c = u.c), so the tree grows to the left. An empty column list gives null.
QExpr* QuilletUsingTokenToExpr(QuilletHandle* handle, const QSelectTab* leftTab, const QSelectTab* rightTab,
                               const QToken* columns) {
    if (!handle || !leftTab || !rightTab) return nullptr;
    QExpr* condition = nullptr;
    for (; columns; columns = columns->next) {
        QExpr* equality = createOperation(createUsingColumn(handle, *leftTab, columns->token), "=",
                                          createUsingColumn(handle, *rightTab, columns->token));
        condition = condition ? createOperation(condition, "AND", equality) : equality;
    }
    return condition;
}

// Both expressions belong to the node, so an onExpr given to QuilletSetSelectTabJoinAction must
// not be freed elsewhere.
void QuilletDeleteSelectTab(QuilletHandle* handle, QSelectTab* node) {
    if (!handle) return;
    deleteTree(node, [handle](QSelectTab* one) {
        for (const auto& part : kTabParts) part.release(*one);
        freeTexts(one->complex, one->joinOp);
        QuilletDeleteExpr(handle, one->nameExpr);
        QuilletDeleteExpr(handle, one->onExpr);
        destroy(one);
    });
}

QExpr* QuilletAddExpr(QuilletHandle* handle, QExpr* left, QExpr* right, const QuilletToken* part0Token,
                      const QuilletToken* part1Token, const QuilletToken* part2Token, const QuilletToken* nameToken,
                      const QuilletToken* wholeToken) {
    if (!handle) return nullptr;
    QExpr* expr = createExpr(wholeToken);
    if (left && right) return setChildren(expr, left, right);

    kExprParent0.fill(*handle, *expr, part0Token);
    kExprParent1.fill(*handle, *expr, part1Token);
    kExprParent2.fill(*handle, *expr, part2Token);
    kExprName.fill(*handle, *expr, nameToken);
    // With only a left child, the new leaf becomes its right sibling under a node created here,
    // and that node has no text of its own.
    return left ? setChildren(create<QExpr>(), left, expr) : setChildren(expr, left, right);
}

void QuilletSetExprOp(QuilletHandle* handle, QExpr* expr, const QuilletToken* opToken, const QuilletToken3* opGroup,
                      const QuilletToken* wholeToken, uint32_t paren, QSelectCol* listItem) {
    if (!handle || !expr) return;
    if (paren != 0) {
        if (!expr->left || !expr->right) {
            // A node that lacks a child gets a new left child holding its present token. For (a),
            // the child takes the token a, and only afterwards does the node's own token become
            // (a), so this step must come before the token is overwritten.
            QuilletDeleteExpr(handle, expr->left);
            setChildren(expr, createExpr(&expr->token), expr->right);
        }
        ++expr->parens;
    }
    if (opToken) replaceText(expr->op, QuilletGetStringFromToken(opToken));
    // Applied second, so the group wins when both are given.
    if (opGroup) replaceText(expr->op, joinWords(*opGroup));
    if (wholeToken) {
        expr->token = *wholeToken;
        replaceText(expr->complex, QuilletGetStringFromToken(wholeToken));
    }
    if (listItem && listItem != expr->listItem) {
        QuilletDeleteSelectCol(handle, expr->listItem);
        expr->listItem = listItem;
    }
}

// Marks an expression as an aggregate call when the function is a listed one with a single
// argument or a star. SUM(t.a) gets the function SUM and the parameter t.a, and takes over the
// name parts of the argument's expression. MAX(a, b) stays unmarked because it has two arguments.
void QuilletSetExprAggreFunc(QuilletHandle* handle, QExpr* expr, const QuilletToken* funcToken, QSelectCol* arguments,
                             const QuilletToken* starToken) {
    if (!handle || !expr || !isAggregate(valueOf(funcToken))) return;
    if (arguments && arguments->token.length > 0) {
        if (!isOnlyArgument(*arguments)) return;
        markAggregate(*expr, *funcToken, arguments->token);
        if (arguments->expr) moveNameParts(*arguments->expr, *expr);
    } else if (starToken) {
        markAggregate(*expr, *funcToken, *starToken);
    }
}

void QuilletDeleteExpr(QuilletHandle* handle, QExpr* expr) {
    if (!handle) return;
    deleteTree(expr, [handle](QExpr* one) {
        for (const auto& part : kExprParts) part.release(*one);
        freeTexts(one->complex, one->aggreFunc, one->aggreFuncParam, one->op);
        // This recurses only as deep as value lists are nested, which the parser's stack limits.
        if (one->listItem) QuilletDeleteSelectCol(handle, one->listItem);
        destroy(one);
    });
}
