/*
 * Gives the children of a table or view as plain model objects, by picking the owner's typed list
 * for the kind and copying its pointers into a vector. A kind that the owner does not have gives
 * an empty vector.
 */
#include "plotweave/model/Children.h"

#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {
namespace {

template <class List>
std::vector<PWModelObject*> asObjects(const List* children) {
    // The range constructor converts each pointer to the base type. The vector is separate from
    // the owner's list, so a caller can go on through it while that list is reordered.
    return {children->begin(), children->end()};
}

}  // namespace

std::vector<PWModelObject*> childrenOf(PWModelObject& owner, PWModelObjectType kind) {
    if (owner.getObjectType() == PWModelObjectTypeView) {
        if (kind != PWModelObjectTypeRule) return {};
        return asObjects(static_cast<PWModelView&>(owner).getRules());
    }
    // The cast is unchecked: an owner that is not a view has to be a table.
    auto& table = static_cast<PWModelTable&>(owner);
    switch (kind) {
        case PWModelObjectTypeField: return asObjects(table.getFields());
        case PWModelObjectTypeIndex: return asObjects(table.getIndexes());
        case PWModelObjectTypeUnique: return asObjects(table.getUniques());
        case PWModelObjectTypeCheck: return asObjects(table.getChecks());
        case PWModelObjectTypeExclude: return asObjects(table.getExcludes());
        case PWModelObjectTypeRule: return asObjects(table.getRules());
        case PWModelObjectTypeTrigger: return asObjects(table.getTriggers());
        // The table does not hold these itself; its model looks them up, so the table must belong
        // to one.
        case PWModelObjectTypeRelation: return asObjects(&table.getModel()->relationsFrom(&table));
        default: return {};
    }
}

}  // namespace plotweave
