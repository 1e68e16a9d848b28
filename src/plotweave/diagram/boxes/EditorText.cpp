/*
 * Splits the text typed into a box's editors into its parts. Both parsers narrow string views over
 * the caller's text and copy only the parts they return. Neither reports an error, so odd input
 * still gives a result.
 */
#include "plotweave/diagram/boxes/EditorText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "plotweave/base/PWStrings.h"

namespace plotweave {
namespace {

std::string trimmed(std::string_view text) {
    return pwTrimAsString(std::string(text));
}

/// Shortens `text` to what precedes the last `separator`, and returns what follows it.
std::optional<std::string_view> cutAtLast(std::string_view& text, char separator) {
    // With no separator, `text` stays untouched, so a caller can go on with the whole of it.
    const std::size_t position = text.rfind(separator);
    if (position == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(position + 1);
    text = text.substr(0, position);
    return rest;
}

std::optional<int> numberIn(std::string_view text) {
    constexpr int kDecimal = 10;
    const std::string digits = trimmed(text);
    if (digits.empty()) return std::nullopt;
    // Reading stops at the first character that is no digit, so "12x" gives 12. `strtoll`
    // saturates and the clamp then brings the value into the range of `int`.
    return static_cast<int>(std::clamp<long long>(std::strtoll(digits.c_str(), nullptr, kDecimal), INT_MIN, INT_MAX));
}

}  // namespace

// Cuts from the right. "*id: decimal(10, 2)" splits into "*id" and " decimal(10, 2)", then the
// size "10, 2" gives decimals 2 and length 10, and the asterisk goes last, leaving "id".
ColumnText parseColumnText(std::string_view text) {
    ColumnText column;
    if (auto type = cutAtLast(text, ':')) {
        if (auto size = cutAtLast(*type, '(')) {
            cutAtLast(*size, ')');
            if (const auto decimals = cutAtLast(*size, ',')) column.decimals = numberIn(*decimals);
            column.length = numberIn(*size);
        }
        column.type = trimmed(*type);
        column.name = trimmed(text);
    } else {
        column.name = text;
    }
    column.primaryKey = column.name.starts_with('*');
    if (column.primaryKey) column.name.erase(0, 1);
    return column;
}

TitleText parseTitleText(std::string_view text) {
    // For an empty text or one of dots only the search yields `npos`, which the minimum turns into
    // removing everything.
    text.remove_prefix(std::min(text.find_first_not_of('.'), text.size()));
    const std::size_t dot = text.find('.');
    const std::string first(text.substr(0, dot));
    // "a.b.c" gives schema "a" and name "b.c", while "a." gives just the name "a".
    if (dot == std::string_view::npos || dot + 1 == text.size()) return {{}, first};
    return {first, std::string(text.substr(dot + 1))};
}

}  // namespace plotweave
