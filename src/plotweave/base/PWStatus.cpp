/*
 * Finds the localisation key for a status and says what fills the host's format for it. The table
 * of entries is written by hand and indexed by code at compile time, so a lookup is a subtraction
 * and an array read, with no search and no set-up at run time. A refused kind of value takes a
 * separate path through its own list of keys, and then the status plays no part in the choice.
 * Both paths answer with a null key when there is no text, so callers must test the key before
 * they use it.
 */
#include "plotweave/base/PWStatus.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace plotweave {
namespace {

using Argument = StatusArgument;

// One status that has a text. The key is a string literal, so the pointer that `statusMessage`
// hands out stays valid for the whole run. Entries may stand in any order, because the index below
// is built from their codes and not from their places.
struct Entry {
    PWStatus status;
    const char* key;
    Argument argument;
};

// The arguments are those that docs/localisation-keys.md gives each key; a host's format may use them and no others.
// clang-format off
constexpr Entry kStatusMessages[] = {
    {PWStatusCairoCreateError,               "PWCairoCreateError",               Argument::None},
    {PWStatusFileAccessError,                "PWFileAccessError",                Argument::None},
    {PWStatusModelInvalidFileFormat,         "PWModelInvalidFileFormat",         Argument::None},
    {PWStatusMacroAlreadyStarted,            "PWMacroAlreadyStarted",            Argument::None},
    {PWStatusModelSaveError,                 "PWModelSaveError",                 Argument::Text},
    {PWStatusObjectsOutsideDiagram,          "PWObjectsOutsideDiagram",          Argument::None},
    {PWStatusPaperMarginsTooLarge,           "PWPaperMarginsTooLarge",           Argument::None},
    {PWStatusDiagramDimensionOutOfBound,     "PWDiagramDimensionOutOfBound",     Argument::MostPages},
    {PWStatusDiagramTableAlreadyExist,       "PWDiagramTableAlreadyExist",       Argument::None},
    {PWStatusDiagramViewAlreadyExist,        "PWDiagramViewAlreadyExist",        Argument::None},
    {PWStatusDiagramObjectNotExist,          "PWDiagramObjectNotExist",          Argument::None},
    {PWStatusModelTableNotExist,             "PWModelTableNotExist",             Argument::None},
    {PWStatusModelViewNotExist,              "PWModelViewNotExist",              Argument::None},
    {PWStatusDiagramNotExist,                "PWDiagramNotExist",                Argument::None},
    {PWStatusAutoLayoutError,                "PWAutoLayoutError",                Argument::None},
    {PWStatusAutoLayoutDimensionTooLarge,    "PWAutoLayoutDimensionTooLarge",    Argument::None},
    {PWStatusNewNameCannotBeEmpty,           "PWNewNameCannotBeEmpty",           Argument::None},
    {PWStatusNameUsedByOtherObject,          "PWNameUsedByOtherObject",          Argument::Text},
    {PWStatusDiagramImageInvalid,            "PWDiagramImageInvalid",            Argument::None},
    {PWStatusModelFieldError,                "PWModelFieldError",                Argument::None},
    {PWStatusModelFieldNotExist,             "PWModelFieldNotExist",             Argument::None},
    {PWStatusModelFieldAlreadyExist,         "PWModelFieldAlreadyExist",         Argument::Text},
    {PWStatusModelFieldConversionError,      "PWModelFieldConversionError",      Argument::Text},
    {PWStatusModelPrimaryKeyError,           "PWModelPrimaryKeyError",           Argument::None},
    {PWStatusModelIndexError,                "PWModelIndexError",                Argument::Text},
    {PWStatusModelIndexNotExist,             "PWModelIndexNotExist",             Argument::None},
    {PWStatusModelIndexAlreadyExist,         "PWModelIndexAlreadyExist",         Argument::Text},
    {PWStatusModelIndexFieldError,           "PWModelIndexFieldError",           Argument::None},
    {PWStatusModelUniqueError,               "PWModelUniqueError",               Argument::Text},
    {PWStatusModelUniqueNotExist,            "PWModelUniqueNotExist",            Argument::None},
    {PWStatusModelUniqueFieldError,          "PWModelUniqueFieldError",          Argument::None},
    {PWStatusModelCheckError,                "PWModelCheckError",                Argument::None},
    {PWStatusModelCheckNotExist,             "PWModelCheckNotExist",             Argument::None},
    {PWStatusModelExcludeError,              "PWModelExcludeError",              Argument::Text},
    {PWStatusModelExcludeNotExist,           "PWModelExcludeNotExist",           Argument::None},
    {PWStatusModelExcludeElementError,       "PWModelExcludeElementError",       Argument::None},
    {PWStatusModelUniqueNameIsNotAvailable,  "PWModelUniqueNameIsNotAvailable",  Argument::Text},
    {PWStatusModelCheckNameIsNotAvailable,   "PWModelCheckNameIsNotAvailable",   Argument::Text},
    {PWStatusModelExcludeNameIsNotAvailable, "PWModelExcludeNameIsNotAvailable", Argument::Text},
    {PWStatusModelRuleError,                 "PWModelRuleError",                 Argument::None},
    {PWStatusModelRuleNotExist,              "PWModelRuleNotExist",              Argument::None},
    {PWStatusModelRuleAlreadyExist,          "PWModelRuleAlreadyExist",          Argument::Text},
    {PWStatusModelTriggerError,              "PWModelTriggerError",              Argument::None},
    {PWStatusModelTriggerNotExist,           "PWModelTriggerNotExist",           Argument::None},
    {PWStatusModelTriggerAlreadyExist,       "PWModelTriggerAlreadyExist",       Argument::Text},
    {PWStatusModelTriggerFieldError,         "PWModelTriggerFieldError",         Argument::None},
    {PWStatusModelRelationError,             "PWModelRelationError",             Argument::Text},
    {PWStatusModelRelationNotExist,          "PWModelRelationNotExist",          Argument::None},
    {PWStatusModelRelationAlreadyExist,      "PWModelRelationAlreadyExist",      Argument::Text},
    {PWStatusModelRelationSrcTableNotExist,  "PWModelRelationSrcTableNotExist",  Argument::Text},
    {PWStatusModelRelationTarTableNotExist,  "PWModelRelationTarTableNotExist",  Argument::Text},
    {PWStatusDiagramFontSizeIsInvalid,       "PWDiagramFontSizeIsInvalid",       Argument::None},
    {PWStatusModelDBSchemaNotExist,          "PWModelDBSchemaNotExist",          Argument::None},
    {PWStatusModelVersionNotSupported,       "PWModelVersionNotSupported",       Argument::None},
    {PWStatusModelDBSchemaNotEmpty,          "PWModelDBSchemaNotEmpty",          Argument::Text},
    {PWStatusModelObjectInUse,               "PWModelObjectInUse",               Argument::Text},
};
// clang-format on

/// Keys of their own for values that a rule refuses under the status of another kind, since hosts know the status.
constexpr const char* kRefusedKeys[] = {
    nullptr,                           // Refused::AsItsStatus
    "PWDiagramColorIsInvalid",         // Refused::Colour
    "PWDiagramOpacityIsInvalid",       // Refused::Opacity
    "PWDiagramLineWidthIsInvalid",     // Refused::LineWidth
    "PWDiagramDrawingStyleIsInvalid",  // Refused::DrawingStyle
    "PWDiagramNotationIsInvalid",      // Refused::Notation
    "PWPaperIsNotSupported",           // Refused::PaperKind
    "PWPaperOrientationIsInvalid",     // Refused::PaperOrientation
};
// The list is indexed by the enumerator's value, so it needs one row for each, here 7 + 1 = 8.
// This checks the number of rows only: two swapped rows would still compile and give the wrong
// key. It also counts on `PaperOrientation` being the last enumerator, so one added after it must
// take its place here.
static_assert(std::size(kRefusedKeys) == static_cast<std::size_t>(Refused::PaperOrientation) + 1);

/// The entries by code, counted from success, so that a failure finds its own at once.
constexpr auto kEntriesByCode = [] {
    // One slot for every code from 1000 to 1069, which makes 70, all null at first. Codes without
    // an entry keep their null: success itself, gaps such as 1001, and statuses without a text
    // such as 1030. A status with a text and a code above 1069 needs a new upper bound here.
    std::array<const Entry*, PWStatusSyncDefaultsMissing - PWStatusSuccess + 1> byCode{};
    // `at` checks the range, and since this runs at compile time, an entry whose code lies outside
    // the array stops the build. Two entries for one status would not: the later one would win.
    for (const Entry& entry : kStatusMessages) byCode.at(entry.status - PWStatusSuccess) = &entry;
    return byCode;
}();

}  // namespace

