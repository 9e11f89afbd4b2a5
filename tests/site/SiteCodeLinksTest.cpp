/*
 * Writes small projects whose line numbers are known, turns each into a site with the command line
 * program and compares parts of the pages' markup. One test checks which names in code become
 * links and which stay plain, the other how a long list of callers is folded. Both finish by
 * looking for broken links over the whole site. The expected anchors follow from the lines of the
 * sources, so sources and expectations have to change together.
 */
#include "support/Occurrences.h"
#include "support/ProjectFixture.h"
#include "support/RunCli.h"
#include "support/SiteLinks.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using quillbox::testing::CrLf;
using quillbox::testing::Occurrences;
using quillbox::testing::Outcome;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::RunCli;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

// Uses EXPECT because ASSERT cannot return from a function with a result. After a failed run the
// path is still returned and the checks on the pages fail in turn.
fs::path WriteSiteOf(const TempFolder& folder, const std::string& project) {
    const fs::path site = folder.path() / "site";
    const Outcome made = RunCli(folder, "site '" + project + "' -o '" + site.string() + "'");
    EXPECT_EQ(made.exitCode, 0) << made.err;
    return site;
}

// A form that uses a class's property through a typed local, a control of its own and
// a module's procedures; the module mentions a procedure in a comment only.
std::string WriteLinkedProject(const TempFolder& folder) {
    // The numbers at the line ends count the lines of the written file. Get and Let share the name
    // Size, so one name has two declarations to link to.
    folder.write("CItem.cls", CrLf({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END",
                                    "Attribute VB_Name = \"CItem\"",
                                    "Private mSize As Long",                          // 6
                                    "Public Property Get Size() As Long",             // 7
                                    "    Size = mSize", "End Property",
                                    "Public Property Let Size(ByVal value As Long)",  // 10
                                    "    mSize = value", "End Property"}));
    folder.write("frmMain.frm", CrLf({"VERSION 5.00", "Begin VB.Form frmMain", "   Caption         =   \"Main\"",
                                      "   Begin VB.TextBox txtName",  // 4
                                      "   End", "End", "Attribute VB_Name = \"frmMain\"",
                                      "Private Sub Form_Load()",
                                      "    Dim item As CItem",  // 9
                                      "    Set item = New CItem",
                                      "    item.Size = 3",
                                      "    txtName.Text = \"Gr\xF6\xDF" "e Size\": Grow  ' Size",
                                      "    [Grow]",
                                      "End Sub",
                                      "Private Sub txtName_Change()",  // 15
                                      "End Sub"}));
    // Quiet names Grow twice, but only in a comment, so it must not turn up among the callers.
    folder.write("Util.bas", CrLf({"Attribute VB_Name = \"Util\"",
                                   "Public Sub Grow()",  // 2
                                   "End Sub",
                                   "Public Sub Quiet()",
                                   "    ' Grow the list, Grow it",
                                   "End Sub"}));
    return folder.write("Links.vbp", CrLf({"Form=frmMain.frm", "Module=Util; Util.bas", "Class=CItem; CItem.cls"}));
}

TEST(SiteCodeLinks, NamesLinkWhereTheIndexResolvedThemAndNowhereElse) {
    const TempFolder folder;
    const fs::path site = WriteSiteOf(folder, WriteLinkedProject(folder));
    const std::string form = ReadFileBytes(site / "frmMain.frm.html");
    // Each part includes the plain text around a link, so a link too many breaks the match just as
    // a missing one does. The two letters stored as F6 DF in the source take four bytes in the
    // page; a column counted there would put the link on Grow two places off.
    const char* linked[] = {
        // a local to its declaration's line (on its own page, by the line alone), a property through the local's class to its row
        "<a href=\"#L9\">item</a>.<a href=\"CItem.cls.html#p-Size\" title=\"Public Property Get Size() As Long\">Size</a> = <span class=\"n\">3</span>",
        // a class by its name to its page
        "<span class=\"k\">Dim</span> item <span class=\"k\">As</span> <a href=\"CItem.cls.html\">CItem</a>",
        // a control to its line of the form description; a TextBox's own member to nothing;
        // names in a string and a comment to nothing; columns counted in the file's bytes
        "<a href=\"#L4\">txtName</a>.Text = <span class=\"s\">&quot;Gr\xC3\xB6\xC3\x9F" "e Size&quot;</span>: "
        "<a href=\"Util.bas.html#p-Grow\" title=\"Public Sub Grow()\">Grow</a>  <span class=\"c\">&#39; Size</span>\n",
        "    <a href=\"Util.bas.html#p-Grow\" title=\"Public Sub Grow()\">[Grow]</a>\n",
        // an event procedure's header links its control, not the procedure itself
        "<span class=\"k\">Sub</span> <a href=\"#L4\">txtName</a>_Change()",
        "<li id=\"L4\"><span class=\"type\">VB.TextBox</span> txtName: ",
        // a property's use reaches each of its accessors
        "<p class=\"refs\">Calls: <a href=\"Util.bas.html#p-Grow\">Util.bas: Grow</a>, "
        "<a href=\"CItem.cls.html#p-Size\">CItem.cls: Property Get Size</a>, "
        "<a href=\"CItem.cls.html#p-Size-2\">CItem.cls: Property Let Size</a></p>",
    };
    for (const char* part : linked) EXPECT_NE(form.find(part), std::string::npos) << part << "\n" << form;

    const std::string module = ReadFileBytes(site / "Util.bas.html");
    EXPECT_NE(module.find("<p class=\"refs\">Called from: <a href=\"frmMain.frm.html#p-Form_Load\">frmMain.frm: Form_Load</a></p>"),
              std::string::npos)
        << "a comment that names Grow is no use of it\n" << module;
    EXPECT_NE(module.find("<span class=\"c\">&#39; Grow the list, Grow it</span>"), std::string::npos) << module;
    // The single assignment to item.Size is listed under both accessors, Get and Let, hence two.
    EXPECT_EQ(Occurrences(ReadFileBytes(site / "CItem.cls.html"), "Called from: <a href=\"frmMain.frm.html#p-Form_Load\">"), 2u);

    const std::vector<std::string> broken = quillbox::testing::BrokenLinks(site);
    // The message is built only when the expectation fails, and then the list has a first entry to
    // show.
    EXPECT_TRUE(broken.empty()) << broken.front();
}

