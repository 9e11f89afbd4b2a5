/*
 * Runs LocalFileSystem against real files in a temporary folder. Reads resolve backslashes and
 * letter case by looking at the folders on disk, while writes use the path exactly as given.
 * Listings can be kept while a KeptFolderListings guard lives, so a change on disk in that time is
 * not noticed. FIFO cases run on a second thread, so that a blocked call shows as a failed
 * expectation instead of a hung test.
 */
#include "host/local/LocalFileSystem.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

using quillbox::host::LocalFileSystem;
using quillbox::testing::ReadFileBytes;

namespace {

// Runs call on a thread. When it is still running after a while, it waits for the FIFO's
// other end: that end is opened (with otherEnd) for a moment so that the call returns,
// and the answer is true.
bool BlocksOnTheFifo(const std::string& fifo, int otherEnd, const std::function<void()>& call) {
    std::future<void> done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) return false;
    // O_NONBLOCK keeps this open from waiting for the other end in its turn.
    const int descriptor = ::open(fifo.c_str(), otherEnd | O_NONBLOCK);
    // Holding the end open gives the call time to get past its own open; closing it afterwards
    // lets a reader see end of file.
    done.wait_for(std::chrono::seconds(1));
    if (descriptor >= 0) ::close(descriptor);
    done.wait();
    return true;
}

}  // namespace

TEST(LocalFileSystem, WindowsPathsResolveWithEitherSeparatorInAnyLetterCase) {
    quillbox::testing::TempFolder folder;
    folder.write("Proj/Forms/Main.frm", "bytes\r\n\xff");
    const std::string root = folder.path().string();
    LocalFileSystem files;
    for (const std::string& path : {root + "/Proj/Forms/Main.frm", root + "\\PROJ\\forms\\MAIN.FRM",
                                    root + "/proj\\Other\\..\\Forms/./main.frm"}) {
        // The third path climbs out of Other with "..", so that folder is made first.
        if (path.find("Other") != std::string::npos) folder.write("Proj/Other/x", "");
        EXPECT_EQ(files.readFile(path), std::string("bytes\r\n\xff")) << path;
    }
    EXPECT_FALSE(files.readFile(root + "/Proj/Forms/Gone.frm"));
    EXPECT_FALSE(files.readFile(root + "/Proj/Forms"));  // a folder is not a file
    EXPECT_FALSE(files.readFile(""));
    EXPECT_TRUE(files.exists(root + "\\proj"));
}

TEST(LocalFileSystem, FolderListingsAreKeptForOneOpenOnly) {
    quillbox::testing::TempFolder folder;
    folder.write("Proj/MAIN.FRM", "one");
    const std::string wanted = folder.path().string() + "/Proj/main.frm";
    LocalFileSystem files;
    {
        const quillbox::host::KeptFolderListings open(files);
        EXPECT_EQ(files.readFile(wanted), "one");
        // The rename changes only letter case, so on a case-sensitive disk the kept listing still
        // says MAIN.FRM, which no longer opens.
        std::filesystem::rename(folder.path() / "Proj/MAIN.FRM", folder.path() / "Proj/Main.Frm");
        EXPECT_FALSE(files.readFile(wanted));  // the folder is not listed again during the open
    }
    EXPECT_EQ(files.readFile(wanted), "one");
}

TEST(LocalFileSystem, WritesThePathAsGivenAndReportsFailures) {
    quillbox::testing::TempFolder folder;
    const std::string existing = folder.write("notes.txt", "old");
    const std::string root = folder.path().string();
    LocalFileSystem files;
    // The name differs from notes.txt only in case, yet a second file is made; a read then prefers
    // the exact spelling.
    EXPECT_EQ(files.writeFile(root + "/NOTES.TXT", "new"), std::nullopt);
    EXPECT_EQ(files.writeFile(root + "/a\\b.txt", "slash"), std::nullopt);  // "\\" is part of the name here
    EXPECT_EQ(files.readFile(existing), "old");
    EXPECT_EQ(ReadFileBytes(root + "/NOTES.TXT"), "new");
    EXPECT_EQ(ReadFileBytes(root + "/a\\b.txt"), "slash");
    EXPECT_EQ(files.writeFile(existing, "shorter"), std::nullopt);
    // The shorter write must truncate: putting "s" over the first byte of "shorter" would still
    // leave "shorter".
    EXPECT_EQ(files.writeFile(existing, "s"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(existing), "s");
    EXPECT_NE(files.writeFile(root + "/no/such/folder/x.opt", "x"), std::nullopt);
}

TEST(LocalFileSystem, OnlyRegularFilesAreReadAndWrittenSoAFifoNeverBlocks) {
    quillbox::testing::TempFolder folder;
    const std::string fifo = (folder.path() / "pipe.bas").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    LocalFileSystem files;
    // Starts as true, so the false expected below can come only from the read itself.
    bool read = true;
    EXPECT_FALSE(BlocksOnTheFifo(fifo, O_WRONLY, [&] { read = files.readFile(fifo).has_value(); }));
    EXPECT_FALSE(read);
    std::optional<quillbox::Failure> written;
    EXPECT_FALSE(BlocksOnTheFifo(fifo, O_RDONLY, [&] { written = files.writeFile(fifo, "x"); }));
    EXPECT_EQ(written, quillbox::Failure{fifo + " could not be written: not a regular file"});

    // A device is refused too; reading this one would never reach an end.
    EXPECT_FALSE(files.readFile("/dev/zero"));
    const std::string target = folder.write("real.bas", "code");
    std::filesystem::create_symlink(target, folder.path() / "link.bas");
    EXPECT_EQ(files.readFile((folder.path() / "LINK.BAS").string()), "code");
}
