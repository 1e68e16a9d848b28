/*
 * Splits MySQL text into tokens, with a table that picks a scanner by the first byte. Unlike the
 * other scanners, those for executable comments depend on what came before: the opener sets a flag
 * in the tokenizer, and the star that ends the comment clears it. Callers that fetch single tokens
 * have to carry that flag from call to call.
 */
#include "common/quillet_run.h"
#include "common/quillet_tokenize.h"
#include "quillet/mysql.h"

using namespace quillet;

namespace {

/// Two dashes start a comment only before a control character, a blank or one of !"#$%.
Lexeme scanDash(Tokenizer& tokenizer, const char* text) {
    // The third byte is read only after a second dash, so a dash at the end of the text reads
    // nothing beyond the terminator. Unsigned, bytes above 0x7f compare greater than '%' and start
    // no comment.
    const auto next = static_cast<unsigned char>(text[1] == '-' ? text[2] : '\0');
    // In "1--5" the byte after the dashes is a digit, so each dash becomes a minus of its own.
    if (next == '\0' || next > '%') return {QUILLET_TK_MINUS, 1};
    return next == '\r' ? Lexeme{QUILLET_TK_SPACE, 2} : scanLineComment(tokenizer, text);
}

/// An executable comment holds ordinary SQL; only its opener, with the version, and its end are passed over.
Lexeme scanCommentOpener(Tokenizer& tokenizer, const char* text) {
    if (text[1] != '*' || text[2] != '!') return scanSlash(tokenizer, text);
    tokenizer.inExecutableComment = true;
    return {QUILLET_TK_SPACE, skipWhile(text, 3, [](char c) { return c != '\0' && !isSpace(c); })};
}

Lexeme scanStar(Tokenizer& tokenizer, const char* text) {
    if (!tokenizer.inExecutableComment || text[1] != '/') return {QUILLET_TK_STAR, 1};
    tokenizer.inExecutableComment = false;
    return {QUILLET_TK_SPACE, 2};
}

/// Names may start with digits.
Lexeme scanNumberOrName(Tokenizer& tokenizer, const char* text) {
    if (isLoneDot(text)) return kDot;
    if (text[0] == '0' && text[1] == 'x') return hexNumber(text);
    // Without a digit after it, "0b" falls through to the code below and becomes a name.
    if (text[0] == '0' && text[1] == 'b' && isDigit(text[2]))
        return {QUILLET_TK_BIT_VALUE, skipWhile(text, 2, isDigit)};

    const Lexeme number = plainNumber(text);
    if (!tokenizer.isIdChar(text[number.length])) return number;
    // "2nd" is a number that runs into a word, so all of it is a name. For ".5a" only the dot is
    // returned, so that "5a" can follow as a name of its own.
    return text[0] == '.' ? kDot : Lexeme{QUILLET_TK_ID, tokenizer.skipIdChars(text, number.length)};
}

Lexeme scanBitStringOrWord(Tokenizer& tokenizer, const char* text) {
    if (text[1] != '\'') return scanWord(tokenizer, text);
    const uint32_t end = skipWhile(text, 2, isDigit);
    // Any other byte ends the token before it: "b'0x" gives an illegal token of three bytes.
    if (text[end] != '\0' && text[end] != '\'') return {QUILLET_TK_ILLEGAL, end};
    return {QUILLET_TK_BIT_VALUE, through(text, end)};
}

/// The character set of _utf8'text', or a word.
Lexeme scanIntroducerOrWord(Tokenizer& tokenizer, const char* text) {
    const Lexeme word = scanWord(tokenizer, text);
    // In _utf8'a' the prefix is five bytes and the string follows as its own token. A lone
    // underscore stays a word even before a quote.
    const bool introduces = word.length > 1 && (text[word.length] == '\'' || text[word.length] == '"');
    return introduces ? Lexeme{QUILLET_TK_CHARSET_PREFIX, word.length} : word;
}

Lexeme scanColon(Tokenizer& tokenizer, const char* text) {
    const Lexeme variable = scanVariable(tokenizer, text);
    // A variable no longer than the leading run of colons has no name: ":" is a colon, ":id" a
    // variable.
    const bool onlyColons = variable.length <= skipWhile(text, 0, [](char c) { return c == ':'; });
    return onlyColons ? Lexeme{QUILLET_TK_COLON, variable.length} : variable;
}

constexpr Lexicon kLexicon = [] {
    Lexicon lexicon = commonLexicon(QuilletMySQLIsAsciiIdChar, QuilletMySQLKeywordCode);
    lexicon.assign("'\"", scanQuoted<QUILLET_TK_STRING, true>);
    lexicon.assign("`", scanQuoted<QUILLET_TK_ID>);
    lexicon.assign("#", scanLineComment);
    lexicon.assign("-", scanDash);
    lexicon.assign("/", scanCommentOpener);
    lexicon.assign("*", scanStar);
    lexicon.assign(kNumberStarts, scanNumberOrName);
    lexicon.assign("bB", scanBitStringOrWord);
    lexicon.assign("xX", scanHexStringOrWord);
    lexicon.assign("nN", scanNationalPrefixOrWord);
    lexicon.assign("_", scanIntroducerOrWord);
    lexicon.assign("$", scanVariable);
    lexicon.assign(":", scanColon);
    lexicon.assign("@", scanByte<QUILLET_TK_AT_>);
    return lexicon;
}();

}  // namespace

int QuilletMySQLGetToken(const char* text, int* tokenClass, int* inExecutableComment, int* marker) {
    Tokenizer tokenizer{.lexicon = kLexicon, .inExecutableComment = inExecutableComment && *inExecutableComment != 0};
    const int length = tokenizer.getToken(text, tokenClass, marker);
    if (inExecutableComment) *inExecutableComment = tokenizer.inExecutableComment ? 1 : 0;
    return length;
}

int QuilletMySQLRun(QuilletMySQLContext* context, const char* text) {
    return run(context, text, {kLexicon}, {QuilletMySQLParseAlloc, QuilletMySQLParse, QuilletMySQLParseFree});
}
