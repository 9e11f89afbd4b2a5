/*
 * Checks which file paths the machine-readable outputs give when the project lies somewhere inside
 * a git work tree. The fixture writes a small repository for each test, the tests run the counsel,
 * linker, metrics and check commands on it, and two small extractors turn the output into sets of
 * paths for comparison. The root is the folder given with --source-root, otherwise the work tree,
 * otherwise the project's own folder. Files below the root are named relative to it in the
 * spelling of the disk, and files outside it keep their absolute path.
 */
#include "support/ProjectFixture.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using namespace quillbox::testing;

// A project in the folder Source of a git work tree whose folder has a blank in its
// name: a module below it, a class the project spells otherwise than the disk, and a
// class in a folder beside it.
class RepositoryPaths : public ::testing::Test {
protected:
    // Each test gets a fresh fixture, so one that deletes the .git folder does not disturb the
    // others. A .git folder holding just a HEAD file is enough here for the work tree to be found.
    RepositoryPaths() {
        folder.write("my repo/.git/HEAD", "ref: refs/heads/main\n");
        folder.write("my repo/Source/Blog.vbp",
                     CrLf({"Type=Exe", "Module=Bloggar; Module\\Bloggar.bas", "Class=FTP; Class\\FTP.cls",
                           "Class=CAccount; ..\\add_class\\CAccount.cls", "Name=\"Blog\""}));
        // Main calls Helper, which gives the linker its one reference, and nothing calls Unused,
        // which gives counsel a finding in this file.
        folder.write("my repo/Source/Module/Bloggar.bas",
                     CrLf({"Attribute VB_Name = \"Bloggar\"", "Sub Main()", "    Helper", "End Sub", "Sub Helper()",
                           "End Sub", "Sub Unused()", "End Sub"}));
        folder.write("my repo/Source/Class/Ftp.cls", ClassText("FTP", "Hidden"));
        folder.write("my repo/add_class/CAccount.cls", ClassText("CAccount", "Lonely"));
    }

    // The procedure is Private and never called, so each class file yields a counsel finding and
    // its path appears in the output.
    static std::string ClassText(std::string_view name, std::string_view procedure) {
        return CrLf({"VERSION 1.0 CLASS", "BEGIN", "END", "Attribute VB_Name = \"" + std::string(name) + "\"",
                     "Private Sub " + std::string(procedure) + "()", "End Sub"});
    }

    std::string repo() const { return (folder.path() / "my repo").string(); }
    // Quoted for the command line because of the blank in the folder's name. repo() stays
    // unquoted, since it is also compared with paths in the output.
    std::string project() const { return "'" + repo() + "/Source/Blog.vbp'"; }

    // For runs that must succeed. Tests of refused arguments call RunCli directly, as this would
    // report their exit code as a failure.
    Outcome run(const std::string& arguments) const {
        const Outcome outcome = RunCli(folder, arguments);
        EXPECT_EQ(outcome.exitCode, 0) << arguments << "\n" << outcome.err;
        return outcome;
    }

