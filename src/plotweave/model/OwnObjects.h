#pragma once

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

}  // namespace plotweave
