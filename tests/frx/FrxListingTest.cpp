/*
 * Checks how the bytes of an FRX file become two lists, Icons and Graphics. ListFrxPictures
 * decides between the old chain and the record layout, then lists entries from a walk or from
 * offsets named by the caller; OpenFrxFile does the same for a file on disk and takes the offsets
 * from the form beside it. ListEntries selects one list, and PictureBytes cuts an entry's data out
 * of the same bytes that were listed. Positions count from 1, so each is the record's offset plus
 * one. Tests on shared files skip when those are absent, while the others build their bytes from
 * fixtures.
 */
#include "formats/CompanionSource.h"
#include "formats/PictureKind.h"
#include "formats/Sha1.h"
#include "frx/FrxFile.h"
#include "frx/FrxFixtures.h"
#include "support/ProjectFixture.h"

#include <filesystem>
#include <map>

using namespace quillbox::formats;
using namespace quillbox::frx;
using namespace quillbox::testing;

namespace {

// Keeps the order of ListEntries, so comparing the result also checks the order of the entries.
// The values are 1-based positions, not offsets.
std::vector<std::uint64_t> Positions(const FrxListing& listing, FrxList list) {
    std::vector<std::uint64_t> positions;
    for (const ListEntry& entry : ListEntries(listing, list)) positions.push_back(entry.item.position);
    return positions;
}

// Counts over both lists together, by content. An entry whose bytes cannot be had is counted as
// Invalid instead of being dropped, so a damaged picture shows up as an extra key in the map.
std::map<std::string, int> KindCounts(std::string_view file, const FrxListing& listing) {
    std::map<std::string, int> counts;
    for (const FrxItem& item : listing.items) {
        const auto bytes = PictureBytes(file, item);
        ++counts[std::string(PictureKindName(bytes ? KindOfPicture(*bytes) : PictureKind::Invalid))];
    }
    return counts;
}

// The list sizes and the kinds are separate views of the same entries. Cursors go to Icons: five
// icons can be four ICO and one CUR. The kinds add up to icons plus graphics, as in 43 + 61 = 43
// ICO + 43 BMP + 17 GIF + 1 JPEG.
struct CorpusCase {
    const char* file;
    FrxLayout layout;
    std::size_t icons, graphics;
    std::map<std::string, int> kinds;
};

}  // namespace

// The shared files on their own, without their forms: the records are walked from 0.
TEST(FrxListing, SharedFilesWithoutTheirFormsListByLayoutAndWalk) {
    if (!HaveCorpus()) GTEST_SKIP() << "the shared real files are not here";
    const std::vector<CorpusCase> cases = {
        {"badja__classic-vb3__NOTEPAD.FRX", FrxLayout::Old, 1, 0, {{"ICO", 1}}},
        {"lvcabral__MEMORIA-VB3__SOBRE.FRX", FrxLayout::Old, 1, 1, {{"ICO", 1}, {"WMF", 1}}},
        {"tkizawa__SPG-NEWS__SPGNEWS.FRX", FrxLayout::Old, 1, 1, {{"ICO", 1}, {"BMP", 1}}},
        {"wajatimur__cafebonzer__FrmPos.frx", FrxLayout::Vb56, 11, 6, {{"ICO", 11}, {"BMP", 6}}},
        {"wajatimur__cafebonzer__FrmMenuTmp.frx", FrxLayout::Vb56, 0, 6, {{"BMP", 6}}},
        {"Wolftein__Alkon-VB6__frmCraftingStore.frx", FrxLayout::Vb56, 0, 1, {{"JPEG", 1}}},
        {"lvcabral__w.bloggar__Post.frx", FrxLayout::Vb56, 5, 0, {{"ICO", 4}, {"CUR", 1}}},
        {"xxdoc__vb6-farm-management__frmPigDoc1.frx", FrxLayout::Vb56, 7, 0, {{"ICO", 2}, {"CUR", 5}}},
        {"javiercrowsoft__cairo-vb6__frmMain.frx", FrxLayout::Vb56, 43, 61, {{"ICO", 43}, {"BMP", 43}, {"GIF", 17}, {"JPEG", 1}}},
        {"openmicroanalysis__calczaf__penepma08_pe.frx", FrxLayout::Vb56, 0, 2, {{"BMP", 2}}},
        {"appsbychris__VB6-Applications__frmMap.frx", FrxLayout::Vb56, 0, 0, {}},
        {"openmicroanalysis__calczaf__emp.frx", FrxLayout::Vb56, 0, 0, {}},
        {"retrogubbins__wintapezx81__frmAbout.frx", FrxLayout::Vb56, 1, 0, {{"ICO", 1}}},
        {"ChuckBolin__VB6__frmField.frx", FrxLayout::Vb56, 0, 0, {}},
        {"Planet-Source-Code__lee-chantrey-lengine-complete-rpg-engine__1-67124__Form5.frx", FrxLayout::Vb56, 0, 0, {}},
    };
    quillbox::host::LocalFileSystem files;
    for (const CorpusCase& c : cases) {
        // Names the file in a failure message, since all cases share the same checks below.
        SCOPED_TRACE(c.file);
        const std::optional<FrxFile> file = OpenFrxFile(files, CorpusFrx(c.file));
        ASSERT_TRUE(file);
        EXPECT_EQ(file->listing.layout, c.layout);
        EXPECT_EQ(ListEntries(file->listing, FrxList::Icons).size(), c.icons);
        EXPECT_EQ(ListEntries(file->listing, FrxList::Graphics).size(), c.graphics);
        // The expected maps have no Invalid key, so this also demands that each listed picture is
        // complete and recognised.
        EXPECT_EQ(KindCounts(file->bytes, file->listing), c.kinds);
    }
}

