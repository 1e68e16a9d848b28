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

bool isBlankSQL(std::string_view text, DatabaseType type) {
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const bool isMySQL = isMySQLFamily(type);
    // PostgreSQL and SQL Server nest block comments.
    const bool nests = type == DatabaseTypePostgreSQL || type == DatabaseTypeSQLServer;
    std::size_t at = 0;
    const auto skipLine = [&] {
        const std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
    };
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (isBlank(rest[0])) {
            ++at;
        } else if (rest.starts_with("--")) {
            // MySQL reads "--1" as minus minus one: its line comments have a blank after the dashes.
            if (isMySQL && rest.size() > 2 && !isBlank(rest[2])) return false;
            skipLine();
        } else if (isMySQL && rest[0] == '#') {
            skipLine();
        } else if (rest.starts_with("/*")) {
            // MySQL and MariaDB run what stands in /*! ... */ and /*M! ... */.
            if (isMySQL && (rest.starts_with("/*!") || rest.starts_with("/*M!"))) return false;
            // One that is never closed runs to the end.
            int depth = 0;
            do {
                if (text.substr(at).starts_with("/*")) {
                    depth = nests ? depth + 1 : 1;
                    at += 2;
                } else if (text.substr(at).starts_with("*/")) {
                    --depth;
                    at += 2;
                } else {
                    ++at;
                }
            } while (depth > 0 && at < text.size());
        } else {
            return false;
        }
    }
    return true;
}

std::string fragmentSQL(std::string_view fragment, DatabaseType type) {
    const std::string_view lastLine = fragment.substr(fragment.rfind('\n') + 1);
    const bool commented =
        pwContainStringCS(lastLine, "--") || (isMySQLFamily(type) && pwContainStringCS(lastLine, "#"));
    return std::string(fragment) + (commented ? "\n" : "");
}

}  // namespace plotweave
