/*
 * Keeps one index entry, a column or an expression, and refuses a change that would leave it with
 * neither or with a column it may not name. setField and setFieldExpr test the new value against
 * the half of the pair that stays, while setModelIndexField tests both halves of its source
 * together. Statuses go through report to the model that the index belongs to.
 */
#include "plotweave/model/table/PWModelIndexField.h"

#include <memory>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelIndex.h"

PWModelIndexField::PWModelIndexField(PWModelIndex* index)
    : PWModelObject(nullptr, "", PWModelObjectTypeIndexField), m_index(index) {}

void PWModelIndexField::setField(PWModelField* field) {
    if (plotweave::succeeded(requireNameable(field, m_attributes.fieldExpr))) m_attributes.field = field;
}

void PWModelIndexField::setFieldExpr(std::string expression) {
    // The column stays as it is, so only the pair is tested here, not the column's table.
    if (!plotweave::isEntry(m_attributes.field, expression)) {
        report(plotweave::missingStatus(PWModelObjectTypeField));
        return;
    }
    m_attributes.fieldExpr = std::move(expression);
}

PWStatus PWModelIndexField::requireNameable(const PWModelField* field, const std::string& expression) const {
    const PWModelTable* table = m_index ? m_index->getModelTable() : nullptr;
    if (plotweave::isEntryColumnOf(m_index, table, field) && plotweave::isEntry(field, expression)) {
        return PWStatusSuccess;
    }
    return report(plotweave::missingStatus(PWModelObjectTypeField));
}

PWStatus PWModelIndexField::setModelIndexField(const PWModelIndexField* source) {
    if (!source) return report(PWStatusModelIndexFieldError);
    // The test uses this entry's index, not the source's, and comes before the assignment, so a
    // refusal leaves every attribute as it was.
    if (auto status = requireNameable(source->m_attributes.field, source->m_attributes.fieldExpr);
        plotweave::failed(status))
        return status;
    m_attributes = source->m_attributes;
    return report(PWStatusSuccess);
}

PWModelIndexField* PWModelIndexField::copy(PWModelIndex* owner) const {
    auto entry = std::make_unique<PWModelIndexField>(owner);
    entry->setModelIndexField(this);
    return entry.release();
}

PWStatus PWModelIndexField::report(PWStatus status, const char* argument) const {
    PWModel* model = m_index ? m_index->getModel() : nullptr;
    // Without an index or a model the caller still gets the status, but nothing records it.
    if (!model) return status;
    return plotweave::succeeded(status) ? model->succeed() : model->fail(status, argument);
}
