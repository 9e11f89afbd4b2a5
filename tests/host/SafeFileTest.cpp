/*
 * Checks that a file is replaced whole or not at all: until a commit the old bytes stay, and a
 * write that fails, is abandoned or is interrupted leaves the folder as it was. The tests go from
 * single WriteFileSafely calls through a SafeFile committed by hand to a SafeFileBatch that stages
 * several files, and end with the refusal of an output that is also an input. Folder entries are
 * counted besides reading the files back, because a leftover temporary file would not show in the
 * target's contents. Failures are compared by their full text, so a change of wording breaks these
 * tests.
 */
#include "host/local/SafeFile.h"

#include "support/FileSizeLimit.h"
#include "support/SignalledChild.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using quillbox::Failure;
using quillbox::host::OutputOverInput;
using quillbox::host::SafeFile;
using quillbox::host::WriteFileSafely;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::TempFolder;

std::optional<Failure> Write(const std::string& path, std::string_view bytes) {
    return WriteFileSafely(path, [bytes](quillbox::ByteSink& file) { file.write(bytes); });
}

// Counts direct entries only, but hidden names and links too, so a leftover .staging folder would
// show.
std::size_t EntriesIn(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }

TEST(SafeFile, RefusesEverythingButARegularFileOrANewName) {
    const TempFolder folder;
    const std::string root = folder.path().string();
    // Two dangling links: the first points into a folder that does not exist, the second to a free
    // name in an existing folder, where writing through the link would create missing.pdf.
    fs::create_symlink(root + "/nowhere/x.pdf", root + "/dangling.pdf");
    fs::create_symlink(root + "/missing.pdf", root + "/dangling-here.pdf");
    fs::create_directory(root + "/folder");
    // Opening a pipe for writing normally waits for a reader, so the kind of file has to be
    // checked before any such open, or the test would hang.
    ASSERT_EQ(::mkfifo((root + "/pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", root + "/null-link");
    for (const std::string& path : {root + "/dangling.pdf", root + "/dangling-here.pdf", root + "/folder",
                                    root + "/folder/", root + "/pipe", root + "/null-link", std::string("/dev/null")}) {
        // Stays false only if the refusal comes before the producer is called, so no content is
        // generated for a target that cannot take it.
        bool produced = false;
        EXPECT_EQ(WriteFileSafely(path, [&](quillbox::ByteSink&) { produced = true; }),
                  Failure{path + " could not be written: not a regular file"});
        EXPECT_FALSE(produced) << path;
    }
    EXPECT_TRUE(fs::is_symlink(root + "/dangling-here.pdf"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // The five are the two dangling links, the folder, the pipe and null-link.
    EXPECT_EQ(EntriesIn(folder.path()), 5u);  // nothing made beside them, nothing made through the links
}

TEST(SafeFile, ReplacesAFileKeepingItsModeAndWritesThroughALinkIntoTheLinkedFolder) {
    const TempFolder folder;
    const std::string secret = folder.write("data/secret.txt", "old");
    // Owner-only access is narrower than what a new file usually gets, so a replacement that did
    // not copy the old mode would be noticed.
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(folder.path() / "links");
    // A relative link target counts from the link's folder, not from the working directory, so it
    // has to be resolved against links/.
    fs::create_symlink("../data/secret.txt", folder.path() / "links/secret.txt");

    EXPECT_EQ(Write((folder.path() / "links/secret.txt").string(), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder.path() / "links/secret.txt"));
    EXPECT_EQ(ReadFileBytes(secret), "new");
    EXPECT_EQ(fs::status(secret).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // One entry in each folder: the link was neither replaced by a file nor joined by a temporary
    // one.
    EXPECT_EQ(EntriesIn(folder.path() / "data"), 1u);
    EXPECT_EQ(EntriesIn(folder.path() / "links"), 1u);

    const std::string fresh = (folder.path() / "Fresh.TXT").string();
    // Writing no bytes still has to create the file.
    EXPECT_EQ(Write(fresh, ""), std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(fresh));
    // A missing parent folder is reported, not created.
    EXPECT_EQ(Write((folder.path() / "gone/x.txt").string(), "x"),
              Failure{(folder.path() / "gone/x.txt").string() + " could not be written: No such file or directory"});
}

TEST(SafeFile, AWriteThatFailsLeavesTheOldFileWholeAndNoTemporaryFile) {
    const TempFolder folder;
    const std::string file = folder.write("report.OPT", "the old report");
    {
        // 64 bytes against a limit of 8 make the write fail. The inner braces lift the limit again
        // before the writes further down.
        const quillbox::testing::FileSizeLimit limit(8);
        EXPECT_EQ(Write(file, std::string(64, 'x')), Failure{file + " could not be written: File too large"});
    }
    EXPECT_EQ(ReadFileBytes(file), "the old report");
    EXPECT_EQ(EntriesIn(folder.path()), 1u);

    // The new file has no name until it is committed; only a named one shows beside the target.
    for (const auto& [kind, entries] : {std::pair{SafeFile::Temporary::Unnamed, 1u}, {SafeFile::Temporary::Named, 2u}}) {
        {
            // The inner scope ends without a commit, so the destructor has to discard the
            // half-written file; the checks after it see the result.
            SafeFile unfinished(file, kind);  // never committed
            unfinished.write("half");
            EXPECT_EQ(EntriesIn(folder.path()), entries);
        }
        EXPECT_EQ(ReadFileBytes(file), "the old report");
        EXPECT_EQ(EntriesIn(folder.path()), 1u);
    }
    // The same kind as the last one abandoned, now committed. The count of 1 holds while the
    // object is still alive, so the commit itself turns the temporary name into the target's.
    SafeFile named(file, SafeFile::Temporary::Named);
    named.write("the new report");
    EXPECT_EQ(named.commit(), std::nullopt);
    EXPECT_EQ(ReadFileBytes(file), "the new report");
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

TEST(SafeFile, AnInterruptedOrKilledWriteLeavesOnlyTheOldFile) {
    struct Case {
        int signal;
        SafeFile::Temporary kind;
    };
    // A killed process cannot clean up: only an unnamed new file goes with it.
    const Case cases[] = {{SIGINT, SafeFile::Temporary::Named},  {SIGTERM, SafeFile::Temporary::Named},
                          {SIGHUP, SafeFile::Temporary::Named},  {SIGKILL, SafeFile::Temporary::Unnamed},
                          {SIGTERM, SafeFile::Temporary::Unnamed}};
    for (const Case& c : cases) {
        const TempFolder folder;
        const std::string file = folder.write("out.pdf", "the old listing");
        // ready() is called with a megabyte written and nothing committed, so the signal meets an
        // unfinished file. For a named file and SIGTERM, which is 15, the expected exit code is
        // 128 + 15 = 143.
        const int status = quillbox::testing::StatusAfterSignal(
            [&](const std::function<void()>& ready) {
                SafeFile unfinished(file, c.kind);
                unfinished.write(std::string(1 << 20, 'x'));
                ready();
            },
            c.signal);
        // Removing a named file, the process ends as a shell reports the signal.
        if (c.kind == SafeFile::Temporary::Named)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + c.signal) << c.signal << " " << status;
        else
            EXPECT_NE(status, -1) << "the child was ready";
        EXPECT_EQ(ReadFileBytes(file), "the old listing") << c.signal;
        EXPECT_EQ(EntriesIn(folder.path()), 1u) << c.signal;
    }
}

TEST(SafeFile, ABatchRenamesItsFilesOnlyAtCommitAndLeavesNothingBehindWhenItFails) {
    const TempFolder folder;
    const std::string old = folder.write("site/index.html", "the old page");
    const std::string fresh = (folder.path() / "site" / "new.html").string();
    // Staged inside the target folder, so the files are on the same file system and can be renamed
    // into place. It also means that a staging folder left behind adds to the count for site.
    const fs::path staging = folder.path() / "site" / ".staging";
    // The returned writer holds only a view of the text. The 64-character temporary passed below
    // lives until the end of its full expression, which is long enough for the write.
    const auto bytes = [](std::string_view text) { return [text](quillbox::ByteSink& file) { file.write(text); }; };
    {
        quillbox::host::SafeFileBatch batch(staging);
        ASSERT_EQ(batch.write(old, bytes("the new page")), std::nullopt);
        ASSERT_EQ(batch.write(fresh, bytes("another")), std::nullopt);
        EXPECT_EQ(ReadFileBytes(old), "the old page") << "nothing takes its name before the commit";
        EXPECT_FALSE(fs::exists(fresh));
        {
            // Two good writes come before this failing one. The batch remembers the failure, so
            // the commit repeats it and renames neither of the good files.
            const quillbox::testing::FileSizeLimit limit(8);
            const std::string tooLong = (folder.path() / "site" / "long.html").string();
            EXPECT_EQ(batch.write(tooLong, bytes(std::string(64, 'x'))),
                      Failure{tooLong + " could not be written: File too large"});
        }
        EXPECT_EQ(batch.commit(), Failure{(folder.path() / "site" / "long.html").string() +
                                          " could not be written: File too large"})
            << "a failed write fails the commit";
    }  // never committed: the new files go, and their folder
    EXPECT_EQ(ReadFileBytes(old), "the old page");
    EXPECT_EQ(EntriesIn(folder.path() / "site"), 1u);

    {
        quillbox::host::SafeFileBatch batch(staging);
        ASSERT_EQ(batch.write(old, bytes("the new page")), std::nullopt);
        // The write succeeds because it only stages the bytes; that the target is a folder comes
        // out at the commit. The valid page is written first, so a commit that checked and renamed
        // file by file would already have replaced it.
        ASSERT_EQ(batch.write((folder.path() / "site").string(), bytes("over a folder")), std::nullopt);
        EXPECT_EQ(batch.commit(), Failure{(folder.path() / "site").string() + " could not be written: not a regular file"});
        EXPECT_EQ(ReadFileBytes(old), "the old page") << "every target is checked before the first rename";
    }

    quillbox::host::SafeFileBatch batch(staging);
    ASSERT_EQ(batch.write(old, bytes("the new page")), std::nullopt);
    ASSERT_EQ(batch.write(fresh, bytes("another")), std::nullopt);
    EXPECT_EQ(batch.commit(), std::nullopt);
    EXPECT_EQ(ReadFileBytes(old), "the new page");
    EXPECT_EQ(ReadFileBytes(fresh), "another");
    // index.html and new.html: the staging folder is gone after the commit, though the batch is
    // still in scope.
    EXPECT_EQ(EntriesIn(folder.path() / "site"), 2u);
}

TEST(SafeFile, AnInterruptedBatchTakesItsStagingFolderWithIt) {
    const TempFolder folder;
    const std::string old = folder.write("site/index.html", "the old page");
    const int status = quillbox::testing::StatusAfterSignal(
        [&](const std::function<void()>& ready) {
            // One page replaces an existing file and two are new. A write that returns a failure
            // leaves early, without calling ready().
            quillbox::host::SafeFileBatch batch(folder.path() / "site" / ".staging");
            for (const char* page : {"index.html", "a.html", "b.html"})
                if (batch.write((folder.path() / "site" / page).string(), [](quillbox::ByteSink& file) { file.write("new"); }))
                    return;
            ready();
        },
        SIGINT);
    // 130 is 128 plus 2, the number of SIGINT: the process cleaned up and exited instead of dying
    // from the signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status;
    EXPECT_EQ(ReadFileBytes(old), "the old page");
    EXPECT_EQ(EntriesIn(folder.path() / "site"), 1u);
}

TEST(SafeFile, AnOutputNamingAnInputIsRefusedInAnySpelling) {
    const TempFolder folder;
    const std::string module = folder.write("P/M1.bas", "Sub A()\r\nEnd Sub\r\n");
    fs::create_symlink(module, folder.path() / "link.bas");
    const std::vector<std::string> inputs{folder.path().string() + "/P/P.vbp", module};
    // The module's own path, a detour through "..", and a symbolic link. Comparing the strings
    // would catch only the first.
    for (const fs::path& output : {fs::path(module), folder.path() / "P/../P/M1.bas", folder.path() / "link.bas"})
        EXPECT_EQ(OutputOverInput(output.string(), inputs),
                  Failure{output.string() + " could not be written: it is one of the command's inputs"});
    // M2.bas does not exist yet, and an output that is still to be created is accepted.
    EXPECT_EQ(OutputOverInput((folder.path() / "P/M2.bas").string(), inputs), std::nullopt);
}

}  // namespace
