/*
 * Checks the text form of an FRX file that makes two versions comparable line by line.
 * TextconvLines writes one line per record with tab-separated fields: kind, size, digest, decoded
 * text and offset. The offset comes last so that a record which merely moved differs in its tail
 * alone. Expected lines are built from the same record strings that are joined into the file, in
 * the same order.
 */
#include "formats/Sha1.h"
#include "frx/FrxFixtures.h"
#include "frx/FrxTextconv.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace quillbox::frx;
using namespace quillbox::testing;

namespace {

// The buffer has room for eight digits and the terminating zero, which covers offsets up to
// FFFFFFFF.
std::string Hex8(std::uint64_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08llX", static_cast<unsigned long long>(value));
    return text;
}

// The text must end in '\n', which is where each piece stops. `end` is set inside the call to
// substr and then used by the loop step to move past the newline.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) out.push_back(text.substr(at, (end = text.find('\n', at)) - at));
    return out;
}

}  // namespace

TEST(FrxTextconv, OneLinePerRecordWithItsDigestAndDecodedTextAndTheOffsetLast) {
    const std::string icon = Lt12Record(SixteenColourIcon()), empty = ObjectRecord("");
    // Covers each escape: byte E9 becomes the UTF-8 pair C3 A9, the backslash is doubled, and CR,
    // LF and tab are spelled out, since raw ones would break the line or its fields. List items
    // are joined by " | " and a bar inside an item is not escaped.
    const std::string text = ShortTextRecord("Caf\xE9 \\ 1\r\n\t2"), list = ListRecord({"A", "B | C"});
    // 120000 ten-thousandths of a point make 12pt, and flag value 8 is reported as strikethrough.
    const std::string font = FontRecord("Tahoma", 120000, 400, 8), bag = PropertyBagRecord(std::string(4, '\0'));
    const std::string compound = PlainRecord(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(8, '\0'));
    const std::string file = icon + empty + text + list + font + bag + compound;
    std::uint64_t at = 0;
    // Size and digest cover the whole record with its header, not just the picture. `at` is read
    // before it is advanced, so each line shows where its record starts: the icon at 0, the empty
    // object at 778 (0000030A), the text at 806 (00000326). Calls must follow the file order.
    auto line = [&](std::string_view part, const std::string& kind, const std::string& decoded) {
        const std::string out = kind + "\t" + std::to_string(part.size()) + "\t" + quillbox::formats::Sha1Hex(part) + "\t" +
                                decoded + "\t" + Hex8(at) + "\n";
        at += part.size();
        return out;
    };
    std::string expected = line(icon, "ICO", "");
    expected += line(empty, "empty", "");
    expected += line(text, "text", "Caf\xC3\xA9 \\\\ 1\\r\\n\\t2");
    expected += line(list, "list", "A | B | C");
    expected += line(font, "font", "Tahoma 12pt weight 400 strikethrough");
    expected += line(bag, "object", "{B1E87400-01F9-11D0-B3DE-00A0C90F2731}");
    expected += line(compound, "compound", "");
    EXPECT_EQ(TextconvLines(file), expected);
    EXPECT_EQ(TextconvLines(""), "");
}

// A picture that grows moves every record after it: those lines differ in their offset,
// the last field, alone.
TEST(FrxTextconv, AChangedRecordChangesItsOwnLineAndMovedOnesOnlyTheirOffset) {
    const std::string before = Lt12Record(SixteenColourIcon(1)) + ShortTextRecord("one") + Lt12Record(BitmapFile(2, 2));
    // Both icons and both texts have equal lengths, so the third record does not move and its line
    // must stay identical.
    const std::string after = Lt12Record(SixteenColourIcon(2)) + ShortTextRecord("two") + Lt12Record(BitmapFile(2, 2));
    const std::string grown = Lt12Record(BitmapFile(4, 4)) + ShortTextRecord("one") + Lt12Record(BitmapFile(2, 2));
    const auto a = Lines(TextconvLines(before)), b = Lines(TextconvLines(after)), c = Lines(TextconvLines(grown));
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NE(a[0], b[0]);
    EXPECT_NE(a[1], b[1]);
    EXPECT_EQ(a[2], b[2]);
    // Starts at 1 because record 0 is itself a different picture in `grown`.
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::size_t cut = a[i].rfind('\t');
        // Equal fields before the offset put the last tab in the same column; only then do the two
        // cuts compare like with like.
        ASSERT_EQ(c[i].rfind('\t'), cut);
        EXPECT_EQ(c[i].substr(0, cut), a[i].substr(0, cut));
        EXPECT_NE(c[i].substr(cut), a[i].substr(cut));
    }
}
