/*
 * Carries property values of model objects from one database to another. A dispatcher first asks
 * whether the target offers the property, then finds the converter whose range of properties
 * contains it. The index converter works in two halves: the method name is mapped to a neutral
 * value under the source settings, and that value is written as the target spells it. One table of
 * methods serves both directions, so a name that is found on one side can be written on the other.
 * The results are written directly into the object.
 */
#include "plotweave/convert/PropertyConversion.h"

#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PostgreSQLIndexMethods.h"
#include "plotweave/dialect/PropertySupport.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"

using namespace plotweave;

namespace {

// The bounds are exclusive: begin and end are markers around the properties of a kind and belong
// to no kind themselves.
struct Kind {
    PWModelObjectProperty begin;
    PWModelObjectProperty end;
    PropertyConverter* convert;
};

constexpr Kind kKinds[] = {
    {PropertySchemaBegin, PropertySchemaEnd, pwConvertModelSchemaProperty},
    {PropertyTableBegin, PropertyTableEnd, pwConvertModelTableProperty},
    {PropertyViewBegin, PropertyViewEnd, pwConvertModelViewProperty},
    {PropertyTableFieldBegin, PropertyTableFieldEnd, pwConvertModelTableFieldProperty},
    {PropertyUniqueBegin, PropertyUniqueEnd, pwConvertModelUniqueProperty},
    {PropertyUniqueFieldBegin, PropertyUniqueFieldEnd, pwConvertModelUniqueFieldProperty},
    {PropertyIndexBegin, PropertyIndexEnd, pwConvertModelIndexProperty},
    {PropertyIndexFieldBegin, PropertyIndexFieldEnd, pwConvertModelIndexFieldProperty},
    {PropertyRelationBegin, PropertyRelationEnd, pwConvertModelRelationProperty},
    {PropertyCheckBegin, PropertyCheckEnd, pwConvertModelCheckProperty},
    {PropertyExcludeBegin, PropertyExcludeEnd, pwConvertModelExcludeProperty},
    {PropertyExcludeElementBegin, PropertyExcludeElementEnd, pwConvertModelExcludeElementProperty},
    {PropertyRuleBegin, PropertyRuleEnd, pwConvertModelRuleProperty},
    {PropertyTriggerBegin, PropertyTriggerEnd, pwConvertModelTriggerProperty},
    {PropertyTriggerFieldBegin, PropertyTriggerFieldEnd, pwConvertModelTriggerFieldProperty},
};

// One row ties a neutral value to its spelling in each database. An empty spelling means that the
// database lacks the method, and both searches below skip such a row.
struct IndexMethod {
    PWIndexPropValue value;
    std::string_view postgreSQL;  ///< The server's word, under which PostgreSQL's table of methods has it.
    std::string_view mySQL = {};

    /// How a design of that database spells the method; "" when the database has no such method.
    std::string_view nameIn(DatabaseType type) const {
        // The lookup is dereferenced unchecked, so each word in the rows below must exist in
        // PostgreSQL's table.
        if (type == DatabaseTypePostgreSQL) return postgreSQLIndexMethod(postgreSQL)->title;
        return isMySQLFamily(type) ? mySQL : std::string_view();
    }
    /// The same, for a server of that version.
    std::string_view nameIn(DatabaseType type, int serverVersion) const {
        // Looked up for every target, even MySQL, though the answer matters only for PostgreSQL. A
        // method that the server version lacks then counts as having no name.
        const bool isOn = postgreSQLIndexMethod(postgreSQL)->isOn(serverVersion);
        return type == DatabaseTypePostgreSQL && !isOn ? std::string_view() : nameIn(type);
    }
};

constexpr IndexMethod kIndexMethods[] = {
    {IndexPropValueRTree, "rtree"}, {IndexPropValueBTree, "btree", "BTREE"}, {IndexPropValueHash, "hash", "HASH"},
    {IndexPropValueGiST, "gist"},   {IndexPropValueSPGiST, "spgist"},        {IndexPropValueGIN, "gin"},
    {IndexPropValueBRIN, "brin"},
};

}  // namespace

