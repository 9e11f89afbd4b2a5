/*
 * Exercises safe writing on a real folder: the bytes go to a temporary file beside the target,
 * which takes the target's name only at the commit. WriteFileSafely does this for one file through
 * a callback, SafeFile leaves the commit to its user, and SafeFileBatch holds back several files
 * until one commit. Counting folder entries shows whether a temporary file was left behind.
 * OutputOverInput is a separate check that compares an output path with a command's inputs.
 */
#include "host/local/SafeFile.h"

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using quillbox::Failure;
using quillbox::host::OutputOverInput;
using quillbox::host::SafeFile;
using quillbox::host::WriteFileSafely;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::TempFolder;

// The callback captures only a view, so the caller's bytes must live until WriteFileSafely
// returns.
std::optional<Failure> Write(const std::string& path, std::string_view bytes) {
    return WriteFileSafely(path, [bytes](quillbox::ByteSink& file) { file.write(bytes); });
}

std::size_t EntriesIn(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }

TEST(SafeFile, RefusesEverythingButARegularFileOrANewName) {
    const TempFolder folder;
    const std::string root = folder.path().string();
    fs::create_symlink(root + "/nowhere/x.pdf", root + "/dangling.pdf");
    // Here the target's folder does exist, so writing through the link would create missing.pdf
    // and raise the entry count below.
    fs::create_symlink(root + "/missing.pdf", root + "/dangling-here.pdf");
    fs::create_directory(root + "/folder");
    ASSERT_EQ(::mkfifo((root + "/pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", root + "/null-link");
    for (const std::string& path : {root + "/dangling.pdf", root + "/dangling-here.pdf", root + "/folder",
                                    root + "/folder/", root + "/pipe", root + "/null-link", std::string("/dev/null")}) {
        // Stays false when the path is refused before the callback is asked for bytes.
        bool produced = false;
        EXPECT_EQ(WriteFileSafely(path, [&](quillbox::ByteSink&) { produced = true; }),
                  Failure{path + " could not be written: not a regular file"});
        EXPECT_FALSE(produced) << path;
    }
    EXPECT_TRUE(fs::is_symlink(root + "/dangling-here.pdf"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(EntriesIn(folder.path()), 5u);  // nothing made beside them, nothing made through the links
}

TEST(SafeFile, ReplacesAFileKeepingItsModeAndWritesThroughALinkIntoTheLinkedFolder) {
    const TempFolder folder;
    const std::string secret = folder.write("data/secret.txt", "old");
    // A replacement file starts with a mode of its own, so the old file's owner-only mode has to
    // be carried over to it.
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(folder.path() / "links");
    // The target is relative to the link's folder, not to the current directory.
    fs::create_symlink("../data/secret.txt", folder.path() / "links/secret.txt");

    EXPECT_EQ(Write((folder.path() / "links/secret.txt").string(), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder.path() / "links/secret.txt"));
    EXPECT_EQ(ReadFileBytes(secret), "new");
    EXPECT_EQ(fs::status(secret).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // One entry in each folder: the temporary file is gone and the link was not replaced by a
    // file.
    EXPECT_EQ(EntriesIn(folder.path() / "data"), 1u);
    EXPECT_EQ(EntriesIn(folder.path() / "links"), 1u);

    const std::string fresh = (folder.path() / "Fresh.TXT").string();
    // Empty content still creates the file.
    EXPECT_EQ(Write(fresh, ""), std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(fresh));
    EXPECT_EQ(Write((folder.path() / "gone/x.txt").string(), "x"),
              Failure{(folder.path() / "gone/x.txt").string() + " could not be written: No such file or directory"});
}

TEST(SafeFile, AWriteThatFailsLeavesTheOldFileWholeAndNoTemporaryFile) {
    const TempFolder folder;
    const std::string file = folder.write("report.OPT", "the old report");
    {
        // Only 8 bytes may be written, so the 64 fail partway. The scope lifts the limit again
        // before the later writes.
        const quillbox::testing::FileSizeLimit limit(8);
        EXPECT_EQ(Write(file, std::string(64, 'x')), Failure{file + " could not be written: File too large"});
    }
    EXPECT_EQ(ReadFileBytes(file), "the old report");
    EXPECT_EQ(EntriesIn(folder.path()), 1u);

    {
        SafeFile unfinished(file);  // never committed
        unfinished.write("half");
        // The second entry is the temporary file; the destructor removes it when commit was not
        // called.
        EXPECT_EQ(EntriesIn(folder.path()), 2u);
    }
    EXPECT_EQ(ReadFileBytes(file), "the old report");
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

TEST(SafeFile, ABatchRenamesItsFilesOnlyAtCommitAndLeavesNothingBehindWhenItFails) {
    const TempFolder folder;
    const std::string old = folder.write("site/index.html", "the old page");
    const std::string fresh = (folder.path() / "site" / "new.html").string();
    // Makes a callback that holds a view of text. The 64-byte string passed below is a temporary,
    // so write has to run the callback before it returns.
    const auto bytes = [](std::string_view text) { return [text](quillbox::ByteSink& file) { file.write(text); }; };
    {
        quillbox::host::SafeFileBatch batch;
        ASSERT_EQ(batch.write(old, bytes("the new page")), std::nullopt);
        ASSERT_EQ(batch.write(fresh, bytes("another")), std::nullopt);
        EXPECT_EQ(ReadFileBytes(old), "the old page") << "nothing takes its name before the commit";
        EXPECT_FALSE(fs::exists(fresh));
        {
            // One write of the batch fails after two have succeeded; none of the three may leave a
            // trace once the batch is dropped.
            const quillbox::testing::FileSizeLimit limit(8);
            const std::string tooLong = (folder.path() / "site" / "long.html").string();
            EXPECT_EQ(batch.write(tooLong, bytes(std::string(64, 'x'))),
                      Failure{tooLong + " could not be written: File too large"});
        }
    }  // never committed: the new files go
    EXPECT_EQ(ReadFileBytes(old), "the old page");
    EXPECT_EQ(EntriesIn(folder.path() / "site"), 1u);

    quillbox::host::SafeFileBatch batch;
    ASSERT_EQ(batch.write(old, bytes("the new page")), std::nullopt);
    ASSERT_EQ(batch.write(fresh, bytes("another")), std::nullopt);
    EXPECT_EQ(batch.commit(), std::nullopt);
    EXPECT_EQ(ReadFileBytes(old), "the new page");
    EXPECT_EQ(ReadFileBytes(fresh), "another");
    EXPECT_EQ(EntriesIn(folder.path() / "site"), 2u);
}

TEST(SafeFile, AnOutputNamingAnInputIsRefusedInAnySpelling) {
    const TempFolder folder;
    const std::string module = folder.write("P/M1.bas", "Sub A()\r\nEnd Sub\r\n");
    fs::create_symlink(module, folder.path() / "link.bas");
    const std::vector<std::string> inputs{folder.path().string() + "/P/P.vbp", module};
    // The same file by its own path, through ".." and through a symbolic link: comparing the
    // strings would catch only the first.
    for (const fs::path& output : {fs::path(module), folder.path() / "P/../P/M1.bas", folder.path() / "link.bas"})
        EXPECT_EQ(OutputOverInput(output.string(), inputs),
                  Failure{output.string() + " could not be written: it is one of the command's inputs"});
    // A new name beside the inputs is allowed, and P.vbp, which was not created, does not upset
    // the comparison.
    EXPECT_EQ(OutputOverInput((folder.path() / "P/M2.bas").string(), inputs), std::nullopt);
}

}  // namespace
