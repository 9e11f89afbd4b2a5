/*
 * Checks conversion from Windows code pages to UTF-8. Open yields either a converter or a Failure;
 * convert hands each unreadable byte to a callback and goes on, while convertWhole gives up on the
 * whole text.
 */
#include "base/CodePageConverter.h"

#include <gtest/gtest.h>

namespace {

using quillbox::text::CodePageConverter;

// EXPECT_TRUE does not stop the test, so after a failed Open it is std::get that ends it, by
// throwing.
CodePageConverter ToUtf8(const std::string& codePage) {
    auto opened = CodePageConverter::Open(codePage, "UTF-8");
    EXPECT_TRUE(std::holds_alternative<CodePageConverter>(opened)) << codePage;
    return std::get<CodePageConverter>(std::move(opened));
}

// Unreadable bytes appear as their decimal value in angle brackets, so 0x93 shows as <147> and its
// place in the text can be compared.
std::string Converted(const CodePageConverter& converter, std::string_view bytes) {
    std::string out;
    converter.convert(bytes, out, [](std::string& to, unsigned char byte) { to += "<" + std::to_string(byte) + ">"; });
    return out;
}

TEST(CodePageConverter, ReadsCodePagesAsWindowsWritesThemAndHandsOnEveryByteItCannotRead) {
    const struct {
        const char* codePage;
        std::string bytes, converted;
    } cases[] = {
        {"Shift_JIS", "C:\\~ \x93\xfa", "C:\\~ \u65e5"},         // no yen sign, no overline
        {"shift_jis", "\x93\xfa\x96\x7b", "\u65e5\u672c"},
        {"Shift_JIS", "a\xa0" "b", "a<160>b"},                   // undefined, and the text goes on
        {"Shift_JIS", "\x93\xfa\x93", "\u65e5<147>"},            // a character cut off at the end
        {"Windows-1252", "caf\xe9 \x80", "caf\u00e9 \u20ac"},
        {"Windows-1252", "\x81\x81", "<129><129>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Converted(ToUtf8(c.codePage), c.bytes), c.converted) << c.codePage << " " << c.bytes;
}

TEST(CodePageConverter, ConvertsAWholeTextOnlyWhenEveryByteBelongsToACharacter) {
    const CodePageConverter converter = ToUtf8("Shift_JIS");
    EXPECT_EQ(converter.convertWhole("\x93\xfa"), std::optional<std::string>("\u65e5"));
    EXPECT_EQ(converter.convertWhole("\x93"), std::nullopt);
    // An empty text converts to an empty string; nullopt is kept for failure.
    EXPECT_EQ(converter.convertWhole(""), std::optional<std::string>(""));
    EXPECT_TRUE(std::holds_alternative<quillbox::Failure>(CodePageConverter::Open("Klingon", "UTF-8")));
}

}  // namespace
