#include "base/Text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace quillbox::text;

TEST(Text, CaseChangesOnlyAsciiLetters) {
    EXPECT_EQ(UpperAscii("form1.frm \xe9\xfc"), "FORM1.FRM \xe9\xfc");
    EXPECT_EQ(LowerAscii("FRX:\xc9"), "frx:\xc9");
    EXPECT_TRUE(EqualsIgnoringCase("Module1.BAS", "module1.bas"));
    EXPECT_FALSE(EqualsIgnoringCase("\xe9", "\xc9"));
    EXPECT_TRUE(ContainsIgnoringCase("Module=M; m.bas", ".BAS"));
}

TEST(Text, TrimsOnlyBlanksAndDropsEndsSafely) {
    EXPECT_EQ(TrimBlanks("  \tx \t "), "\tx \t");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(DropEnds("Title=\"My App\"", 7, 1), "My App");
    EXPECT_EQ(DropEnds("Title", 7, 1), "");
    EXPECT_EQ(LastChars("ab", 3), "ab");
}

// Against finding in upper-cased copies: first letters in either case, near misses, a
// needle at the very end, across the blocks the search marks places in, an empty needle
// and one longer than the text.
TEST(Text, FindIgnoringCaseFindsTheFirstPlaceAsInUpperCasedCopies) {
    std::mt19937 random(3);
    const std::string_view alphabet = "aAbB_\xe9\xc9";
    const auto randomText = [&](std::size_t maxLength) {
        std::string text(random() % (maxLength + 1), ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::string haystack = randomText(round % 2 == 0 ? 12 : 200), needle = randomText(round % 3 + 2);
        EXPECT_EQ(FindIgnoringCase(haystack, needle), UpperAscii(haystack).find(UpperAscii(needle)))
            << "'" << haystack << "' '" << needle << "'";
    }
}
