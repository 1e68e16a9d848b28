/*
 * Turns the pieces that a grammar rule has matched into expression nodes, item lists, FROM trees
 * and finished SELECT records. A node's text is a span of the source, which cover computes from
 * tokens and records, so it has to be measured while those records still exist. Joins take two
 * steps, beginJoin and then endJoin, with the unfinished node passed between them. addSelect comes
 * last, once the clauses are built, and gives them all to the handle.
 */
#include "common/quillet_actions.h"

#include "common/quillet_tree.h"
#include "quillet/tokens.h"

namespace quillet {
namespace {

QExpr* nodeOver(QuilletHandle* handle, QExpr* left, QExpr* right, QuilletToken op) {
    const QuilletToken text = cover(left, op, right);
    return QuilletAddExpr(handle, left, right, nullptr, nullptr, nullptr, nullptr, &text);
}

// The span is taken before build receives the content, since cover has to read the content's own
// text.
template <class Build, class Content>
auto* clause(QuilletHandle* handle, Build build, QuilletToken keywords, Content* content) {
    const QuilletToken text = cover(keywords, content);
    return build(handle, content, &text);
}

}  // namespace

void reportSyntaxError(QuilletHandle* handle, QuilletToken token) {
    // The length is given as a precision because a token points into the source and need not end
    // in a NUL.
    QuilletErrorMsg(handle, "near \"%.*s\": syntax error", static_cast<int>(token.length), token.text);
}

// With a semicolon next there is no body, so the mode stays as it is and the following text is not
// fed as ANY.
QuilletToken beginBody(QuilletHandle* handle, int nextClass, QuilletToken next) {
    if (nextClass != QUILLET_TK_SEMI) {
        handle->mode = QuilletModeAny;
        return {next.text, 0};
    }
    // A semicolon that the run loop supplies carries the text of the last token.
    return {isWord(next, ";") ? next.text : endOf(next), 0};
}

QExpr* textLeaf(QuilletHandle* handle, QuilletToken text, QExpr* operand) {
    return QuilletAddExpr(handle, nullptr, operand, nullptr, nullptr, nullptr, nullptr, &text);
}

QExpr* nameLeaf(QuilletHandle* handle, const QuilletToken3& parts) {
    const QuilletToken text = cover(parts);
    // The name is always the last slot. For t.c, slots(t, c) leaves the first two empty, so part2
    // is t and name is c.
    const auto& [part0, part1, part2, name] = parts.tokens;
    return QuilletAddExpr(handle, nullptr, nullptr, &part0, &part1, &part2, &name, &text);
}

// Adds no node: the given one is marked as parenthesised and its text becomes the wider one.
QExpr* parenthesised(QuilletHandle* handle, QExpr* expr, QuilletToken text) {
    QuilletSetExprOp(handle, expr, nullptr, nullptr, &text, 1, nullptr);
    return expr;
}

QExpr* collated(QuilletHandle* handle, QExpr* expr, QuilletToken clause) {
    const QuilletToken text = cover(expr, clause);
    QuilletSetExprOp(handle, expr, &clause, nullptr, &text, 0, nullptr);
    return expr;
}

QExpr* binary(QuilletHandle* handle, QExpr* left, QuilletToken op, QExpr* right) {
    QExpr* node = nodeOver(handle, left, right, op);
    QuilletSetExprOp(handle, node, &op, nullptr, nullptr, 0, nullptr);
    return node;
}

QExpr* binary(QuilletHandle* handle, QExpr* left, const QuilletToken3& op, QExpr* right, QuilletToken suffix) {
    // The operator's span is stretched to the suffix, beyond the right operand, so that the node's
    // text takes the suffix in. The operator slots themselves do not hold it.
    QExpr* node = nodeOver(handle, left, right, cover(op, suffix));
    QuilletSetExprOp(handle, node, nullptr, &op, nullptr, 0, nullptr);
    return node;
}

// For a IS NOT NULL the slots become empty, IS, NOT, NULL, and the right operand is an empty leaf.
// The node's text still reaches NULL through the operator. consume frees the old right operand, so
// it must not be used after that. For a IS 5 the operand stays and only IS and the negation fill
// slots.
QExpr* isTest(QuilletHandle* handle, QExpr* left, QuilletToken is, QuilletToken negation, QExpr* right) {
    if (!isWord(right->token, "NULL")) return binary(handle, left, slots(is, negation), right);
    return binary(handle, left, slots(is, negation, consume(handle, right)), textLeaf(handle, {}));
}

QExpr* valueList(QuilletHandle* handle, QuilletToken text, QSelectCol* values) {
    QExpr* node = textLeaf(handle, text);
    QuilletSetExprOp(handle, node, nullptr, nullptr, nullptr, 0, values);
    return node;
}

QExpr* bounds(QuilletHandle* handle, QExpr* lower, QuilletToken conjunction, QExpr* upper) {
    // The inner call runs first and starts the list, so the lower bound precedes the upper one: 1
    // AND 10 gives the items 1 and 10 under a single text.
    return valueList(handle, cover(lower, conjunction, upper), addItem(handle, addItem(handle, nullptr, lower), upper));
}

QExpr* call(QuilletHandle* handle, QuilletToken function, QuilletToken quantifier, QSelectCol* arguments,
            QuilletToken closing) {
    QExpr* node = textLeaf(handle, cover(function, closing));
    if (quantifier.length == 0) QuilletSetExprAggreFunc(handle, node, &function, arguments, nullptr);
    // The arguments are freed on both paths, so the node must not be left pointing at this list.
    discard(handle, arguments);
    return node;
}

QExpr* starCall(QuilletHandle* handle, QuilletToken function, QuilletToken star, QuilletToken closing) {
    QExpr* node = textLeaf(handle, cover(function, closing));
    QuilletSetExprAggreFunc(handle, node, &function, nullptr, &star);
    return node;
}

QSelectCol* addItem(QuilletHandle* handle, QSelectCol* list, QExpr* expr, QuilletToken alias) {
    const QuilletToken text = cover(expr, alias);
    return QuilletAddSelectCol(handle, list, nullptr, nullptr, &alias, &text, expr);
}

QSelectCol* addNamedItem(QuilletHandle* handle, QSelectCol* list, QuilletToken table, QuilletToken name,
                         QuilletToken alias) {
    const QuilletToken text = cover(table, name, alias);
    return QuilletAddSelectCol(handle, list, &table, &name, &alias, &text, nullptr);
}

QSelectCol* sortItem(QuilletHandle* handle, QExpr* expr, Coded order, Coded nulls) {
    const QuilletToken text = cover(expr, order.text, nulls.text);
    QSelectCol* item = QuilletAddSelectCol(handle, nullptr, nullptr, nullptr, nullptr, &text, expr);
    // The codes are set afterwards because QuilletAddSelectCol has no parameters for them. The
    // default Coded for nulls passes code 0.
    QuilletSetSelectOrderByDesc(handle, item, order.code);
    QuilletSetSelectOrderByNulls(handle, item, nulls.code);
    return item;
}

Tables namedTable(QuilletHandle* handle, QuilletToken first, QuilletToken second, QuilletToken alias,
                  QuilletToken extra) {
    // For main.t the schema is main and the name t; for a lone t, second is empty, so the schema
    // is empty and first becomes the name. The leaf's text leaves out the alias, while the
    // returned text includes it.
    const QuilletToken schema = qualifier(first, second);
    const QuilletToken name = lastPart(first, second);
    const QuilletToken text = cover(first, second, extra);
    return {cover(text, alias),
            QuilletAddSelectTab(handle, nullptr, nullptr, &schema, &name, &alias, &text, nullptr, nullptr)};
}

Tables unnamedTable(QuilletHandle* handle, QuilletToken text, QuilletToken alias, QExpr* nameExpr) {
    return {cover(text, alias),
            QuilletAddSelectTab(handle, nullptr, nullptr, nullptr, nullptr, &alias, &text, nullptr, nameExpr)};
}

Tables nestedTables(QuilletHandle* handle, Tables inner, QuilletToken text, QuilletToken alias) {
    return {cover(text, alias), QuilletSetSelectTabParen(handle, inner.tree, 1, &text)};
}

// The operator is recorded now, while the right side and the condition stay null until endJoin.
QSelectTab* beginJoin(QuilletHandle* handle, Tables left, const QuilletToken3& op) {
    auto* join = create<QSelectTab>();
    join->token = cover(left.text, op);
    QuilletSetSelectTabJoinAction(handle, join, &op, 0, nullptr);
    return setChildren<QSelectTab>(join, left.tree, nullptr);
}

Tables endJoin(QuilletHandle* handle, QSelectTab* join, Tables item, QExpr* on, UsingClause usingClause) {
    // Measured first, because the condition and the USING columns may be freed below.
    const QuilletToken text = cover(join, item.text, on, usingClause.text);
    if (join) {
        // Passing join fills in the existing node instead of making a second one.
        QuilletAddSelectTab(handle, join->left, item.tree, nullptr, nullptr, nullptr, &text, join, nullptr);
        // USING needs both sides to form its condition, so it is converted only once the right
        // item is known. An ON condition takes precedence.
        if (!on) on = QuilletUsingTokenToExpr(handle, join->left, item.tree, usingClause.columns);
        QuilletSetSelectTabJoinAction(handle, join, nullptr, 0, on);
    } else {
        discard(handle, on);
    }
    discard(handle, usingClause.columns);
    return {text, join ? join : item.tree};
}

Tables endBrokenJoin(QuilletHandle* handle, QSelectTab* join) {
    // The error is cleared last, so one raised while the join is being completed goes too.
    return forgive(handle, endJoin(handle, join, unnamedTable(handle, {}, {}), nullptr, {}));
}

QSelectWhere* whereClause(QuilletHandle* handle, QuilletToken keyword, QExpr* condition) {
    return clause(handle, QuilletAddSelectWhere, keyword, condition);
}

QSelectHaving* havingClause(QuilletHandle* handle, QuilletToken keyword, QExpr* condition) {
    return clause(handle, QuilletAddSelectHaving, keyword, condition);
}

QSelectOrderBy* orderByClause(QuilletHandle* handle, QuilletToken keywords, QSelectCol* items) {
    return clause(handle, QuilletAddSelectOrderBy, keywords, items);
}

QSelectGroupBy* groupByClause(QuilletHandle* handle, QuilletToken keywords, QSelectCol* items) {
    return clause(handle, QuilletAddSelectGroupBy, keywords, items);
}

QSelectLimit* limitClause(QuilletHandle* handle, QuilletToken keywords, QuilletToken count, QuilletToken offset) {
    const QuilletToken text = cover(keywords, count, offset);
    // An absent count or offset arrives as an empty token, not as a null pointer.
    return QuilletAddSelectLimit(handle, &count, &offset, &text);
}

QuilletToken addSelect(QuilletHandle* handle, const SelectParts& parts) {
    const QuilletToken text = cover(parts.keywords, parts.distinct.text, parts.columns, parts.into, parts.from.text,
                                    parts.where, parts.groupBy, parts.having, parts.orderBy, parts.limit);
    // With a trailer the SELECT ends where the trailer starts, so blanks between them count as
    // part of it: text ending at offset 30 and a trailer at 31 give 31. The returned text still
    // ends at 30.
    const char* end = parts.trailer.length > 0 ? parts.trailer.text : endOf(text);
    QuilletSelect(handle, parts.distinct.code, parts.columns, parts.from.tree, parts.where, parts.having, parts.orderBy,
                  parts.groupBy, parts.limit);
    // This call names no SELECT, only the handle, so it has to follow QuilletSelect directly. When
    // the end is not known, null is passed for it.
    QuilletSetSelectInternalPointer(handle, text.text, parts.into.text, parts.from.text.text,
                                    parts.endKnown ? end : nullptr);
    return text;
}

}  // namespace quillet
