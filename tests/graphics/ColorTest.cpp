/*
 * Checks the conversions between RGB and HSL against worked values in both directions, and the
 * shift of a colour's luminance.
 */
#include <gtest/gtest.h>

#include "plotweave/graphics/PWColor.h"
#include "support/Picture.h"

using namespace plotweave;
using namespace plotweave::test;

namespace {

TEST(Color, ConvertsToHSLAndBack) {
    const struct {
        PWColor color;
        double h, s, l;
    } cases[] = {
        {grey(0.4), 0, 0, 0.4},
        {{1, 0, 0, 1}, 0, 1, 0.5},
        {{0, 0, 1, 1}, 2.0 / 3, 1, 0.5},
        {{0.2, 0.6, 0.4, 1}, 5.0 / 12, 0.5, 0.4},
        {{1, 0.5, 0.75, 1}, 11.0 / 12, 1, 0.75},
    };
    for (const auto& [color, hue, saturation, lightness] : cases) {
        // Results start at -1, so a grey, whose hue and saturation must come out as 0, shows that
        // they were really written.
        double h = -1, s = -1, l = -1;
        RGB2HSL(color.r, color.g, color.b, h, s, l);
        EXPECT_NEAR(h, hue, 1e-12);
        EXPECT_NEAR(s, saturation, 1e-12);
        EXPECT_NEAR(l, lightness, 1e-12);

        PWColor back;
        HSL2RGB(back.r, back.g, back.b, h, s, l);
        EXPECT_TRUE(isNear(toRgb(back), toRgb(color), 1));
    }
}

TEST(Color, LuminanceKeepsHueAndAlphaAndIsNotClamped) {
    // Red has lightness 0.5. At 0.25 with full saturation its red channel is 2 * 0.25 = 0.5.
    EXPECT_EQ(AddLuminance({1, 0, 0, 0.3}, -0.25), (PWColor{0.5, 0, 0, 0.3}));
    EXPECT_DOUBLE_EQ(AddLuminance(grey(0.5), 0.6).g, 1.1);
}

}  // namespace
