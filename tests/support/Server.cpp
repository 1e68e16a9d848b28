/*
 * Gives the tests one way to talk to PostgreSQL, MariaDB and SQLite, each behind a subclass that
 * owns its client handle. Building a Database picks the subclass, whose constructor connects and,
 * on the two servers, creates a database that the destructor drops. SQL goes through execute,
 * which hands back rows and an error text instead of throwing. On top of it, run turns the error
 * into a test assertion, while query and column go through require, which throws.
 */
#include "support/Server.h"

#include <libpq-fe.h>
#include <mysql.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace plotweave::test {

class Connection {
public:
    struct Result {
        Rows rows;
        std::string error;
    };

    virtual ~Connection() = default;
    virtual int version() const = 0;
    virtual Result execute(const std::string& sql) = 0;

    Rows require(const std::string& sql) {
        Result result = execute(sql);
        if (!result.error.empty()) throw std::runtime_error(result.error + "\nin: " + sql);
        return std::move(result.rows);
    }
};

namespace {

std::string serverFolder() {
    const char* folder = std::getenv("PLOTWEAVE_TEST_SERVERS");
    if (!folder) throw std::runtime_error("this test needs servers: run it through scripts/with-servers");
    return folder;
}

// The process id keeps test processes apart on a shared server, the counter the databases within
// one: process 4711 makes test_4711_1, then test_4711_2.
std::string freshDatabaseName() {
    static int count = 0;
    return "test_" + std::to_string(getpid()) + "_" + std::to_string(++count);
}

Row rowOf(char* const* values, int count) {
    Row row;
    for (int i = 0; i < count; ++i) row.emplace_back(values[i] ? values[i] : "NULL");
    return row;
}

class PostgreSQLConnection final : public Connection {
public:
    PostgreSQLConnection() {
        // CREATE DATABASE needs a session in an existing database, and a PostgreSQL session cannot
        // change its database: hence two logins.
        connect("postgres");
        require("CREATE DATABASE " + m_name);
        connect(m_name);
    }

    ~PostgreSQLConnection() override {
        // PostgreSQL refuses to drop the database that the session itself uses, so this one moves
        // away first. FORCE ends sessions still open there.
        connect("postgres");
        execute("DROP DATABASE " + m_name + " WITH (FORCE)");
    }

    int version() const override {
        // 160004 gives version(16, 4).
        const int number = PQserverVersion(m_handle.get());
        return plotweave::version(number / 10000, number % 10000);
    }

    Result execute(const std::string& sql) override {
        // PQexec returns the result of just the last statement in a script, and runs the script as
        // one transaction unless it holds its own BEGIN or COMMIT.
        const std::unique_ptr<PGresult, decltype(&PQclear)> answer(PQexec(m_handle.get(), sql.c_str()), PQclear);
        Result result{{}, PQerrorMessage(m_handle.get())};
        for (int row = 0; row < PQntuples(answer.get()); ++row) {
            Row& values = result.rows.emplace_back();
            for (int i = 0; i < PQnfields(answer.get()); ++i) {
                values.emplace_back(PQgetisnull(answer.get(), row, i) ? "NULL" : PQgetvalue(answer.get(), row, i));
            }
        }
        return result;
    }

private:
    void connect(const std::string& database) {
        // libpq takes a host that starts with a slash for a socket folder. The new session opens
        // before reset closes the old one. A failed login does not throw here: the next execute
        // reports its message.
        m_handle.reset(PQsetdbLogin(m_folder.c_str(), "5432", "-c client_min_messages=error", nullptr, database.c_str(),
                                    "postgres", nullptr));
    }

