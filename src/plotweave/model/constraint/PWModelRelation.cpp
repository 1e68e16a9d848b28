#include "plotweave/model/constraint/PWModelRelation.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PlainChanges.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/commands/ConstraintCommands.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

using Fields = std::vector<PWModelField*>;

/// A definition may move a relation to other tables of its model, with their columns, and nowhere else: `require` is
/// asked of each end of `definition`, a table and its columns.
template <class Require>
PWStatus requireEnds(const PWModelRelation& definition, Require require) {
    const PWModelTable* source = definition.getSourceTable();
    const PWModelTable* target = definition.getTargetTable();
    for (const auto& [table, fields] :
         {std::pair{source, definition.getSourceFields()}, std::pair{target, definition.getTargetFields()}}) {
        if (auto status = require(table, *fields); failed(status)) return status;
    }
    return PWStatusSuccess;
}

/// What an end of `relation` may be: a table made for its model that the relation may keep. Only a relation that
/// neither the model nor a step holds may have none yet, as a file cannot name a relation without both. Otherwise the
/// refusal, recorded.
PWStatus requireEndTable(const PWModelRelation& relation, const PWModelTable* table) {
    const bool placed = relation.isInModel() || relation.isHeldByStep();
    return requireOwnReference(relation, table, PWModelObjectTypeTable, /*mayBeNull=*/!placed);
}

/// Whether an end's list may hold a null entry: a set-all puts back whatever state a step recorded, while the setters
/// of a list take only what a file can name.
enum class NullEntries { Refused, Taken };

/// What an end of `relation` may list: the columns made for its table, or for the relation's model where the end has
/// no table, and null entries where `nulls` takes them. Otherwise the refusal, recorded.
PWStatus requireEndColumns(const PWModelRelation& relation, const PWModelTable* table, const Fields& fields,
                           NullEntries nulls = NullEntries::Refused) {
    return requireOfEachColumn(fields, [&](const PWModelField* field) {
        if (!field) {
            return nulls == NullEntries::Taken ? PWStatusSuccess
                                               : refuse(relation, missingStatus(PWModelObjectTypeField));
        }
        if (!table) return requireOwnReference(relation, field, PWModelObjectTypeField);
        return isColumnOf(relation, table, field) ? PWStatusSuccess
                                                  : refuse(relation, missingStatus(PWModelObjectTypeField));
    });
}

/// Both ends' cardinalities as the rule takes them, or its refusal.
PWStatus cardinalitiesRefusal(PWCardinality source, PWCardinality target) {
    const PWStatus status = rules::cardinality(source);
    return failed(status) ? status : rules::cardinality(target);
}

PWStatus cardinalitiesRefusal(const RelationAttributes& attributes) {
    return cardinalitiesRefusal(attributes.sourceTableCardinality, attributes.targetTableCardinality);
}

bool isKeyField(const PWModelField* field) {
    return field && field->getPrimaryKey() >= 0;
}

bool isMandatory(const PWModelField* field) {
    return isKeyField(field) || (field && field->getNotNull());
}

/// Whether a list of `count` columns, which `holds` searches by name, is made of exactly `fields`.
template <class Search>
bool coincide(const Fields& fields, std::size_t count, Search holds) {
    return count > 0 && count == fields.size() &&
           std::ranges::all_of(fields, [&](const PWModelField* field) { return field && holds(field->getName()); });
}

bool areUnique(const Fields& fields, const PWModelTable& table) {
    const auto byIndex = [&](const PWModelIndex* index) {
        return index->isUnique() && coincide(fields, index->getModelIndexFields()->size(),
                                             [&](const char* name) { return index->isFoundIndexField(name); });
    };
    const auto byConstraint = [&](const PWModelUnique* unique) {
        return coincide(fields, unique->getModelUniqueFields()->size(),
                        [&](const char* name) { return unique->indexOfModelUniqueField(name) >= 0; });
    };
    const bool byKey = table.getModelPrimaryKey()->getModelFields()->size() == fields.size() &&
                       std::ranges::all_of(fields, isKeyField);
    return byKey || std::ranges::any_of(*table.getIndexes(), byIndex) ||
           std::ranges::any_of(*table.getUniques(), byConstraint);
}

}  // namespace

PWModelRelation::PWModelRelation(PWModel* model, std::string name, PWModelTable* sourceTable, PWModelTable* targetTable)
    : PWModelObject(model, std::move(name), PWModelObjectTypeRelation),
      m_sourceTable(sourceTable),
      m_targetTable(targetTable) {}

PWStatus PWModelRelation::rename(const char* newName, const char*) {
    if (auto status = rules::newObjectName(getObjectType(), TextView(newName)); failed(status)) return fail(status);
    if (auto status = rules::relationName(*getModel(), newName, sourceTableName(), getModelDBSchemaName(), this);
        failed(status)) {
        return fail(status, newName);
    }
    storeName(newName);
    nameDidChange();
    return succeed();
}