bool pwConvertModelObjectProperty(PWModelObject* object, PWModelObjectProperty property, PWModelLevel fromLevel,
                                  DatabaseType fromType, int fromVersion, ServerEdition fromEdition,
                                  PWModelLevel toLevel, DatabaseType toType, int toVersion, ServerEdition toEdition,
                                  CMDList* commands) {
    // Only the target is asked. Whether the source offered the property plays no part.
    if (!pwSupportModelObjectProperty(toLevel, toType, toVersion, toEdition, property)) return false;
    for (const Kind& kind : kKinds) {
        if (kind.begin < property && property < kind.end) {
            return kind.convert(object, property, fromLevel, fromType, fromVersion, fromEdition, toLevel, toType,
                                toVersion, toEdition, commands);
        }
    }
    // Reached by properties that lie in none of the ranges above, which leaves the object
    // unchanged.
    return false;
}

bool pwConvertModelIndexProperty(PWModelObject* object, PWModelObjectProperty property, PWModelLevel fromLevel,
                                 DatabaseType fromType, int fromVersion, ServerEdition fromEdition,
                                 PWModelLevel toLevel, DatabaseType toType, int toVersion, ServerEdition toEdition,
                                 CMDList* commands) {
    // The cast is unchecked, so the caller must pass an index.
    auto* index = static_cast<PWModelIndex*>(object);
    // SQL Server ignores the unique flag of a normal index.
    if (property == PropertyIndexUnique && toType == DatabaseTypeSQLServer && fromType != DatabaseTypeSQLServer &&
        index->getUnique() && index->getType() == PWModelIndexTypeNormal) {
        // Only the type changes; the flag stays set. An index that already has another type than
        // normal falls through to the translation below.
        index->setType(PWModelIndexTypeUnique);
        return true;
    }
    // For a property other than the method this gives the neutral none, which matches no row, so
    // the result is false and the index stays as it is.
    const PWIndexPropValue value = mapToIndexPropValue(index, property, fromLevel, fromType, fromVersion, fromEdition);
    return convertFromIndexPropValue(index, value, toLevel, toType, toVersion, toEdition, commands);
}

bool pwConvertModelUniqueProperty(PWModelObject* object, PWModelObjectProperty property, PWModelLevel,
                                  DatabaseType fromType, int, ServerEdition, PWModelLevel, DatabaseType toType, int,
                                  ServerEdition, CMDList*) {
    auto* unique = static_cast<PWModelUnique*>(object);
    const bool comesToOracle = toType == DatabaseTypeOracle && fromType != DatabaseTypeOracle;
    // Moves within Oracle keep a disabled constraint disabled, because there the flag was
    // meaningful.
    if (property != PropertyUniqueEnabled || !comesToOracle || unique->getEnabled()) return false;
    unique->setEnabled(true);
    return true;
}

PWIndexPropValue mapToIndexPropValue(PWModelIndex* index, PWModelObjectProperty property, PWModelLevel,
                                     DatabaseType type, int, ServerEdition) {
    if (property != PropertyIndexMethod) return IndexPropValueNone;
    for (const IndexMethod& method : kIndexMethods) {
        const std::string_view name = method.nameIn(type);
        // The comparison ignores case, so "btree" in a MySQL design matches "BTREE" and gives
        // IndexPropValueBTree. A PostgreSQL target then writes the title from its own table.
        if (!name.empty() && pwEqualStringsCI(index->getMethod(), name)) return method.value;
    }
    return IndexPropValueNone;
}

bool convertFromIndexPropValue(PWModelIndex* index, PWIndexPropValue value, PWModelLevel, DatabaseType type,
                               int serverVersion, ServerEdition, CMDList*) {
    for (const IndexMethod& method : kIndexMethods) {
        // The target version is considered here, while the mapping from the source ignores its
        // version. GIN going to MySQL finds an empty name, and so does BRIN going to a PostgreSQL
        // server without it; both return false and keep the old method text.
        const std::string_view name = method.nameIn(type, serverVersion);
        if (!name.empty() && method.value == value) {
            index->setMethod(std::string(name));
            return true;
        }
    }
    return false;
}
