#include "plotweave/convert/PropertyConversion.h"

#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PropertySupport.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"

using namespace plotweave;

namespace {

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

struct IndexMethod {
    PWIndexPropValue value;
    const char* postgreSQL;
    const char* mySQL = nullptr;
    int postgreSQLSince = 0;

    /// Null when the database has no such method.
    const char* nameIn(DatabaseType type) const {
        if (type == DatabaseTypePostgreSQL) return postgreSQL;
        return isMySQLFamily(type) ? mySQL : nullptr;
    }
    /// The same, for a server of that version.
    const char* nameIn(DatabaseType type, int serverVersion) const {
        return type == DatabaseTypePostgreSQL && serverVersion < postgreSQLSince ? nullptr : nameIn(type);
    }
};

constexpr IndexMethod kIndexMethods[] = {
    {IndexPropValueRTree, "R-Tree"},
    {IndexPropValueBTree, "B-Tree", "BTREE"},
    {IndexPropValueHash, "Hash", "HASH"},
    {IndexPropValueGiST, "GiST"},
    {IndexPropValueSPGiST, "SP-GiST"},
    {IndexPropValueGIN, "GIN"},
    {IndexPropValueBRIN, "BRIN", nullptr, version(9, 5)},
};

}  // namespace

bool pwConvertModelObjectProperty(PWModelObject* object, PWModelObjectProperty property, PWModelLevel fromLevel,
                                  DatabaseType fromType, int fromVersion, ServerEdition fromEdition,
                                  PWModelLevel toLevel, DatabaseType toType, int toVersion, ServerEdition toEdition,
                                  CMDList* commands) {
    if (!pwSupportModelObjectProperty(toLevel, toType, toVersion, toEdition, property)) return false;
    for (const Kind& kind : kKinds) {
        if (kind.begin < property && property < kind.end) {
            return kind.convert(object, property, fromLevel, fromType, fromVersion, fromEdition, toLevel, toType,
                                toVersion, toEdition, commands);
        }
    }
    return false;
}

bool pwConvertModelIndexProperty(PWModelObject* object, PWModelObjectProperty property, PWModelLevel fromLevel,
                                 DatabaseType fromType, int fromVersion, ServerEdition fromEdition,
                                 PWModelLevel toLevel, DatabaseType toType, int toVersion, ServerEdition toEdition,
                                 CMDList* commands) {
    auto* index = static_cast<PWModelIndex*>(object);
    // SQL Server ignores the unique flag of a normal index.
    if (property == PropertyIndexUnique && toType == DatabaseTypeSQLServer && fromType != DatabaseTypeSQLServer &&
        index->getUnique() && index->getType() == PWModelIndexTypeNormal) {
        index->setType(PWModelIndexTypeUnique);
        return true;
    }
    const PWIndexPropValue value = mapToIndexPropValue(index, property, fromLevel, fromType, fromVersion, fromEdition);
    return convertFromIndexPropValue(index, value, toLevel, toType, toVersion, toEdition, commands);
}

bool pwConvertModelUniqueProperty(PWModelObject* object, PWModelObjectProperty property, PWModelLevel,
                                  DatabaseType fromType, int, ServerEdition, PWModelLevel, DatabaseType toType, int,
                                  ServerEdition, CMDList*) {
    auto* unique = static_cast<PWModelUnique*>(object);
    const bool comesToOracle = toType == DatabaseTypeOracle && fromType != DatabaseTypeOracle;
    if (property != PropertyUniqueEnabled || !comesToOracle || unique->getEnabled()) return false;
    unique->setEnabled(true);
    return true;
}

PWIndexPropValue mapToIndexPropValue(PWModelIndex* index, PWModelObjectProperty property, PWModelLevel,
                                     DatabaseType type, int, ServerEdition) {
    if (property != PropertyIndexMethod) return IndexPropValueNone;
    for (const IndexMethod& method : kIndexMethods) {
        const char* name = method.nameIn(type);
        if (name && pwEqualStringsCI(index->getMethod(), name)) return method.value;
    }
    return IndexPropValueNone;
}

bool convertFromIndexPropValue(PWModelIndex* index, PWIndexPropValue value, PWModelLevel, DatabaseType type,
                               int serverVersion, ServerEdition, CMDList*) {
    for (const IndexMethod& method : kIndexMethods) {
        const char* name = method.nameIn(type, serverVersion);
        if (name && method.value == value) {
            index->setMethod(name);
            return true;
        }
    }
    return false;
}
