#include "formats/FrxRecords.h"
#include "formats/RecordShapes.h"
#include "frx/FrxFixtures.h"
#include "frx/FrxTextconv.h"
#include "support/ProjectFixture.h"

#include <filesystem>
#include <map>

using namespace quillbox::formats;
using namespace quillbox::testing;

namespace {

// An OLE object: a 24-byte header whose first field is its size, then its data.
std::string OleRecord(std::string_view data) {
    return Le(24, 2) + Le(data.size(), 4) + std::string(18, '\x07') + std::string(data);
}

// The start of an OLE compound document: its signature, then the rest of a header.
std::string CompoundDocument() { return std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(24, '\0'); }

struct Expected {
    RecordKind kind;
    std::string part;  // the record's bytes
    std::vector<std::string> texts;
};

std::vector<Expected> EveryKind() {
    const std::string longText(300, 'w');
    return {
        {RecordKind::Picture, Lt12Record(SixteenColourIcon()), {}},
        {RecordKind::Picture, ObjectRecord(BitmapFile(3, 2)), {}},
        {RecordKind::EmptyPicture, Lt12Record(""), {}},
        {RecordKind::EmptyPicture, ObjectRecord(""), {}},
        {RecordKind::Other, Le(12, 4) + std::string("lt\0\0", 4) + Le(0, 4) + "more", {}},
        {RecordKind::Font, FontRecord("Arial", 82500, 700, 2 | 4), {}},
        {RecordKind::Object, PropertyBagRecord(std::string("\x01\x00\x02\x00\x00\x00", 6)), {}},
        {RecordKind::List, ListRecord({"One", "", "Three"}), {"One", "", "Three"}},
        {RecordKind::List, ListRecord({}), {}},
        {RecordKind::Text, ShortTextRecord("Line 1\r\nLine 2"), {"Line 1\r\nLine 2"}},
        {RecordKind::Text, LongTextRecord(longText), {longText}},
        {RecordKind::Text, PlainRecord("A caption\tand more"), {"A caption\tand more"}},
        {RecordKind::Other, OleRecord(std::string("\0\1\2\3", 4)), {}},
        {RecordKind::Compound, OleRecord(CompoundDocument()), {}},
        {RecordKind::Compound, PlainRecord(CompoundDocument()), {}},
        {RecordKind::Other, "LB" + Le(9, 2) + Le(3, 4) + std::string(16, '\0') + std::string("\0\0\1", 3), {}},
        {RecordKind::Other, PlainRecord(std::string("\x05\x00\xFF", 3)), {}},
    };
}

std::string Joined(const std::vector<Expected>& parts) {
    std::string file;
    for (const Expected& part : parts) file += part.part;
    return file;
}

void ExpectEveryKind(const FrxRecords& read, const std::vector<Expected>& parts) {
    ASSERT_EQ(read.records.size(), parts.size());
    std::uint64_t offset = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        const FrxRecord& record = read.records[i];
        EXPECT_EQ(record.kind, parts[i].kind);
        EXPECT_EQ(record.offset, offset);
        EXPECT_EQ(record.size, parts[i].part.size());
        EXPECT_EQ(record.texts, parts[i].texts);
        EXPECT_FALSE(record.runsPastEnd || record.unread);
        offset += parts[i].part.size();
    }
    const FrxRecord& font = read.records[5];
    ASSERT_TRUE(font.font);
    EXPECT_EQ(font.font->name, "Arial");
    EXPECT_DOUBLE_EQ(font.font->points, 8.25);
    EXPECT_EQ(font.font->weight, 700u);
    EXPECT_TRUE(font.font->italic && font.font->underline && !font.font->strikethrough);
    EXPECT_EQ(read.records[6].classId, "{B1E87400-01F9-11D0-B3DE-00A0C90F2731}");
    EXPECT_EQ(read.records[1].dataSize, BitmapFile(3, 2).size());
}

}  // namespace

TEST(FrxRecords, EveryKindOfRecordIsReadWalkedAndThroughTheFormsOffsets) {
    const std::vector<Expected> parts = EveryKind();
    const std::string file = Joined(parts);
    ExpectEveryKind(ReadFrxRecords(file, {}), parts);
    std::vector<std::uint64_t> offsets;
    for (std::uint64_t at = 0; const Expected& part : parts) offsets.push_back(at), at += part.part.size();
    std::reverse(offsets.begin(), offsets.end());
    offsets.push_back(0);
    offsets.push_back(file.size() + 100);
    ExpectEveryKind(ReadFrxRecords(file, offsets), parts);
}

