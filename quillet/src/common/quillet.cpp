/*
 * Ties one text to one dialect's parser through a QuilletHandle and exposes the outcome. Creation
 * picks the dialect's context, stores matching run and free functions in the handle and parses at
 * once, so the getters only read what that run left behind. QuilletStmt and QuilletAddQorParam
 * record statements and parameters on the same handle. The handle owns its selects, parameters and
 * context until quillet_free releases them.
 */
#include "quillet/quillet.h"

#include <cstring>
#include <new>

#include "common/quillet_storage.h"

using namespace quillet;

namespace {

// The dialect's functions are template arguments, so the two lambdas capture nothing and convert
// to plain function pointers. That lets the handle hold contexts of different types as void*; each
// lambda casts back to the type that alloc returned.
template <auto alloc, auto run, auto release>
auto* attachContext(QuilletHandle& handle) {
    auto* context = alloc();
    using ContextPointer = decltype(context);
    context->handle = &handle;
    handle.context = context;
    handle.run = [](void* attached, const char* text) { return run(static_cast<ContextPointer>(attached), text); };
    handle.free = [](void* attached) { release(static_cast<ContextPointer>(attached)); };
    return context;
}

/// Leaves the handle without a context when its dialect is unknown.
void attachDialect(QuilletHandle& handle, uint32_t option) {
    switch (handle.dialect) {
        case QuilletDialectMySQL:
        case QuilletDialectMariaDB: attachContext<QuilletMySQLAlloc, QuilletMySQLRun, QuilletMySQLFree>(handle); break;
        case QuilletDialectPostgreSQL:
            attachContext<QuilletPostgreSQLAlloc, QuilletPostgreSQLRun, QuilletPostgreSQLFree>(handle);
            break;
        case QuilletDialectOracle:
            attachContext<QuilletOracleAlloc, QuilletOracleRun, QuilletOracleFree>(handle);
            break;
        case QuilletDialectSQLite:
            attachContext<QuilletSQLiteAlloc, QuilletSQLiteRun, QuilletSQLiteFree>(handle);
            break;
        case QuilletDialectMSSQL:
            // Only this dialect reads the option; for the others its value has no effect.
            attachContext<QuilletMSSQLAlloc, QuilletMSSQLRun, QuilletMSSQLFree>(handle)->quotedIdentifiers = option;
            break;
        default: break;
    }
}

}  // namespace

QuilletHandle* quillet_create(uint32_t dialect, const char* text, uint32_t option) {
    return quillet_create_parser(dialect, text, QuilletModeParse, option);
}

QuilletHandle* quillet_create_lex(uint32_t dialect, const char* text, uint32_t option) {
    return quillet_create_parser(dialect, text, QuilletModeTokensOnly, option);
}

// Returns null for a null text, a failed allocation of the handle or an unknown dialect, but not
// for a syntax error: the result of run is ignored, so callers have to check the error count.
QuilletHandle* quillet_create_parser(uint32_t dialect, const char* text, uint32_t mode, uint32_t option) {
    QuilletHandle* handle = text ? new (std::nothrow) QuilletHandle() : nullptr;
    if (!handle) return nullptr;
    handle->dialect = dialect;
    attachDialect(*handle, option);
    if (!handle->context) {
        delete handle;
        return nullptr;
    }
    // Mode and text must be in place before run, which can reach them through the context's
    // handle. The text is kept by pointer, so it has to stay valid for as long as it is read
    // through the handle.
    handle->mode = mode;
    handle->text = text;
    handle->textLength = static_cast<uint32_t>(std::strlen(text));
    handle->run(handle->context, text);
    return handle;
}

void quillet_free(QuilletHandle* handle) {
    if (!handle) return;
    QuilletDeleteSelect(handle, handle->selects);
    QuilletDeleteQorParam(handle, handle->params);
    // The handle must still exist here, because a context's release function may write to it, as
    // QuilletSQLiteFree does when it clears the error.
    handle->free(handle->context);
    delete handle;
}

// Creation has already parsed the text, so a new value only affects names compared afterwards.
void quillet_set_mysql_lower_case_table_names(QuilletHandle* handle, uint32_t value) {
    if (handle) handle->lowerCaseTableNames = value;
}

uint32_t quillet_mysql_lower_case_table_names(const QuilletHandle* handle) {
    return handle ? handle->lowerCaseTableNames : 0;
}

// A null handle also gives 0, so a failed creation shows in the null pointer and not in this
// count.
uint32_t quillet_number_of_error(const QuilletHandle* handle) {
    return handle ? handle->errorCount : 0;
}

const char* quillet_last_error_msg(const QuilletHandle* handle) {
    return handle ? handle->errorMessage : nullptr;
}

uint32_t quillet_number_of_quorbel_param(const QuilletHandle* handle) {
    return handle ? handle->paramCount : 0;
}

QQorParam* quillet_quorbel_param_at(const QuilletHandle* handle, uint32_t index) {
    return handle ? recordAt(handle->params, index) : nullptr;
}

uint32_t quillet_quorbel_param_start(const QQorParam* param) {
    return param ? param->start : 0;
}

uint32_t quillet_quorbel_param_length(const QQorParam* param) {
    return param ? param->length : 0;
}

uint32_t quillet_last_stmt_type(const QuilletHandle* handle) {
    return handle ? handle->lastStatementKind : 0;
}

int quillet_is_multi_stmts(const QuilletHandle* handle) {
    return handle && handle->statementCount > 1 ? 1 : 0;
}

QSelectStmt* quillet_select(const QuilletHandle* handle) {
    return handle ? lastOf(handle->selects) : nullptr;
}

void QuilletStmt(QuilletHandle* handle, uint32_t kind) {
    if (!handle) return;
    ++handle->statementCount;
    handle->lastStatementKind = kind;
}

void QuilletAddQorParam(QuilletHandle* handle, uint32_t start, uint32_t length) {
    if (!handle) return;
    QQorParam& param = appendNew(handle->params, handle->paramCount);
    param.start = start;
    param.length = length;
}

void QuilletDeleteQorParam(QuilletHandle* handle, QQorParam* param) {
    if (!handle) return;
    // The head is cleared before the records are freed; otherwise the recount below would start
    // from a freed record.
    if (handle->params == param) handle->params = nullptr;
    deleteFrom(param, destroy<QQorParam>);
    handle->paramCount = lengthOf(handle->params);
}
