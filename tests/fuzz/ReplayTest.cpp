/*
 * Runs each fuzz target over its own seeds and over the files kept in the folder that bears its
 * name, and expects that no exception gets out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/Targets.h"
#include "support/TempFolder.h"

namespace plotweave::fuzz {
namespace {

TEST(Replay, TheSeedsAreHarmless) {
    for (const Target& target : kTargets) {
        for (const std::string& seed : target.seeds()) EXPECT_NO_THROW(target.use(seed)) << target.name;
    }
}

TEST(Replay, InputsThatOnceFoundAFaultAreHarmless) {
    for (const Target& target : kTargets) {
        const auto folder = std::filesystem::path(REGRESSIONS_FOLDER) / target.name;
        // A target need not have a folder; iterating over a missing one would throw.
        if (!exists(folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_NO_THROW(target.use(test::readFile(file.path()))) << file.path();
        }
    }
}

}  // namespace
}  // namespace plotweave::fuzz
