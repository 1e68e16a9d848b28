#include "plotweave/model/view/ViewWords.h"

#include <cstddef>
#include <utility>

#include "plotweave/dialect/PWIdentifier.h"
#include "quillet/quillet.h"

namespace plotweave {
namespace {

/// Reads one text token by token.
struct Scanner {
    int dialect;
    int inExecutableComment = 0;  ///< MySQL's /*! ... */, whose words count.

    /// The length and class of the token at `text`, which ends in a NUL.
    int scan(const char* text, int& tokenClass) {
        switch (dialect) {
            case QuilletDialectPostgreSQL: return QuilletPostgreSQLGetToken(text, &tokenClass, nullptr, nullptr);
            case QuilletDialectOracle: return QuilletOracleGetToken(text, &tokenClass, nullptr);
            case QuilletDialectSQLite: return QuilletSQLiteGetToken(text, &tokenClass, nullptr);
            // As the analysis of a view reads it: a double-quoted text is a name.
            case QuilletDialectMSSQL: return QuilletMSSQLGetToken(text, &tokenClass, nullptr, 1);
            default: return QuilletMySQLGetToken(text, &tokenClass, &inExecutableComment, nullptr);
        }
    }
};

bool isWord(int tokenClass) {
    return tokenClass == QUILLET_TK_ID || tokenClass >= QUILLET_TK_ABORT;
}

TextWord wordOf(const char* token, int length) {
    std::string text(token, static_cast<std::size_t>(length));
    const int unquoted = QuilletDequote(text.data());
    if (unquoted < 0) return {std::move(text), false};
    text.resize(static_cast<std::size_t>(unquoted));
    return {std::move(text), true};
}

}  // namespace

std::vector<TextWord> wordsOf(const std::string& text, DatabaseType type) {
    Scanner scanner{databaseTypeToParserServerType(type)};
    std::vector<TextWord> words;
    const char* const end = text.c_str() + text.size();
    for (const char* position = text.c_str(); position < end;) {
        int tokenClass = QUILLET_TK_ILLEGAL;
        const int length = scanner.scan(position, tokenClass);
        if (length <= 0) break;
        if (isWord(tokenClass)) words.push_back(wordOf(position, length));
        position += length;
    }
    return words;
}

}  // namespace plotweave
