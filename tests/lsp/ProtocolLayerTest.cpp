/*
 * Checks the text layers of a language server: message framing, column conversion, document edits
 * and cancel matching. The larger tests each walk a table of cases and stream the case's label
 * into the expectation, so a failure names its row. Byte columns count from 1, while client
 * columns and lines count from 0, and many expected numbers turn on that difference. Non-ASCII
 * text is spelled as byte escapes where the byte count matters.
 */
#include "lsp/DocumentChanges.h"
#include "lsp/MessageFraming.h"
#include "lsp/ServerLoop.h"
#include "lsp/TextColumns.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillbox::lsp {
namespace {

// What the reader makes of a stream, one word per read: the body, "error" or "end".
std::vector<std::string> ReadAll(const std::string& input) {
    std::istringstream in(input);
    MessageReader reader(in);
    std::vector<std::string> reads;
    for (;;) {
        const FramedRead read = reader.next();
        if (std::holds_alternative<EndOfInput>(read)) break;
        // An error is noted and reading goes on, because the cases must show which messages still
        // arrive after a bad header. Only EndOfInput leaves the loop.
        reads.push_back(std::holds_alternative<FramingError>(read) ? "error" : std::get<std::string>(read));
    }
    reads.push_back("end");
    return reads;
}

TEST(MessageFramingTest, ReadsBodiesAndRecoversFromBadHeaders) {
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> reads;
    };
    // The length that is too short takes 3 of the 5 body bytes, so the leftover "} sits directly
    // before the next Content-Length on the same line. The second message must still be found
    // there. The line without a colon spoils its whole header block: the good length below it is
    // not used, and {} is not returned as a body.
    const Case cases[] = {
        {"one message", Framed("{}"), {"{}", "end"}},
        {"two joined in one write", Framed("[1]") + Framed("[2]"), {"[1]", "[2]", "end"}},
        {"LF alone and a second header", "Content-Type: x\nContent-Length: 2\n\n{}", {"{}", "end"}},
        {"header names in any case", "content-length: 2\r\n\r\n{}", {"{}", "end"}},
        {"no Content-Length, then a good one", "Content-Type: x\r\n\r\n" + Framed("{}"), {"error", "{}", "end"}},
        {"a length that is no number", "Content-Length: two\r\n\r\n" + Framed("{}"), {"error", "{}", "end"}},
        {"a header line without a colon", "garbage\r\nContent-Length: 2\r\n\r\n{}", {"error", "end"}},
        {"a length too short runs into the next header",
         "Content-Length: 3\r\n\r\n{\"a\"}" + Framed("{}"),
         {"{\"a", "{}", "end"}},
        {"a header without its body", "Content-Length: 10\r\n\r\n", {"end"}},
        {"a body cut short", "Content-Length: 10\r\n\r\n{}", {"end"}},
        {"nothing at all", "", {"end"}},
        {"a length past the largest body",
         "Content-Length: 99999999999\r\n\r\n" + Framed("{}"),
         {"error", "{}", "end"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAll(c.input), c.reads) << c.what;
}

TEST(MessageFramingTest, FramedCountsBytesNotCharacters) {
    // The character takes 3 bytes and the quotes one each, which makes 5. Counting characters
    // would give 3, and a client would cut the body short.
    EXPECT_EQ(Framed("\"\xE6\x97\xA5\""), "Content-Length: 5\r\n\r\n\"\xE6\x97\xA5\"");
}

std::optional<text::CodePageConverter> CodePage(const std::string& name) {
    auto opened = text::CodePageConverter::Open(name, "UTF-8");
    // If the code page cannot be opened, std::get throws and the test fails here, instead of going
    // on without a converter.
    return std::get<text::CodePageConverter>(std::move(opened));
}

TEST(TextColumnsTest, ByteColumnsAsTheClientCountsThem) {
    struct Case {
        const char* what;
        std::string line;
        const char* codePage;      // of a file that is not UTF-8
        std::uint32_t byteColumn;  // 1-based
        std::uint32_t utf16;       // 0-based
        std::uint32_t utf8;
    };
    const std::string japanese = "x = \"\xE6\x97\xA5\xE6\x9C\xAC\" + y";  // x = "日本" + y
    const std::string emoji = "' \xF0\x9F\x98\x80 z";                     // ' 😀 z
    const std::string shiftJis = "x = \"\x93\xFA\x96\x7B\" + y";          // 日本 in Shift_JIS, 0x7B a trail byte
    // In the first Japanese row, 5 ASCII bytes and two 3-byte characters come before byte column
    // 12, so the client column is 5 + 2 = 7 in UTF-16 and 11 in UTF-8. In Shift_JIS the same quote
    // is at byte column 10, yet the client columns are the same. The Japanese and emoji lines also
    // get a Windows-1252 converter, and must still be counted as the UTF-8 they are.
    const Case cases[] = {
        {"ASCII", "Dim total As Long", "Windows-1252", 5, 4, 4},
        {"after two Japanese characters", japanese, "Windows-1252", 12, 7, 11},
        {"a surrogate pair counts two", emoji, "Windows-1252", 7, 4, 6},
        {"Shift_JIS bytes read in their code page", shiftJis, "Shift_JIS", 10, 7, 11},
        {"Windows-1252 is one unit a byte", "s = \"caf\xE9\" & t", "Windows-1252", 12, 11, 12},
        {"a column past the line's end is its end", "ab", "Windows-1252", 9, 2, 2},
    };
    for (const Case& c : cases) {
        const TextColumns columns(c.line, CodePage(c.codePage));
        EXPECT_EQ(columns.clientColumn(c.line, c.byteColumn, PositionEncoding::Utf16), c.utf16) << c.what;
        EXPECT_EQ(columns.clientColumn(c.line, c.byteColumn, PositionEncoding::Utf8), c.utf8) << c.what;
        // The way back cannot restore a column that lay past the end. For "ab" and column 9 it
        // gives min(9, 3) = 3, the place just after the last byte.
        const std::uint32_t inside =
            std::min<std::uint32_t>(c.byteColumn, static_cast<std::uint32_t>(c.line.size()) + 1);
        EXPECT_EQ(columns.byteColumn(c.line, c.utf16, PositionEncoding::Utf16), inside) << c.what;
        EXPECT_EQ(columns.byteColumn(c.line, c.utf8, PositionEncoding::Utf8), inside) << c.what;
    }
}

TEST(TextColumnsTest, AColumnInsideACharacterFallsToItsStart) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \x80 escape.
    const std::string emoji =
        "a\xF0\x9F\x98\x80"
        "b";
    const TextColumns columns(emoji, std::nullopt);
    // The letter a is byte column 1, the emoji fills 2 to 5 and b is 6. In UTF-16 the emoji takes
    // units 1 and 2, so unit 2 falls back to column 2 and unit 3 is b.
    EXPECT_EQ(columns.byteColumn(emoji, 2, PositionEncoding::Utf16), 2u);  // between the surrogates
    EXPECT_EQ(columns.byteColumn(emoji, 3, PositionEncoding::Utf16), 6u);
    EXPECT_EQ(columns.byteColumn(emoji, 2, PositionEncoding::Utf8), 2u);
}

TEST(DocumentChangesTest, AppliesWholeAndRangedChanges) {
    using nlohmann::json;
    const auto range = [](int l1, int c1, int l2, int c2) {
        return json{{"start", {{"line", l1}, {"character", c1}}}, {"end", {{"line", l2}, {"character", c2}}}};
    };
    struct Case {
        const char* what;
        std::string before;
        json change;
        PositionEncoding units;
        std::string after;
    };
    // The x to be replaced is at character 5 in UTF-16, where the emoji counts 2, and at 7 in
    // UTF-8, where it counts 4. Both edits must give the same text.
    const std::string emoji = "' \xF0\x9F\x98\x80 x\r\nEnd Sub\r\n";
    // The change that puts text in place of a range.
    const auto put = [&](int l1, int c1, int l2, int c2, const char* text) {
        return json{{"range", range(l1, c1, l2, c2)}, {"text", text}};
    };
    const std::string after = "' \xF0\x9F\x98\x80 y\r\nEnd Sub\r\n";
    // A character past the line's end stops before the line break, so "!" lands ahead of \n. A
    // line past the last one means the end of the text.
    const Case cases[] = {
        {"the whole text", "a", {{"text", "b"}}, PositionEncoding::Utf16, "b"},
        {"inside a line", "Dim a\r\nDim b\r\n", put(1, 4, 1, 5, "total"), PositionEncoding::Utf16, "Dim a\r\nDim total\r\n"},
        {"across lines", "one\ntwo\nthree", put(0, 3, 2, 0, " "), PositionEncoding::Utf16, "one three"},
        {"after a surrogate pair, in UTF-16", emoji, put(0, 5, 0, 6, "y"), PositionEncoding::Utf16, after},
        {"after a surrogate pair, in UTF-8", emoji, put(0, 7, 0, 8, "y"), PositionEncoding::Utf8, after},
        {"past the line's end", "ab\ncd", put(0, 9, 0, 9, "!"), PositionEncoding::Utf16, "ab!\ncd"},
        {"past the last line", "ab\n", put(5, 0, 5, 0, "c"), PositionEncoding::Utf16, "ab\nc"},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        EXPECT_TRUE(ApplyChange(text, c.change, c.units)) << c.what;
        EXPECT_EQ(text, c.after) << c.what;
    }
    // Both refused changes work on this one string, so the last check shows that a failed change
    // leaves the text as it was.
    std::string text = "kept";
    EXPECT_FALSE(ApplyChange(text, {{"range", range(0, 3, 0, 1)}, {"text", "x"}}, PositionEncoding::Utf16))
        << "end before start";
    EXPECT_FALSE(ApplyChange(text, {{"text", 5}}, PositionEncoding::Utf16));
    EXPECT_EQ(text, "kept");
}

TEST(CancellationTest, ACancelNamesOneRequestById) {
    const auto cancel = [](nlohmann::json id) {
        return nlohmann::json{{"method", "$/cancelRequest"}, {"params", {{"id", id}}}};
    };
    const nlohmann::json request = {{"jsonrpc", "2.0"}, {"id", 7}, {"method", "textDocument/hover"}};
    EXPECT_TRUE(IsCancelledBy(request, cancel(7)));
    EXPECT_FALSE(IsCancelledBy(request, cancel(8)));
    EXPECT_FALSE(IsCancelledBy(request, cancel("7"))) << "an id keeps its type";
    // A notification has no id, and a cancel whose id is null must not be taken to match that
    // absence.
    EXPECT_FALSE(IsCancelledBy({{"jsonrpc", "2.0"}, {"method", "initialized"}}, cancel(nullptr)));
    // A cancel without params matches nothing and must not throw.
    EXPECT_FALSE(IsCancelledBy(request, {{"method", "$/cancelRequest"}}));
}

}  // namespace
}  // namespace quillbox::lsp
