#pragma once

// The tokenizer. A dialect is a table that names, for each first byte, the function that scans the token.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/quillet_text.h"
#include "quillet/tokens.h"

namespace quillet {

struct Lexeme {
    QuilletTokenClass tokenClass;
    uint32_t length;
    uint32_t markerLength = 0;  ///< Not 0 when a parameter marker starts here.
};

struct Tokenizer;

/// Scans the token that starts at `text`. No token reaches past the terminating NUL.
using Scanner = Lexeme (*)(Tokenizer& tokenizer, const char* text);

struct Lexicon {
    std::array<Scanner, 256> scanners;
    const unsigned char* asciiIdChars;
    int (*keywordCode)(const char* text, int length);

    constexpr void assign(std::string_view firstBytes, Scanner scanner) {
        for (const char c : firstBytes) scanners[static_cast<unsigned char>(c)] = scanner;
    }
};

struct Tokenizer {
    const Lexicon& lexicon;
    bool quotedIdentifiers = false;        ///< SQL Server only.
    bool inExecutableComment = false;      ///< MySQL only.
    const char* closingBracket = nullptr;  ///< PostgreSQL only: the "]", or the end of the text, that was found last.

    Lexeme scan(const char* text) { return lexicon.scanners[static_cast<unsigned char>(*text)](*this, text); }

    bool isIdChar(char c) const {
        const auto byte = static_cast<unsigned char>(c);
        return byte > '\x7f' || (byte >= ' ' && lexicon.asciiIdChars[byte - ' '] != 0);
    }

    /// The first position from `from` on that holds no identifier character.
    uint32_t skipIdChars(const char* text, uint32_t from) const {
        while (isIdChar(text[from])) ++from;
        return from;
    }

    /// The body of the exported GetToken functions.
    int getToken(const char* text, int* tokenClass, int* marker, int* markerLength = nullptr);
};

/// The first position from `from` on whose byte fails the test; the test must fail for NUL.
template <class Test>
uint32_t skipWhile(const char* text, uint32_t from, Test test) {
    while (test(text[from])) ++from;
    return from;
}

/// The position of the first `wanted` from `from` on, or of the end of the text.
inline uint32_t skipUntil(const char* text, uint32_t from, char wanted) {
    return skipWhile(text, from, [wanted](char c) { return c != '\0' && c != wanted; });
}

/// Includes the byte at `position` unless the text ends there.
inline uint32_t through(const char* text, uint32_t position) {
    return text[position] ? position + 1 : position;
}

inline constexpr Lexeme kDot{QUILLET_TK_DOT, 1};

/// Whether a full stop that starts no number stands at `text`.
inline bool isLoneDot(const char* text) {
    return text[0] == '.' && !isDigit(text[1]);
}

template <QuilletTokenClass tokenClass>
Lexeme scanByte(Tokenizer& /*tokenizer*/, const char* /*text*/) {
    return {tokenClass, 1};
}

/// A text up to the quote it starts with. A doubled quote does not end it, nor does one that a backslash escapes.
Lexeme quotedText(const char* text, QuilletTokenClass tokenClass, bool backslashEscapes = false);

template <QuilletTokenClass tokenClass, bool backslashEscapes = false>
Lexeme scanQuoted(Tokenizer& /*tokenizer*/, const char* text) {
    return quotedText(text, tokenClass, backslashEscapes);
}

/// The name in square brackets that ends at `closing`, which is the end of the text when it is unclosed.
Lexeme bracketedName(const char* text, uint32_t closing);
/// Digits, fraction and exponent, whatever follows them.
Lexeme plainNumber(const char* text);
/// 0x and its digits.
Lexeme hexNumber(const char* text);

Lexeme scanEnd(Tokenizer& tokenizer, const char* text);
Lexeme scanSpace(Tokenizer& tokenizer, const char* text);
Lexeme scanLineComment(Tokenizer& tokenizer, const char* text);
Lexeme scanMinus(Tokenizer& tokenizer, const char* text);
Lexeme scanSlash(Tokenizer& tokenizer, const char* text);
/// One of = < > | ! and the operators of two bytes that start with it.
Lexeme scanOperator(Tokenizer& tokenizer, const char* text);
Lexeme scanNumber(Tokenizer& tokenizer, const char* text);
/// A number that may end in d or f.
Lexeme scanSuffixedNumber(Tokenizer& tokenizer, const char* text);
Lexeme scanQuestionMark(Tokenizer& tokenizer, const char* text);
Lexeme scanBracketedName(Tokenizer& tokenizer, const char* text);
Lexeme scanVariable(Tokenizer& tokenizer, const char* text);
/// A name or keyword.
Lexeme scanWord(Tokenizer& tokenizer, const char* text);
/// x'0A', or a word.
Lexeme scanHexStringOrWord(Tokenizer& tokenizer, const char* text);
/// The N of N'text', or a word.
Lexeme scanNationalPrefixOrWord(Tokenizer& tokenizer, const char* text);

inline constexpr std::string_view kNumberStarts = ".0123456789";

/// What the dialects have in common.
constexpr Lexicon commonLexicon(const unsigned char* asciiIdChars, int (*keywordCode)(const char*, int)) {
    Lexicon lexicon{{}, asciiIdChars, keywordCode};
    for (size_t byte = 0; byte < lexicon.scanners.size(); ++byte) {
        lexicon.scanners[byte] = byte > '\x7f' ? scanWord : scanByte<QUILLET_TK_ILLEGAL>;
    }
    lexicon.scanners['\0'] = scanEnd;
    lexicon.assign("_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", scanWord);
    lexicon.assign(" \t\n\f\r", scanSpace);
    lexicon.assign(kNumberStarts, scanNumber);
    lexicon.assign("=<>|!", scanOperator);
    lexicon.assign("-", scanMinus);
    lexicon.assign("/", scanSlash);
    lexicon.assign("?", scanQuestionMark);
    lexicon.assign("[", scanBracketedName);
    lexicon.assign("'", scanQuoted<QUILLET_TK_STRING>);
    lexicon.assign("\"", scanQuoted<QUILLET_TK_ID>);
    lexicon.assign("(", scanByte<QUILLET_TK_LP>);
    lexicon.assign(")", scanByte<QUILLET_TK_RP>);
    lexicon.assign(",", scanByte<QUILLET_TK_COMMA>);
    lexicon.assign(";", scanByte<QUILLET_TK_SEMI>);
    lexicon.assign("+", scanByte<QUILLET_TK_PLUS>);
    lexicon.assign("*", scanByte<QUILLET_TK_STAR>);
    lexicon.assign("%", scanByte<QUILLET_TK_REM>);
    lexicon.assign("&", scanByte<QUILLET_TK_BITAND>);
    lexicon.assign("~", scanByte<QUILLET_TK_BITNOT>);
    return lexicon;
}

}  // namespace quillet
