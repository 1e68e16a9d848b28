/*
 * Holds constant tables that tie each listed property of a model object to the attribute behind it
 * and to the value that stands for its absence. A row is written as a property and a `via` tag,
 * and the tag's template arguments are compiled into two plain function pointers, one that tests
 * an object and one that changes it. For a property that is not on offer, the row's `isDue` tells
 * whether the object still carries something to give up, and `apply` then removes it. Rows keep no
 * state about the objects they are used on. The fields of uniques and indexes are objects of their
 * own, with tables of their own.
 */
#pragma once

#include "plotweave/dialect/PWModelObjectProperty.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/view/PWModelView.h"

// How each kind of object gives up the properties that a model does not offer. A property that is offered wherever its
// kind is needs no row.

namespace plotweave::resets {

// An empty tag: the getter, the setter and the optional value live in its type alone, so passing
// one costs nothing at run time. The pack should hold no value or one, since it is expanded inside
// the braces that build a single attribute value.
template <auto get, auto set, auto... value>
struct Accessors {};

/// Names an attribute by its getter and setter. It is reset to false, 0, empty or null, unless `value` is given.
template <auto get, auto set, auto... value>
constexpr Accessors<get, set, value...> via;

// One row of a table, for objects of type `Object`. The accessors are erased into function
// pointers, so rows for attributes of different types, such as a flag and a number, fit in the
// same array.
template <class Object>
struct Reset {
    // Left non-explicit so that a row can be written as a bare pair in braces. The second
    // parameter has no name because only its type is used. The lambdas capture nothing, as getter,
    // setter and value are template arguments, and that is what lets them turn into plain function
    // pointers. Both build the value with the same expression, in the type the getter returns:
    // with no value the braces are empty and give false, 0 or null, and with `kUnset` they give
    // -1. Test and change therefore cannot drift apart. The getter must be callable on a const
    // object.
    template <auto get, auto set, auto... value>
    constexpr Reset(PWModelObjectProperty ofProperty, Accessors<get, set, value...>)
        : property(ofProperty),
          isDue([](const Object& object) { return (object.*get)() != decltype((object.*get)()){value...}; }),
          apply([](Object& object) { (object.*set)(decltype((object.*get)()){value...}); }) {}

