/*
 * Runs the check command in process and compares its output, exit code and written files with
 * exact expected text. Each test writes a project into the fixture's temporary folder, calls run
 * with the operands of a command line, and examines the Outcome. Exit code 0 means that no error
 * was found, 1 that something was found or could not be done, and 2 that the operands were wrong.
 * The tests of .gitattributes also ask git itself how it reads the lines, if git can be run.
 */
#include "check/CheckFixture.h"
#include "cli/RunCheck.h"
#include "support/ProjectFixture.h"
#include "support/RunCli.h"

#include <filesystem>
#include <sstream>

using namespace quillbox::cli;
using namespace quillbox::testing;
namespace fs = std::filesystem;

namespace {

class CheckCommandTest : public ProjectFixture {
protected:
    // Runs check in process from the folder at (the fixture's folder unless given).
    Outcome run(const std::vector<std::string>& operands, const fs::path& at = {}) {
        // Wrong operands end here with code 2, before the working folder is touched.
        auto parsed = ParseCheckRequest(operands);
        if (auto* why = std::get_if<std::string>(&parsed)) return {2, "", *why};
        const fs::path before = fs::current_path();
        // Relative operands and the paths in the output depend on the working folder. It belongs
        // to the whole process, so it is put back before the outcome is returned.
        fs::current_path(at.empty() ? folder.path() : at);
        std::ostringstream out, err;
        const int code = RunCheck(std::get<CheckRequest>(parsed), out, err);
        fs::current_path(before);
        return {code, out.str(), err.str()};
    }
    std::string root() const { return folder.path().string(); }
};

}  // namespace

TEST_F(CheckCommandTest, TextLinesPlaceEachFindingAtItsProjectLineAndTheExitCodeTellsWhetherAnythingWasFound) {
    const std::string project = WriteProjectWithEveryFinding(folder);
    const std::string clean = WriteCleanProject(folder);
    const Outcome checked = run({project, "Clean.vbp"});
    EXPECT_EQ(checked.exitCode, 1);
    std::string expected;
    // The one finding about letter case is a note and carries that word in its line; the others
    // are printed without a severity.
    for (const ExpectedFinding& finding : EveryFinding())
        expected += "Project1.vbp:" + std::to_string(finding.line) + ": " + (finding.text.find("letter case") != std::string::npos ? "note: " : "") +
                    finding.text + "\n";
    EXPECT_EQ(checked.out, expected + "Clean.vbp: clean\n");
    // Here both projects are given by absolute path, above one was relative. The output is the
    // same because paths inside the working folder are printed relative to it.
    EXPECT_EQ(run({project, clean}).out, checked.out) << "two runs, the same bytes";

    const Outcome onlyClean = run({clean}, folder.path().parent_path());
    EXPECT_EQ(onlyClean.exitCode, 0);
    EXPECT_EQ(onlyClean.out, folder.path().filename().string() + "/Clean.vbp: clean\n");
    EXPECT_EQ(run({"Nothing.vbp"}).out, "Nothing.vbp: cannot be read\n");
}

TEST_F(CheckCommandTest, AFolderChecksEveryProjectInItInPathOrderAndJsonSaysTheSame) {
    WriteCleanProject(folder);
    write("sub/Lf.bas", "Sub A()\nEnd Sub\n");
    write("sub/B.VBP", "Type=Exe\r\nModule=Lf; Lf.bas\r\n");
    const Outcome text = run({root()});
    EXPECT_EQ(text.out, "Clean.vbp: clean\nsub/B.VBP:2: Lf.bas: LF line ends, VB needs CR LF\n");
    const Outcome json = run({".", "--format", "json"});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.out, "{\"projects\": [{\"path\": \"Clean.vbp\", \"findings\": []}, {\"path\": \"B.VBP\", \"findings\": "
                        "[{\"kind\": \"lf-line-ends\", \"severity\": \"error\", \"file\": \"Lf.bas\", \"line\": 2, \"detail\": \"\", "
                        "\"text\": \"Lf.bas: LF line ends, VB needs CR LF\"}]}]}\n");
}