TEST(FrxListing, SharedFilesGivePositionsAndDigestsOfTheirPictures) {
    if (!HaveCorpus()) GTEST_SKIP() << "the shared real files are not here";
    quillbox::host::LocalFileSystem files;
    const auto sobre = OpenFrxFile(files, CorpusFrx("lvcabral__MEMORIA-VB3__SOBRE.FRX"));
    ASSERT_TRUE(sobre);
    EXPECT_EQ(Positions(sobre->listing, FrxList::Icons), (std::vector<std::uint64_t>{1}));
    // The old entry before it takes 4 + 766 = 770 bytes, so the next one starts at offset 770 and
    // has position 771.
    EXPECT_EQ(Positions(sobre->listing, FrxList::Graphics), (std::vector<std::uint64_t>{771}));
    EXPECT_EQ(Sha1Hex(*PictureBytes(sobre->bytes, sobre->listing.items[0])), "7e5e284a5153b5bd0b241ffb12525ac59d8c7a0b");

    const auto post = OpenFrxFile(files, CorpusFrx("lvcabral__w.bloggar__Post.frx"));
    ASSERT_TRUE(post);
    // The empty mouse icons at 02CA17, 02CA33 and 02CABF hold no picture and are left out.
    EXPECT_EQ(Positions(post->listing, FrxList::Icons),
              (std::vector<std::uint64_t>{0x000001, 0x02CADC, 0x02D066, 0x02D5F0, 0x02D746}));
    EXPECT_EQ(Positions(post->listing, FrxList::Graphics), (std::vector<std::uint64_t>{})) << "a property bag and two strings";
    const FrxItem cursor = *post->itemAt(0x02D5F0);
    // The record starts at offset 0x02D5EF, one below its position, and its data follows the
    // 4-byte length, the 4-byte "lt" mark and the 4-byte data size.
    EXPECT_EQ(cursor.dataOffset, 0x02D5EFu + 12);
    // The whole record is 342 bytes, the distance from 0x02D5F0 to the next position 0x02D746.
    // Without its 12 header bytes, 330 bytes of cursor remain.
    EXPECT_EQ(cursor.declaredSize, 342u - 12);
    EXPECT_EQ(KindOfPicture(*PictureBytes(post->bytes, cursor)), PictureKind::Cur);

    const auto pos = OpenFrxFile(files, CorpusFrx("wajatimur__cafebonzer__FrmPos.frx"));
    ASSERT_TRUE(pos);
    const FrxItem object = *pos->itemAt(0x00058B);  // a picture object: its data 28 bytes in
    // A picture object carries a 16-byte class id as well: 4 + 16 + 4 + 4 = 28 bytes before the
    // data.
    EXPECT_EQ(object.dataOffset, 0x00058Au + 28);
    EXPECT_EQ(object.list, FrxList::Icons);
}

