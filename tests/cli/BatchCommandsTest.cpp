/*
 * Runs the dump and stats commands in process, with string streams in place of standard output and
 * standard error, and checks the exit code, the JSON or text written and the error lines. Dump and
 * Stats make a new BatchSession for each run, so nothing loaded by one run reaches the next. One
 * test starts the built program through the shell instead, since it checks how the arguments
 * themselves are judged. A project entry that is missing leaves exit code 0, while a path that
 * cannot be opened gives 1.
 */
#include "cli/BatchSession.h"
#include "cli/RunDump.h"
#include "cli/RunStats.h"

#include "support/ProjectFixture.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <sstream>

using namespace quillbox::cli;
using quillbox::testing::CrLf;

namespace {

struct CommandRun {
    int exitCode;
    std::string out, err;
};

// The paths are loaded into one session, so the rows and counts of a later path join those of the
// earlier ones.
CommandRun Dump(const std::vector<std::string>& paths) {
    std::ostringstream out, err;
    BatchSession session;
    const int code = RunDump(session, {paths, {}}, out, err);
    return {code, out.str(), err.str()};
}

CommandRun Stats(const std::string& path) {
    std::ostringstream out, err;
    BatchSession session;
    const int code = RunStats(session, path, out, err);
    return {code, out.str(), err.str()};
}

const std::string kGroups = std::string(QUILLBOX_FIXTURES_DIR) + "/group/";
const std::string kSample = std::string(QUILLBOX_EXAMPLES_DIR) + "/StockKeeper.vbp";

// A plain search: on JSON text it also pins the order of neighbouring keys and the absence of
// blanks between them.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(BatchCommands, StatsOfTheSampleProjectListEveryValue) {
    const CommandRun run = Stats(kSample);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The line end closes each value, so that "files: 2" is not found in "files: 25".
    for (const char* line : {"Startup: frmMain.frm\n", "Name project: Stock Keeper\n", "Name Exefile: StockKeeper.exe(32 bit)\n",
                             "Version: 1.2.7\n", "Iconform: frmMain.frm\n", "Helpfile: stock.hlp\n",
                             "Number of *.FRM files: 2\n", "Number of class files: 1\n",
                             "Number of *.VBX files: 1\n", "Number of API declarations: 4\n",
                             "Number of global constants: 2\n", "Number of global arrays: 1\n",
                             "Number of global variables: 2\n", "Number of public declarations: 5\n"})
        EXPECT_TRUE(Has(run.out, line)) << line << run.out;
    EXPECT_TRUE(run.out.starts_with("Startup: "));
    EXPECT_TRUE(run.out.ends_with("Number of public declarations: 5\n"));
}

TEST(BatchCommands, DumpOfTheSampleProjectLoadsEveryFile) {
    const CommandRun run = Dump({kSample});
    EXPECT_EQ(run.exitCode, 0);
    const std::string& json = run.out;
    EXPECT_TRUE(Has(json, "\"loads\":[{\"entry\":\"frmMain.frm\",\"path\":\"" + std::string(QUILLBOX_EXAMPLES_DIR) +
                              "/frmMain.frm\",\"result\":"));
    // The four backslashes in C++ are two in the JSON, which stand for the one backslash in the
    // project's entry.
    for (const char* part : {"\"name\":\"Sub cmdAdd_Click\",\"mark\":\"l\"", "\"name\":\"Property Get Name\"",
                             "\"name\":\"Function Describe\"", "\"name\":\"(class declarations)\"",
                             "\"error\":null", "\"title\":\"Stock Keeper\"", "\"graphics_refs\":[\"frmMain.frx\"]",
                             "\"entry\":\"Controls\\\\StockGauge.ctl\"", "\"name\":\"Property Let Level\""})
        EXPECT_TRUE(Has(json, part)) << part;
    EXPECT_FALSE(Has(json, "ClientHeight"));  // form descriptions are skipped
    // A failed load has a negative result, such as the -2 of a binary file, so no minus sign may
    // follow the key.
    EXPECT_FALSE(Has(json, "\"result\":-"));
}

