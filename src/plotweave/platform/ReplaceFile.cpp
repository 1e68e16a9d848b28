/*
 * Replaces a regular file by filling a temporary one beside it and renaming that over it on
 * commit. A missing file is created and written in place, and devices and pipes are written
 * directly. The constructor records the case in `m_temporary` or `m_created`, and `discard`
 * unlinks whatever these still name, so `commit` has to clear them once the contents are in place.
 */
#include "plotweave/platform/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace plotweave {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;

/// Empty when the path leads nowhere.
std::string resolved(const char* path) {
    std::error_code error;
    return std::filesystem::canonical(path, error).string();
}

/// Devices and pipes cannot be synchronised.
bool synchronise(int file) {
    return ::fsync(file) == 0 || errno == EINVAL || errno == ENOTSUP;
}

}  // namespace

ReplacementFile::ReplacementFile(const char* path) {
    if (!path) return;
    struct stat old {};
    if (::stat(path, &old) != 0) {
        if (errno != ENOENT) return;
        const int file = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, kNewFileMode);
        if (file < 0) return;
        // Resolved only now that the file exists. For a dangling link this names the file just
        // created, so a failure removes that and not the link.
        m_created = resolved(path);
        open(file);
        return;
    }
    if (!S_ISREG(old.st_mode)) {
        open(::open(path, O_WRONLY | O_CLOEXEC));
        return;
    }

    m_target = resolved(path);
    // Renaming asks only for a writable folder, and would pass over the protection of the file itself.
    if (m_target.empty() || ::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) return;
    // In the target's own folder, because a rename cannot cross file systems.
    std::string temporary = (std::filesystem::path(m_target).parent_path() / ".plotweave-XXXXXX").string();
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return;
    // Recorded before `open`, so that the file is removed even if no stream can be made.
    m_temporary = std::move(temporary);
    // Only a privileged user can keep another's ownership, and some file systems have no permissions to keep.
    [[maybe_unused]] const bool sameOwner =
        ::fchown(file, old.st_uid, old.st_gid) == 0 || ::fchown(file, static_cast<uid_t>(-1), old.st_gid) == 0;
    ::fchmod(file, old.st_mode & kPermissionBits);
    open(file);
}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
    if (this == &other) return *this;
    discard();
    m_stream = std::exchange(other.m_stream, nullptr);
    m_temporary = std::exchange(other.m_temporary, {});
    m_created = std::exchange(other.m_created, {});
    m_target = std::exchange(other.m_target, {});
    return *this;
}

bool ReplacementFile::open(int file) {
    if (file < 0) return false;
    m_stream = ::fdopen(file, "wb");
    if (!m_stream) ::close(file);
    return m_stream != nullptr;
}

bool ReplacementFile::commit() {
    if (!m_stream) return false;
    // Flushing comes first: `fsync` reaches only what has left the stream's buffer.
    const bool written = std::fflush(m_stream) == 0 && !std::ferror(m_stream) && synchronise(::fileno(m_stream));
    // A separate statement, so that the stream is closed even when writing failed.
    const bool closed = std::fclose(std::exchange(m_stream, nullptr)) == 0;
    const bool placed =
        written && closed && (m_temporary.empty() || std::rename(m_temporary.c_str(), m_target.c_str()) == 0);
    // The names now belong to finished files or to nothing, and `discard` must not unlink them.
    if (placed) {
        m_temporary.clear();
        m_created.clear();
    }
    discard();
    return placed;
}

void ReplacementFile::discard() {
    if (m_stream) std::fclose(std::exchange(m_stream, nullptr));
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    if (!m_created.empty()) ::unlink(m_created.c_str());
    m_temporary.clear();
    m_created.clear();
    m_target.clear();
}

bool replaceFile(const char* path, std::string_view bytes) {
    ReplacementFile file(path);
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.stream()) == bytes.size() && file.commit();
}

}  // namespace plotweave
