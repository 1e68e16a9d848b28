#pragma once

#include <string>

#include "plotweave/base/PWStatus.h"
#include "plotweave/base/Records.h"

class PWModel;
class PWModelRelation;
class PWModelTable;
class PWModelView;

// Reading the objects of a model record into a model, as `load` reads a file and a paste the clipboard, so that both
// ask the same rules and refuse alike.

namespace plotweave {

/// The record's settings that their setters would refuse, or success.
PWStatus settingsRefusal(const GModel& record);

/// Makes a table, view or relation named `name` and reads `entry` into it. One that its reading or its name refuses
/// leaves the model again with all that came with it, the refusal is the last status, and `*object` is null. A
/// relation finds its tables by the names in `entry`.
PWStatus readModelObject(PWModel& model, std::string name, const GModelTable& entry, PWModelTable** object);
PWStatus readModelObject(PWModel& model, std::string name, const GModelView& entry, PWModelView** object);
PWStatus readModelObject(PWModel& model, std::string name, const GModelRelation& entry, PWModelRelation** object);

}  // namespace plotweave
