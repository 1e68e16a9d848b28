#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-8. Letter case and white space are those of ASCII, whatever locale the host has set.

namespace plotweave {

/// A text that can be absent as well as empty.
using OptionalText = std::optional<std::string>;

inline OptionalText optionalText(const char* text) {
    return text ? OptionalText(text) : std::nullopt;
}
inline const char* textOrNull(const OptionalText& text) {
    return text ? text->c_str() : nullptr;
}
constexpr const char* textOrEmpty(const char* text) {
    return text ? text : "";
}

/// A parameter that borrows any kind of text. A null or absent text reads as the empty one.
class TextView : public std::string_view {
public:
    constexpr TextView(const char* text) : std::string_view(textOrEmpty(text)) {}
    constexpr TextView(std::string_view text) : std::string_view(text) {}
    TextView(const std::string& text) : std::string_view(text) {}
    TextView(const OptionalText& text) : std::string_view(text ? std::string_view(*text) : std::string_view("")) {}
};

constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr char toAsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char toAsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr bool isAsciiLetter(char c) {
    return toAsciiLower(c) >= 'a' && toAsciiLower(c) <= 'z';
}

}  // namespace plotweave

// CS compares byte for byte, CI ignores letter case.
bool pwEqualStringsCS(plotweave::TextView a, plotweave::TextView b);
bool pwEqualStringsCI(plotweave::TextView a, plotweave::TextView b);
bool pwEqualStrings(plotweave::TextView a, plotweave::TextView b, bool caseSensitive);

// The empty text is neither contained in nor a suffix of anything.
bool pwContainStringCS(plotweave::TextView text, plotweave::TextView part);
bool pwContainStringCI(plotweave::TextView text, plotweave::TextView part);
bool pwSuffixStringCS(plotweave::TextView text, plotweave::TextView suffix);
bool pwSuffixStringCI(plotweave::TextView text, plotweave::TextView suffix);

constexpr bool pwEmptyString(const char* text) {
    return !text || !*text;
}

/// Whether all of the text is one number as `strtod` reads it in the "C" locale: white space may precede it, and it
/// may be hexadecimal.
bool pwIsNumeric(const char* text);

std::string pwToString(const char* text);
std::string pwToString(int number);
std::string pwToString(long number);
std::string pwToString(long long number);

/// The pointer forms change the text in place; the string forms return a changed copy.
void pwToUpper(char* text);
void pwToLower(char* text);
[[nodiscard]] std::string pwToUpper(const std::string& text);
[[nodiscard]] std::string pwToLower(const std::string& text);

/// Remove blanks, tabs, carriage returns and line feeds from both ends: in place, or from a copy.
std::string& pwTrimString(std::string& text);
std::string pwTrimAsString(const std::string& text);

/// Replaces every occurrence of `search`; replaced text is not searched again. An empty `search` matches nothing.
std::string pwReplaceString(std::string_view text, std::string_view search, std::string_view replacement);

/// The text up to and including the first `separator`, or all of it when there is none. `position`, unless null,
/// receives the index after the separator, or 0.
std::string pwFirstTokenString(const std::string& text, const std::string& separator, int* position);

/// Skip leading white space, cut off trailing white space in place, or both.
char* ltrim(char* text);
char* rtrim(char* text);
char* trim(char* text);

/// With a `count` above 0, the length in bytes of the first `count` characters; otherwise the number of characters.
int utf8count(const char* text, int count);

/// A hook for debug output; it prints nothing.
void dout(const char* format, ...);
