#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/PWTypes.h"
#include "plotweave/dialect/PWSQL.h"

namespace plotweave::test {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

class Connection;

/// The databases for which the tests have a real server.
inline constexpr DatabaseType kServerTypes[] = {DatabaseTypePostgreSQL, DatabaseTypeMariaDB, DatabaseTypeSQLite};

/// "PostgreSQL", "MariaDB" and so on: a name for a parameterised test.
std::string databaseName(DatabaseType type);

/// A fresh, empty database on a real server, dropped at the end of the scope. PostgreSQL and MariaDB are those of
/// scripts/with-servers; without them the constructor throws, which fails the test.
class Database {
public:
    explicit Database(DatabaseType type);
    ~Database();

    /// The server's version, as a model takes it.
    int version() const;

    /// Runs a script, or statements one by one, up to the first error.
    [[nodiscard]] testing::AssertionResult run(const std::string& script);
    [[nodiscard]] testing::AssertionResult run(const std::vector<PWSQLQuery>& statements);

    /// The result of a query, with a null as "NULL". Throws when the query fails.
    Rows query(const std::string& sql);
    /// The first column of the result.
    Row column(const std::string& sql);

    /// All that the server's catalogue says of the tables, columns, keys, indexes, constraints, rules, triggers and
    /// views: sorted lines, equal for two databases of the same design whatever statements led to them.
    std::vector<std::string> catalogue();

private:
    DatabaseType m_type;
    std::unique_ptr<Connection> m_connection;
};

}  // namespace plotweave::test
