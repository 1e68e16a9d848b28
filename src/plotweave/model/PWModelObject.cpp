#include "plotweave/model/PWModelObject.h"

#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/undo/PWUndoManager.h"

using namespace plotweave;

namespace {

constexpr auto kNoDatabaseType = static_cast<DatabaseType>(-1);

/// MySQL keeps these as files, so the server's file system decides about their letter case.
bool isStoredAsFile(PWModelObjectType kind) {
    return kind == PWModelObjectTypeTable || kind == PWModelObjectTypeDBSchema || kind == PWModelObjectTypeView ||
           kind == PWModelObjectTypeTrigger;
}

}  // namespace

PWModelObject::PWModelObject(PWModel* model, std::string name, PWModelObjectType type)
    : m_objectType(type), m_name(std::move(name)), m_model(model) {}

PWModelObject::~PWModelObject() = default;

const std::string& PWModelObject::nameText() const {
    static const std::string none;
    return m_name ? *m_name : none;
}

DatabaseType PWModelObject::getDatabaseType() const {
    return m_model ? m_model->getDatabaseType() : kNoDatabaseType;
}

bool plotweave::isCaseSensitiveName(const PWModel* model, PWModelObjectType kind) {
    if (!model) return false;
    if (model->getForceCaseSensitive()) return true;
    if (model->getModelLevel() != PWModelLevelPhysical) return false;
    switch (model->getDatabaseType()) {
        case DatabaseTypePostgreSQL: return true;
        case DatabaseTypeOracle: return kind != PWModelObjectTypeRelation;
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB:
            return isStoredAsFile(kind) && model->getModelCaseSensitivity() == PWModelCaseSensitive;
        default: return false;
    }
}

bool PWModelObject::getIsCaseSensitive() const {
    return isCaseSensitiveName(m_model, m_objectType);
}

bool PWModelObject::hasName(const char* name) const {
    const TextView wanted(name);
    const TextView own(m_name);
    return wanted.size() == own.size() && pwEqualStrings(wanted, own, getIsCaseSensitive());
}

PWStatus PWModelObject::restoreName(const char* name, bool /*shared*/) {
    return rename(name, getModelDBSchemaName().c_str());
}

PWStatus PWModelObject::putBackName(const char* name, bool shared) {
    if (!shared && !pwEmptyString(name)) return renameInPlace(name, getModelDBSchemaName().c_str());
    storeName(name);
    nameDidChange();
    return succeed();
}

PWStatus PWModelObject::changeComment(const char* comment) {
    m_comment = optionalText(comment);
    notifyPropertiesChange();
    return PWStatusSuccess;
}

void PWModelObject::storeName(const char* name) {
    OptionalText copy = optionalText(name);
    const bool changed = copy != m_name;
    ModelIndex* index = m_model ? &ModelIndex::of(*m_model) : nullptr;
    if (index) index->willRename(*this);
    // The entry that the index remembers is that of the old name.
    m_nameEntry = nullptr;
    m_name = std::move(copy);
    if (index) index->didRename(*this);
    // A step recorded before a rename that no step makes could bring back the name given up, now another's: that of a
    // schema, table, view or relation of the model, or of a child that such a table or view lists. A key, which no
    // list holds, has a name that no rule asks.
    const auto named = [this] { return ModelIndex::holds(*this) || (m_container && ModelIndex::holds(*m_container)); };
    if (changed && index && named()) m_model->getUndoManager()->forgetStepsAfterPlainChange();
}

PWStatus PWModelObject::succeed() const {
    return m_model ? m_model->succeed() : PWStatusSuccess;
}

PWStatus PWModelObject::fail(PWStatus status, const char* argument) const {
    return m_model ? m_model->fail(status, argument) : status;
}

bool PWModelObject::isInModel() const {
    const PWModelObject* outermost = this;
    if (m_objectType == PWModelObjectTypePrimaryKey) {
        const PWModelTable* table = static_cast<const PWModelPrimaryKey*>(this)->getModelTable();
        if (!table || table->getModelPrimaryKey() != this) return false;
        outermost = table;
    }
    while (outermost->m_container) outermost = outermost->m_container;
    // The index holds exactly what the registries hold, and a registry takes only its model's objects.
    switch (outermost->m_objectType) {
        case PWModelObjectTypeTable:
        case PWModelObjectTypeView:
        case PWModelObjectTypeRelation:
        case PWModelObjectTypeDBSchema: return outermost->m_indexed;
        default: return false;
    }
}

void PWModelObject::didJoin(PWModelObject& container) {
    m_container = &container;
    container.childDidJoin(*this);
    if (m_model && ModelIndex::holds(container)) ModelIndex::of(*m_model).add(*this);
}

void PWModelObject::didLeave() {
    if (ModelIndex::holds(*this)) ModelIndex::of(*m_model).remove(*this);
    if (m_container) m_container->childDidLeave(*this);
    m_container = nullptr;
}
