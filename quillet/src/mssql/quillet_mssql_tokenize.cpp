/*
 * Splits SQL Server text into tokens. A table built at compile time starts from the entries common
 * to the dialects and replaces those for bytes that mean something else here; the first byte of a
 * token picks its scanner. The same table serves single tokens and the run that feeds the parser.
 */
#include "common/quillet_run.h"
#include "common/quillet_tokenize.h"
#include "quillet/mssql.h"

using namespace quillet;

namespace {

Lexeme scanDoubleQuoted(Tokenizer& tokenizer, const char* text) {
    // With quoted identifiers on, "a" is a name; with them off, it is a string.
    return quotedText(text, tokenizer.quotedIdentifiers ? QUILLET_TK_ID : QUILLET_TK_STRING);
}

/// Doubled brackets belong to the name.
Lexeme scanBrackets(Tokenizer& /*tokenizer*/, const char* text) {
    uint32_t closing = skipUntil(text, 1, ']');
    while (text[closing] && text[closing + 1] == ']') closing = skipUntil(text, closing + 2, ']');
    return bracketedName(text, closing);
}

Lexeme scanZero(Tokenizer& tokenizer, const char* text) {
    return text[1] == 'x' ? hexNumber(text) : scanSuffixedNumber(tokenizer, text);
}

Lexeme scanColon(Tokenizer& tokenizer, const char* text) {
    // "::fn" is one token of four bytes; a single colon starts a variable.
    return text[1] == ':' ? Lexeme{QUILLET_TK_INVOKE, tokenizer.skipIdChars(text, 2)} : scanVariable(tokenizer, text);
}

/// The number of a numbered procedure, as in "name;2".
Lexeme scanSemicolon(Tokenizer& tokenizer, const char* text) {
    const uint32_t end = skipWhile(text, 1, isDigit);
    // In ";2" both bytes form the token. In ";2a" the digits run into a word, so the semicolon
    // stands alone and the rest is scanned next.
    return end > 1 && !tokenizer.isIdChar(text[end]) ? Lexeme{QUILLET_TK_PROC_NUM, end} : Lexeme{QUILLET_TK_SEMI, 1};
}

Lexeme scanExclamationMark(Tokenizer& tokenizer, const char* text) {
    switch (text[1]) {
        case '<': return {QUILLET_TK_NLT, 2};
        case '>': return {QUILLET_TK_NGT, 2};
        default: return scanOperator(tokenizer, text);
    }
}

constexpr Lexicon kLexicon = [] {
    Lexicon lexicon = commonLexicon(QuilletMSSQLIsAsciiIdChar, QuilletMSSQLKeywordCode);
    lexicon.assign("\"", scanDoubleQuoted);
    lexicon.assign("[", scanBrackets);
    lexicon.assign("#", scanWord);
    lexicon.assign("$@", scanVariable);
    lexicon.assign(":", scanColon);
    lexicon.assign(kNumberStarts, scanSuffixedNumber);
    // Has to follow the entry for number starts, which covers the zero as well and would otherwise
    // hide the check for "0x".
    lexicon.assign("0", scanZero);
    lexicon.assign("nN", scanNationalPrefixOrWord);
    lexicon.assign(";", scanSemicolon);
    lexicon.assign("!", scanExclamationMark);
    lexicon.assign("^", scanByte<QUILLET_TK_BITXOR>);
    return lexicon;
}();

}  // namespace

int QuilletMSSQLGetToken(const char* text, int* tokenClass, int* marker, uint32_t quotedIdentifiers) {
    return Tokenizer{kLexicon, quotedIdentifiers != 0}.getToken(text, tokenClass, marker);
}

int QuilletMSSQLRun(QuilletMSSQLContext* context, const char* text) {
    // The context is tested here because it is read before `run` gets to see it.
    return run(context, text, {kLexicon, context && context->quotedIdentifiers != 0},
               {QuilletMSSQLParseAlloc, QuilletMSSQLParse, QuilletMSSQLParseFree});
}