void PWModelRelation::addField(const PWModelTable* table, std::vector<PWModelField*>& fields, PWModelField* field) {
    // An end of no table has no list to take its columns from, and takes those of its model.
    if (table ? isEntryColumn(table, field) && mayKeep(*this, *field) : isModelColumn(*this, field)) {
        fields.push_back(field);
        letStepsGoAfterPlainChange(*this);
    } else {
        fail(PWStatusModelFieldNotExist);
    }
}

void PWModelRelation::delField(std::vector<PWModelField*>& fields, const PWModelField* field) {
    const auto named = std::ranges::find(fields, field);
    const int position = named == fields.end() ? -1 : static_cast<int>(named - fields.begin());
    if (succeeded(requireListed(*this, position, PWModelObjectTypeField))) std::erase(fields, field);
}

void PWModelRelation::setFields(const PWModelTable* table, Fields& fields, Fields& from) {
    if (succeeded(requireEndColumns(*this, table, from))) fields = std::move(from);
}

void PWModelRelation::setAttributes(RelationAttributes attributes) {
    if (auto status = cardinalitiesRefusal(attributes); failed(status)) {
        fail(status, relationLabel(*this).c_str());
        return;
    }
    if (failed(requireEndColumns(*this, m_sourceTable, attributes.sourceFields)) ||
        failed(requireEndColumns(*this, m_targetTable, attributes.targetFields))) {
        return;
    }
    m_attributes = std::move(attributes);
}

PWStatus PWModelRelation::storeCardinality(PWCardinality& end, PWCardinality value) {
    if (auto status = rules::cardinality(value); failed(status)) return fail(status, relationLabel(*this).c_str());
    end = value;
    return PWStatusSuccess;
}

void PWModelRelation::nameDidChange() {
    getModel()->notifyObjectListChanged({.kind = PWUpdateRelationRenamed, .parent = this});
    invalidateSurfaceInAllDiagrams();
    notifySelectedConnector(/*alsoLinkedName=*/true);
}

PWModelDBSchema* PWModelRelation::getModelDBSchema() const {
    return m_sourceTable ? m_sourceTable->getModelDBSchema() : nullptr;
}

std::string PWModelRelation::getModelDBSchemaName() const {
    return m_sourceTable ? m_sourceTable->getModelDBSchemaName() : std::string();
}

std::string PWModelRelation::sourceTableName() const {
    return m_sourceTable ? m_sourceTable->nameText() : std::string();
}

std::string plotweave::relationLabel(const std::string& name, const std::string& sourceName,
                                     const std::string& targetName) {
    return name.empty() ? sourceName + " -> " + targetName : name;
}

std::string plotweave::relationLabel(const PWModelRelation& relation) {
    const PWModelTable* target = relation.getTargetTable();
    return relationLabel(relation.nameText(), relation.sourceTableName(), target ? target->nameText() : std::string());
}

void PWModelRelation::setEnd(bool sourceEnd, PWModelTable* table) {
    if (failed(requireEndTable(*this, table))) return;
    if (table == (sourceEnd ? m_sourceTable : m_targetTable)) return;
    if (auto status = sourceEnd ? nameRefusalFrom(table) : PWStatusSuccess; failed(status)) {
        fail(status, relationLabel(*this).c_str());
        return;
    }
    // A file names the end's columns by its table, so the end takes the new table's columns of the same names, as load
    // would read them, and lets go of the others.
    if (table) {
        Fields& fields = sourceEnd ? m_attributes.sourceFields : m_attributes.targetFields;
        for (PWModelField*& field : fields) field = field ? table->modelFieldStoredAs(field->nameText()) : nullptr;
        std::erase(fields, nullptr);
    }
    sourceEnd ? setTables(table, m_targetTable) : setTables(m_sourceTable, table);
    // The connectors join the boxes of the old table; they are made anew between those of the new one, where a diagram
    // shows it.
    if (isInModel()) remakeConnectors();
}

PWStatus PWModelRelation::nameRefusalFrom(const PWModelTable* source) const {
    if (!source || source == m_sourceTable || !isInModel() || nameText().empty()) return PWStatusSuccess;
    if (getModel()->getModelType() != PWModelTypeDocument) return PWStatusSuccess;
    return rules::relationName(*getModel(), nameText(), source->nameText(), source->getModelDBSchemaName(), this);
}

void PWModelRelation::remakeConnectors() {
    // The old ones live on until the history, which lets its steps go, is next cleared.
    CMDList unrecorded;
    recreateDiagramRelation(&unrecorded);
    for (CMDBase* command : unrecorded) getModel()->getUndoManager()->retireCommand(command);
}

void PWModelRelation::setTables(PWModelTable* source, PWModelTable* target) {
    if (source == m_sourceTable && target == m_targetTable) return;
    m_sourceTable = source;
    m_targetTable = target;
    // The index of the model places only what it holds; one that joins it is placed then.
    if (isInModel()) getModel()->relationEndsDidChange(this);
}

PWStatus PWModelRelation::setCardinality(bool sourceEnd, PWCardinality value) {
    PWCardinality& end = sourceEnd ? m_attributes.sourceTableCardinality : m_attributes.targetTableCardinality;
    if (auto status = storeCardinality(end, value); failed(status)) return status;
    invalidateSurfaceInAllDiagrams();
    notifySelectedConnector(/*alsoLinkedName=*/false);
    return PWStatusSuccess;
}

