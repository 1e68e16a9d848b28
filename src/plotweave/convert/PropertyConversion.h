#pragma once

#include <cstdint>

#include "plotweave/base/PWTypes.h"
#include "plotweave/dialect/PWModelObjectProperty.h"
#include "plotweave/undo/CMDBase.h"

class PWModelCheck;
class PWModelDBSchema;
class PWModelExclude;
class PWModelExcludeElement;
class PWModelField;
class PWModelIndex;
class PWModelIndexField;
class PWModelObject;
class PWModelRelation;
class PWModelRule;
class PWModelTable;
class PWModelTrigger;
class PWModelTriggerField;
class PWModelUnique;
class PWModelUniqueField;
class PWModelView;

// Translating the value of a property from one database to another, by way of a neutral value. Settings are always
// given as level, database type, version and edition. Objects are changed in place; the command list is never used.

namespace plotweave {

/// Takes the source settings, then those of the target. True when it wrote the property into the object.
using PropertyConverter = bool(PWModelObject*, PWModelObjectProperty, PWModelLevel, DatabaseType, int, ServerEdition,
                               PWModelLevel, DatabaseType, int, ServerEdition, CMDList*);
/// The neutral value of a property under the source settings; 0 when it has none.
template <class Object, class Value>
using ToNeutralValue = Value(Object*, PWModelObjectProperty, PWModelLevel, DatabaseType, int, ServerEdition);
/// Writes a neutral value as the target spells it. False, with nothing changed, when the target has no word for it.
template <class Object, class Value>
using FromNeutralValue = bool(Object*, Value, PWModelLevel, DatabaseType, int, ServerEdition, CMDList*);

}  // namespace plotweave

/// Hands the object to the converter of the property's kind, which must be its own. False for a property that the
/// target does not offer, and for those of a primary key.
plotweave::PropertyConverter pwConvertModelObjectProperty;

// Indexes.

enum PWIndexPropValue : std::int32_t {
    IndexPropValueNone = 0,  ///< Also a method that the source does not know.
    IndexPropValueRTree = 2,
    IndexPropValueBTree = 3,
    IndexPropValueHash = 4,
    IndexPropValueGiST = 5,
    IndexPropValueSPGiST = 6,
    IndexPropValueGIN = 7,
    IndexPropValueBRIN = 8,  ///< PostgreSQL from 9.5.
};

/// Translates the method, and turns the unique flag of a normal index into the type that SQL Server goes by.
plotweave::PropertyConverter pwConvertModelIndexProperty;
plotweave::ToNeutralValue<PWModelIndex, PWIndexPropValue> mapToIndexPropValue;
plotweave::FromNeutralValue<PWModelIndex, PWIndexPropValue> convertFromIndexPropValue;

/// Enables a unique constraint that comes to Oracle from a database where all are enforced, whatever the flag says.
plotweave::PropertyConverter pwConvertModelUniqueProperty;

// There is nothing else to translate: these answer 0 or false, and leave the object alone.

enum PWDBSchemaPropValue : std::int32_t { DBSchemaPropValueNone = 0 };
enum PWTablePropValue : std::int32_t { TablePropValueNone = 0 };
enum PWViewPropValue : std::int32_t { ViewPropValueNone = 0 };
enum PWTableFieldPropValue : std::int32_t { TableFieldPropValueNone = 0 };
enum PWUniquePropValue : std::int32_t { UniquePropValueNone = 0 };
enum PWUniqueFieldPropValue : std::int32_t { UniqueFieldPropValueNone = 0 };
enum PWIndexFieldPropValue : std::int32_t { IndexFieldPropValueNone = 0 };
enum PWRelationPropValue : std::int32_t { RelationPropValueNone = 0 };
enum PWCheckPropValue : std::int32_t { CheckPropValueNone = 0 };
enum PWExcludePropValue : std::int32_t { ExcludePropValueNone = 0 };
enum PWExcludeElementPropValue : std::int32_t { ExcludeElementPropValueNone = 0 };
enum PWRulePropValue : std::int32_t { RulePropValueNone = 0 };
enum PWTriggerPropValue : std::int32_t { TriggerPropValueNone = 0 };
enum PWTriggerFieldPropValue : std::int32_t { TriggerFieldPropValueNone = 0 };

