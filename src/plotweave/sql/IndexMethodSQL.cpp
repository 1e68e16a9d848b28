#include "plotweave/sql/IndexMethodSQL.h"

#include "plotweave/base/PWStrings.h"

namespace plotweave {

std::string postgreSQLMethodSQL(const SQLContext& out, const std::string& method) {
    if (method.empty()) return {};
    const PostgreSQLIndexMethod* builtIn = builtInMethod(out, method);
    if (!builtIn) return out.quote(method);
    return builtIn->isOn(out.sql().databaseVersion) ? std::string(builtIn->name) : "";
}

std::string postgreSQLMethodOnServer(int serverVersion, const std::string& method) {
    if (method.empty()) return "btree";
    const PostgreSQLIndexMethod* builtIn = postgreSQLIndexMethod(method, serverVersion);
    if (!builtIn) return pwToLower(method);
    return builtIn->isOn(serverVersion) ? std::string(builtIn->name) : "btree";
}

}  // namespace plotweave
