/*
 * Quotes names for each database's SQL and maps database types to the parser's dialect codes.
 */
#include "plotweave/dialect/PWIdentifier.h"

namespace {

struct Quotes {
    char open;
    char close;
};

constexpr Quotes quotesOf(DatabaseType type) {
    if (plotweave::isMySQLFamily(type)) return {'`', '`'};
    if (type == DatabaseTypeSQLServer) return {'[', ']'};
    return {'"', '"'};
}

}  // namespace

// Only the closing quote is doubled: for SQL Server `a]b` becomes `[a]]b]`, while a `[` inside
// stays single. An empty name gives just the two quotes.
std::string pwFormatIdent(DatabaseType type, plotweave::TextView name) {
    const Quotes quotes = quotesOf(type);
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += quotes.open;
    for (const char c : name) {
        quoted += c;
        if (c == quotes.close) quoted += c;
    }
    quoted += quotes.close;
    return quoted;
}

int databaseTypeToParserServerType(DatabaseType type) {
    // The parser numbers its dialects as the databases are numbered.
    return type >= DatabaseTypePostgreSQL && type <= DatabaseTypeSQLServer ? type : DatabaseTypeMySQL;
}
