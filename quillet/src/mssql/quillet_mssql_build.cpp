/*
 * Turns the statements and names that the SQL Server grammar recognizes into records on the
 * context. The functions in the namespace take tokens by value, work out offsets and name parts,
 * and pass them to the C functions, which append to the lists of views, triggers and routines or
 * replace the one four-part name. Offsets count bytes from the start of the handle's text, so
 * tokens must point into that text. A record is added before its statement is reported, and
 * QuilletMSSQLFree releases them all.
 */
#include "mssql/quillet_mssql_build.h"

#include <array>

#include "common/quillet_storage.h"
#include "common/quillet_text.h"
#include "quillet/tokens.h"

using namespace quillet;

namespace {

// The position must lie in the handle's text, and the context must have a handle.
uint32_t offsetOf(const QuilletMSSQLContext& context, const char* position) {
    return distance(context.handle->text, position);
}

uint32_t offsetOf(const QuilletMSSQLContext& context, QuilletToken token) {
    // An absent token gives 0, which is also the offset of the first byte, so readers must tell
    // the two apart by the length stored beside it.
    return token.length > 0 ? offsetOf(context, token.text) : 0;
}

/// Where a WITH CHECK OPTION that ends the body starts, or null.
const char* findCheckOption(const QuilletMSSQLContext& context, QuilletToken body) {
    // A sliding window over the last three words. Only what it holds after the loop counts, so
    // WITH CHECK OPTION in the middle of a body is not taken for the ending.
    std::array<QuilletToken, 3> lastWords{};
    for (const char* position = body.text; position < endOf(body);) {
        int tokenClass = 0;
        // Uses the same quoting setting as QuilletMSSQLRun, so the body is split here just as it
        // was for the parser.
        const int length = QuilletMSSQLGetToken(position, &tokenClass, nullptr, context.quotedIdentifiers);
        if (tokenClass != QUILLET_TK_SPACE && tokenClass != QUILLET_TK_ILLEGAL) {
            lastWords = {lastWords[1], lastWords[2], tokenBetween(position, position + length)};
        }
        position += length;
    }
    const auto& [with, check, option] = lastWords;
    return isWord(with, "WITH") && isWord(check, "CHECK") && isWord(option, "OPTION") ? with.text : nullptr;
}

}  // namespace

namespace quillet {

Tables expressionTable(QuilletHandle* handle, QExpr* expr, QuilletToken alias, QuilletToken hints) {
    // With hints the expression goes to `consume`, and the item keeps only the token that comes
    // back. Without hints the expression record itself is handed on to the table.
    if (hints.length > 0) return unnamedTable(handle, consume(handle, expr, hints), {});
    return unnamedTable(handle, expr->token, alias, expr);
}

Tables groupedTables(QuilletHandle* handle, Tables inner, QuilletToken text) {
    QuilletSetSelectTabJoinAction(handle, inner.tree, nullptr, 1, nullptr);
    // The result has the new text in place of the inner list's own, and still the same tree.
    return {text, inner.tree};
}

QExpr* withSortSuffix(QuilletHandle* handle, QExpr* expr, QExpr* suffix) {
    if (suffix->token.length > 0) return opaque(handle, expr, suffix);
    // This function owns both records, so a suffix without text has to be discarded here or it
    // would leak.
    discard(handle, suffix);
    return expr;
}

// For the body "SELECT a FROM t WITH CHECK OPTION" the WITH starts at 16, so the flag is set and
// the select length drops from 33 to 16, which still includes the blank before WITH.
void addView(QuilletMSSQLContext* context, QuilletToken name, QuilletToken columns, uint32_t flags, QuilletToken body) {
    uint32_t selectLength = body.length;
    if (const char* checkOption = findCheckOption(*context, body)) {
        flags |= QuilletMSSQLViewCheckOption;
        selectLength = distance(body.text, checkOption);
    }
    QuilletMSSQLCreateView(context, &name, offsetOf(*context, columns), columns.length, offsetOf(*context, body),
                           selectLength, flags);
    QuilletStmt(context->handle, QuilletStatementCreate);
}

void addTrigger(QuilletMSSQLContext* context, QuilletToken name, uint32_t options, QuilletToken lastWords) {
    const char* body = endOf(lastWords);
    // Passes over one line break or one white space byte at most, with "\r\n" counting as one.
    // After "AS\r\nBEGIN" the body starts at the B; after "AS" and two blanks it starts at the
    // second blank.
    if (body[0] == '\r' && body[1] == '\n') ++body;
    if (isSpace(*body)) ++body;
    QuilletMSSQLCreateTrigger(context, &name, offsetOf(*context, body), options);
    QuilletStmt(context->handle, QuilletStatementCreate);
}

void addRoutine(QuilletMSSQLContext* context, QuilletToken firstWord, QuilletToken kind, QuilletToken first,
                QuilletToken second, QuilletToken number) {
    const QuilletToken schema = qualifier(first, second);
    const QuilletToken name = lastPart(first, second);
    // In "CREATE PROC dbo.p" the offsets are 0 for CREATE, 12 for the start of the name and 17 for
    // its end, so the name's range includes the schema. `number` is passed as this function's own
    // copy because the callee changes it.
    QuilletMSSQLCreateProcFunc(context, &schema, &name, &kind, &number, offsetOf(*context, firstWord),
                               offsetOf(*context, first), offsetOf(*context, endOf(name)));
    QuilletStmt(context->handle, QuilletStatementCreate);
}

void setFourParts(QuilletMSSQLContext* context, const QuilletToken3& parts) {
    // The slots are read by position, so whoever fills the group must keep the order server,
    // database, schema, object.
    const auto& [server, database, schema, object] = parts.tokens;
    QuilletMSSQLCreate4Parts(context, &server, &database, &schema, &object);
}

}  // namespace quillet

