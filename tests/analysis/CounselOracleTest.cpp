/*
 * Checks RunCounsel against RunCounselOracle, a second implementation in the test support, on
 * generated projects. Both get the same project, file system and fixed stamp, and must agree on
 * four candidate tables and on the whole report. One test uses tables built in memory, the other
 * writes project files and loads them through OpenFile first.
 */
#include "support/CounselOracle.h"
#include "analysis/CounselRun.h"
#include "support/NameSoup.h"
#include "host/local/LocalFileSystem.h"
#include "project/OpenSequence.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;

const reports::ReportStamp kStamp{"12-22-2026", "09:05"};

// Puts name, row and use count of each candidate on a line of its own, so a difference in order or
// count fails too and is readable in the output.
std::string Listed(const std::vector<analysis::Candidate>& candidates) {
    std::string out;
    for (const analysis::Candidate& c : candidates)
        out += c.name + "|" + std::to_string(c.row) + "|" + std::to_string(c.uses) + "\n";
    return out;
}

void ExpectSameAsOracle(const project::Project& project, const host::FileSystem& files) {
    analysis::CounselProgress silent;
    const analysis::CounselResult fast = analysis::RunCounsel(project, files, kStamp, silent);
    const quillbox::testing::OracleCounsel slow = quillbox::testing::RunCounselOracle(project, files, kStamp);
    EXPECT_EQ(Listed(fast.tables.declares), Listed(slow.tables.declares));
    EXPECT_EQ(Listed(fast.tables.globals), Listed(slow.tables.globals));
    EXPECT_EQ(Listed(fast.tables.procedures), Listed(slow.tables.procedures));
    EXPECT_EQ(Listed(fast.tables.variables), Listed(slow.tables.variables));
    EXPECT_EQ(fast.report, slow.report);
}

TEST(CounselAgainstOracle, SameTablesAndReportOnTablesOfOverlappingNames) {
    const host::LocalFileSystem files;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The size argument grows with the seed, from 24 at seed 1 to 260 at seed 60.
        ExpectSameAsOracle(quillbox::testing::SoupTable(seed, 20 + static_cast<int>(seed) * 4), files);
    }
}

TEST(CounselAgainstOracle, SameReportOnLoadedProjects) {
    const host::LocalFileSystem files;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const quillbox::testing::TempFolder folder;
        const std::string path = quillbox::testing::WriteSoupProject(folder, seed, 15);
        project::Project project;
        project::OpenFile(project, files, path, project::OpenStart::NothingOpen, false);
        // Guards against a load that brought in too little to compare; a failure here ends the
        // test, later seeds included.
        ASSERT_GT(project.procedures.rowCount(), 15);
        ExpectSameAsOracle(project, files);
    }
}

}  // namespace
