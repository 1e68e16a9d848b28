#include "plotweave/platform/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace plotweave {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Devices and pipes cannot be synchronised.
    return ::fsync(file) == 0 || errno == EINVAL || errno == ENOTSUP;
}

bool writeAndClose(int file, std::string_view bytes) {
    if (file < 0) return false;
    const bool written = writeAll(file, bytes);
    return ::close(file) == 0 && written;
}

/// Empty when the path leads nowhere.
std::filesystem::path resolved(const char* path) {
    std::error_code error;
    return std::filesystem::canonical(path, error);
}

bool createFile(const char* path, std::string_view bytes) {
    const int file = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, kNewFileMode);
    if (file < 0) return false;
    if (writeAndClose(file, bytes)) return true;
    ::unlink(resolved(path).c_str());
    return false;
}

bool replaceRegularFile(const char* path, const struct stat& old, std::string_view bytes) {
    const std::filesystem::path target = resolved(path);
    // Renaming asks only for a writable folder, and would pass over the protection of the file itself.
    if (target.empty() || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;

    std::string temporary = target.parent_path() / ".plotweave-XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return false;
    // Only a privileged user can keep another's ownership, and some file systems have no permissions to keep.
    [[maybe_unused]] const bool sameOwner =
        ::fchown(file, old.st_uid, old.st_gid) == 0 || ::fchown(file, static_cast<uid_t>(-1), old.st_gid) == 0;
    ::fchmod(file, old.st_mode & kPermissionBits);
    if (writeAndClose(file, bytes) && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

bool replaceFile(const char* path, std::string_view bytes) {
    if (!path) return false;
    struct stat old {};
    if (::stat(path, &old) != 0) return errno == ENOENT && createFile(path, bytes);
    if (S_ISREG(old.st_mode)) return replaceRegularFile(path, old, bytes);
    return writeAndClose(::open(path, O_WRONLY | O_CLOEXEC), bytes);
}

}  // namespace plotweave