    // Every distinct text after the key (a JSON string's), or every CSV field of the column.
    static std::set<std::string> Values(const std::string& text, const std::string& key) {
        std::set<std::string> values;
        // The quotes around the key make it match as a whole: uri does not also find uriBaseId.
        // The pattern needs a name of its own because the iterators refer to it throughout the
        // loop.
        const std::regex pattern("\"" + key + "\": \"([^\"]*)\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
            values.insert((*it)[1]);
        return values;
    }
    static std::set<std::string> FirstFields(const std::string& csv) {
        std::set<std::string> fields;
        // The first line holds the column names and is skipped. After that each field runs from
        // the start of a line to its first comma, so "Helper,x" gives Helper.
        for (std::size_t start = csv.find('\n') + 1; start < csv.size(); start = csv.find('\n', start) + 1)
            fields.insert(csv.substr(start, csv.find(',', start) - start));
        return fields;
    }

    TempFolder folder;
};

// Ftp.cls has the spelling of the disk, not the FTP.cls of the project file.
const std::set<std::string> kFromTheWorkTree = {"Source/Module/Bloggar.bas", "Source/Class/Ftp.cls",
                                                "add_class/CAccount.cls"};

TEST_F(RepositoryPaths, SarifNamesEveryFileOnDiskFromSrcrootWhichIsTheWorkTree) {
    const std::string sarif = run("counsel " + project() + " --format sarif").out;
    // The fourth value is the root itself. Its blank is written as %20, and the final slash makes
    // the relative names resolve below the folder and not beside it.
    EXPECT_EQ(Values(sarif, "uri"),
              (std::set<std::string>{"Source/Module/Bloggar.bas", "Source/Class/Ftp.cls", "add_class/CAccount.cls",
                                     "file://" + std::regex_replace(repo(), std::regex(" "), "%20") + "/"}))
        << sarif;
    EXPECT_NE(sarif.find("\"originalUriBaseIds\": {\"%SRCROOT%\": {\"uri\": \"file://"), std::string::npos) << sarif;
    EXPECT_NE(sarif.find("{\"uri\": \"Source/Class/Ftp.cls\", \"uriBaseId\": \"%SRCROOT%\"}"), std::string::npos) << sarif;
    EXPECT_EQ(Values(sarif, "uriBaseId"), std::set<std::string>{"%SRCROOT%"});
}

TEST_F(RepositoryPaths, JsonCsvTheLinkerMetricsAndCheckNameTheSameFiles) {
    EXPECT_EQ(Values(run("counsel " + project() + " --format json").out, "file"), kFromTheWorkTree);
    // The first metrics column is the file. The empty string stands for output that has no file in
    // that column.
    EXPECT_EQ(FirstFields(run("metrics " + project() + " --format csv").out.substr(0)),
              (std::set<std::string>{"Source/Module/Bloggar.bas", "Source/Class/Ftp.cls", "add_class/CAccount.cls", ""}));
    const std::string counselCsv = run("counsel " + project() + " --format csv").out;
    // The commas on both sides make sure that the path fills a whole field and is not the tail of
    // a longer one.
    for (const std::string& file : kFromTheWorkTree)
        EXPECT_NE(counselCsv.find("," + file + ","), std::string::npos) << counselCsv;
    // Only Helper is referenced, so its module is the one file the linker names.
    EXPECT_EQ(Values(run("linker " + project() + " --format json").out, "file"),
              std::set<std::string>{"Source/Module/Bloggar.bas"});
    const std::string check = run("check " + project() + " --format json").out;
    EXPECT_NE(check.find("{\"path\": \"Source/Blog.vbp\", \"findings\": [{\"kind\": \"case-only\", \"severity\": \"note\", "
                         "\"file\": \"Source/Class/Ftp.cls\", \"line\": 3"),
              std::string::npos)
        << check;
}

// Given a root, or with no git work tree (the project's folder is the root), a file
// outside the root keeps its absolute path: in SARIF its own file URI, with no base.
TEST_F(RepositoryPaths, AnotherRootLeavesTheFileOutsideItAbsolute) {
    const std::string outside = repo() + "/add_class/CAccount.cls";
    // Source is now the root, so CAccount.cls in add_class beside it lies outside and keeps its
    // full path.
    const std::set<std::string> fromSource = {"Module/Bloggar.bas", "Class/Ftp.cls", outside};
    const std::string given = " --source-root '" + repo() + "/Source'";
    EXPECT_EQ(Values(run("counsel " + project() + " --format json" + given).out, "file"), fromSource);
    const std::string sarif = run("counsel " + project() + " --format sarif" + given).out;
    const std::string outsideUri = "file://" + std::regex_replace(outside, std::regex(" "), "%20");
    // The closing brace directly after the URI shows that no uriBaseId follows it.
    EXPECT_NE(sarif.find("\"artifactLocation\": {\"uri\": \"" + outsideUri + "\"}"), std::string::npos) << sarif;
    EXPECT_EQ(Values(run("check " + project() + " --format json" + given).out, "path"),
              std::set<std::string>{"Blog.vbp"});

    // Without .git the project's folder becomes the root. That is the same Source folder as was
    // given above, so the same set of paths is expected with no option.
    std::filesystem::remove_all(repo() + "/.git");
    EXPECT_EQ(Values(run("counsel " + project() + " --format json").out, "file"), fromSource);
    // The linker's first CSV column is the name of the procedure, not the file, so the path is
    // looked up separately below.
    EXPECT_EQ(FirstFields(run("linker " + project() + " --format csv").out), std::set<std::string>{"Helper"});
    EXPECT_NE(run("linker " + project() + " --format csv").out.find(",Module/Bloggar.bas,"), std::string::npos);
}

TEST_F(RepositoryPaths, ARootThatIsNoFolderOrOutputWithoutPathsIsAUsageError) {
    // The first case names a folder that does not exist and the last one names a file. The three
    // between them use an existing folder, but with the plain text output, which gives no paths
    // that a root could change.
    for (const std::string& arguments :
         {"counsel " + project() + " --format json --source-root '" + repo() + "/nowhere'",
          "counsel " + project() + " --source-root '" + repo() + "'", "linker " + project() + " --source-root .",
          "check " + project() + " --source-root .", "metrics " + project() + " --source-root '" + repo() + "/Source/Blog.vbp'"}) {
        const Outcome refused = RunCli(folder, arguments);
        EXPECT_EQ(refused.exitCode, 2) << arguments;
        // The message has to name the option, so that exit code 2 is not due to some other mistake
        // in the arguments.
        EXPECT_NE(refused.err.find("--source-root"), std::string::npos) << refused.err;
    }
}

}  // namespace
