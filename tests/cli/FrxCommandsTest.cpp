/*
 * Calls the frx commands inside the test process: operands go through ParseFrxRequest, the parsed
 * request through RunFrx, and string streams collect what it prints. Each test builds a small file
 * from fixture records, runs list, extract or replace-icon on it, and checks the exit code, the
 * messages and the bytes left on disk. Positions given to and printed by the commands count from
 * 1.
 */
#include "cli/RunFrx.h"
#include "formats/Sha1.h"
#include "frx/FrxFixtures.h"
#include "support/ProjectFixture.h"

#include <filesystem>
#include <sstream>

using namespace quillbox::cli;
using namespace quillbox::testing;

namespace {

struct FrxRun {
    int exitCode;
    std::string out, err;
};

class FrxCommandsTest : public ProjectFixture {
protected:
    // A parse result that holds a string is the reason for refusal. It is returned as exit code 2
    // with that reason as the error text, and RunFrx is not reached.
    FrxRun run(const std::vector<std::string>& operands) {
        auto parsed = ParseFrxRequest(operands);
        if (auto* why = std::get_if<std::string>(&parsed)) return {2, "", *why};
        std::ostringstream out, err;
        const int code = RunFrx(std::get<FrxRequest>(parsed), out, err);
        return {code, out.str(), err.str()};
    }
};

}  // namespace

TEST_F(FrxCommandsTest, ListPrintsTheListsAndEveryPicture) {
    const std::string icon = SixteenColourIcon(), text = "not a picture";
    // An old entry puts 4 bytes before its data, so the second starts at offset 4 + 766 = 770 and
    // is listed at position 771. The text is no picture, yet it still appears among the graphics,
    // marked invalid.
    const std::string frx = write("SOBRE.FRX", OldEntry(icon) + OldEntry(text));
    const FrxRun listed = run({"list", frx});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, "{\"layout\": \"old\", \"icons\": [{\"text\": \"Icon 1\", \"position\": 1}], "
                          "\"graphics\": [{\"text\": \"Graphic 1\", \"position\": 771}], "
                          "\"pictures\": [{\"position\": 1, \"kind\": \"ICO\", \"size\": 766, \"sha1\": \"" +
                              quillbox::formats::Sha1Hex(icon) +
                              "\"}, {\"position\": 771, \"kind\": \"invalid\", \"size\": 13, \"sha1\": \"" +
                              quillbox::formats::Sha1Hex(text) + "\"}]}\n");
}

TEST_F(FrxCommandsTest, ListGivesNullForBytesPastTheEnd) {
    // The second record is cut to 40 bytes: its 12-byte header and 28 of the 306 bytes it
    // declares. The size is still reported, but with the data incomplete the hash is null.
    const std::string frx = write("Form1.frx", Lt12Record(SixteenColourIcon()) + Lt12Record(BitmapFile(9, 9)).substr(0, 40));
    // These offsets are hexadecimal and count from 0: 030A is 778, the 12 + 766 bytes of the first
    // record, which list shows as position 779.
    write("Form1.frm", "Icon = \"Form1.frx\":0000\r\nPicture = \"Form1.frx\":030A\r\n");
    const FrxRun listed = run({"list", frx});
    EXPECT_NE(listed.out.find("{\"position\": 779, \"kind\": \"invalid\", \"size\": 306, \"sha1\": null}"),
              std::string::npos)
        << listed.out;
}

TEST_F(FrxCommandsTest, ExtractWritesThePicturesBytesOrRefusesAnInvalidOne) {
    const std::string bitmap = BitmapFile(7, 3);
    const std::string frx = write("Form1.frx", Lt12Record(bitmap) + Lt12Record("not a picture"));
    const std::string out = folder.path().string() + "/out.bmp";
    EXPECT_EQ(run({"extract", frx, "1", "-o", out}).exitCode, 0);
    EXPECT_EQ(ReadFileBytes(out), bitmap);

    // Skips the bitmap and its 12-byte header, plus 1 because positions count from 1.
    const FrxRun invalid = run({"extract", frx, std::to_string(bitmap.size() + 12 + 1), "-o", out});
    EXPECT_EQ(invalid.exitCode, 1);
    EXPECT_EQ(invalid.err, "Invalid picture format\n");
    // A position inside a record is not rounded to its start; it has to be where an item begins.
    EXPECT_EQ(run({"extract", frx, "2", "-o", out}).exitCode, 1) << "no item at position 2";
    EXPECT_EQ(run({"extract", frx, "x"}).exitCode, 2);
}

TEST_F(FrxCommandsTest, ReplaceIconReplacesOrPrintsTheRefusal) {
    const std::string original = OldEntry(SixteenColourIcon(1)) + OldEntry(BitmapFile(3, 3));
    const std::string frx = write("FORM1.FRX", original);
    const std::string icon = write("new.ico", SixteenColourIcon(5));
    // One byte too many, 767, is enough for a refusal.
    const std::string wrong = write("big.ico", SixteenColourIcon(5) + "x");

    const FrxRun refused = run({"replace-icon", frx, "1", wrong});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("is not 766 bytes long"), std::string::npos) << refused.err;
    // 771 is where the bitmap starts, so an item exists there but it is not an icon.
    EXPECT_EQ(run({"replace-icon", frx, "771", icon}).err, "No icon selected\n");
    // Checked before the successful replacement below, while any write by the two refused calls
    // would still show.
    EXPECT_EQ(ReadFileBytes(frx), original);

    EXPECT_EQ(run({"replace-icon", frx, "1", icon}).exitCode, 0);
    EXPECT_EQ(ReadFileBytes(frx), OldEntry(SixteenColourIcon(5)) + OldEntry(BitmapFile(3, 3)));
    // The backup holds the bytes from before the replacement.
    EXPECT_EQ(ReadFileBytes(frx + ".bak"), original);
}

// A 766-byte cursor sits in the icon list beside the icons; replacing it is refused as what
// it is, and the file stays as it was.
TEST_F(FrxCommandsTest, ReplaceIconOnACursorSaysItIsACursor) {
    std::string cursor = SixteenColourIcon(1);
    // Byte 2 of the file header is the low byte of its type: 1 for an icon, 2 for a cursor. The
    // length stays 766, so the size check can't be what refuses it.
    cursor[2] = '\x02';
    const std::string original = Lt12Record(cursor);
    const std::string frx = write("Form1.frx", original);
    const FrxRun refused = run({"replace-icon", frx, "1", write("new.ico", SixteenColourIcon(5))});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "This item is a cursor, not an icon; only an icon can be replaced.\n");
    EXPECT_EQ(ReadFileBytes(frx), original);
    // A refusal leaves no backup behind either.
    EXPECT_FALSE(std::filesystem::exists(frx + ".bak"));
}
