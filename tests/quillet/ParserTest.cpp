/*
 * Turns parse results into short strings that tests compare, and runs the robustness pass that
 * follows each test. The describe functions walk the parser's records and call one another, since
 * expressions can hold item lists and items hold expressions. Parsed owns a private copy of the
 * SQL and the handle made from it, and adds the last error to what it prints. ParserTest::parse
 * remembers each statement, and TearDown later parses its prefixes through Parsed directly, so the
 * set does not grow while it is being read.
 */
#include "ParserTest.h"

#include <array>
#include <initializer_list>

namespace {

// Nulls before the first name leave no trace, but a null after one keeps its dot: {null, "t"}
// gives "t" and {"db", null, "t"} gives "db..t". Callers take an empty result to mean that there
// is no name at all.
std::string dotted(std::initializer_list<const char*> parts) {
    std::string name;
    for (const char* part : parts) {
        if (!name.empty()) name += '.';
        if (part) name += part;
    }
    return name;
}

// Null yields nothing, prefix included, whereas an empty text still yields the prefix.
std::string prefixed(const char* prefix, const char* text) {
    return text ? prefix + std::string(text) : "";
}

std::string angled(const char* text) {
    return "<" + prefixed("", text) + ">";
}

std::string describeItems(const QSelectCol* item) {
    std::string text;
    for (; item; item = quillet_select_column_next(item)) {
        text +=
            item->expr
                ? describe(item->expr)
                : dotted({quillet_select_column_formatted_parent2(item), quillet_select_column_formatted_name(item)});
        text += prefixed(" AS ", quillet_select_column_formatted_alias(item));
        if (quillet_select_column_is_desc(item)) text += " DESC";
        if (const uint32_t nulls = quillet_select_column_nulls_order(item))
            text += nulls == QuilletNullsFirst ? " NULLS FIRST" : " NULLS LAST";
        if (item->next) text += ", ";
    }
    return text;
}

// A node with a right side is a join. One with just a left side is a wrapper that contributes its
// parentheses, and one with neither is a table.
std::string describeTables(const QSelectTab* node) {
    std::string text;
    if (const QSelectTab* right = quillet_select_tab_right(node)) {
        text = "{" + describeTables(node->left) + " " + quillet_select_tab_join_op(node) + " " + describeTables(right);
        if (const QExpr* on = quillet_select_tab_on_expr(node)) text += " ON " + describe(on);
        text += "}";
    } else if (const QSelectTab* left = quillet_select_tab_left(node)) {
        text = describeTables(left);
    } else {
        text = dotted({quillet_select_tab_formatted_parent0(node), quillet_select_tab_formatted_parent1(node),
                       quillet_select_tab_formatted_parent(node), quillet_select_tab_formatted_name(node)});
        // This comes before the alias is added, because an alias would make the text non-empty and
        // hide that the table has no name.
        if (text.empty()) text = angled(quillet_select_tab_complex(node));
        text += prefixed(" AS ", quillet_select_tab_formatted_alias(node));
    }
    return std::string(node->parens, '(') + text + std::string(node->parens, ')');
}

std::string describeSelect(const QSelectStmt* select) {
    // The distinct value is used as an index from 0 to 2; at() throws on anything larger.
    constexpr std::array kQuantifiers{"", "DISTINCT ", "DISTINCTROW "};
    std::string text =
        kQuantifiers.at(quillet_select_is_distinct(select)) + describeItems(quillet_select_column_at(select, 0));
    if (const auto* tables = quillet_select_tab(select)) text += " FROM " + describeTables(tables);
    if (const auto* where = quillet_select_where_expr(select)) text += " WHERE " + describe(where);
    if (const auto* items = quillet_select_group_by_column_at(select, 0)) text += " GROUP " + describeItems(items);
    if (const auto* having = quillet_select_having_expr(select)) text += " HAVING " + describe(having);
    if (const auto* items = quillet_select_order_by_column_at(select, 0)) text += " ORDER " + describeItems(items);
    return text + prefixed(" LIMIT ", quillet_select_limit_limit(select)) +
           prefixed(" OFFSET ", quillet_select_limit_offset(select));
}

/// What holds for any text; reading everything also shows the sanitizers each record.
bool isCoherent(const Parsed& parsed) {
    const QuilletHandle* handle = parsed.handle();
    // The error count and the message must agree. The texts are built if there is a SELECT, and
    // then have to hold at least the 6 characters of that keyword.
    return (quillet_number_of_error(handle) != 0) == (quillet_last_error_msg(handle) != nullptr) &&
           (!parsed.select() || (parsed.description() + parsed.parts()).size() >= sizeof "SELECT" - 1);
}

}  // namespace

