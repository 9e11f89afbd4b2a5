/*
 * Checks what text becomes on its way into a site: bytes in several encodings must come out as
 * UTF-8, markup as plain text, and names as links with coloured code around them. One group of
 * tests runs the command on small sources and searches the files it writes; another calls
 * ReadFormDescription directly and checks the tree of controls it builds. Sources are given as raw
 * bytes, and a name is expected both as readable UTF-8 and, in its anchor, as ASCII made from the
 * source's own bytes.
 */
#include "base/CodePageConverter.h"
#include "base/Utf8.h"
#include "site/FormDescription.h"
#include "support/Occurrences.h"
#include "support/ProjectFixture.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using quillbox::site::DescribedControl;
using quillbox::site::ReadFormDescription;
using quillbox::testing::CrLf;
using quillbox::testing::Outcome;
using quillbox::testing::ReadFileBytes;
using quillbox::testing::RunCli;
using quillbox::testing::TempFolder;

// A project whose code and names hold markup, quotes and letters beyond ASCII: Windows-1252
// bytes in one module, UTF-8 in the other.
fs::path WriteHostileProject(const TempFolder& folder) {
    // The literals are split after \xDF because a hex escape takes every hex digit that follows:
    // \xDFe would be one escape, too big for a char. F6 and DF are single Windows-1252 letters;
    // placed like this they are not valid UTF-8.
    folder.write("Evil.bas", CrLf({"Attribute VB_Name = \"Evil\"",
                                   "Public Const TAG = \"<script>alert('x')</script> & \"\"q\"\"\"",
                                   "Public Sub Gr\xF6\xDF" "e()",
                                   "    ' caf\xE9 </pre> <b>",
                                   "End Sub"}));
    // The same two letters as in the other module, here as the pairs C3 B6 and C3 9F. The two
    // files differ, so the encoding has to be settled for each file.
    folder.write("Utf.bas", CrLf({"Attribute VB_Name = \"Utf\"", "Public Sub \xC3\x9C" "ber()", "    Gr\xC3\xB6\xC3\x9F" "e",
                                  "End Sub"}));
    return folder.write("Hostile.vbp", CrLf({"Module=Evil; Evil.bas", "Module=Utf; Utf.bas", "Title=\"A <b> & 'T'\""}));
}