// From inside the project's folder, "..\" entries climb as the loader's do; a name found
// only ignoring letter case loads on Windows, so it is a note alone.
TEST_F(CheckCommandTest, ARelativeProjectPathClimbsAndANameFoundOnlyIgnoringCaseIsANote) {
    write("a/b/Up.bas", "Sub A()\r\nEnd Sub\r\n");
    write("a/Shared.bas", "Sub B()\r\nEnd Sub\r\n");
    // From a/b/p the first entry climbs one folder to a/b, where the file is spelled Up.bas. The
    // second climbs two and matches Shared.bas exactly, so it gives no finding.
    write("a/b/p/P.vbp", CrLf({"Module=Up; ..\\up.bas", "Module=Shared; ..\\..\\Shared.bas"}));
    const Outcome note = run({"P.vbp"}, folder.path() / "a/b/p");
    // A note alone leaves the exit code at 0.
    EXPECT_EQ(note.exitCode, 0);
    EXPECT_EQ(note.out, "P.vbp:1: note: ../up.bas: found only ignoring letter case, on disk ../Up.bas\n");
    const Outcome json = run({"p/P.vbp", "--format=json"}, folder.path() / "a/b");
    EXPECT_EQ(json.exitCode, 0);
    // The paths start from the project's folder: the file above it keeps its absolute path, spelled as on disk.
    EXPECT_NE(json.out.find("\"path\": \"P.vbp\""), std::string::npos) << json.out;
    // The file gets its absolute path, while detail keeps the spelling relative to the project.
    EXPECT_NE(json.out.find("\"severity\": \"note\", \"file\": \"" + root() + "/a/b/Up.bas\", \"line\": 1, \"detail\": \"../Up.bas\""),
              std::string::npos)
        << json.out;
}

TEST_F(CheckCommandTest, TheExampleProjectPassesItsOwnCheck) {
    const Outcome checked = run({"StockKeeper.vbp"}, QUILLBOX_EXAMPLES_DIR);
    EXPECT_EQ(checked.exitCode, 0);
    EXPECT_EQ(checked.out, "StockKeeper.vbp: clean\n");
}

TEST_F(CheckCommandTest, WrongOperandsAreUsageErrors) {
    // The cases are no operand at all, an unknown format, a format without its value, a second
    // operand where one folder is expected, and a blank path.
    for (const std::vector<std::string>& operands :
         {std::vector<std::string>{}, {"--format", "xml", "a.vbp"}, {"a.vbp", "--format"}, {"--fix-gitattributes", "d", "a.vbp"}, {" "}})
        EXPECT_EQ(run(operands).exitCode, 2) << operands.size();
}

TEST_F(CheckCommandTest, FixGitAttributesWritesTheLinesOnceAndGitAppliesThem) {
    write("Form1.frm", "x\r\n");
    // The length is given because a plain C string would end at the first NUL byte.
    write("Old.FRM", std::string("\0\0binary", 8));
    write("logo.gif", std::string("GIF89a\0\0", 8));
    // In .gitattributes a later line overrides an earlier one. The added lines must therefore
    // follow this one and set diff and merge again, which binary turns off. Its CR LF line end is
    // kept for the added lines too.
    write(".gitattributes", "* binary\r\n");
    const Outcome fixed = run({"--fix-gitattributes", root()});
    EXPECT_EQ(fixed.exitCode, 0) << fixed.err;
    // 17 is 16 general lines and one for Old.FRM, the binary source.
    EXPECT_EQ(fixed.out, root() + "/.gitattributes: 17 lines added\n") << "nothing for the picture";
    const std::string written = ReadFileBytes(folder.path() / ".gitattributes");
    EXPECT_TRUE(written.starts_with("* binary\r\n*.[vV][bB][pP] text eol=crlf diff merge\r\n")) << written;
    EXPECT_TRUE(written.ends_with("\r\n/Old.FRM -text\r\n")) << written;
    EXPECT_EQ(run({"--fix-gitattributes", root()}).out, root() + "/.gitattributes: has every line already\n");
    EXPECT_EQ(ReadFileBytes(folder.path() / ".gitattributes"), written);

    const Outcome attributes =
        RunShell(folder, "cd '" + root() + "' && git init -q . && git check-attr text eol diff merge -- FORM1.FRM x.Frx Old.FRM");
    // Where git cannot be run, the comparison is left out. FORM1.FRM and x.Frx need not exist, as
    // check-attr matches names alone, and their spelling tests the letter case of the patterns.
    // The line for Old.FRM unsets text and nothing else, so its eol, diff and merge still come
    // from the general line.
    if (attributes.exitCode == 0) {
        EXPECT_EQ(attributes.out, "FORM1.FRM: text: set\nFORM1.FRM: eol: crlf\nFORM1.FRM: diff: set\nFORM1.FRM: merge: set\n"
                                  "x.Frx: text: unset\nx.Frx: eol: unspecified\nx.Frx: diff: quillbox-frx\nx.Frx: merge: unset\n"
                                  "Old.FRM: text: unset\nOld.FRM: eol: crlf\nOld.FRM: diff: set\nOld.FRM: merge: set\n")
            << "git finds the NUL bytes itself: it neither diffs nor merges the file as text";
    }

    EXPECT_EQ(run({"--fix-gitattributes", root() + "/Form1.frm"}).exitCode, 1) << "not a folder";
}

