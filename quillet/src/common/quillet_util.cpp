/*
 * Gives C callers helpers for tokens, names, comparisons and the error state of a handle. A token
 * is a pointer and a length into the SQL text, so functions that return `char*` copy it into new
 * terminated text, or return null when the token is absent. Functions that return `const char*`
 * point into the SQL text itself. Names are unquoted and case-folded by the rules of the handle's
 * dialect, and the name comparisons rely on that same folding.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "common/quillet_storage.h"
#include "common/quillet_text.h"
#include "quillet/util.h"

using namespace quillet;

namespace {

constexpr size_t kMessageBufferSize = 512;
constexpr size_t kLow30Bits = 0x3fffffff;
constexpr int kNotQuoted = -1;

// Null counts as the empty string, and `n` of zero or less gives 0. With "ab" and "abc", `n` = 2
// gives 0, while INT_MAX goes on to the third byte and gives 0 - 'c' = -99.
int compare(const char* a, const char* b, int n, bool ignoreCase) {
    // Bytes are compared unsigned, so those above 0x7f sort after ASCII whether or not `char` is
    // signed.
    const auto valueOfByte = [ignoreCase](char c) { return static_cast<unsigned char>(ignoreCase ? toLower(c) : c); };
    if (!a) a = "";
    if (!b) b = "";
    for (int i = 0; i < n; ++i) {
        const int difference = valueOfByte(a[i]) - valueOfByte(b[i]);
        // One test for the end is enough: when the difference is zero and `a` has ended, `b` has
        // ended too, so neither text is read past its terminator.
        if (difference != 0 || a[i] == '\0') return difference;
    }
    return 0;
}

// In dialects that fold names, unquoted names already have one case and quoted ones kept theirs,
// so an exact comparison keeps the two kinds apart. Where nothing was folded, case is ignored here
// instead. MySQL goes by its table name setting alone.
bool namesIgnoreCase(const QuilletHandle& handle) {
    return handle.dialect == QuilletDialectMySQL ? handle.lowerCaseTableNames != 0 : !foldsNames(handle);
}

/// Out of memory ends the process here too, since no exception may reach a caller written in C.
void addWord(std::string& text, const QuilletToken* token, std::string_view separator) noexcept {
    // An absent token adds no separator either, so gaps in the list leave no doubled or leading
    // blanks.
    if (!isPresent(token)) return;
    if (!text.empty()) text += separator;
    text.append(token->text, token->length);
}

char* combine(std::initializer_list<const QuilletToken*> tokens, std::string_view separator) {
    std::string text;
    for (const QuilletToken* token : tokens) addWord(text, token, separator);
    return text.empty() ? nullptr : copyText(text);
}

}  // namespace

// Returns the length of the full message, which can exceed what is kept: at most 510 characters
// fit, so a message of 600 returns 600 and is stored cut off.
int QuilletErrorMsg(QuilletHandle* handle, const char* format, ...) {
    if (!handle || !format) return 0;
    char* message = reallocate<char>(nullptr, kMessageBufferSize);
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(message, kMessageBufferSize - 1, format, arguments);
    va_end(arguments);
    // The old message is replaced only after formatting, so an argument may still point into it.
    replaceText(handle->errorMessage, message);
    ++handle->errorCount;
    return length;
}

void QuilletErrorClear(QuilletHandle* handle) {
    if (!handle) return;
    replaceText(handle->errorMessage, nullptr);
    handle->errorCount = 0;
}

// Works in place, since the result is shorter than the input. 'it''s' becomes it's and returns 4;
// text that does not start with a quote stays as it is and returns -1.
int QuilletDequote(char* text) {
    if (!text || !quoteText(text[0])) return kNotQuoted;
    const char closing = text[0] == '[' ? ']' : text[0];
    int length = 0;
    for (const char* next = text + 1; *next; ++next) {
        // A closing quote is looked at together with the byte after it: a doubled one leaves a
        // single quote in the text, and anything else ends the name, so what follows it is
        // dropped.
        if (*next == closing && *++next != closing) break;
        text[length++] = *next;
    }
    text[length] = '\0';
    return length;
}

char* QuilletGetStringFromToken(const QuilletToken* token) {
    return isPresent(token) ? copyText({token->text, token->length}) : nullptr;
}

char* QuilletGetNameFromToken(const QuilletHandle* handle, const QuilletToken* token) {
    char* name = handle ? QuilletGetStringFromToken(token) : nullptr;
    // The order matters: dequoting must run whatever the dialect, and folding applies only to a
    // name that had no quotes. Such a name still has the token's length, which the transform
    // relies on.
    if (name && QuilletDequote(name) == kNotQuoted && foldsNames(*handle)) {
        std::transform(name, name + token->length, name, handle->dialect == QuilletDialectOracle ? toUpper : toLower);
    }
    return name;
}

char* QuilletGetTokenQuote(const QuilletToken* token) {
    return isQuoted(token) ? copyText({token->text, 1}) : nullptr;
}

// The result points into the SQL text, so it is not terminated where the name ends and must not be
// freed.
const char* QuilletGetNameTokenStart(const QuilletToken* token) {
    if (!isPresent(token)) return nullptr;
    return isQuoted(token) ? token->text + 1 : token->text;
}

const char* QuilletGetStringTokenStart(const QuilletToken* token) {
    return valueOf(token).text;
}

char* QuilletCopyNameFromName(const char* text) {
    return text ? copyText(text) : nullptr;
}

int QuilletStrCmp(const char* a, const char* b) {
    return compare(a, b, INT_MAX, false);
}
int QuilletStrNCmp(const char* a, const char* b, int n) {
    return compare(a, b, n, false);
}
int QuilletStrICmp(const char* a, const char* b) {
    return compare(a, b, INT_MAX, true);
}
int QuilletStrNICmp(const char* a, const char* b, int n) {
    return compare(a, b, n, true);
}

int QuilletNameCmp(const QuilletHandle* handle, const char* a, const char* b) {
    return QuilletNameNCmp(handle, a, b, INT_MAX);
}

// Without a handle the dialect is unknown and the result is 0, the same as for equal names.
int QuilletNameNCmp(const QuilletHandle* handle, const char* a, const char* b, int n) {
    return handle ? compare(a, b, n, namesIgnoreCase(*handle)) : 0;
}

char* QuilletGetCombinedTokens(const QuilletToken* t1, const QuilletToken* t2, const QuilletToken* t3,
                               const QuilletToken* t4) {
    return combine({t1, t2, t3, t4}, " ");
}

char* QuilletGetCombinedTokensNoSpaces(const QuilletToken* t1, const QuilletToken* t2, const QuilletToken* t3,
                                       const QuilletToken* t4) {
    return combine({t1, t2, t3, t4}, "");
}

char* QuilletGetCombinedQTokens(const QToken* list) {
    std::string text;
    for (; list; list = list->next) addWord(text, &list->token, " ");
    return text.empty() ? nullptr : copyText(text);
}

QuilletToken3* QuilletPrepareToken3(QuilletToken3* group, const QuilletToken* t1, const QuilletToken* t2,
                                    const QuilletToken* t3, const QuilletToken* t4) {
    if (group) *group = {{valueOf(t1), valueOf(t2), valueOf(t3), valueOf(t4)}};
    return group;
}

QuilletToken QuilletGetFirstToken3(const QuilletToken3* group) {
    if (!group) return {};
    // The search stops one slot early, so the result can be dereferenced even when no slot has
    // text: the last slot is then returned, empty as it is.
    return *std::find_if(std::begin(group->tokens), std::end(group->tokens) - 1,
                         [](QuilletToken slot) { return slot.length > 0; });
}

QuilletToken QuilletGetLastToken3(const QuilletToken3* group) {
    if (!group) return {};
    // The same search from the back, which falls back to the first slot.
    return *std::find_if(std::rbegin(group->tokens), std::rend(group->tokens) - 1,
                         [](QuilletToken slot) { return slot.length > 0; });
}

int QuilletStrlen30(const char* text) {
    // The mask keeps the length within 30 bits, so the conversion to `int` cannot turn negative.
    return text ? static_cast<int>(std::strlen(text) & kLow30Bits) : 0;
}

int QuilletIsNaN(double value) {
    return std::isnan(value) ? 1 : 0;
}
