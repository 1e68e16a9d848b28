/*
 * Tells whether a view has to be defined anew to match another one. `getDiff` goes through the
 * given properties and stops at the first that differs, comparing the SELECT itself and leaving
 * the rest to `optionDiffers`. That function counts an option only for the database that has it.
 * For MySQL, empty values are first replaced by what they stand for, so that leaving an option out
 * and naming its default are equal.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "plotweave/model/view/PWModelView.h"
#include "plotweave/properties/ViewMaps.h"
#include "plotweave/sql/SQLContext.h"

using namespace plotweave;

namespace {

// As the server reports them.

std::string checkOptionOf(const ViewOptions& view) {
    // A view without the option equals one for which "NONE" is stored, so the pair causes no
    // ALTER.
    return view.checkOption.empty() ? "NONE" : view.checkOption;
}
std::string algorithmOf(const ViewOptions& view) {
    return view.algorithm.empty() ? kMySQLViewAlgorithmDefault : view.algorithm;
}
std::string securityOf(const ViewOptions& view) {
    return view.security.empty() ? kMySQLViewSecurityDefault : view.security;
}

// An empty wanted definer stands for the default one. From "root@localhost" to "" is no difference
// if the default is "root@localhost", but it is one if the default is another user.
bool definerDiffers(const PWSQL& sql, const std::string& current, const std::string& wanted) {
    if (!sql.withViewDefiner || pwEqualStringsCI(current, wanted)) return false;
    return !wanted.empty() || !pwEqualStringsCI(current, getViewOwnerDefault(sql));
}

// An option of another database gives false even if the two values differ. For PostgreSQL and
// SQLite all cases are false, which leaves the SELECT as the only reason to redefine a view.
bool optionDiffers(PWModelObjectProperty property, DatabaseType type, const PWSQL& sql, const ViewOptions& a,
                   const ViewOptions& b) {
    const bool mySQL = isMySQLFamily(type);
    const bool sqlServer = type == DatabaseTypeSQLServer;
    const bool oracle = type == DatabaseTypeOracle;
    switch (property) {
        case PropertyViewAlgorithm: return mySQL && !pwEqualStringsCI(algorithmOf(a), algorithmOf(b));
        case PropertyViewSecurity: return mySQL && !pwEqualStringsCI(securityOf(a), securityOf(b));
        case PropertyViewCheckOption: return mySQL && !pwEqualStringsCI(checkOptionOf(a), checkOptionOf(b));
        case PropertyViewDefiner: return mySQL && definerDiffers(sql, a.definer, b.definer);
        case PropertyViewSchemaBound: return sqlServer && a.schemaBound != b.schemaBound;
        case PropertyViewViewMetadata: return sqlServer && a.viewMetadata != b.viewMetadata;
        case PropertyViewWithCheckOption: return sqlServer && a.withCheckOption != b.withCheckOption;
        case PropertyViewEncrypted:
            // Azure is left out because the CREATE and ALTER texts omit ENCRYPTION there. The
            // difference could never be settled and would bring the same ALTER each time.
            return sqlServer && sql.serverEdition != ServerEditionAzure && a.encrypted != b.encrypted;
        case PropertyViewRestrictQuery: return oracle && a.restrictQuery != b.restrictQuery;
        case PropertyViewCheckOptionORA: return oracle && a.checkOptionORA != b.checkOptionORA;
        case PropertyViewReadOnly: return oracle && a.readOnly != b.readOnly;
        // Compared exactly, unlike the MySQL words above, because the name is written quoted and
        // its letter case therefore matters.
        case PropertyViewConstraintName: return oracle && a.constraintName != b.constraintName;
        default: return false;
    }
}

}  // namespace

std::string getViewOwnerDefault(const PWSQL& sql) {
    return serverDefault(sql.ownerDefaults);
}

bool PWModelView::getDiff(const PWSQL& sql, const PWModelView* other, PWModelObjectConditionParam /*param*/,
                          const std::vector<PWModelObjectProperty>& properties) const {
    const DatabaseType type = getDatabaseType();
    // With no view to compare, or no view properties known for the database, the answer is that
    // nothing differs.
    if (!other || !pwGetModelObjectPropertiesRelatedMapsView(type)) return false;
    return std::any_of(properties.begin(), properties.end(), [&](PWModelObjectProperty property) {
        if (property == PropertyViewSelectSQL) return m_selectSQL != other->m_selectSQL;
        return optionDiffers(property, type, sql, m_options, other->m_options);
    });
}
