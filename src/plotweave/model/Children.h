#pragma once

#include <vector>

#include "plotweave/model/PWModelObject.h"

namespace plotweave {

/// A copy of the list of one kind that a table or view has, for code that treats all kinds alike. A table's
/// relations are those that it is the source of.
std::vector<PWModelObject*> childrenOf(PWModelObject& owner, PWModelObjectType kind);

}  // namespace plotweave
