#include "plotweave/model/table/PWModelIndexField.h"

#include <memory>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelIndex.h"

PWModelIndexField::PWModelIndexField(PWModelIndex* index)
    : PWModelObject(nullptr, "", PWModelObjectTypeIndexField), m_index(index) {}

PWStatus PWModelIndexField::setModelIndexField(const PWModelIndexField* source) {
    if (!source) return report(PWStatusModelIndexFieldError);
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
    if (!model) return status;
    return plotweave::succeeded(status) ? model->succeed() : model->fail(status, argument);
}
