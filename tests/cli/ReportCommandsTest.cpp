/*
 * Runs the command-line tool with whole argument lines and compares its exit code, standard
 * output, error text and written files with literal expectations. Each test works in its own
 * TempFolder, so projects and reports written by one test cannot reach another. The exit codes
 * follow one scheme throughout: 0 for a finished run, 1 when input cannot be read, output cannot
 * be written or a root is unknown, 2 for wrong usage. Dates and times are passed in wherever the
 * stamp is compared, which makes the bytes repeatable. The later tests move from single projects
 * to project groups, where modules are shared and one project uses another's names.
 */
#include "base/NameAndVersion.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using quillbox::testing::Outcome;
using quillbox::testing::RunCli;
using quillbox::testing::RunShell;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::TempFolder;

// It is pasted into the argument text without quotes of its own, unlike the fixture and temporary
// paths below, so it has to be usable on a shell command line as it stands.
const std::string& kSample = quillbox::testing::kSampleProject;

TEST(CounselCommand, WritesTheReportOfTheSampleProject) {
    const TempFolder folder;
    // The fixed date and time make the whole report comparable; without them the stamp line could
    // not be written down as a literal.
    const Outcome run = RunCli(folder, "counsel " + kSample + " --date 12-22-2026 --time 09:05");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The report writes CRLF line ends and gives the names in upper case, except for the form
    // variable mNames. The version comes from NameAndVersion(), so a new version number does not
    // break the literal.
    EXPECT_EQ(run.out,
              "Quillbox CodeCounsel report\r\n\r\n"
              "Project: Stock Keeper\r\nDate: 12-22-2026\tTime: 09:05\r\n\r\n"
              "Removable declarations:\r\n\r\nGETSYSCOLOR\tfrmMain.frm\r\n"
              "GETTICKCOUNT\tInventory.bas\r\nSLEEP\tInventory.bas\r\n"
              "\r\n\r\nRemovable constants:\r\n\r\nAPP_KEY\tInventory.bas\r\n"
              "\r\n\r\nRemovable procedures:\r\n\r\nTOTALQUANTITY\tInventory.bas\r\nDESCRIBE\tStockItem.cls\r\n"
              "\r\n\r\nRemovable local and forms based variables:\r\n\r\nmNames\t(declarations)\tfrmMain.frm\r\n"
              "\r\n" + quillbox::NameAndVersion() + " CodeCounsel end of report\r\n");

    const std::string file = (folder.path() / "StockKeeper.OPT").string();
    // The same options in another order, with the project in the middle, must give the same bytes
    // in the file as the first run gave on standard output. The single quotes keep the path one
    // argument.
    EXPECT_EQ(RunCli(folder, "counsel --time 09:05 -o '" + file + "' " + kSample + " --date 12-22-2026").exitCode, 0);
    EXPECT_EQ(ReadFileBytes(file), run.out);
}

