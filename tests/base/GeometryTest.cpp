/*
 * Pins down the results of the rectangle, point and grid functions with literal values. A
 * rectangle is an origin and a size, its far edge is their sum, and the size may be negative. Two
 * tests pass the extreme `int` values through `reached` and compare what comes out with exact
 * arithmetic. The later tests loop over tables of cases and print the input with a failure, so a
 * new case is just a new row.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "plotweave/base/PWGeometry.h"
#include "support/Printers.h"

namespace {

constexpr _PWRect kSquare = PWMakeRect(0, 0, 10, 10);

TEST(Geometry, FarEdgesLieOutsideYetTouchingRectanglesIntersect) {
    EXPECT_TRUE(PWPointInRect({0, 9}, kSquare));
    EXPECT_FALSE(PWPointInRect({0, 10}, kSquare));
    EXPECT_TRUE(PWContainsRect(kSquare, kSquare));
    // The squares share only the line x = 10, so the intersection has width 0 but keeps the full
    // height of 10. One unit further, at x = 11, they no longer intersect.
    EXPECT_EQ(PWIntersectionRect(kSquare, PWMakeRect(10, 0, 10, 10)), PWMakeRect(10, 0, 0, 10));
    EXPECT_FALSE(PWIntersectsRect(kSquare, PWMakeRect(11, 0, 5, 5)));
}

TEST(Geometry, EmptyAndNegativeRectangles) {
    const _PWRect empty = PWMakeRect(50, 50, 0, 10);
    // A rectangle without width adds nothing to a union, not even its origin: otherwise the result
    // would stretch to x = 50.
    EXPECT_EQ(PWUnionRect(empty, kSquare), kSquare);
    EXPECT_EQ(PWUnionRect(empty, empty), _PWRect{});
    EXPECT_EQ(PWUnionRect(kSquare, PWMakeRect(20, 30, 5, 5)), PWMakeRect(0, 0, 25, 35));
    EXPECT_EQ(PWFlipRect(PWMakeRect(10, 10, -4, -6)), PWMakeRect(6, 4, 4, 6));
    // Halving drops the fraction towards zero: -5 / 2 gives -2, not -3.
    EXPECT_EQ(PWMidX(PWMakeRect(0, 0, -5, 0)), -2);
}

/// Whatever comes from outside is brought within reach, and there the plain sums are exact.
TEST(Geometry, ValuesWithinReachAddUpExactly) {
    using plotweave::kCoordinateReach, plotweave::reached;
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    EXPECT_EQ(reached(kMost), kCoordinateReach);
    EXPECT_EQ(reached(kLeast), -kCoordinateReach);
    EXPECT_EQ(reached(-400), -400);
    const int most = reached(kMost), least = reached(kLeast);
    EXPECT_EQ(_PWPoint(most, least) + _PWPoint(most, least), _PWPoint(2 * most, 2 * least));
    EXPECT_EQ(_PWPoint(least, most) - _PWPoint(most, least), _PWPoint(2 * least, 2 * most));
    const _PWRect far = PWMakeRect(most, least, most, most);
    EXPECT_EQ(PWMaxX(far), 2 * most);
    EXPECT_EQ(PWMidY(far), least + most / 2);
    // A negative inset grows the rectangle: the width is 10 - 2 * `least`, which equals 10 + 2 *
    // `most` because the reach is symmetric.
    EXPECT_EQ(PWInsetRect(kSquare, least, most), PWMakeRect(least, most, 10 + 2 * most, 10 + 2 * least));
    // Across, the union runs from `least` to 2 * `most`, hence 3 * `most`, which must still fit an
    // `int`. Down, `far` ends at 0 and the other rectangle at 10.
    EXPECT_EQ(PWUnionRect(PWMakeRect(least, 0, 10, 10), far), PWMakeRect(least, least, 3 * most, 10 + most));
}

/// A rectangle is brought within reach by its edges, so that it still covers all that it covers there.
TEST(Geometry, ARectangleWithinReachCoversWhatItCoveredThere) {
    using plotweave::kCoordinateReach, plotweave::reached;
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kReach = kCoordinateReach;
    // Each row pairs a rectangle with its expected form. In the third, the far edge is `kLeast` +
    // `kMost` = -1, already within reach, so only the near edge moves and the size becomes
    // `kReach` - 1. In the sixth, the negative sizes stay negative: the edge at 10 + `kLeast`
    // moves to -`kReach`, which leaves a width of -`kReach` - 10.
    const std::pair<_PWRect, _PWRect> cases[] = {
        {PWMakeRect(0, 0, kMost, kMost), PWMakeRect(0, 0, kReach, kReach)},
        {PWMakeRect(-kReach, 5, 2 * kReach, kMost), PWMakeRect(-kReach, 5, 2 * kReach, kReach - 5)},
        {PWMakeRect(kLeast, kLeast, kMost, kMost), PWMakeRect(-kReach, -kReach, kReach - 1, kReach - 1)},
        {PWMakeRect(kLeast / 2, 1, kMost, kReach), PWMakeRect(-kReach, 1, 2 * kReach, kReach - 1)},
        {PWMakeRect(kMost, kLeast, kMost, kLeast), PWMakeRect(kReach, -kReach, 0, 0)},
        {PWMakeRect(10, 20, kLeast, -30), PWMakeRect(10, 20, -kReach - 10, -30)},
        {kSquare, kSquare},
    };
    for (const auto& [asked, within] : cases) EXPECT_EQ(reached(asked), within) << asked;
}

TEST(Geometry, DividesFromEachEdgeAndNeverBeyondTheRectangle) {
    const struct {
        PWRectEdge edge;
        int amount;
        _PWRect slice, remainder;
    } cases[] = {
        {PWRectEdgeLeft, 30, PWMakeRect(0, 0, 30, 50), PWMakeRect(30, 0, 70, 50)},
        {PWRectEdgeRight, 30, PWMakeRect(70, 0, 30, 50), PWMakeRect(0, 0, 70, 50)},
        {PWRectEdgeTop, 60, PWMakeRect(0, 0, 100, 50), PWMakeRect(0, 50, 100, 0)},
        {PWRectEdgeBottom, 20, PWMakeRect(0, 30, 100, 20), PWMakeRect(0, 0, 100, 30)},
        {PWRectEdge{4}, 20, kSquare, kSquare},
    };
    for (const auto& c : cases) {
        // Both start as the square, so the row with edge 4, which is no known edge, shows that
        // neither output is written.
        _PWRect slice = kSquare, remainder = kSquare;
        PWDivideRect(PWMakeRect(0, 0, 100, 50), &slice, &remainder, c.amount, c.edge);
        EXPECT_EQ(slice, c.slice) << c.edge;
        EXPECT_EQ(remainder, c.remainder) << c.edge;
    }
}

TEST(Geometry, SnapsToTheGrid) {
    // For these values `nearest` equals adding 5 and dividing by 10 towards zero: -14 becomes -9
    // and gives 0, while -16 becomes -11 and gives -10. `below` rounds down, -14 to -20, and
    // `dimension` rounds up, 14 to 20 and -14 to -10.
    const struct {
        int value, nearest, below, dimension;
    } cases[] = {{0, 0, 0, 0},    {14, 10, 10, 20},   {15, 20, 10, 20},
                 {-1, 0, -10, 0}, {-14, 0, -20, -10}, {-16, -10, -20, -10}};
    for (const auto& c : cases) {
        EXPECT_EQ(PWSnapCoordinate(c.value, false), c.nearest) << c.value;
        EXPECT_EQ(PWSnapCoordinate(c.value, true), c.below) << c.value;
        EXPECT_EQ(PWSnapDimension(c.value), c.dimension) << c.value;
    }
    // Rounding the largest `int` up to the grid would overflow, so the result must stay positive.
    EXPECT_GT(PWSnapDimension(std::numeric_limits<int>::max()), 0);
}

}  // namespace
