#include "plotweave/model/constraint/Constraint.h"

#include <algorithm>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"

namespace plotweave {
namespace {

struct Kind {
    PWModelObjectType type;
    const char* word;
    decltype(&PWModel::isAvailableCheckName) isAvailable;
    PWStatus nameTaken;
    PWStatus nullSource;
};

constexpr Kind kKinds[] = {
    {PWModelObjectTypeUnique, "unique", &PWModel::isAvailableUniqueName, PWStatusModelUniqueNameIsNotAvailable,
     PWStatusModelUniqueError},
    {PWModelObjectTypeCheck, "check", &PWModel::isAvailableCheckName, PWStatusModelCheckNameIsNotAvailable,
     PWStatusModelCheckError},
    {PWModelObjectTypeExclude, "exclude", &PWModel::isAvailableExcludeName, PWStatusModelExcludeNameIsNotAvailable,
     PWStatusModelExcludeError},
    {PWModelObjectTypeRule, "rule", &PWModel::isAvailableRuleName, PWStatusModelRuleAlreadyExist,
     PWStatusModelRuleError},
    {PWModelObjectTypeTrigger, "trigger", &PWModel::isAvailableTriggerName, PWStatusModelTriggerAlreadyExist,
     PWStatusModelTriggerError},
};

const Kind& kindOf(const Constraint& constraint) {
    return *std::ranges::find(kKinds, constraint.getObjectType(), &Kind::type);
}

}  // namespace

Constraint::Constraint(PWModel* model, std::string name, PWModelObjectType type, PWModelObject* owner)
    : PWModelObject(model, std::move(name), type), m_owner(owner) {}

PWStatus Constraint::rename(const char* newName, const char*) {
    if (rivalFor(newName)) return fail(kindOf(*this).nameTaken, textOrEmpty(newName));
    storeName(newName);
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
    PWModelObject* holder = nullptr;
    (getModel()->*kindOf(*this).isAvailable)(textOrEmpty(name), m_owner->nameText(), namingSchema(), &holder);
    return holder == this ? nullptr : holder;
}

void Constraint::loadName(const std::string& name) {
    // Any number of constraints may be nameless, and each is created so before it loads.
    if (name.empty() && getName() && nameText().empty()) return;
    // A name that another object holds, as a file written under other rules may have it, gets a number, as an index's
    // does, rather than being lost.
    if (!name.empty() && rivalFor(name.c_str())) {
        const PWModel& model = *getModel();
        const NameRequest request{getObjectType(), name, m_owner->nameText(), namingSchema(), this};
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
