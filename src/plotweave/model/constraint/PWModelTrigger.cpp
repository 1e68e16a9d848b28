#include "plotweave/model/constraint/PWModelTrigger.h"

#include <memory>

#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PWSQL.h"
#include "plotweave/dialect/PropertySupport.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PlainChanges.h"
#include "plotweave/model/commands/ConstraintCommands.h"
#include "plotweave/model/table/PWModelTable.h"

PWModelTriggerField::PWModelTriggerField(PWModelTrigger* trigger)
    : ConstraintEntry(trigger, PWModelObjectTypeTriggerField, PWStatusModelTriggerFieldError) {}

PWModelTriggerField* PWModelTriggerField::copy(PWModelTrigger* trigger) const {
    auto twin = std::make_unique<PWModelTriggerField>(trigger);
    twin->setModelTriggerField(this);
    return twin.release();
}

PWModelTrigger::PWModelTrigger(PWModel* model, std::string name, PWModelTable* table)
    : ConstraintOf(model, std::move(name), PWModelObjectTypeTrigger, table), m_fields(this) {}

std::string PWModelTrigger::namingSchema() const {
    return m_attributes.schema.empty() ? getModelDBSchemaName() : m_attributes.schema;
}

void PWModelTrigger::setSchema(std::string value) {
    plotweave::TriggerAttributes wanted = m_attributes;
    wanted.schema = std::move(value);
    setAttributes(std::move(wanted));
}

PWStatus PWModelTrigger::refusalOf(const plotweave::TriggerAttributes& attributes) const {
    const PWModelTable* table = getModelTable();
    const PWStatus status = plotweave::rules::childNameInSchema(*this, table ? table->nameText() : std::string(),
                                                                m_attributes.schema, attributes.schema);
    return plotweave::failed(status) ? fail(status, nameText().c_str()) : PWStatusSuccess;
}

bool PWModelTrigger::allowUseConstraint(const PWSQL& sql) const {
    return !m_attributes.isForEachStatement && pwEqualStringsCI(m_attributes.firesTiming, "After") &&
           pwSupportModelObjectProperty(getModel()->getModelLevel(), getDatabaseType(), sql.databaseVersion,
                                        sql.serverEdition, PropertyTriggerConstraint);
}

PWModelTriggerField* PWModelTrigger::addModelTriggerField(PWModelField* field) {
    if (!plotweave::isEntryColumn(getModelTable(), field)) return plotweave::refuseEntry<PWModelTriggerField>(*this);
    PWModelTriggerField* entry = m_fields.add(this, field);
    plotweave::letStepsGoAfterPlainChange(*this);
    return entry;
}

PWStatus PWModelTrigger::setModelTrigger(const PWModelTrigger* source) {
    if (source) {
        const PWStatus status = plotweave::requireColumnsOf(*this, getModelTable(), source->m_fields.items());
        if (plotweave::failed(status)) return status;
        m_fields.copyFrom(source->m_fields, this);
    }
    return assign(source);
}

PWStatus PWModelTrigger::cmdSetModelTrigger(const PWModelTrigger* definition, CMDList* commands) {
    if (auto status = plotweave::requireInModel(*this); plotweave::failed(status)) return status;
    if (definition) {
        const PWStatus status = plotweave::requireOwnColumns(getModelTable(), *definition->getModelTriggerFields());
        if (plotweave::failed(status)) return status;
    }
    return plotweave::cmdSetAll<CMDSetModelTrigger>(this, definition, commands);
}

PWModelTrigger* PWModelTrigger::copy() const {
    auto twin = std::make_unique<PWModelTrigger>(getModel(), nameText(), getModelTable());
    twin->setModelTrigger(this);
    return twin.release();
}

void PWModelTrigger::delModelTriggerField(const PWModelTriggerField* entry) {
    const int position = m_fields.indexOf(entry);
    if (plotweave::succeeded(plotweave::requireListed(*this, position, PWModelObjectTypeTriggerField)))
        delModelTriggerField(position);
}
