/*
 * Tests the check below the command line and the window. CheckProject reads a project file and
 * what it names, and returns findings that FindingText turns into lines, so most tests compare
 * those lines in order. The remaining tests cover two parts on their own: classifying line ends,
 * and extending a .gitattributes text without touching what it already holds.
 */
#include "check/CheckFixture.h"
#include "check/GitAttributes.h"
#include "check/LineEnds.h"
#include "check/ProjectCheck.h"
#include "frx/FrxFixtures.h"
#include "support/ProjectFixture.h"

using namespace quillbox::check;
using namespace quillbox::testing;

namespace {

std::vector<std::string> Texts(const ProjectCheck& check) {
    std::vector<std::string> texts;
    for (const Finding& finding : check.findings) texts.push_back(FindingText(finding));
    return texts;
}

}  // namespace

TEST_F(ProjectFixture, CheckFindsEveryKindOfTroubleInEntryOrder) {
    const std::string path = WriteProjectWithEveryFinding(folder);
    const ProjectCheck check = CheckProject(files, path);
    EXPECT_EQ(check.path, path);
    EXPECT_EQ(Texts(check), EveryFindingText(folder.path().string() + "/"));
}

TEST_F(ProjectFixture, CheckOfACleanProjectOrAnUnreadableOneOrAMakFile) {
    EXPECT_TRUE(CheckProject(files, WriteCleanProject(folder)).findings.empty());
    // A project file that cannot be read is reported as a finding, not as a separate error, so
    // callers handle one kind of result.
    const ProjectCheck missing = CheckProject(files, folder.path().string() + "/Nothing.vbp");
    ASSERT_EQ(missing.findings.size(), 1u);
    EXPECT_EQ(missing.findings[0].kind, FindingKind::Unreadable);

    write("A.FRM", "VERSION 2.00\nBegin Form A\nEnd\n");
    // A .MAK file lists bare file names without keys. THREED.VBX is not on disk either, yet only
    // the missing B.BAS is reported.
    const ProjectCheck mak = CheckProject(files, write("OLD.MAK", CrLf({"A.FRM", "B.BAS", "THREED.VBX"})));
    EXPECT_EQ(Texts(mak), (std::vector<std::string>{"A.FRM: LF line ends, VB needs CR LF", "B.BAS: missing"}));
}

// The oldest forms name FRX offsets without quotes; the FRX holds an icon, so 0302 is past its end.
TEST_F(ProjectFixture, CheckReadsTheOldestFormsUnquotedFrxOffsets) {
    write("A.FRX", OldEntry(SixteenColourIcon()));
    write("A.FRM", CrLf({"VERSION 2.00", "Begin Form A", "   Icon            =   A.FRX:0000",
                         "   Begin Image B", "      Picture         =   A.FRX:0302", "   End", "End"}));
    // 0302 is 770, exactly the file's length, so the offset points just behind the last byte. This
    // pins the boundary: an offset equal to the size already counts as past the end.
    EXPECT_EQ(Texts(CheckProject(files, write("OLD.MAK", CrLf({"A.FRM"})))),
              (std::vector<std::string>{"A.frx: offset 00000302 named by A.FRM lies past the end of the file (770 bytes)"}));
}

TEST_F(ProjectFixture, AControlIsUnusedOnlyWhenEveryFormWasRead) {
    write("Form1.frm", CrLf({"VERSION 5.00", "Begin VB.Form Form1", "End"}));
    // Form1 does not place X.OCX, but the missing Gone.frm might, so the check reports the missing
    // form and says nothing about the control.
    const std::string path = write("P.vbp", CrLf({"Form=Form1.frm", "Form=Gone.frm", "Object={1234}#1.0#0; X.OCX"}));
    EXPECT_EQ(Texts(CheckProject(files, path)), (std::vector<std::string>{"Gone.frm: missing"}));
}

TEST(LineEnds, OnlyALineFeedWithoutCarriageReturnCounts) {
    const struct {
        const char* text;
        // Text without any line feed counts as CrLf, the result that raises no finding; that
        // covers empty text and lone carriage returns.
        LineEnds ends;
    } cases[] = {{"", LineEnds::CrLf},         {"a\r\nb\r\n", LineEnds::CrLf}, {"no end", LineEnds::CrLf},
                 {"a\nb\n", LineEnds::LfOnly}, {"\n", LineEnds::LfOnly},      {"a\r\nb\n", LineEnds::Mixed},
                 {"a\nb\r\n", LineEnds::Mixed}, {"a\rb\r", LineEnds::CrLf}};
    for (const auto& c : cases) EXPECT_EQ(LineEndsOf(c.text), c.ends) << c.text;
}

TEST(GitAttributes, LinesAreAddedOnceAndEverythingElseIsKept) {
    const std::vector<std::string> lines = VbGitAttributeLines({"old/MAIN FORM.FRM"});
    EXPECT_EQ(lines.front(), "*.[vV][bB][pP] text eol=crlf");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "*.[fF][rR][xX] -text -merge diff=quillbox-frx"), lines.end());
    // The blank in the file name becomes "?", which matches any one character, because a blank
    // would end the pattern in .gitattributes.
    EXPECT_EQ(lines.back(), "/old/MAIN?FORM.FRM -text");

    const std::optional<ExtendedText> fresh = ExtendedGitAttributes("", lines);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->linesAdded, lines.size());
    EXPECT_FALSE(ExtendedGitAttributes(fresh->text, lines)) << "nothing to add the second time";
    // The existing copy of the first line has trailing blanks and CR LF but must still be
    // recognised. The last line has no line end, so one is added before the new lines; otherwise
    // the two would run together.
    const std::string own = "*.png binary\r\n" + lines[0] + "  \r\n*.txt eol=lf";
    const std::optional<ExtendedText> extended = ExtendedGitAttributes(own, lines);
    ASSERT_TRUE(extended);
    EXPECT_TRUE(extended->text.starts_with(own + "\n" + lines[1] + "\n")) << extended->text;
    // The search starts behind the user's own text, since the first line does stand inside it.
    EXPECT_EQ(extended->text.find(lines[0], own.size()), std::string::npos) << "the line it had is not added again";
    EXPECT_EQ(extended->linesAdded, lines.size() - 1);
}
