/*
 * Checks ReadJson, which returns either a JsonValue or an error message in one variant. The tests
 * read back what JsonString writes, walk through a small document by member and array, and feed in
 * malformed texts.
 */
#include "base/Json.h"
#include "base/JsonReader.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include <string>
#include <variant>

namespace quillbox::base {
namespace {

// The one string of a document that is a string.
std::string StringRead(std::string_view text) {
    // A failed read makes std::get throw, so it fails the calling test instead of returning a
    // text. The result is a copy because the parsed value ends with this function.
    auto read = ReadJson(text);
    const std::string* string = std::get<JsonValue>(read).string();
    return string != nullptr ? *string : "(not a string)";
}

TEST(JsonReaderTest, StringsComeBackAsTheWriterWroteThem) {
    for (const std::string& text : std::initializer_list<std::string>{"plain", "tab\tquote\"back\\slash\nline", "Gr\xC3\xBC\xC3\x9F", "\xF0\x9F\x98\x80",
                                   std::string("nul\0byte", 8), "\x01\x1F"})
        EXPECT_EQ(StringRead(JsonString(text, JsonText::Utf8)), text);
    // The two surrogate escapes join into a single code point of four UTF-8 bytes.
    EXPECT_EQ(StringRead(R"("\ud83d\ude00 \u00e9 \/")"), "\xF0\x9F\x98\x80 \xC3\xA9 /");
}

TEST(JsonReaderTest, MembersArraysAndNumbersAreFound) {
    auto read = ReadJson(R"( {"runs": [{"line": 12, "big": 1e3, "ok": true, "none": null}], "runs2": []} )");
    const JsonValue& document = std::get<JsonValue>(read);
    const JsonValue& run = document.member("runs")->array()->front();
    EXPECT_EQ(run.member("line")->whole(), 12);
    // 1e3 equals 1000 but is written with an exponent, and whole gives no value for it.
    EXPECT_EQ(run.member("big")->whole(), std::nullopt);
    EXPECT_EQ(std::get<bool>(run.member("ok")->data), true);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(run.member("none")->data));
    EXPECT_EQ(run.member("missing"), nullptr);
    EXPECT_EQ(document.member("runs2")->array()->size(), 0u);
    // Asking a number for a member gives null, as a missing name does, so a lookup needs no type
    // check first.
    EXPECT_EQ(run.member("line")->member("x"), nullptr);
}

TEST(JsonReaderTest, WrongDocumentsSayWhereTheyGoWrong) {
    for (const std::string_view text : {"", "{", "[1,", R"({"a" 1})", R"({"a": 1} x)", R"("open)", "tru", R"("\ud800x")", R"("\udc00")",
                                        R"("\u12")", "{1: 2}", "@"})
        EXPECT_TRUE(std::holds_alternative<std::string>(ReadJson(text))) << text;
    // The array takes bytes 0 to 2 and the blank is byte 3, so the position is counted from zero.
    EXPECT_EQ(std::get<std::string>(ReadJson("[1] 2")), "text after the value at byte 4");
    // The 300 brackets are balanced, so it is the depth of nesting that is refused.
    EXPECT_TRUE(std::holds_alternative<std::string>(ReadJson(std::string(300, '[') + std::string(300, ']'))));
}

}  // namespace
}  // namespace quillbox::base
