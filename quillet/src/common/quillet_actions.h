#pragma once

// What the rules of the grammars do. Each function takes over the records it is given.

#include <cstdint>

#include "common/quillet_span.h"
#include "quillet/build.h"

namespace quillet {

// The values of nonterminals live in a union, so these have no constructors.

/// Some words, and the code they stand for.
struct Coded {
    QuilletToken text;
    uint32_t code;
};

/// A FROM item or list. The text includes aliases and hints, which the root's own token may not.
struct Tables {
    QuilletToken text;
    QSelectTab* tree;
};

struct UsingClause {
    QuilletToken text;
    QToken* columns;
};

/// Fills the slots from the right.
template <class... Tokens>
QuilletToken3 slots(const Tokens&... tokens) {
    QuilletToken3 group{};
    QuilletToken* slot = group.tokens + (4 - sizeof...(tokens));
    ((*slot++ = tokens), ...);
    return group;
}

inline void discard(QuilletHandle* /*handle*/, QuilletToken /*token*/) {}
inline void discard(QuilletHandle* handle, QExpr* expr) {
    QuilletDeleteExpr(handle, expr);
}
inline void discard(QuilletHandle* handle, QSelectCol* list) {
    QuilletDeleteSelectCol(handle, list);
}
inline void discard(QuilletHandle* handle, QToken* list) {
    QuilletDeleteToken(handle, list);
}

/// Frees the records among the parts, and returns the text that all parts cover.
template <class... Parts>
QuilletToken consume(QuilletHandle* handle, const Parts&... parts) {
    const QuilletToken text = cover(parts...);
    (discard(handle, parts), ...);
    return text;
}

/// Clears the syntax error that a rule has recovered from, and passes the rule's value on.
template <class Value>
Value forgive(QuilletHandle* handle, Value value) {
    QuilletErrorClear(handle);
    return value;
}

void reportSyntaxError(QuilletHandle* handle, QuilletToken token);

/// Has the rest of the text fed as ANY, unless `next` already ends the statement. Returns an empty token at the
/// position where the body starts.
QuilletToken beginBody(QuilletHandle* handle, int nextClass, QuilletToken next);

/// The parts of a name written `first` or `first.second`.
inline QuilletToken lastPart(QuilletToken first, QuilletToken second) {
    return second.length > 0 ? second : first;
}
inline QuilletToken qualifier(QuilletToken first, QuilletToken second) {
    return second.length > 0 ? first : QuilletToken{};
}

// Expressions

/// A node with a text and no name.
QExpr* textLeaf(QuilletHandle* handle, QuilletToken text, QExpr* operand = nullptr);

/// A text leaf in place of a construct whose inner structure is not kept.
template <class... Parts>
QExpr* opaque(QuilletHandle* handle, const Parts&... parts) {
    return textLeaf(handle, consume(handle, parts...));
}

QExpr* nameLeaf(QuilletHandle* handle, const QuilletToken3& parts);
QExpr* parenthesised(QuilletHandle* handle, QExpr* expr, QuilletToken text);
QExpr* collated(QuilletHandle* handle, QExpr* expr, QuilletToken clause);
QExpr* binary(QuilletHandle* handle, QExpr* left, QuilletToken op, QExpr* right);
/// With an operator of several words; `suffix` is text that follows the right operand.
QExpr* binary(QuilletHandle* handle, QExpr* left, const QuilletToken3& op, QExpr* right, QuilletToken suffix = {});
/// IS and IS NOT; a NULL on the right becomes part of the operator.
QExpr* isTest(QuilletHandle* handle, QExpr* left, QuilletToken is, QuilletToken negation, QExpr* right);
QExpr* valueList(QuilletHandle* handle, QuilletToken text, QSelectCol* values);
QExpr* bounds(QuilletHandle* handle, QExpr* lower, QuilletToken conjunction, QExpr* upper);
/// A call with a DISTINCT or ALL `quantifier` is never marked as an aggregate.
QExpr* call(QuilletHandle* handle, QuilletToken function, QuilletToken quantifier, QSelectCol* arguments,
            QuilletToken closing);
QExpr* starCall(QuilletHandle* handle, QuilletToken function, QuilletToken star, QuilletToken closing);

// Lists of items

QSelectCol* addItem(QuilletHandle* handle, QSelectCol* list, QExpr* expr, QuilletToken alias = {});
/// An item without an expression, such as t.*.
QSelectCol* addNamedItem(QuilletHandle* handle, QSelectCol* list, QuilletToken table, QuilletToken name,
                         QuilletToken alias = {});
QSelectCol* sortItem(QuilletHandle* handle, QExpr* expr, Coded order, Coded nulls = {});

// FROM

/// `extra` is further text that belongs to the leaf's own.
Tables namedTable(QuilletHandle* handle, QuilletToken first, QuilletToken second, QuilletToken alias,
                  QuilletToken extra);
Tables unnamedTable(QuilletHandle* handle, QuilletToken text, QuilletToken alias, QExpr* nameExpr = nullptr);
/// A list in parentheses; its alias is not kept.
Tables nestedTables(QuilletHandle* handle, Tables inner, QuilletToken text, QuilletToken alias);

/// A hint after the alias draws it into the item's own text.
inline QuilletToken aliasUnless(QuilletToken hint, QuilletToken alias) {
    return hint.length > 0 ? QuilletToken{} : alias;
}

/// A join node that still lacks its right side.
QSelectTab* beginJoin(QuilletHandle* handle, Tables left, const QuilletToken3& op);
/// Completes `join`. For the first item of a list there is none, and the condition is dropped.
Tables endJoin(QuilletHandle* handle, QSelectTab* join, Tables item, QExpr* on, UsingClause usingClause);
/// Completes `join` with an empty item after a syntax error.
Tables endBrokenJoin(QuilletHandle* handle, QSelectTab* join);

// Clauses and statements

QSelectWhere* whereClause(QuilletHandle* handle, QuilletToken keyword, QExpr* condition);
QSelectHaving* havingClause(QuilletHandle* handle, QuilletToken keyword, QExpr* condition);
QSelectOrderBy* orderByClause(QuilletHandle* handle, QuilletToken keywords, QSelectCol* items);
QSelectGroupBy* groupByClause(QuilletHandle* handle, QuilletToken keywords, QSelectCol* items);
QSelectLimit* limitClause(QuilletHandle* handle, QuilletToken keywords, QuilletToken count, QuilletToken offset);

struct SelectParts {
    QuilletToken keywords{};  ///< From SELECT to the last of the words that no other part holds.
    Coded distinct{};
    QSelectCol* columns = nullptr;
    QuilletToken into{};
    Tables from{};
    QSelectWhere* where = nullptr;
    QSelectGroupBy* groupBy = nullptr;
    QSelectHaving* having = nullptr;
    QSelectOrderBy* orderBy = nullptr;
    QSelectLimit* limit = nullptr;
    QuilletToken trailer{};  ///< Starts where clauses begin that stay outside the SELECT's text.
    bool endKnown = true;
};

/// Hands the SELECT to the handle, and returns its text.
QuilletToken addSelect(QuilletHandle* handle, const SelectParts& parts);

}  // namespace quillet
