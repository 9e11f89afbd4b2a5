/*
 * Checks that ReplaceIcon overwrites a 766-byte icon inside an FRX file and touches nothing else.
 * A test lists an entry with item, which gives a ListedIcon, and passes that with the path of an
 * icon file; the outcome and ReplacementMessage tell what happened. Checks on the icon, the target
 * and the listed state come first, then the backup, then the write in place. A refusal must
 * therefore leave neither a changed file nor a backup.
 */
#include "frx/FrxFile.h"
#include "frx/FrxFixtures.h"
#include "frx/IconReplacement.h"
#include "support/ProjectFixture.h"

#include <filesystem>
#include <functional>


using namespace quillbox::formats;
using namespace quillbox::frx;
using namespace quillbox::testing;

namespace {

class IconReplacementTest : public ProjectFixture {
protected:
    // The entry at the position as a listing of the file shows it now.
    ListedIcon item(const std::string& path, std::uint64_t position) {
        // Opens the file afresh on each call, so a test must call this before it changes the file
        // if it wants an outdated entry. The file must open and the position must be a listed one,
        // since both results are dereferenced unchecked.
        const std::optional<FrxFile> file = OpenFrxFile(files, path);
        return ListedIconOf(file->bytes, *file->itemAt(position));
    }
};

}  // namespace

TEST_F(IconReplacementTest, OnlyTheIconsDataChangesAndABackupIsKeptOnce) {
    const std::string old = SixteenColourIcon(1), bitmap = BitmapFile(5, 5);
    const std::string original = OldEntry(SixteenColourIcon(2)) + OldEntry(bitmap) + OldEntry(old);
    const std::string frx = write("FORM1.FRX", original);
    const std::string icon = write("new.ico", SixteenColourIcon(12));
    // Position of the third entry, the second icon: 771 is where the bitmap's entry starts, and
    // that entry takes 4 bytes plus the bitmap.
    const std::uint64_t second = 771 + 4 + bitmap.size();

    EXPECT_EQ(ReplaceIcon(files, frx, item(frx, second), icon).outcome, ReplacementOutcome::Replaced);
    std::string expected = original;
    // Position minus 1 is the entry's offset, and 4 more skip its size bytes. Replacing 766 bytes
    // by 766 keeps the length and thus all later offsets.
    expected.replace(second - 1 + 4, 766, SixteenColourIcon(12));
    EXPECT_EQ(ReadFileBytes(frx), expected);
    EXPECT_EQ(ReadFileBytes(BackupPathOf(frx)), original);

    // A second replacement keeps the first backup: it holds the file as it was before any change.
    write("other.ico", SixteenColourIcon(3));
    EXPECT_EQ(ReplaceIcon(files, frx, item(frx, 1), folder.path().string() + "/other.ico").outcome,
              ReplacementOutcome::Replaced);
    EXPECT_EQ(ReadFileBytes(BackupPathOf(frx)), original);
    // The first entry's data lies at offset 4, so this confirms that the second replacement hit
    // the other icon.
    EXPECT_EQ(OpenFrxFile(files, frx)->bytes.substr(4, 766), SixteenColourIcon(3));
}

TEST_F(IconReplacementTest, RecordsTakeTheIconAtTheirPicturesData) {
    const std::string original = ObjectRecord(SixteenColourIcon(1)) + Lt12Record(SixteenColourIcon(2));
    const std::string frx = write("Form1.frx", original);
    const std::string icon = write("new.ico", SixteenColourIcon(7));
    ASSERT_EQ(ReplaceIcon(files, frx, item(frx, 1), icon).outcome, ReplacementOutcome::Replaced);
    // The object record before it is 28 + 766 bytes long, so this record has position 795. Its
    // data starts after 12 bytes, not 28; the write must use the data offset of the entry, not a
    // fixed distance.
    ASSERT_EQ(ReplaceIcon(files, frx, item(frx, 766 + 28 + 1), icon).outcome, ReplacementOutcome::Replaced);
    // Comparing with freshly built records also shows that the lengths and class id around the
    // data stayed as they were.
    EXPECT_EQ(ReadFileBytes(frx), ObjectRecord(SixteenColourIcon(7)) + Lt12Record(SixteenColourIcon(7)));
}

