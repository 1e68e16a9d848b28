#include "plotweave/model/constraint/PWModelUnique.h"

#include <memory>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PlainChanges.h"
#include "plotweave/model/commands/ConstraintCommands.h"
#include "plotweave/model/table/PWModelTable.h"

PWModelUniqueField::PWModelUniqueField(PWModelUnique* unique)
    : ConstraintEntry(unique, PWModelObjectTypeUniqueField, PWStatusModelUniqueFieldError) {}

PWStatus PWModelUniqueField::setModelUniqueField(const PWModelUniqueField* source) {
    const PWStatus status = assign(source);
    if (plotweave::succeeded(status)) m_attributes = source->m_attributes;
    return status;
}

PWModelUniqueField* PWModelUniqueField::copy(PWModelUnique* unique) const {
    auto twin = std::make_unique<PWModelUniqueField>(unique);
    twin->setModelUniqueField(this);
    return twin.release();
}

PWModelUnique::PWModelUnique(PWModel* model, std::string name, PWModelTable* table)
    : ConstraintOf(model, std::move(name), PWModelObjectTypeUnique, table), m_fields(this) {}

PWModelUniqueField* PWModelUnique::addModelUniqueField(PWModelField* field, PWModelFieldOrder order,
                                                       std::string collation) {
    if (!plotweave::isEntryColumn(getModelTable(), field)) return plotweave::refuseEntry<PWModelUniqueField>(*this);
    PWModelUniqueField* entry = m_fields.add(this, field);
    entry->setOrder(order);
    entry->setCollation(std::move(collation));
    plotweave::letStepsGoAfterPlainChange(*this);
    return entry;
}

PWStatus PWModelUnique::setModelUnique(const PWModelUnique* source) {
    if (source) {
        const PWStatus status = plotweave::requireColumnsOf(*this, getModelTable(), source->m_fields.items());
        if (plotweave::failed(status)) return status;
        m_fields.copyFrom(source->m_fields, this);
    }
    return assign(source);
}

PWStatus PWModelUnique::cmdSetModelUnique(const PWModelUnique* definition, CMDList* commands) {
    if (auto status = plotweave::requireInModel(*this); plotweave::failed(status)) return status;
    if (definition) {
        const PWStatus status = plotweave::requireOwnColumns(getModelTable(), *definition->getModelUniqueFields());
        if (plotweave::failed(status)) return status;
    }
    return plotweave::cmdSetAll<CMDSetModelUnique>(this, definition, commands);
}

PWModelUnique* PWModelUnique::copy() const {
    auto twin = std::make_unique<PWModelUnique>(getModel(), nameText(), getModelTable());
    twin->setModelUnique(this);
    return twin.release();
}

void PWModelUnique::delModelUniqueField(const PWModelUniqueField* entry) {
    const int position = m_fields.indexOf(entry);
    if (plotweave::succeeded(plotweave::requireListed(*this, position, PWModelObjectTypeUniqueField)))
        delModelUniqueField(position);
}
