/*
 * Makes a uniquely named folder under the system's temporary directory and removes it again, and
 * reads and writes whole files as raw bytes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace plotweave::test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "plotweave-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so the real path exists only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace plotweave::test
