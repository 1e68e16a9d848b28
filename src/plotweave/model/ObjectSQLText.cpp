// Identifiers, literals and comments, as the SQL of every model object writes them.

#include <cstring>
#include <string>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PWIdentifier.h"
#include "plotweave/dialect/PWSQL.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelObject.h"

using namespace plotweave;

namespace {

/// Offers the host a zeroed buffer with room for every byte doubled, and `extra` more. Empty without an answer.
std::string askHost(const PWModel* model, PWMessage question, const char* text, std::size_t extra) {
    // An empty answer sends both callers to their own rules, so an object of no model still gets
    // its SQL.
    if (!model) return {};
    // The host is handed no length, so this size is all that keeps its writing in bounds. `extra`
    // must count the terminator: a 3-byte name with an `extra` of 3 gives 9 bytes, 6 for doubled
    // characters, 2 for quotes and 1 for the null.
    std::string answer(2 * std::strlen(text) + extra, '\0');
    model->DoCallback(question, asParam1(text), asParam2(answer.data()));
    // Cuts at the first null, so a buffer that the host left untouched becomes empty.
    answer.resize(std::strlen(answer.c_str()));
    return answer;
}

/// What SQL Server calls the kind among its extended properties; null for a kind that has none.
const char* propertyLevelType(PWModelObjectType kind) {
    switch (kind) {
        case PWModelObjectTypeTable: return "TABLE";
        case PWModelObjectTypeView: return "VIEW";
        case PWModelObjectTypeField: return "COLUMN";
        case PWModelObjectTypeIndex: return "INDEX";
        case PWModelObjectTypePrimaryKey:
        case PWModelObjectTypeRelation:
        case PWModelObjectTypeUnique:
        case PWModelObjectTypeCheck: return "CONSTRAINT";
        case PWModelObjectTypeTrigger: return "TRIGGER";
        default: return nullptr;
    }
}

// Both members hold finished SQL, quotes included, or the bare keyword NULL, so they are pasted in
// as they stand.
struct PropertyLevel {
    std::string type;
    std::string name;
};

constexpr std::size_t kPropertyLevels = 3;

}  // namespace

std::string PWModelObject::formatIdent(const std::string& name) const {
    return pwFormatIdent(getDatabaseType(), name);
}

std::string PWModelObject::formatIdent(const char* name) const {
    return pwFormatIdent(getDatabaseType(), name);
}

std::string PWModelObject::formatParentIdent(const std::string& name, bool qualify) const {
    // An empty name yields nothing at all, so no lone dot precedes the object's name.
    return qualify && !name.empty() ? formatIdent(name) + "." : "";
}

std::string PWModelObject::formatParentIdent(const char* name, bool qualify) const {
    return formatParentIdent(pwToString(name), qualify);
}

std::string PWModelObject::formatParentIdent(const PWSQL& sql) const {
    return formatParentIdent(sql.defaultSchemaName, sql.useDBSchemaName);
}

std::string PWModelObject::formatIdentSmart(const std::string& name) const {
    std::string quoted = askHost(m_model, PWMessageQuoteIdentifier, name.c_str(), sizeof "\"\"");
    return quoted.empty() ? formatIdent(name) : quoted;
}

std::string PWModelObject::escapeStr(const std::string& text) const {
    return escapeStr(text.c_str());
}

std::string PWModelObject::escapeStr(const char* text) const {
    // Must come before `askHost`, which measures the text.
    if (!text) return {};
    std::string escaped = askHost(m_model, PWMessageEscapeString, text, sizeof "");
    if (!escaped.empty()) return escaped;
    // In MySQL's default mode a backslash escapes inside a literal, and a trailing one would
    // swallow the closing quote; elsewhere, doubling it would change the text.
    const bool backslashEscapes = isMySQLFamily(getDatabaseType());
    for (const char c : TextView(text)) {
        // it's becomes it''s everywhere; a\b becomes a\\b only in the MySQL family.
        if (c == '\'' || (c == '\\' && backslashEscapes)) escaped += c;
        escaped += c;
    }
    return escaped;
}

std::string PWModelObject::getCommentSQL_MSSQL(DatabaseType, int version, PWModelObjectType kind,
                                               const std::string& schemaName, const std::string& tableName,
                                               const std::string& objectName, const std::string& comment) const {
    // From version 9 (SQL Server 2005) on, schemas are separate from users; before that the
    // outermost level is a USER and the listing function needs its :: prefix.
    const bool hasSchemas = version >= plotweave::version(9);
    std::vector<PropertyLevel> levels;
    const auto addLevel = [&](const std::string& type, const std::string& name) {
        levels.push_back({"'" + type + "'", "N'" + escapeStr(name) + "'"});
    };
    // A kind without a level type leaves the list empty, which addresses the property to the
    // database itself.
    if (const char* type = propertyLevelType(kind)) {
        addLevel(hasSchemas ? "SCHEMA" : "USER", schemaName.empty() ? "dbo" : schemaName);
        // A table or view sits directly under its schema; any other kind takes the third level, as
        // in SCHEMA, TABLE, COLUMN.
        if (kind != PWModelObjectTypeTable && kind != PWModelObjectTypeView) addLevel("TABLE", tableName);
        addLevel(type, objectName);
    }

    std::string arguments = "@name = N'MS_Description', @value = N'" + escapeStr(comment) + "'\n";
    for (std::size_t depth = 0; depth < levels.size(); ++depth) {
        const std::string level = ", @level" + std::to_string(depth);
        arguments += level + "type = " + levels[depth].type;
        arguments += level + "name = " + levels[depth].name;
        if (depth + 1 < kPropertyLevels) arguments += "\n";
    }

    std::string listing = hasSchemas ? "fn_listextendedproperty" : "::fn_listextendedproperty";
    listing += "('MS_Description'";
    // The function takes all its arguments by position, so a table's missing third level is passed
    // as NULL, NULL. Padding waits until the procedure arguments are built, as those name only
    // real levels.
    levels.resize(kPropertyLevels, {"NULL", "NULL"});
    for (const PropertyLevel& level : levels) listing += ", \n" + level.type + ", " + level.name;

    // Adding fails if the property exists and updating fails if it doesn't, hence the count. The
    // first parenthesis after the listing closes its argument list.
    return "IF ((SELECT COUNT(*) from " + listing + ")) > 0) \nEXEC sp_updateextendedproperty " + arguments +
           "\nELSE\nEXEC sp_addextendedproperty " + arguments;
}
