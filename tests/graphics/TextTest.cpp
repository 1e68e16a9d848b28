/*
 * Compares what `PWText` measures with what it paints. `draw` renders a text into a fresh picture
 * and returns it with the width that `drawText` reported, while the two forms of `measure` ask for
 * sizes without painting. The tests then read the bounds of the ink, allowing a few pixels for
 * glyph shapes and antialiasing.
 */
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <climits>

#include "plotweave/graphics/PWText.h"
#include "support/Picture.h"
#include "support/Printers.h"

using namespace plotweave;
using namespace plotweave::test;

namespace {

constexpr const char* kFont = PWText::kDefaultFontName;
constexpr int kSize = PWText::kDefaultFontSize;
constexpr const char* kSentence = "several words in a row";
constexpr _PWRect kFrame = PWMakeRect(10, 10, 300, 100);

// Defaults for one call of `draw`, so that a test names just what it varies.
struct Style {
    _PWRect frame = kFrame;
    PWTextAlign align = PWTextAlignLeft;
    int size = kSize;
    bool bold = false;
    bool italic = false;
    bool multiLine = false;
    bool wrap = false;
    bool ellipsize = false;
};

struct Drawn {
    Picture picture{{320, 160}};
    // What `drawText` returned: -1 for a null text and for text drawn over several lines.
    int width = 0;
};

Drawn draw(const char* text, const Style& style = {}) {
    Drawn drawn;
    cairo_t* cr = drawn.picture.context();
    // `drawText` takes no font, so it must be set on the context first.
    PWText::setFont(cr, kFont, style.size, style.bold, style.italic);
    drawn.width = PWText::drawText(cr, style.frame, text, style.align, 0, style.multiLine, style.wrap, style.ellipsize);
    return drawn;
}

_PWSize measure(const char* text) {
    return PWText::getTextSize(kFont, kSize, text, false, false);
}

_PWSize measure(const char* text, int width, bool wrap, int spacing = 0) {
    return PWText::getMultiLineTextSize(kFont, kSize, text, width, wrap, spacing, false, false);
}

TEST(Text, ASingleLineIsCentredEvenInTheInitialFont) {
    const _PWRect ink = draw("Wp").picture.inkBounds();
    EXPECT_NEAR(PWMidY(ink), PWMidY(kFrame), 2);
    // The line is placed by the height of the font and not by its ink, so the descender of the p
    // does not push the W up.
    EXPECT_EQ(PWMinY(draw("W").picture.inkBounds()), PWMinY(draw("Wp").picture.inkBounds()));
    // Multi-line text starts at the top of the frame instead of in its middle.
    EXPECT_LT(PWMinY(draw("Wp", {.multiLine = true}).picture.inkBounds()), PWMinY(kFrame) + kSize);
}

TEST(Text, WhatIsDrawnIsAsWideAsWhatIsMeasured) {
    for (const bool bold : {false, true}) {
        const Drawn drawn = draw(kSentence, {.bold = bold});
        EXPECT_NEAR(drawn.width, PWText::getTextWidth(kFont, kSize, kSentence, bold, false), 1);
        EXPECT_NEAR(PWWidth(drawn.picture.inkBounds()), drawn.width, 4);
    }
    EXPECT_EQ(draw(nullptr).width, -1);
}

TEST(Text, BoldAndItalicReachTheFont) {
    EXPECT_GT(PWText::getTextWidth(kFont, kSize, kSentence, true, false), measure(kSentence).width);
    // Bolder strokes cover more of the paper and leave fewer white pixels.
    EXPECT_LT(draw(kSentence, {.bold = true}).picture.count(kWhitePixel), draw(kSentence).picture.count(kWhitePixel));
    EXPECT_FALSE(draw(kSentence, {.italic = true}).picture == draw(kSentence).picture);
}

TEST(Text, LinesBreakOnlyWhereAsked) {
    const _PWSize line = measure(kSentence);
    EXPECT_EQ(line.height, PWText::getWpHeight(kFont, kSize, false, false));
    // A width of 0 sets no limit, even with wrapping on.
    EXPECT_EQ(measure(kSentence, 0, true), line);
    // Spacing goes between lines, so a single line gets none and the two lines below get it once.
    EXPECT_EQ(measure(kSentence, 0, true, 5), line);
    // Even without `wrap` a line breaks between words. The flag adds breaks within a word, as the
    // checks of the long word show.
    EXPECT_GT(measure(kSentence, line.width / 2, false).height, line.height);
    EXPECT_EQ(measure("a\nb", 100, false, 5).height, measure("a\nb").height + 5);

    const _PWSize word = measure("unbreakable");
    EXPECT_EQ(measure("unbreakable", word.width / 2, false), word);
    EXPECT_LE(measure("unbreakable", word.width / 2, true).width, word.width / 2);
}

TEST(Text, WhatDoesNotFitIsWrappedOrElseCutShort) {
    const _PWRect narrow{kFrame.origin, {measure(kSentence).width / 2, 100}};
    // Without `wrap` the sentence is cut to one line; with it, wrapping takes precedence over the
    // ellipsis and the text grows downwards.
    const Drawn cut = draw(kSentence, {.frame = narrow, .multiLine = true, .ellipsize = true});
    const Drawn wrapped = draw(kSentence, {.frame = narrow, .multiLine = true, .wrap = true, .ellipsize = true});
    for (const Drawn* drawn : {&cut, &wrapped}) {
        EXPECT_EQ(drawn->width, -1);
        EXPECT_LE(PWMaxX(drawn->picture.inkBounds()), PWMaxX(narrow) + 1);
    }
    EXPECT_LE(PWHeight(cut.picture.inkBounds()), measure(kSentence).height);
    EXPECT_GT(PWHeight(wrapped.picture.inkBounds()), measure(kSentence).height);
}

TEST(Text, IsAlignedInItsFrame) {
    EXPECT_NEAR(PWMidX(draw("HH", {.align = PWTextAlignCenter, .ellipsize = true}).picture.inkBounds()), PWMidX(kFrame),
                2);
    EXPECT_NEAR(PWMaxX(draw("HH", {.align = PWTextAlignRight, .ellipsize = true}).picture.inkBounds()), PWMaxX(kFrame),
                3);
}

TEST(Text, WhatADamagedFileHoldsLeavesTheContextUsable) {
    // Font sizes at the limits of int, bytes that are not valid UTF-8 and a frame of the largest
    // size must not put the cairo context into its error state, which would last and suppress
    // whatever is drawn later.
    for (const int size : {INT_MIN, 0, INT_MAX}) {
        const Drawn drawn = draw("W\xFF\xFEp", {.frame = {{}, {INT_MAX, INT_MAX}}, .size = size, .wrap = true});
        EXPECT_TRUE(isUsable(drawn.picture.context())) << size;
        EXPECT_GT(PWText::getWpHeight(kFont, size, false, false), 0) << size;
    }
}

TEST(Text, AFontNameSetsNoVariationsForCairoToLeak) {
    // The temporary image may go at once, since a cairo context holds its own reference to its
    // target.
    const CairoContext context = makeContext(makeImage({1, 1}).get());
    // Pango reads the part after the @ as font variations. The layout must end up with none.
    const TextLayout layout(PWText::createLayout(context.get(), "Sans @wght=700", 14, false, false));
    EXPECT_EQ(pango_font_description_get_variations(pango_layout_get_font_description(layout.get())), nullptr);
}

}  // namespace
