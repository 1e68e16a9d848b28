// How unique, check and exclusion constraints, rules and triggers are written to and read from the model file.

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/RecordFields.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"

using namespace plotweave;

namespace {

// The same rows serve saving and loading, so an attribute added here travels both ways. The
// columns are not among them; they are saved and loaded as records of their own through m_fields.
constexpr RecordField<UniqueAttributes> kUniqueFields[] = {
    {GModelUnique::kFillFactorFieldNumber, &UniqueAttributes::fillFactor},
    {GModelUnique::kTablespaceFieldNumber, &UniqueAttributes::tablespace},
    {GModelUnique::kEnabledFieldNumber, &UniqueAttributes::enabled},
    {GModelUnique::kClusteredFieldNumber, &UniqueAttributes::clustered},
    {GModelUnique::kOnConflictFieldNumber, &UniqueAttributes::onConflict},
    {GModelUnique::kDeferrableFieldNumber, &UniqueAttributes::deferrable},
    {GModelUnique::kDeferredFieldNumber, &UniqueAttributes::deferred},
};

constexpr RecordField<CheckAttributes> kCheckFields[] = {
    {GModelCheck::kExpressionFieldNumber, &CheckAttributes::expression},
    {GModelCheck::kEnabledFieldNumber, &CheckAttributes::enabled},
    {GModelCheck::kNotForReplicationFieldNumber, &CheckAttributes::notForReplication},
    {GModelCheck::kNoInheritFieldNumber, &CheckAttributes::noInherit},
};

constexpr RecordField<ExcludeAttributes> kExcludeFields[] = {
    {GModelExclude::kIndexMethodFieldNumber, &ExcludeAttributes::indexMethod, FieldRule::OmittedIfEmpty},
    {GModelExclude::kIndexTableSpaceFieldNumber, &ExcludeAttributes::indexTableSpace, FieldRule::OmittedIfEmpty},
    {GModelExclude::kPredicateFieldNumber, &ExcludeAttributes::predicate, FieldRule::OmittedIfEmpty},
    {GModelExclude::kBufferingFieldNumber, &ExcludeAttributes::buffering, FieldRule::OmittedIfEmpty},
    {GModelExclude::kFillFactorFieldNumber, &ExcludeAttributes::fillFactor},
    {GModelExclude::kDeferrableFieldNumber, &ExcludeAttributes::deferrable},
    {GModelExclude::kDeferredFieldNumber, &ExcludeAttributes::deferred},
};

// The expression, order and nullsOrder are left out because PWModelExcludeElement saves and loads
// them by hand: the expression depends on whether there is a column, and the other two need a cast
// to their enum types.
constexpr RecordField<ExcludeElementAttributes> kElementFields[] = {
    {GModelExcludeElement::kOperatorFieldNumber, &ExcludeElementAttributes::withOperator},
    {GModelExcludeElement::kOpclassschemaFieldNumber, &ExcludeElementAttributes::opClassSchema},
    {GModelExcludeElement::kOpclassFieldNumber, &ExcludeElementAttributes::opClass},
};

constexpr RecordField<RuleAttributes> kRuleFields[] = {
    {GModelRule::kEventTypeFieldNumber, &RuleAttributes::eventType},
    {GModelRule::kDoInsteadFieldNumber, &RuleAttributes::doInstead},
    {GModelRule::kConditionFieldNumber, &RuleAttributes::condition, FieldRule::OmittedIfEmpty},
    {GModelRule::kCommandsFieldNumber, &RuleAttributes::commands, FieldRule::OmittedIfEmpty},
};

// The timing and the flags, down to isAppend, carry ClearedIfMissing; the texts from `when` on do
// not. executeAs and definitionType have no row, since PWModelTrigger writes them itself and reads
// them through their setters.
constexpr RecordField<TriggerAttributes> kTriggerFields[] = {
    {GModelTrigger::kFiresTimingFieldNumber, &TriggerAttributes::firesTiming, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsInsertFieldNumber, &TriggerAttributes::isInsert, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsUpdateFieldNumber, &TriggerAttributes::isUpdate, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsDeleteFieldNumber, &TriggerAttributes::isDelete, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsTruncateFieldNumber, &TriggerAttributes::isTruncate, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsForEachStatementFieldNumber, &TriggerAttributes::isForEachStatement,
     FieldRule::ClearedIfMissing},
    {GModelTrigger::kEnabledFieldNumber, &TriggerAttributes::enabled, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsConstraintFieldNumber, &TriggerAttributes::isConstraint, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsDeferrableFieldNumber, &TriggerAttributes::isDeferrable, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsDeferredFieldNumber, &TriggerAttributes::isDeferred, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsCompoundFieldNumber, &TriggerAttributes::isCompound, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsEncryptedFieldNumber, &TriggerAttributes::isEncrypted, FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsNotForReplicationFieldNumber, &TriggerAttributes::isNotForReplication,
     FieldRule::ClearedIfMissing},
    {GModelTrigger::kIsAppendFieldNumber, &TriggerAttributes::isAppend, FieldRule::ClearedIfMissing},
    {GModelTrigger::kWhenFieldNumber, &TriggerAttributes::when},
    {GModelTrigger::kStatementFieldNumber, &TriggerAttributes::statement},
    {GModelTrigger::kFunctionSchemaFieldNumber, &TriggerAttributes::functionSchema},
    {GModelTrigger::kFunctionFieldNumber, &TriggerAttributes::function},
    {GModelTrigger::kArgumentsFieldNumber, &TriggerAttributes::arguments},
    {GModelTrigger::kRefTableSchemaFieldNumber, &TriggerAttributes::refTableSchema},
    {GModelTrigger::kRefTableFieldNumber, &TriggerAttributes::refTable},
    {GModelTrigger::kSchemaFieldNumber, &TriggerAttributes::schema},
    {GModelTrigger::kOldReferenceFieldNumber, &TriggerAttributes::oldReference},
    {GModelTrigger::kNewReferenceFieldNumber, &TriggerAttributes::newReference},
    {GModelTrigger::kFollowsFieldNumber, &TriggerAttributes::follows},
    {GModelTrigger::kExecuteAsPrincipalFieldNumber, &TriggerAttributes::executeAsPrincipal},
};

}  // namespace

