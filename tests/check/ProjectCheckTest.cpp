/*
 * Checks the findings listed for a project, the naming of a text's line ends, and the Git
 * attribute lines for VB sources. The project tests write small sources into the fixture's folder,
 * run CheckProject on the project file and compare the findings with a full list in order, so an
 * extra or misplaced finding fails as a missing one does. The attribute tests work on strings
 * alone: VbGitAttributeLines makes the lines from the paths of binary sources, and
 * ExtendedGitAttributes merges them into a text that is already there.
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

TEST_F(ProjectFixture, CheckFindsEveryKindOfTroubleInEntryOrderAtTheLinesNamingThem) {
    const std::string path = WriteProjectWithEveryFinding(folder);
    const ProjectCheck check = CheckProject(files, path);
    EXPECT_EQ(check.path, path);
    std::vector<std::string> expected, found;
    for (const ExpectedFinding& finding : EveryFinding()) expected.push_back(std::to_string(finding.line) + " " + finding.text);
    for (const Finding& finding : check.findings) found.push_back(std::to_string(finding.line) + " " + FindingText(finding));
    EXPECT_EQ(found, expected);
    for (const Finding& finding : check.findings) EXPECT_EQ(IsNote(finding.kind), finding.kind == FindingKind::CaseOnly);
}

// Files in other folders are named as the project names them, "/" separated; the FRX
// file by its path beside the form.
TEST_F(ProjectFixture, CheckNamesFilesRelativeToTheProject) {
    write("forms/F.frm", CrLf({"VERSION 5.00", "Begin VB.Form F", "   Icon = \"F.frx\":0000", "End"}));
    write("shared/Up.bas", "Sub A()\r\n");
    // One finding for each entry: F.frm exists but its F.frx was not written, Up.bas differs in
    // letter case in both folder and file name, and N.bas is absent.
    const std::string path = write("p/P.vbp", CrLf({"Form=..\\forms\\F.frm", "Module=Up; ..\\Shared\\up.bas", "Module=N; sub\\N.bas"}));
    EXPECT_EQ(Texts(CheckProject(files, path)),
              (std::vector<std::string>{"../forms/F.frx: missing, named by ../forms/F.frm",
                                        "../Shared/up.bas: found only ignoring letter case, on disk ../shared/Up.bas",
                                        "sub/N.bas: missing"}));
}

TEST_F(ProjectFixture, CheckOfACleanProjectOrAnUnreadableOneOrAMakFile) {
    EXPECT_TRUE(CheckProject(files, WriteCleanProject(folder)).findings.empty());
    const ProjectCheck missing = CheckProject(files, folder.path().string() + "/Nothing.vbp");
    // An unreadable project gives one finding, since an empty list would look like a clean
    // project. No line names the trouble, so its line is 0.
    ASSERT_EQ(missing.findings.size(), 1u);
    EXPECT_EQ(missing.findings[0].kind, FindingKind::Unreadable);
    EXPECT_EQ(FindingText(missing.findings[0]), "cannot be read");
    EXPECT_EQ(missing.findings[0].line, 0u);

    write("A.FRM", "VERSION 2.00\nBegin Form A\nEnd\n");
    const ProjectCheck mak = CheckProject(files, write("OLD.MAK", CrLf({"A.FRM", "B.BAS", "THREED.VBX"})));
    EXPECT_EQ(Texts(mak), (std::vector<std::string>{"A.FRM: LF line ends, VB needs CR LF", "B.BAS: missing"}));
}

// The oldest forms name FRX offsets without quotes; the FRX holds an icon, so 0302 is past its end.
TEST_F(ProjectFixture, CheckReadsTheOldestFormsUnquotedFrxOffsets) {
    write("A.FRX", OldEntry(SixteenColourIcon()));
    // Offsets are hexadecimal: 0302 is 3 * 256 + 2 = 770, equal to the file's size. The last byte
    // is at 769, so this is the first offset out of range.
    write("A.FRM", CrLf({"VERSION 2.00", "Begin Form A", "   Icon            =   A.FRX:0000",
                         "   Begin Image B", "      Picture         =   A.FRX:0302", "   End", "End"}));
    EXPECT_EQ(Texts(CheckProject(files, write("OLD.MAK", CrLf({"A.FRM"})))),
              (std::vector<std::string>{"A.frx: offset 00000302 named by A.FRM lies past the end of the file (770 bytes)"}));
}

TEST_F(ProjectFixture, AControlIsUnusedOnlyWhenEveryFormWasRead) {
    write("Form1.frm", CrLf({"VERSION 5.00", "Begin VB.Form Form1", "End"}));
    // Form1 uses no control of X.OCX, but Gone.frm might, so the missing form is reported and the
    // control is not called unused.
    const std::string path = write("P.vbp", CrLf({"Form=Form1.frm", "Form=Gone.frm", "Object={1234}#1.0#0; X.OCX"}));
    EXPECT_EQ(Texts(CheckProject(files, path)), (std::vector<std::string>{"Gone.frm: missing"}));
}

TEST(LineEnds, OnlyALineFeedWithoutCarriageReturnCounts) {
    // Mixed takes a CR LF and a bare LF, in either order. A text without an LF, be it empty,
    // unended or with lone CRs, counts as CrLf.
    const struct {
        const char* text;
        LineEnds ends;
    } cases[] = {{"", LineEnds::CrLf},         {"a\r\nb\r\n", LineEnds::CrLf}, {"no end", LineEnds::CrLf},
                 {"a\nb\n", LineEnds::LfOnly}, {"\n", LineEnds::LfOnly},      {"a\r\nb\n", LineEnds::Mixed},
                 {"a\nb\r\n", LineEnds::Mixed}, {"a\rb\r", LineEnds::CrLf}};
    for (const auto& c : cases) EXPECT_EQ(LineEndsOf(c.text), c.ends) << c.text;
}

TEST(GitAttributes, EachBinarySourceIsAPatternMatchingItAlone) {
    // The leading "/" ties the pattern to the top folder and spares "#" and "!" an escape. Glob
    // characters get a backslash. A name with a blank, quote or control character is put in
    // quotes, where the glob's backslash is doubled: "sp [x]" gives "\\[x]".
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"old/MAIN.FRM", "/old/MAIN.FRM -text"},
        {"a[1].bas", "/a\\[1].bas -text"},
        {"star*?.bas", "/star\\*\\?.bas -text"},
        {"back\\slash.bas", "/back\\\\slash.bas -text"},
        {"#!x.bas", "/#!x.bas -text"},
        {"MAIN FORM.FRM", "\"/MAIN FORM.FRM\" -text"},
        {"sp [x].bas", "\"/sp \\\\[x].bas\" -text"},
        {"new\nline\t\x01.bas", "\"/new\\nline\\t\\001.bas\" -text"},
        {"q\"uote.bas", "\"/q\\\"uote.bas\" -text"},
        {"caf\xC3\xA9.bas", "/caf\xC3\xA9.bas -text"},
    };
    for (const auto& c : cases) {
        const GitAttributeLines made = VbGitAttributeLines({c.path});
        EXPECT_EQ(made.lines.back(), c.line) << c.path;
        EXPECT_TRUE(made.unwritable.empty());
    }
    // Git ignores a line of 2,048 bytes or more; 2,046 leave room for a CR.
    const std::string longest(2046 - 7, 'L'), longer = longest + "L";
    // The 7 is "/" and " -text", 1 + 6, so 2,039 letters make a line of 2,046 bytes. One letter
    // more makes 2,047, which a CR would bring to the limit, so that path is handed back as
    // unwritable.
    const GitAttributeLines made = VbGitAttributeLines({longest, longer});
    EXPECT_EQ(made.lines.back().size(), 2046u);
    EXPECT_EQ(made.unwritable, std::vector<std::string>{longer});
}

TEST(GitAttributes, OnlyFilesTheTextLinesCoverNeedALineWhenBinary) {
    // The last extension decides, in any letter case; a dot in a folder's name does not count.
    for (const char* path : {"A.FRM", "m.bas", "x.Cls", "d/u.ctl", "P.vbp", "OLD.MAK"}) EXPECT_TRUE(TakesTextAttribute(path)) << path;
    for (const char* path : {"logo.gif", "a.ico", "F.frx", "bas", "frm.d/x", "x.bas.bak"}) EXPECT_FALSE(TakesTextAttribute(path)) << path;
}

TEST(GitAttributes, LinesAreAddedOnceAndEverythingElseIsKept) {
    const std::vector<std::string> lines = VbGitAttributeLines({"old/MAIN.FRM"}).lines;
    EXPECT_EQ(lines.front(), "*.[vV][bB][pP] text eol=crlf diff merge");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "*.[fF][rR][xX] -text -merge diff=quillbox-frx"), lines.end());

    const std::optional<ExtendedText> fresh = ExtendedGitAttributes("", lines);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->linesAdded, lines.size());
    EXPECT_FALSE(ExtendedGitAttributes(fresh->text, lines)) << "nothing to add the second time";
    // This text has lines[0] with blanks behind it and a last line without an end: the blanks must
    // not hide the line, and a line end must come before what is added.
    const std::string own = "*.png binary\n" + lines[0] + "  \n*.txt eol=lf";
    const std::optional<ExtendedText> extended = ExtendedGitAttributes(own, lines);
    ASSERT_TRUE(extended);
    EXPECT_TRUE(extended->text.starts_with(own + "\n" + lines[1] + "\n")) << extended->text;
    EXPECT_EQ(extended->text.find(lines[0], own.size()), std::string::npos) << "the line it had is not added again";
    EXPECT_EQ(extended->linesAdded, lines.size() - 1);
}

TEST(GitAttributes, NewLinesEndAsTheFilesLinesDo) {
    const std::vector<std::string> lines = {"a text", "b -text"};
    // An unended last line is ended first. CR LF is copied from a text of CR LF lines; the mixed
    // text, whose last end is LF, gets LF, and so does one with no line end at all.
    const struct {
        const char* existing;
        const char* extended;
    } cases[] = {
        {"", "a text\nb -text\n"},
        {"x\r\n", "x\r\na text\r\nb -text\r\n"},
        {"x\r\ny", "x\r\ny\r\na text\r\nb -text\r\n"},
        {"x\ny", "x\ny\na text\nb -text\n"},
        {"x\r\ny\n", "x\r\ny\na text\nb -text\n"},
        {"x", "x\na text\nb -text\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtendedGitAttributes(c.existing, lines)->text, c.extended) << c.existing;
}
