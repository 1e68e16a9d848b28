/*
 * Scans one token at a time from NUL-terminated text. Tokenizer::scan picks a scanner from the
 * lexicon by the first byte, and the scanner returns a Lexeme with the class and length;
 * quotedText, bracketedName, plainNumber and hexNumber are the parts that scanners share.
 * Malformed input comes back as an illegal token that covers the bytes consumed, so a caller can
 * go on after it. Length 0 from scanEnd marks the end of the text.
 */
#include "common/quillet_tokenize.h"

#include "common/quillet_text.h"

namespace quillet {
namespace {

struct Operator {
    std::string_view text;
    QuilletTokenClass tokenClass;
};

// Longer ones first.
constexpr Operator kOperators[] = {
    {"==", QUILLET_TK_EQ}, {"<>", QUILLET_TK_NE},     {"!=", QUILLET_TK_NE},     {"<=", QUILLET_TK_LE},
    {">=", QUILLET_TK_GE}, {"<<", QUILLET_TK_LSHIFT}, {">>", QUILLET_TK_RSHIFT}, {"||", QUILLET_TK_CONCAT},
    {"=", QUILLET_TK_EQ},  {"<", QUILLET_TK_LT},      {">", QUILLET_TK_GT},      {"|", QUILLET_TK_BITOR},
};

/// Identifier characters directly after a number spoil it.
Lexeme endNumber(const Tokenizer& tokenizer, const char* text, Lexeme number) {
    // For 12ab the number has length 2 and the name characters run to 4, so all four bytes become
    // one illegal token.
    const uint32_t end = tokenizer.skipIdChars(text, number.length);
    return end == number.length ? number : Lexeme{QUILLET_TK_ILLEGAL, end};
}

}  // namespace

// The marker outputs are written only when a marker is found, so the caller must set them
// beforehand. Null text returns 0 and writes nothing, while the end of the text also returns 0 but
// sets the class.
int Tokenizer::getToken(const char* text, int* tokenClass, int* marker, int* markerLength) {
    if (!text) return 0;
    const Lexeme lexeme = scan(text);
    if (tokenClass) *tokenClass = lexeme.tokenClass;
    if (lexeme.markerLength != 0) {
        if (marker) *marker = 1;
        if (markerLength) *markerLength = static_cast<int>(lexeme.markerLength);
    }
    return static_cast<int>(lexeme.length);
}

Lexeme quotedText(const char* text, QuilletTokenClass tokenClass, bool backslashEscapes) {
    uint32_t i = 1;
    for (; text[i]; ++i) {
        if (text[i] == text[0]) {
            // Looks at the byte after the quote: a second quote continues the text, anything else,
            // including NUL, ends it. 'it''s' therefore gives a single token of length 7.
            if (text[++i] != text[0]) return {tokenClass, i};
        } else if (backslashEscapes && text[i] == '\\' && text[i + 1]) {
            // Reached only if a byte follows the backslash; otherwise the loop would step over the
            // NUL.
            ++i;
        }
    }
    return {QUILLET_TK_ILLEGAL, i};
}

Lexeme bracketedName(const char* text, uint32_t closing) {
    if (!text[closing]) return {QUILLET_TK_ILLEGAL, closing};
    const uint32_t length = closing + 1;
    // A name that starts with $ is also a parameter marker, brackets included: [$1] has length 4
    // and marker length 4.
    return {QUILLET_TK_ID, length, text[1] == '$' ? length : 0};
}

Lexeme plainNumber(const char* text) {
    Lexeme number{QUILLET_TK_INTEGER_VALUE, skipWhile(text, 0, isDigit)};
    // Digits are optional on either side of the point: both .5 and 5. are floats of length 2.
    if (text[number.length] == '.') number = {QUILLET_TK_FLOAT_VALUE, skipWhile(text, number.length + 1, isDigit)};
    if (toLower(text[number.length]) == 'e') {
        uint32_t digits = number.length + 1;
        if (text[digits] == '+' || text[digits] == '-') ++digits;
        // The exponent is taken only if it has a digit. In 1e+ the number stays 1, and endNumber
        // then rejects it because of the e.
        if (isDigit(text[digits])) number = {QUILLET_TK_FLOAT_VALUE, skipWhile(text, digits, isDigit)};
    }
    return number;
}

// The caller must have matched the two-byte prefix, as scanning starts after it.
Lexeme hexNumber(const char* text) {
    return {QUILLET_TK_BLOB_VALUE, skipWhile(text, 2, isHexDigit)};
}

Lexeme scanEnd(Tokenizer& /*tokenizer*/, const char* /*text*/) {
    return {QUILLET_TK_ILLEGAL, 0};
}

Lexeme scanSpace(Tokenizer& /*tokenizer*/, const char* text) {
    return {QUILLET_TK_SPACE, skipWhile(text, 1, isSpace)};
}

Lexeme scanLineComment(Tokenizer& /*tokenizer*/, const char* text) {
    // The newline is left for the next token.
    return {QUILLET_TK_SPACE, skipUntil(text, 1, '\n')};
}

Lexeme scanMinus(Tokenizer& tokenizer, const char* text) {
    return text[1] == '-' ? scanLineComment(tokenizer, text) : Lexeme{QUILLET_TK_MINUS, 1};
}

Lexeme scanSlash(Tokenizer& /*tokenizer*/, const char* text) {
    if (text[1] != '*') return {QUILLET_TK_SLASH, 1};
    uint32_t i = 2;
    while (text[i] && (text[i] != '*' || text[i + 1] != '/')) ++i;
    return {QUILLET_TK_SPACE, text[i] ? i + 2 : i};
}

Lexeme scanOperator(Tokenizer& /*tokenizer*/, const char* text) {
    // Holds at most two bytes, and one if the text ends there, so no comparison reads past the
    // NUL. If nothing matches, as in !x, both bytes form the illegal token.
    const std::string_view ahead(text, through(text, 1));
    for (const Operator& candidate : kOperators) {
        if (candidate.text[0] == text[0] && ahead.starts_with(candidate.text)) {
            return {candidate.tokenClass, static_cast<uint32_t>(candidate.text.size())};
        }
    }
    return {QUILLET_TK_ILLEGAL, static_cast<uint32_t>(ahead.size())};
}

Lexeme scanNumber(Tokenizer& tokenizer, const char* text) {
    return isLoneDot(text) ? kDot : endNumber(tokenizer, text, plainNumber(text));
}

Lexeme scanSuffixedNumber(Tokenizer& tokenizer, const char* text) {
    if (isLoneDot(text)) return kDot;
    Lexeme number = plainNumber(text);
    // The suffix must be added before endNumber runs, or its letter would spoil the number. 1.5f
    // has length 4, but 1.5fx is illegal.
    if (const char suffix = toLower(text[number.length]); suffix == 'd' || suffix == 'f') ++number.length;
    return endNumber(tokenizer, text, number);
}

Lexeme scanQuestionMark(Tokenizer& /*tokenizer*/, const char* text) {
    return {QUILLET_TK_VARIABLE, skipWhile(text, 1, isDigit)};
}

Lexeme scanBracketedName(Tokenizer& /*tokenizer*/, const char* text) {
    return bracketedName(text, skipUntil(text, 1, ']'));
}

Lexeme scanVariable(Tokenizer& tokenizer, const char* text) {
    bool named = false;
    uint32_t i = 1;
    // Double colons may appear between name characters, but at least one name character is
    // required. With a part in parentheses, $a::b(x) is one token of length 8; a space or the end
    // of the text before the closing parenthesis makes it illegal.
    while (tokenizer.isIdChar(text[i]) || (text[i] == ':' && text[i + 1] == ':')) {
        named = named || text[i] != ':';
        i += text[i] == ':' ? 2 : 1;
    }
    if (!named) return {QUILLET_TK_ILLEGAL, i};
    if (text[i] != '(') return {QUILLET_TK_VARIABLE, i};
    i = skipWhile(text, i, [](char c) { return c != '\0' && c != ')' && !isSpace(c); });
    return text[i] == ')' ? Lexeme{QUILLET_TK_VARIABLE, i + 1} : Lexeme{QUILLET_TK_ILLEGAL, i};
}

Lexeme scanWord(Tokenizer& tokenizer, const char* text) {
    const uint32_t length = tokenizer.skipIdChars(text, 1);
    // The result of keywordCode becomes the class directly, so it must return a token class for
    // ordinary names too.
    return {static_cast<QuilletTokenClass>(tokenizer.lexicon.keywordCode(text, static_cast<int>(length))), length};
}

Lexeme scanHexStringOrWord(Tokenizer& tokenizer, const char* text) {
    if (text[1] != '\'') return scanWord(tokenizer, text);
    const uint32_t end = skipWhile(text, 2, isHexDigit);
    // The prefix takes two bytes, so `end` is even exactly when the number of digits is. x'0A'
    // gives end 4 and is valid; x'0A5' gives 5 and is illegal, though still consumed through its
    // closing quote.
    const bool wellFormed = text[end] == '\'' && end % 2 == 0;
    return {wellFormed ? QUILLET_TK_BLOB_VALUE : QUILLET_TK_ILLEGAL, through(text, skipUntil(text, end, '\''))};
}

Lexeme scanNationalPrefixOrWord(Tokenizer& tokenizer, const char* text) {
    // Only the prefix is consumed; the quoted text is the next token.
    return text[1] == '\'' || text[1] == '"' ? Lexeme{QUILLET_TK_CHARSET_PREFIX, 1} : scanWord(tokenizer, text);
}

}  // namespace quillet
