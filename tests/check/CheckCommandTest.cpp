/*
 * Runs the check command in process on files in a temporary folder and compares its output and
 * exit codes. Operands go through ParseCheckRequest and then RunCheck, whose two streams are
 * captured. Exit code 0 means nothing was found, 1 findings or a failed run, and 2 wrong operands.
 * The .gitattributes test also asks git itself how it reads the written lines.
 */
#include "check/CheckFixture.h"
#include "cli/RunCheck.h"
#include "support/ProjectFixture.h"
#include "support/RunCli.h"

#include <sstream>

using namespace quillbox::cli;
using namespace quillbox::testing;

namespace {

class CheckCommandTest : public ProjectFixture {
protected:
    // Operands that do not parse end here with code 2 and the reason as error text; RunCheck is
    // not reached.
    Outcome run(const std::vector<std::string>& operands) {
        auto parsed = ParseCheckRequest(operands);
        if (auto* why = std::get_if<std::string>(&parsed)) return {2, "", *why};
        std::ostringstream out, err;
        const int code = RunCheck(std::get<CheckRequest>(parsed), out, err);
        return {code, out.str(), err.str()};
    }
    std::string root() const { return folder.path().string(); }
};

}  // namespace

TEST_F(CheckCommandTest, TextLinesNameTheProjectAndTheExitCodeTellsWhetherAnythingWasFound) {
    const std::string project = WriteProjectWithEveryFinding(folder);
    const std::string clean = WriteCleanProject(folder);
    const Outcome checked = run({project, clean});
    EXPECT_EQ(checked.exitCode, 1);
    std::string expected;
    for (const std::string& text : EveryFindingText(root() + "/")) expected += project + ": " + text + "\n";
    EXPECT_EQ(checked.out, expected + clean + ": clean\n");
    EXPECT_EQ(run({project, clean}).out, checked.out) << "two runs, the same bytes";

    const Outcome onlyClean = run({clean});
    EXPECT_EQ(onlyClean.exitCode, 0);
    EXPECT_EQ(onlyClean.out, clean + ": clean\n");
}

TEST_F(CheckCommandTest, AFolderChecksEveryProjectInItInPathOrderAndJsonSaysTheSame) {
    WriteCleanProject(folder);
    // The module has bare line feeds but the project file has CR LF, so the module alone is
    // reported. The upper-case .VBP must be found as well.
    write("sub/Lf.bas", "Sub A()\nEnd Sub\n");
    write("sub/B.VBP", "Module=Lf; Lf.bas\r\n");
    const Outcome text = run({root()});
    EXPECT_EQ(text.out, root() + "/Clean.vbp: clean\n" + root() + "/sub/B.VBP: Lf.bas: LF line ends, VB needs CR LF\n");
    const Outcome json = run({root(), "--format", "json"});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.out, "{\"projects\": [{\"path\": \"" + root() + "/Clean.vbp\", \"findings\": []}, {\"path\": \"" + root() +
                            "/sub/B.VBP\", \"findings\": [{\"kind\": \"lf-line-ends\", \"file\": \"Lf.bas\", \"detail\": \"\", "
                            "\"text\": \"Lf.bas: LF line ends, VB needs CR LF\"}]}]}\n");
}

TEST_F(CheckCommandTest, WrongOperandsAreUsageErrors) {
    for (const std::vector<std::string>& operands :
         {std::vector<std::string>{}, {"--format", "xml", "a.vbp"}, {"a.vbp", "--format"}, {"--fix-gitattributes", "d", "a.vbp"}, {" "}})
        EXPECT_EQ(run(operands).exitCode, 2) << operands.size();
}

TEST_F(CheckCommandTest, FixGitAttributesWritesTheLinesOnceAndGitAppliesThem) {
    write("Form1.frm", "x\r\n");
    // The explicit length of 8 keeps the leading NUL bytes, at which a plain C string would end.
    // This content earns the file its own -text line, which is the last one written.
    write("Old.FRM", std::string("\0\0binary", 8));
    write(".gitattributes", "*.png binary\n");
    const Outcome fixed = run({"--fix-gitattributes", root()});
    EXPECT_EQ(fixed.exitCode, 0) << fixed.err;
    EXPECT_EQ(fixed.out, root() + "/.gitattributes: 17 lines added\n");
    const std::string written = ReadFileBytes(folder.path() / ".gitattributes");
    EXPECT_TRUE(written.starts_with("*.png binary\n*.[vV][bB][pP] text eol=crlf\n")) << written;
    EXPECT_TRUE(written.ends_with("/Old.FRM -text\n")) << written;
    // A second run must leave the file byte for byte as it was, so the command can be repeated
    // freely.
    EXPECT_EQ(run({"--fix-gitattributes", root()}).out, root() + "/.gitattributes: has every line already\n");
    EXPECT_EQ(ReadFileBytes(folder.path() / ".gitattributes"), written);

    const Outcome attributes = RunShell(folder, "cd '" + root() + "' && git init -q . && git check-attr eol diff -- FORM1.FRM x.Frx Old.FRM");
    // Without a usable git the shell command fails and this part is skipped. The names asked for
    // differ in letter case from the patterns' usual spelling, and x.Frx need not exist. Old.FRM
    // still shows eol crlf because its own line unsets text alone.
    if (attributes.exitCode == 0) {
        EXPECT_EQ(attributes.out, "FORM1.FRM: eol: crlf\nFORM1.FRM: diff: unspecified\nx.Frx: eol: unspecified\n"
                                  "x.Frx: diff: quillbox-frx\nOld.FRM: eol: crlf\nOld.FRM: diff: unspecified\n");
    }

    EXPECT_EQ(run({"--fix-gitattributes", root() + "/Form1.frm"}).exitCode, 1) << "not a folder";
}
