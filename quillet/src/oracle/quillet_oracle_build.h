#pragma once

#include "common/quillet_actions.h"
#include "quillet/oracle.h"

namespace quillet {

/// A table with a database link or a partition keeps no name, and one with a hint after its alias no alias.
Tables oracleTable(QuilletHandle* handle, QuilletToken first, QuilletToken second, QuilletToken linkOrPartition,
                   QuilletToken alias, QuilletToken hint);

void addStoredProg(QuilletOracleContext* context, QuilletToken createWord, Coded kind, QuilletToken first,
                   QuilletToken second);

}  // namespace quillet
