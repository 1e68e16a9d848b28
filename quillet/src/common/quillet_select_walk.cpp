// The accessors that walk the join tree and the expression trees.

#include "common/quillet_tree.h"
#include "quillet/select.h"

using namespace quillet;

uint32_t quillet_select_number_of_tables(const QSelectStmt* select) {
    return get_number_of_tables(quillet_select_tab(select));
}

// Adds up the leaves, so a null node gives 0 and a single table gives 1. For (a JOIN b) JOIN c,
// the loop counts c at the root, b one step to the left, and then a, which has no right child: 3
// tables.
uint32_t get_number_of_tables(const QSelectTab* node) {
    // The tree is left-deep: right children nest only as deep as parentheses do.
    uint32_t count = 0;
    for (; node; node = node->left) count += node->right ? get_number_of_tables(node->right) : 1;
    return count;
}

QSelectTab* quillet_select_tab_first(const QSelectStmt* select) {
    return leftmost(quillet_select_tab(select));
}

// Climbs until the parent has a right child other than the node just left, then goes to that
// child's leftmost table. In (a JOIN b) JOIN c, b is itself the right child, so the climb reaches
// the inner join and then finds c. After c it reaches the root and returns null.
QSelectTab* quillet_select_tab_next(const QSelectTab* item) {
    for (; item && item->parentTab; item = item->parentTab) {
        const QSelectTab* sibling = item->parentTab->right;
        if (sibling && sibling != item) return leftmost(sibling);
    }
    return nullptr;
}

// Index 0 is the first table, and an index past the last one gives null. Each call walks from the
// first table again, so a loop over all tables costs less with quillet_select_tab_next.
QSelectTab* quillet_select_tab_at(const QSelectStmt* select, uint32_t index) {
    QSelectTab* item = quillet_select_tab_first(select);
    for (; item && index > 0; --index) item = quillet_select_tab_next(item);
    return item;
}

// Reads the condition from the node that commonAncestor finds for the two, not from either
// argument.
QExpr* quillet_select_tab_on_expr_lr(const QSelectTab* left, const QSelectTab* right) {
    return quillet_select_tab_on_expr(commonAncestor(left, right));
}

QSelectTab* get_left_bottom_most_tab(const QSelectTab* node) {
    return leftmost(node);
}

QSelectTab* get_prev_tab_in_parent(const QSelectTab* node) {
    return previousInParent(node);
}

QSelectTab* quillet_select_tab_deepest_root(const QSelectTab* a, const QSelectTab* b) {
    return commonAncestor(a, b);
}

QSelectTab* get_common_tab_root(const QSelectTab* a, const QSelectTab* b) {
    return commonAncestor(a, b);
}

uint32_t quillet_select_tab_inside_number_of_parens(const QSelectTab* node) {
    return enclosingParens(node);
}

uint32_t quillet_select_tab_parens_level(const QSelectTab* node) {
    return parensLevel(node);
}

QExpr* quillet_expr_first(const QExpr* expr) {
    return leftmost(expr);
}

// The same climb over an expression tree. In a + b = c, the step from b passes the + node, whose
// right child b is, and finds c to the right of the = node.
QExpr* quillet_expr_next(const QExpr* leaf) {
    for (; leaf && leaf->parentExpr; leaf = leaf->parentExpr) {
        const QExpr* sibling = leaf->parentExpr->right;
        if (sibling != leaf) return leftmost(sibling);
    }
    return nullptr;
}

QExpr* get_left_bottom_most_expr(const QExpr* node) {
    return leftmost(node);
}

QExpr* get_prev_expr_in_parent(const QExpr* node) {
    return previousInParent(node);
}

QExpr* quillet_expr_deepest_root(const QExpr* a, const QExpr* b) {
    return commonAncestor(a, b);
}

QExpr* get_common_expr_root(const QExpr* a, const QExpr* b) {
    return commonAncestor(a, b);
}

uint32_t quillet_expr_inside_number_of_parens(const QExpr* node) {
    return enclosingParens(node);
}

uint32_t quillet_expr_parens_level(const QExpr* node) {
    return parensLevel(node);
}
