#pragma once

#include <ranges>
#include <type_traits>
#include <vector>

#include "plotweave/base/PWStatus.h"
#include "plotweave/base/PWTypes.h"

class PWModel;
class PWModelField;
class PWModelObject;
class PWModelTable;

// A command takes the objects that it is handed to change or to work from only from their owner. Another model's
// object, one that a step has taken out, and null are refused with their kind's "does not exist", recorded as the
// last status, before anything is changed.

namespace plotweave {

/// Success, not recorded, when `object` is in the model's registries as one of `kind`: a table, view, relation or
/// schema. Otherwise the refusal.
PWStatus requireOwn(PWModel& model, const PWModelObject* object, PWModelObjectType kind);
/// The same for a column in the table's list.
PWStatus requireOwn(const PWModelTable& table, const PWModelField* field);

/// The same for every column of a key's list, or named by an index's or constraint's entries, that `table` is to hold.
/// An entry of an expression names none. A definition of no table holds any.
template <class Entries>
PWStatus requireOwnColumns(const PWModelTable* table, const Entries& entries) {
    using Entry = std::remove_pointer_t<std::ranges::range_value_t<Entries>>;
    if (!table) return PWStatusSuccess;
    for (const Entry* entry : entries) {
        if constexpr (std::is_same_v<Entry, PWModelField>) {
            if (auto status = requireOwn(*table, entry); failed(status)) return status;
        } else if (entry->getField()) {
            if (auto status = requireOwn(*table, entry->getField()); failed(status)) return status;
        }
    }
    return PWStatusSuccess;
}

}  // namespace plotweave
