// Primary keys and indexes in the model file. Both name their columns, which the table has loaded before them.

#include <memory>
#include <string>
#include <utility>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/RecordFields.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

// `save` and `load` below both pass this one table on, so a row added here takes effect in both
// directions. The key's name, its table's name and its columns have no row, since the two methods
// handle them by hand.
constexpr RecordField<PrimaryKeyAttributes> kKeyFields[] = {
    {GModelPrimaryKey::kTablespaceFieldNumber, &PrimaryKeyAttributes::tablespace},
    {GModelPrimaryKey::kFillFactorFieldNumber, &PrimaryKeyAttributes::fillFactor},
    {GModelPrimaryKey::kDeferrableFieldNumber, &PrimaryKeyAttributes::deferrable},
    {GModelPrimaryKey::kDeferredFieldNumber, &PrimaryKeyAttributes::deferred},
};

// The type has no row, because it is an enum that `load` has to cast. The schema does have one, so
// loading writes it straight into the attributes and goes round the name check of `setSchema`.
constexpr RecordField<IndexAttributes> kIndexFields[] = {
    {GModelIndex::kFillFactorFieldNumber, &IndexAttributes::fillFactor},
    {GModelIndex::kParallelDegreeFieldNumber, &IndexAttributes::parallelDegree},
    {GModelIndex::kBufferingFieldNumber, &IndexAttributes::buffering},
    {GModelIndex::kFastupdateFieldNumber, &IndexAttributes::fastUpdate},
    {GModelIndex::kTablespaceFieldNumber, &IndexAttributes::tablespace},
    {GModelIndex::kMethodFieldNumber, &IndexAttributes::method},
    {GModelIndex::kConstraintFieldNumber, &IndexAttributes::constraint},
    {GModelIndex::kSchemaFieldNumber, &IndexAttributes::schema},
    {GModelIndex::kUniqueFieldNumber, &IndexAttributes::unique},
    {GModelIndex::kClusteredFieldNumber, &IndexAttributes::clustered},
    {GModelIndex::kConcurrentlyFieldNumber, &IndexAttributes::concurrently},
};

// The column, the expression and the two sort orders are left to the methods: the first two depend
// on each other, and the orders are enums that need a cast.
constexpr RecordField<IndexFieldAttributes> kEntryFields[] = {
    {GModelIndexField::kSubpartFieldNumber, &IndexFieldAttributes::subpart},
    {GModelIndexField::kCollationFieldNumber, &IndexFieldAttributes::collation},
    {GModelIndexField::kOpclassschemaFieldNumber, &IndexFieldAttributes::opClassSchema},
    {GModelIndexField::kOpclassFieldNumber, &IndexFieldAttributes::opClass},
};

// Null stands both for an absent table and for a name that the table has no column for; the
// loaders treat the two alike.
PWModelField* columnOf(const PWModelTable* table, const std::string& name) {
    return table ? table->modelFieldStoredAs(name) : nullptr;
}

}  // namespace

PWStatus PWModelPrimaryKey::save(GModelPrimaryKey* record) const {
    if (getName()) record->set_name(nameText());
    // Only written: `load` does not read it back, since the key already knows its table.
    if (m_table && m_table->getName()) record->set_tablename(m_table->nameText());
    saveFields(kKeyFields, m_attributes, *record);
    for (const PWModelField* field : m_fields) {
        // A failure here or below leaves the record partly filled, with the columns before this
        // one already added.
        if (!field) return fail(PWStatusModelSaveError, "model primary key is null.");
        if (!field->getName()) {
            const std::string place = placeInSaveError(field->getModelTable());
            return fail(PWStatusModelSaveError, ("model primary key name cannot be null" + place + ".").c_str());
        }
        record->add_fieldname(field->nameText());
    }
    return succeed();
}

PWStatus PWModelPrimaryKey::load(const GModelPrimaryKey* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // A key without a name, as a change of level leaves it, is saved without one; a new table's is named "".
    setName(record->has_name() ? record->name().c_str() : nullptr);
    loadFields(kKeyFields, m_attributes, *record);
    // A record that lists no columns leaves those that the key already has.
    if (record->fieldname_size() > 0) m_fields.clear();
    for (const std::string& name : record->fieldname()) {
        PWModelField* field = columnOf(m_table, name);
        // A name without a column is dropped and the load still succeeds. A column that already
        // has a place in the key is not added again, so the names a, b, a give the key (a, b).
        if (field && getFieldOrder(field) < 0) m_fields.push_back(field);
    }
    return PWStatusSuccess;
}