// Each binary source's line matches that file alone, whatever its name holds; a name too
// long for a line git reads is named and left out.
TEST_F(CheckCommandTest, FixGitAttributesNamesEveryBinarySourceExactly) {
    const std::string binary("\0\0binary", 8);
    const std::vector<std::string> names = {"a[1].bas", "star*.bas", "back\\slash.bas", "sp ace.frm", "new\nline.bas", "q\"t.bas"};
    for (const std::string& name : names) write(name, binary);
    // These are text files that a careless pattern would also match: a[1] read as a set matches
    // a1, the star matches X, and a question mark standing for the blank matches the third name.
    for (const char* neighbour : {"a1.bas", "starX.bas", "sp?ace.frm"}) write(neighbour, "Sub A()\r\n");
    std::string deep;
    // Nine folder names of 240 letters and a slash make 2169 bytes, past the 2048 that git reads,
    // while each single name stays short enough for common file systems.
    for (int i = 0; i < 9; ++i) deep += std::string(240, 'd') + "/";
    write(deep + "Deep.bas", binary);
    const Outcome fixed = run({"--fix-gitattributes", root()});
    EXPECT_EQ(fixed.exitCode, 1);
    EXPECT_EQ(fixed.err, root() + "/" + deep + "Deep.bas: saved in binary format, but no .gitattributes line can name it "
                                                "(git ignores lines of 2048 bytes or more): skipped\n");
    // The 16 general lines and one for each of the six names make 22; the deep file adds none.
    EXPECT_EQ(fixed.out, root() + "/.gitattributes: 22 lines added\n");

    std::string paths;
    for (const std::string& name : names) paths += name + '\0';
    // Names are separated by NUL because one of them holds a newline. The 27 bytes are 7, 10 and
    // 10: the last name ends with the input, without a NUL.
    paths += std::string("a1.bas\0starX.bas\0sp?ace.frm\0", 27);
    folder.write("paths", paths);
    const Outcome attributes = RunShell(folder, "cd '" + root() + "' && git init -q . && git check-attr -z --stdin text < paths");
    if (attributes.exitCode == 0) {
        std::string expected;
        // With -z git answers path, attribute and value, each ended by NUL. The lengths 12 and 10
        // keep those NULs in the strings.
        for (const std::string& name : names) expected += name + std::string("\0text\0unset\0", 12);
        for (const char* neighbour : {"a1.bas", "starX.bas", "sp?ace.frm"}) expected += neighbour + std::string("\0text\0set\0", 10);
        EXPECT_EQ(attributes.out, expected);
    }
}

// A group, given or found in a folder, checks each of its projects once, a missing one
// too; a project both found and named by a group is checked once.
TEST_F(CheckCommandTest, GroupsGiveTheirProjectsEachCheckedOnce) {
    const fs::path groups = fs::path(QUILLBOX_FIXTURES_DIR) / "group";
    const std::string expected = "App/ShopApp.vbp: clean\nParts/ShopParts.vbp: clean\nGone/Gone.vbp: cannot be read\n";
    const Outcome folderChecked = run({"."}, groups);
    EXPECT_EQ(folderChecked.exitCode, 1);
    EXPECT_EQ(folderChecked.out, expected);
    // The project is named by the group and by an operand, yet it appears once. The missing
    // project comes from this group, as Shop.vbg alone ends with 0.
    EXPECT_EQ(run({"Tangled.vbg", "App/ShopApp.vbp"}, groups).out, expected);
    EXPECT_EQ(run({"Shop.vbg"}, groups).exitCode, 0);
}
