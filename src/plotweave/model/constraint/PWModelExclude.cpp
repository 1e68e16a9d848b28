/*
 * Keeps the elements of an exclusion constraint consistent while they are added, assigned, copied
 * and deleted. An element needs a column or an expression that is not empty, and columns are
 * checked against the constraint's table. These checks run before the element list changes, so a
 * refusal leaves it as it was. The constraint owns its elements, and copying one constraint to
 * another makes new elements for the new owner.
 */
#include "plotweave/model/constraint/PWModelExclude.h"

#include <memory>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PlainChanges.h"
#include "plotweave/model/commands/ConstraintCommands.h"
#include "plotweave/model/table/PWModelTable.h"

PWModelExcludeElement::PWModelExcludeElement(PWModelExclude* exclude)
    : ConstraintEntry(exclude, PWModelObjectTypeExcludeElement, PWStatusModelExcludeElementError) {}

PWStatus PWModelExcludeElement::setModelExcludeField(const PWModelExcludeElement* source) {
    const PWStatus status = assign(source);
    // The base has by now refused a null source or an unsuitable column, so the source can be read
    // and nothing is half taken over.
    if (plotweave::succeeded(status)) m_attributes = source->m_attributes;
    return status;
}

void PWModelExcludeElement::setExpression(std::string value) {
    // The new value is tested beside the present column: an empty text passes for an element with
    // a column and is refused for one without.
    if (!plotweave::isEntry(getField(), value)) {
        report(plotweave::missingStatus(PWModelObjectTypeField));
        return;
    }
    m_attributes.expression = std::move(value);
}

// Lets the checks in ConstraintEntry see the expression, so that setField accepts null for an
// element that has one.
const std::string& PWModelExcludeElement::expressionText() const {
    return m_attributes.expression;
}

PWModelExcludeElement* PWModelExcludeElement::copy(PWModelExclude* exclude) const {
    auto twin = std::make_unique<PWModelExcludeElement>(exclude);
    twin->setModelExcludeField(this);
    return twin.release();
}

PWModelExclude::PWModelExclude(PWModel* model, std::string name, PWModelTable* table)
    : ConstraintOf(model, std::move(name), PWModelObjectTypeExclude, table), m_elements(this) {}

PWModelExcludeElement* PWModelExclude::addModelExcludeElement(PWModelField* field, std::string op) {
    if (!plotweave::isEntryColumn(getModelTable(), field)) {
        return plotweave::refuseEntry<PWModelExcludeElement>(*this);
    }
    PWModelExcludeElement* element = m_elements.add(this, field);
    element->setOperator(std::move(op));
    if (field) plotweave::letStepsGoAfterPlainChange(*this);
    return element;
}

PWModelExcludeElement* PWModelExclude::addModelExcludeElement(std::string expression, std::string op) {
    // Tested before adding, since setExpression would refuse an empty text only once the bare
    // element was already in the list.
    if (!plotweave::isEntry(nullptr, expression)) return plotweave::refuseEntry<PWModelExcludeElement>(*this);
    PWModelExcludeElement* element = m_elements.add(this, nullptr);
    element->setExpression(std::move(expression));
    element->setOperator(std::move(op));
    return element;
}

int PWModelExclude::indexOfModelExcludeElement(const char* fieldName, const std::string& op) const {
    // An element without an operator is thus never found by name.
    if (op.empty()) return -1;
    return m_elements.find([&](const PWModelExcludeElement& element) {
        // Expression elements are skipped. For elements (room, =) and (room, &&), looking for
        // "ROOM" with "&&" gives 1.
        return element.getField() && pwEqualStringsCI(element.fieldName(), fieldName) &&
               element.attributes().withOperator == op;
    });
}

PWStatus PWModelExclude::setModelExclude(const PWModelExclude* source) {
    if (source) {
        // All columns are checked before copyFrom, which first clears the present elements. A null
        // source skips this block and is left to assign.
        const PWStatus status = plotweave::requireColumnsOf(*this, getModelTable(), source->m_elements.items());
        if (plotweave::failed(status)) return status;
        m_elements.copyFrom(source->m_elements, this);
    }
    return assign(source);
}

PWStatus PWModelExclude::cmdSetModelExclude(const PWModelExclude* definition, CMDList* commands) {
    if (auto status = plotweave::requireInModel(*this); plotweave::failed(status)) return status;
    if (definition) {
        // A definition with columns foreign to this table is refused before a command is made from
        // it.
        const PWStatus status = plotweave::requireOwnColumns(getModelTable(), *definition->getModelExcludeElements());
        if (plotweave::failed(status)) return status;
    }
    return plotweave::cmdSetAll<CMDSetModelExclude>(this, definition, commands);
}

PWModelExclude* PWModelExclude::copy() const {
    // The model is passed beside the table, as the constructor does not derive one from the other.
    auto twin = std::make_unique<PWModelExclude>(getModel(), nameText(), getModelTable());
    twin->setModelExclude(this);
    return twin.release();
}

void PWModelExclude::delModelExcludeElement(const PWModelExcludeElement* entry) {
    // An entry of another constraint gives -1, which requireListed refuses, so the deletion by
    // index runs only for an element in this list.
    const int position = m_elements.indexOf(entry);
    if (plotweave::succeeded(plotweave::requireListed(*this, position, PWModelObjectTypeExcludeElement)))
        delModelExcludeElement(position);
}
