#pragma once

// Everything that a table holds or that starts from it, for sources that visit it all.

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
