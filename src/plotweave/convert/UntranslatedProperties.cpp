// The converters of the kinds whose properties mean the same in every database.

#include "plotweave/convert/PropertyConversion.h"

namespace {

using Property = PWModelObjectProperty;
using Level = PWModelLevel;
using Type = DatabaseType;
using Edition = ServerEdition;

}  // namespace

// clang-format off
bool pwConvertModelSchemaProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
// Like the other `pwConvert` functions here, it reads none of its arguments and adds nothing to
// the command list, so there is no step to undo. Level, type, version and edition come twice, one
// set for each side of the conversion.
bool pwConvertModelTableProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
bool pwConvertModelViewProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
// The type of a column is not handled here but by
// `PWModelField::cmdConvertModelFieldToDatabaseType`, which goes through a neutral type.
bool pwConvertModelTableFieldProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
bool pwConvertModelUniqueFieldProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
bool pwConvertModelIndexFieldProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
// False means that nothing was converted, not that the property is unknown or that the conversion
// failed.
bool pwConvertModelRelationProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
bool pwConvertModelCheckProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
bool pwConvertModelExcludeProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
bool pwConvertModelExcludeElementProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
bool pwConvertModelRuleProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
// A trigger property that a model does not offer is a matter for `kTriggerResets`; this function
// does not clear it.
bool pwConvertModelTriggerProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }
bool pwConvertModelTriggerFieldProperty(
    PWModelObject*, Property, Level, Type, int, Edition, Level, Type, int, Edition, CMDList*) { return false; }

// The functions from here on come in pairs, one that maps a property to a neutral value and one
// that applies such a value. The mapping half gives the `None` value of its kind for every
// property, without looking at the object.
PWDBSchemaPropValue mapToDBSchemaPropValue(
    PWModelDBSchema*, Property, Level, Type, int, Edition) { return DBSchemaPropValueNone; }
PWTablePropValue mapToTablePropValue(
    PWModelTable*, Property, Level, Type, int, Edition) { return TablePropValueNone; }
PWViewPropValue mapToViewPropValue(
    PWModelView*, Property, Level, Type, int, Edition) { return ViewPropValueNone; }
PWTableFieldPropValue mapToTableFieldPropValue(
    PWModelField*, Property, Level, Type, int, Edition) { return TableFieldPropValueNone; }
// Uniques have their own value type, distinct from that of their fields, so the two `None`
// constants are not interchangeable.
PWUniquePropValue mapToUniquePropValue(
    PWModelUnique*, Property, Level, Type, int, Edition) { return UniquePropValueNone; }
PWUniqueFieldPropValue mapToUniqueFieldPropValue(
    PWModelUniqueField*, Property, Level, Type, int, Edition) { return UniqueFieldPropValueNone; }
PWIndexFieldPropValue mapToIndexFieldPropValue(
    PWModelIndexField*, Property, Level, Type, int, Edition) { return IndexFieldPropValueNone; }
PWRelationPropValue mapToRelationPropValue(
    PWModelRelation*, Property, Level, Type, int, Edition) { return RelationPropValueNone; }
PWCheckPropValue mapToCheckPropValue(
    PWModelCheck*, Property, Level, Type, int, Edition) { return CheckPropValueNone; }
PWExcludePropValue mapToExcludePropValue(
    PWModelExclude*, Property, Level, Type, int, Edition) { return ExcludePropValueNone; }
PWExcludeElementPropValue mapToExcludeElementPropValue(
    PWModelExcludeElement*, Property, Level, Type, int, Edition) { return ExcludeElementPropValueNone; }
PWRulePropValue mapToRulePropValue(
    PWModelRule*, Property, Level, Type, int, Edition) { return RulePropValueNone; }
// Returning a real value here would not be enough to translate a trigger property, since
// `convertFromTriggerPropValue` ignores the value it is given. The two have to be changed
// together.
PWTriggerPropValue mapToTriggerPropValue(
    PWModelTrigger*, Property, Level, Type, int, Edition) { return TriggerPropValueNone; }
PWTriggerFieldPropValue mapToTriggerFieldPropValue(
    PWModelTriggerField*, Property, Level, Type, int, Edition) { return TriggerFieldPropValueNone; }

// The applying half of the pairs. It takes one set of level, type, version and edition, because
// the neutral value already stands in for the other side. Whatever the value, the object stays as
// it is and the result is false.
bool convertFromDBSchemaPropValue(
    PWModelDBSchema*, PWDBSchemaPropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromTablePropValue(
    PWModelTable*, PWTablePropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromViewPropValue(
    PWModelView*, PWViewPropValue, Level, Type, int, Edition, CMDList*) { return false; }
// Returns false for `TableFieldPropValueNone` and for any other value alike, so the result says
// nothing about whether the value was a valid one.
bool convertFromTableFieldPropValue(
    PWModelField*, PWTableFieldPropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromUniquePropValue(
    PWModelUnique*, PWUniquePropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromUniqueFieldPropValue(
    PWModelUniqueField*, PWUniqueFieldPropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromIndexFieldPropValue(
    PWModelIndexField*, PWIndexFieldPropValue, Level, Type, int, Edition, CMDList*) { return false; }
// Actions and flags of a relation keep their values here, and the command list may be null because
// it is not used.
bool convertFromRelationPropValue(
    PWModelRelation*, PWRelationPropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromCheckPropValue(
    PWModelCheck*, PWCheckPropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromExcludePropValue(
    PWModelExclude*, PWExcludePropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromExcludeElementPropValue(
    PWModelExcludeElement*, PWExcludeElementPropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromRulePropValue(
    PWModelRule*, PWRulePropValue, Level, Type, int, Edition, CMDList*) { return false; }
bool convertFromTriggerPropValue(
    PWModelTrigger*, PWTriggerPropValue, Level, Type, int, Edition, CMDList*) { return false; }
// If this is given a real body, each change should go into the command list, as the column
// conversion does, so that it can be undone with the rest.
bool convertFromTriggerFieldPropValue(
    PWModelTriggerField*, PWTriggerFieldPropValue, Level, Type, int, Edition, CMDList*) { return false; }
// clang-format on