    // The key to match a row by. Neither function looks at it, so a row with the wrong property
    // here would still compile and would clear an attribute that belongs to another.
    PWModelObjectProperty property;
    /// Whether `apply` would change the object.
    bool (*isDue)(const Object&);
    // Calls the setter without asking `isDue` first, and drops whatever the setter returns. It
    // takes no command list, so a caller that wants the change to be undoable has to record it
    // around this call.
    void (*apply)(Object&);
};

// Stands for no value in the fill factors of primary keys, uniques and indexes, where 0 does not.
// A fill factor of 0 or 70 differs from -1 and is due for a reset, while one that is already -1 is
// left alone.
constexpr int kUnset = -1;

using Field = PWModelField;
using Key = PWModelPrimaryKey;
using Unique = PWModelUnique;
using UniqueField = PWModelUniqueField;
using Index = PWModelIndex;
using IndexField = PWModelIndexField;
using Check = PWModelCheck;
using Exclude = PWModelExclude;
using Rule = PWModelRule;
using Trigger = PWModelTrigger;
using Relation = PWModelRelation;
using View = PWModelView;

// No row here names a value, so each attribute goes back to the empty value of its getter's type;
// a key length of 10, for instance, becomes 0 and not `kUnset`. Rows are independent of one
// another: the virtual flag, its type and its expression are three properties, and resetting one
// row applies only that row's setter. A new column attribute that some model does not offer needs
// a row here, with a getter and setter that belong together.
constexpr Reset<Field> kColumnResets[] = {
    {PropertyTableFieldComment, via<&Field::getComment, &Field::setComment>},
    {PropertyTableFieldCharset, via<&Field::getCharset, &Field::setCharset>},
    {PropertyTableFieldCollation, via<&Field::getCollation, &Field::setCollation>},
    {PropertyTableFieldEnumValue, via<&Field::getEnumValue, &Field::setEnumValue>},
    {PropertyTableFieldUnsigned, via<&Field::getUnsigned, &Field::setUnsigned>},
    {PropertyTableFieldAutoInc, via<&Field::getAutoInc, &Field::setAutoInc>},
    {PropertyTableFieldKeyLength, via<&Field::getKeyLength, &Field::setKeyLength>},
    {PropertyTableFieldBinary, via<&Field::getBinary, &Field::setBinary>},
    {PropertyTableFieldZeroFill, via<&Field::getZeroFill, &Field::setZeroFill>},
    {PropertyTableFieldOnUpdateTimestamp, via<&Field::getOnUpdateTimestamp, &Field::setOnUpdateTimestamp>},
    {PropertyTableFieldColumnFormat, via<&Field::getColumnFormat, &Field::setColumnFormat>},
    {PropertyTableFieldStorage, via<&Field::getStorage, &Field::setStorage>},
    {PropertyTableFieldVirtual, via<&Field::getVirtual, &Field::setVirtual>},
    {PropertyTableFieldVirtualType, via<&Field::getVirtualType, &Field::setVirtualType>},
    {PropertyTableFieldVirtualExpr, via<&Field::getVirtualExpr, &Field::setVirtualExpr>},
    {PropertyTableFieldGeneratedAlways, via<&Field::getGeneratedAlways, &Field::setGeneratedAlways>},
    {PropertyTableFieldObjSchema, via<&Field::getObjSchema, &Field::setObjSchema>},
    {PropertyTableFieldObjType, via<&Field::getObjType, &Field::setObjType>},
    {PropertyTableFieldDimension, via<&Field::getDimension, &Field::setDimension>},
    {PropertyTableFieldUnit, via<&Field::getUnit, &Field::setUnit>},
    {PropertyTableFieldNotNullOnConflict, via<&Field::getNotNullOnConflict, &Field::setNotNullOnConflict>},
    {PropertyTableFieldDefaultWithValues, via<&Field::getDefaultWithValues, &Field::setDefaultWithValues>},
    {PropertyTableFieldSparse, via<&Field::getSparse, &Field::setSparse>},
    {PropertyTableFieldRowGUID, via<&Field::getRowGUID, &Field::setRowGUID>},
    {PropertyTableFieldXMLColumnSet, via<&Field::getXMLColumnSet, &Field::setXMLColumnSet>},
    {PropertyTableFieldFileStream, via<&Field::getFileStream, &Field::setFileStream>},
    {PropertyTableFieldComputedExpr, via<&Field::getComputedExpr, &Field::setComputedExpr>},
    {PropertyTableFieldPersisted, via<&Field::getPersisted, &Field::setPersisted>},
};

// The name is among the properties a primary key can lose, in which case it becomes empty. The
// fill factor needs its explicit value, because without it the row would write 0 instead of -1.
constexpr Reset<Key> kKeyResets[] = {
    {PropertyPrimaryKeyName, via<&Key::getName, &Key::setName>},
    {PropertyPrimaryKeyTablespace, via<&Key::getTablespace, &Key::setTablespace>},
    {PropertyPrimaryKeyFillFactor, via<&Key::getFillFactor, &Key::setFillFactor, kUnset>},
    {PropertyPrimaryKeyDeferrable, via<&Key::getDeferrable, &Key::setDeferrable>},
    {PropertyPrimaryKeyDeferred, via<&Key::getDeferred, &Key::setDeferred>},
};

// The fill factor goes to `kUnset`, as for primary keys. Deferrable and deferred are separate
// rows, so where neither is offered both have to be applied.
constexpr Reset<Unique> kUniqueResets[] = {
    {PropertyUniqueComment, via<&Unique::getComment, &Unique::setComment>},
    {PropertyUniqueFillFactor, via<&Unique::getFillFactor, &Unique::setFillFactor, kUnset>},
    {PropertyUniqueEnabled, via<&Unique::getEnabled, &Unique::setEnabled>},
    {PropertyUniqueClustered, via<&Unique::getClustered, &Unique::setClustered>},
    {PropertyUniqueTablespace, via<&Unique::getTablespace, &Unique::setTablespace>},
    {PropertyUniqueOnConflict, via<&Unique::getOnConflict, &Unique::setOnConflict>},
    {PropertyUniqueDeferrable, via<&Unique::getDeferrable, &Unique::setDeferrable>},
    {PropertyUniqueDeferred, via<&Unique::getDeferred, &Unique::setDeferred>},
};

// These rows work on a single field of a unique, not on the unique itself, so they have to be
// applied to each of its fields in turn.
constexpr Reset<UniqueField> kUniqueFieldResets[] = {
    {PropertyUniqueFieldCollation, via<&UniqueField::getCollation, &UniqueField::setCollation>},
    {PropertyUniqueFieldOrder, via<&UniqueField::getOrder, &UniqueField::setOrder>},
};

// Three different values mean absence here: -1 for the fill factor, 1 for the parallel degree and
// the empty value for the rest. With a degree of 4, `isDue` compares 4 with 1 and `apply` sets 1;
// a degree of 0 is also due and also becomes 1. Dropping the explicit 1 would turn an index with
// the default degree into one that looks changed.
constexpr Reset<Index> kIndexResets[] = {
    {PropertyIndexComment, via<&Index::getComment, &Index::setComment>},
    {PropertyIndexType, via<&Index::getType, &Index::setType>},
    {PropertyIndexFillFactor, via<&Index::getFillFactor, &Index::setFillFactor, kUnset>},
    {PropertyIndexBuffering, via<&Index::getBuffering, &Index::setBuffering>},
    {PropertyIndexFastUpdate, via<&Index::getFastUpdate, &Index::setFastUpdate>},
    {PropertyIndexTablespace, via<&Index::getTablespace, &Index::setTablespace>},
    {PropertyIndexMethod, via<&Index::getMethod, &Index::setMethod>},
    {PropertyIndexUnique, via<&Index::getUnique, &Index::setUnique>},
    {PropertyIndexClustered, via<&Index::getClustered, &Index::setClustered>},
    {PropertyIndexConstraint, via<&Index::getConstraint, &Index::setConstraint>},
    {PropertyIndexSchema, via<&Index::getSchema, &Index::setSchema>},
    // Unlike the other numbers, a degree of 1 is what a new index has and what writes no clause.
    {PropertyIndexParallelDegree, via<&Index::getParallelDegree, &Index::setParallelDegree, 1>},
    {PropertyIndexConcurrently, via<&Index::getConcurrently, &Index::setConcurrently>},
};

// For one field of an index. The operator class and its schema are two rows, so resetting the
// class alone leaves the schema's text in place. The collation here is that of the index field and
// is independent of the row for the column's own collation.
constexpr Reset<IndexField> kIndexFieldResets[] = {
    {PropertyIndexFieldOrder, via<&IndexField::getOrder, &IndexField::setOrder>},
    {PropertyIndexFieldSubpart, via<&IndexField::getSubpart, &IndexField::setSubpart>},
    {PropertyIndexFieldCollation, via<&IndexField::getCollation, &IndexField::setCollation>},
    {PropertyIndexFieldOpClassSchema, via<&IndexField::getOpClassSchema, &IndexField::setOpClassSchema>},
    {PropertyIndexFieldOpClass, via<&IndexField::getOpClass, &IndexField::setOpClass>},
    {PropertyIndexFieldNullsOrder, via<&IndexField::getNullsOrder, &IndexField::setNullsOrder>},
};

// A check that cannot be disabled must count as enabled, hence the explicit true: a disabled check
// is due and gets switched on, and an enabled one is left as it is. An empty value would do the
// reverse.
constexpr Reset<Check> kCheckResets[] = {
    {PropertyCheckComment, via<&Check::getComment, &Check::setComment>},
    {PropertyCheckEnabled, via<&Check::getEnabled, &Check::setEnabled, true>},
    {PropertyCheckNotForReplication, via<&Check::getNotForReplication, &Check::setNotForReplication>},
    {PropertyCheckNoInherit, via<&Check::getNoInherit, &Check::setNoInherit>},
};

// An array even for a single row, so that it can be walked in the same way as the longer tables.
constexpr Reset<Exclude> kExcludeResets[] = {
    {PropertyExcludeBuffering, via<&Exclude::getBuffering, &Exclude::setBuffering>},
};

// Only the comment of a rule can be given up through this table; its other attributes are not
// touched.
constexpr Reset<Rule> kRuleResets[] = {
    {PropertyRuleComment, via<&Rule::getComment, &Rule::setComment>},
};

// The flags go through getters and setters with `Is` in their names, unlike the similar flags of
// keys and relations. Names that come in pairs, such as a referenced table and its schema or a
// function and its schema, have a row for each half, and a row clears just its own half. When
// adding a row, take getter and setter from the same attribute: the compiler accepts a mismatch if
// the types agree.
constexpr Reset<Trigger> kTriggerResets[] = {
    {PropertyTriggerComment, via<&Trigger::getComment, &Trigger::setComment>},
    {PropertyTriggerTruncate, via<&Trigger::getIsTruncate, &Trigger::setIsTruncate>},
    {PropertyTriggerEnabled, via<&Trigger::getEnabled, &Trigger::setEnabled>},
    {PropertyTriggerCompound, via<&Trigger::getIsCompound, &Trigger::setIsCompound>},
    {PropertyTriggerForEachStatement, via<&Trigger::getIsForEachStatement, &Trigger::setIsForEachStatement>},
    {PropertyTriggerEncrypted, via<&Trigger::getIsEncrypted, &Trigger::setIsEncrypted>},
    {PropertyTriggerNotForReplication, via<&Trigger::getIsNotForReplication, &Trigger::setIsNotForReplication>},
    {PropertyTriggerAppend, via<&Trigger::getIsAppend, &Trigger::setIsAppend>},
    {PropertyTriggerStatement, via<&Trigger::getStatement, &Trigger::setStatement>},
    {PropertyTriggerWhen, via<&Trigger::getWhen, &Trigger::setWhen>},
    {PropertyTriggerOldReference, via<&Trigger::getOldReference, &Trigger::setOldReference>},
    {PropertyTriggerNewReference, via<&Trigger::getNewReference, &Trigger::setNewReference>},
    {PropertyTriggerSchema, via<&Trigger::getSchema, &Trigger::setSchema>},
    {PropertyTriggerFollows, via<&Trigger::getFollows, &Trigger::setFollows>},
    {PropertyTriggerFunctionSchema, via<&Trigger::getFunctionSchema, &Trigger::setFunctionSchema>},
    {PropertyTriggerArguments, via<&Trigger::getArguments, &Trigger::setArguments>},
    {PropertyTriggerFunction, via<&Trigger::getFunction, &Trigger::setFunction>},
    {PropertyTriggerExecuteAs, via<&Trigger::getExecuteAs, &Trigger::setExecuteAs>},
    {PropertyTriggerExecuteAsPrincipal, via<&Trigger::getExecuteAsPrincipal, &Trigger::setExecuteAsPrincipal>},
    {PropertyTriggerDefinitionType, via<&Trigger::getDefinitionType, &Trigger::setDefinitionType>},
    {PropertyTriggerConstraint, via<&Trigger::getIsConstraint, &Trigger::setIsConstraint>},
    {PropertyTriggerDeferrable, via<&Trigger::getIsDeferrable, &Trigger::setIsDeferrable>},
    {PropertyTriggerDeferred, via<&Trigger::getIsDeferred, &Trigger::setIsDeferred>},
    {PropertyTriggerRefTableSchema, via<&Trigger::getRefTableSchema, &Trigger::setRefTableSchema>},
    {PropertyTriggerRefTable, via<&Trigger::getRefTable, &Trigger::setRefTable>},
};

// As with checks, a foreign key that cannot be disabled is set to enabled. The delete and update
// actions fall back to the zero value of the type their getters return.
constexpr Reset<Relation> kRelationResets[] = {
    {PropertyRelationComment, via<&Relation::getComment, &Relation::setComment>},
    {PropertyRelationEnable, via<&Relation::getEnable, &Relation::setEnable, true>},
    {PropertyRelationMatchFull, via<&Relation::getMatchFull, &Relation::setMatchFull>},
    {PropertyRelationDeferrable, via<&Relation::getDeferrable, &Relation::setDeferrable>},
    {PropertyRelationDeferred, via<&Relation::getDeferred, &Relation::setDeferred>},
    {PropertyRelationNotForReplication, via<&Relation::getNotForReplication, &Relation::setNotForReplication>},
    {PropertyRelationOnDelete, via<&Relation::getOnDelete, &Relation::setOnDelete>},
    {PropertyRelationOnUpdate, via<&Relation::getOnUpdate, &Relation::setOnUpdate>},
};

// `CheckOption`, `WithCheckOption` and `CheckOptionORA` are three properties with three pairs of
// accessors, so a row for one does not clear the others. No row gives an explicit value: flags
// become false and texts become empty.
constexpr Reset<View> kViewResets[] = {
    {PropertyViewOwner, via<&View::getViewOwner, &View::setViewOwner>},
    {PropertyViewAlgorithm, via<&View::getAlgorithm, &View::setAlgorithm>},
    {PropertyViewSecurity, via<&View::getSecurity, &View::setSecurity>},
    {PropertyViewCheckOption, via<&View::getCheckOption, &View::setCheckOption>},
    {PropertyViewSchemaBound, via<&View::getSchemaBound, &View::setSchemaBound>},
    {PropertyViewEncrypted, via<&View::getEncrypted, &View::setEncrypted>},
    {PropertyViewForceOnCreate, via<&View::getForceOnCreate, &View::setForceOnCreate>},
    {PropertyViewViewMetadata, via<&View::getViewMetadata, &View::setViewMetadata>},
    {PropertyViewRestrictQuery, via<&View::getRestrictQuery, &View::setRestrictQuery>},
    {PropertyViewDefiner, via<&View::getDefiner, &View::setDefiner>},
    {PropertyViewWithCheckOption, via<&View::getWithCheckOption, &View::setWithCheckOption>},
    {PropertyViewConstraintName, via<&View::getConstraintName, &View::setConstraintName>},
    {PropertyViewCheckOptionORA, via<&View::getCheckOptionORA, &View::setCheckOptionORA>},
    {PropertyViewReadOnly, via<&View::getReadOnly, &View::setReadOnly>},
};

}  // namespace plotweave::resets
