/*
 * Lets callers pass null: no path opens nothing, and closing no stream succeeds.
 */
#include "plotweave/base/PWFile.h"

std::FILE* openFile(const char* path, const char* mode) {
    return path ? std::fopen(path, mode) : nullptr;
}

bool closeFile(std::FILE* file) {
    return !file || std::fclose(file) == 0;
}