TEST(SiteText, MarkupQuotesAndNonAsciiNamesShowAsText) {
    const TempFolder folder;
    const fs::path site = folder.path() / "site";
    const Outcome made = RunCli(folder, "site '" + WriteHostileProject(folder).string() + "' -o '" + site.string() + "'");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::string evil = ReadFileBytes(site / "Evil.bas.html");
    // A quote inside a Visual Basic string is written twice, and the page shows the code as
    // written: two escaped quotes on each side of the q.
    EXPECT_NE(evil.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;&quot;q&quot;&quot;"), std::string::npos)
        << evil;
    EXPECT_EQ(quillbox::testing::Occurrences(evil, "<script"), 2u) << "the page's own scripts only";
    EXPECT_EQ(evil.find("<b>"), std::string::npos);
    EXPECT_NE(evil.find("Gr\xC3\xB6\xC3\x9F" "e"), std::string::npos) << "Windows-1252 shown as UTF-8";
    EXPECT_NE(evil.find("caf\xC3\xA9 &lt;/pre&gt;"), std::string::npos);
    EXPECT_NE(ReadFileBytes(site / "Utf.bas.html").find("\xC3\x9C" "ber"), std::string::npos) << "UTF-8 as it is";

    const std::string start = ReadFileBytes(site / "index.html");
    EXPECT_NE(start.find("<h1>A &lt;b&gt; &amp; &#39;T&#39;</h1>"), std::string::npos);
    const std::string index = ReadFileBytes(site / "search-index.js");
    // The anchor keeps the bytes of the source, F6 and DF becoming .F6 and .DF, while the name
    // shown beside it is UTF-8.
    EXPECT_NE(index.find("[\"Gr\xC3\xB6\xC3\x9F" "e\",\"Procedure\",\"Evil.bas\",\"Evil.bas.html#p-Gr.F6.DFe\"]"),
              std::string::npos)
        << index;
}

TEST(SiteText, CodeThatIsNotUtf8IsReadInTheChosenEncoding) {
    const TempFolder folder;
    // The six bytes of the remark are not valid UTF-8, CF being followed by F0, so the chosen
    // encoding applies. In Windows-1251 each is a letter, and each becomes two bytes of UTF-8: CF
    // turns into D0 9F.
    const std::string module = folder.write("Cyr.bas", CrLf({"Attribute VB_Name = \"Cyr\"", "Sub Main()", "' \xCF\xF0\xE8\xE2\xE5\xF2", "End Sub"}));
    const fs::path site = folder.path() / "site";
    ASSERT_EQ(RunCli(folder, "site '" + module + "' --encoding Windows-1251 -o '" + site.string() + "'").exitCode, 0);
    EXPECT_NE(ReadFileBytes(site / "Cyr.bas.html").find("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"),
              std::string::npos);
}

// A page holds nothing but UTF-8 whatever the bytes of the names it shows: a file's path
// and another file's procedures are read by their own bytes, not by the page's file.
TEST(SiteText, EveryFileOfTheSiteIsUtf8AndItsLanguageIsTheCodePages) {
    const TempFolder folder;
    // An ASCII file in a Windows-1252 path, used by a Windows-1252 procedure.
    folder.write("M\xFCll.bas", CrLf({"Attribute VB_Name = \"Muell\"", "Sub Main()", "End Sub"}));
    // The first file's text is plain ASCII while its name needs a conversion; this file's
    // procedure name needs one too. Main is called from here, so its page has to show a name that
    // comes from this file.
    folder.write("Other.bas", CrLf({"Attribute VB_Name = \"Other\"", "Sub Gr\xF6\xDF" "e()", "    Main", "End Sub"}));
    const std::string project = folder.write("A.vbp", CrLf({"Module=Muell; M\xFCll.bas", "Module=Other; Other.bas"}));
    struct Case {
        const char* options;
        const char* language;
    };
    for (const Case& c : {Case{"", "en"}, Case{" --encoding Shift_JIS", "ja"}, Case{" --encoding Big5", "zh-Hant"}}) {
        const fs::path site = folder.path() / ("site" + std::string(c.language));
        const Outcome made = RunCli(folder, "site '" + project + "'" + c.options + " -o '" + site.string() + "'");
        ASSERT_EQ(made.exitCode, 0) << made.err;
        // Not recursive: the files at the top are read, the marker and the search index among
        // them; the language is looked for in pages alone.
        for (const fs::directory_entry& entry : fs::directory_iterator(site)) {
            if (!entry.is_regular_file()) continue;
            const std::string bytes = ReadFileBytes(entry.path());
            EXPECT_TRUE(quillbox::text::IsValidUtf8(bytes)) << entry.path();
            if (entry.path().extension() == ".html") {
                EXPECT_NE(bytes.find(std::string("<html lang=\"") + c.language + "\">"), std::string::npos) << entry.path();
            }
        }
    }
}

// Shift-JIS code is found as such over all the sources and read so, with a word on
// standard error, unless --encoding says how to read it.
TEST(SiteText, ShiftJisCodeIsFoundUnlessAnEncodingIsGiven) {
    const std::string japanese =
        "' \xE5\xA3\xB2\xE4\xB8\x8A\xE4\xBC\x9D\xE7\xA5\xA8\xE3\x81\xAE\xE6\x98\x8E\xE7\xB4\xB0\xE3\x82\x92"
        "\xE8\xAA\xAD\xE3\x81\xBF\xE8\xBE\xBC\xE3\x81\xBF\xE3\x80\x81\xE5\x90\x88\xE8\xA8\x88\xE9\x87\x91"
        "\xE9\xA1\x8D\xE3\x82\x92\xE8\xA8\x88\xE7\xAE\x97\xE3\x81\x97\xE3\x81\xA6\xE7\x94\xBB\xE9\x9D\xA2"
        "\xE3\x81\xAB\xE8\xA1\xA8\xE7\xA4\xBA\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x99\xE3\x80\x82";  // UTF-8
    // The source is made from the UTF-8 text so that the page can be compared with the same
    // remark. A failed conversion would give an empty line, and the first case would then find no
    // Shift_JIS and fail.
    auto opened = quillbox::text::CodePageConverter::Open("UTF-8", "CP932");
    ASSERT_TRUE(std::holds_alternative<quillbox::text::CodePageConverter>(opened));
    const std::string shiftJis = std::get<quillbox::text::CodePageConverter>(opened).convertWhole(japanese).value_or("");
    const TempFolder folder;
    const std::string module = folder.write("Jp.bas", CrLf({"Attribute VB_Name = \"Jp\"", "Sub Main()", shiftJis, "End Sub"}));
    const struct {
        const char* options;
        bool found;
    } cases[] = {{"", true}, {" --encoding Windows-1252", false}};
    for (const auto& c : cases) {
        const fs::path site = folder.path() / (c.found ? "found" : "given");
        const Outcome made = RunCli(folder, "site '" + module + "'" + c.options + " -o '" + site.string() + "'");
        ASSERT_EQ(made.exitCode, 0) << made.err;
        EXPECT_EQ(made.err.find("the code reads as Shift_JIS") != std::string::npos, c.found) << made.err;
        const std::string page = ReadFileBytes(site / "Jp.bas.html");
        // The first two characters, the apostrophe and a blank, are left out since the page writes
        // the apostrophe as an entity.
        EXPECT_EQ(page.find(japanese.substr(2)) != std::string::npos, c.found);
        EXPECT_EQ(page.find("<html lang=\"ja\">") != std::string::npos, c.found);
    }
}

// Remarks after the last procedure are shown with it, under their file lines.
TEST(SiteText, LinesAfterTheLastProcedureAreShownWithIt) {
    const TempFolder folder;
    const std::string module = folder.write("Old.bas", CrLf({"Attribute VB_Name = \"Old\"", "Sub Main()", "End Sub", "",
                                                            "' Sub Gone()", "' End Sub"}));
    const fs::path site = folder.path() / "site";
    ASSERT_EQ(RunCli(folder, "site '" + module + "' -o '" + site.string() + "'").exitCode, 0);
    EXPECT_NE(ReadFileBytes(site / "Old.bas.html")
                  .find("<a id=\"L3\" href=\"#L3\">3</a><span class=\"k\">End</span> <span class=\"k\">Sub</span>\n"
                        "<a id=\"L4\" href=\"#L4\">4</a>\n"
                        "<a id=\"L5\" href=\"#L5\">5</a><span class=\"c\">&#39; Sub Gone()</span>\n"
                        "<a id=\"L6\" href=\"#L6\">6</a><span class=\"c\">&#39; End Sub</span>\n</pre>"),
              std::string::npos);
}

// Writes the tree on one line: children stand in parentheses after their parent, with a blank
// after each but the last, which is told by its address. A frame with two controls gives fra(cmd
// lbl).
std::string Names(const DescribedControl& control) {
    std::string names = control.name;
    if (control.children.empty()) return names;
    names += "(";
    for (const DescribedControl& child : control.children) names += Names(child) + (&child == &control.children.back() ? "" : " ");
    return names + ")";
}

TEST(SiteText, TheControlTreeOfAFormDescription) {
    struct Case {
        std::vector<std::string_view> lines;
        const char* tree;
    };
    // In the first case EndProperty must not close cmd, or lbl would land a level too high; the
    // label after the form's End is outside the tree. The second has types without a library
    // prefix, and in the third the text stops before any End, yet the controls opened so far are
    // kept.
    const Case cases[] = {
        {{"VERSION 5.00", "Begin VB.Form frmA", "   Begin VB.Frame fra", "      Begin VB.CommandButton cmd",
          "         BeginProperty Font", "            Name = \"Arial\"", "         EndProperty", "      End",
          "      Begin VB.Label lbl", "      End", "   End", "   Begin VB.Timer tmr", "   End", "End",
          "Begin VB.Label notAControl"},
         "frmA(fra(cmd lbl) tmr)"},
        {{"Begin Form OLDFORM", "   Begin CommandButton Command1", "   End", "End"}, "OLDFORM(Command1)"},
        {{"Begin VB.Form cut", "   Begin VB.TextBox txt"}, "cut(txt)"},
    };
    for (const Case& c : cases) {
        const std::optional<DescribedControl> form = ReadFormDescription(CrLf(c.lines));
        ASSERT_TRUE(form);
        EXPECT_EQ(Names(*form), c.tree);
    }
    EXPECT_FALSE(ReadFormDescription(CrLf({"Attribute VB_Name = \"x\"", "Sub Main()", "End Sub"})));
}

// A control array's elements are told apart by their own Index, not one of a property group.
TEST(SiteText, AControlsPropertiesAndItsIndexInAnArray) {
    // Index = 9 sits two property groups deep in the first button, whose own Index is 0. Neither
    // it nor the font's Name may show among the button's properties, while Caption, which follows
    // both groups, must.
    const std::optional<DescribedControl> form = ReadFormDescription(
        CrLf({"Begin VB.Form frmA", "   Caption = \"A = B\"", "   Begin VB.CommandButton cmdPage", "      Index = 0",
              "      BeginProperty Font", "         Name = \"Arial\"", "         BeginProperty Inner", "            Index = 9",
              "         EndProperty", "      EndProperty", "      Caption = \"One\"", "   End",
              "   Begin VB.CommandButton cmdPage", "      Index = 1", "   End", "   Begin VB.Label lbl", "      Index = x1",
              "   End", "End"}));
    ASSERT_TRUE(form);
    using Properties = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(form->properties, (Properties{{"Caption", "\"A = B\""}}));
    // A missing Index is no value at all, which keeps it apart from the 0 of the first array
    // element.
    EXPECT_FALSE(form->index);
    ASSERT_EQ(form->children.size(), 3u);
    EXPECT_EQ(form->children[0].properties, (Properties{{"Index", "0"}, {"Caption", "\"One\""}}));
    EXPECT_EQ(form->children[0].index, 0);
    EXPECT_EQ(form->children[1].index, 1);
    EXPECT_FALSE(form->children[2].index) << "not a number";
}

TEST(SiteText, ADeeplyNestedDescriptionIsReadWithoutExhaustingTheStack) {
    std::string deep;
    // 200000 nested forms: a reader, or the destructor of its tree, that went one call deeper for
    // each level could run out of stack.
    for (int i = 0; i < 200000; ++i) deep += "Begin VB.Frame f\r\n";
    for (int i = 0; i < 200000; ++i) deep += "End\r\n";
    deep += "Begin VB.Label after\r\nEnd\r\n";
    const std::optional<DescribedControl> form = ReadFormDescription(deep);
    ASSERT_TRUE(form);
    // The form is level 1 and the walk goes down by first children, so 64 means 63 steps below it.
    // The input has 200000 levels; the tree is cut at a fixed depth.
    std::size_t depth = 1;
    for (const DescribedControl* c = &*form; !c->children.empty(); c = &c->children.front()) ++depth;
    EXPECT_EQ(depth, 64u);
}

}  // namespace

