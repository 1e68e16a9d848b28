#include "plotweave/model/OwnObjects.h"

#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"

namespace plotweave {
namespace {

PWStatus refusalOf(PWModelObjectType kind) {
    switch (kind) {
        case PWModelObjectTypeTable: return PWStatusModelTableNotExist;
        case PWModelObjectTypeView: return PWStatusModelViewNotExist;
        case PWModelObjectTypeRelation: return PWStatusModelRelationNotExist;
        case PWModelObjectTypeDBSchema: return PWStatusModelDBSchemaNotExist;
        default: return PWStatusModelFieldNotExist;
    }
}

}  // namespace

PWStatus requireOwn(PWModel& model, const PWModelObject* object, PWModelObjectType kind) {
    const bool own = object && object->getObjectType() == kind && model.indexOfModelObject(object) >= 0;
    return own ? PWStatusSuccess : model.fail(refusalOf(kind));
}

PWStatus requireOwn(const PWModelTable& table, const PWModelField* field) {
    if (table.indexOfModelField(field) >= 0) return PWStatusSuccess;
    PWModel* model = table.getModel();
    return model ? model->fail(PWStatusModelFieldNotExist) : PWStatusModelFieldNotExist;
}

}  // namespace plotweave
