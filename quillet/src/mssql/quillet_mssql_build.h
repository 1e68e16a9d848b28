#pragma once

// The actions of SQL Server's own rules. Each function takes over the records it is given.

#include <cstdint>

#include "common/quillet_actions.h"
#include "quillet/mssql.h"

namespace quillet {

struct TopList {
    QuilletToken top;
    QSelectCol* columns;
};

/// An item with table hints keeps neither name nor alias.
Tables expressionTable(QuilletHandle* handle, QExpr* expr, QuilletToken alias, QuilletToken hints);
/// A list in parentheses, which are only counted on its root.
Tables groupedTables(QuilletHandle* handle, Tables inner, QuilletToken text);
/// A second expression directly after a sort expression makes one text of both.
QExpr* withSortSuffix(QuilletHandle* handle, QExpr* expr, QExpr* suffix);

void addView(QuilletMSSQLContext* context, QuilletToken name, QuilletToken columns, uint32_t flags, QuilletToken body);
/// `lastWords` are the ones in front of the body.
void addTrigger(QuilletMSSQLContext* context, QuilletToken name, uint32_t options, QuilletToken lastWords);
void addRoutine(QuilletMSSQLContext* context, QuilletToken firstWord, QuilletToken kind, QuilletToken first,
                QuilletToken second, QuilletToken number);
void setFourParts(QuilletMSSQLContext* context, const QuilletToken3& parts);

}  // namespace quillet
