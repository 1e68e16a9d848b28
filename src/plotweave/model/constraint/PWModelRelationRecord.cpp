#include <cstdint>
#include <string>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/RecordFields.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

using Names = google::protobuf::RepeatedPtrField<std::string>;

constexpr RecordField<RelationAttributes> kRelationFields[] = {
    {GModelRelation::kEnableFieldNumber, &RelationAttributes::enable},
    {GModelRelation::kMatchFullFieldNumber, &RelationAttributes::matchFull},
    {GModelRelation::kDeferrableFieldNumber, &RelationAttributes::deferrable},
    {GModelRelation::kDeferredFieldNumber, &RelationAttributes::deferred},
    {GModelRelation::kNotForReplicationFieldNumber, &RelationAttributes::notForReplication},
    {GModelRelation::kOnDeleteFieldNumber, &RelationAttributes::onDelete},
    {GModelRelation::kOnUpdateFieldNumber, &RelationAttributes::onUpdate},
};

/// What keeps the relation from being saved; "" when nothing does.
std::string obstacleToSaving(const PWModelRelation& relation) {
    if (!relation.getName()) return "name cannot be null";
    const PWModelTable* source = relation.getSourceTable();
    const PWModelTable* target = relation.getTargetTable();
    if (!source) return "source table is null in relation " + relation.nameText();
    if (!source->getName()) return "source table name cannot be null in relation " + relation.nameText();
    if (!target) return "referenced table is null in relation " + relation.nameText();
    if (!target->getName()) return "referenced table name cannot be null in relation " + relation.nameText();
    return {};
}

/// False at the first null or nameless column, unless the level keeps no key columns.
bool saveColumns(const std::vector<PWModelField*>& fields, PWModelLevel level, Names& names) {
    for (const PWModelField* field : fields) {
        if (field && field->getName()) {
            *names.Add() = field->nameText();
        } else if (level != PWModelLevelConceptual) {
            return false;
        }
    }
    return true;
}

void loadColumns(const Names& names, const PWModelTable* table, std::vector<PWModelField*>& fields) {
    if (!table || names.empty()) return;
    fields.clear();
    for (const std::string& name : names) {
        if (PWModelField* field = table->modelFieldStoredAs(name)) fields.push_back(field);
    }
}

}  // namespace

PWStatus PWModelRelation::save(GModelRelation* record) const {
    if (const std::string obstacle = obstacleToSaving(*this); !obstacle.empty()) {
        return fail(PWStatusModelSaveError,
                    ("model relation " + obstacle + placeInSaveError(m_sourceTable) + ".").c_str());
    }
    const PWModelLevel level = getModel()->getModelLevel();
    saveNameAndComment(*this, *record);

    record->set_sourcetablename(m_sourceTable->nameText());
    if (m_sourceTable->getModelDBSchema()) record->set_sourcedbschemaname(m_sourceTable->getModelDBSchemaName());
    if (!saveColumns(m_attributes.sourceFields, level, *record->mutable_sourcetablefieldname())) {
        return fail(PWStatusModelSaveError, "model relation source field error.");
    }

    record->set_targettablename(m_targetTable->nameText());
    if (m_targetTable->getModelDBSchema()) record->set_targetdbschemaname(m_targetTable->getModelDBSchemaName());
    if (!saveColumns(m_attributes.targetFields, level, *record->mutable_targettablefieldname())) {
        return fail(PWStatusModelSaveError, "model relation target field error.");
    }

    record->set_sourcetablecardinality(m_attributes.sourceTableCardinality);
    record->set_targettablecardinality(m_attributes.targetTableCardinality);
    saveFields(kRelationFields, m_attributes, *record);
    return succeed();
}

bool PWModelRelation::hasTablesIn(const PWModel& model, const GModelRelation& record) {
    return record.has_sourcetablename() && record.has_targettablename() &&
           model.modelTableWithNameAndSchema(record.sourcetablename().c_str(), record.sourcedbschemaname().c_str()) &&
           model.modelTableWithNameAndSchema(record.targettablename().c_str(), record.targetdbschemaname().c_str());
}

PWStatus PWModelRelation::load(const GModelRelation* record, PWModel* model) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // The tables that it names are found in the relation's own model, and kept.
    if (!model || model != getModel()) return fail(PWStatusModelInvalidFileFormat);
    for (const std::int32_t cardinality : {record->sourcetablecardinality(), record->targettablecardinality()}) {
        if (auto status = rules::cardinality(cardinality); failed(status)) {
            return fail(status,
                        relationLabel(record->name(), record->sourcetablename(), record->targettablename()).c_str());
        }
    }
    const auto tableOr = [model](PWModelTable* present, bool stored, const std::string& name,
                                 const std::string& schema) {
        PWModelTable* found = stored ? model->modelTableWithNameAndSchema(name.c_str(), schema.c_str()) : nullptr;
        return found ? found : present;
    };
    setTables(
        tableOr(m_sourceTable, record->has_sourcetablename(), record->sourcetablename(), record->sourcedbschemaname()),
        tableOr(m_targetTable, record->has_targettablename(), record->targettablename(), record->targetdbschemaname()));
    loadColumns(record->sourcetablefieldname(), m_sourceTable, m_attributes.sourceFields);
    loadColumns(record->targettablefieldname(), m_targetTable, m_attributes.targetFields);

    setSourceTableCardinality(static_cast<PWCardinality>(record->sourcetablecardinality()));
    setTargetTableCardinality(static_cast<PWCardinality>(record->targettablecardinality()));
    loadComment(*this, *record);
    loadFields(kRelationFields, m_attributes, *record);
    return PWStatusSuccess;
}
