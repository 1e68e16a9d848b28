/*
 * Keeps a table's key as an ordered list of borrowed columns, changed either directly or through
 * commands for the history. The cmd methods check the model and the columns before they build a
 * command; the plain setters change the list and have the table's boxes repainted. A column's
 * place in the list is its place in the key, so the commands for single columns carry a position.
 */
#include "plotweave/model/table/PWModelPrimaryKey.h"

#include <algorithm>
#include <memory>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/commands/ColumnCommands.h"
#include "plotweave/model/commands/TableCommands.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

void cmdMakeNotNull(PWModelField& field, CMDList* commands) {
    if (field.getNotNull()) return;
    // The change is made on a copy, which the command compares with the column itself. The copy is
    // freed on return, so it serves only during the call.
    const std::unique_ptr<PWModelField> required(field.copy());
    required->setNotNull(true);
    field.cmdSetModelField(required.get(), commands);
}

}  // namespace

PWModelPrimaryKey::PWModelPrimaryKey(PWModelTable* table, std::string name)
    : PWModelObject(table ? table->getModel() : nullptr, std::move(name), PWModelObjectTypePrimaryKey),
      m_table(table) {}

std::string PWModelPrimaryKey::getModelDBSchemaName() const {
    return m_table ? m_table->getModelDBSchemaName() : std::string();
}

PWStatus PWModelPrimaryKey::rename(const char* newName, const char* /*newSchemaName*/) {
    storeName(newName);
    return PWStatusSuccess;
}

int PWModelPrimaryKey::getFieldOrder(const PWModelField* field) const {
    const auto found = std::ranges::find(m_fields, field);
    return found == m_fields.end() ? -1 : static_cast<int>(found - m_fields.begin());
}

PWStatus PWModelPrimaryKey::setModelFieldPrimaryKey(PWModelField* field, int position, bool on) {
    // Any column may leave the key, but only the table's own may join it.
    if (!field || (on && !isEntryColumn(m_table, field))) return fail(PWStatusModelFieldNotExist);
    std::erase(m_fields, field);
    if (on) {
        // The position counts in the list without the column. In a key (a, b, c), moving a to 1
        // gives (b, a, c); moving it to 2 finds only two columns left and appends, giving (b, c,
        // a).
        const bool inside = position >= 0 && position < static_cast<int>(m_fields.size());
        m_fields.insert(inside ? m_fields.begin() + position : m_fields.end(), field);
    }
    if (m_table) m_table->invalidateSurfaceInAllDiagrams();
    return succeed();
}

PWStatus PWModelPrimaryKey::cmdSetModelFieldPrimaryKey(PWModelField* field, bool on, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (!m_table) return fail(PWStatusModelFieldNotExist);
    if (auto status = requireOwn(*m_table, field); failed(status)) return status;
    // Read before the change, because a column taken out has no position any more and its command
    // needs the old one.
    const int oldPosition = getFieldOrder(field);
    // A column already in the wanted state succeeds without a command, and its NOT NULL is left
    // alone.
    if (on == (oldPosition >= 0)) return succeed();
    setModelFieldPrimaryKey(field, oldPosition, on);

    PWModel* model = getModel();
    CommandCollector steps(model);
    cmdMakeNotNull(*field, steps.list());
    steps.add<CMDSetModelFieldPrimaryKey>(field, on ? getFieldOrder(field) : oldPosition, on);
    if (commands || !model) {
        steps.commitEach(commands);
    } else {
        // The key command was added last, so the step is described by it and not by the NOT NULL
        // change before it.
        steps.commit(nullptr, steps.list()->back()->getDescription());
        model->flushActiveDiagram();
    }
    return succeed();
}

PWStatus PWModelPrimaryKey::cmdSetModelFieldPrimaryKey(PWModelField* field, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdSetModelFieldPrimaryKey(field, getFieldOrder(field) < 0, commands);
}

PWStatus PWModelPrimaryKey::setModelPrimaryKey(const PWModelPrimaryKey* other) {
    if (!other) return fail(PWStatusModelPrimaryKeyError);
    if (auto status = requireColumnsOf(*this, m_table, other->m_fields); failed(status)) return status;
    setName(other->getName());
    m_attributes = other->m_attributes;
    // The comparison heeds order, so (a, b) against (b, a) counts as a change.
    if (m_fields != other->m_fields) {
        m_fields = other->m_fields;
        // A key made by copy points to the same table without being its key, so filling it
        // repaints nothing.
        if (m_table && m_table->getModelPrimaryKey() == this) m_table->invalidateSurfaceInAllDiagrams();
    }
    return succeed();
}

PWStatus PWModelPrimaryKey::cmdSetModelPrimaryKey(const PWModelPrimaryKey* other, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (other) {
        if (auto status = requireOwnColumns(m_table, other->m_fields); failed(status)) return status;
    }
    return cmdSetAll<CMDSetModelPrimaryKey>(this, other, commands);
}

PWModelPrimaryKey* PWModelPrimaryKey::copy() const {
    auto key = std::make_unique<PWModelPrimaryKey>(m_table, "");
    key->setModelPrimaryKey(this);
    return key.release();
}
