/*
 * Checks which bytes pass as UTF-8 and how the rest are converted.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

using namespace quillbox::text;

TEST(Utf8, ValidUtf8StaysOtherBytesAreWindows1252) {
    EXPECT_EQ(CodeAsUtf8("plain"), "plain");
    EXPECT_EQ(CodeAsUtf8("caf\xc3\xa9"), "caf\xc3\xa9");
    EXPECT_EQ(CodeAsUtf8("caf\xe9 \x80\x81"), "caf\xc3\xa9 \xe2\x82\xac\xc2\x81");
    // In order: an overlong form, a surrogate, a cut-off character, a code point above U+10FFFF
    // and a lone continuation byte.
    for (const char* invalid : {"\xc0\xaf", "\xed\xa0\x80", "\xe2\x82", "\xf5\x80\x80\x80", "\x80"})
        EXPECT_FALSE(IsValidUtf8(invalid)) << invalid;
    EXPECT_TRUE(IsValidUtf8("\xf0\x9f\x98\x80"));
}
