/*
 * Changes an index in memory: its name, its schema, its entries, or all but the name at once from
 * another index. A new name or schema is first tested against the names in the schema concerned
 * and stored only if it is free, and a change of schema is then passed on to the model's register
 * of names. `store` is the shared core of taking over another index: `setModelIndex` adds the
 * notice to the table, while `copy` uses it alone. `cmdSetModelIndex` makes the same kind of
 * change as an undoable step, after checks of its own.
 */
#include "plotweave/model/table/PWModelIndex.h"

#include <algorithm>
#include <memory>

#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PlainChanges.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/commands/TableCommands.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

// Given a table, the index takes the table's model and ignores `model`, so the two cannot
// disagree.
PWModelIndex::PWModelIndex(PWModel* model, std::string name, PWModelTable* table)
    : PWModelObject(table ? table->getModel() : model, std::move(name), PWModelObjectTypeIndex),
      m_table(table),
      m_entries(this) {}

std::string PWModelIndex::getModelDBSchemaName() const {
    return m_table ? m_table->getModelDBSchemaName() : std::string();
}

std::string PWModelIndex::ownerName() const {
    return m_table ? m_table->nameText() : std::string();
}

std::string PWModelIndex::namespaceName() const {
    return m_attributes.schema.empty() ? getModelDBSchemaName() : m_attributes.schema;
}

PWStatus PWModelIndex::rename(const char* newName, const char* /*newSchemaName*/) {
    // Tested before anything is stored, so a refused name leaves the old one in place.
    if (auto status = rules::childName(getModel(), getObjectType(), newName, ownerName(), namespaceName(), this);
        failed(status)) {
        return fail(status, textOrEmpty(newName));
    }
    // No name is the empty one, as `PWModelTable::createModelIndex` gives it: that is what a file holds for it.
    storeName(textOrEmpty(newName));
    return succeed();
}

void PWModelIndex::setSchema(std::string text) {
    // Has to come before the assignment, since the check is handed the present schema together
    // with the new one.
    if (auto status = requireNameFreeIn(text); failed(status)) {
        fail(status, nameText().c_str());
        return;
    }
    m_attributes.schema = std::move(text);
    schemaDidChange();
}

PWStatus PWModelIndex::requireNameFreeIn(const std::string& schema) const {
    return rules::childNameInSchema(*this, ownerName(), m_attributes.schema, schema);
}

void PWModelIndex::schemaDidChange() {
    // An index that the register does not hold has no filing to move and is passed over.
    if (ModelIndex::holds(*this)) ModelIndex::of(*getModel()).didMove(*this);
}

bool PWModelIndex::isFoundIndexField(const char* name) const {
    return std::ranges::any_of(m_entries, [name](const PWModelIndexField* entry) {
        // An entry made of an expression has no column and never matches, even if its text
        // mentions the name.
        return entry->getField() && entry->getField()->hasName(name);
    });
}

PWModelIndexField* PWModelIndex::addModelIndexField(PWModelField* field, PWModelFieldOrder order, int subpart,
                                                    std::string collation, PWModelIndexFieldNullsOrder nullsOrder) {
    if (!isEntryColumn(m_table, field)) return refuseEntry<PWModelIndexField>(*this);
    PWModelIndexField* entry = appendModelIndexField(field, order, subpart, std::move(collation), nullsOrder);
    if (field) letStepsGoAfterPlainChange(*this);
    return entry;
}

// Tests nothing itself: both public overloads do so first. `field` is null for an expression,
// whose text the caller sets afterwards. The list owns the entry, and the pointer returned is only
// borrowed.
PWModelIndexField* PWModelIndex::appendModelIndexField(PWModelField* field, PWModelFieldOrder order, int subpart,
                                                       std::string collation, PWModelIndexFieldNullsOrder nullsOrder) {
    PWModelIndexField* entry = m_entries.append(std::make_unique<PWModelIndexField>(this));
    if (field) entry->setField(field);
    entry->setOrder(order);
    entry->setSubpart(subpart);
    entry->setCollation(std::move(collation));
    entry->setNullsOrder(nullsOrder);
    return entry;
}

PWModelIndexField* PWModelIndex::addModelIndexField(std::string expression, PWModelFieldOrder order, int subpart,
                                                    std::string collation, PWModelIndexFieldNullsOrder nullsOrder) {
    if (!isEntry(nullptr, expression)) return refuseEntry<PWModelIndexField>(*this);
    PWModelIndexField* entry = appendModelIndexField(nullptr, order, subpart, std::move(collation), nullsOrder);
    entry->setFieldExpr(std::move(expression));
    return entry;
}

void PWModelIndex::delModelIndexField(PWModelIndexField* entry) {
    const int position = indexOfModelIndexField(entry);
    // An entry that is not in the list has the position -1, which `requireListed` refuses before
    // anything is deleted.
    if (succeeded(requireListed(*this, position, PWModelObjectTypeIndexField))) delModelIndexField(position);
}

std::string plotweave::indexLabel(const PWModelIndex& index) {
    const PWModelTable* table = index.getModelTable();
    // An index "ix_a" on the table "orders" is labelled "ix_a", and one without a name "orders".
    // Without a table either, the label is empty.
    return !index.nameText().empty() || !table ? index.nameText() : table->nameText();
}

PWStatus PWModelIndex::setModelIndex(const PWModelIndex* source) {
    if (!source) return fail(PWStatusModelIndexError, indexLabel(*this).c_str());
    if (auto status = store(*source); failed(status)) return status;
    if (m_table) m_table->indexesDidChange();
    return PWStatusSuccess;
}

PWStatus PWModelIndex::store(const PWModelIndex& source) {
    // Both checks come before the first change, so a refusal leaves the index as it was.
    if (auto status = requireColumnsOf(*this, m_table, source.m_entries.items()); failed(status)) return status;
    if (auto status = requireNameFreeIn(source.m_attributes.schema); failed(status)) {
        return fail(status, nameText().c_str());
    }
    // Given itself as the source, the index would clear the very entries that it is about to copy.
    if (&source != this) {
        setComment(source.getComment());
        // Compared before the attributes are overwritten, as afterwards the two schemas would
        // always be equal.
        const bool moves = source.m_attributes.schema != m_attributes.schema;
        m_attributes = source.m_attributes;
        m_entries.clear();
        for (const PWModelIndexField* entry : source.m_entries) {
            // Each entry is copied with this index as its owner, so none still refers to the
            // source.
            m_entries.append(std::unique_ptr<PWModelIndexField>(entry->copy(this)));
        }
        if (moves) schemaDidChange();
    }
    return succeed();
}

PWStatus PWModelIndex::cmdSetModelIndex(const PWModelIndex* source, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // The columns are checked before a command is made. A null source skips this check and is
    // passed on to `cmdSetAll`.
    if (source) {
        if (auto status = requireOwnColumns(m_table, *source->getModelIndexFields()); failed(status)) return status;
    }
    return cmdSetAll<CMDSetModelIndex>(this, source, commands);
}

PWModelIndex* PWModelIndex::copy() const {
    // The name goes in through the constructor, because `rename` would test it against the
    // original's. The table is handed over as well, since `store` checks the columns against it.
    auto index = std::make_unique<PWModelIndex>(getModel(), nameText(), m_table);
    // The copy is none of the table's indexes, whose columns' marks it leaves alone.
    index->store(*this);
    return index.release();
}
