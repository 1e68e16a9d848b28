/*
 * Keeps the host's alert function and icon folder in one static record, which the setters
 * overwrite and later calls consult. Without them, the alert is a bell character, written only
 * when stderr is a terminal, and the folder is worked out again on each request from where the
 * loaded library lies.
 */
#include "plotweave/platform/PWPlatform.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

struct Settings {
    std::function<void()> beep;
    std::string resourceFolder;
};

Settings& settings() {
    static Settings instance;
    return instance;
}

std::filesystem::path libraryFolder() {
    // Any address inside this code identifies the binary that holds it; `settings` serves as that
    // address.
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&settings), &library) == 0 || !library.dli_fname) return {};
    std::error_code ignored;
    return std::filesystem::canonical(library.dli_fname, ignored).parent_path();
}

}  // namespace

void pwSetBeepFunction(std::function<void()> beep) {
    settings().beep = std::move(beep);
}

void pwBeep() {
    if (settings().beep) {
        settings().beep();
    } else if (isatty(STDERR_FILENO)) {
        std::fputc('\a', stderr);
    }
}

void pwSetResourceFolder(const std::string& path) {
    settings().resourceFolder = path;
}

std::string pwGetResourceFolder() {
    if (!settings().resourceFolder.empty()) return settings().resourceFolder;
    const std::filesystem::path library = libraryFolder();
    const std::filesystem::path beside = library / "plotweave-resources";
    std::error_code ignored;
    if (std::filesystem::is_directory(beside, ignored)) return beside.string();
    return (library / PLOTWEAVE_RESOURCES_FROM_LIBRARY).lexically_normal().string();
}
