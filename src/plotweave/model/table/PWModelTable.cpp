#include "plotweave/model/table/PWModelTable.h"

#include <cstddef>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/Renaming.h"
#include "plotweave/model/SchemaMove.h"
#include "plotweave/model/table/TableChildren.h"
#include "plotweave/model/view/ViewConnectors.h"

using namespace plotweave;

PWModelTable::PWModelTable(PWModel* model, std::string name)
    : PWModelObject(model, std::move(name), PWModelObjectTypeTable),
      m_indexes(this),
      m_fields(this),
      m_uniques(this),
      m_checks(this),
      m_excludes(this),
      m_rules(this),
      m_triggers(this),
      m_primaryKey(std::make_unique<PWModelPrimaryKey>(this, "")) {
    // What the index reads begins right behind the object's own fields and ends within two lines of them. The class is
    // not of standard layout, which GCC and Clang lay out as written all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(PWModelTable, m_schema) == sizeof(PWModelObject));
    static_assert(offsetof(PWModelTable, m_indexes) + sizeof(m_indexes) <= sizeof(PWModelObject) + 128);
#pragma GCC diagnostic pop
}

PWModelTable::~PWModelTable() = default;

namespace {

/// Where `m_childCounts` counts a kind, or -1 for one that it does not count.
int countedAt(PWModelObjectType kind) {
    switch (kind) {
        case PWModelObjectTypeIndex: return 0;
        case PWModelObjectTypeUnique: return 1;
        case PWModelObjectTypeCheck: return 2;
        case PWModelObjectTypeExclude: return 3;
        case PWModelObjectTypeTrigger: return 4;
        default: return -1;
    }
}

}  // namespace

void PWModelTable::childDidJoin(const PWModelObject& child) {
    if (const int at = countedAt(child.getObjectType()); at >= 0) ++m_childCounts[at];
}

void PWModelTable::childDidLeave(const PWModelObject& child) {
    if (const int at = countedAt(child.getObjectType()); at >= 0) --m_childCounts[at];
}

bool PWModelTable::holdsChildOf(PWModelObjectType kind) const {
    // A kind not counted is looked for, which costs a read rather than a name left filed.
    const int at = countedAt(kind);
    return at < 0 || m_childCounts[at] > 0;
}

PWStatus PWModelTable::rename(const char* newName, const char* schemaName) {
    return RegistryRename::rename(*this, newName, schemaName);
}

PWStatus PWModelTable::renameInPlace(const char* newName, const char* schemaName) {
    return RegistryRename::inPlace(*this, newName, schemaName);
}

void PWModelTable::nameDidChange() {
    invalidateSurfaceInAllDiagrams();
    getModel()->notifyObjectListChanged({.kind = PWUpdateTableRenamed, .parent = this});
    notifySelectedBoxChanged();
}

void PWModelTable::setAllSyncStatus(PWModelSyncStatus status) {
    setSyncStatus(status);
    const auto mark = [status](const auto& objects) {
        for (PWModelObject* object : objects) object->setAllSyncStatus(status);
    };
    mark(m_fields);
    mark(m_indexes);
    mark(m_uniques);
    mark(m_checks);
    mark(m_excludes);
    mark(m_rules);
    mark(m_triggers);
    m_primaryKey->setAllSyncStatus(status);
    mark(getModel()->relationsFrom(this));
}

std::string PWModelTable::getModelDBSchemaName() const {
    return m_schema ? m_schema->nameText() : std::string();
}

PWStatus PWModelTable::setModelDBSchema(PWModelDBSchema* schema) {
    return setSchemaOf(*this, schema);
}

PWStatus PWModelTable::storeModelDBSchema(PWModelDBSchema* schema) {
    if (auto status = requireOwnReference(*this, schema, PWModelObjectTypeDBSchema, /*mayBeNull=*/true);
        failed(status)) {
        return status;
    }
    linkModelDBSchema(schema);
    return PWStatusSuccess;
}

void PWModelTable::linkModelDBSchema(PWModelDBSchema* schema) {
    // The schema counts what the model holds in it; the index counts an object in as it enters and out as it leaves.
    if (ModelIndex::holds(*this)) {
        if (m_schema) m_schema->decTableCount();
        if (schema) schema->incTableCount();
    }
    m_schema = schema;
    if (getModel()) ModelIndex::of(*getModel()).didMove(*this);
    nameDidChange();  // The schema is part of the name that boxes and the host show.
}

bool PWModelTable::sameModelDBSchema(const PWModelTable* other) const {
    if (!other) return false;
    if (m_schema && other->m_schema) return other->m_schema->hasName(m_schema->getName());
    return getModelDBSchemaName() == other->getModelDBSchemaName();
}

std::string PWModelTable::formatDBSchemaIdent(bool qualify) const {
    return formatParentIdent(getModelDBSchemaName(), qualify);
}
