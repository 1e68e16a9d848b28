#include "plotweave/base/PWStatus.h"

namespace plotweave {

const char* statusKey(PWStatus status) {
    switch (status) {
        case PWStatusCairoCreateError: return "PWCairoCreateError";
        case PWStatusFileAccessError: return "PWFileAccessError";
        case PWStatusModelInvalidFileFormat: return "PWModelInvalidFileFormat";
        case PWStatusMacroAlreadyStarted: return "PWMacroAlreadyStarted";
        case PWStatusModelSaveError: return "PWModelSaveError";
        case PWStatusObjectsOutsideDiagram: return "PWObjectsOutsideDiagram";
        case PWStatusPaperMarginsTooLarge: return "PWPaperMarginsTooLarge";
        case PWStatusDiagramDimensionOutOfBound: return "PWDiagramDimensionOutOfBound";
        case PWStatusDiagramTableAlreadyExist: return "PWDiagramTableAlreadyExist";
        case PWStatusDiagramViewAlreadyExist: return "PWDiagramViewAlreadyExist";
        case PWStatusDiagramObjectNotExist: return "PWDiagramObjectNotExist";
        case PWStatusModelTableNotExist: return "PWModelTableNotExist";
        case PWStatusModelViewNotExist: return "PWModelViewNotExist";
        case PWStatusDiagramNotExist: return "PWDiagramNotExist";
        case PWStatusAutoLayoutError: return "PWAutoLayoutError";
        case PWStatusAutoLayoutDimensionTooLarge: return "PWAutoLayoutDimensionTooLarge";
        case PWStatusNewNameCannotBeEmpty: return "PWNewNameCannotBeEmpty";
        case PWStatusNameUsedByOtherObject: return "PWNameUsedByOtherObject";
        case PWStatusDiagramImageInvalid: return "PWDiagramImageInvalid";
        case PWStatusModelFieldError: return "PWModelFieldError";
        case PWStatusModelFieldNotExist: return "PWModelFieldNotExist";
        case PWStatusModelFieldAlreadyExist: return "PWModelFieldAlreadyExist";
        case PWStatusModelFieldConversionError: return "PWModelFieldConversionError";
        case PWStatusModelPrimaryKeyError: return "PWModelPrimaryKeyError";
        case PWStatusModelIndexError: return "PWModelIndexError";
        case PWStatusModelIndexNotExist: return "PWModelIndexNotExist";
        case PWStatusModelIndexAlreadyExist: return "PWModelIndexAlreadyExist";
        case PWStatusModelIndexFieldError: return "PWModelIndexFieldError";
        case PWStatusModelUniqueError: return "PWModelUniqueError";
        case PWStatusModelUniqueNotExist: return "PWModelUniqueNotExist";
        case PWStatusModelUniqueFieldError: return "PWModelUniqueFieldError";
        case PWStatusModelCheckError: return "PWModelCheckError";
        case PWStatusModelCheckNotExist: return "PWModelCheckNotExist";
        case PWStatusModelExcludeError: return "PWModelExcludeError";
        case PWStatusModelExcludeNotExist: return "PWModelExcludeNotExist";
        case PWStatusModelExcludeElementError: return "PWModelExcludeElementError";
        case PWStatusModelUniqueNameIsNotAvailable: return "PWModelUniqueNameIsNotAvailable";
        case PWStatusModelCheckNameIsNotAvailable: return "PWModelCheckNameIsNotAvailable";
        case PWStatusModelExcludeNameIsNotAvailable: return "PWModelExcludeNameIsNotAvailable";
        case PWStatusModelRuleError: return "PWModelRuleError";
        case PWStatusModelRuleNotExist: return "PWModelRuleNotExist";
        case PWStatusModelRuleAlreadyExist: return "PWModelRuleAlreadyExist";
        case PWStatusModelTriggerError: return "PWModelTriggerError";
        case PWStatusModelTriggerNotExist: return "PWModelTriggerNotExist";
        case PWStatusModelTriggerAlreadyExist: return "PWModelTriggerAlreadyExist";
        case PWStatusModelTriggerFieldError: return "PWModelTriggerFieldError";
        case PWStatusModelRelationError: return "PWModelRelationError";
        case PWStatusModelRelationNotExist: return "PWModelRelationNotExist";
        case PWStatusModelRelationAlreadyExist: return "PWModelRelationAlreadyExist";
        case PWStatusModelRelationSrcTableNotExist: return "PWModelRelationSrcTableNotExist";
        case PWStatusModelRelationTarTableNotExist: return "PWModelRelationTarTableNotExist";
        case PWStatusDiagramFontSizeIsInvalid: return "PWDiagramFontSizeIsInvalid";
        case PWStatusModelDBSchemaNotExist: return "PWModelDBSchemaNotExist";
        case PWStatusModelVersionNotSupported: return "PWModelVersionNotSupported";
        case PWStatusModelDBSchemaNotEmpty: return "PWModelDBSchemaNotEmpty";
        default: return nullptr;
    }
}

}  // namespace plotweave
