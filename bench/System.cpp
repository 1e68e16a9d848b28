/*
 * Wraps files, shell commands and process status for the benchmarks, turning failures into
 * exceptions through one check. Scratch paths share a folder that is created on first use and
 * removed at normal exit.
 */
#include "System.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace bench {
namespace {

struct ScratchFolder {
    ScratchFolder() { require(mkdtemp(path.data()) != nullptr, "cannot create " + path); }
    ~ScratchFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // mkdtemp overwrites the X's in place, leaving the real folder name here.
    std::string path = "/dev/shm/plotweave-bench.XXXXXX";
};

}  // namespace

void require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

std::string scratchFile(const std::string& name) {
    static const ScratchFolder folder;
    return folder.path + "/" + name;
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    // Inserting no characters sets failbit, so an empty file throws as a missing one does.
    require(bytes.good(), "cannot read " + path);
    return bytes.str();
}

std::string runCommand(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    require(pipe != nullptr, "cannot start: " + command);
    std::string output;
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
    require(pclose(pipe) == 0, "failed: " + command);
    return output;
}

// getrusage would count the peak of the parent too, which a process inherits.
double peakMegabytes() {
    constexpr double kMegabytesPerKibibyte = 1024 / 1e6;
    const std::string label = "VmHWM:";
    const std::string status = readFile("/proc/self/status");
    // stod skips the padding and stops at the unit: 150000 kB gives 153.6.
    return std::stod(status.substr(status.find(label) + label.size())) * kMegabytesPerKibibyte;
}

}  // namespace bench
