/*
 * Compares, tests, converts and trims texts byte by byte, folding case and skipping white space
 * with the ASCII helpers of the header, so the bytes of a multi-byte UTF-8 character pass through
 * unchanged. The functions share no state. Parameters of type TextView and the pointer forms
 * accept null. The case-insensitive functions rest on one character comparison, and the in-place
 * trims build on one another.
 */
#include "plotweave/base/PWStrings.h"

#include <algorithm>
#include <charconv>
#include <cstring>

using plotweave::isAsciiSpace;
using plotweave::TextView;
using plotweave::toAsciiLower;
using plotweave::toAsciiUpper;

namespace {

constexpr auto sameIgnoringCase = [](char a, char b) { return toAsciiLower(a) == toAsciiLower(b); };

// Succeeds only if the parse stops exactly at the end, so "12a" fails. The error code is not
// consulted: a well-formed number too large for a double, such as "1e999", still counts. A leading
// minus is refused because `from_chars` would take it, and the caller has already removed one
// sign; "+-5" must not pass.
bool parsesWhole(std::string_view text, std::chars_format format) {
    if (text.empty() || text.front() == '-') return false;
    double value = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, value, format).ptr == end;
}

// The lead byte alone decides: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4. The
// bytes that follow are not examined.
std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    return lead >= 0xE0 ? 3 : 2;
}

}  // namespace

bool pwEqualStringsCS(TextView a, TextView b) {
    return a == b;
}

bool pwEqualStringsCI(TextView a, TextView b) {
    // Passing both ends makes texts of different lengths unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameIgnoringCase);
}

bool pwEqualStrings(TextView a, TextView b, bool caseSensitive) {
    return caseSensitive ? pwEqualStringsCS(a, b) : pwEqualStringsCI(a, b);
}

bool pwContainStringCS(TextView text, TextView part) {
    // `find` reports an empty part at index 0, hence the separate test.
    return !part.empty() && text.find(part) != TextView::npos;
}

bool pwContainStringCI(TextView text, TextView part) {
    return !part.empty() &&
           std::search(text.begin(), text.end(), part.begin(), part.end(), sameIgnoringCase) != text.end();
}

bool pwSuffixStringCS(TextView text, TextView suffix) {
    return !suffix.empty() && text.ends_with(suffix);
}

bool pwSuffixStringCI(TextView text, TextView suffix) {
    // The size test must come first: with a longer suffix the subtraction would wrap around and
    // `substr` would throw.
    return !suffix.empty() && suffix.size() <= text.size() &&
           pwEqualStringsCI(text.substr(text.size() - suffix.size()), suffix);
}

// strtod itself would follow the host's locale, where the decimal point may be a comma.
bool pwIsNumeric(const char* text) {
    std::string_view rest = plotweave::textOrEmpty(text);
    while (!rest.empty() && isAsciiSpace(rest.front())) rest.remove_prefix(1);
    if (rest.starts_with('+') || rest.starts_with('-')) rest.remove_prefix(1);
    // `from_chars` does not accept the 0x prefix in hex format, so it is cut off here. A bare "0x"
    // leaves an empty text, which is not a number.
    if (rest.starts_with("0x") || rest.starts_with("0X")) return parsesWhole(rest.substr(2), std::chars_format::hex);
    return parsesWhole(rest, std::chars_format::general);
}

std::string pwToString(const char* text) {
    return plotweave::textOrEmpty(text);
}
std::string pwToString(int number) {
    return std::to_string(number);
}
std::string pwToString(long number) {
    return std::to_string(number);
}
std::string pwToString(long long number) {
    return std::to_string(number);
}

void pwToUpper(char* text) {
    if (text) std::transform(text, text + std::strlen(text), text, toAsciiUpper);
}

void pwToLower(char* text) {
    if (text) std::transform(text, text + std::strlen(text), text, toAsciiLower);
}

std::string pwToUpper(const std::string& text) {
    std::string result = text;
    for (char& c : result) c = toAsciiUpper(c);
    return result;
}

std::string pwToLower(const std::string& text) {
    std::string result = text;
    for (char& c : result) c = toAsciiLower(c);
    return result;
}

std::string& pwTrimString(std::string& text) {
    return text = pwTrimAsString(text);
}

std::string pwTrimAsString(const std::string& text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    // Some other character exists by now, so the second search cannot fail. For " ab " the indexes
    // are 1 and 2, giving a length of 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string pwReplaceString(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return std::string(text);
    std::string result;
    // The view shrinks past each match, so inserted text is never searched: replacing "aa" by "b"
    // in "aaa" gives "ba".
    for (std::size_t at = text.find(search); at != std::string_view::npos; at = text.find(search)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + search.size());
    }
    result.append(text);
    return result;
}

std::string pwFirstTokenString(const std::string& text, const std::string& separator, int* position) {
    const std::size_t at = text.find(separator);
    // For "a.b" and "." the match is at 1 and the end is 2, so "a." is returned. An empty
    // separator also ends at 0 and therefore yields the whole text.
    const std::size_t end = at == std::string::npos ? 0 : at + separator.size();
    if (position) *position = static_cast<int>(end);
    return end == 0 ? text : text.substr(0, end);
}

// The result points into the same buffer, so memory must be freed through the original pointer,
// not this one.
char* ltrim(char* text) {
    while (text && isAsciiSpace(*text)) ++text;
    return text;
}

char* rtrim(char* text) {
    if (!text) return nullptr;
    char* end = text + std::strlen(text);
    while (end != text && isAsciiSpace(end[-1])) --end;
    *end = '\0';
    return text;
}

char* trim(char* text) {
    return rtrim(ltrim(text));
}

int utf8count(const char* text, int count) {
    const TextView bytes = text;
    std::size_t offset = 0;
    int characters = 0;
    while (offset < bytes.size() && (count <= 0 || characters < count)) {
        // The clamp keeps a sequence cut short at the end within the text; it still counts as one
        // character.
        offset = std::min(bytes.size(), offset + utf8SequenceLength(static_cast<unsigned char>(bytes[offset])));
        ++characters;
    }
    // For "aé", three bytes long, a count of 0 gives 2 characters, and a count of 2 gives 3 bytes.
    // A count beyond the end gives the full byte length.
    return count > 0 ? static_cast<int>(offset) : characters;
}

void dout(const char* /*format*/, ...) {}
