/*
 * Writes small projects to a temporary folder, runs the site command on them and searches the
 * pages for exact pieces of HTML: usage marks, pictures, control trees, reference lists and hover
 * texts. The line numbers in the expected text are counted from the source lists given to CrLf, so
 * adding or removing a source line shifts the links expected below it. The last test builds a
 * large project and bounds the size of its site instead.
 */
#include "frx/FrxFixtures.h"
#include "support/ProjectFixture.h"
#include "support/RunCli.h"
#include "support/SiteLinks.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using quillbox::testing::CrLf;
using quillbox::testing::Outcome;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::RunCli;
using quillbox::testing::TempFolder;

// The site gets one fixed name in the test's folder, so each test exports once. project may be a
// project file or a single source file.
fs::path SiteOf(const TempFolder& folder, const std::string& project) {
    const fs::path site = folder.path() / "site";
    const Outcome made = RunCli(folder, "site '" + project + "' -o '" + site.string() + "'");
    EXPECT_EQ(made.exitCode, 0) << made.err;
    return site;
}

// CodeCounsel keeps a Global variable among its constants and knows rows, not lines: each
// mark says what its item is and sits at the line of its name.
TEST(SitePages, EachMarkSaysWhatItsItemIsAtTheLineOfItsName) {
    const TempFolder folder;
    // The trailing numbers are lines of the file, counted from 1 with the Attribute line. VbColon,
    // UNUSED_C, GetTickCount, zqIdle and Orphan are named in code just once, where they are
    // declared; USED_C and Helper have a use in Main.
    folder.write("Util.bas", CrLf({"Attribute VB_Name = \"Util\"",
                                   "Global VbColon As String * 1",  // 2
                                   "Public Const UNUSED_C = 3",     // 3
                                   "Public Const USED_C = 4",
                                   "Private Declare Function GetTickCount Lib \"kernel32\" () As Long",  // 5
                                   "Public Sub Main()",
                                   "    Dim zqIdle As Long",  // 7
                                   "    Helper USED_C",
                                   "End Sub",
                                   "Private Sub Helper(ByVal n As Long)",
                                   "End Sub",
                                   "' an orphan",
                                   "Private Sub Orphan()",  // 13
                                   "End Sub"}));
    const fs::path site = SiteOf(folder, folder.write("A.vbp", CrLf({"Module=Util; Util.bas"})));
    const std::string page = ReadFileBytes(site / "Util.bas.html");
    struct Case {
        int line;
        const char* mark;
    };
    const Case cases[] = {
        {2, "CodeCounsel: variable VbColon is not used"},
        {3, "CodeCounsel: constant UNUSED_C is not used"},
        {5, "CodeCounsel: declaration GetTickCount is not used"},
        {7, "CodeCounsel: local variable zqIdle of Main is not used"},
        {13, "CodeCounsel: procedure Orphan is not used"},
    };
    for (const Case& c : cases) {
        const std::string number = std::to_string(c.line);
        // Each source line is one line of the page and starts with its anchor, so the text up to
        // the next newline holds just that line's mark. The quote that closes the id keeps L2 from
        // matching an L20.
        const std::size_t at = page.find("<a id=\"L" + number + "\" href=");
        // substr would throw on npos, so a missing anchor has to end the test here.
        ASSERT_NE(at, std::string::npos) << number;
        const std::string line = page.substr(at, page.find('\n', at) - at);
        EXPECT_NE(line.find(c.mark), std::string::npos) << line;
    }
    EXPECT_EQ(page.find("<p class=\"advice\""), std::string::npos) << "no mark stacked at a section's top";
    const std::string advice = ReadFileBytes(site / "advice.html");
    // A local variable's row names its procedure, and each link goes to the line of the
    // declaration, L2 for VbColon and L7 for zqIdle. The Declaration row is checked by its kind
    // alone.
    for (const char* row : {"<td>Variable</td><td><a href=\"Util.bas.html#L2\">VbColon</a>",
                            "<td>Local variable of Main</td><td><a href=\"Util.bas.html#L7\">zqIdle</a>",
                            "<td>Declaration</td>", "<td>Constant</td><td><a href=\"Util.bas.html#L3\">UNUSED_C</a>"})
        EXPECT_NE(advice.find(row), std::string::npos) << row;
    EXPECT_TRUE(quillbox::testing::BrokenLinks(site).empty());
}

