/*
 * Exports a model as an SQL script with named choices in place of a long row of flags.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plotweave/model/PWModel.h"
#include "support/TempFolder.h"

namespace plotweave::test {

/// The choices of a script export, by name.
struct Export {
    bool drop = false;
    bool qualify = true;
    std::string schema{};
    int version = 0;
    bool children = true;

    // `children` sets eight flags together; the two between them stay true.
    PWStatus to(PWModel& model, const char* path) const {
        return model.exportSQL(path, version, ServerEditionOrdinary, schema, qualify, drop, false, children, children,
                               children, children, true, true, children, children, children, children);
    }

    std::string of(PWModel& model) const {
        const TempFolder folder;
        const std::string path = folder.file("script.sql");
        // A failed export is reported, yet reading goes on, while the folder still exists.
        EXPECT_EQ(to(model, path.c_str()), PWStatusSuccess);
        return readFile(path);
    }
};

}  // namespace plotweave::test
