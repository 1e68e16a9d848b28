/*
 * Sets up, per database, the list of view properties and the condition that tells whether a
 * property counts for a given pair of views. A setup function hands both to installOneGroup or
 * installEditions, and getRelatedProperties later looks up the group by database type and edition.
 * The conditions share viewRule, which weighs the SELECT text; those for MySQL, MariaDB and Oracle
 * settle some properties first and leave the rest to it. Each condition answers true when either
 * view of the pair is missing.
 */
#include "plotweave/properties/ViewMaps.h"

#include <algorithm>

#include "plotweave/model/view/PWModelView.h"
#include "plotweave/properties/MapBuilding.h"

using namespace plotweave;

namespace {

using Views = ObjectPair<PWModelView, PWModelObjectTypeView>;

// The result points into the text passed in, so it must not outlive that text. For "  SELECT 1
// ;\n" two characters go from the front, the last one kept is the "1" at index 7, and "SELECT 1"
// remains.
std::string_view trimmedSelect(std::string_view text) {
    // For blank text the search gives npos, which min turns into the size, so that remove_prefix
    // never goes past the end.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n")));
    // When nothing is left to keep, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(" \t\r\n;") + 1);
}

// False only for the SELECT text of two present views that match once trimmed. The test for a
// complete pair has to come first, since the last operand dereferences both views.
bool viewRule(Property property, ConditionParam param) {
    const Views views(param);
    return !views.complete() || property != PropertyViewSelectSQL ||
           trimmedSelect(views.a->getSelectSQL()) != trimmedSelect(views.b->getSelectSQL());
}

Properties mysqlViewProperties() {
    return {PropertyViewSelectSQL, PropertyViewAlgorithm, PropertyViewDefiner, PropertyViewSecurity,
            PropertyViewCheckOption};
}

bool mysqlViewRule(Property property, ConditionParam param) {
    const auto [a, b] = Views(param);
    if (!a || !b) return true;
    switch (property) {
        // MySQL takes UNDEFINED as the algorithm, and DEFINER as the security, of a view that
        // states none, so an empty value against that word is no difference.
        case PropertyViewAlgorithm: return !emptyAgainst("Undefined", a->getAlgorithm(), b->getAlgorithm());
        case PropertyViewSecurity: return !emptyAgainst("Definer", a->getSecurity(), b->getSecurity());
        default: return viewRule(property, param);
    }
}

}  // namespace

void PWModelObjectPropertiesRelatedMapsView::setupModelObjectPropertiesRelatedMaps() {
    // All six functions have the same type, so the compiler would not notice two of them swapped.
    const Builders<PWModelObjectPropertiesRelatedMapsView> builders{
        pwSetupModelObjectPropertiesRelatedMapsView_MySQL,     pwSetupModelObjectPropertiesRelatedMapsView_PostgreSQL,
        pwSetupModelObjectPropertiesRelatedMapsView_Oracle,    pwSetupModelObjectPropertiesRelatedMapsView_SQLite,
        pwSetupModelObjectPropertiesRelatedMapsView_SQLServer, pwSetupModelObjectPropertiesRelatedMapsView_MariaDB,
    };
    builders.run(this, databaseType());
}

PWModelObjectPropertiesRelatedMapsView* pwGetModelObjectPropertiesRelatedMapsView(DatabaseType type) {
    return sharedMap<PWModelObjectPropertiesRelatedMapsView>(type);
}

void PWModelObjectPropertiesRelatedMapsView::getRelatedProperties(Properties& out, ConditionParam param) const {
    appendProperties(out, findGroup(databaseType(), param.edition), param);
}

void PWModelObjectPropertiesRelatedMapsView::addViewGroup(ServerEdition edition) {
    appendGroup<PWModelObjectPropertiesMapView>().addViewGroup(databaseType(), edition);
}

void PWModelObjectPropertiesRelatedMapsView::addViewGroupAndProperties(ServerEdition edition,
                                                                       const Property* properties, int propertyCount) {
    // The group must be opened first, because the properties go to the last group in the map.
    addViewGroup(edition);
    setLastItemRelatedProperties(properties, propertyCount);
}

