/*
 * Builds the table entries and stored program records of Oracle statements. A stored program is
 * split into schema and name, measured from its CREATE word, and appended to the list for its
 * kind. All four kinds share one record type and one delete function, so only the choice of list
 * differs.
 */
#include "oracle/quillet_oracle_build.h"

#include <initializer_list>

#include "common/quillet_storage.h"
#include "common/quillet_text.h"

using namespace quillet;

namespace {

/// Null for an unknown kind.
QuilletOracleStoredProg* appendOfKind(QuilletOracleContext& context, int32_t kind) {
    // Each kind has a list and a count of its own, which must be passed as a pair.
    switch (kind) {
        case QuilletOracleProcedure: return &appendNew(context.procs, context.procCount);
        case QuilletOracleFunction: return &appendNew(context.funcs, context.funcCount);
        case QuilletOraclePackage: return &appendNew(context.packages, context.packageCount);
        case QuilletOracleType: return &appendNew(context.types, context.typeCount);
        default: return nullptr;
    }
}

}  // namespace

Tables quillet::oracleTable(QuilletHandle* handle, QuilletToken first, QuilletToken second,
                            QuilletToken linkOrPartition, QuilletToken alias, QuilletToken hint) {
    alias = aliasUnless(hint, alias);
    // The item's text runs from the first name part to the link or partition and any hint. The
    // second part is not passed because it stands between them.
    if (linkOrPartition.length > 0) return unnamedTable(handle, cover(first, linkOrPartition, hint), alias);
    return namedTable(handle, first, second, alias, hint);
}

void quillet::addStoredProg(QuilletOracleContext* context, QuilletToken createWord, Coded kind, QuilletToken first,
                            QuilletToken second) {
    const QuilletToken schema = qualifier(first, second);
    const QuilletToken name = lastPart(first, second);
    // Offsets count from CREATE, not from the start of the whole text. In "CREATE PROCEDURE hr.p"
    // the name starts at 17 and ends at 21, schema included.
    QuilletOracleCreateStoredProg(context, static_cast<int32_t>(kind.code), kind.text.length > 0 ? 1 : 0, &schema,
                                  &name, distance(createWord.text, first.text), distance(createWord.text, endOf(name)));
}

QuilletOracleContext* QuilletOracleAlloc() {
    return create<QuilletOracleContext>();
}

void QuilletOracleFree(QuilletOracleContext* context) {
    if (!context) return;
    QuilletErrorClear(context->handle);
    // The loop works on copies of the list heads, so the context's own pointers are stale
    // afterwards and nothing may read them before it is destroyed.
    for (QuilletOracleStoredProg* list : {context->procs, context->funcs, context->packages, context->types}) {
        deleteFrom(list, QuilletOracleDeleteStoredProg);
    }
    destroy(context);
}

void QuilletOracleCreateStoredProg(QuilletOracleContext* context, int32_t kind, uint32_t /*bodyFlag*/,
                                   const QuilletToken* schemaToken, const QuilletToken* nameToken, uint32_t nameOffset,
                                   uint32_t nameEndOffset) {
    QuilletOracleStoredProg* program = context ? appendOfKind(*context, kind) : nullptr;
    // A null context or an unknown kind leaves no record and raises no error.
    if (!program) return;
    program->kind = kind;
    program->schema = QuilletGetNameFromToken(context->handle, schemaToken);
    program->name = QuilletGetNameFromToken(context->handle, nameToken);
    program->nameOffset = nameOffset;
    program->nameEndOffset = nameEndOffset;
}

void QuilletOracleDeleteStoredProg(QuilletOracleStoredProg* program) {
    if (!program) return;
    freeTexts(program->schema, program->name);
    destroy(program);
}
