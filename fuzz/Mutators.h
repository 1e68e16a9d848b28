#pragma once

#include <string>

namespace plotweave::fuzz {

/// Changes a few fields of a serialised `GModel`, keeping it one that parses. Flipped bytes seldom do.
std::string mutateRecord(const std::string& bytes, unsigned seed);

/// Adds the entries of `other` to those of `bytes`; both are a serialised `GModel`.
std::string mergeRecords(const std::string& bytes, const std::string& other);

/// Puts right the checksums of a PNG's chunks, so that the decoder looks inside them. Other bytes stay as they are.
void mendPNGChecksums(std::string& bytes);

}  // namespace plotweave::fuzz
