#pragma once

// Reading the lists of children that a table's or view's record holds.

#include <optional>
#include <string>
#include <vector>

#include "plotweave/base/PWStatus.h"
#include "plotweave/base/Records.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"

namespace plotweave {

/// Makes a child of `owner` for each entry and lets the child read it, which names the child as far as its kind allows
/// (`Constraint::loadName`). A child of a kind that may be nameless is made so. A rule or trigger is made under its
/// stored name where `rules::childName` takes it, else under a new one's name that no entry of the list holds, which
/// it keeps where the stored name is empty: earlier versions' plain builders made such rules and triggers.
template <class Owner, class Child, class Record>
void loadChildren(Owner& owner, PWStatus (Owner::*create)(Child**, const char*), PWModelObjectType kind,
                  const google::protobuf::RepeatedPtrField<Record>& records) {
    std::optional<NewChildNames> newNames;
    for (const Record& record : records) {
        std::string name;
        if (!rules::mayBeNameless(kind)) {
            // The name is read up to its first zero byte, as a rename reads it.
            name = record.name().c_str();
            const std::string schema = owner.getModelDBSchemaName();
            if (failed(rules::childName(owner.getModel(), kind, name.c_str(), owner.nameText(), schema, nullptr))) {
                if (!newNames) {
                    std::vector<std::string> held;
                    for (const Record& entry : records) held.push_back(entry.name());
                    newNames.emplace(*owner.getModel(), kind, std::move(held));
                }
                name = newNames->next(owner.nameText(), schema);
            }
        }
        Child* child = nullptr;
        if (succeeded((owner.*create)(&child, rules::mayBeNameless(kind) ? nullptr : name.c_str()))) {
            child->load(&record);
        }
    }
}

}  // namespace plotweave
