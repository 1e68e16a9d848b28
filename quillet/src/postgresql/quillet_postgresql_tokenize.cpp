#include <cstring>
#include <string_view>

#include "common/quillet_run.h"
#include "common/quillet_tokenize.h"
#include "quillet/postgresql.h"

using namespace quillet;

namespace {

/// $tag$text$tag$
Lexeme scanDollarString(Tokenizer& tokenizer, const char* text) {
    constexpr Lexeme kLoneDollar{QUILLET_TK_ILLEGAL, 1};
    const uint32_t tagEnd = skipWhile(text, 1, [&](char c) { return c != '$' && tokenizer.isIdChar(c); });
    if (text[tagEnd] != '$') return kLoneDollar;

    const uint32_t delimiterLength = tagEnd + 1;
    for (uint32_t i = skipUntil(text, delimiterLength, '$'); text[i]; i = skipUntil(text, i + 1, '$')) {
        if (std::strncmp(text + i, text, delimiterLength) == 0) return {QUILLET_TK_DOLLAR_STRING, i + delimiterLength};
    }
    return kLoneDollar;
}

Lexeme scanBitStringOrWord(Tokenizer& tokenizer, const char* text) {
    if (text[1] != '\'') return scanWord(tokenizer, text);
    const uint32_t bitsEnd = skipWhile(text, 2, [](char c) { return c == '0' || c == '1'; });
    const uint32_t end = skipUntil(text, bitsEnd, '\'');
    return {end == bitsEnd ? QUILLET_TK_VALUE_BINARY : QUILLET_TK_ILLEGAL, through(text, end)};
}

/// Brackets are subscripts here, so a parameter marker is reported beside a token of one byte.
Lexeme scanOpeningBracket(Tokenizer& tokenizer, const char* text) {
    if (text[1] != '$') return {QUILLET_TK_LB, 1};
    // Searching anew for each of many opening brackets would be quadratic.
    const char*& closing = tokenizer.closingBracket;
    if (!closing || closing < text) closing = text + skipUntil(text, 1, ']');
    return {QUILLET_TK_LB, 1, bracketedName(text, static_cast<uint32_t>(closing - text)).markerLength};
}

Lexeme scanColon(Tokenizer& /*tokenizer*/, const char* text) {
    return text[1] == ':' ? Lexeme{QUILLET_TK_TYPECAST, 2} : Lexeme{QUILLET_TK_COLON, 1};
}

/// Every token but the operators that the other dialects lack.
constexpr Lexicon kBaseLexicon = [] {
    Lexicon lexicon = commonLexicon(QuilletPostgreSQLIsAsciiIdChar, QuilletPostgreSQLKeywordCode);
    lexicon.assign("$", scanDollarString);
    lexicon.assign("b", scanBitStringOrWord);
    lexicon.assign("xX", scanHexStringOrWord);
    lexicon.assign("[", scanOpeningBracket);
    lexicon.assign("]", scanByte<QUILLET_TK_RB>);
    lexicon.assign(":", scanColon);
    lexicon.assign("^", scanByte<QUILLET_TK_EXPO>);
    lexicon.assign("?", scanByte<QUILLET_TK_ILLEGAL>);
    return lexicon;
}();

constexpr std::string_view kOperatorBytes = "+-*/<>=~!@#%^&|`?";

/// An operator as the server cuts it: the longest run of operator bytes that starts no comment, without the + and -
/// at its end unless it holds a byte other than + - * / < > =, so that a<-1 is a < -1. One of several bytes that the
/// other dialects lack, such as ->, @> or &&, is a single token of the class of |, whose precedence is that of the
/// server's operators without a name of their own.
Lexeme scanOperatorRun(Tokenizer& tokenizer, const char* text) {
    const Lexeme known = kBaseLexicon.scanners[static_cast<unsigned char>(*text)](tokenizer, text);
    uint32_t length = 0;
    while (text[length] && kOperatorBytes.find(text[length]) != std::string_view::npos) {
        const std::string_view next(text + length, through(text, length + 1) - length);
        if (next == "--" || next == "/*") break;
        ++length;
    }
    if (std::string_view(text, length).find_first_of("~!@#%^&|`?") == std::string_view::npos) {
        while (length > 1 && (text[length - 1] == '+' || text[length - 1] == '-')) --length;
    }
    if (length < 2 || (known.length >= length && known.tokenClass != QUILLET_TK_ILLEGAL)) return known;
    return {QUILLET_TK_BITOR, length};
}

constexpr Lexicon kLexicon = [] {
    Lexicon lexicon = kBaseLexicon;
    lexicon.assign(kOperatorBytes, scanOperatorRun);
    return lexicon;
}();

}  // namespace

int QuilletPostgreSQLGetToken(const char* text, int* tokenClass, int* marker, int* markerLength) {
    return Tokenizer{kLexicon}.getToken(text, tokenClass, marker, markerLength);
}

int QuilletPostgreSQLRun(QuilletPostgreSQLContext* context, const char* text) {
    return run(context, text, {kLexicon},
               {QuilletPostgreSQLParseAlloc, QuilletPostgreSQLParse, QuilletPostgreSQLParseFree});
}
