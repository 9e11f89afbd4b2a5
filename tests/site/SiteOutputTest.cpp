/*
 * Checks what writing a site does to the disk: which target folders are accepted, what a second
 * run removes, and what must stay untouched inside and outside the folder. Most tests run the
 * command line tool, change the folder by hand between runs and compare files afterwards. One
 * calls the writer directly with its own gatherer, because it has to act between the listing of
 * the pictures and the writing of the pages. Exit code 2 stands for wrong usage, 1 for a path or
 * folder that cannot be used.
 */
#include "cli/BatchSession.h"
#include "compose/GatherSiteInputs.h"
#include "frx/FrxFixtures.h"
#include "host/local/LocalFileSystem.h"
#include "site/SiteWriter.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using quillbox::testing::Outcome;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::RunCli;
using quillbox::testing::TempFolder;

const std::string& kSample = quillbox::testing::kSampleProject;

Outcome SiteInto(const TempFolder& folder, const fs::path& site) {
    return RunCli(folder, "site " + kSample + " -o '" + site.string() + "'");
}

// A form whose FRX file holds one metafile.
std::string WriteMetafileForm(const TempFolder& folder) {
    // The form below names offset 0000, so the record has to begin at the first byte of the FRX
    // file.
    folder.write("Form1.frx", quillbox::testing::Lt12Record(quillbox::testing::RectangleMetafile()));
    return folder.write("Form1.frm", "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Picture = \"Form1.frx\":0000\r\n"
                                     "End\r\nAttribute VB_Name = \"Form1\"\r\n");
}

