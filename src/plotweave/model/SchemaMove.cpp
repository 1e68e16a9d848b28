#include "plotweave/model/SchemaMove.h"

#include <algorithm>
#include <vector>

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {

std::string describeSchemaMove(const char* key, const PWModelObject& object, const PWModelDBSchema* oldSchema,
                               const PWModelDBSchema* newSchema) {
    const auto nameOf = [](const PWModelDBSchema* schema) { return schema ? schema->nameText().c_str() : "default"; };
    return object.getModel()->getLocalizedString(key, object.nameText().c_str(), nameOf(oldSchema), nameOf(newSchema));
}

void cmdUpdateViewsAfterMove(PWModelObject& object, const PWModelDBSchema* oldSchema, CMDList* commands) {
    PWModel& model = *object.getModel();
    const std::string oldSchemaName = oldSchema ? oldSchema->nameText() : std::string();
    model.cmdUpdateModelViewSchemas(&object, oldSchemaName, commands);

    std::vector<PWModelView*> readers = model.viewsReading(object.nameText(), oldSchemaName);
    for (PWModelView* view : model.viewsReading(object.nameText(), object.getModelDBSchemaName())) {
        if (std::ranges::find(readers, view) == readers.end()) readers.push_back(view);
    }
    for (PWModelView* view : readers) model.cmdUpdateDiagramViewRelations(view, commands);
}

PWStatus cmdDeleteSchemaIfEmpty(PWModelDBSchema* schema, CMDList* commands) {
    if (!schema || schema->getTableCount() > 0) return PWStatusSuccess;
    return schema->getModel()->cmdDeleteModelDBSchema(schema, commands);
}

bool clashesInSchema(const PWModelObject& object, const char* schemaName) {
    const PWModel& model = *object.getModel();
    const auto isOther = [&object](const PWModelObject* holder) { return holder && holder != &object; };
    return isOther(model.modelTableWithNameAndSchema(object.getName(), schemaName)) ||
           isOther(model.modelViewWithNameAndSchema(object.getName(), schemaName));
}

}  // namespace plotweave
