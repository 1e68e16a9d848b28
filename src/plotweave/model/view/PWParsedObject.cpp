#include "plotweave/model/view/PWParsedObject.h"

namespace {

const PWParsedObject::Part& noPart() {
    static const PWParsedObject::Part none{{}, {}, -1, -1, {}};
    return none;
}

}  // namespace

std::string PWParsedObject::toString() const {
    std::string text = m_expression.text;
    if (text.empty()) {
        for (const Part* parent : {&m_parent0, &m_parent1, &m_parent2}) {
            if (!parent->written.empty()) text += parent->written + ".";
        }
        text += m_name.written;
    }
    if (!m_alias.written.empty()) text += " AS " + m_alias.written;
    return text;
}

bool PWParsedObject::compareParsedObject(const PWParsedObject* a, const PWParsedObject* b) {
    const auto start = [](const PWParsedObject* object) {
        return object->m_expression.text.empty() ? object->m_name.start : object->m_expression.start;
    };
    return start(a) < start(b);
}

void PWParsedObject::setWholeParent0(std::string text, std::string written, int start, int length, std::string quote) {
    m_parent0 = {std::move(text), std::move(written), start, length, std::move(quote)};
}

void PWParsedObject::setWholeParent1(std::string text, std::string written, int start, int length, std::string quote) {
    m_parent1 = {std::move(text), std::move(written), start, length, std::move(quote)};
}

void PWParsedObject::setWholeParent2(std::string text, std::string written, int start, int length, std::string quote) {
    m_parent2 = {std::move(text), std::move(written), start, length, std::move(quote)};
}

void PWParsedObject::setWholeName(std::string text, std::string written, int start, int length, std::string quote,
                                  bool isObjectName) {
    m_name = {std::move(text), std::move(written), start, length, std::move(quote)};
    m_isObjectName = isObjectName;
}

void PWParsedObject::setWholeAlias(std::string text, std::string written, int start, int length, std::string quote) {
    m_alias = {std::move(text), std::move(written), start, length, std::move(quote)};
}

int PWParsedObject::qualifiersStart() const {
    for (const int start : {m_unrecordedQualifierStart, m_parent0.start, m_parent1.start}) {
        if (start >= 0) return start;
    }
    return m_parent2.start;
}

const PWParsedObject::Part& PWParsedObject::schemaPart() const {
    if (m_type == PWParsedObjectTypeField) return m_parent1;
    return m_type == PWParsedObjectTypeTable ? m_parent2 : noPart();
}

const PWParsedObject::Part& PWParsedObject::tablePart() const {
    if (m_type == PWParsedObjectTypeField) return m_parent2;
    return m_type == PWParsedObjectTypeTable ? m_name : noPart();
}

const PWParsedObject::Part& PWParsedObject::fieldPart() const {
    return m_type == PWParsedObjectTypeField ? m_name : noPart();
}