static void openGroup(PWModelObjectPropertiesRelatedMapsView& map, const GroupRow& row) {
    map.addViewGroup(row.edition);
}

void pwSetupModelObjectPropertiesRelatedMapsView_MySQL(PWModelObjectPropertiesRelatedMapsView* map) {
    installOneGroup(map, mysqlViewProperties(), mysql_conditional_related_view_all);
}

void pwSetupModelObjectPropertiesRelatedMapsView_MariaDB(PWModelObjectPropertiesRelatedMapsView* map) {
    installOneGroup(map, mysqlViewProperties(), mariadb_conditional_related_view_all);
}

void pwSetupModelObjectPropertiesRelatedMapsView_PostgreSQL(PWModelObjectPropertiesRelatedMapsView* map) {
    installOneGroup(map, {PropertyViewSelectSQL, PropertyViewComment, PropertyViewOwner},
                    pgsql_conditional_related_view_all);
}

void pwSetupModelObjectPropertiesRelatedMapsView_Oracle(PWModelObjectPropertiesRelatedMapsView* map) {
    installOneGroup(map,
                    {PropertyViewSelectSQL, PropertyViewComment, PropertyViewRestrictQuery, PropertyViewConstraintName,
                     PropertyViewReadOnly, PropertyViewCheckOptionORA, PropertyViewForceOnCreate},
                    oracle_conditional_related_view_all);
}

void pwSetupModelObjectPropertiesRelatedMapsView_SQLite(PWModelObjectPropertiesRelatedMapsView* map) {
    installOneGroup(map, {PropertyViewSelectSQL}, sqlite_conditional_related_view_all);
}

void pwSetupModelObjectPropertiesRelatedMapsView_SQLServer(PWModelObjectPropertiesRelatedMapsView* map) {
    // The second list, paired with the azure condition, lacks PropertyViewComment and
    // PropertyViewEncrypted.
    installEditions(
        map,
        {PropertyViewSelectSQL, PropertyViewComment, PropertyViewSchemaBound, PropertyViewEncrypted,
         PropertyViewViewMetadata, PropertyViewWithCheckOption},
        sqlserver_conditional_related_view_all,
        {PropertyViewSelectSQL, PropertyViewSchemaBound, PropertyViewViewMetadata, PropertyViewWithCheckOption},
        azure_conditional_related_view_all);
}

bool mysql_conditional_related_view_all(Property p, ConditionParam c) { return mysqlViewRule(p, c); }
bool mariadb_conditional_related_view_all(Property p, ConditionParam c) { return mysqlViewRule(p, c); }
bool pgsql_conditional_related_view_all(Property p, ConditionParam c) { return viewRule(p, c); }
bool sqlite_conditional_related_view_all(Property p, ConditionParam c) { return viewRule(p, c); }
bool sqlserver_conditional_related_view_all(Property p, ConditionParam c) { return viewRule(p, c); }
bool azure_conditional_related_view_all(Property p, ConditionParam c) { return viewRule(p, c); }

bool oracle_conditional_related_view_all(Property property, ConditionParam param) {
    const auto [a, b] = Views(param);
    if (!a || !b) return true;
    switch (property) {
        // Reached only when both views exist; a missing one has already given true.
        case PropertyViewForceOnCreate: return false;
        case PropertyViewCheckOptionORA:
        // These two count as soon as one of the views restricts its query; with no restriction on
        // either side they are left out.
        case PropertyViewReadOnly: return a->getRestrictQuery() || b->getRestrictQuery();
        case PropertyViewConstraintName:
            if (a->getRestrictQuery() != b->getRestrictQuery()) return true;
            // The server makes up a name for a restriction that has none.
            return a->getRestrictQuery() && a->getConstraintName().empty() == b->getConstraintName().empty();
        default: return viewRule(property, param);
    }
}

void pwTrimViewSQL(std::string& text) { text = pwTrimViewSQLAsString(text); }

std::string pwTrimViewSQLAsString(const std::string& text) { return std::string(trimmedSelect(text)); }
