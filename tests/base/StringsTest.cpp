/*
 * Checks the string helpers at their edges: null and empty text, letters outside ASCII, partial
 * numbers and cut-off UTF-8.
 */
#include <gtest/gtest.h>

#include "plotweave/base/PWStrings.h"

namespace {

constexpr const char* kNull = nullptr;

TEST(Strings, NullIsEmptyAndOnlyAsciiLettersFold) {
    EXPECT_TRUE(pwEqualStringsCS(kNull, ""));
    EXPECT_FALSE(pwEqualStringsCI(kNull, "a"));
    EXPECT_TRUE(pwEqualStrings(std::string("Orders"), "oRDERS", false));
    EXPECT_FALSE(pwEqualStrings("Orders", "orders", true));
    EXPECT_FALSE(pwEqualStringsCI("É", "é"));
    EXPECT_EQ(pwToUpper(std::string("aé_z")), "Aé_Z");
}

TEST(Strings, TheEmptyTextIsPartOfNothing) {
    for (const auto holds : {pwContainStringCS, pwContainStringCI, pwSuffixStringCS, pwSuffixStringCI}) {
        EXPECT_TRUE(holds("user_id", "_id"));
        EXPECT_FALSE(holds("id", "_id"));
        EXPECT_FALSE(holds("id", ""));
        EXPECT_FALSE(holds(kNull, kNull));
    }
    EXPECT_TRUE(pwSuffixStringCI("USER_ID", "_id"));
    EXPECT_FALSE(pwContainStringCS("USER_ID", "_id"));
}

TEST(Strings, RecognisesWholeNumbers) {
    for (const char* text : {"12", "-0.5", "+1e9", "  7", ".5", "0x1F", "1e999", "inf"}) {
        EXPECT_TRUE(pwIsNumeric(text)) << text;
    }
    for (const char* text : {"", " ", "7 ", "7a", "1,5", "--1", "+-1", "0x", "1e", "-"}) {
        EXPECT_FALSE(pwIsNumeric(text)) << text;
    }
    EXPECT_FALSE(pwIsNumeric(nullptr));
}

TEST(Strings, ReplacesTrimsAndSplits) {
    // Text that was put in is not searched again, so the three quotes become six.
    EXPECT_EQ(pwReplaceString("a''b'", "'", "''"), "a''''b''");
    EXPECT_EQ(pwReplaceString("ab", "", "x"), "ab");
    EXPECT_EQ(pwTrimAsString(" \t a b\r\n"), "a b");
    char blanks[] = " \v ";
    EXPECT_STREQ(trim(blanks), "");
    int position = -1;
    // The token keeps its separator: "double " is 7 characters long, and position 7 is where the
    // rest begins. Without a separator the whole text comes back with position 0.
    EXPECT_EQ(pwFirstTokenString("double precision", " ", &position), "double ");
    EXPECT_EQ(position, 7);
    EXPECT_EQ(pwFirstTokenString("int", " ", &position), "int");
    EXPECT_EQ(position, 0);
}

TEST(Strings, CountsUtf8WithoutPassingTheEnd) {
    // A count of 0 asks for the number of characters, 3. The other counts ask for the bytes of
    // that many characters, two bytes each here, and 10 stops at the 6 there are.
    EXPECT_EQ(utf8count("äöü", 2), 4);
    EXPECT_EQ(utf8count("äöü", 0), 3);
    EXPECT_EQ(utf8count("äöü", 10), 6);
    // F0 opens a four-byte sequence, but two of its bytes are here, so the result is 3 and not 5.
    EXPECT_EQ(utf8count("a\xF0\x9F", 2), 3);
}

}  // namespace
