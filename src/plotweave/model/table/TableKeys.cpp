// What a table tells about its primary, unique and foreign keys.

#include <algorithm>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/commands/ColumnCommands.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

// The key object is used without a null test, here and in the methods below, so a table must have
// one even when no column is in its key. Whether there is a key in effect is what
// hasPrimaryKeyConstraint tells.
const char* PWModelTable::getModelPrimaryKeyName() const {
    return m_primaryKey->getName();
}

// Records no undo step; cmdSetPrimaryKeyName is the variant that takes a command list.
PWStatus PWModelTable::setModelPrimaryKeyName(const char* name) {
    return m_primaryKey->setName(name);
}

PWStatus PWModelTable::cmdSetPrimaryKeyName(const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return m_primaryKey->cmdRename(name, nullptr, commands);
}

// A key column counts only while it is also in the table's column list. An empty key gives false,
// and so does a key whose columns have all left that list.
bool PWModelTable::hasPrimaryKeyConstraint() const {
    return std::ranges::any_of(*m_primaryKey->getModelFields(),
                               [this](const PWModelField* field) { return indexOfModelField(field) >= 0; });
}

bool PWModelTable::isOneOfPrimaryKey(const PWModelField* field) const {
    return m_primaryKey->getFieldOrder(field) >= 0 && indexOfModelField(field) >= 0;
}

// Compares membership and count, not order. For a key of a and b, the list b, a passes, a alone
// fails on size, and a, c fails on c. A null list gives false, but an empty list matches an empty
// key. Callers should pass each column once, since the size stands for completeness.
bool PWModelTable::isCompletePrimaryKey(const std::vector<PWModelField*>* fields) const {
    return fields && fields->size() == m_primaryKey->getModelFields()->size() &&
           std::ranges::all_of(*fields,
                               [this](const PWModelField* field) { return m_primaryKey->getFieldOrder(field) >= 0; });
}

// Takes the column out of the key. A column that is not in the key is left alone and still gives
// success.
PWStatus PWModelTable::reorderModelFieldPrimaryKey(PWModelField* field, CMDList* commands) {
    // The column that a step is deleting has left the list already, and the table keeps it; taking it out of the key
    // keeps nothing of it.
    if (!field || field->getModelTable() != this) return fail(PWStatusModelFieldNotExist);
    // The place is kept from before the removal because the command needs it. With a null command
    // list the key changes without a step.
    if (const int position = m_primaryKey->getFieldOrder(field); position >= 0) {
        m_primaryKey->setModelFieldPrimaryKey(field, position, false);
        if (commands) record<CMDSetModelFieldPrimaryKey>(getModel(), commands, field, position, false);
    }
    return succeed();
}

// A unique index counts as much as a unique constraint; the primary key is not looked at.
bool PWModelTable::hasUniqueConstraint() const {
    return !m_uniques.empty() || std::ranges::any_of(m_indexes, &PWModelIndex::isUnique);
}

// Replaces what `out` held, and a column covered by several uniques appears once because the
// result is a set.
void PWModelTable::getUniqueModelFields(std::set<PWModelField*>& out) const {
    out.clear();
    for (const PWModelIndex* index : m_indexes) {
        if (!index->isUnique()) continue;
        for (const PWModelIndexField* entry : *index->getModelIndexFields()) {
            // An index entry may have no column, and a null must not get into the set.
            if (entry->getField()) out.insert(entry->getField());
        }
    }
    for (const PWModelUnique* unique : m_uniques) {
        for (const PWModelUniqueField* entry : *unique->getModelUniqueFields()) out.insert(entry->getField());
    }
}

// Appends to `out` without clearing it. The relations are held by the model, so this method and
// the relation lookups below need a table that is in one.
void PWModelTable::getModelRelations(std::vector<PWModelRelation*>& out) const {
    const auto& relations = getModel()->relationsFrom(this);
    out.insert(out.end(), relations.begin(), relations.end());
}

int PWModelTable::numberOfModelRelations() const {
    return static_cast<int>(getModel()->relationsFrom(this).size());
}

PWModelRelation* PWModelTable::modelRelationAtIndex(int position) const {
    return position >= 0 && position < numberOfModelRelations() ? getModel()->relationsFrom(this)[position] : nullptr;
}

PWModelRelation* PWModelTable::modelRelationWithName(const char* name) const {
    for (PWModelRelation* relation : getModel()->relationsFrom(this)) {
        if (relation->hasName(name)) return relation;
    }
    return nullptr;
}

// Gives -1 for a relation that does not start from this table.
int PWModelTable::indexOfModelRelation(const PWModelRelation* relation) const {
    const auto& relations = getModel()->relationsFrom(this);
    const auto found = std::ranges::find(relations, relation);
    return found == relations.end() ? -1 : static_cast<int>(found - relations.begin());
}

// Asks the columns rather than the model's list of relations; one foreign key column is enough.
bool PWModelTable::isDependent() const {
    return std::ranges::any_of(m_fields, &PWModelField::isForeignKey);
}