TEST(LinkerCommand, WritesTheCrossReferenceOfTheSampleProject) {
    const TempFolder folder;
    const std::string file = (folder.path() / "StockKeeper.XRF").string();
    // The linker report takes a date but no time: --time with this command is a usage error, as a
    // later test checks.
    const Outcome run = RunCli(folder, "linker " + kSample + " --date 12-22-2026 -o '" + file + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With -o the report goes to the file alone, and standard output stays empty.
    EXPECT_EQ(run.out, "");
    // Referrers keep their recorded names (Sub cmdAdd_Click). ADDITEM is also found in
    // lstItems.AddItem; the class's properties are searched as NAME, QUANTITY and LEVEL.
    const std::string xrf = ReadFileBytes(file);
    // Only the start and end of the long report are compared as a block. The lines in between are
    // looked up one by one, which leaves their neighbours free to change.
    EXPECT_TRUE(xrf.starts_with(
        "Quillbox CodeLinker\r\n\r\nProject Stock Keeper\r\n--------------------------------------\r\n\r\n"
        "\r\nModule frmmain.frm\r\n\r\n"
        "REFRESHLIST\tfrmmain.frm\tSUB FORM_LOAD\r\nREFRESHLIST\tfrmmain.frm\tSUB CMDADD_CLICK\r\n"
        "\r\nModule frmabout.frm\r\n\r\nnone found\r\n\r\n"
        "\r\nModule inventory.bas\r\n\r\n"
        "LOADSTOCK\tfrmmain.frm\tSUB FORM_LOAD\r\nADDITEM\tfrmmain.frm\tSUB CMDADD_CLICK\r\n"
        "ADDITEM\tfrmmain.frm\tREFRESHLIST\r\nADDITEM\tinventory.bas\tLOADSTOCK\r\n"
        "PARSEITEM\tinventory.bas\tLOADSTOCK\r\n"
        "\r\nModule stockitem.cls\r\n\r\nNAME\tfrmmain.frm\t(DECLARATIONS)\r\n"))
        << xrf;
    // The last entry joins the module heading to the line after it, so it also proves that the
    // LEVEL reference stands directly under that module and not under another one.
    for (const char* line : {"NAME\tfrmmain.frm\tSUB CMDADD_CLICK\r\n", "QUANTITY\tinventory.bas\tTOTALQUANTITY\r\n",
                             "\r\nModule controls\\stockgauge.ctl\r\n\r\nLEVEL\tfrmmain.frm\tREFRESHLIST\r\n"})
        EXPECT_NE(xrf.find(line), std::string::npos) << line;
    EXPECT_TRUE(xrf.ends_with("\r\nDate 12-22-2026\r\n\r\nEnd of CodeLinker report\r\n--------------------------------------\r\n"));
}

TEST(ReportCommands, RefuseWrongUsageAndUnreadableInputWithoutWriting) {
    const TempFolder folder;
    const std::string file = (folder.path() / "out.OPT").string();
    // The cases are no project, a time for the linker, a date with the year first, an option
    // without its value, two copies of one project, an unknown option, an unknown format and a
    // format left out. The first entry is spelled std::string because a braced list in a range-for
    // needs one element type, and a bare literal would not match the others.
    for (const std::string& wrong :
         {std::string("counsel"), "linker " + kSample + " --time 09:05", "counsel " + kSample + " --date 2026-12-22",
          "counsel " + kSample + " --time", "counsel " + kSample + " " + kSample, "linker --force " + kSample,
          "counsel " + kSample + " --format xml", "counsel " + kSample + " --format"})
        EXPECT_EQ(RunCli(folder, wrong).exitCode, 2) << wrong;

    // A project that cannot be read is a failure of the run, not of usage, so the code is 1 and
    // not 2. The output file must not appear, which means that nothing is created before the
    // project has been read.
    const Outcome missing = RunCli(folder, "counsel '" + folder.path().string() + "/none.vbp' -o '" + file + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.vbp could not be read: No such file or directory"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));

    // There is no folder called stdout in the temporary folder, so a file below that path cannot
    // be created. The project itself is readable here, so the failure comes from the output side.
    const Outcome blocked = RunCli(folder, "linker " + kSample + " -o '" + folder.path().string() + "/stdout/x.XRF'");
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.err.find("x.XRF could not be written"), std::string::npos);
}

// The call graph of the sample from one root: its calls, two deep.
TEST(LinkerCommand, DrawsTheCallGraphFromARoot) {
    const TempFolder folder;
    // Each node drawn is the root p1 or a procedure it calls directly: p4, p8 and p11. The edge p4
    // -> p11 appears as well, because both of its ends are already in the graph.
    const Outcome run = RunCli(folder, "linker " + kSample + " --format dot --root frmMain.cmdAdd_Click --depth=1 --source-root " +
                                           std::string(QUILLBOX_EXAMPLES_DIR));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Cluster 1 is absent: frmAbout.frm, the second module of the sample, has no procedure in this
    // graph, and the other clusters keep their numbers. The doubled backslash puts a backslash and
    // an n into the DOT text, which Graphviz draws as a line break inside the label.
    EXPECT_EQ(run.out,
              "digraph calls {\n  graph [nslimit=1, nslimit1=1];\n  node [shape=box];\n"
              "  subgraph cluster_0 {\n    label = \"frmMain.frm\";\n"
              "    p1 [label=\"frmMain.frm\\ncmdAdd_Click\"];\n    p4 [label=\"frmMain.frm\\nRefreshList\"];\n  }\n"
              "  subgraph cluster_2 {\n    label = \"Inventory.bas\";\n    p8 [label=\"Inventory.bas\\nAddItem\"];\n  }\n"
              "  subgraph cluster_3 {\n    label = \"StockItem.cls\";\n    p11 [label=\"StockItem.cls\\nName\"];\n  }\n"
              "  p1 -> p4;\n  p1 -> p8;\n  p1 -> p11;\n  p4 -> p11;\n}\n");
}

TEST(LinkerCommand, ARootThatNamesNoProcedureWritesNothing) {
    const TempFolder folder;
    const std::string file = (folder.path() / "calls.dot").string();
    // The loop covers standard output and a named file, since the refusal has to come before
    // either of them is written.
    for (const std::string& output : {std::string(), " -o '" + file + "'"}) {
        // RefreshList is a good root even without its module's name, so the error text names only
        // Main. One unknown root is enough to stop the whole graph.
        const Outcome run = RunCli(folder, "linker " + kSample + " --format dot --root Main --root RefreshList" + output);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "quillbox-cli: --root names no procedure: 'Main'\n");
        EXPECT_EQ(run.out, "");
    }
    // This holds after both rounds, including the one that named the file.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ReportCommands, OutputFilesAreWrittenAsNamedAndWriteErrorsFail) {
    const TempFolder folder;
    const std::filesystem::path notes = folder.path() / "notes.txt";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool runs.
    std::ofstream(notes) << "keep me";
    // The name differs from the existing file only in case. The test needs a case-sensitive file
    // system, where these are two files, and the tool must not take the existing one for the one
    // asked for.
    const Outcome written = RunCli(folder, "linker " + kSample + " -o '" + folder.path().string() + "/NOTES.TXT'");
    EXPECT_EQ(written.exitCode, 0);
    EXPECT_EQ(ReadFileBytes(notes), "keep me");
    EXPECT_TRUE(ReadFileBytes(folder.path() / "NOTES.TXT").starts_with("Quillbox CodeLinker"));

    for (const std::string& command : {"dump " + kSample, "stats " + kSample, "counsel " + kSample}) {
        // On Linux every write to /dev/full fails for lack of space. A short report may sit in the
        // stream's buffer until the final flush, so the tool has to check the stream after
        // flushing to notice the error. The command goes through std::system because the test
        // needs its own redirection.
        const int status = std::system((std::string(QUILLBOX_CLI) + " " + command + " > /dev/full 2>/dev/null").c_str());
        // std::system returns a wait status, not the exit code, and WEXITSTATUS takes the code out
        // of it.
        EXPECT_EQ(WEXITSTATUS(status), 1) << command;
    }
}

}  // namespace