std::string describe(const QExpr* expr) {
    std::string text = dotted({expr->formattedParent0, quillet_expr_formatted_parent1(expr),
                               quillet_expr_formatted_parent2(expr), quillet_expr_formatted_name(expr)});
    // The names that USING stands for are written nowhere.
    if (text.empty()) text = dotted({quillet_expr_parent1(expr), quillet_expr_parent2(expr), quillet_expr_name(expr)});
    // The aggregate is tested first because its argument's name already stands in the text: f over
    // a gives "f[a]", and an argument without a name gives "f[<...>]".
    if (const char* function = quillet_expr_aggre_func(expr)) {
        text = function + ("[" + (text.empty() ? angled(quillet_expr_aggre_func_param(expr)) : text) + "]");
    } else if (const QSelectCol* values = quillet_expr_list_item(expr)) {
        text = "[" + describeItems(values) + "]";
    } else if (expr->left && expr->right && expr->op) {
        text =
            "{" + describe(quillet_expr_left(expr)) + " " + quillet_expr_op(expr) + " " + describe(expr->right) + "}";
    } else if (text.empty()) {
        // A right side alone is an operand of a nameless expression and follows "of".
        text = angled(quillet_expr_complex(expr)) + (expr->right ? " of " + describe(quillet_expr_right(expr)) : "");
    } else {
        text += prefixed(" ", quillet_expr_op(expr));
    }
    return std::string(expr->parens, '(') + text + std::string(expr->parens, ')');
}

// make_unique zeroes the array, which supplies the terminator that copy does not write. The handle
// is declared after the text and so is freed before it.
Parsed::Parsed(QuilletDialect dialect, std::string_view sql, QuilletMode mode)
    : m_text(std::make_unique<char[]>(sql.size() + 1)), m_handle(nullptr, quillet_free) {
    sql.copy(m_text.get(), sql.size());
    m_handle.reset(quillet_create_parser(dialect, m_text.get(), mode, 1));
}

std::string Parsed::description() const {
    return (select() ? describeSelect(select()) : "") + prefixed("!", quillet_last_error_msg(handle()));
}

std::string Parsed::parts() const {
    // Starts out all null, so a part that is not filled in is skipped below.
    std::array<const char*, QuilletPartCount> p{};
    quillet_select_by_parts(handle(), &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]);
    std::string text;
    for (const char* part : p) text += prefixed(text.empty() ? "" : "|", part);
    return text + prefixed("!", quillet_last_error_msg(handle()));
}

Parsed ParserTest::parse(QuilletDialect dialect, const std::string& sql, QuilletMode mode) {
    m_statements.insert(sql);
    return {dialect, sql, mode};
}

// The WHERE stands without a FROM, so a case need give just the expression and its description.
void ParserTest::expectConditions(QuilletDialect dialect, const std::vector<Case>& cases) {
    for (const Case& one : cases) {
        EXPECT_EQ(parse(dialect, std::string("SELECT * WHERE ") + one.sql).description(),
                  std::string("* WHERE ") + one.expected)
            << "dialect " << dialect << ": " << one.sql;
    }
}

// A statement of n bytes costs (n + 1) * 5 * 3 parses, or 165 for 10 bytes; both the empty text
// and the whole statement are among the prefixes. ASSERT leaves at the first failure, which keeps
// one fault from flooding the log.
void ParserTest::TearDown() {
    for (const std::string_view sql : m_statements) {
        for (size_t length = 0; length <= sql.size(); ++length) {
            for (const QuilletDialect dialect : kDialects) {
                for (const QuilletMode mode : {QuilletModeParse, QuilletModeTokensOnly, QuilletModeAny}) {
                    ASSERT_TRUE(isCoherent({dialect, sql.substr(0, length), mode}))
                        << "dialect " << dialect << ", mode " << mode << ": " << sql.substr(0, length);
                }
            }
        }
    }
}
