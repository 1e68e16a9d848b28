#pragma once

#include <string>

// What the benchmark asks of the operating system. Every failure throws.

namespace bench {

void require(bool condition, const std::string& otherwise);

/// A path in a folder on a memory file system, which is removed when the program ends.
std::string scratchFile(const std::string& name);
std::string readFile(const std::string& path);

/// Runs a shell command and returns what it prints.
std::string runCommand(const std::string& command);

/// The most memory that this process has had resident.
double peakMegabytes();
/// With this option and a path, the program only loads that model and prints its `peakMegabytes`; with a second
/// path, it writes the model's active diagram there as PNG before it prints.
inline const std::string kLoadOption = "--load";

}  // namespace bench