// Puts a form next to the copied FRX, so that OpenFrxFile can find offsets in it. The references
// may span several lines if the caller joins them with CRLF, and the returned path is that of the
// FRX, not of the form.
class FrxCompanionTest : public ProjectFixture {
protected:
    // Copies a shared file into the folder as name, beside a form that refers to offsets.
    std::string copyWithForm(const char* corpusName, const std::string& name, const std::string& formName,
                             const std::string& references) {
        write(formName, CrLf({"VERSION 5.00", "Begin VB.Form Form1", references, "End"}));
        return write(name, ReadFileBytes(CorpusFrx(corpusName)));
    }
};

// The form's name and its second reference differ from the FRX name in letter case and must still
// match. Offset 1CFE gives position 0x1CFF; offset 0000 is named too, but a text yields no entry.
TEST_F(FrxCompanionTest, TheFormsOffsetsPickTheRecordsTheWalkCannotReach) {
    if (!HaveCorpus()) GTEST_SKIP() << "the shared real files are not here";
    // The first record is a text of another shape; walked, it hides the icon behind it.
    const std::string path = copyWithForm("retrogubbins__wintapezx81__frmAbout.frx", "frmAbout.frx", "FRMABOUT.FRM",
                                          "   Text = \"frmAbout.frx\":0000\r\n   Picture = \"FRMABOUT.FRX\":1CFE");
    const auto file = OpenFrxFile(files, path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->listing.layout, FrxLayout::Vb56);
    EXPECT_EQ(Positions(file->listing, FrxList::Icons), (std::vector<std::uint64_t>{0x1CFF}));
    EXPECT_EQ(KindOfPicture(*PictureBytes(file->bytes, *file->itemAt(0x1CFF))), PictureKind::Ico);
    EXPECT_EQ(Positions(file->listing, FrxList::Graphics), (std::vector<std::uint64_t>{})) << "the text is no picture";
}

// Offsets 0854 and 0E0A each lie 28 bytes before the next one named, which is just the header of
// an object without data, so neither is listed. 0E26 is named twice and gives one entry. The
// companion here is a .ctl file, so forms are not the sole source of offsets.
TEST_F(FrxCompanionTest, PictureObjectsBehindListRecordsAreFoundThroughTheForm) {
    if (!HaveCorpus()) GTEST_SKIP() << "the shared real files are not here";
    const std::string path = copyWithForm(
        "wajatimur__cafebonzer__FrmGuna.frx", "FrmGuna.frx", "FrmGuna.ctl",
        "Picture = \"FrmGuna.frx\":0000\r\nItemData = \"FrmGuna.frx\":081B\r\nMICON = \"FrmGuna.frx\":0854\r\n"
        "PICN = \"FrmGuna.frx\":0870\r\nMICON = \"FrmGuna.frx\":0E0A\r\nPICN = \"FrmGuna.frx\":0E26\r\n"
        "PICN = \"FrmGuna.frx\":0E26");
    const auto file = OpenFrxFile(files, path);
    ASSERT_TRUE(file);
    EXPECT_EQ(Positions(file->listing, FrxList::Icons), (std::vector<std::uint64_t>{0x871, 0xE27}));
    EXPECT_EQ(KindCounts(file->bytes, file->listing), (std::map<std::string, int>{{"GIF", 1}, {"ICO", 2}}));
}

// Neither reference is usable: one points past the end, the other names a different file. The
// result must equal that of the same file without a form, which is six graphics.
TEST_F(FrxCompanionTest, OffsetsOutsideTheFileOrOfAnotherFileLeaveTheWalk) {
    if (!HaveCorpus()) GTEST_SKIP() << "the shared real files are not here";
    const std::string path = copyWithForm("wajatimur__cafebonzer__FrmMenuTmp.frx", "FrmMenuTmp.frx", "frmmenutmp.FRM",
                                          "Icon = \"FrmMenuTmp.frx\":FFFFFF\r\nPicture = \"Other.frx\":000C");
    const auto file = OpenFrxFile(files, path);
    ASSERT_TRUE(file);
    EXPECT_EQ(ListEntries(file->listing, FrxList::Graphics).size(), 6u);
}

