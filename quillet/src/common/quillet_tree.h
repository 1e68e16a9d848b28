#pragma once

// What the join tree and the expression tree have in common. A chain of ORs or joins is as deep as it is long, so
// nothing here recurses.

#include <cstdint>

#include "quillet/records.h"

namespace quillet {

inline QExpr* parentOf(const QExpr* node) {
    return node->parentExpr;
}
inline QSelectTab* parentOf(const QSelectTab* node) {
    return node->parentTab;
}
inline void setParent(QExpr& node, QExpr* parent) {
    node.parentExpr = parent;
}
inline void setParent(QSelectTab& node, QSelectTab* parent) {
    node.parentTab = parent;
}

template <class Node>
Node* setChildren(Node* node, Node* left, Node* right) {
    node->left = left;
    node->right = right;
    if (left) setParent(*left, node);
    if (right) setParent(*right, node);
    return node;
}

/// Gives every node to `deleteOne`, rotating left children away so that no stack is needed.
template <class Node, class Deleter>
void deleteTree(Node* node, Deleter deleteOne) {
    while (node) {
        if (Node* left = node->left) {
            node->left = left->right;
            left->right = node;
            node = left;
        } else {
            Node* right = node->right;
            deleteOne(node);
            node = right;
        }
    }
}

template <class Node>
Node* leftmost(const Node* node) {
    while (node && node->left) node = node->left;
    return const_cast<Node*>(node);
}

/// The last node of what stands before `node` under their nearest common ancestor.
template <class Node>
Node* previousInParent(const Node* node) {
    if (!node) return nullptr;
    Node* ancestor = parentOf(node);
    for (; ancestor && ancestor->right != node; ancestor = parentOf(node)) node = ancestor;
    if (!ancestor || !ancestor->left) return ancestor;
    Node* previous = ancestor->left;
    while (previous->right) previous = previous->right;
    return previous;
}

template <class Node>
uint32_t depthOf(const Node* node) {
    uint32_t depth = 0;
    for (; node; node = parentOf(node)) ++depth;
    return depth;
}

template <class Node>
Node* commonAncestor(const Node* a, const Node* b) {
    uint32_t depthA = depthOf(a);
    uint32_t depthB = depthOf(b);
    while (a != b) {
        if (depthA >= depthB) {
            a = parentOf(a);
            --depthA;
        } else {
            b = parentOf(b);
            --depthB;
        }
    }
    return const_cast<Node*>(a);
}

template <class Node>
uint32_t enclosingParens(const Node* node) {
    uint32_t parens = 0;
    for (; node; node = parentOf(node)) parens += node->parens;
    return parens;
}

/// The pairs of parentheses around the operator in front of `node`.
template <class Node>
uint32_t parensLevel(const Node* node) {
    if (!node || !parentOf(node)) return 0;
    if (parentOf(node)->left != node) return enclosingParens(node);

    const Node* previous = previousInParent(node);
    const Node* common = commonAncestor(previous, node);
    if (!common) return 0;
    const bool previousIsRightChild = parentOf(previous) && parentOf(previous)->left != previous;
    if (previousIsRightChild && enclosingParens(previous) < enclosingParens(node)) return common->parens;
    return enclosingParens(common);
}

}  // namespace quillet
