/*
 * Checks how many bytes each dialect's tokenizer takes from the start of a text and which class it
 * gives them. A case joins a token to the text behind it, passes both through the parser fixture
 * and reads a single token back, whose length must be exactly that of the first part. Rules that
 * hold everywhere run over kDialects, and each dialect then has a table for what it reads in its
 * own way. Many cases differ in one character only, to pin down where a token ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserTest.h"

namespace {

/// The text is the token followed by `rest`.
struct TokenCase {
    // These are the bytes that one call must take, no more and no fewer.
    std::string token;
    // What must be left unread. It often decides the result, as in MySQL, where "-" before "-x" is
    // a minus but "--" before a carriage return is a comment. When empty, the token ends with the
    // text.
    std::string rest;
    QuilletTokenClass tokenClass;
};

// Hides the different parameter lists of the five tokenizers. Marker and state start at zero on
// each call, so no case depends on the one before it. A dialect without a label of its own falls
// to MySQL.
int getToken(QuilletDialect dialect, const char* text, int* tokenClass) {
    int marker = 0;
    int state = 0;
    switch (dialect) {
        case QuilletDialectSQLite: return QuilletSQLiteGetToken(text, tokenClass, &marker);
        case QuilletDialectPostgreSQL: return QuilletPostgreSQLGetToken(text, tokenClass, &marker, &state);
        case QuilletDialectOracle: return QuilletOracleGetToken(text, tokenClass, &marker);
        case QuilletDialectMSSQL: return QuilletMSSQLGetToken(text, tokenClass, &marker, 0);
        default: return QuilletMySQLGetToken(text, tokenClass, &state, &marker);
    }
}

class Tokenizer : public ParserTest {
protected:
    // Failed checks do not stop the loop, so each message names the dialect and the text.
    void expectTokens(QuilletDialect dialect, const std::vector<TokenCase>& cases) {
        for (const TokenCase& one : cases) {
            const Parsed parsed = parse(dialect, one.token + one.rest);
            int tokenClass = 0;
            // Lengths are bytes, not characters: the name that starts with the two bytes of an
            // accented letter and goes on with $1 counts as 4. std::ssize keeps the comparison
            // with the int result signed.
            EXPECT_EQ(getToken(dialect, parsed.text(), &tokenClass), std::ssize(one.token))
                << "dialect " << dialect << ": " << parsed.text();
            EXPECT_EQ(tokenClass, one.tokenClass) << "dialect " << dialect << ": " << parsed.text();
        }
    }
};

TEST_F(Tokenizer, CommonRules) {
    for (const QuilletDialect dialect : kDialects) {
        expectTokens(dialect, {
                                  {" \v\r\n", "a", QUILLET_TK_SPACE},
                                  {"\v", " ", QUILLET_TK_ILLEGAL},
                                  {"\x7f", "a", QUILLET_TK_ILLEGAL},
                                  {"-- a", "\nb", QUILLET_TK_SPACE},
                                  {"/*/ */", "a", QUILLET_TK_SPACE},
                                  {"/* open", "", QUILLET_TK_SPACE},
                                  {"'a''b'", "c", QUILLET_TK_STRING},
                                  {"'a''", "", QUILLET_TK_ILLEGAL},
                                  {"12", "+", QUILLET_TK_INTEGER_VALUE},
                                  {".5e-3", ".", QUILLET_TK_FLOAT_VALUE},
                                  {".", "a", QUILLET_TK_DOT},
                                  {"!", "", QUILLET_TK_ILLEGAL},
                                  {"!a", "b", QUILLET_TK_ILLEGAL},
                                  {"!=", "", QUILLET_TK_NE},
                                  {">=", "", QUILLET_TK_GE},
                                  {"|", "", QUILLET_TK_BITOR},
                                  {"SeLeCt", "(", QUILLET_TK_SELECT},
                                  {"SELECTX", "", QUILLET_TK_ID},
                                  {"SELEC", "", QUILLET_TK_ID},
                                  {"left", "", QUILLET_TK_JOIN_KW},
                                  {"END", "", QUILLET_TK_END},
                                  {"\xc3\xa9$1", "", QUILLET_TK_ID},
                              });
        // PostgreSQL reads the whole run as one operator of its own.
        if (dialect != QuilletDialectPostgreSQL)
            expectTokens(dialect, {{"<<", "=", QUILLET_TK_LSHIFT}, {"==", "=", QUILLET_TK_EQ}});
    }
}

