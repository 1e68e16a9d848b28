#pragma once

#include <cstdio>
#include <memory>

/// `fopen`; null when the path is null or the file cannot be opened.
std::FILE* openFile(const char* path, const char* mode);

/// `fclose`, unless the stream is null. False when closing fails, which is where a full device often shows.
bool closeFile(std::FILE* file);

namespace plotweave {

struct FileCloser {
    void operator()(std::FILE* file) const { closeFile(file); }
};

/// An open stream. A writer finishes with `closeFile(file.release())` and tests the result.
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace plotweave