TEST(BatchCommands, SecondPathAddsToWhatIsLoaded) {
    quillbox::testing::TempFolder folder;
    const std::string a = folder.write("A.bas", CrLf({"Sub A()", "End Sub"}));
    const std::string b = folder.write("B.bas", CrLf({"Function B()", "End Function"}));
    const CommandRun run = Dump({a, b});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Has(run.out, "\"subs\":1,\"functions\":1"));
    EXPECT_TRUE(Has(run.out, "\"row_count\":8,"));
    // An empty row is still written, with its texts as "" rather than left out.
    EXPECT_TRUE(Has(run.out, "{\"row\":1,\"file\":\"\",\"name\":\"\",\"mark\":\"\",\"key\":\"\",\"code\":\"\"}"));
}

TEST(BatchCommands, UnreadableInputsAreReportedWithExitCodeOne) {
    quillbox::testing::TempFolder folder;
    const std::string missingProject = (folder.path() / "Gone.vbp").string();
    CommandRun run = Dump({missingProject});
    // The path given to the command cannot be read, so there is no JSON at all; a missing file
    // inside a readable project is milder and leaves exit code 0.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, missingProject + " could not be read: No such file or directory\n");
    EXPECT_EQ(run.out, "");

    const std::string missingSource = (folder.path() / "Gone.bas").string();
    run = Stats(missingSource);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, missingSource + " could not be read: No such file or directory\n");
    EXPECT_EQ(run.out, "");

    // An FRX file holds pictures: it is refused, not split as source code.
    const std::string pictures = folder.write("FORM1.frx", std::string("lt\0\0BM", 6));
    run = Dump({pictures});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "File " + pictures + " holds pictures (.FRX), not source code: it is not opened\n");
    EXPECT_EQ(run.out, "");
}

TEST(BatchCommands, BinarySourcesAndNamesHoldingATabAreNamedAndTheRestIsLoaded) {
    quillbox::testing::TempFolder folder;
    // The length is given because the bytes hold a zero: without the 4, the string would end after
    // the first two bytes.
    folder.write("OLD.FRM", std::string("\xff\xcc\x00\x01", 4) + "VERSION 2.00");
    folder.write("OLD.BAS", std::string("\xfc\x05\x00", 3));
    folder.write("TAB\tED.BAS", CrLf({"Sub Hidden ()", "End Sub"}));
    folder.write("TEXT.BAS", CrLf({"Sub Main ()", "End Sub"}));
    const std::string mak = folder.write("OLD.MAK", CrLf({"OLD.FRM", "OLD.BAS", "TAB\tED.BAS", "TEXT.BAS"}));
    const CommandRun run = Dump({mak});
    // Three of the four files are refused, yet the run counts as done.
    EXPECT_EQ(run.exitCode, 0);
    const std::string root = folder.path().string() + "/";  // so that a run over many projects can be traced
    EXPECT_EQ(run.err,
              root + "OLD.FRM: OLD.FRM is saved in binary format; open it in VB and save it as text\n" + root +
                  "OLD.BAS: OLD.BAS is saved in binary format; open it in VB and save it as text\n" + root +
                  "TAB\\tED.BAS: TAB\\tED.BAS is not read: a tab or line end in its name would split the lists and "
                  "reports; rename it\n");
    // The path's JSON has \t, the escape for a real tab, while the message has \\t, a backslash
    // and a letter, because the message already shows the tab in printable form.
    EXPECT_TRUE(Has(run.out, "\"path\":\"" + root +
                                 "TAB\\tED.BAS\",\"result\":-2,\"message\":\"TAB\\\\tED.BAS is not read:"));
    EXPECT_FALSE(Has(run.out, "Hidden"));
    EXPECT_TRUE(Has(run.out, "{\"entry\":\"OLD.FRM\",\"path\":\"" + folder.path().string() +
                                 "/OLD.FRM\",\"result\":-2,\"message\":\"OLD.FRM is saved in binary format;"));
    // The blank before "(" in "Sub Main ()" stays in the name.
    EXPECT_TRUE(Has(run.out, "\"name\":\"Main \""));
    EXPECT_TRUE(Has(Stats(mak).out, "Number of subs: 1\n"));
}