TEST_F(Tokenizer, EachDialectsOwnRules) {
    // A bracketed name ends at the first closing bracket. A blob needs an even number of hex
    // digits, yet a bad one is taken up to its closing quote, so x'0' is a single illegal token of
    // 4 bytes. "#" followed by digits is a register, followed by a letter a variable.
    expectTokens(QuilletDialectSQLite, {
                                           {"[a b]", "]", QUILLET_TK_ID},
                                           {"[a b", "", QUILLET_TK_ILLEGAL},
                                           {"1e", "+", QUILLET_TK_ILLEGAL},
                                           {"$a::b(c)", "d", QUILLET_TK_VARIABLE},
                                           {"@a(b", " )", QUILLET_TK_ILLEGAL},
                                           {":", " ", QUILLET_TK_ILLEGAL},
                                           {"#12", "", QUILLET_TK_REGISTER},
                                           {"#a", "", QUILLET_TK_VARIABLE},
                                           {"X'0a'", "", QUILLET_TK_BLOB},
                                           {"x'0'", "a", QUILLET_TK_ILLEGAL},
                                           {"x'0g'", "a", QUILLET_TK_ILLEGAL},
                                       });
    // A dollar string ends only at its own tag, so the $$ inside $t$a$$t$ is content; without the
    // closing tag just the first "$" is taken. A run of operator characters is one token, cut
    // before the start of a comment. Trailing signs are given back, so "<-1" is "<" and then "-1",
    // but "-|-" keeps its last sign because it contains a bar.
    expectTokens(QuilletDialectPostgreSQL, {
                                               {"$$a;b$$", "$", QUILLET_TK_DOLLAR_STRING},
                                               {"$t$a$$t$", "", QUILLET_TK_DOLLAR_STRING},
                                               {"$", "1", QUILLET_TK_ILLEGAL},
                                               {"$", "t$a$$", QUILLET_TK_ILLEGAL},
                                               {"`", "a`", QUILLET_TK_ILLEGAL},
                                               {"b'01'", "", QUILLET_TK_VALUE_BINARY},
                                               {"b'02'", "", QUILLET_TK_ILLEGAL},
                                               {"::", "int", QUILLET_TK_TYPECAST},
                                               {"[", "$a]", QUILLET_TK_LB},
                                               {"with", "", QUILLET_TK_TYPE_KW},
                                               // The operators of its own, which the other dialects lack.
                                               {"<<=", "a", QUILLET_TK_BITOR},
                                               {"->>", "'a'", QUILLET_TK_BITOR},
                                               {"!~", "a", QUILLET_TK_BITOR},
                                               {"-|-", "b", QUILLET_TK_BITOR},
                                               {"-|", "--b", QUILLET_TK_BITOR},
                                               {"|/", "a", QUILLET_TK_BITOR},
                                               {"<", "-1", QUILLET_TK_LT},
                                               {"<=", "+-1", QUILLET_TK_LE},
                                               {"*", "/* c */", QUILLET_TK_STAR},
                                               {"&", "-- c", QUILLET_TK_BITAND},
                                               {"!", "", QUILLET_TK_ILLEGAL},
                                           });
    // A backslash escapes the next character in a string but not in a backquoted name, so the
    // backquote after it closes the name. The opening of a version comment is a blank token by
    // itself, which leaves its contents to be read as code. A name may start with digits, as 1abc
    // does, though after a dot the dot comes alone.
    expectTokens(QuilletDialectMySQL, {
                                          {R"('a\'b')", "", QUILLET_TK_STRING},
                                          {R"(`a\`)", " `", QUILLET_TK_ID},
                                          {R"('C:\\')", " '", QUILLET_TK_STRING},
                                          {"'a\\", "", QUILLET_TK_ILLEGAL},
                                          {"/*!40101", " a */", QUILLET_TK_SPACE},
                                          {"/*!401", "", QUILLET_TK_SPACE},
                                          {"*", "/", QUILLET_TK_STAR},
                                          {"-", "-x", QUILLET_TK_MINUS},
                                          {"--", "\rx", QUILLET_TK_SPACE},
                                          {"1abc", "", QUILLET_TK_ID},
                                          {".", "1abc", QUILLET_TK_DOT},
                                          {"0x", "g", QUILLET_TK_BLOB_VALUE},
                                          {"B'12'", "", QUILLET_TK_BIT_VALUE},
                                          {"b'1", "x'", QUILLET_TK_ILLEGAL},
                                          {"N", "\"a\"", QUILLET_TK_CHARSET_PREFIX},
                                          {"@", "a", QUILLET_TK_AT_},
                                          {":", "=", QUILLET_TK_COLON},
                                          {":a", "", QUILLET_TK_VARIABLE},
                                          {"DAY_HOUR", "", QUILLET_TK_DATETIME_UNIT_KW},
                                      });
    // A q string ends only where its closing delimiter stands directly before a quote: in q'[a]b]'
    // the first bracket is content, and q'{a' never ends. With the n prefix a doubled quote does
    // not continue the string, so n'a''b' breaks after n'a'. There is no x'0a' literal here, and x
    // is read as a name.
    expectTokens(QuilletDialectOracle, {
                                           {"q'[a]b]'", "'", QUILLET_TK_STRING},
                                           {"Nq'!a'b!'", "", QUILLET_TK_STRING},
                                           {"q'{a'", "", QUILLET_TK_ILLEGAL},
                                           {"n'a'", "'b'", QUILLET_TK_STRING},
                                           {"N'", " a'", QUILLET_TK_ILLEGAL},
                                           {"nq", " '", QUILLET_TK_ID},
                                           {"1.5f", "", QUILLET_TK_FLOAT_VALUE},
                                           {"1fx", "", QUILLET_TK_ILLEGAL},
                                           {"x", "'0a'", QUILLET_TK_ID},
                                       });
    // A doubled closing bracket belongs to the name, so [a]]b] is one token, where SQLite would
    // stop at the first. A semicolon takes the digits behind it only if no letter follows them:
    // ";12" is one token, but ";1a" gives a bare semicolon.
    expectTokens(QuilletDialectMSSQL, {
                                          {"\"a\"", "", QUILLET_TK_STRING},
                                          {"[a]]b]", " ]", QUILLET_TK_ID},
                                          {"#tmp", "", QUILLET_TK_ID},
                                          {"@@rows", "", QUILLET_TK_VARIABLE},
                                          {"::b", "(1)", QUILLET_TK_INVOKE},
                                          {"0xAb", "", QUILLET_TK_BLOB_VALUE},
                                          {";12", " ", QUILLET_TK_PROC_NUM},
                                          {";", "1a", QUILLET_TK_SEMI},
                                          {";", "GO", QUILLET_TK_SEMI},
                                          {"!>", "", QUILLET_TK_NGT},
                                          {"CURRENT", "", QUILLET_TK_CTIME_KW},
                                      });
}

}  // namespace