// The section of a procedure from its heading to its code.
std::string ReferencesOf(const std::string& page, const std::string& anchor) {
    // The cut ends before the code, so links in the code are not counted as callers. A missing
    // section gives an empty string, whose count of 0 fails the check on 50.
    const std::size_t start = page.find("<section id=\"" + anchor + "\">");
    return start == std::string::npos ? std::string() : page.substr(start, page.find("<pre", start) - start);
}

// Callers C1 ... C51: all of them call FiftyOne, the first fifty call Fifty.
std::string WriteManyCallers(const TempFolder& folder) {
    std::vector<std::string> lines{"Attribute VB_Name = \"Many\"", "Sub Fifty()", "End Sub", "Sub FiftyOne()", "End Sub"};
    for (int i = 1; i <= 51; ++i) {
        lines.push_back("Sub C" + std::to_string(i) + "()");
        // Leaves C51 out, which puts Fifty exactly at the limit and FiftyOne one past it.
        if (i <= 50) lines.push_back("    Fifty");
        lines.push_back("    FiftyOne");
        lines.push_back("End Sub");
    }
    // The views borrow the strings of lines, which lives until the function returns.
    folder.write("Many.bas", CrLf(std::vector<std::string_view>(lines.begin(), lines.end())));
    return folder.write("Many.vbp", CrLf({"Module=Many; Many.bas"}));
}

TEST(SiteCodeLinks, AListOfMoreThanFiftyShowsFiftyAndFoldsTheRest) {
    const TempFolder folder;
    const fs::path site = WriteSiteOf(folder, WriteManyCallers(folder));
    const std::string page = ReadFileBytes(site / "Many.bas.html");

    const std::string fifty = ReferencesOf(page, "p-Fifty");
    // Fifty callers still fit, so all of them show and there is no fold.
    EXPECT_EQ(Occurrences(fifty, "<a href="), 50u) << fifty;
    EXPECT_EQ(fifty.find("<details>"), std::string::npos) << fifty;

    const std::string more = ReferencesOf(page, "p-FiftyOne");
    const std::size_t fold = more.find("<details><summary>show all 51</summary>");
    ASSERT_NE(fold, std::string::npos) << more;
    // A folded list stands in a div and not in a p, because HTML does not allow details inside a
    // paragraph and a parser would close the p before it.
    EXPECT_NE(more.find("<div class=\"refs\">Called from: <a href=\"Many.bas.html#p-C1\">Many.bas: C1</a>, "),
              std::string::npos)
        << more;
    // Counts only what comes before the fold. The summary says 51, the whole list, although just
    // C51 is inside it.
    EXPECT_EQ(Occurrences(more.substr(0, fold), "<a href="), 50u) << more;
    EXPECT_NE(more.find("Many.bas: C50</a>\n<details><summary>show all 51</summary>"
                        "<a href=\"Many.bas.html#p-C51\">Many.bas: C51</a></details>\n</div>\n"),
              std::string::npos)
        << more;

    EXPECT_TRUE(quillbox::testing::BrokenLinks(site).empty());
    // Runs only where tidy is installed. It exits with 1 for warnings and 2 for errors, so 0 means
    // that it had neither.
    if (RunShell(folder, "command -v tidy").exitCode == 0) {
        const Outcome tidy = RunShell(folder, "tidy -q -e '" + (site / "Many.bas.html").string() + "'");
        EXPECT_EQ(tidy.exitCode, 0) << tidy.err;
    }
}

}  // namespace
