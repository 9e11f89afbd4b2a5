/*
 * Checks that a site folder goes from one whole site to the next with nothing in between: pages
 * are written to a staging folder inside it and reach their places at commit. The tests end a
 * writer by a signal, by a failed write or by dropping it uncommitted, and make a second writer
 * meet the first one's lock. Some steps open SiteFolder directly, others run the command through a
 * shell. What is on disk is then compared with earlier contents or with the names in the marker
 * file.
 */
#include "host/local/FolderLock.h"
#include "site/SiteFolder.h"
#include "support/FileSizeLimit.h"
#include "support/RunCli.h"
#include "support/SignalledChild.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using quillbox::Failure;
using quillbox::site::SiteFolder;
using quillbox::testing::Outcome;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

constexpr std::chrono::milliseconds kShortPatience{50};

// Paths are relative with forward slashes, the form the marker uses, so the two sets compare
// directly. Folders are left out: an empty one would not show here.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) names.insert(fs::relative(entry.path(), folder).generic_string());
    return names;
}

// The files a site's marker lists, the marker with them.
std::set<std::string> ListedIn(const fs::path& site) {
    std::set<std::string> names{".quillbox-site"};
    std::ifstream marker(site / ".quillbox-site");
    std::string line;
    // The marker's first line names no page and is dropped; each later line is one path. A missing
    // marker leaves the set with the marker's own name alone.
    std::getline(marker, line);
    while (std::getline(marker, line)) names.insert(line);
    return names;
}

// The project goes into the command as it stands, so a path needing quotes must bring them; the
// site's path is quoted here.
std::string SiteCommand(const std::string& project, const fs::path& site) {
    return std::string(QUILLBOX_CLI) + " site " + project + " -o '" + site.string() + "'";
}

int ExportSample(const TempFolder& folder, const fs::path& site) {
    return RunShell(folder, SiteCommand(quillbox::testing::kSampleProject, site)).exitCode;
}

TEST(SiteFolder, AnInterruptedFirstExportLeavesNoFolderAndAKilledOneLeavesTheOldSiteWhole) {
    const TempFolder folder;
    const fs::path fresh = folder.path() / "new" / "site";
    const int status = quillbox::testing::StatusAfterSignal(
        [&](const std::function<void()>& ready) {
            auto site = SiteFolder::Open(fresh.string());
            // write returns a failure or nothing, so the negation means success. The signal thus
            // comes with a page staged, no commit made and the SiteFolder still in scope.
            if (std::holds_alternative<SiteFolder>(site) && !std::get<SiteFolder>(site).write("index.html", "page"))
                ready();
        },
        SIGINT);
    // 130 is 128 + 2, SIGINT's number: the child cleaned up and exited by itself rather than dying
    // of the signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status;
    EXPECT_FALSE(fs::exists(folder.path() / "new")) << "the folders it made go too";

    const fs::path site = folder.path() / "site";
    ASSERT_EQ(ExportSample(folder, site), 0);
    const std::set<std::string> before = NamesIn(site);
    const std::string start = ReadFileBytes(site / "index.html");
    // SIGKILL cannot be caught, so nothing in the child cleans up; what protects the old page is
    // that write put the new one elsewhere.
    quillbox::testing::StatusAfterSignal(
        [&](const std::function<void()>& ready) {
            auto opened = SiteFolder::Open(site.string());
            if (std::holds_alternative<SiteFolder>(opened) && !std::get<SiteFolder>(opened).write("index.html", "half"))
                ready();
        },
        SIGKILL);
    EXPECT_EQ(ReadFileBytes(site / "index.html"), start);
    EXPECT_TRUE(fs::is_directory(site / ".quillbox-site-staging")) << "a kill leaves the staging folder";
    ASSERT_EQ(ExportSample(folder, site), 0);
    EXPECT_EQ(NamesIn(site), before) << "the next export removes what the killed one left";
}

