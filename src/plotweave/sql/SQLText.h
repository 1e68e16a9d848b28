#pragma once

#include <string>
#include <string_view>

#include "plotweave/base/PWTypes.h"
#include "plotweave/model/table/FieldOrder.h"

// Pieces of SQL that are the same in every dialect.

namespace plotweave {

/// Gathers clauses with a separator between them.
class ClauseList {
public:
    /// `separator` must outlive the list.
    explicit ClauseList(std::string_view separator = ", ") : m_separator(separator) {}

    void add(std::string_view clause) {
        if (!m_empty) m_text += m_separator;
        m_text += clause;
        m_empty = false;
    }
    bool empty() const { return m_empty; }
    const std::string& text() const { return m_text; }

private:
    std::string_view m_separator;
    std::string m_text;
    bool m_empty = true;
};

/// The text of each item, with `separator` between them.
template <class Items, class ToText>
std::string commaList(const Items& items, ToText toText, std::string_view separator = ", ") {
    ClauseList list(separator);
    for (const auto& item : items) list.add(toText(item));
    return list.text();
}

/// The order that a server takes, which is ascending when none is given.
inline PWModelFieldOrder orAscending(PWModelFieldOrder order) {
    return order == PWModelFieldOrderNone ? PWModelFieldOrderAscending : order;
}
/// " ASC", " DESC" or nothing.
const char* sortOrderSQL(PWModelFieldOrder order);
/// " NULLS FIRST", " NULLS LAST" or nothing.
const char* nullsOrderSQL(PWModelIndexFieldNullsOrder order);

/// The values of PostgreSQL's buffering parameter, of GiST indexes.
inline constexpr std::string_view kGistBufferings[] = {"on", "off", "auto"};

/// Whether the name has only ASCII letters, digits, underscores and `others`, and so cannot end the clause it stands
/// in.
bool isPlainName(std::string_view name, std::string_view others = {});

/// Whether a column's stored type can stand in a definition without ending it: words of letters, digits, `_`, `$` and
/// dots, with blanks between them, sizes in parentheses or brackets (such as "(10,2)", "(max)" or "[]"), and names in
/// double quotes. Anything else could add SQL of its own.
bool isTypeName(std::string_view type);

/// The name as it can stand inside a block comment: on one line, neither ending the comment nor opening another.
std::string safeInComment(std::string_view name);

/// A stored piece of SQL, such as an expression or a condition, as it can stand before more SQL: with a line break
/// behind it where its last line holds a line comment, which would otherwise swallow what follows.
std::string fragmentSQL(std::string_view fragment, DatabaseType type);

}  // namespace plotweave