namespace {

TEST(SiteText, NamesLinkToTheirDefinitionsAndCodeIsColoured) {
    const TempFolder folder;
    const fs::path site = folder.path() / "site";
    ASSERT_EQ(RunCli(folder, "site " + quillbox::testing::kSampleProject + " -o '" + site.string() + "'").exitCode, 0);
    const std::string form = ReadFileBytes(site / "frmMain.frm.html");
    const char* expected[] = {
        // a procedure of another module, a constant of another module at its line, each saying
        // on hover what it is; a procedure of the form
        ("<a href=\"Inventory.bas.html#p-LoadStock\" title=\"Sub LoadStock(ByVal fileName As String)\">LoadStock</a> "
         "App.Path &amp; <span class=\"s\">&quot;\\&quot;</span> &amp; <a href=\"Inventory.bas.html#L14\" "
         "title=\"Inventory.bas:14: Public Const STOCK_FILE = &quot;stock.dat&quot;\">STOCK_FILE</a>"),
        "<a id=\"L56\" href=\"#L56\">56</a>    <a href=\"#p-RefreshList\">RefreshList</a>\n",
        // a procedure's own name in its header leads to its uses; keywords, comments, numbers are coloured
        "<span class=\"k\">Private</span> <span class=\"k\">Sub</span> <a href=\"#u53-13\" class=\"d\">Form_Load</a>()",
        "<span class=\"c\">&#39; Fill the list from the stock file</span>",
        "&gt; <span class=\"n\">0</span> <span class=\"k\">Then</span>",
        // Called from and Calls, both ways
        ("<p class=\"refs\">Calls: <a href=\"frmMain.frm.html#p-RefreshList\">frmMain.frm: RefreshList</a>, "
         "<a href=\"Inventory.bas.html#p-LoadStock\">Inventory.bas: LoadStock</a></p>"),
        // the control tree links each control to its event procedures; its item is its line
        "<li id=\"L16\"><span class=\"type\">VB.CommandButton</span> cmdAdd: <a href=\"#p-cmdAdd_Click\">cmdAdd_Click</a>\n",
        "<img src=\"pictures/frmMain.frm-1.ico\" alt=\"Icon 1 (ICO, 766 bytes)\">",
    };
    for (const char* part : expected) EXPECT_NE(form.find(part), std::string::npos) << part;
    const std::string module = ReadFileBytes(site / "Inventory.bas.html");
    EXPECT_NE(module.find("Called from: <a href=\"frmMain.frm.html#p-Form_Load\">frmMain.frm: Form_Load</a>"),
              std::string::npos);
    const std::string advice = ReadFileBytes(site / "advice.html");
    EXPECT_NE(advice.find("<td>Declaration</td><td><a href=\"frmMain.frm.html#L48\">GetSysColor</a></td><td>frmMain.frm</td>"),
              std::string::npos)
        << "named as written, linked to its line";
}

}  // namespace

