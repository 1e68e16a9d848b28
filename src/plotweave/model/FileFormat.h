#pragma once

namespace plotweave {

/// The version of the model file that is written: the first whose names follow the database's case rules.
inline constexpr int kFileVersion = 104;
/// What a file counts as that does not name its version.
inline constexpr int kUnversionedFileVersion = 103;
inline constexpr int kLastReadableFileVersion = 199;

}  // namespace plotweave
