/*
 * Checks the geometry helpers for hits, crossings and constrained directions at the exact values
 * where their answers change.
 */
#include <gtest/gtest.h>

#include "plotweave/diagram/Polyline.h"
#include "support/Printers.h"

namespace plotweave::polyline {
namespace {

// The distance is measured along an axis, not at right angles: (153, 150) is 3 from the diagonal
// and hits, (154, 150) misses. Beyond the end, 4 units still hit.
TEST(Polyline, APointIsOnASegmentWithinThreeUnits) {
    const struct {
        _PWPoint point, end;
        bool hit;
    } cases[] = {
        {{200, 103}, {300, 100}, true},  {{200, 104}, {300, 100}, false}, {{304, 100}, {300, 100}, true},
        {{305, 100}, {300, 100}, false}, {{97, 200}, {100, 300}, true},   {{96, 200}, {100, 300}, false},
        {{153, 150}, {200, 200}, true},  {{154, 150}, {200, 200}, false}, {{200, 108}, {300, 110}, true},
        {{108, 200}, {110, 300}, true},  {{100, 100}, {100, 100}, true},
    };
    for (const auto& [point, end, hit] : cases) EXPECT_EQ(onSegment(point, {100, 100}, end), hit) << point << end;
}

TEST(Polyline, ASegmentCrossesARectangleOnlyThroughABorder) {
    const _PWRect rect = PWMakeRect(100, 100, 50, 50);
    EXPECT_TRUE(crossesRect({90, 120}, {200, 130}, rect));
    EXPECT_TRUE(crossesRect({120, 200}, {130, 140}, rect));
    // A segment wholly inside touches no border, so containment needs its own check.
    EXPECT_FALSE(crossesRect({110, 110}, {140, 140}, rect));
    EXPECT_FALSE(crossesRect({48, 150}, {150, 48}, rect));
    // The segment passes the corner (100, 100) by 2 units in x + y; the margin closes that gap.
    EXPECT_TRUE(crossesRect({48, 150}, {150, 48}, rect, 2));
    // The lines meet at (5, 5), but the second is neither horizontal nor vertical and doesn't
    // count as a border.
    EXPECT_FALSE(crossesBorder({0, 10}, {10, 0}, {0, 0}, {10, 10}));
}

TEST(Polyline, ConstrainsToTheNearestAxisOrDiagonal) {
    const _PWPoint cases[][2] = {
        {{200, 140}, {200, 100}}, {{200, 150}, {200, 100}}, {{200, 170}, {170, 170}}, {{200, 250}, {200, 200}},
        {{200, 300}, {100, 300}}, {{0, 170}, {30, 170}},    {{170, 0}, {170, 30}},    {{100, 100}, {100, 100}},
    };
    for (const auto& [wanted, expected] : cases) EXPECT_EQ(constrainDirection({100, 100}, wanted), expected) << wanted;
}

}  // namespace
}  // namespace plotweave::polyline