namespace {

TEST(SiteText, TheOldestFilesBlankBeforeTheParenthesisIsNoPartOfTheName) {
    const TempFolder folder;
    const fs::path site = folder.path() / "site";
    const std::string project = std::string(QUILLBOX_FIXTURES_DIR) + "/vb3/INVOICE.MAK";
    ASSERT_EQ(RunCli(folder, "site '" + project + "' -o '" + site.string() + "'").exitCode, 0);
    const std::string form = ReadFileBytes(site / "INVOICE.FRM.html");
    // A name read up to the parenthesis would end in a blank, which would show in the id, the
    // heading and the links that lead there.
    EXPECT_NE(form.find("<section id=\"p-cmdPrint_Click\">\n<h2>cmdPrint_Click</h2>"), std::string::npos) << form;
    // The hover text is the header as written, so here the blank stays.
    EXPECT_NE(form.find("   <a href=\"UTIL.BAS.html#p-PrintInvoice\" title=\"Sub PrintInvoice (total As Currency)\">PrintInvoice</a> "),
              std::string::npos);
    EXPECT_NE(form.find("<span class=\"type\">CommandButton</span> cmdPrint: <a href=\"#p-cmdPrint_Click\">cmdPrint_Click</a>"),
              std::string::npos);
}

}  // namespace
