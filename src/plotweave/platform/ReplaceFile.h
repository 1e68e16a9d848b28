#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace plotweave {

/// A stream that becomes the contents of the file at `path`, following symbolic links. An existing regular file
/// keeps its permissions, and is replaced only by `commit`, once the new contents are complete: until then, and
/// whenever writing or committing fails, it is as it was, and a file that did not exist still does not. Any other
/// path, such as a device or a pipe, is written directly.
///
///     ReplacementFile file(path);
///     if (!file || std::fputs(text, file.stream()) < 0 || !file.commit()) return failure;
///
/// A file that is destroyed uncommitted is discarded.
class ReplacementFile {
public:
    ReplacementFile() = default;
    /// Unusable if the file cannot be written.
    explicit ReplacementFile(const char* path);
    ~ReplacementFile() { discard(); }
    ReplacementFile(ReplacementFile&& other) noexcept { *this = std::move(other); }
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;

    explicit operator bool() const { return m_stream != nullptr; }
    std::FILE* stream() const { return m_stream; }

    /// Flushes, synchronises and closes the stream, then puts the new file in place. False if any of that fails, or
    /// a write failed earlier. Either way the file is no longer usable.
    [[nodiscard]] bool commit();

private:
    /// Closes the stream and removes what it wrote, unless that went straight to a device.
    void discard();
    bool open(int file);

    std::FILE* m_stream = nullptr;
    /// Where the stream goes until `commit`, when that is not the file itself.
    std::string m_temporary;
    /// The file itself, when the stream creates it and a failure must remove it.
    std::string m_created;
    std::string m_target;
};

/// Makes `bytes` the contents of the file at `path`, as a `ReplacementFile` does.
[[nodiscard]] bool replaceFile(const char* path, std::string_view bytes);

}  // namespace plotweave