QuilletMSSQLContext* QuilletMSSQLAlloc() {
    return create<QuilletMSSQLContext>();
}

// The handle is not freed here, but its error is cleared, so it must outlive the context.
void QuilletMSSQLFree(QuilletMSSQLContext* context) {
    if (!context) return;
    QuilletErrorClear(context->handle);
    deleteFrom(context->views, QuilletMSSQLDeleteView);
    deleteFrom(context->triggers, QuilletMSSQLDeleteTrigger);
    deleteFrom(context->procs, QuilletMSSQLDeleteProcFunc);
    QuilletMSSQLDelete4Parts(context->fourParts);
    destroy(context);
}

void QuilletMSSQLCreateView(QuilletMSSQLContext* context, const QuilletToken* nameToken, uint32_t columnsOffset,
                            uint32_t columnsLength, uint32_t selectOffset, uint32_t selectLength, uint32_t flags) {
    if (!context) return;
    auto& view = appendNew(context->views, context->viewCount);
    // Only the name is copied. Column list and select are kept as offsets and lengths, so the
    // handle's text is needed to read them.
    view.name = QuilletGetNameFromToken(context->handle, nameToken);
    view.columnsOffset = columnsOffset;
    view.columnsLength = columnsLength;
    view.selectOffset = selectOffset;
    view.selectLength = selectLength;
    view.flags = flags;
}

void QuilletMSSQLCreateTrigger(QuilletMSSQLContext* context, const QuilletToken* nameToken, uint32_t bodyOffset,
                               uint32_t options) {
    if (!context) return;
    auto& trigger = appendNew(context->triggers, context->triggerCount);
    trigger.name = QuilletGetNameFromToken(context->handle, nameToken);
    trigger.bodyOffset = bodyOffset;
    trigger.options = options;
}

void QuilletMSSQLCreateProcFunc(QuilletMSSQLContext* context, const QuilletToken* schemaToken,
                                const QuilletToken* nameToken, const QuilletToken* kindToken, QuilletToken* numberToken,
                                uint32_t createOffset, uint32_t nameOffset, uint32_t nameEndOffset) {
    if (!context) return;
    // Cuts the semicolon off the token, so ";12" is stored as "12". The caller's token is changed
    // too: passing the same one a second time would leave "2".
    if (isPresent(numberToken)) *numberToken = tokenBetween(numberToken->text + 1, endOf(*numberToken));
    auto& routine = appendNew(context->procs, context->procCount);
    routine.schema = QuilletGetNameFromToken(context->handle, schemaToken);
    routine.name = QuilletGetNameFromToken(context->handle, nameToken);
    routine.kind = QuilletGetNameFromToken(context->handle, kindToken);
    routine.number = QuilletGetNameFromToken(context->handle, numberToken);
    routine.createOffset = createOffset;
    routine.nameOffset = nameOffset;
    routine.nameEndOffset = nameEndOffset;
}

void QuilletMSSQLCreate4Parts(QuilletMSSQLContext* context, const QuilletToken* serverToken,
                              const QuilletToken* databaseToken, const QuilletToken* schemaToken,
                              const QuilletToken* objectToken) {
    if (!context) return;
    auto* parts = create<QuilletMSSQL4Parts>();
    parts->server = QuilletGetNameFromToken(context->handle, serverToken);
    parts->database = QuilletGetNameFromToken(context->handle, databaseToken);
    parts->schema = QuilletGetNameFromToken(context->handle, schemaToken);
    parts->object = QuilletGetNameFromToken(context->handle, objectToken);
    // The context holds one four-part name, that of the latest call. The former record goes only
    // once the new one is complete.
    QuilletMSSQLDelete4Parts(context->fourParts);
    context->fourParts = parts;
}

// Frees a single record and leaves the list it was in untouched, so a record still linked there
// must not be passed. The text goes first, as its pointer lives in the record.
void QuilletMSSQLDeleteView(QuilletMSSQLView* view) {
    if (!view) return;
    freeTexts(view->name);
    destroy(view);
}

void QuilletMSSQLDeleteTrigger(QuilletMSSQLTrigger* trigger) {
    if (!trigger) return;
    freeTexts(trigger->name);
    destroy(trigger);
}

void QuilletMSSQLDeleteProcFunc(QuilletMSSQLProcFunc* routine) {
    if (!routine) return;
    // These are the four texts that QuilletMSSQLCreateProcFunc copied; a text added there must be
    // added here as well.
    freeTexts(routine->schema, routine->name, routine->kind, routine->number);
    destroy(routine);
}

void QuilletMSSQLDelete4Parts(QuilletMSSQL4Parts* parts) {
    if (!parts) return;
    freeTexts(parts->server, parts->database, parts->schema, parts->object);
    destroy(parts);
}