// The refusal is looked at first and the status only without one. A field error that refuses
// `Refused::Opacity` therefore gives "PWDiagramOpacityIsInvalid" and not "PWModelFieldError".
StatusMessage statusMessage(PWStatus status, Refused what) {
    // A value that a host casts from any number has no key, as a status without a text has none.
    constexpr StatusMessage kNoKey{nullptr, Argument::None};
    if (what != Refused::AsItsStatus) {
        const auto refusal = static_cast<std::size_t>(what);
        // The type behind `Refused` is unsigned, so an upper bound is enough. These texts name the
        // refused value by their key alone and take no argument.
        return refusal < std::size(kRefusedKeys) ? StatusMessage{kRefusedKeys[refusal], Argument::None} : kNoKey;
    }
    // The subtraction is done in 64 bits because a status can hold any 32-bit number, and taking
    // 1000 from the lowest ones would overflow an `int`.
    const std::int64_t slot = std::int64_t{status} - PWStatusSuccess;
    // The signed size lets a negative slot, from a code below 1000, be compared as it is. The cast
    // to an unsigned index comes only after this test.
    if (slot < 0 || slot >= std::ssize(kEntriesByCode)) return kNoKey;
    const Entry* entry = kEntriesByCode[static_cast<std::size_t>(slot)];
    // Code 1009 reads slot 9 and gives "PWDiagramDimensionOutOfBound" with `MostPages`. Code 1068
    // is in range, but its slot is null, so it ends up without a key.
    return entry ? StatusMessage{entry->key, entry->argument} : kNoKey;
}

}  // namespace plotweave
