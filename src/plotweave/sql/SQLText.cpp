/*
 * Writes short clauses and checks or adapts stored text before it is joined to other SQL.
 * isPlainName and isTypeName answer whether text can stand unquoted, leaving the refusal to the
 * caller, while safeInComment and fragmentSQL return a changed copy. No function keeps state
 * between calls.
 */
#include "plotweave/sql/SQLText.h"

#include <algorithm>

#include "plotweave/base/PWStrings.h"

namespace plotweave {

const char* sortOrderSQL(PWModelFieldOrder order) {
    if (order == PWModelFieldOrderAscending) return " ASC";
    return order == PWModelFieldOrderDescending ? " DESC" : "";
}

const char* nullsOrderSQL(PWModelIndexFieldNullsOrder order) {
    if (order == PWModelIndexFieldNullsOrderFirst) return " NULLS FIRST";
    return order == PWModelIndexFieldNullsOrderLast ? " NULLS LAST" : "";
}

bool isPlainName(std::string_view name, std::string_view others) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [others](char c) {
        return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || others.find(c) != std::string_view::npos;
    });
}

// One variable holds the closing character awaited, so brackets do not nest: a second "(" inside
// parentheses is refused. In "numeric(10,-2)" the "(" sets it to ")", which lets the comma and the
// minus through until the ")" clears it; in "int, x" the comma comes with nothing open and fails.
// Text that ends with something still open fails too.
bool isTypeName(std::string_view type) {
    const auto isNamePart = [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '$'; };
    char closing = '\0';  // Of the parentheses, brackets or quotes that the scan is inside.
    char previous = '\0';
    for (const char c : type) {
        if (closing == '"') {
            if (c == '"') closing = '\0';
            // A backslash may escape the closing quote, and a line break ends nothing that a comment opened.
            if (c == '\\' || c == '\n' || c == '\r') return false;
        } else if (c == closing) {
            closing = '\0';
        } else if (c == '"' && closing == '\0') {
            closing = '"';
        } else if ((c == '(' || c == '[') && closing == '\0') {
            closing = c == '(' ? ')' : ']';
        } else if (!(isNamePart(c) || c == ' ' || c == '.' ||
                     (closing != '\0' && (c == ',' || c == '*' || c == '-')))) {
            return false;
        } else if (c == '-' && previous == '-') {
            // Two minus signs would start a line comment and hide the closing bracket from the
            // server.
            return false;
        }
        previous = c;
    }
    return closing == '\0';
}

std::string safeInComment(std::string_view name) {
    std::string safe;
    char previous = '\0';
    for (const char c : name) {
        if ((previous == '*' && c == '/') || (previous == '/' && c == '*')) safe += ' ';
        safe += c == '\n' || c == '\r' ? ' ' : c;
        previous = c;
    }
    return safe;
}

std::string fragmentSQL(std::string_view fragment, DatabaseType type) {
    // Without a line break rfind gives npos, and adding 1 wraps to 0, so the whole text is the
    // last line.
    const std::string_view lastLine = fragment.substr(fragment.rfind('\n') + 1);
    const bool commented =
        pwContainStringCS(lastLine, "--") || (isMySQLFamily(type) && pwContainStringCS(lastLine, "#"));
    return std::string(fragment) + (commented ? "\n" : "");
}

}  // namespace plotweave