// Counts the direct entries, folders included, and does not descend into them.
std::size_t EntriesOf(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(SiteOutput, AMissingEmptyOrEarlierSiteFolderIsWrittenAnyOtherIsRefusedUntouched) {
    const TempFolder folder;
    // Neither new nor site exists yet, so the tool has to create the parent folder as well.
    const fs::path missing = folder.path() / "new" / "site";
    ASSERT_EQ(SiteInto(folder, missing).exitCode, 0);
    EXPECT_TRUE(fs::is_regular_file(missing / "index.html"));
    EXPECT_TRUE(fs::is_regular_file(missing / ".quillbox-site"));
    EXPECT_EQ(SiteInto(folder, missing).exitCode, 0) << "a site written before is written again";

    fs::create_directory(folder.path() / "empty");
    EXPECT_EQ(SiteInto(folder, folder.path() / "empty").exitCode, 0);

    folder.write("foreign/notes.txt", "mine");
    const Outcome foreign = SiteInto(folder, folder.path() / "foreign");
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_NE(foreign.err.find("holds other files and no site QuillBox wrote"), std::string::npos) << foreign.err;
    // The one entry is notes.txt; a refusal must come before anything is written, the marker file
    // included.
    EXPECT_EQ(EntriesOf(folder.path() / "foreign"), 1u);

    const std::string file = folder.write("plain", "text");
    // Here the target is an existing plain file, which must be refused with its text intact.
    const Outcome notFolder = SiteInto(folder, file);
    EXPECT_EQ(notFolder.exitCode, 1);
    EXPECT_NE(notFolder.err.find("it is not a folder"), std::string::npos) << notFolder.err;
    EXPECT_EQ(ReadFileBytes(file), "text");
}

// A site written again keeps none of the earlier site's pages that it no longer has, and
// removes nothing else: not a file of the user's, nothing outside the folder.
TEST(SiteOutput, ASiteWrittenAgainLeavesNoPageOfAFileThatIsGone) {
    const TempFolder folder;
    const fs::path site = folder.path() / "site";
    ASSERT_EQ(SiteInto(folder, site).exitCode, 0);
    ASSERT_TRUE(fs::is_regular_file(site / "Inventory.bas.html"));
    const std::string mine = folder.write("site/notes.txt", "mine");
    const std::string outside = folder.write("outside.html", "keep");
    // Adds a relative path out of the site, an absolute path and an oddly spelled index.html to
    // the site's own record. A second run that deleted whatever stood there would take
    // outside.html with it. The temporary stream closes at the end of the statement, so the lines
    // are on disk before the next run.
    std::ofstream(site / ".quillbox-site", std::ios::app) << "../outside.html\n" << outside << "\n./index.html\n";

    const std::string about = std::string(QUILLBOX_EXAMPLES_DIR) + "/frmAbout.frm";
    // The same folder is now written from a single form, so the pages of the sample's other files,
    // and its pictures, have no place in it any more.
    ASSERT_EQ(RunCli(folder, "site '" + about + "' -o '" + site.string() + "'").exitCode, 0);
    for (const char* gone : {"Inventory.bas.html", "frmMain.frm.html", "StockItem.cls.html", "pictures"})
        EXPECT_FALSE(fs::exists(site / gone)) << gone;
    for (const char* kept : {"frmAbout.frm.html", "index.html", "style.css", ".quillbox-site"})
        EXPECT_TRUE(fs::is_regular_file(site / kept)) << kept;
    // notes.txt lies inside the site but was put there by the test, so rewriting the folder has to
    // pass over it.
    EXPECT_EQ(ReadFileBytes(mine), "mine");
    EXPECT_EQ(ReadFileBytes(outside), "keep");

    // Going back to the full project must bring back the pictures folder that the previous run
    // removed.
    ASSERT_EQ(SiteInto(folder, site).exitCode, 0);
    EXPECT_TRUE(fs::is_regular_file(site / "pictures" / "frmMain.frm-1.ico"));
}

// A page names its file by its path in the project's folder, not by where the site was made.
TEST(SiteOutput, PagesNameTheirFilesRelativeToTheProjectFolder) {
    const TempFolder folder;
    const fs::path site = folder.path() / "site";
    ASSERT_EQ(SiteInto(folder, site).exitCode, 0);
    // The second file lies in a subfolder: its page name drops Controls/, while the text on the
    // page keeps it.
    for (const auto& [page, path] :
         {std::pair("frmMain.frm.html", "frmMain.frm"), std::pair("StockGauge.ctl.html", "Controls/StockGauge.ctl")}) {
        const std::string html = ReadFileBytes(site / page);
        EXPECT_EQ(html.find(QUILLBOX_EXAMPLES_DIR), std::string::npos) << page;
        EXPECT_NE(html.find(std::string(" procedures. ") + path + "</p>"), std::string::npos) << html;
    }
}

TEST(SiteOutput, LinksInsideAnEarlierSiteAreReplacedNeverFollowed) {
    const TempFolder folder;
    const fs::path site = folder.path() / "site";
    ASSERT_EQ(SiteInto(folder, site).exitCode, 0);
    const std::string outsideFile = folder.write("outside/keep.html", "keep");
    fs::create_directory(folder.path() / "outside" / "pictures");
    // The real file has to go first, since a symlink cannot be created over an existing name. A
    // writer that followed the two links would overwrite keep.html with the start page and put the
    // icons into the outside folder.
    fs::remove(site / "index.html");
    fs::create_symlink(outsideFile, site / "index.html");
    fs::remove_all(site / "pictures");
    fs::create_directory_symlink(folder.path() / "outside" / "pictures", site / "pictures");

    ASSERT_EQ(SiteInto(folder, site).exitCode, 0);
    EXPECT_EQ(ReadFileBytes(outsideFile), "keep");
    EXPECT_EQ(EntriesOf(folder.path() / "outside" / "pictures"), 0u);
    EXPECT_FALSE(fs::is_symlink(site / "index.html"));
    EXPECT_FALSE(fs::is_symlink(site / "pictures"));
    EXPECT_TRUE(fs::is_regular_file(site / "pictures" / "frmMain.frm-1.ico"));
}

TEST(SiteOutput, AFormsMetafileIsDrawnToPngWhereTheBuildHasQt) {
    const TempFolder folder;
    const std::string form = WriteMetafileForm(folder);
    const fs::path site = folder.path() / "site";
    ASSERT_EQ(RunCli(folder, "site '" + form + "' -o '" + site.string() + "'").exitCode, 0);
#ifdef QUILLBOX_CLI_DRAWS_METAFILES
    // The first eight bytes are the PNG signature. Where metafiles are drawn, the PNG takes the
    // place of the WMF file and no copy of the original is written.
    EXPECT_EQ(ReadFileBytes(site / "pictures" / "Form1.frm-1.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_FALSE(fs::exists(site / "pictures" / "Form1.frm-1.wmf"));
#else
    // Without drawing, the metafile must come out byte for byte as it was stored, without the
    // record header around it in the FRX file.
    EXPECT_EQ(ReadFileBytes(site / "pictures" / "Form1.frm-1.wmf"), quillbox::testing::RectangleMetafile());
#endif
}

// The tools' findings are gathered once the folder is open; the pictures are read again
// as their page is written.
TEST(SiteOutput, ARefusedFolderGathersNothingAndAnFrxCutShortSinceItWasListedShowsNoFile) {
    namespace site = quillbox::site;
    const TempFolder folder;
    quillbox::cli::BatchSession session;
    session.open(WriteMetafileForm(folder));
    quillbox::host::LocalFileSystem files;
    bool gathered = false;
    // Gathers as usual and then cuts the FRX file down to two bytes. The picture is already listed
    // by then, but its data can no longer be read when the page is written. The flag records
    // whether the writer called the gatherer at all.
    const site::SiteGatherer gatherThenCut = [&](const quillbox::project::Project& project,
                                                 const quillbox::host::FileSystem& from) {
        gathered = true;
        site::SiteInputs inputs = quillbox::compose::GatherSiteInputs(project, from);
        folder.write("Form1.frx", "lt");
        return inputs;
    };
    const auto into = [](std::string siteFolder) {
        site::SiteOptions options;
        options.folder = std::move(siteFolder);
        return options;
    };
    site::SiteProgress quiet;
    // The writer returns a value when it refuses and an empty optional when it succeeds. The
    // target here is a plain file, and the gatherer must not have run by the time it is refused.
    EXPECT_TRUE(site::WriteSite(session.project(), files, gatherThenCut, into(folder.write("plain", "text")), quiet));
    EXPECT_FALSE(gathered);

    const fs::path written = folder.path() / "site";
    EXPECT_EQ(site::WriteSite(session.project(), files, gatherThenCut, into(written.string()), quiet), std::nullopt);
    EXPECT_TRUE(gathered);
    const std::string page = ReadFileBytes(written / "Form1.frm.html");
    // The caption still gives the full size of the metafile, which was known from the listing
    // before the cut.
    const std::size_t caption = page.find("Graphic 1 (WMF, " + std::to_string(quillbox::testing::RectangleMetafile().size()));
    ASSERT_NE(caption, std::string::npos) << page;
    // Goes back from the caption to the start of its section and searches from there to the end of
    // the page, so that no link to a picture file may follow.
    EXPECT_EQ(page.find("pictures/", page.rfind("<section id=\"pictures\">", caption)), std::string::npos) << page;
    EXPECT_FALSE(fs::exists(written / "pictures"));
}

TEST(SiteOutput, WrongUsageAndUnreadablePathsWriteNothing) {
    const TempFolder folder;
    const fs::path site = folder.path() / "site";
    struct Case {
        std::string arguments;
        int exitCode;
        const char* message;
    };
    // The first four cases are usage faults and expect 2. In the last the arguments are sound but
    // the project is missing, so it expects 1 and the file's name in the message.
    const Case cases[] = {
        {"site " + kSample, 2, "give the site's folder with -o DIR"},
        {"site -o '" + site.string() + "'", 2, "at least one PATH is needed"},
        {"site " + kSample + " -o", 2, "-o needs a value"},
        {"site " + kSample + " --encoding NO-SUCH-CODE -o '" + site.string() + "'", 2, "no code page known here: 'NO-SUCH-CODE'"},
        {"site '" + (folder.path() / "missing.vbp").string() + "' -o '" + site.string() + "'", 1, "missing.vbp"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunCli(folder, c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.arguments << "\n" << outcome.err;
        // The cases share one target path, so a folder created by any of them would show up here.
        EXPECT_FALSE(fs::exists(site)) << c.arguments;
    }
}

}  // namespace
