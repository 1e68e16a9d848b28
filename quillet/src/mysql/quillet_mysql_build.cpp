/*
 * Keeps the stored programs and events of MySQL statements as records on the context. Names are
 * unquoted and folded by the handle's rules, while parameters, return type and definer are copied
 * as written. The end of the header is stored as a length, from which the body can be found in the
 * statement's text.
 */
#include "mysql/quillet_mysql_build.h"

#include "common/quillet_storage.h"
#include "common/quillet_text.h"
#include "quillet/mysql.h"

using namespace quillet;

// For "CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO SELECT 1" the result is 42, where SELECT starts.
// Both tokens must come from the same text.
uint32_t quillet::eventHeaderLength(QuilletToken createWord, QuilletToken doWord) {
    const char* end = endOf(doWord);
    return distance(createWord.text, isSpace(*end) ? end + 1 : end);
}

QuilletMySQLContext* QuilletMySQLAlloc() {
    return create<QuilletMySQLContext>();
}

// Clears the error on the handle but does not free the handle, which must therefore still exist.
void QuilletMySQLFree(QuilletMySQLContext* context) {
    if (!context) return;
    QuilletErrorClear(context->handle);
    deleteFrom(context->procs, QuilletMySQLDeleteStoredProg);
    deleteFrom(context->funcs, QuilletMySQLDeleteStoredProg);
    deleteFrom(context->events, QuilletMySQLDeleteEvent);
    destroy(context);
}

void QuilletMySQLCreateStoredProg(QuilletMySQLContext* context, const QuilletToken* nameToken,
                                  const QuilletToken* paramsToken, const QuilletToken* returnsToken,
                                  const QuilletToken* definerToken, uint32_t headerLength) {
    if (!context) return;
    // The pointer alone decides: any `returnsToken`, even an empty one, makes a function. Only the
    // chosen branch runs, so just one list grows.
    auto& program =
        returnsToken ? appendNew(context->funcs, context->funcCount) : appendNew(context->procs, context->procCount);
    program.name = QuilletGetNameFromToken(context->handle, nameToken);
    program.params = QuilletGetStringFromToken(paramsToken);
    program.returns = QuilletGetStringFromToken(returnsToken);
    program.definer = QuilletGetStringFromToken(definerToken);
    program.headerLength = headerLength;
}

void QuilletMySQLCreateEvent(QuilletMySQLContext* context, const QuilletToken* nameToken,
                             const QuilletToken* definerToken, uint32_t headerLength) {
    if (!context) return;
    auto& event = appendNew(context->events, context->eventCount);
    event.name = QuilletGetNameFromToken(context->handle, nameToken);
    event.definer = QuilletGetStringFromToken(definerToken);
    event.headerLength = headerLength;
}

void QuilletMySQLDeleteStoredProg(QuilletMySQLStoredProg* program) {
    if (!program) return;
    freeTexts(program->name, program->params, program->returns, program->definer);
    destroy(program);
}

void QuilletMySQLDeleteEvent(QuilletMySQLEvent* event) {
    if (!event) return;
    freeTexts(event->name, event->definer);
    destroy(event);
}