// Refuses a constraint without a name before the record is touched. Success is recorded before a
// caller goes on to save its entries, so an entry that fails afterwards has the last word in the
// model.
template <class Attributes>
template <class Fields, class Record>
PWStatus ConstraintOf<Attributes>::saveAttributes(const Fields& fields, Record& record) const {
    if (!getName()) return failToSaveNameless();
    saveNameAndComment(*this, record);
    saveFields(fields, m_attributes, record);
    return succeed();
}

// Leaves the name to the callers, because they differ in when and how they take it: a unique
// constraint may share one with an index, and a trigger needs its schema first.
template <class Attributes>
template <class Fields, class Record>
void ConstraintOf<Attributes>::loadAttributes(const Fields& fields, const Record& record) {
    loadComment(*this, record);
    loadFields(fields, m_attributes, record);
}

PWStatus PWModelUniqueField::save(GModelUniqueField* record) const {
    // fieldName() is null without a column and also for a column without a name; both end here,
    // with nothing written to the record.
    if (!fieldName()) return report(PWStatusModelSaveError, "model unique field error.");
    record->set_fieldname(fieldName());
    record->set_order(m_attributes.order);
    record->set_collation(m_attributes.collation);
    return report(PWStatusSuccess);
}

// The outcome of the column lookup is returned without being recorded in the model.
// EntryList::load appends only entries that succeed, so one whose column the table lacks is
// dropped together with the order and collation read before. A record that has no field name
// counts as loaded.
PWStatus PWModelUniqueField::load(const GModelUniqueField* record) {
    // This has to stay first, as everything below dereferences the record.
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    if (record->has_order()) m_attributes.order = static_cast<PWModelFieldOrder>(record->order());
    if (record->has_collation()) m_attributes.collation = record->collation();
    const bool missing = record->has_fieldname() && !loadField(record->fieldname());
    return missing ? PWStatusModelUniqueFieldLoadError : PWStatusSuccess;
}

PWStatus PWModelUnique::save(GModelUnique* record) const {
    if (auto status = saveAttributes(kUniqueFields, *record); failed(status)) return status;
    // Each entry is added to the end of the record's list, so a record that already held columns
    // would keep them in front of these. Saving stops at the first entry that fails, and those
    // before it remain in the record.
    return m_fields.save(record->mutable_uniquefield());
}

PWStatus PWModelUnique::load(const GModelUnique* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    if (record->has_name()) {
        // Oracle lets an index take the name of a unique constraint, and a table loads its indexes first.
        const char* name = record->name().c_str();
        // The rival is looked up only on Oracle and only for a name that is not empty; in every
        // other case it is null and the name goes through loadName.
        const PWModelObject* rival = getDatabaseType() == DatabaseTypeOracle && *name ? rivalFor(name) : nullptr;
        // Only a rival index lets the name be stored outright. If an index UX_CODE is already
        // there, a unique constraint UX_CODE on Oracle keeps its name through storeName; if the
        // rival is another kind of object, loadName decides.
        if (rival && rival->getObjectType() == PWModelObjectTypeIndex) {
            storeName(name);
        } else {
            loadName(record->name());
        }
    }
    loadAttributes(kUniqueFields, *record);
    // The status of the entries is not passed on: the constraint loads even if a column could not
    // be found, just without that entry. A record without any entries leaves the present list
    // alone.
    m_fields.load(record->uniquefield(), this);
    return PWStatusSuccess;
}

PWStatus PWModelCheck::save(GModelCheck* record) const {
    // A check has no entries, so its attributes are the whole record.
    return saveAttributes(kCheckFields, *record);
}

PWStatus PWModelCheck::load(const GModelCheck* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // A record without a name leaves the constraint with the name it already has.
    if (record->has_name()) loadName(record->name());
    loadAttributes(kCheckFields, *record);
    return PWStatusSuccess;
}

