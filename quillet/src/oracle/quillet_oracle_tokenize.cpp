/*
 * Splits Oracle text into tokens by the first byte of each. What sets it apart is the letters n
 * and q, which start either a word or a prefixed string, so their scanner looks ahead for a quote
 * before it decides. No state passes from one token to the next.
 */
#include "common/quillet_run.h"
#include "common/quillet_tokenize.h"
#include "quillet/oracle.h"

using namespace quillet;

namespace {

char closingDelimiter(char opening) {
    switch (opening) {
        case '[': return ']';
        case '{': return '}';
        case '(': return ')';
        case '<': return '>';
        // Any other character closes itself, as in q'!text!'.
        default: return opening;
    }
}

/// q'[text]', whose opening delimiter stands at `delimiter`.
Lexeme delimitedString(const char* text, uint32_t delimiter) {
    const char closing = closingDelimiter(text[delimiter]);
    uint32_t i = delimiter;
    for (; text[i]; ++i) {
        // Only the closing delimiter directly before a quote ends the string. In q'[it's]' the
        // quote at 5 is plain text, and the bracket at 7 gives a length of 9.
        if (text[i] == closing && text[i + 1] == '\'') return {QUILLET_TK_STRING, i + 2};
    }
    // Without an end, the rest of the text becomes one illegal token.
    return {QUILLET_TK_ILLEGAL, i};
}

/// N'text', q'[text]', Nq'[text]', or a word.
Lexeme scanPrefixedStringOrWord(Tokenizer& tokenizer, const char* text) {
    // `quote` moves over the prefix to where the quote must stand: 1 for N' and q', 2 for Nq'. If
    // another byte is there, as in "name", the text is a word.
    uint32_t quote = toLower(text[0]) == 'n' ? 1 : 0;
    const bool delimited = toLower(text[quote]) == 'q';
    if (delimited) ++quote;
    if (text[quote] != '\'') return scanWord(tokenizer, text);

    const uint32_t first = quote + 1;
    if (text[first] == '\0' || isSpace(text[first])) return {QUILLET_TK_ILLEGAL, first};
    return delimited ? delimitedString(text, first)
                     : Lexeme{QUILLET_TK_STRING, through(text, skipUntil(text, first, '\''))};
}

constexpr Lexicon kLexicon = [] {
    Lexicon lexicon = commonLexicon(QuilletOracleIsAsciiIdChar, QuilletOracleKeywordCode);
    lexicon.assign("`", scanQuoted<QUILLET_TK_ID>);
    lexicon.assign("#", scanLineComment);
    lexicon.assign("$:@", scanVariable);
    lexicon.assign(kNumberStarts, scanSuffixedNumber);
    // Both cases are listed because the table goes by the exact byte; the scanner itself ignores
    // case.
    lexicon.assign("nNqQ", scanPrefixedStringOrWord);
    return lexicon;
}();

}  // namespace

int QuilletOracleGetToken(const char* text, int* tokenClass, int* marker) {
    return Tokenizer{kLexicon}.getToken(text, tokenClass, marker);
}

int QuilletOracleRun(QuilletOracleContext* context, const char* text) {
    return run(context, text, {kLexicon}, {QuilletOracleParseAlloc, QuilletOracleParse, QuilletOracleParseFree});
}
