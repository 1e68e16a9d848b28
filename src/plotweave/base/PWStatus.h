#pragma once

#include <cstdint>

/// The result of an operation. As a rule the model also records it, with a localised text: see
/// `PWModel::getLastStatus` and `PWModel::getLastStatusMessage`.
enum PWStatus : std::int32_t {
    PWStatusSuccess = 1000,
    PWStatusCairoCreateError = 1002,
    PWStatusFileAccessError = 1003,
    PWStatusModelInvalidFileFormat = 1004,  ///< Also: the SQL export file cannot be opened.
    PWStatusMacroAlreadyStarted = 1005,
    PWStatusModelSaveError = 1006,  ///< A value that the file requires is missing.
    PWStatusObjectsOutsideDiagram = 1007,
    PWStatusPaperMarginsTooLarge = 1008,
    PWStatusDiagramDimensionOutOfBound = 1009,
    PWStatusDiagramTableAlreadyExist = 1010,
    PWStatusDiagramViewAlreadyExist = 1011,
    PWStatusDiagramObjectNotExist = 1012,
    PWStatusModelTableNotExist = 1013,
    PWStatusModelViewNotExist = 1014,
    PWStatusDiagramNotExist = 1015,
    PWStatusAutoLayoutError = 1016,
    PWStatusAutoLayoutDimensionTooLarge = 1017,
    PWStatusNewNameCannotBeEmpty = 1018,
    PWStatusNameUsedByOtherObject = 1019,
    PWStatusDiagramImageInvalid = 1020,
    PWStatusModelFieldError = 1021,
    PWStatusModelFieldNotExist = 1022,
    PWStatusModelFieldAlreadyExist = 1023,
    PWStatusModelFieldConversionError = 1024,
    PWStatusModelPrimaryKeyError = 1025,
    PWStatusModelIndexError = 1026,
    PWStatusModelIndexNotExist = 1027,
    PWStatusModelIndexAlreadyExist = 1028,
    PWStatusModelIndexFieldError = 1029,
    PWStatusModelIndexFieldLoadError = 1030,  ///< An index column or exclusion element does not load.
    PWStatusModelUniqueError = 1031,
    PWStatusModelUniqueNotExist = 1032,
    PWStatusModelUniqueFieldError = 1034,
    PWStatusModelUniqueFieldLoadError = 1035,
    PWStatusModelCheckError = 1036,
    PWStatusModelCheckNotExist = 1037,
    PWStatusModelExcludeError = 1039,
    PWStatusModelExcludeNotExist = 1040,
    PWStatusModelExcludeElementError = 1042,
    PWStatusModelUniqueNameIsNotAvailable = 1044,
    PWStatusModelCheckNameIsNotAvailable = 1045,
    PWStatusModelExcludeNameIsNotAvailable = 1046,
    PWStatusModelRuleError = 1047,
    PWStatusModelRuleNotExist = 1048,
    PWStatusModelRuleAlreadyExist = 1049,
    PWStatusModelTriggerError = 1050,
    PWStatusModelTriggerNotExist = 1051,
    PWStatusModelTriggerAlreadyExist = 1052,
    PWStatusModelTriggerFieldError = 1053,
    PWStatusModelTriggerFieldLoadError = 1054,
    PWStatusModelRelationError = 1055,
    PWStatusModelRelationNotExist = 1056,
    PWStatusModelRelationAlreadyExist = 1057,  ///< At the physical level its key is "PWModelForeignKeyAlreadyExist".
    PWStatusModelRelationSrcTableNotExist = 1058,
    PWStatusModelRelationTarTableNotExist = 1059,
    PWStatusDiagramFontSizeIsInvalid = 1061,
    PWStatusModelDBSchemaAlreadyExist = 1062,  ///< Returned, never recorded.
    PWStatusModelDBSchemaNotExist = 1063,
    PWStatusModelVersionNotSupported = 1064,
    PWStatusModelDBSchemaNotEmpty = 1065,    ///< A schema that still holds a table or view is not deleted.
    PWStatusModelObjectInUse = 1066,         ///< A plain removal of what a diagram shows or another object names.
    PWStatusModelObjectAlreadyExist = 1068,  ///< A table or view name is taken. Returned, never recorded.
    PWStatusSyncDefaultsMissing = 1069,      ///< A comparison lacks the server's defaults. Recorded without a text.
};

namespace plotweave {

constexpr bool succeeded(PWStatus status) {
    return status == PWStatusSuccess;
}
constexpr bool failed(PWStatus status) {
    return status != PWStatusSuccess;
}

/// The most pages that a sheet has on either side: the argument of the text of
/// `PWStatusDiagramDimensionOutOfBound`.
inline constexpr int kMostSheetPages = 20;

/// What fills the host's format for the key of a status's text.
enum class StatusArgument : std::uint8_t {
    None,       ///< Nothing that the format may use.
    Text,       ///< The text that the caller hands: a name, or a save error's detail.
    MostPages,  ///< `kMostSheetPages`, as an int, whatever the caller hands.
};

/// What a rule refused, where the status that refuses it is shared by values of another kind. The status stays, since
/// hosts know it; the text names what was refused.
enum class Refused : std::uint8_t {
    AsItsStatus,
    Colour,
    Opacity,
    LineWidth,
    DrawingStyle,  ///< a line's dash, cap or join, an arrow's head, a note's style, a text's alignment
    Notation,
    PaperKind,  ///< a paper that is not one of the supported ones, by name and size
    PaperOrientation,
};

/// The localisation key of a status's text, null for a status that has no text, and what fills its format.
struct StatusMessage {
    const char* key;
    StatusArgument argument;
};

/// The message that records `status`, refusing `what`.
StatusMessage statusMessage(PWStatus status, Refused what = Refused::AsItsStatus);

}  // namespace plotweave