TEST_F(IconReplacementTest, EveryRefusalLeavesTheFileByteIdenticalAndMakesNoBackup) {
    const std::string bigIcon = SixteenColourIcon() + std::string(10, '\0');
    std::string bigIconFixed = bigIcon;  // an icon directory whose image is 776 bytes long
    // Bytes 14 to 17 hold the image size in the first directory entry. The 6-byte directory and
    // one 16-byte entry make 22, and 22 + 754 = 776, so the longer icon is valid and is refused
    // for its size alone.
    bigIconFixed.replace(14, 4, Le(744 + 10, 4));
    const std::string original = Lt12Record(SixteenColourIcon()) + Lt12Record(bigIconFixed) + Lt12Record(SixteenColourIcon()).substr(0, 300);
    const std::string frx = write("Form1.frx", original);
    const ListedIcon fits = item(frx, 1);
    const ListedIcon tooBig = item(frx, 766 + 12 + 1);
    // The third record starts at 766 + 12 + 776 + 12 = 1566 and keeps 288 of its 766 data bytes.
    // Its offset is named outright, and items[2] is that record.
    const ListedIcon cutOff =
        ListedIconOf(original, ListFrxPictures(original, {0, 766 + 12, 766 + 12 + bigIconFixed.size() + 12}).items[2]);
    std::string notIcon = BitmapFile(10, 10);
    // Exactly 766 bytes, so the size check passes and the content has to give the refusal.
    notIcon.resize(766, '\0');
    const struct {
        const char* what;
        ListedIcon target;
        std::string iconBytes;
        ReplacementOutcome outcome;
    } cases[] = {
        {"icon file of 767 bytes", fits, SixteenColourIcon() + "x", ReplacementOutcome::IconNotIconSize},
        {"766 bytes that are no icon", fits, notIcon, ReplacementOutcome::NotAnIcon},
        {"target of 776 bytes", tooBig, SixteenColourIcon(), ReplacementOutcome::TargetNotIconSize},
        {"target past the end", cutOff, SixteenColourIcon(), ReplacementOutcome::TargetPastEnd},
    };
    // The FRX is not written again between cases, so each one relies on the previous refusal
    // having left it intact. The missing backup shows that backing up waits until the checks have
    // passed.
    for (const auto& c : cases) {
        const std::string icon = write("chosen.ico", c.iconBytes);
        const ReplacementResult result = ReplaceIcon(files, frx, c.target, icon);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_FALSE(ReplacementMessage(result, frx, icon).empty()) << c.what;
        EXPECT_EQ(ReadFileBytes(frx), original) << c.what;
        EXPECT_FALSE(files.exists(BackupPathOf(frx))) << c.what;
    }
    // An icon path that cannot be read has an outcome of its own, apart from one that reads but
    // does not fit.
    EXPECT_EQ(ReplaceIcon(files, frx, fits, folder.path().string() + "/missing.ico").outcome,
              ReplacementOutcome::IconUnreadable);
}

// The machine's files, except that writing in place fails as on a full or read-only disk.
class FailingInPlaceWrites final : public quillbox::host::FileSystem {
public:
    // Keeps a reference, so the wrapped file system must outlive this object.
    explicit FailingInPlaceWrites(quillbox::host::FileSystem& files) : files_(files) {}
    std::optional<std::string> readFile(std::string_view path) const override { return files_.readFile(path); }
    bool exists(std::string_view path) const override { return files_.exists(path); }
    std::optional<std::uint64_t> exactRegularFileSize(std::string_view path) const override {
        return files_.exactRegularFileSize(path);
    }
    std::optional<quillbox::Failure> writeFileFrom(std::string_view path,
                                                   const std::function<void(quillbox::ByteSink&)>& produce) override {
        // Writing whole files still works; a replacement through this class can thus get past its
        // backup and fail at the icon itself.
        return files_.writeFileFrom(path, produce);
    }
    // Leaves the disk untouched and ignores the offset and bytes. The reason given here must
    // reappear in the message that the test below expects.
    std::optional<quillbox::Failure> writeAt(std::string_view path, std::uint64_t, std::string_view) override {
        return quillbox::host::CouldNotWrite(path, "No space left on device");
    }
    std::optional<quillbox::Failure> createFolder(std::string_view path) override { return files_.createFolder(path); }

private:
    quillbox::host::FileSystem& files_;
};

TEST_F(IconReplacementTest, AFailedWriteIsReported) {
    const std::string frx = write("Form1.frx", Lt12Record(SixteenColourIcon()));
    const std::string icon = write("new.ico", SixteenColourIcon(4));
    FailingInPlaceWrites failing(files);
    const ReplacementResult result = ReplaceIcon(failing, frx, item(frx, 1), icon);
    // WriteFailed and not BackupFailed: the two are told apart because a failed backup means that
    // the replacement was not attempted.
    EXPECT_EQ(result.outcome, ReplacementOutcome::WriteFailed);
    EXPECT_EQ(ReplacementMessage(result, frx, icon), frx + " could not be written: No space left on device");
}

