#pragma once

class PWModelObject;

namespace plotweave {

/// After a plain change to `object`, one that no step records, that names what a step recorded before could take out,
/// or takes a name that such a step could put back (a child or an entry added, for one): the history of the model that
/// holds `object` lets its steps go, unless a step makes the change. Nothing for an object that no model holds.
void letStepsGoAfterPlainChange(const PWModelObject& object);

}  // namespace plotweave