plotweave::PropertyConverter pwConvertModelSchemaProperty;
plotweave::PropertyConverter pwConvertModelTableProperty;
plotweave::PropertyConverter pwConvertModelViewProperty;
plotweave::PropertyConverter pwConvertModelTableFieldProperty;
plotweave::PropertyConverter pwConvertModelUniqueFieldProperty;
plotweave::PropertyConverter pwConvertModelIndexFieldProperty;
plotweave::PropertyConverter pwConvertModelRelationProperty;
plotweave::PropertyConverter pwConvertModelCheckProperty;
plotweave::PropertyConverter pwConvertModelExcludeProperty;
plotweave::PropertyConverter pwConvertModelExcludeElementProperty;
plotweave::PropertyConverter pwConvertModelRuleProperty;
plotweave::PropertyConverter pwConvertModelTriggerProperty;
plotweave::PropertyConverter pwConvertModelTriggerFieldProperty;

plotweave::ToNeutralValue<PWModelDBSchema, PWDBSchemaPropValue> mapToDBSchemaPropValue;
plotweave::ToNeutralValue<PWModelTable, PWTablePropValue> mapToTablePropValue;
plotweave::ToNeutralValue<PWModelView, PWViewPropValue> mapToViewPropValue;
plotweave::ToNeutralValue<PWModelField, PWTableFieldPropValue> mapToTableFieldPropValue;
plotweave::ToNeutralValue<PWModelUnique, PWUniquePropValue> mapToUniquePropValue;
plotweave::ToNeutralValue<PWModelUniqueField, PWUniqueFieldPropValue> mapToUniqueFieldPropValue;
plotweave::ToNeutralValue<PWModelIndexField, PWIndexFieldPropValue> mapToIndexFieldPropValue;
plotweave::ToNeutralValue<PWModelRelation, PWRelationPropValue> mapToRelationPropValue;
plotweave::ToNeutralValue<PWModelCheck, PWCheckPropValue> mapToCheckPropValue;
plotweave::ToNeutralValue<PWModelExclude, PWExcludePropValue> mapToExcludePropValue;
plotweave::ToNeutralValue<PWModelExcludeElement, PWExcludeElementPropValue> mapToExcludeElementPropValue;
plotweave::ToNeutralValue<PWModelRule, PWRulePropValue> mapToRulePropValue;
plotweave::ToNeutralValue<PWModelTrigger, PWTriggerPropValue> mapToTriggerPropValue;
plotweave::ToNeutralValue<PWModelTriggerField, PWTriggerFieldPropValue> mapToTriggerFieldPropValue;

plotweave::FromNeutralValue<PWModelDBSchema, PWDBSchemaPropValue> convertFromDBSchemaPropValue;
plotweave::FromNeutralValue<PWModelTable, PWTablePropValue> convertFromTablePropValue;
plotweave::FromNeutralValue<PWModelView, PWViewPropValue> convertFromViewPropValue;
plotweave::FromNeutralValue<PWModelField, PWTableFieldPropValue> convertFromTableFieldPropValue;
plotweave::FromNeutralValue<PWModelUnique, PWUniquePropValue> convertFromUniquePropValue;
plotweave::FromNeutralValue<PWModelUniqueField, PWUniqueFieldPropValue> convertFromUniqueFieldPropValue;
plotweave::FromNeutralValue<PWModelIndexField, PWIndexFieldPropValue> convertFromIndexFieldPropValue;
plotweave::FromNeutralValue<PWModelRelation, PWRelationPropValue> convertFromRelationPropValue;
plotweave::FromNeutralValue<PWModelCheck, PWCheckPropValue> convertFromCheckPropValue;
plotweave::FromNeutralValue<PWModelExclude, PWExcludePropValue> convertFromExcludePropValue;
plotweave::FromNeutralValue<PWModelExcludeElement, PWExcludeElementPropValue> convertFromExcludeElementPropValue;
plotweave::FromNeutralValue<PWModelRule, PWRulePropValue> convertFromRulePropValue;
plotweave::FromNeutralValue<PWModelTrigger, PWTriggerPropValue> convertFromTriggerPropValue;
plotweave::FromNeutralValue<PWModelTriggerField, PWTriggerFieldPropValue> convertFromTriggerFieldPropValue;
