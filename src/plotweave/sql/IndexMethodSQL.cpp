#include "plotweave/sql/IndexMethodSQL.h"

#include "plotweave/base/PWStrings.h"
#include "plotweave/sql/SQLText.h"

namespace plotweave {
namespace {

/// The name of a method that is not built in, as the server has it: a plain word in lower case, as the server reads
/// it without quotes, and any other as given.
std::string serverName(const std::string& method) {
    return isPlainName(method) ? pwToLower(method) : method;
}

}  // namespace

std::string postgreSQLMethodSQL(const SQLContext& out, const std::string& method) {
    if (method.empty()) return {};
    const PostgreSQLIndexMethod* builtIn = builtInMethod(out, method);
    if (!builtIn) return out.quote(serverName(method));
    return builtIn->isOn(out.sql().databaseVersion) ? std::string(builtIn->name) : "";
}

bool sortsEntries(const SQLContext& out, const std::string& method) {
    if (method.empty()) return true;
    const PostgreSQLIndexMethod* builtIn = builtInMethod(out, method);
    return builtIn && builtIn->isOn(out.sql().databaseVersion) && builtIn->sortsEntries;
}

std::string postgreSQLMethodOnServer(int serverVersion, const std::string& method) {
    if (method.empty()) return "btree";
    const PostgreSQLIndexMethod* builtIn = postgreSQLIndexMethod(method, serverVersion);
    if (!builtIn) return serverName(method);
    return builtIn->isOn(serverVersion) ? std::string(builtIn->name) : "btree";
}

}  // namespace plotweave
