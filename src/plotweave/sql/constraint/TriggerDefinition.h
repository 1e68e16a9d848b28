#pragma once

#include <string>

class PWModelTrigger;

namespace plotweave {

class SQLContext;

/// What follows CREATE TRIGGER, in the dialect of `out`, which is the trigger's context.
std::string triggerDefinition(const SQLContext& out, const PWModelTrigger& trigger);

/// The trigger's schema, quoted and with its dot, or "". In Oracle it need not be the table's; PostgreSQL has none.
std::string triggerQualifier(const SQLContext& out, const PWModelTrigger& trigger);

/// Whether the trigger is written as one of PostgreSQL's constraint triggers.
bool isConstraintTrigger(const SQLContext& out, const PWModelTrigger& trigger);

}  // namespace plotweave