TEST_F(IconReplacementTest, OnlyACompleteBackupOfExactlyThatNameIsKept) {
    namespace fs = std::filesystem;
    const std::string original = OldEntry(SixteenColourIcon(2)) + OldEntry(BitmapFile(4, 4));
    const std::string icon = write("new.ico", SixteenColourIcon(9));
    // As long as the original but with other content. It must be kept, while the 2-byte leftover
    // is replaced.
    const std::string older = std::string(original.size(), 'o');  // a whole copy from before
    struct Case {
        const char* what;
        std::function<void()> leave;  // what an earlier run left
        std::string backupAfter;
    };
    const std::vector<Case> cases = {
        {"none", [] {}, original},
        {"a complete one", [&] { write("Form1.frx.bak", older); }, older},
        {"a truncated one", [&] { write("Form1.frx.bak", "lt"); }, original},
        {"one in another letter case", [&] { write("FORM1.FRX.BAK", older); }, original},
    };
    // Each round restores the FRX and removes both backup names before leave sets the scene; in
    // another order the scene would be wiped. Removing a name that does not exist is no error.
    for (const Case& c : cases) {
        const std::string frx = write("Form1.frx", original);
        const std::string backup = BackupPathOf(frx);
        fs::remove(backup);
        fs::remove(folder.path() / "FORM1.FRX.BAK");
        c.leave();
        EXPECT_EQ(ReplaceIcon(files, frx, item(frx, 1), icon).outcome, ReplacementOutcome::Replaced) << c.what;
        // symlink_status does not follow links, so a link that leads to a regular file would fail
        // here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(backup))) << c.what;
        EXPECT_EQ(ReadFileBytes(backup), c.backupAfter) << c.what;
    }
    // Relies on the letter-case case being the last in the list, as earlier rounds remove this
    // file.
    EXPECT_EQ(ReadFileBytes(folder.path() / "FORM1.FRX.BAK"), older);  // the twin is left alone
}

TEST_F(IconReplacementTest, ABackupThatCannotBeAFileStopsTheReplacement) {
    namespace fs = std::filesystem;
    const std::string original = OldEntry(SixteenColourIcon(2));
    const std::string icon = write("new.ico", SixteenColourIcon(9));
    const std::string frx = write("Form1.frx", original);
    const std::string backup = BackupPathOf(frx);
    // Two things can occupy the backup's name: a folder, and a link whose target lies in a folder
    // that does not exist. The second round's remove clears the empty folder left by the first.
    for (const auto& make : std::vector<std::function<void()>>{
             [&] { fs::create_directory(backup); },
             [&] { fs::create_symlink(folder.path() / "elsewhere/Form1.frx.bak", backup); }}) {
        fs::remove(backup);
        make();
        const ReplacementResult result = ReplaceIcon(files, frx, item(frx, 1), icon);
        EXPECT_EQ(result.outcome, ReplacementOutcome::BackupFailed);
        EXPECT_EQ(ReplacementMessage(result, frx, icon),
                  backup + " could not be written: not a regular file; nothing was replaced.");
        EXPECT_EQ(ReadFileBytes(frx), original);
    }
    // The link was not followed: a backup written through it would have needed this folder.
    EXPECT_FALSE(fs::exists(folder.path() / "elsewhere"));
}

TEST_F(IconReplacementTest, AFileChangedSinceItWasListedIsNotWritten) {
    const std::string icon = write("new.ico", SixteenColourIcon(9));
    const std::string frx = write("Form1.frx", OldEntry(SixteenColourIcon(2)) + OldEntry(SixteenColourIcon(3)));
    // Taken before the file is saved again, so it describes the old state in both rounds.
    const ListedIcon second = item(frx, 771);
    // Saved again in between: the second icon is another one now, and then another record.
    for (const std::string& resaved : {OldEntry(SixteenColourIcon(2)) + OldEntry(SixteenColourIcon(4)),
                                       OldEntry(BitmapFile(30, 30)) + OldEntry(SixteenColourIcon(3))}) {
        write("Form1.frx", resaved);
        const ReplacementResult result = ReplaceIcon(files, frx, second, icon);
        // In the first round a 766-byte icon still lies at 771, with other pixels, so position and
        // size are not enough to detect the change. In the second the larger bitmap has pushed the
        // unchanged icon further back, and 771 falls inside the bitmap.
        EXPECT_EQ(result.outcome, ReplacementOutcome::FileChanged);
        EXPECT_EQ(ReplacementMessage(result, frx, icon), "The file changed since it was listed; open it again");
        EXPECT_EQ(ReadFileBytes(frx), resaved);
        EXPECT_FALSE(files.exists(BackupPathOf(frx)));
    }
}