// The name matches in any letter case, with or without quotes, and with a $ before it. It must be
// the whole name, so MYFORM1.FRX does not count, nor does a reference in a comment after an
// apostrophe. A name without a hex number gives nothing. Nine digits need more than 32 bits.
// Results keep the order of the source, which is why 0x302 comes last.
TEST(FrxCompanionSource, OffsetsAreTheHexNumbersAfterTheFilesOwnName) {
    const std::string source = CrLf({"   Icon            =   \"Form1.frx\":0000", "   Picture  = $\"FORM1.FRX\":01A4",
                                     "   Caption = \"Form1.frx\"", "   Picture = \"Form2.frx\":0010",
                                     "   Big = \"form1.frx\":1a2b3c4d5", "   Bad = \"Form1.frx\":zz",
                                     "   Icon            =   FORM1.FRX:0302", "   Other = MYFORM1.FRX:0010",
                                     "   Tag = \"x\" 'Form1.frx:0020"});
    EXPECT_EQ(OffsetsNamedIn(source, "Form1.frx"), (std::vector<std::uint64_t>{0, 0x1A4, 0x1A2B3C4D5, 0x302}));
}

TEST(FrxListing, OldChainListsIconsBy766BytesAndEverythingElseAsGraphics) {
    const std::string icon = SixteenColourIcon();
    const std::string bitmap = BitmapFile(10, 10);  // a 1,000-byte entry is not needed: any size but 766 is a graphic
    // 120 x 100 pixels of 3 bytes are 36,000 bytes before any header.
    const std::string big = BitmapFile(120, 100);   // more than 32000 bytes
    ASSERT_GT(big.size(), 32000u);
    const std::string file = OldEntry(icon) + OldEntry(bitmap) + OldEntry(big);
    const FrxListing listing = ListFrxPictures(file, {});
    EXPECT_EQ(listing.layout, FrxLayout::Old);
    EXPECT_EQ(Positions(listing, FrxList::Icons), (std::vector<std::uint64_t>{1}));
    // The second entry follows 770 bytes of icon entry. The third lies another 4-byte head plus
    // the bitmap's length further on.
    EXPECT_EQ(Positions(listing, FrxList::Graphics), (std::vector<std::uint64_t>{771, 771 + 4 + bitmap.size()}));
    // Captions are numbered within their list, while items runs over the whole file: the second
    // graphic is items[2], as the icon comes first.
    EXPECT_EQ(ListEntries(listing, FrxList::Graphics)[1].text, "Graphic 2");
    EXPECT_EQ(*PictureBytes(file, listing.items[2]), big);
}

// The 1,000 bytes are no picture at all, yet they are listed as a graphic. In the old chain the
// size alone picks the list, and one valid picture anywhere is enough to settle the layout.
TEST(FrxListing, OldChainWithAThousandByteGraphicAfterTheIcon) {
    const std::string file = OldEntry(SixteenColourIcon()) + OldEntry(std::string(1000, 'x'));
    const FrxListing listing = ListFrxPictures(file, {});
    EXPECT_EQ(listing.layout, FrxLayout::Old);
    EXPECT_EQ(ListEntries(listing, FrxList::Icons)[0].text, "Icon 1");
    EXPECT_EQ(Positions(listing, FrxList::Graphics), (std::vector<std::uint64_t>{771}));
}

TEST(FrxListing, TheLayoutIsOldOnlyWhenTheChainTilesTheFileAndHoldsAPicture) {
    const std::string icon = SixteenColourIcon();
    // Dropping the 4-byte length leaves the class id first, so that it opens the entry's data when
    // wrapped by OldEntry.
    const std::string object = ObjectRecord(icon).substr(4);
    // Each case after the first breaks one condition. Cut to 700 bytes, the entry still declares
    // 766 but has 696 left. The two "starts with" cases tile the file and hold an icon, yet data
    // that looks like a newer record rules the old layout out. An empty file falls to Vb56.
    const struct {
        const char* what;
        std::string file;
        FrxLayout layout;
    } cases[] = {
        {"tiles, holds an icon", OldEntry(icon) + OldEntry("abc"), FrxLayout::Old},
        {"one byte left over", OldEntry(icon) + "x", FrxLayout::Vb56},
        {"size runs past the end", OldEntry(icon).substr(0, 700), FrxLayout::Vb56},
        {"no valid picture", OldEntry("abc") + OldEntry("defg"), FrxLayout::Vb56},
        {"an entry starts with lt", OldEntry(icon) + OldEntry(std::string("lt\0\0", 4) + "xxxx"), FrxLayout::Vb56},
        {"an entry starts with the picture class", OldEntry(icon) + OldEntry(object), FrxLayout::Vb56},
        {"empty file", "", FrxLayout::Vb56},
    };
    for (const auto& c : cases) EXPECT_EQ(ListFrxPictures(c.file, {}).layout, c.layout) << c.what;
}

