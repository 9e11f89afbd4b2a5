/*
 * Tests how a report gets its file name, reaches the disk and is stamped, and which percentages
 * are shown while it is made. SaveReport works out the path from folder, window caption and
 * extension, makes the folder if need be and has a writer callback fill the file. Failures come
 * back as values whose message names the path. The files are real ones in a temporary folder, so
 * the system's own error reasons are checked.
 */
#include "analysis/ProgressSteps.h"
#include "host/local/LocalFileSystem.h"
#include "reports/ReportFile.h"
#include "reports/ReportStamp.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace quillbox;

// The writer keeps its own copy of the bytes, since it runs later, when there is a file to take
// them.
reports::ReportWriter Bytes(std::string bytes) {
    return [bytes = std::move(bytes)](ByteSink& file) { file.write(bytes); };
}

TEST(ReportName, ComesFromTheCaptionOrElseTheLoadedFile) {
    struct Case {
        std::string caption, loaded, name;
    };
    // A name from the caption ends at its first dot, so My-App.v1.vbp gives My-App. When the
    // caption has none, the loaded file loses just its last extension, so Stock.Keeper.vbp gives
    // Stock.Keeper.
    const std::vector<Case> cases = {
        {"QuillBox - PROJECT1.MAK", "/p/PROJECT1.MAK", "PROJECT1"},
        {"QuillBox - My-App.v1.vbp", "/p/My-App.v1.vbp", "My-App"},
        {"QuillBox -   Spaced .vbp", "/p/Spaced .vbp", "Spaced"},
        {"QuillBox - NOEXT", "/p/NOEXT", "NOEXT"},
        {"QuillBox", "/p/Stock.Keeper.vbp", "Stock.Keeper"},
        {"QuillBox - a\\b/c.vbp", "/p/c.vbp", "c"},
    };
    for (const Case& c : cases) EXPECT_EQ(reports::ReportName(c.caption, c.loaded), c.name) << c.caption;
    EXPECT_EQ(reports::ReportPath("/data/quillbox", "P", ".OPT"), "/data/quillbox/P.OPT");
    EXPECT_EQ(reports::ReportPath("/data/quillbox/", "P", ".XRF"), "/data/quillbox/P.XRF");
}

TEST(WriteReport, WritesTheBytesOrNamesThePathAndTheReason) {
    const quillbox::testing::TempFolder folder;
    host::LocalFileSystem files;
    const std::string path = (folder.path() / "P.OPT").string();
    EXPECT_EQ(reports::WriteReport(files, path, Bytes("a\r\nb\r\n")), std::nullopt);
    EXPECT_EQ(files.readFile(path), "a\r\nb\r\n");

    const reports::SavedReport saved =
        reports::SaveReport(files, folder.path().string(), "QuillBox - APP.MAK", "/p/APP.MAK", ".XRF", Bytes("x\r\n"));
    EXPECT_EQ(saved.path, folder.path().string() + "/APP.XRF");
    EXPECT_FALSE(saved.failure);
    EXPECT_EQ(files.readFile(saved.path), "x\r\n");

    // A regular file where a folder is needed fails for root as well, which a write-protected
    // folder would not.
    const std::string blocked = folder.write("file", "x") + "/P.OPT";
    bool built = false;
    const std::optional<Failure> failure = reports::WriteReport(files, blocked, [&](ByteSink&) { built = true; });
    EXPECT_FALSE(built);  // a report that has nowhere to go is not built
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, blocked + " could not be written: Not a directory");
    EXPECT_EQ(files.readFile(folder.path().string() + "/file"), "x");
}

TEST(SaveReport, CreatesAMissingFolderAndNamesAFolderThatCannotBe) {
    const quillbox::testing::TempFolder folder;
    host::LocalFileSystem files;
    const std::string missing = folder.path().string() + "/data/QuillBox";
    const reports::SavedReport saved = reports::SaveReport(files, missing, "QuillBox - APP.MAK", "", ".OPT", Bytes("r"));
    EXPECT_FALSE(saved.failure);
    EXPECT_EQ(files.readFile(missing + "/APP.OPT"), "r");

    const std::string inTheWay = folder.write("QuillBox", "x");
    // The first is itself a file, the second would have to be made below one; both give the same
    // reason.
    for (const std::string& unusable : {inTheWay, inTheWay + "/below"}) {
        const reports::SavedReport refused =
            reports::SaveReport(files, unusable, "QuillBox - APP.MAK", "", ".XRF", Bytes("r"));
        EXPECT_EQ(refused.failure, Failure{unusable + "/APP.XRF could not be written: Not a directory"});
    }
    EXPECT_EQ(files.readFile(inTheWay), "x");
}

TEST(ProgressSteps, ShowsMultiplesOfFiveBelowAHundred) {
    for (const std::int64_t total : {0, 1, 19, 20, 45, 1000, 54321}) {
        analysis::ProgressSteps steps(total);
        // The step is always more than a twentieth of the total, so at most 19 values are shown
        // and 100% stays out of reach. For 1000 the step is 51, giving 1000 / 51 = 19 values; for
        // 20 it is 2, giving 10.
        EXPECT_EQ(steps.step(), total / 20 + 1);
        std::vector<std::string> shown;
        for (std::int64_t i = 0; i < total; ++i)
            if (auto percentage = steps.advance()) shown.push_back(*percentage);
        EXPECT_EQ(static_cast<std::int64_t>(shown.size()), total / steps.step()) << total;
        if (!shown.empty()) {
            EXPECT_EQ(shown.front(), "5%");
        }
        for (const std::string& s : shown) EXPECT_NE(s, "100%");
    }
}

TEST(ReportStamp, ChecksDatesAndTimes) {
    EXPECT_TRUE(reports::IsReportDate("12-22-2026"));
    // The month comes first, so 22 in that place fails; leading zeros may not be dropped and the
    // separators are fixed.
    for (const char* bad : {"22-12-2026", "12/22/2026", "1-22-2026", "12-00-2026", "12-22-26", "ab-cd-efgh"})
        EXPECT_FALSE(reports::IsReportDate(bad)) << bad;
    EXPECT_TRUE(reports::IsReportTime("23:59"));
    for (const char* bad : {"24:00", "9:05", "09-05", "09:60"}) EXPECT_FALSE(reports::IsReportTime(bad)) << bad;
    const reports::ReportStamp now = reports::CurrentStamp();
    EXPECT_TRUE(reports::IsReportDate(now.date) && reports::IsReportTime(now.time));
}

}  // namespace
