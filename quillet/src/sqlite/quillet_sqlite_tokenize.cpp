/*
 * Adapts the common lexicon to SQLite and passes it to the shared tokenizer and the shared run
 * function, together with the SQLite parser's entry points.
 */
#include "common/quillet_run.h"
#include "common/quillet_tokenize.h"
#include "quillet/sqlite.h"

using namespace quillet;

namespace {

Lexeme scanNumberSign(Tokenizer& tokenizer, const char* text) {
    // skipWhile gives the end position counted from `text`, so #12 is a register of 3 bytes;
    // without a digit, scanVariable decides.
    return isDigit(text[1]) ? Lexeme{QUILLET_TK_REGISTER, skipWhile(text, 1, isDigit)} : scanVariable(tokenizer, text);
}

constexpr Lexicon kLexicon = [] {
    Lexicon lexicon = commonLexicon(QuilletSQLiteIsAsciiIdChar, QuilletSQLiteKeywordCode);
    lexicon.assign("`", scanQuoted<QUILLET_TK_ID>);
    lexicon.assign("#", scanNumberSign);
    lexicon.assign("$:@", scanVariable);
    lexicon.assign("xX", scanHexStringOrWord);
    return lexicon;
}();

}  // namespace

int QuilletSQLiteGetToken(const char* text, int* tokenClass, int* marker) {
    return Tokenizer{kLexicon}.getToken(text, tokenClass, marker);
}

int QuilletSQLiteRun(QuilletSQLiteContext* context, const char* text) {
    return run(context, text, {kLexicon}, {QuilletSQLiteParseAlloc, QuilletSQLiteParse, QuilletSQLiteParseFree});
}
