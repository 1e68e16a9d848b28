// The SQL parser against SQLite's own.

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "Figure.h"
#include "System.h"
#include "quillet/quillet.h"

namespace bench {
namespace {

// A sample parses every select this many times. Both sides of the ratio share the count, so
// changing it alters the sampling time and not what is compared.
constexpr int kRounds = 1000;

// sqlite3_prepare_v2 resolves names against the schema, so each table and column that kSelects
// reads must be defined here. The tables stay empty because no statement is ever stepped.
constexpr const char* kTableDefinitions =
    "CREATE TABLE customer (id INTEGER PRIMARY KEY, name TEXT, email TEXT, city TEXT);"
    "CREATE TABLE product (id INTEGER PRIMARY KEY, name TEXT, price NUMERIC);"
    "CREATE TABLE orders (id INTEGER PRIMARY KEY, customer_id INTEGER, placed_on TEXT, state TEXT);"
    "CREATE TABLE line (order_id INTEGER, product_id INTEGER, quantity INTEGER);";

constexpr const char* kSelects[] = {
    "SELECT * FROM customer",
    "SELECT id, name, email FROM customer WHERE city = 'Lyon' AND name LIKE 'A%' ORDER BY name DESC LIMIT 10",
    "SELECT c.name, count(*) AS n FROM customer c LEFT JOIN orders o ON o.customer_id = c.id "
    "GROUP BY c.name HAVING count(*) > 2",
    "SELECT o.id, sum(l.quantity * p.price) total FROM orders o JOIN line l ON l.order_id = o.id "
    "JOIN product p ON p.id = l.product_id WHERE o.placed_on BETWEEN '2020-01-01' AND '2020-12-31' GROUP BY o.id",
    "SELECT name, CASE WHEN price < 10 THEN 'low' WHEN price < 100 THEN 'middle' ELSE 'high' END FROM product "
    "WHERE id IN (SELECT product_id FROM line WHERE quantity > 5)",
    "SELECT DISTINCT \"name\" FROM customer WHERE email IS NOT NULL UNION SELECT upper(name) FROM product",
};

double parseAll(const std::function<bool(const char*)>& parse) {
    return cpuSeconds([&] {
        for (int round = 0; round < kRounds; ++round) {
            for (const char* select : kSelects) {
                // Built only on failure: require would construct its message for each parse, on
                // the clock.
                if (!parse(select)) throw std::runtime_error(std::string("does not parse: ") + select);
            }
        }
    });
}

double parseWithQuillet() {
    return parseAll([](const char* select) {
        QuilletHandle* handle = quillet_create(QuilletDialectSQLite, select, 0);
        // Both answers are read before the handle is freed. Creating and freeing it are timed, as
        // preparing and finalizing are for SQLite.
        const bool parsed = quillet_select(handle) && quillet_number_of_error(handle) == 0;
        quillet_free(handle);
        return parsed;
    });
}

double prepareWithSQLite() {
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    // Outlives the timed loop, so opening, defining the tables and closing stay off the clock.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> owner(database, sqlite3_close);
    require(sqlite3_exec(database, kTableDefinitions, nullptr, nullptr, nullptr) == SQLITE_OK, "SQLite has no tables");
    return parseAll([database](const char* select) {
        sqlite3_stmt* statement = nullptr;
        const bool prepared = sqlite3_prepare_v2(database, select, -1, &statement, nullptr) == SQLITE_OK;
        // Does nothing for the null statement that a failed prepare leaves. A statement left
        // unfinalized would make sqlite3_close refuse with SQLITE_BUSY.
        sqlite3_finalize(statement);
        return prepared;
    });
}

}  // namespace

void addParserFigures() {
    // At a limit of 1, a median of 0.8 passes and 1.2 is over.
    addRatio("parse_select/sqlite3_prepare", 1, parseWithQuillet, prepareWithSQLite);
}

}  // namespace bench
