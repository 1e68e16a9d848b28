#pragma once

// The values of SQLite's own nonterminals.

#include <climits>
#include <cstdint>

#include "quillet/sqlite.h"

namespace quillet {

struct TriggerEvent {
    uint32_t event;
    QuilletSQLiteIndexList* columns;
};

/// A REFERENCES clause.
struct Reference {
    QuilletToken table;
    QuilletSQLiteIndexList* columns;
    uint8_t onDelete;
    uint8_t onUpdate;
};

/// Takes over both lists; `columns` is null for a column constraint.
inline void addForeignKey(QuilletSQLiteContext* context, QuilletToken name, QuilletSQLiteIndexList* columns,
                          Reference reference) {
    const uint32_t actions = reference.onDelete | (reference.onUpdate << CHAR_BIT);
    QuilletSQLiteCreateForeignKey(context, &name, columns, &reference.table, reference.columns, actions);
    QuilletSQLiteIndexListDelete(context, columns);
    QuilletSQLiteIndexListDelete(context, reference.columns);
}

}  // namespace quillet