TEST(SiteFolder, AFolderHoldingOnlyAKilledExportsStagingIsEmptyAndAFailedFirstExportRemovesItsFolder) {
    const TempFolder folder;
    folder.write("site/.quillbox-site-staging/0", "half a page");
    ASSERT_EQ(ExportSample(folder, folder.path() / "site"), 0);
    EXPECT_FALSE(fs::exists(folder.path() / "site" / ".quillbox-site-staging"));
    EXPECT_EQ(NamesIn(folder.path() / "site"), ListedIn(folder.path() / "site"));

    const fs::path fresh = folder.path() / "fresh";
    {
        auto site = SiteFolder::Open(fresh.string());
        ASSERT_TRUE(std::holds_alternative<SiteFolder>(site));
        // A file may grow to 8 bytes and the page has 64, so write returns a failure. Declared
        // after site, the limit is destroyed before the SiteFolder, whose destructor removes the
        // folder.
        const quillbox::testing::FileSizeLimit full(8);
        EXPECT_TRUE(std::get<SiteFolder>(site).write("index.html", std::string(64, 'x')));
    }
    EXPECT_FALSE(fs::exists(fresh)) << "a failed first export leaves no empty folder";
}

TEST(SiteFolder, ASecondExportWaitsForTheFirstAndGivesUpWithoutTouchingTheFolder) {
    const TempFolder folder;
    const fs::path site = folder.path() / "site";
    {
        auto first = SiteFolder::Open(site.string());
        ASSERT_TRUE(std::holds_alternative<SiteFolder>(first));
        ASSERT_EQ(std::get<SiteFolder>(first).write("index.html", "the first"), std::nullopt);
        const auto second = SiteFolder::Open(site.string(), kShortPatience);
        EXPECT_EQ(std::get<Failure>(second), Failure{site.string() + " is being written by another QuillBox"});
        EXPECT_EQ(std::get<SiteFolder>(first).commit(), std::nullopt);
    }
    EXPECT_EQ(ReadFileBytes(site / "index.html"), "the first");

    {
        auto first = SiteFolder::Open((folder.path() / "other").string());  // made, then left uncommitted
        auto waiting = SiteFolder::Open((folder.path() / "other").string(), kShortPatience);
        EXPECT_TRUE(std::holds_alternative<Failure>(waiting));
    }
    EXPECT_FALSE(fs::exists(folder.path() / "other"));
    EXPECT_TRUE(std::holds_alternative<SiteFolder>(SiteFolder::Open((folder.path() / "other").string())))
        << "a folder the first export made and removed is made again";

    // The command waits its few seconds, then stops with the folder as it was.
    const auto held = quillbox::host::FolderLock::Take(site.string());
    ASSERT_TRUE(std::holds_alternative<quillbox::host::FolderLock>(held));
    const Outcome refused = RunShell(folder, SiteCommand(quillbox::testing::kSampleProject, site));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "quillbox-cli: " + site.string() + " is being written by another QuillBox\n");
    EXPECT_EQ(ReadFileBytes(site / "index.html"), "the first");
}

TEST(SiteFolder, TwoExportsIntoOneNewFolderNeverMix) {
    const TempFolder folder;
    const std::string other = "'" + folder.write("Other/Other.bas", "Attribute VB_Name = \"Other\"\r\nSub Lone()\r\nEnd Sub\r\n") + "'";
    for (int round = 0; round < 5; ++round) {
        const fs::path site = folder.path() / ("site" + std::to_string(round));
        // The first export runs in the background beside the second, and wait holds the shell
        // until both are done, so neither can write after the checks begin.
        const Outcome both = RunShell(folder, "(" + SiteCommand(quillbox::testing::kSampleProject, site) + " & " +
                                                  SiteCommand(other, site) + " & wait) ");
        EXPECT_EQ(both.err, "") << round;
        // Equality works both ways: a file from the other project is not listed, and a listed page
        // that was lost is not found.
        EXPECT_EQ(NamesIn(site), ListedIn(site)) << round << ": one site's pages, all of them, and no other's";
    }
}

}  // namespace