TEST(FrxRecords, NamedOffsetsThatReadNothingOrRunPastTheEndAreMarked) {
    const std::string text = ShortTextRecord("Hello");
    const std::string file = text + PlainRecord("abc").substr(0, 5) + "\x09";
    const FrxRecords read = ReadFrxRecords(file, {0, text.size(), file.size() - 1});
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[0].kind, RecordKind::Text);
    EXPECT_TRUE(read.records[1].runsPastEnd) << "its length says 3 bytes, 1 is there";
    EXPECT_EQ(read.records[1].size, 7u);
    EXPECT_TRUE(read.records[2].unread) << "a text of 9 bytes cannot start at the last byte";
    EXPECT_FALSE(read.records[2].runsPastEnd);
}

TEST(FrxRecords, ACutOffPictureEndsTheWalkAndBytesThatReadAsNothingBecomeOneRecord) {
    const std::string icon = SixteenColourIcon();
    const std::string cut = Lt12Record(icon) + Lt12Record(icon).substr(0, 100);
    const FrxRecords walked = ReadFrxRecords(cut, {});
    ASSERT_EQ(walked.records.size(), 2u);
    EXPECT_EQ(walked.records[1].kind, RecordKind::Picture);
    EXPECT_TRUE(walked.records[1].runsPastEnd);

    const std::string junk = std::string("\x01\x02\x03", 3) + ShortTextRecord("after");
    const FrxRecords skipped = ReadFrxRecords(junk, {});
    ASSERT_EQ(skipped.records.size(), 2u);
    EXPECT_EQ(skipped.records[0].kind, RecordKind::Other);
    EXPECT_EQ(skipped.records[0].size, 3u);
    EXPECT_EQ(skipped.records[1].texts, (std::vector<std::string>{"after"}));
}

// Found by the FRX fuzz target: an OLE header cut off by the end of the file read as an
// object of any size, and the walk looked past the file.
TEST(FrxRecords, AnOleHeaderCutOffByTheEndIsNoObject) {
    const std::string file = ShortTextRecord("before") + OleRecord("data").substr(0, 12);
    for (std::uint64_t at = 0; at < file.size(); ++at)
        for (const FrxRecord& shape : RecordShapesAt(file, at))
            EXPECT_TRUE(shape.runsPastEnd || shape.offset + shape.size <= file.size()) << "at " << at;
}

// Every record of the shared files, walked without their forms: the kinds their forms give.
TEST(FrxRecords, TheSharedFilesRecordsTileTheFileAndGetTheirKinds) {
    if (!HaveCorpus()) GTEST_SKIP() << "the shared real files are not here";
    const std::map<std::string, std::map<std::string, int>> expected = {
        {"Planet-Source-Code__lee-chantrey-lengine-complete-rpg-engine__1-67124__Form5.frx", {{"text", 1}}},
        {"ChuckBolin__VB6__frmField.frx", {{"other", 1}}},
        {"lucky01__OpenDyno__DisplayResults.frx", {{"list", 4}, {"other", 1}}},
        {"Wolftein__Alkon-VB6__frmComerciarUsu.frx", {{"text", 1}}},
        {"Wolftein__Alkon-VB6__frmCraftingStore.frx", {{"JPEG", 1}, {"text", 1}}},
        {"appsbychris__VB6-Applications__frmMap.frx", {{"empty", 4}, {"font", 2}, {"list", 8}, {"text", 2}}},
        {"badja__classic-vb3__NOTEPAD.FRX", {{"ICO", 1}}},
        {"javiercrowsoft__cairo-vb6__fIcons.frx", {{"object", 1}}},
        {"javiercrowsoft__cairo-vb6__frmMain.frx", {{"BMP", 43}, {"GIF", 17}, {"ICO", 43}, {"JPEG", 1}}},
        {"lvcabral__MEMORIA-VB3__SOBRE.FRX", {{"ICO", 1}, {"WMF", 1}}},
        {"lvcabral__w.bloggar__Post.frx", {{"CUR", 1}, {"ICO", 4}, {"empty", 3}, {"object", 1}, {"text", 2}}},
        {"openmicroanalysis__calczaf__emp.frx", {{"compound", 1}, {"text", 5}}},
        {"openmicroanalysis__calczaf__penepma08_pe.frx", {{"BMP", 2}, {"object", 1}, {"text", 7}}},
        {"openmicroanalysis__calczaf__periodic2.frx", {{"text", 1}}},
        {"retrogubbins__wintapezx81__frmAbout.frx", {{"ICO", 1}, {"text", 1}}},
        {"tkizawa__SPG-NEWS__SPGNEWS.FRX", {{"BMP", 1}, {"ICO", 1}}},
        {"wajatimur__cafebonzer__FrmGuna.frx", {{"GIF", 1}, {"ICO", 2}, {"empty", 2}, {"list", 4}}},
        {"wajatimur__cafebonzer__FrmMenuTmp.frx", {{"BMP", 6}, {"empty", 1}}},
        {"wajatimur__cafebonzer__FrmPos.frx", {{"BMP", 6}, {"ICO", 11}}},
        {"xxdoc__vb6-farm-management__frmPigDoc1.frx", {{"CUR", 5}, {"ICO", 2}, {"object", 8}}},
    };
    for (const auto& [name, kinds] : expected) {
        SCOPED_TRACE(name);
        const std::string file = ReadFileBytes(CorpusFrx(name));
        std::map<std::string, int> counts;
        std::uint64_t end = 0;
        for (const FrxRecord& record : ReadFrxRecords(file, {}).records) {
            EXPECT_EQ(record.offset, end);
            end = record.offset + record.size;
            ++counts[RecordKindName(file, record)];
        }
        EXPECT_EQ(end, file.size());
        EXPECT_EQ(counts, kinds);
    }
}

