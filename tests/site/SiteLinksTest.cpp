/*
 * Exports the sample and two fixture projects and checks the links of the sites made: that their
 * targets exist, that the checker itself can see faults, and that each procedure's anchor is on
 * the page the site's map gives for it. The map is built here a second time from the project and
 * held against the files the command wrote. Each project gets a fresh temporary folder, since
 * WriteSite puts its site under one fixed name.
 */
#include "cli/BatchSession.h"
#include "compose/GatherSiteInputs.h"
#include "site/SiteMap.h"
#include "support/RunCli.h"
#include "support/SiteLinks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using quillbox::testing::Outcome;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::RunCli;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

struct SiteCase {
    const char* name;
    std::string project;
};

std::vector<SiteCase> Projects() {
    return {{"sample", std::string(QUILLBOX_EXAMPLES_DIR) + "/StockKeeper.vbp"},
            {"vb3", std::string(QUILLBOX_FIXTURES_DIR) + "/vb3/INVOICE.MAK"},
            {"vb6", std::string(QUILLBOX_FIXTURES_DIR) + "/vb6/Orders.vbp"}};
}

// The project's path is quoted here, so callers pass it bare. A failed export is recorded but the
// path is still returned, and the caller's own checks then run on whatever is there.
fs::path WriteSite(const TempFolder& folder, const std::string& project) {
    const fs::path site = folder.path() / "site";
    const Outcome made = RunCli(folder, "site '" + project + "' -o '" + site.string() + "'");
    EXPECT_EQ(made.exitCode, 0) << made.err;
    return site;
}

std::vector<fs::path> Pages(const fs::path& site) {
    std::vector<fs::path> pages;
    for (const fs::directory_entry& entry : fs::directory_iterator(site))
        if (entry.path().extension() == ".html") pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    return pages;
}

TEST(SiteLinks, EveryLinkAndFragmentResolvesOnTheSampleAndTheFixtures) {
    for (const SiteCase& project : Projects()) {
        SCOPED_TRACE(project.name);
        const TempFolder folder;
        const fs::path site = WriteSite(folder, project.project);
        // Without a floor, a site with no pages would have no broken links and pass.
        EXPECT_GE(Pages(site).size(), 6u);
        const std::vector<std::string> broken = quillbox::testing::BrokenLinks(site);
        // The message is evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(broken.empty()) << broken.size() << " faults, the first: " << broken.front();
    }
}

TEST(SiteLinks, TheCheckerFindsAMissingPageAndAMissingAnchor) {
    const TempFolder folder;
    const fs::path site = WriteSite(folder, Projects().front().project);
    // One link for each kind of fault: a file that is not there, an id that is not there, a path
    // out of the site. The exact count of three below also shows that the exported pages add none.
    folder.write("site/extra.html", "<a href=\"gone.html\">x</a> <a href=\"index.html#nowhere\">y</a> <a href=\"../x.html\">z</a>");
    const std::vector<std::string> broken = quillbox::testing::BrokenLinks(site);
    ASSERT_EQ(broken.size(), 3u);
    EXPECT_NE(broken[0].find("gone.html names no file"), std::string::npos);
    EXPECT_NE(broken[1].find("#nowhere names no id"), std::string::npos);
    EXPECT_NE(broken[2].find("leaves the site"), std::string::npos);
}

TEST(SiteLinks, EveryProcedureRowHasItsAnchorOnItsPage) {
    for (const SiteCase& project : Projects()) {
        SCOPED_TRACE(project.name);
        const TempFolder folder;
        const fs::path site = WriteSite(folder, project.project);
        quillbox::cli::BatchSession session;
        session.open(project.project);
        const quillbox::project::Project& model = session.project();
        quillbox::host::LocalFileSystem files;
        quillbox::site::SiteInputs inputs = quillbox::compose::GatherSiteInputs(model, files);
        const quillbox::site::SiteMap map(model, inputs);
        std::size_t procedures = 0;
        // Rows are numbered from 1, so the last is rowCount() itself.
        for (quillbox::project::RowNumber r = 1; r <= model.procedures.rowCount(); ++r) {
            if (!quillbox::site::SiteMap::IsProcedure(model.procedures.row(r))) continue;
            ++procedures;
            // This must stop the test: kNoPage would be used as an index into pages() next.
            ASSERT_NE(map.pageOf(r), quillbox::site::SiteMap::kNoPage) << model.procedures.row(r).key;
            const std::vector<std::string> ids =
                quillbox::testing::IdsOf(ReadFileBytes(site / map.pages()[map.pageOf(r)].page));
            EXPECT_NE(std::find(ids.begin(), ids.end(), map.anchorOf(r)), ids.end()) << model.procedures.row(r).key;
            EXPECT_EQ(map.anchorOf(r).rfind("p-", 0), 0u);
        }
        // Shows that the loop met real procedures and did not skip every row.
        EXPECT_GT(procedures, 3u);
    }
}

TEST(SiteLinks, EveryPageIsValidHtmlToTidy) {
    if (RunShell(TempFolder(), "command -v tidy").exitCode != 0) GTEST_SKIP() << "tidy is not installed";
    for (const SiteCase& project : Projects()) {
        SCOPED_TRACE(project.name);
        const TempFolder folder;
        for (const fs::path& page : Pages(WriteSite(folder, project.project))) {
            // tidy exits with 1 for warnings and 2 for errors, so a warning fails the test too.
            const Outcome tidy = RunShell(folder, "tidy -q -e '" + page.string() + "'");
            EXPECT_EQ(tidy.exitCode, 0) << page << "\n" << tidy.err;
        }
    }
}

}  // namespace

// A module the project names twice is loaded twice: each page holds the rows read into
// its own load, not every row that carries its name.
TEST(SiteLinks, AFileLoadedTwiceGetsTwoPagesEachWithItsOwnRows) {
    const TempFolder folder;
    folder.write("Util.bas", "Attribute VB_Name = \"Util\"\r\nSub One()\r\nEnd Sub\r\nSub Two()\r\nEnd Sub\r\n");
    quillbox::cli::BatchSession session;
    session.open(folder.write("Twice.vbp", "Module=Util; Util.bas\r\nModule=Util; Util.bas\r\n"));
    const quillbox::project::Project& model = session.project();
    quillbox::host::LocalFileSystem files;
    quillbox::site::SiteInputs inputs = quillbox::compose::GatherSiteInputs(model, files);
    const quillbox::site::SiteMap map(model, inputs);
    ASSERT_EQ(map.pages().size(), 2u);
    for (std::size_t page = 0; page < 2; ++page) {
        // The file gives three rows to each load. Rows collected by module name would come to six
        // on both pages, and pageOf could then name just one page for each.
        EXPECT_EQ(map.pages()[page].rows.size(), 3u) << page;  // (attributes), One, Two
        for (const quillbox::project::RowNumber r : map.pages()[page].rows) EXPECT_EQ(map.pageOf(r), page);
    }
}
