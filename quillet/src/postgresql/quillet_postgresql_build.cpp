/*
 * Builds the parameter records of PostgreSQL functions in a context that owns them until
 * QuilletPostgreSQLFree. Each call of QuilletPostgreSQLAddFuncParam turns one token list into one
 * record at the end of context->params.
 */
#include "postgresql/quillet_postgresql_build.h"

#include "common/quillet_storage.h"
#include "common/quillet_text.h"
#include "common/quillet_tokenize.h"
#include "quillet/build.h"
#include "quillet/postgresql.h"

using namespace quillet;

namespace {

/// Dequoting "s"."t" would leave only the schema.
bool isOneQuotedName(const char* text) {
    // The first quoted part must reach the terminator: "t" passes, while in "s"."t" it ends at the
    // dot. Null text gives false.
    return text && quoteText(text[0]) && text[quotedText(text, QUILLET_TK_ID).length] == '\0';
}

}  // namespace

// Each result becomes the list for the next word, so the caller must go on with the returned
// pointer.
QToken* quillet::addWords(QuilletHandle* handle, QToken* list, std::initializer_list<QuilletToken> words) {
    for (const QuilletToken& word : words) list = QuilletAddToken(handle, list, &word);
    return list;
}

QuilletPostgreSQLContext* QuilletPostgreSQLAlloc() {
    return create<QuilletPostgreSQLContext>();
}

void QuilletPostgreSQLFree(QuilletPostgreSQLContext* context) {
    if (!context) return;
    QuilletErrorClear(context->handle);
    deleteFrom(context->params, QuilletPostgreSQLDeleteFuncParam);
    destroy(context);
}

void QuilletPostgreSQLAddFuncParam(QuilletPostgreSQLContext* context, const QToken* typeList) {
    if (!context || !typeList) return;
    auto& param = appendNew(context->params, context->paramCount);
    // A lone token is the type, and no name is set.
    if (!typeList->next) {
        param.type = QuilletGetNameFromToken(context->handle, &typeList->token);
        return;
    }
    // In "time with time zone" the first word is no name.
    if (!isWord(typeList->next->token, "WITH")) {
        // For x int4 the name is x and the type starts at the second token.
        param.name = QuilletGetStringFromToken(&typeList->token);
        typeList = typeList->next;
    }
    param.type = QuilletGetCombinedQTokens(typeList);
    if (isOneQuotedName(param.type)) QuilletDequote(param.type);
}

void QuilletPostgreSQLDeleteFuncParam(QuilletPostgreSQLFuncParam* param) {
    if (!param) return;
    freeTexts(param->name, param->type);
    destroy(param);
}