TEST(BatchCommands, EveryFailedLoadIsNamedAndOnlyMissingEntriesKeepExitCodeZero) {
    quillbox::testing::TempFolder folder;
    const std::string broken = CrLf({"Sub Broken", "End Sub"});  // no "(": the reader fails
    folder.write("Good.bas", CrLf({"Sub Good()", "End Sub"}));
    folder.write("Bad.bas", broken);
    const std::string root = folder.path().string() + "/";
    struct Case {
        std::vector<std::string> paths;
        int exitCode;
        std::string err;
    };
    // Code 0 goes with the entry that is not on disk; a file that is there but cannot be split, or
    // a path that is refused, gives 1. The write calls run while this table is built, so the
    // projects exist before the loop starts.
    const std::vector<Case> cases = {
        {{folder.write("Missing.vbp", "Module=Good; Good.bas\r\nModule=Gone; Gone.bas\r\n")},
         0,
         root + "Gone.bas could not be read: No such file or directory\n"},
        {{folder.write("Broken.vbp", "Module=Bad; Bad.bas\r\nModule=Good; Good.bas\r\n")},
         1,
         root + "Bad.bas: Error reading file\n"},
        {{root + "Good.bas", root + "Bad.bas"}, 1, root + "Bad.bas: Error reading file\n"},
        {{root + "Good.bas", root + "..\\Good.bas"},
         1,
         root + "..\\Good.bas: the open stopped at " + root + "..\\Good.bas, whose \"..\\\" climbs above the top folder\n"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Dump(c.paths);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.paths.front();
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(Has(run.out, "\"name\":\"Good\"")) << c.paths.front();  // the JSON is still written
    }
}

TEST(BatchCommands, RelativePathsOpenFromTheCurrentFolder) {
    quillbox::testing::TempFolder folder;
    folder.write("Common/Shared.bas", CrLf({"Sub Shared()", "End Sub"}));
    folder.write("prog/Own.bas", CrLf({"Sub Own()", "End Sub"}));
    folder.write("prog/P.VBP", CrLf({"Module=Shared; ..\\Common\\Shared.bas", "Module=Own; Own.bas"}));
    // The current folder belongs to the whole process, so it is put back before the checks and
    // before the temporary folder goes away.
    const std::filesystem::path before = std::filesystem::current_path();
    // From prog the project is plain P.VBP, with no folder in front, and its "..\Common" must
    // still find the folder above; from the parent the path has a folder to climb out of.
    for (const std::filesystem::path& at : {folder.path() / "prog", folder.path()}) {
        std::filesystem::current_path(at);
        const CommandRun run = Dump({at == folder.path() ? "prog/P.VBP" : "P.VBP"});
        std::filesystem::current_path(before);
        EXPECT_EQ(run.exitCode, 0) << at;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(Has(run.out, "\"name\":\"Shared\"") && Has(run.out, "\"name\":\"Own\"")) << at;
    }
}

TEST(BatchCommands, ProgramAnswersHelpAndUsageErrors) {
    const std::string cli = QUILLBOX_CLI;
    auto exitCode = [&](const std::string& arguments) {
        // std::system returns a wait status, not the exit code itself: the code is packed with
        // other bits, and WEXITSTATUS takes it out.
        const int status = std::system((cli + " " + arguments + " >/dev/null 2>&1").c_str());
        return WEXITSTATUS(status);
    };
    EXPECT_EQ(exitCode("--help"), 0);
    EXPECT_EQ(exitCode(""), 2);
    EXPECT_EQ(exitCode("dump"), 2);
    EXPECT_EQ(exitCode("stats a b"), 2);
    EXPECT_EQ(exitCode("frobnicate x"), 2);
    // An empty or blank path is a wrong command line, code 2, even beside a good path as in the
    // second case.
    for (const std::string& blank :
         {std::string("dump ''"), "dump " + kSample + " ''", std::string("stats ' '"), std::string("linker ' '")})
        EXPECT_EQ(exitCode(blank), 2) << blank;
    EXPECT_EQ(exitCode("stats " + kSample), 0);
}

// One document: each project's record and loads, the start-up project first; a project
// that cannot be read has its error, is named on stderr and does not fail the run; the
// module both projects share gives its rows once.
TEST(BatchCommands, GroupDumpHoldsEachProjectAndEveryRowOnce) {
    const CommandRun run = Dump({kGroups + "Tangled.vbg"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, kGroups + "Gone/Gone.vbp could not be read: No such file or directory\n");
    // parse throws on text that is not one whole JSON document, so this also shows that nothing
    // else was printed around it.
    const nlohmann::json dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["group"], kGroups + "Tangled.vbg");
    EXPECT_TRUE(dump["error"].is_null());
    const nlohmann::json& projects = dump["projects"];
    ASSERT_EQ(projects.size(), 3u);
    // The JSON keeps the backslash of the group's entry, while the error line above shows the same
    // kind of path with "/".
    EXPECT_EQ(projects[0]["path"], kGroups + "App\\ShopApp.vbp");
    EXPECT_EQ(projects[0]["startup"], true);
    EXPECT_EQ(projects[1]["startup"], false);
    EXPECT_EQ(projects[0]["project"]["startup"], "Main.bas");
    EXPECT_EQ(projects[1]["project"]["lines"][0], "Type=OleDll");
    EXPECT_EQ(projects[1]["stats"]["functions"], 3);
    EXPECT_EQ(projects[0]["loads"][1]["result"], projects[1]["loads"][1]["result"]);
    EXPECT_EQ(projects[2]["project"]["error"],
              kGroups + "Gone\\Gone.vbp could not be read: No such file or directory");
    EXPECT_TRUE(projects[2]["loads"].empty());
    // Both projects load the module with Tax, so a count of 2 would mean that its rows were
    // written twice.
    int taxRows = 0;
    for (const nlohmann::json& row : dump["rows"]) taxRows += row["name"] == "Function Tax";
    EXPECT_EQ(taxRows, 1);
    EXPECT_EQ(dump["stats"]["functions"], 3);
}

TEST(BatchCommands, GroupStatsGiveEachProjectThenTheGroupsTotal) {
    const CommandRun run = Stats(kGroups + "Shop.vbg");
    EXPECT_EQ(run.exitCode, 0);
    const std::string& out = run.out;
    // The ASSERTs below are needed because these positions are the starting points of later
    // searches.
    const std::size_t app = out.find("Project: " + kGroups + "App\\ShopApp.vbp\nStartup: Sub Main() in Main.bas\n");
    const std::size_t parts = out.find("Project: " + kGroups + "Parts\\ShopParts.vbp\n");
    const std::size_t total = out.find("\nGroup: " + kGroups + "Shop.vbg\nNumber of projects: 2\nSize sourcecode: ");
    ASSERT_NE(app, std::string::npos) << out;
    ASSERT_NE(parts, std::string::npos) << out;
    ASSERT_NE(total, std::string::npos) << out;
    EXPECT_LT(app, parts);
    EXPECT_LT(parts, total);
    // Tax and Rounded count in both projects, and once in the total.
    EXPECT_NE(out.find("Number of functions: 2\n", app), std::string::npos);
    // The 23 characters are the label's 21, one digit and the line end. The search starts at the
    // project's own heading, so it meets that section's count first.
    EXPECT_EQ(out.substr(out.find("Number of functions: ", parts), 23), "Number of functions: 3\n");
    // The projects count 2 and 3, together 5; the two shared functions are counted once, which
    // leaves 3.
    EXPECT_EQ(out.substr(out.find("Number of functions: ", total), 23), "Number of functions: 3\n");
    EXPECT_EQ(out.find("Number of class files", total), std::string::npos);
}

TEST(BatchCommands, GroupUnreadableGroupWritesNothingAndFails) {
    // Unlike an unreadable project inside a group, an unreadable group fails the run, and not even
    // a record with its error is written.
    const CommandRun run = Dump({kGroups + "Missing.vbg"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kGroups + "Missing.vbg could not be read: No such file or directory\n");
}