    std::string m_folder = serverFolder();
    std::string m_name = freshDatabaseName();
    std::unique_ptr<PGconn, decltype(&PQfinish)> m_handle{nullptr, PQfinish};
};

class MariaDBConnection final : public Connection {
public:
    MariaDBConnection() {
        const std::string socket = serverFolder() + "/mariadb.sock";
        // The option must come before the connection. CLIENT_MULTI_STATEMENTS lets one call carry
        // several statements, as the CREATE and USE below do.
        mysql_options(m_handle.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
        if (!mysql_real_connect(m_handle.get(), nullptr, "root", "", nullptr, 0, socket.c_str(),
                                CLIENT_MULTI_STATEMENTS)) {
            throw std::runtime_error(mysql_error(m_handle.get()));
        }
        require("CREATE DATABASE " + m_name + "; USE " + m_name);
    }

    ~MariaDBConnection() override { execute("DROP DATABASE " + m_name); }

    int version() const override { return static_cast<int>(mysql_get_server_version(m_handle.get())); }

    Result execute(const std::string& sql) override {
        Result result;
        // The server takes white space alone for an error, even behind the last statement.
        const std::size_t length = sql.find_last_not_of(" \n") + 1;
        // For blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0. "SELECT 1; \n"
        // gives 9.
        if (length == 0) return result;
        int status = mysql_real_query(m_handle.get(), sql.data(), length);
        // mysql_next_result gives 0 while another result follows, -1 after the last and a positive
        // number on an error. The connection takes no new command until all results are fetched.
        for (; status == 0; status = mysql_next_result(m_handle.get())) appendRows(result.rows);
        result.error = mysql_error(m_handle.get());
        return result;
    }

private:
    void appendRows(Rows& rows) {
        MYSQL_RES* answer = mysql_store_result(m_handle.get());
        if (!answer) return;
        const auto columns = static_cast<int>(mysql_num_fields(answer));
        while (MYSQL_ROW values = mysql_fetch_row(answer)) rows.push_back(rowOf(values, columns));
        mysql_free_result(answer);
    }

    std::string m_name = freshDatabaseName();
    std::unique_ptr<MYSQL, decltype(&mysql_close)> m_handle{mysql_init(nullptr), mysql_close};
};

class SQLiteConnection final : public Connection {
public:
    SQLiteConnection() {
        sqlite3_open(":memory:", &m_handle);
        // SQLite leaves foreign keys unenforced by default, and the setting belongs to the
        // connection.
        require("PRAGMA foreign_keys = ON");
    }

    ~SQLiteConnection() override { sqlite3_close(m_handle); }

    int version() const override {
        const int number = sqlite3_libversion_number();
        // 3045001 gives version(3, 45, 1).
        return plotweave::version(number / 1000000, number / 1000 % 1000, number % 1000);
    }

    Result execute(const std::string& sql) override {
        Result result;
        const auto appendRow = [](void* rows, int count, char** values, char** /*names*/) {
            static_cast<Rows*>(rows)->push_back(rowOf(values, count));
            // A value other than 0 would make sqlite3_exec abort.
            return 0;
        };
        if (sqlite3_exec(m_handle, sql.c_str(), appendRow, &result.rows, nullptr) != SQLITE_OK) {
            result.error = sqlite3_errmsg(m_handle);
        }
        return result;
    }

private:
    sqlite3* m_handle = nullptr;
};

std::unique_ptr<Connection> connectTo(DatabaseType type) {
    switch (type) {
        case DatabaseTypePostgreSQL: return std::make_unique<PostgreSQLConnection>();
        case DatabaseTypeMariaDB: return std::make_unique<MariaDBConnection>();
        case DatabaseTypeSQLite: return std::make_unique<SQLiteConnection>();
        default: throw std::invalid_argument("there is no server for " + databaseName(type));
    }
}

}  // namespace

std::string databaseName(DatabaseType type) {
    // The enum's value is the index, so the names must keep the order of DatabaseType.
    constexpr const char* kNames[] = {"Generic", "MySQL", "PostgreSQL", "Oracle", "SQLite", "SQLServer", "MariaDB"};
    return kNames[type];
}

Database::Database(DatabaseType type) : m_type(type), m_connection(connectTo(type)) {}

// Defaulted here, where Connection is complete, because unique_ptr has to delete it.
Database::~Database() = default;

int Database::version() const {
    return m_connection->version();
}

testing::AssertionResult Database::run(const std::string& script) {
    const std::string error = m_connection->execute(script).error;
    if (error.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << databaseName(m_type) << ": " << error << "\nin:\n" << script;
}

testing::AssertionResult Database::run(const std::vector<PWSQLQuery>& statements) {
    std::string done;
    for (const PWSQLQuery& statement : statements) {
        // The statements already run are listed behind the error, to show the state that the
        // failing one met.
        if (auto result = run(statement.sql); !result) return result << "\nafter:\n" << done;
        done += statement.sql + ";\n";
    }
    return testing::AssertionSuccess();
}

Rows Database::query(const std::string& sql) {
    return m_connection->require(sql);
}

Row Database::column(const std::string& sql) {
    Row values;
    for (Row& row : query(sql)) values.push_back(std::move(row.front()));
    return values;
}

}  // namespace plotweave::test
