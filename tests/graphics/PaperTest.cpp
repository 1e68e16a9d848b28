/*
 * Pins down the supported papers, the drawable size that margins leave, comparison, and the round
 * trip through a saved record. The sizes fit 150 units to the inch, with margins in centimetres.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/graphics/PWPaper.h"
#include "support/Printers.h"

namespace {

TEST(Paper, SupportedPapersInSheetUnits) {
    const struct {
        const char* name;
        _PWSize size;
    } expected[] = {
        {"Letter", {1275, 1647}}, {"A1", {3507, 4966}}, {"A2", {2480, 3507}}, {"A3", {1753, 2480}},
        {"A4", {1240, 1753}},     {"A5", {874, 1240}},  {"B1", {4175, 5905}}, {"B2", {2952, 4175}},
        {"B3", {2084, 2952}},     {"B4", {1476, 2084}}, {"B5", {1039, 1476}},
    };
    // Has to stop the test on a mismatch, because `row` below advances once per paper and would
    // run past the table.
    ASSERT_EQ(getSupportedPapers().size(), std::size(expected));
    for (const auto* row = expected; const PWPaper* paper : getSupportedPapers()) {
        EXPECT_STREQ(paper->getName(), row->name);
        EXPECT_EQ(paper->getSize(), row++->size);
    }
    EXPECT_EQ(findSupportedPaper("a4"), nullptr);
    EXPECT_EQ(findSupportedPaper(nullptr), nullptr);
}

TEST(Paper, MarginsRoundUpAndDoNotTurnWithThePage) {
    // Half a centimetre is 0.5 / 2.54 * 150 = 29.5 units, rounded up to 30 on each side: 1240 - 60
    // = 1180.
    EXPECT_EQ(PWPaper("A4").getDrawableSize(), PWMakeSize(1180, 1693));
    // Each margin is rounded by itself: 1 cm is 59.06, so 60, and 1753 - 2 * 60 = 1633. Left and
    // right still reduce the width of the turned page.
    EXPECT_EQ(PWPaper("A4", 1, 1, 0.5, 0, PWPaperOrientationLandscape).getDrawableSize(), PWMakeSize(1633, 1210));

    // A huge margin must stay within what an int can hold, and NaN counts as no margin.
    const _PWSize absurd = PWPaper("A4", 1e300, 1e300, NAN, 0, PWPaperOrientationPortrait).getDrawableSize();
    EXPECT_LT(absurd.width, 0);
    EXPECT_EQ(absurd.height, 1753);

    PWPaper changed("A4");
    changed.setLeftMargin(1);
    changed.setRightMargin(1);
    changed.setTopMargin(0);
    changed.setBottomMargin(0.5);
    changed.setPaperOrientation(PWPaperOrientationLandscape);
    EXPECT_EQ(changed.getDrawableSize(), PWMakeSize(1633, 1210));
}

TEST(Paper, ComparesNameMarginsAndOrientationButNotSize) {
    const PWPaper a4("A4");
    const auto equalsA4 = [&](const PWPaper& other) { return a4.compare(&other); };
    // The odd size is ignored, and a margin may differ by 9e-9 but, as the next line shows, not by
    // 2e-8.
    EXPECT_TRUE(equalsA4({"A4", {1, 1}, 0.500000009, 0.5, 0.5, 0.5, PWPaperOrientationPortrait}));
    EXPECT_FALSE(equalsA4({"A4", 0.5, 0.5, 0.5, 0.50000002, PWPaperOrientationPortrait}));
    EXPECT_FALSE(equalsA4({"A4", 0.5, 0.5, 0.5, 0.5, PWPaperOrientationLandscape}));
    EXPECT_FALSE(equalsA4(PWPaper("A5")));
}

TEST(Paper, SurvivesItsRecord) {
    // Four different margins, so that two swapped fields would show.
    const PWPaper saved("A3", 1, 2, 3, 4, PWPaperOrientationLandscape);
    GPaper record;
    ASSERT_EQ(saved.save(&record), PWStatusSuccess);
    PWPaper loaded("Letter");
    loaded.load(&record);
    EXPECT_TRUE(loaded.compare(&saved));
    EXPECT_EQ(loaded.getSize(), PWMakeSize(2480, 1753));
    EXPECT_EQ(loaded.getDrawableSize(), saved.getDrawableSize());
}

TEST(Paper, AnUnsupportedNameIsKeptOnlyByLoading) {
    GPaper record;
    EXPECT_EQ(PWPaper("Legal").save(&record), PWStatusModelSaveError);
    // A refused save leaves the record untouched.
    EXPECT_FALSE(record.has_leftmargin());

    record.set_name("Legal");
    PWPaper paper("A4");
    EXPECT_EQ(paper.load(&record), PWStatusSuccess);
    EXPECT_STREQ(paper.getName(), "Legal");
    // Without a known size the paper measures zero, but it still has its margins of 0.5.
    EXPECT_EQ(paper.getSize(), _PWSize{});
    EXPECT_EQ(paper.getDrawableSize(),
              PWPaper("A4", {}, 0.5, 0.5, 0.5, 0.5, PWPaperOrientationPortrait).getDrawableSize());
    // Copying goes by the supported names again, so the copy loses this one. The caller owns the
    // copy.
    EXPECT_EQ(std::unique_ptr<PWPaper>(paper.copy())->getName(), nullptr);
}

}  // namespace
