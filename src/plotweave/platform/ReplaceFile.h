#pragma once

#include <string_view>

namespace plotweave {

/// Makes `bytes` the contents of the file at `path`, following symbolic links. An existing regular file keeps its
/// permissions, and is replaced only once the new contents are complete: on failure it is as it was, and a file
/// that did not exist still does not.
[[nodiscard]] bool replaceFile(const char* path, std::string_view bytes);

}  // namespace plotweave