PWStatus PWModelIndex::save(GModelIndex* record) const {
    if (!getName()) {
        const std::string place = placeInSaveError(m_table);
        return fail(PWStatusModelSaveError, ("model index name cannot be null" + place + ".").c_str());
    }
    saveNameAndComment(*this, *record);
    record->set_indextype(m_attributes.type);
    saveFields(kIndexFields, m_attributes, *record);
    for (const PWModelIndexField* entry : m_entries) {
        // The entry's record is added before the entry is saved, so a failure leaves a partly
        // filled one at the end of the index's record.
        if (auto status = entry->save(record->add_indexfield()); failed(status)) return status;
    }
    return succeed();
}

PWStatus PWModelIndex::load(const GModelIndex* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    loadComment(*this, *record);
    // Without the field the index keeps the type it has. A number that the enum does not name,
    // such as 2, is held as it is and saved again unchanged.
    if (record->has_indextype()) setType(static_cast<PWModelIndexType>(record->indextype()));
    loadFields(kIndexFields, m_attributes, *record);
    // `loadFields` has just stored the schema without telling the model, so the index has to be
    // filed anew before its name is tested.
    schemaDidChange();
    // Only now, since the index's schema decides whether the name is free.
    if (record->has_name() && !setName(record->name().c_str()) && !record->name().empty()) {
        // Reached when `rename` has refused a name that is not empty; the index still has its
        // earlier name at this point.
        const PWModel& model = *getModel();
        const std::string name = pwToString(record->name().c_str());
        // The request takes the schema in which the name has to be free as well as the table's
        // own. For a table in "public", a loaded schema of "audit" gives "audit" and "public", and
        // an empty one gives "public" twice.
        const std::string schema = namespaceName();
        const std::string ownerSchema = getModelDBSchemaName();
        const NameRequest request{PWModelObjectTypeIndex, name, ownerName(), schema, this, &ownerSchema};
        setName(availableName(model, request, model.copySeparator()).c_str());
    }

    // As with the key's columns, a record without entries leaves the present ones alone.
    if (record->indexfield_size() > 0) m_entries.clear();
    for (const GModelIndexField& entryRecord : record->indexfield()) {
        auto entry = std::make_unique<PWModelIndexField>(this);
        // Appended only after loading, so an entry that fails is destroyed with its pointer and
        // the others keep their order. The marks that the table keeps on indexed columns are not
        // refreshed here; that is left to the caller.
        if (succeeded(entry->load(&entryRecord))) m_entries.append(std::move(entry));
    }
    return PWStatusSuccess;
}

// An entry is written as a column or as an expression, and the column goes first. With neither,
// nothing is written and the save of the whole index fails.
PWStatus PWModelIndexField::save(GModelIndexField* record) const {
    const PWModelField* field = m_attributes.field;
    if (!field && m_attributes.fieldExpr.empty()) return report(PWStatusModelSaveError, "model index field error.");
    record->set_fieldname(field ? field->nameText() : std::string());
    // On loading an expression wins, so one left over from before the entry was given a column must not be written.
    record->set_fieldexpr(field ? std::string() : m_attributes.fieldExpr);
    record->set_order(m_attributes.order);
    saveFields(kEntryFields, m_attributes, *record);
    record->set_nullsorder(m_attributes.nullsOrder);
    return report(PWStatusSuccess);
}

PWStatus PWModelIndexField::load(const GModelIndexField* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // The column is looked up only when the record has no expression. With the name "email" and
    // the expression "lower(email)", the name is ignored and the entry becomes the expression.
    const bool namesColumn = m_index && record->has_fieldname() && record->fieldexpr().empty();
    m_attributes.fieldExpr = record->fieldexpr();
    if (PWModelField* column = namesColumn ? columnOf(m_index->getModelTable(), record->fieldname()) : nullptr) {
        setField(column);
    }
    if (record->has_order()) setOrder(static_cast<PWModelFieldOrder>(record->order()));
    loadFields(kEntryFields, m_attributes, *record);
    if (record->has_nullsorder()) setNullsOrder(static_cast<PWModelIndexFieldNullsOrder>(record->nullsorder()));
    // Fails when the record has no expression and its column was not found, for example one that
    // the table no longer has; `PWModelIndex::load` then drops the entry. The test comes last, so
    // the other attributes are already set by then.
    return isEntry(m_attributes.field, m_attributes.fieldExpr) ? PWStatusSuccess : PWStatusModelIndexFieldLoadError;
}
