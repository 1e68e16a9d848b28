#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/sync/PWSyncModel.h"

namespace plotweave::test {

/// Adds a design, given as clauses between semicolons, to `model`:
///
///     table [SCHEMA.]NAME COLUMN...     a column is NAME[:big|:text|:long|:lob][!][+][=DEFAULT]: ! is NOT NULL, +
///     counts up view [SCHEMA.]NAME SELECT...
///
/// The other clauses concern the table or view before them:
///
///     key COLUMN...        index NAME COLUMN...   unique NAME COLUMN...   check NAME EXPRESSION
///     exclude NAME COLUMN  rule NAME EVENT [COMMANDS]                     trigger NAME COLUMN [TABLE]
///     fk NAME COLUMN TABLE COLUMN [ON DELETE action]                      comment TEXT
///     inherits TABLE       deselected
///
/// A foreign key, unique, check or exclusion constraint named - has no name. In MySQL and MariaDB it comes with an
/// index of its own, unless an index of the table starts with its column. A trigger with a table is a constraint
/// trigger from that table.
void sketch(PWModel& model, const std::string& design);

/// Sets all the options of a comparison at once.
void setOptions(PWSyncModel& sync, const SyncOptions& options);

/// What a server reports about itself.
struct ServerFacts {
    std::string schema = "s";
    std::string charset = "utf8mb4";
    std::string collation = "utf8mb4_general_ci";
    std::string user = "postgres";
    int version = 0;  ///< 0 for the latest that the tests know.
};

/// A synchronisation as a host sets it up: the target holds `existing`, with the server's defaults spelt out.
struct Comparison {
    Comparison(DatabaseType type, const std::string& existing, const std::string& wanted,
               const ServerFacts& server = {});

    /// Compares, and returns the texts of the statements.
    std::vector<std::string> script();
    PWModel& target() const { return *sync.getTargetModel(); }

    std::unique_ptr<PWModel> source;
    PWSyncModel sync;
};

}  // namespace plotweave::test
