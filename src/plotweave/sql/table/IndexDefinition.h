#pragma once

#include <optional>
#include <string>

#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/sql/SQLContext.h"

// What the statements that create, alter and drop an index share. The context is always that of the index.

namespace plotweave {

/// All that follows the word CREATE.
std::string indexDefinition(const SQLContext& out, const PWModelIndex& index);

/// The case rule for the names of the index's schema and tablespace.
bool tableIsCaseSensitive(const PWModelIndex& index);

/// "PARALLEL" with the degree, where 0 leaves that to the server; "" for a degree that is not parallel.
std::string oracleParallelClause(int degree);

struct StorageParameter {
    const char* name;
    std::string value;  ///< "" when unset.
};

/// The PostgreSQL storage parameter that `property` stands for, if the target has it for an index of that method.
std::optional<StorageParameter> storageParameter(const SQLContext& out, const std::string& method,
                                                 const IndexAttributes& index, PWModelObjectProperty property);
constexpr PWModelObjectProperty kStorageProperties[] = {PropertyIndexFillFactor, PropertyIndexBuffering,
                                                        PropertyIndexFastUpdate};

/// Makes the index the one that its PostgreSQL table is clustered on.
void addClusterOn(const SQLContext& out);

}  // namespace plotweave