// A user control's, property page's and user document's pictures are in their own
// companions (.ctx, .pgx, .dox), found in the letter case the disk holds them in.
TEST(SitePages, UserControlsPropertyPagesAndDocumentsShowTheirPictures) {
    const TempFolder folder;
    const struct {
        const char* source;
        const char* companion;
        const char* begin;
    } kinds[] = {{"ctlDial.ctl", "ctlDial.ctx", "Begin VB.UserControl ctlDial"},
                 {"PPAGE.PAG", "PPAGE.PGX", "Begin VB.PropertyPage PPAGE"},
                 {"docMain.dob", "docMain.DOX", "Begin VB.UserDocument docMain"}};
    std::vector<std::string> entries;
    for (const auto& kind : kinds) {
        // The record is at the start of the companion, so the :0000 in the Picture line, an offset
        // into that file, leads to it.
        folder.write(kind.companion, quillbox::testing::Lt12Record(quillbox::testing::SixteenColourIcon()));
        folder.write(kind.source, CrLf({"VERSION 5.00", kind.begin, std::string("   Picture = \"") + kind.companion + "\":0000",
                                        "End", "Attribute VB_Name = \"x\""}));
        entries.push_back(std::string("UserControl=") + kind.source);
    }
    const fs::path site = SiteOf(folder, folder.write("A.vbp", CrLf({entries[0], "PropertyPage=PPAGE.PAG",
                                                                      "UserDocument=docMain.dob"})));
    for (const auto& kind : kinds) {
        const std::string page = ReadFileBytes(site / (std::string(kind.source) + ".html"));
        EXPECT_NE(page.find("<section id=\"pictures\">"), std::string::npos) << kind.source;
        EXPECT_NE(page.find("<img src=\"pictures/" + std::string(kind.source) + "-1.ico\""), std::string::npos) << page;
    }
    EXPECT_TRUE(quillbox::testing::BrokenLinks(site).empty());
}

// Each element of a control array shows its index, linked to the handler they share.
TEST(SitePages, AControlArraysElementsShowTheirIndexes) {
    const TempFolder folder;
    const std::string form = folder.write(
        "frmA.frm", CrLf({"VERSION 5.00", "Begin VB.Form frmA", "   Begin VB.CommandButton cmdPage", "      Index = 0",
                          "   End", "   Begin VB.CommandButton cmdPage", "      Index = 1", "   End", "End",
                          "Attribute VB_Name = \"frmA\"", "Private Sub cmdPage_Click(Index As Integer)", "End Sub"}));
    const std::string page = ReadFileBytes(SiteOf(folder, form) / "frmA.frm.html");
    // Adjacent literals join, so these are two strings. Both elements lead to the one handler,
    // since Visual Basic calls it for the whole array with the element's Index.
    for (const char* element : {"<li id=\"L3\"><span class=\"type\">VB.CommandButton</span> cmdPage(0): "
                                "<a href=\"#p-cmdPage_Click\">cmdPage_Click</a>",
                                "<li id=\"L6\"><span class=\"type\">VB.CommandButton</span> cmdPage(1): "
                                "<a href=\"#p-cmdPage_Click\">cmdPage_Click</a>"})
        EXPECT_NE(page.find(element), std::string::npos) << element << "\n" << page;
}

// A form whose button is the project's own user control with a picture, a module's
// commented procedure and constant used from both files.
std::string WriteBrowsedProject(const TempFolder& folder) {
    folder.write("frmMain.frx", quillbox::testing::Lt12Record(quillbox::testing::SixteenColourIcon()));
    folder.write("frmMain.frm", CrLf({"VERSION 5.00", "Begin VB.Form frmMain",
                                      "   Begin Project1.ctlDial dial",  // 3
                                      "      Caption         =   \"Turn\"", "      Picture         =   \"frmMain.frx\":0000",
                                      "   End", "   Begin VB.CommandButton cmdGo", "   End",  // 7
                                      "End", "Attribute VB_Name = \"frmMain\"",
                                      "Private Sub cmdGo_Click()",  // 11
                                      "    Spin LIMIT",
                                      "End Sub",
                                      "Private Sub Form_Load()",  // 14
                                      "End Sub"}));
    folder.write("ctlDial.ctl", CrLf({"VERSION 5.00", "Begin VB.UserControl ctlDial", "End",
                                      "Attribute VB_Name = \"ctlDial\""}));
    folder.write("Util.bas", CrLf({"Attribute VB_Name = \"Util\"",
                                   "Public Const LIMIT = 10",  // 2
                                   "' Turns the dial",
                                   "' by steps",
                                   "Public Sub Spin(ByVal steps As Long)",  // 5
                                   "    Spin LIMIT - steps",
                                   "End Sub"}));
    // The project's name is the prefix in Project1.ctlDial; it makes the type of dial the
    // project's own control and so a link.
    return folder.write("Project1.vbp", CrLf({"Form=frmMain.frm", "UserControl=ctlDial.ctl", "Module=Util; Util.bas",
                                              "Name=\"Project1\""}));
}

