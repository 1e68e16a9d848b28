#include "plotweave/model/constraint/Constraint.h"

#include <algorithm>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"

namespace plotweave {
namespace {

struct Kind {
    PWModelObjectType type;
    const char* word;
    PWStatus nullSource;
};

constexpr Kind kKinds[] = {
    {PWModelObjectTypeUnique, "unique", PWStatusModelUniqueError},
    {PWModelObjectTypeCheck, "check", PWStatusModelCheckError},
    {PWModelObjectTypeExclude, "exclude", PWStatusModelExcludeError},
    {PWModelObjectTypeRule, "rule", PWStatusModelRuleError},
    {PWModelObjectTypeTrigger, "trigger", PWStatusModelTriggerError},
};

const Kind& kindOf(const Constraint& constraint) {
    return *std::ranges::find(kKinds, constraint.getObjectType(), &Kind::type);
}

}  // namespace

Constraint::Constraint(PWModel* model, std::string name, PWModelObjectType type, PWModelObject* owner)
    : PWModelObject(model, std::move(name), type), m_owner(owner) {}

PWStatus Constraint::rename(const char* newName, const char*) {
    const std::string owner = m_owner ? m_owner->nameText() : std::string();
    const PWModel* model = m_owner ? getModel() : nullptr;
    if (auto status = rules::childName(model, getObjectType(), newName, owner, namingSchema(), this); failed(status)) {
        return fail(status, textOrEmpty(newName));
    }
    // No name is the empty one, as the creators give it: that is what a file holds for a nameless constraint.
    storeName(textOrEmpty(newName));
    return succeed();
}

PWModelTable* Constraint::getModelTable() const {
    const bool ofTable = m_owner && m_owner->getObjectType() == PWModelObjectTypeTable;
    return ofTable ? static_cast<PWModelTable*>(m_owner) : nullptr;
}

std::string Constraint::getModelDBSchemaName() const {
    return m_owner ? m_owner->getModelDBSchemaName() : std::string();
}

const PWModelObject* Constraint::rivalFor(const char* name) const {
    if (!getModel() || !m_owner) return nullptr;
    const std::string ownerSchema = getModelDBSchemaName();
    return findClash(*getModel(),
                     {getObjectType(), textOrEmpty(name), m_owner->nameText(), namingSchema(), this, &ownerSchema});
}

void Constraint::loadName(const std::string& name) {
    // Each is created before it loads: nameless, or where its kind must have a name under a derived one, which it
    // keeps for an empty stored name. Any number of constraints may be nameless.
    if (name.empty() && (!rules::mayBeNameless(getObjectType()) || (getName() && nameText().empty()))) return;
    // A name that another object holds, as a file written under other rules may have it, gets a number, as an index's
    // does, rather than being lost.
    if (!name.empty() && rivalFor(name.c_str())) {
        const PWModel& model = *getModel();
        const std::string ownerSchema = getModelDBSchemaName();
        const NameRequest request{getObjectType(), name, m_owner->nameText(), namingSchema(), this, &ownerSchema};
        setName(availableName(model, request, model.copySeparator()).c_str());
        return;
    }
    setName(name.c_str());
}

PWStatus Constraint::failForNullSource() const {
    return fail(kindOf(*this).nullSource);
}

PWStatus Constraint::failToSaveNameless() const {
    const std::string detail =
        std::string("model ") + kindOf(*this).word + " name cannot be null" + placeInSaveError(m_owner) + ".";
    return fail(PWStatusModelSaveError, detail.c_str());
}

std::string placeInSaveError(const PWModelObject* owner) {
    if (!owner || !owner->getName()) return {};
    const std::string schemaName = owner->getModelDBSchemaName();
    return " in table " + owner->nameText() + (schemaName.empty() ? "" : " of schema " + schemaName);
}

}  // namespace plotweave
