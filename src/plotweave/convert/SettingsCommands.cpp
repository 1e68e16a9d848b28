/*
 * Builds the commands that change the design's database type, version and case sensitivity, mainly
 * by choosing the text each one is labelled with. Changing the type takes two classes: a macro
 * that carries the label and the list of steps, and a plain setter command that is one of those
 * steps.
 */
#include "plotweave/convert/SettingsCommands.h"

#include <string>

namespace {

/// A copy, since the next localised text overwrites that of the generic type.
std::string displayName(const PWModel& model, DatabaseType type) {
    switch (type) {
        case DatabaseTypeGeneric: return model.getLocalizedString("generic");
        case DatabaseTypeMySQL: return "MySQL";
        case DatabaseTypePostgreSQL: return "PGSQL";
        case DatabaseTypeOracle: return "Oracle";
        case DatabaseTypeSQLite: return "SQLite";
        case DatabaseTypeSQLServer: return "SQL Server";
        case DatabaseTypeMariaDB: return "MariaDB";
        // Gives the label an empty name for a type not listed above.
        default: return "";
    }
}

/// Hosts know the keys by these spellings.
const char* caseKey(PWModelCaseSensitivity value) {
    return value == PWModelCaseInsensitive ? "PWCMDSetModelCaseSensitivityInsenstive"
                                           : "PWCMDSetModelCaseSensitivitySenstive";
}

}  // namespace

CMDSetDatabaseType::CMDSetDatabaseType(PWModel* model, DatabaseType newType, const CMDList* commands)
    : CMDMacro(commands, nullptr,
               model->getLocalizedString("PWCMDSetDatabaseType", displayName(*model, newType).c_str())) {}

// The label is empty because the enclosing macro supplies the visible one.
CMDStoreDatabaseType::CMDStoreDatabaseType(PWModel* model, DatabaseType oldType, DatabaseType newType)
    : SetterCommand(model, oldType, newType, "") {}

CMDSetDatabaseVersion::CMDSetDatabaseVersion(PWModel* model, int oldVersion, int newVersion)
    : SetterCommand(model, oldVersion, newVersion, model->getLocalizedString("PWCMDSetDatabaseVersion")) {}

// The label follows the new value, not the old one.
CMDSetModelCaseSensitivity::CMDSetModelCaseSensitivity(PWModel* model, PWModelCaseSensitivity oldValue,
                                                       PWModelCaseSensitivity newValue)
    : SetterCommand(model, oldValue, newValue, model->getLocalizedString(caseKey(newValue))) {}
