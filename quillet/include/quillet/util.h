#pragma once

/// Character tables, names and tokens. Case is folded in ASCII only.
/// A function that returns `char*` makes a new string, which the caller releases with free(); it returns null where
/// there is no text.

#include "quillet/records.h"

#ifdef __cplusplus
extern "C" {
#endif

/// The bits of QuilletCtypeMap.
enum QuilletCharacterClass {
    QuilletCharSpace = 1,
    QuilletCharLetter = 2,
    QuilletCharDigit = 4,
    QuilletCharHexDigit = 8,
    QuilletCharLowerCase = 32
};

extern const unsigned char QuilletUpperToLower[256];
extern const unsigned char QuilletCtypeMap[256];

/// Whether a byte from 32 to 127 may stand in an unquoted name; indexed by the byte minus 32. Higher bytes always may.
extern const unsigned char QuilletSQLiteIsAsciiIdChar[96];
extern const unsigned char QuilletPostgreSQLIsAsciiIdChar[96];
extern const unsigned char QuilletMySQLIsAsciiIdChar[96];
extern const unsigned char QuilletOracleIsAsciiIdChar[96];
extern const unsigned char QuilletMSSQLIsAsciiIdChar[96];

/// Counts an error and keeps the first 510 bytes of its printf-style message. Returns the message's full length.
int QuilletErrorMsg(QuilletHandle* handle, const char* format, ...);
void QuilletErrorClear(QuilletHandle* handle);

/// Removes the quotes of "a", 'a', `a` or [a] in place, and all that follows the closing one. A doubled closing quote
/// stands for one. Returns the new length, or -1 when the text is not quoted.
int QuilletDequote(char* text);

/// The token as written.
char* QuilletGetStringFromToken(const QuilletToken* token);
/// The token dequoted; when it is not quoted, in upper case for Oracle and in lower case for PostgreSQL.
char* QuilletGetNameFromToken(const QuilletHandle* handle, const QuilletToken* token);
/// The token's opening quote.
char* QuilletGetTokenQuote(const QuilletToken* token);
/// Where the name begins, after any opening quote.
const char* QuilletGetNameTokenStart(const QuilletToken* token);
const char* QuilletGetStringTokenStart(const QuilletToken* token);
char* QuilletCopyNameFromName(const char* text);

/// Comparisons in the manner of strcmp; the "I" forms ignore case. A null text counts as empty.
int QuilletStrCmp(const char* a, const char* b);
int QuilletStrNCmp(const char* a, const char* b, int n);
int QuilletStrICmp(const char* a, const char* b);
int QuilletStrNICmp(const char* a, const char* b, int n);
/// Case matters for PostgreSQL and Oracle, and for MySQL (not MariaDB) while lower_case_table_names is 0.
int QuilletNameCmp(const QuilletHandle* handle, const char* a, const char* b);
int QuilletNameNCmp(const QuilletHandle* handle, const char* a, const char* b, int n);

/// The tokens that are not absent, joined by single blanks or by nothing.
char* QuilletGetCombinedTokens(const QuilletToken* t1, const QuilletToken* t2, const QuilletToken* t3,
                               const QuilletToken* t4);
char* QuilletGetCombinedTokensNoSpaces(const QuilletToken* t1, const QuilletToken* t2, const QuilletToken* t3,
                                       const QuilletToken* t4);
char* QuilletGetCombinedQTokens(const QToken* list);

/// Fills the four slots and returns `group`.
QuilletToken3* QuilletPrepareToken3(QuilletToken3* group, const QuilletToken* t1, const QuilletToken* t2,
                                    const QuilletToken* t3, const QuilletToken* t4);
/// The first and the last slot that is not absent.
QuilletToken QuilletGetFirstToken3(const QuilletToken3* group);
QuilletToken QuilletGetLastToken3(const QuilletToken3* group);

/// The low 30 bits of the text's length.
int QuilletStrlen30(const char* text);
int QuilletIsNaN(double value);

#ifdef __cplusplus
}
#endif