TEST(SitePages, ANamesDeclarationListsItsUsesAndALinkSaysWhatItLeadsTo) {
    const TempFolder folder;
    const fs::path site = SiteOf(folder, WriteBrowsedProject(folder));
    const std::string module = ReadFileBytes(site / "Util.bas.html");
    const std::string form = ReadFileBytes(site / "frmMain.frm.html");
    const char* parts[] = {
        // the declaration's name opens its list: every line that uses it, by file
        "<span class=\"k\">Const</span> <a href=\"#u2-14\" class=\"d\">LIMIT</a>",
        "<div id=\"u2-14\">\n<p><a href=\"#L2\">LIMIT</a>: 2 references</p>\n"
        "<p>frmMain.frm: <a href=\"frmMain.frm.html#L12\">12</a></p>\n<p>Util.bas: <a href=\"#L6\">6</a></p>\n</div>",
    };
    for (const char* part : parts) EXPECT_NE(module.find(part), std::string::npos) << part << "\n" << module;
    const char* formParts[] = {
        // a procedure of another page with its header and the comment above it; a constant with its line
        "<a href=\"Util.bas.html#p-Spin\" title=\"Public Sub Spin(ByVal steps As Long)\nTurns the dial\nby steps\">Spin</a> "
        "<a href=\"Util.bas.html#L2\" title=\"Util.bas:2: Public Const LIMIT = 10\">LIMIT</a>",
        // what calls an event procedure
        "<p class=\"refs\">Called from: the Click event of <a href=\"#L7\">cmdGo</a></p>",
        "<p class=\"refs\">Called from: the Load event of Form</p>",
        // the project's own user control, the control's properties, its picture
        "<li id=\"L3\"><span class=\"type\"><a href=\"ctlDial.ctl.html\">Project1.ctlDial</a></span> dial\n"
        "<details class=\"properties\"><summary>2 properties</summary>\n<table>\n"
        "<tr><td>Caption</td><td>&quot;Turn&quot;</td></tr>\n"
        "<tr><td>Picture</td><td><a href=\"pictures/frmMain.frm-1.ico\">&quot;frmMain.frx&quot;:0000</a>: Icon 1 (ICO, ",
    };
    for (const char* part : formParts) EXPECT_NE(form.find(part), std::string::npos) << part << "\n" << form;
    const std::vector<std::string> broken = quillbox::testing::BrokenLinks(site);
    EXPECT_TRUE(broken.empty()) << broken.front();
}

// Dense code (a name to link every few bytes, calls between modules) gives a site of less
// than eight times the sources' bytes: the side bar's tree is one list for every page, a
// link within its page names the place alone, and only links to other pages carry their
// hover text.
TEST(SitePages, TheSiteOfDenseCodeStaysUnderEightTimesItsSources) {
    const TempFolder folder;
    // Each module has 3 opening lines and 12 functions of 19 lines, 231 in all, so the 40 modules
    // come to 9240 lines.
    constexpr int kModules = 40, kProcedures = 12;
    std::uintmax_t sourceBytes = 0;
    std::vector<std::string> entries;
    for (int m = 0; m < kModules; ++m) {
        const std::string n = std::to_string(m);
        std::vector<std::string> lines{"Attribute VB_Name = \"M" + n + "\"", "Global Counter" + n + " As Long",
                                       "Global Const LIMIT" + n + " = 100 ' upper bound"};
        for (int p = 0; p < kProcedures; ++p) {
            lines.push_back("Public Function Load" + n + "_" + std::to_string(p) + "(ByVal x As Long) As Long");
            lines.push_back("    Dim i As Integer, total As Long");
            for (int l = 0; l < 16; ++l)
                lines.push_back(l % 4 == 0 ? "    total = Load" + std::to_string((m + l + 1) % kModules) + "_" + std::to_string(p) + "(i)"
                                           : "    total = total + x * " + std::to_string(l) + " + Counter" + n);
            lines.push_back("End Function");
        }
        // The views point into lines, which must stay unchanged until CrLf has built the text.
        std::vector<std::string_view> views(lines.begin(), lines.end());
        const std::string text = CrLf(views);
        folder.write("M" + n + ".bas", text);
        // The project file is not counted, which makes the bound slightly stricter.
        sourceBytes += text.size();
        entries.push_back("Module=M" + n + "; M" + n + ".bas");
    }
    std::vector<std::string_view> project(entries.begin(), entries.end());
    const fs::path site = SiteOf(folder, folder.write("Dense.vbp", CrLf(project)));
    std::uintmax_t siteBytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(site))
        if (entry.is_regular_file()) siteBytes += entry.file_size();
    EXPECT_LT(siteBytes, 8 * sourceBytes) << siteBytes << " bytes for " << sourceBytes;
}

}  // namespace
