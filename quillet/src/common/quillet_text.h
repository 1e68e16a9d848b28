/*
 * Classifies bytes by looking them up in QuilletCtypeMap, and handles tokens as a pointer and a
 * length. The case conversions are constexpr arithmetic instead of lookups, because the lower-case
 * table is itself built from toLower at compile time. A null token pointer and a token of length 0
 * both count as absent.
 */
#pragma once

// Bytes and tokens, for the library's own use.

#include <cstdint>
#include <string_view>

#include "quillet/util.h"

namespace quillet {

// Without the cast, a byte above 127 would be a negative index where char is signed. A mask of
// several classes matches a byte that has at least one of them.
inline bool hasClass(char c, QuilletCharacterClass characterClass) {
    return (QuilletCtypeMap[static_cast<unsigned char>(c)] & characterClass) != 0;
}
inline bool isSpace(char c) {
    return hasClass(c, QuilletCharSpace);
}
inline bool isDigit(char c) {
    return hasClass(c, QuilletCharDigit);
}
inline bool isHexDigit(char c) {
    return hasClass(c, QuilletCharHexDigit);
}

// Changes ASCII letters only, whatever the locale, so the bytes of a UTF-8 sequence stay intact.
constexpr char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// The opening quote that `c` is, as a constant text, or null.
constexpr const char* quoteText(char c) {
    switch (c) {
        case '"': return "\"";
        case '\'': return "'";
        case '`': return "`";
        case '[': return "[";
        default: return nullptr;
    }
}

inline bool isPresent(const QuilletToken* token) {
    return token && token->length > 0;
}
// The presence test must come first, as an empty token may have no text to read.
inline bool isQuoted(const QuilletToken* token) {
    return isPresent(token) && quoteText(token->text[0]);
}
inline QuilletToken valueOf(const QuilletToken* token) {
    return token ? *token : QuilletToken{};
}
inline const char* endOf(QuilletToken token) {
    return token.text + token.length;
}
// `to` must not come before `from`, or the unsigned result wraps to a huge length.
inline uint32_t distance(const char* from, const char* to) {
    return static_cast<uint32_t>(to - from);
}
inline QuilletToken tokenBetween(const char* from, const char* to) {
    return {from, distance(from, to)};
}

/// Whether the token is `word`, ignoring case.
constexpr bool isWord(QuilletToken token, std::string_view word) {
    // An empty token matches nothing, not even an empty word. Comparing lengths first also keeps
    // the loop inside both texts.
    if (token.length == 0 || token.length != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (toLower(token.text[i]) != toLower(word[i])) return false;
    }
    return true;
}

/// Whether normalising changes the case of unquoted names.
inline bool foldsNames(const QuilletHandle& handle) {
    return handle.dialect == QuilletDialectOracle || handle.dialect == QuilletDialectPostgreSQL;
}

}  // namespace quillet