PWStatus PWModelExcludeElement::save(GModelExcludeElement* record) const {
    // Having a column is enough here, whatever the expression holds; an element with neither would
    // give a record that load refuses.
    if (!getField() && m_attributes.expression.empty()) {
        return report(PWStatusModelSaveError, "model exclude field error.");
    }
    // An expression element has a null fieldName(), which a protobuf string setter cannot take,
    // hence the conversion.
    record->set_fieldname(textOrEmpty(fieldName()));
    // An expression left over from before the element had a column would win on loading.
    record->set_fieldexpr(getField() ? std::string() : m_attributes.expression);
    record->set_order(m_attributes.order);
    record->set_nullsorder(m_attributes.nullsOrder);
    saveFields(kElementFields, m_attributes, *record);
    return report(PWStatusSuccess);
}

PWStatus PWModelExcludeElement::load(const GModelExcludeElement* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // Assigned directly rather than through setExpression, which would refuse an empty text, and
    // record that, while the element has no column yet. A record without an expression gives the
    // empty default and so clears an earlier one.
    m_attributes.expression = record->fieldexpr();
    // The expression has to be read first, as it decides whether the column is looked up at all: a
    // record with the expression lower(name) and the field name "name" becomes an expression
    // element without a column. The result of loadField can be ignored because the last line tests
    // what the element ended up with.
    if (m_attributes.expression.empty() && record->has_fieldname()) loadField(record->fieldname());
    if (record->has_order()) m_attributes.order = static_cast<PWModelFieldOrder>(record->order());
    if (record->has_nullsorder()) {
        m_attributes.nullsOrder = static_cast<PWModelIndexFieldNullsOrder>(record->nullsorder());
    }
    loadFields(kElementFields, m_attributes, *record);
    // If the record names a column "room" that the table lacks and has no expression, the element
    // is left with neither and fails here, and EntryList::load then leaves it out.
    return isEntry(getField(), m_attributes.expression) ? PWStatusSuccess : PWStatusModelIndexFieldLoadError;
}

PWStatus PWModelExclude::save(GModelExclude* record) const {
    if (auto status = saveAttributes(kExcludeFields, *record); failed(status)) return status;
    // Reached only after the constraint's own attributes were saved; the status is that of the
    // first element that fails, or success.
    return m_elements.save(record->mutable_excludefield());
}

PWStatus PWModelExclude::load(const GModelExclude* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    if (record->has_name()) loadName(record->name());
    loadAttributes(kExcludeFields, *record);
    // The status speaks for the last element alone. Of two elements where the first fails and the
    // second loads, the list keeps the second and the result is success; in the reverse order the
    // list keeps the first and the result is a failure.
    return m_elements.load(record->excludefield(), this);
}

PWStatus PWModelRule::save(GModelRule* record) const {
    // A rule has no entries either, so nothing follows the attributes.
    return saveAttributes(kRuleFields, *record);
}

PWStatus PWModelRule::load(const GModelRule* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    if (record->has_name()) loadName(record->name());
    loadAttributes(kRuleFields, *record);
    return PWStatusSuccess;
}

PWStatus PWModelTriggerField::save(GModelTriggerField* record) const {
    // The column's name is all that this record holds, so an entry without one has nothing to
    // save.
    if (!fieldName()) return report(PWStatusModelSaveError, "model trigger field error.");
    record->set_fieldname(fieldName());
    return report(PWStatusSuccess);
}

PWStatus PWModelTriggerField::load(const GModelTriggerField* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // Same contract as for a unique field: only a name that the table does not have is a failure,
    // and it is returned without being recorded.
    const bool missing = record->has_fieldname() && !loadField(record->fieldname());
    return missing ? PWStatusModelTriggerFieldLoadError : PWStatusSuccess;
}

PWStatus PWModelTrigger::save(GModelTrigger* record) const {
    if (auto status = saveAttributes(kTriggerFields, *record); failed(status)) return status;
    // These two have no row in kTriggerFields, so they must be written here, and only after
    // saveAttributes has accepted the trigger.
    record->set_executeas(m_attributes.executeAs);
    record->set_definitiontype(m_attributes.definitionType);
    return m_fields.save(record->mutable_triggerfield());
}

PWStatus PWModelTrigger::load(const GModelTrigger* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // This brings in the schema, among the rest, and therefore has to run before the name is
    // loaded below.
    loadAttributes(kTriggerFields, *record);
    // A record without this value, or without the definition type, leaves the trigger's present
    // one unchanged.
    if (record->has_executeas()) setExecuteAs(static_cast<PWModelMSTriggerExecuteAs>(record->executeas()));
    if (record->has_definitiontype()) setDefinitionType(static_cast<PWModelMSTriggerType>(record->definitiontype()));
    m_fields.load(record->triggerfield(), this);

    // The name comes last, since it is tested in the trigger's own schema.
    if (record->has_name()) loadName(record->name());
    // Success means that there was a record to read; neither a column that was left out nor the
    // outcome of loading the name shows in the result.
    return PWStatusSuccess;
}