// The empty object and the empty "lt" record give no entries, but their 28 and 12 header bytes
// still count towards the offsets of what follows. The cursor has just its first four telling
// bytes and some filler, which is enough to put it in Icons.
TEST(FrxListing, RecordsListTheirPicturesAndLeaveOutEmptyOnesAndOtherRecords) {
    const std::string icon = SixteenColourIcon(), bitmap = BitmapFile(4, 4);
    const std::string file = Lt12Record(icon) + ObjectRecord("") + ObjectRecord(bitmap) + Lt12Record("") +
                             PlainRecord("some text") + Lt12Record(std::string("\0\0\2\0", 4) + "cursor") +
                             PlainRecord(std::string("\x01\x02\x00\x00", 4));
    const FrxListing listing = ListFrxPictures(file, {});
    ASSERT_EQ(listing.layout, FrxLayout::Vb56);
    // The icon record takes 766 + 12 bytes and the empty object 28, so the bitmap's object starts
    // at offset 806.
    const std::uint64_t objectAt = icon.size() + 12 + 28;
    const std::uint64_t textAt = objectAt + 28 + bitmap.size() + 12;
    // The text record is 4 length bytes plus 9 characters, 13 in all, and the final 1 turns the
    // offset into a position.
    EXPECT_EQ(Positions(listing, FrxList::Icons), (std::vector<std::uint64_t>{1, textAt + 13 + 1}));
    EXPECT_EQ(Positions(listing, FrxList::Graphics), (std::vector<std::uint64_t>{objectAt + 1}));
    // The temporary FrxFile lives until the end of the full expression, so what itemAt gives back
    // can still be read by PictureBytes here.
    EXPECT_EQ(*PictureBytes(file, *FrxFile{"", file, listing}.itemAt(objectAt + 1)), bitmap);
    // Naming an offset does not turn a record into a picture: the text at offset 0 stays out of
    // the list.
    EXPECT_EQ(ListFrxPictures(PlainRecord("a multi-line text"), {0}).items.size(), 0u) << "no Graphic 1";
}

TEST(FrxListing, CutOffPicturesAreListedWithoutBytes) {
    const std::string icon = SixteenColourIcon();
    // The second record keeps 12 header bytes and 88 of its 766 data bytes. It must still be
    // listed, so that the user sees it, but PictureBytes has to give nothing instead of a partial
    // picture.
    const std::string file = Lt12Record(icon) + Lt12Record(icon).substr(0, 100);
    const FrxListing walked = ListFrxPictures(file, {});
    ASSERT_EQ(walked.items.size(), 2u);
    EXPECT_FALSE(PictureBytes(file, walked.items[1]));

    const std::uint64_t second = icon.size() + 12;
    // Ten bytes hold the record length, the "lt" mark and just two of the four bytes of the data
    // size.
    const std::string cutInTheSize = Lt12Record(icon) + Lt12Record(icon).substr(0, 10);
    const FrxListing named = ListFrxPictures(file, {0, second});
    ASSERT_EQ(named.items.size(), 2u);
    EXPECT_EQ(named.items[1].list, FrxList::Icons) << "its first bytes still tell an icon";
    // The declared size is reported as the record states it, 766, and is not shortened to the
    // bytes that are left.
    EXPECT_EQ(named.items[1].declaredSize, icon.size());
    EXPECT_FALSE(PictureBytes(file, named.items[1]));
    const FrxListing cut = ListFrxPictures(cutInTheSize, {0, second});
    // Even with an unreadable size the named record keeps its entry; the missing size is nullopt
    // and not 0, so it cannot be taken for an empty picture.
    ASSERT_EQ(cut.items.size(), 2u);
    EXPECT_EQ(cut.items[1].declaredSize, std::nullopt) << "the size itself lies past the end";
    EXPECT_FALSE(PictureBytes(cutInTheSize, cut.items[1]));
}
