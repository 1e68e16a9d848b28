#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plotweave::fuzz {

using Inputs = std::vector<std::string>;

// Each of these hands outside bytes to the library and uses what comes of them, as a host would. The sanitizers find
// most faults; a broken promise is thrown as a `std::logic_error`.

/// Loads a model file, then exports, paints and saves what loaded.
void useModelFile(const std::string& bytes);
/// Pastes into a drawn design, paints, undoes and redoes.
void useClipboard(const std::string& bytes);
/// Places a PNG, BMP or JPEG file on a diagram and paints it.
void usePicture(const std::string& bytes);
/// Parses in every dialect and mode, and takes the text as the SELECT of a view whose table is then renamed.
void useSQL(const std::string& bytes);

// Sound inputs to start from.

/// They serve as clipboard bytes too.
Inputs modelSeeds();
Inputs pictureSeeds();
Inputs sqlSeeds();

/// One way in for outside bytes. Its name is also that of its program and of its folder in `regressions/`.
struct Target {
    std::string_view name;
    void (*use)(const std::string& bytes);
    Inputs (*seeds)();
};

inline constexpr Target kTargets[] = {
    {"model", useModelFile, modelSeeds},
    {"clipboard", useClipboard, modelSeeds},
    {"picture", usePicture, pictureSeeds},
    {"sql", useSQL, sqlSeeds},
};

}  // namespace plotweave::fuzz
