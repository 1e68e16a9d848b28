/*
 * Keeps a column's name, attributes and texts, and turns to its table for what the column does not
 * hold: its place in the primary key, the count of its index marks and the redrawing of its boxes.
 * Name and number rules are asked before a value is stored, so a refused value changes nothing.
 * Copies share the rarely used texts until one of them sets a different text.
 */
#include "plotweave/model/column/PWModelField.h"

#include <algorithm>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/Ranges.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

// The name is stored unchecked, which lets copy() build a column with the empty name.
PWModelField::PWModelField(PWModelTable* table, std::string name)
    : PWModelObject(table ? table->getModel() : nullptr, std::move(name), PWModelObjectTypeField), m_table(table) {}

std::string PWModelField::getModelDBSchemaName() const {
    return m_table ? m_table->getModelDBSchemaName() : std::string();
}

PWStatus PWModelField::rename(const char* newName, const char* /*newSchemaName*/) {
    // setName makes the same check for a column in a table but gives only false; this one records
    // the status.
    if (auto status = rules::columnName(m_table, newName, this); failed(status)) return fail(status, newName);
    setName(newName);
    return succeed();
}

bool PWModelField::setName(const char* name) {
    if (m_table && failed(rules::columnName(m_table, name, this))) return false;
    storeName(name);
    redraw();
    return true;
}

PWStatus PWModelField::setModelField(const PWModelField* from) {
    if (!from) return fail(PWStatusModelFieldError);
    if (from != this) {
        changeComment(from->getComment());
        m_attributes = from->m_attributes;
        // Copies the pointer, not the texts. That holds because setText puts a new set in place
        // and never edits the shared one.
        m_texts = from->m_texts;
        // A column is saved with its type: a definition of none gives it the empty one, as a change of type to none
        // does.
        if (!m_attributes.type) m_attributes.type.emplace();
    }
    redraw();
    return succeed();
}

void PWModelField::setLength(int value) {
    if (auto status = rules::columnLength(value); failed(status)) {
        fail(status);
        return;
    }
    m_attributes.length = value;
}

void PWModelField::setDecimal(int value) {
    if (auto status = rules::columnDecimal(value); failed(status)) {
        fail(status);
        return;
    }
    m_attributes.decimal = value;
}

PWModelField* PWModelField::copy() const {
    auto field = std::make_unique<PWModelField>(m_table, "");
    field->setModelField(this);
    return field.release();
}

const ColumnTexts& PWModelField::texts() const {
    // One empty set serves every column without texts, so getters can return references and
    // pointers into it.
    static const ColumnTexts kNone;
    return m_texts ? *m_texts : kNone;
}

int PWModelField::getPrimaryKey() const {
    return m_table ? m_table->getModelPrimaryKey()->getFieldOrder(this) : -1;
}

PWStatus PWModelField::setPrimaryKey(int position) {
    return setModelFieldPrimaryKey(position, position >= 0);
}

PWStatus PWModelField::setModelFieldPrimaryKey(int position, bool on) {
    if (!m_table) return PWStatusModelPrimaryKeyError;
    return m_table->getModelPrimaryKey()->setModelFieldPrimaryKey(this, position, on);
}

PWStatus PWModelField::setModelFieldPrimaryKey(bool on) {
    // A column outside the key passes -1 here, a position outside the key, and so is appended.
    return setModelFieldPrimaryKey(getPrimaryKey(), on);
}

bool PWModelField::isForeignKey() const {
    if (!getModel()) return false;
    return std::ranges::any_of(getModel()->relationsFrom(m_table), [this](const PWModelRelation* relation) {
        return contains(*relation->getSourceFields(), this);
    });
}

int PWModelField::getContainInIndex() const {
    // The table may still owe a count after index changes, so it must run before the mask is read.
    if (m_table) m_table->countIndexMarks();
    return m_indexMask;
}

void PWModelField::setContainInIndex(int mask) {
    // A count that is due must not overwrite the mask given.
    if (m_table) m_table->countIndexMarks();
    m_indexMask = mask;
}

void PWModelField::redraw() const {
    if (m_table) m_table->invalidateSurfaceInAllDiagrams();
}
