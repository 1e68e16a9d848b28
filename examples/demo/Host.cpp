/*
 * Sets up what the demo's other code builds on: models with a lookup for message formats, a check
 * that turns a failed status into an exception, and the folder for output.
 */
#include "Host.h"

#include <iostream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace demo {

namespace {

/// A real host looks the key up in its translations. Where there is none, the library shows the key.
const char* formatFor(const char* key) {
    constexpr std::pair<std::string_view, const char*> kFormats[] = {
        {"PWModelNMoreColumns", "%d more columns..."},
        {"PWModelSaveError", "The model could not be saved: %s"},
        {"PWFileAccessError", "The file could not be written."},
    };
    for (const auto& [known, format] : kFormats) {
        // The comparison through string_view matches characters, not addresses. The formats are
        // string literals, so the returned pointer stays valid after the call.
        if (known == key) return format;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<PWModel> newModel() {
    auto model = std::make_unique<PWModel>(PWModelTypeDocument, PWModelLevelPhysical);
    model->registerLocalizedFormatFunction(formatFor);
    model->setDatabaseType(DatabaseTypePostgreSQL);
    model->setDatabaseVersion(plotweave::version(15));
    return model;
}

void check(const PWModel& model, PWStatus status) {
    if (status == PWStatusSuccess) return;
    throw std::runtime_error("status " + std::to_string(status) + ": " + model.getLastStatusMessage());
}

OutputFolder::OutputFolder(std::filesystem::path path) : m_path(std::move(path)) {
    // A folder that exists already is no error. The parameter has been moved from by now, so the
    // member is used.
    std::filesystem::create_directories(m_path);
}

std::string OutputFolder::file(const std::string& name) const {
    std::string path = m_path / name;
    std::cout << path << '\n';
    return path;
}

}  // namespace demo