// Every cut of a file of every kind, and an OLE header cut short: the records still run
// from the first byte to the end, in order, and nothing reads past the bytes.
TEST(FrxRecords, EveryCutOfAFileReadsAsRecordsInOrder) {
    const std::string file = Joined(EveryKind()) + std::string("\x18\x00\x05\x00\x00\x00", 6);
    for (std::size_t size = 0; size <= file.size(); ++size) {
        const std::string_view cut(file.data(), size);
        std::uint64_t end = 0;
        for (const FrxRecord& record : ReadFrxRecords(cut, {}).records) {
            ASSERT_EQ(record.offset, end) << size;
            end = record.offset + record.size;
        }
        EXPECT_GE(end, size);
        EXPECT_EQ(quillbox::frx::TextconvLines(cut).empty(), size == 0);
    }
}

namespace {

std::uint64_t WalkEnd(std::string_view file, const FrxRecord& shape) {
    return shape.runsPastEnd ? file.size() : shape.offset + shape.size;
}

// Whether the bytes from offset on read as whole records, by plain recursion.
bool TilesFrom(std::string_view file, std::uint64_t offset, std::map<std::uint64_t, bool>& known) {
    if (offset == file.size()) return true;
    if (const auto found = known.find(offset); found != known.end()) return found->second;
    bool tiles = false;
    for (const FrxRecord& shape : RecordShapesAt(file, offset)) tiles = tiles || TilesFrom(file, WalkEnd(file, shape), known);
    return known[offset] = tiles;
}

// Offset and size of each record the walk should give.
std::vector<std::pair<std::uint64_t, std::uint64_t>> RecursiveWalk(std::string_view file) {
    std::map<std::uint64_t, bool> known;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> records;
    for (std::uint64_t at = 0; at < file.size();) {
        std::uint64_t size = 0;
        for (const FrxRecord& shape : RecordShapesAt(file, at))
            if (size == 0 && TilesFrom(file, WalkEnd(file, shape), known)) size = shape.size;
        if (size == 0)
            for (size = 1; at + size < file.size() && !TilesFrom(file, at + size, known);) ++size;
        records.emplace_back(at, size);
        at += size;
    }
    return records;
}

}  // namespace

// Runs of tiny records that tile only one way, found after the first way failed at the far
// end: the walk steps back through the whole run as plain recursion does.
TEST(FrxRecords, TheWalkStepsBackThroughLongRunsAsPlainRecursionDoes) {
    const std::string kinds = Joined(EveryKind());
    // Behind 200 zero bytes, a 4-byte length of 1 starts a list of 6 bytes, whose way on
    // fails 300 bytes later, or 5 bytes of any kind, whose way on tiles.
    const std::string files[] = {std::string(200, '\0') + Le(1, 4) + std::string(301, '\0'),
                                 std::string(301, '\0'), std::string(300, '\0') + "\x05" + "ab",
                                 kinds + std::string(41, '\0'), std::string(99, '\0') + kinds + std::string(3, '\xFF'),
                                 ShortTextRecord("Hello") + std::string(257, '\0') + Le(9, 4)};
    for (const std::string& file : files) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> walked;
        ForEachFrxRecord(file, {}, [&](FrxLayout, const FrxRecord& record) { walked.emplace_back(record.offset, record.size); });
        EXPECT_EQ(walked, RecursiveWalk(file)) << file.size();
    }
}