namespace {

// A project whose module holds subs that nothing calls: one report line each.
std::string WriteUnusedSubsProject(const TempFolder& folder, int subs) {
    std::string module = "Attribute VB_Name = \"Big\"\r\n";
    // A count of 100 gives Unused1 to Unused100. The numbered names let a test look for the last
    // one to see that the report was not cut short.
    for (int i = 1; i <= subs; ++i) module += "Sub Unused" + std::to_string(i) + "()\r\nEnd Sub\r\n";
    folder.write("Big.bas", module);
    // The returned path is that of the project, not of the module. Callers put it in quotes
    // themselves.
    return folder.write("Big.vbp", "Type=Exe\r\nModule=Big; Big.bas\r\nTitle=\"Big One\"\r\n");
}

TEST(ReportPrintCommand, LayoutTracesTheReportPrintedAsTheMenuWould) {
    const TempFolder folder;
    // With --layout the drawing steps are written as tab-separated text to standard output, so
    // positions and fonts can be compared without reading a PDF.
    const Outcome run = RunCli(folder, "report linker " + kSample + " --date 12-22-2026 --layout");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A text step holds its x and y position, font name and size, three numbers and the text
    // itself, which is empty for a blank line. Body lines lie 0.17 apart: 0.60, 0.77, 0.94.
    const std::string begin =
        "text\t0.5000\t0.3000\tArial\t12\t1\t0\t0\tCodeLinker report project Stock Keeper\n"
        "line\t0.5000\t0.6000\t8.0000\t0.6000\n"
        "text\t1.0000\t0.6000\tArial\t10\t0\t0\t0\tQuillbox CodeLinker\n"
        "text\t1.0000\t0.7700\tArial\t10\t0\t0\t0\t\n"
        "text\t1.0000\t0.9400\tArial\t10\t0\t0\t0\tProject Stock Keeper\n";
    // Comparing the cut-off start with EXPECT_EQ shows both texts when they differ, which a
    // starts_with check would not do.
    EXPECT_EQ(run.out.substr(0, begin.size()), begin);
    // This is the ninth line of the report, so it lies at 0.60 + 8 * 0.17 = 1.96. Its two tabs
    // split it into three text steps, each at the x position of its column.
    EXPECT_NE(run.out.find("text\t1.0000\t1.9600\tArial\t10\t0\t0\t0\tREFRESHLIST\n"
                           "text\t3.1200\t1.9600\tArial\t10\t0\t0\t0\tfrmmain.frm\n"
                           "text\t5.9200\t1.9600\tArial\t10\t0\t0\t0\tSUB FORM_LOAD\n"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(run.out.ends_with("line\t0.5000\t10.5000\t8.0000\t10.5000\n"
                                  "text\t0.5000\t10.6000\tArial\t10\t0\t0\t0\t\n"
                                  "text\t7.0000\t10.6000\tArial\t10\t0\t0\t0\tPage 2\n"
                                  "enddoc\n"));  // the sample's cross reference fills a page and a bit

    // Between 0.60 and the footer line at 10.50 there is room for about 58 lines at a pitch of
    // 0.17, so 100 subs are sure to need a second page.
    const std::string project = WriteUnusedSubsProject(folder, 100);
    const Outcome counsel = RunCli(folder, "report counsel '" + project + "' --date 12-22-2026 --time 09:05 --layout");
    EXPECT_EQ(counsel.exitCode, 0) << counsel.err;
    // The page heading is repeated after a page break, here in size 10, where the first page of
    // the linker report has it in size 12. Big One is the project's Title without its quotes.
    EXPECT_NE(counsel.out.find("newpage\ntext\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tCodeCounsel report project Big One\n"),
              std::string::npos);
    EXPECT_NE(counsel.out.find("\tPage 2\n"), std::string::npos);
}

TEST(ReportPrintCommand, PrintsAPdfWithTheTitleAndAPageNumberOnEveryPage) {
    const TempFolder folder;
    // At about 58 lines a page, 150 subs need three pages, so there is a middle page to check as
    // well as a first and a last.
    const std::string project = WriteUnusedSubsProject(folder, 150);
    const std::string pdf = (folder.path() / "Big report.pdf").string();
    const Outcome run = RunCli(folder, "report counsel '" + project + "' -o '" + pdf + "'");
    // This is an ASSERT because every later step reads the PDF.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const std::string info = RunShell(folder, "pdfinfo '" + pdf + "'").out;
    const std::size_t pagesAt = info.find("Pages:");
    // The search has to succeed before its result is used, since npos plus an offset would point
    // outside the text.
    ASSERT_NE(pagesAt, std::string::npos) << info;
    // Six is the length of "Pages:". atoi skips the blanks that follow and stops at the end of the
    // number.
    const int pages = std::atoi(info.c_str() + pagesAt + 6);
    EXPECT_GE(pages, 3);  // 150 lines and the report's own
    for (int page = 1; page <= pages; ++page) {
        // The same number for -f and -l limits the text to one page, so a heading on another page
        // cannot satisfy the check. The final dash sends the text to standard output.
        const Outcome text =
            RunShell(folder, "pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
        EXPECT_NE(text.out.find("CodeCounsel report project Big One"), std::string::npos) << page;
        EXPECT_NE(text.out.find("Page " + std::to_string(page)), std::string::npos) << text.out;
    }
    // The last sub, in upper case as the report prints it, shows that the list runs to its end.
    EXPECT_NE(RunShell(folder, "pdftotext '" + pdf + "' -").out.find("UNUSED150"), std::string::npos);

    // The PDF goes through the same kind of path as the blocked text report above, and has to fail
    // with the same code and wording.
    const Outcome blocked =
        RunCli(folder, "report linker " + kSample + " -o '" + folder.path().string() + "/stdout/x.pdf'");
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.err.find("x.pdf could not be written"), std::string::npos) << blocked.err;
}

TEST(ReportPrintCommand, RefusesWrongUsage) {
    const TempFolder folder;
    // The cases are a missing report kind, neither --layout nor -o, both at once, a time that the
    // linker report does not take, and an unknown report kind.
    for (const std::string& wrong :
         {"report " + kSample, "report counsel " + kSample, "report counsel " + kSample + " --layout -o x.pdf",
          "report linker " + kSample + " --time 9:05 --layout", "report lister " + kSample + " --layout"})
        EXPECT_EQ(RunCli(folder, wrong).exitCode, 2) << wrong;

    const Outcome version = RunCli(folder, "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, quillbox::NameAndVersion() + "\n");
}

}  // namespace

// The DLL's class member only the EXE calls is advised removable in the DLL alone and
// not in the group; the module both share is advised on once, in the first project's
// section; the closing section lists the uses from one project of another's names.
TEST(CounselCommand, GroupReportHasOneSectionPerProjectAndTheUsesAcrossThem) {
    const TempFolder folder;
    // The text opens a single quote that each use closes after the file name, so that a blank in
    // the fixtures folder does no harm.
    const std::string groups = "'" + std::string(QUILLBOX_FIXTURES_DIR) + "/group/";
    const std::string stamp = " --date 01-04-2027 --time 10:00";
    const Outcome alone = RunCli(folder, "counsel " + groups + "Parts/ShopParts.vbp'" + stamp);
    EXPECT_NE(alone.out.find("Removable procedures:\r\n\r\nDISCOUNT\tPricing.cls\r\n"), std::string::npos) << alone.out;

    // Tangled.vbg also names Gone.vbp, which cannot be read, as the cross-reference test below
    // shows. The run still ends with 0, and this report has no section for that project.
    const Outcome run = RunCli(folder, "counsel " + groups + "Tangled.vbg'" + stamp);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string end = quillbox::NameAndVersion() + " CodeCounsel end of report\r\n\r\n";
    // Both projects have no removable variables, so their sections end in the same text, which is
    // kept here once.
    const std::string section = "\r\n\r\nRemovable local and forms based variables:\r\n\r\nNone found\r\n\r\n\r\n" + end;
    // Rounded is listed under ShopApp.vbp only, although both projects contain Shared.bas, which
    // leaves the second project with "None found". Each use across projects gives the name, its
    // file and project, then the file, line and project that use it.
    EXPECT_EQ(run.out,
              "Quillbox CodeCounsel report\r\n\r\nProject: ShopApp.vbp\r\nDate: 01-04-2027\tTime: 10:00\r\n\r\n"
              "Removable declarations:\r\n\r\n\r\n\r\nRemovable constants:\r\n\r\n\r\n\r\n"
              "Removable procedures:\r\n\r\nROUNDED\t..\\Common\\Shared.bas\r\n" + section +
              "Quillbox CodeCounsel report\r\n\r\nProject: SHOPPARTS.VBP\r\nDate: 01-04-2027\tTime: 10:00\r\n\r\n"
              "Removable declarations:\r\n\r\n\r\n\r\nRemovable constants:\r\n\r\n\r\n\r\n"
              "Removable procedures:\r\n\r\nNone found\r\n\r\n" + section +
              "Uses across the projects of the group:\r\n\r\n"
              "Pricing\tPricing.cls\tSHOPPARTS.VBP\tused in Main.bas:4\tShopApp.vbp\r\n"
              "Discount\tPricing.cls\tSHOPPARTS.VBP\tused in Main.bas:5\tShopApp.vbp\r\n");
}

// Each finding of a group names its project; a project's findings have no such field.
TEST(CounselCommand, GroupFindingsNameTheirProjects) {
    const TempFolder folder;
    const std::string groups = "'" + std::string(QUILLBOX_FIXTURES_DIR) + "/group/";
    // Discount does not appear, because ShopApp.vbp calls it. Common/Shared.bas is relative to the
    // source root and has forward slashes, unlike the ..\Common\Shared.bas of the text report.
    EXPECT_EQ(RunCli(folder, "counsel --format csv " + groups + "Shop.vbg' --source-root " + groups + "'").out,
              "kind,name,file,line,procedure,reason,level,tier,project\n"
              "procedure,Rounded,Common/Shared.bas,6,,no reference found,removable,1,ShopApp.vbp\n");
    const Outcome json = RunCli(folder, "counsel --format json " + groups + "Shop.vbg' --source-root " + groups + "'");
    EXPECT_NE(json.out.find("\"file\": \"Common/Shared.bas\", \"project\": \"ShopApp.vbp\", \"line\": 6"), std::string::npos)
        << json.out;
    // Without the group the project column is gone from the header and the rows. Discount is back,
    // but only as a note, since code outside the project may call a Public member of an ActiveX
    // project.
    EXPECT_EQ(RunCli(folder, "counsel --format csv " + groups + "Parts/ShopParts.vbp' --source-root " + groups + "'").out,
              "kind,name,file,line,procedure,reason,level,tier\n"
              "procedure,Discount,Parts/Pricing.cls,7,,Public in an ActiveX project,note,1\n"
              "procedure,Rounded,Common/Shared.bas,6,,no reference found,removable,1\n");
}

// A section per project, the module both share under the first, a project that cannot
// be read with its heading only; then the uses across the projects.
TEST(LinkerCommand, GroupCrossReferenceHasOneSectionPerProjectAndTheUsesAcrossThem) {
    const TempFolder folder;
    const Outcome run =
        RunCli(folder, "linker '" + std::string(QUILLBOX_FIXTURES_DIR) + "/group/Tangled.vbg' --date 01-04-2027");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string rule = "--------------------------------------\r\n";
    // Tax is listed once, under the first project, with its callers from both projects. The date
    // and the closing line come once, after the uses, and not once for each section.
    EXPECT_EQ(run.out, "Quillbox CodeLinker\r\n\r\nProject ShopApp.vbp\r\n" + rule +
                           "\r\n\r\nModule main.bas\r\n\r\nMAIN\tmain.bas\t(DECLARATIONS)\r\n"
                           "\r\nModule ..\\common\\shared.bas\r\n\r\nTAX\tmain.bas\tMAIN\r\nTAX\tpricing.cls\tFUNCTION DISCOUNT\r\n"
                           "\r\nProject SHOPPARTS.VBP\r\n" + rule +
                           "\r\n\r\nModule pricing.cls\r\n\r\nDISCOUNT\tmain.bas\tMAIN\r\n"
                           "\r\nProject Gone.vbp\r\n" + rule +
                           "\r\nUses across the projects of the group:\r\n\r\n"
                           "Pricing\tPricing.cls\tSHOPPARTS.VBP\tused in Main.bas:4\tShopApp.vbp\r\n"
                           "Discount\tPricing.cls\tSHOPPARTS.VBP\tused in Main.bas:5\tShopApp.vbp\r\n"
                           "\r\n\r\nDate 01-04-2027\r\n\r\nEnd of CodeLinker report\r\n" + rule);
}

// A Public member of the DLL's class that no project calls stays a note in the group,
// as in the DLL alone; the EXE's unused procedure is removable.
TEST(CounselCommand, GroupFindingsKeepEachProjectsActiveXNotes) {
    const TempFolder folder;
    // OleDll makes this an ActiveX project, which is why the unused Spin below becomes a note and
    // Idle in the Exe does not.
    folder.write("lib/Lib.vbp", "Type=OleDll\r\nClass=Widget; Widget.cls\r\nName=\"Lib\"\r\n");
    folder.write("lib/Widget.cls", "VERSION 1.0 CLASS\r\nBEGIN\r\nEND\r\nAttribute VB_Name = \"Widget\"\r\n"
                                   "Public Sub Spin()\r\nEnd Sub\r\n");
    folder.write("app/App.vbp", "Type=Exe\r\nModule=Main; Main.bas\r\n");
    folder.write("app/Main.bas", "Attribute VB_Name = \"Main\"\r\nSub Main()\r\nEnd Sub\r\nSub Idle()\r\nEnd Sub\r\n");
    // The group spells its paths with backslashes, while the files were written with forward
    // slashes, so the reader has to translate them.
    const std::string group = folder.write("G.vbg", "VBGROUP 5.0\r\nStartupProject=app\\App.vbp\r\nProject=lib\\Lib.vbp\r\n");
    EXPECT_EQ(RunCli(folder, "counsel --format csv '" + group + "' --source-root '" + folder.path().string() + "'").out,
              "kind,name,file,line,procedure,reason,level,tier,project\n"
              "procedure,Idle,app/Main.bas,4,,no reference found,removable,1,App.vbp\n"
              "procedure,Spin,lib/Widget.cls,5,,Public in an ActiveX project,note,1,Lib.vbp\n");
}

// The listing of a group prints the module two projects share once; the printed
// report has the sections of the report file.
TEST(CounselCommand, GroupListingAndPrintedReportTakeEveryProject) {
    const TempFolder folder;
    const std::string group = "'" + std::string(QUILLBOX_FIXTURES_DIR) + "/group/Shop.vbg'";
    const Outcome listing = RunCli(folder, "listing --layout " + group);
    EXPECT_EQ(listing.exitCode, 0) << listing.err;
    std::size_t shared = 0;
    // Searching again from at + 1 finds the next heading after the last one, so a module printed
    // twice would count as 2.
    for (std::size_t at = listing.out.find("Module: ..\\Common\\Shared.bas"); at != std::string::npos;
         at = listing.out.find("Module: ..\\Common\\Shared.bas", at + 1))
        ++shared;
    EXPECT_EQ(shared, 1u);
    for (const char* module : {"Module: Main.bas", "Module: Pricing.cls"})
        EXPECT_NE(listing.out.find(module), std::string::npos) << module;
    const Outcome report = RunCli(folder, "report counsel --layout --date 01-04-2027 --time 10:00 " + group);
    // Only uses has to be checked against npos. As npos is the largest value, a missing app or
    // parts makes one of the comparisons below fail by itself.
    const std::size_t app = report.out.find("\tProject: ShopApp.vbp\n"), parts = report.out.find("\tProject: ShopParts.vbp\n"),
                      uses = report.out.find("\tUses across the projects of the group:\n");
    ASSERT_NE(uses, std::string::npos) << report.out;
    EXPECT_LT(app, parts);
    EXPECT_LT(parts, uses);
}

// Several projects on the command line make one site, as their group does: the start
// page lists each project with its files, and a page links into another project's.
TEST(SiteCommand, ProjectsTogetherMakeOneSiteListingEachProject) {
    const TempFolder folder;
    const std::string groups = "'" + std::string(QUILLBOX_FIXTURES_DIR) + "/group/";
    const std::string together = (folder.path() / "together").string(), group = (folder.path() / "group").string();
    // The projects are named in the order of the group, and the first one is shown as the start-up
    // project.
    EXPECT_EQ(RunCli(folder, "site " + groups + "App/ShopApp.vbp' " + groups + "Parts/ShopParts.vbp' -o " + together).exitCode, 0);
    EXPECT_EQ(RunCli(folder, "site " + groups + "Shop.vbg' -o " + group).exitCode, 0);
    const std::string start = ReadFileBytes(together + "/index.html");
    // Both project lists link Shared.bas to the same page, so the shared module has one page in
    // the site. Pages are named after the file without its folder.
    const std::string projects = "<section id=\"projects\">\n<h2>Projects</h2>\n"
                         "<h3><strong>ShopApp.vbp</strong> (start-up)</h3>\n<ul>\n"
                         "<li><a href=\"Main.bas.html\">Main.bas</a></li>\n"
                         "<li><a href=\"Shared.bas.html\">..\\Common\\Shared.bas</a></li>\n</ul>\n"
                         "<h3>ShopParts.vbp</h3>\n<ul>\n<li><a href=\"Pricing.cls.html\">Pricing.cls</a></li>\n"
                         "<li><a href=\"Shared.bas.html\">..\\Common\\Shared.bas</a></li>\n</ul>\n</section>\n";
    EXPECT_NE(start.find(projects), std::string::npos) << start;
    // The section is compared alone, since the rest of the start page differs between the two
    // sites.
    EXPECT_NE(ReadFileBytes(group + "/index.html").find(projects), std::string::npos);  // titled Shop.vbg
    EXPECT_NE(ReadFileBytes(together + "/Main.bas.html").find("href=\"Pricing.cls.html#p-Discount\""), std::string::npos);
    const std::string alone = (folder.path() / "alone").string();
    EXPECT_EQ(RunCli(folder, "site " + groups + "App/ShopApp.vbp' -o " + alone).exitCode, 0);
    // A single project gets no list of projects, so the section must be absent and not merely
    // short.
    EXPECT_EQ(ReadFileBytes(alone + "/index.html").find("id=\"projects\""), std::string::npos);
}
