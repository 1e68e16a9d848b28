/*
 * Holds and checks the one column pointer of a constraint's entry, and routes outcomes to the
 * constraint's model. setField and assign both pass through requireNameable, so a refused column
 * never replaces the present one; loadField looks its column up by name in the constraint's table
 * instead. Derived kinds take part by overriding expressionText, which decides whether an entry
 * may do without a column. Without a constraint or a model nothing is recorded, and the status is
 * only returned.
 */
#include "plotweave/model/constraint/ConstraintEntry.h"

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/table/PWModelTable.h"

namespace plotweave {

ConstraintEntry::ConstraintEntry(Constraint* constraint, PWModelObjectType type, PWStatus error)
    : PWModelObject(nullptr, {}, type), m_constraint(constraint), m_error(error) {}

const char* ConstraintEntry::fieldName() const {
    return m_field ? m_field->getName() : nullptr;
}

bool ConstraintEntry::hasFieldNamed(const char* name) const {
    return m_field && m_field->hasName(name);
}

void ConstraintEntry::setField(PWModelField* field) {
    if (succeeded(requireNameable(field, expressionText()))) m_field = field;
}

PWStatus ConstraintEntry::requireNameable(const PWModelField* field, const std::string& expression) const {
    const PWModelTable* table = m_constraint ? m_constraint->getModelTable() : nullptr;
    const bool nameable = isEntryColumnOf(m_constraint, table, field) && isEntry(field, expression);
    // Only the refusal is recorded here; the caller records success once its own change is done.
    return nameable ? PWStatusSuccess : report(missingStatus(PWModelObjectTypeField));
}

const std::string& ConstraintEntry::expressionText() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return none;
}

PWStatus ConstraintEntry::assign(const ConstraintEntry* source) {
    if (!source) return report(m_error);
    // The source's expression is tested, not this entry's own: a derived entry takes the
    // expression over only after assign, so at this point its own may still be empty.
    if (auto status = requireNameable(source->m_field, source->expressionText()); failed(status)) return status;
    m_field = source->m_field;
    return report(PWStatusSuccess);
}

bool ConstraintEntry::loadField(const std::string& name) {
    const PWModelTable* table = m_constraint ? m_constraint->getModelTable() : nullptr;
    // With no table there is nothing to look the name up in, so this counts as success and m_field
    // stays as it was.
    if (!table) return true;
    PWModelField* field = table->modelFieldStoredAs(name);
    if (field) m_field = field;
    return field != nullptr;
}

PWStatus ConstraintEntry::report(PWStatus status, const char* argument) const {
    PWModel* model = m_constraint ? m_constraint->getModel() : nullptr;
    if (!model) return status;
    return failed(status) ? model->fail(status, argument) : model->succeed();
}

}  // namespace plotweave