PWStatus PWModelRelation::cmdSetCardinality(bool sourceEnd, PWCardinality value, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const PWCardinality old = sourceEnd ? getSourceTableCardinality() : getTargetTableCardinality();
    if (old == value) return PWStatusSuccess;
    if (auto status = setCardinality(sourceEnd, value); failed(status)) return status;
    return record<CMDSetModelRelationCardinality>(getModel(), commands, this, sourceEnd, old, value);
}

PWStatus PWModelRelation::setModelRelationCardinality(PWCardinality source, PWCardinality target) {
    if (auto status = cardinalitiesRefusal(source, target); failed(status)) {
        return fail(status, relationLabel(*this).c_str());
    }
    m_attributes.sourceTableCardinality = source;
    m_attributes.targetTableCardinality = target;
    invalidateSurfaceInAllDiagrams();
    return PWStatusSuccess;
}

void PWModelRelation::setValidTableCardinality() {
    const Fields& fields = m_attributes.sourceFields;
    const bool unique = m_sourceTable && areUnique(fields, *m_sourceTable);
    setSourceTableCardinality(unique ? PWCardinalityZeroOrOne : PWCardinalityZeroOrMore);
    setTargetTableCardinality(std::ranges::all_of(fields, isMandatory) ? PWCardinalityExactlyOne
                                                                       : PWCardinalityZeroOrOne);
}

PWStatus PWModelRelation::setModelRelation(const PWModelRelation* source, bool& structural, CMDList*) {
    if (auto status = source ? nameRefusalFrom(source->m_sourceTable) : PWStatusSuccess; failed(status)) {
        structural = false;
        return fail(status, relationLabel(*this).c_str());
    }
    const PWStatus status = takeOver(source, structural);
    if (succeeded(status) && structural && isInModel()) remakeConnectors();
    return status;
}

PWStatus PWModelRelation::takeOver(const PWModelRelation* source, bool& structural) {
    structural = source && (source->m_sourceTable != m_sourceTable || source->m_targetTable != m_targetTable);
    if (!source) return fail(PWStatusModelRelationError, relationLabel(*this).c_str());
    if (source == this) return succeed();
    const auto ofModel = [this](const PWModelTable* table, const Fields& fields) {
        const PWStatus status = requireEndTable(*this, table);
        return failed(status) ? status : requireEndColumns(*this, table, fields, NullEntries::Taken);
    };
    if (auto status = requireEnds(*source, ofModel); failed(status)) return status;
    if (auto status = cardinalitiesRefusal(source->m_attributes); failed(status)) {
        return fail(status, relationLabel(*this).c_str());
    }

    const PWModelTable* oldSourceTable = m_sourceTable;
    const bool keyChanges = source->m_sourceTable != m_sourceTable || *source->getSourceFields() != *getSourceFields();
    changeComment(source->getComment());
    setTables(source->m_sourceTable, source->m_targetTable);
    m_attributes = source->m_attributes;

    // A box marks the foreign-key columns of its table, but not those of a copy.
    if (keyChanges && ModelIndex::holds(*this)) {
        if (oldSourceTable) oldSourceTable->invalidateSurfaceInAllDiagrams();
        if (m_sourceTable) m_sourceTable->invalidateSurfaceInAllDiagrams();
    }
    return succeed();
}

PWStatus PWModelRelation::cmdSetModelRelation(const PWModelRelation* definition, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (definition && getModel()) {
        const auto held = [this](const PWModelTable* table, const Fields& fields) {
            const PWStatus status = requireOwn(*getModel(), table, PWModelObjectTypeTable);
            return failed(status) ? status : requireOwnColumns(table, fields);
        };
        if (auto status = requireEnds(*definition, held); failed(status)) return status;
        if (auto status = nameRefusalFrom(definition->m_sourceTable); failed(status)) {
            return fail(status, relationLabel(*this).c_str());
        }
    }
    const std::unique_ptr<PWModelRelation> before(copy());
    bool structural = false;
    if (auto status = takeOver(definition, structural); failed(status)) return status;

    CommandCollector steps(getModel());
    if (auto status = structural ? recreateDiagramRelation(steps.list()) : PWStatusSuccess; failed(status)) {
        assignRelation(this, before.get());
        return fail(status);
    }
    const bool alone = steps.empty();
    steps.add<CMDSetModelRelation>(this, before.get(), this);
    if (commands || alone) {
        steps.commitEach(commands);
    } else {
        steps.commit(nullptr, steps.list()->back()->getDescription());
    }
    return succeed();
}

PWModelRelation* PWModelRelation::copy() const {
    // A copy is no stranger's: it takes over even the ends that the model no longer holds.
    auto twin = std::make_unique<PWModelRelation>(getModel(), nameText(), m_sourceTable, m_targetTable);
    twin->changeComment(getComment());
    twin->m_attributes = m_attributes;
    return twin.release();
}
