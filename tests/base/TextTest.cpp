#include "base/Text.h"

#include <gtest/gtest.h>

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
