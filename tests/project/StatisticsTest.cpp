/*
 * Checks how CountLine sorts a line of Basic source into the counters of Statistics, and how
 * ProjectInformationItems words a project's details. Counted runs CountLine on fresh counters and
 * writes the changed ones as text, so one string comparison covers them together. The random test
 * holds that text against CountedByTheLetter, a plain second statement of the rules, while the
 * table test pins chosen lines to written results. The last test sets fields of a Project by hand
 * and opens no file.
 */
#include "project/Statistics.h"

#include "project/Project.h"

#include <gtest/gtest.h>

#include <random>

using namespace quillbox::project;

namespace {

// The counters one line changes, as "name=n" pairs in a fixed order.
std::string Counted(std::string_view line, bool classFile = false) {
    Statistics s;
    CountLine(s, line, classFile);
    std::string out;
    // A counter at zero writes nothing, so a counter that should not have moved shows up as an
    // extra pair.
    auto add = [&](const char* name, std::int64_t n) {
        if (n) out += std::string(out.empty() ? "" : " ") + name + "=" + std::to_string(n);
    };
    add("loc", s.linesOfCode);
    add("rem", s.remarks);
    add("api", s.apiDeclarations);
    add("sub", s.subs);
    add("fn", s.functions);
    add("gvar", s.globalVariables);
    add("gconst", s.globalConstants);
    add("garr", s.globalArrays);
    add("lvar", s.localVariables);
    add("larr", s.localArrays);
    add("priv", s.privateDeclarations);
    add("pub", s.publicDeclarations);
    return out;
}

// The counting rules by the letter: each fragment searched in the whole line.
std::string CountedByTheLetter(std::string_view line, bool classFile) {
    const auto has = [line](std::string_view fragment) { return line.find(fragment) != std::string_view::npos; };
    std::string out;
    const auto add = [&out](const char* name) { out += std::string(out.empty() ? "" : " ") + name + "=1"; };
    // Only spaces make a line blank: a lone tab still counts as a line of code.
    if (line.find_first_not_of(' ') != std::string_view::npos) {
        add("loc");
        if (has("'")) add("rem");
    }
    // The first match wins, so "Declare Function F" counts as api alone. The fragment ends in a
    // blank, which is why "End Sub" at the end of a line is no sub.
    if (has("Declare ")) add("api");
    else if (has("Sub ")) add("sub");
    else if (has("Function ")) add("fn");
    else if (has("Global ")) add(has("Const") ? "gconst" : has("(") ? "garr" : "gvar");
    else if (has("Dim ")) add(has("(") ? "larr" : "lvar");
    else if (classFile && has("Private ") && has("As")) add("priv");
    else if (classFile && has("Public ") && has("As")) add("pub");
    return out;
}

}  // namespace

TEST(Statistics, CountsAsSearchingEachFragmentInTheWholeLine) {
    const std::vector<std::string_view> pieces = {"Declare ", "Dim ", "Di", "Sub ", "Su", "Function ", "Func",
                                                  "Global ", "Const", "Con", "Private ", "Public ", "Pub", "As",
                                                  "A", "(", "'", " ", "  ", "x", "D", "\t", "S", "G"};
    // The seed is fixed, so a failing line comes back on the next run. Cut-off pieces such as "Di"
    // and "Su" make near misses, and zero pieces give the empty line.
    std::mt19937 random(7);
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        for (std::size_t parts = random() % 7; parts > 0; --parts) line += pieces[random() % pieces.size()];
        for (bool classFile : {false, true})
            ASSERT_EQ(Counted(line, classFile), CountedByTheLetter(line, classFile)) << '"' << line << '"';
    }
}

TEST(Statistics, EachLineCountsByTheFirstMatchingRule) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Dim a(10) As Integer ' ten", "loc=1 rem=1 larr=1"},
        {"Dim b As Long", "loc=1 lvar=1"},
        {"Global Const X = 1", "loc=1 gconst=1"},
        {"Global A(5)", "loc=1 garr=1"},
        {"Global Const Y(1)", "loc=1 gconst=1"},
        {"Global G As String", "loc=1 gvar=1"},
        {"Private Sub Foo()", "loc=1 sub=1"},
        {"End Sub", "loc=1"},
        {"    Exit Sub", "loc=1"},
        {"Declare Function F Lib \"k\" () As Long", "loc=1 api=1"},
        {"Public Function G() As Long", "loc=1 fn=1"},
        {"x = \"it's\"", "loc=1 rem=1"},
        {"     ", ""},
        {"", ""},
    };
    for (const auto& [line, counted] : cases) EXPECT_EQ(Counted(line), counted) << line;
    // Private and Public declarations count in class files only; elsewhere the same line is just a
    // line of code.
    EXPECT_EQ(Counted("Private m As Long", true), "loc=1 priv=1");
    EXPECT_EQ(Counted("Public p As Long", true), "loc=1 pub=1");
    EXPECT_EQ(Counted("Private m As Long", false), "loc=1");
}

TEST(Statistics, InformationShowsTheStartupAndZeroesAsTheWindowDoes) {
    Project project;
    project.info.startup = "Form1.frm";
    project.info.minorVersion = "0";
    std::vector<InformationItem> items = ProjectInformationItems(project);
    ASSERT_EQ(items.size(), 23u);
    EXPECT_EQ(items.front().value, "Form1.frm");
    EXPECT_EQ(items[3].labelName, "ToonVersion");
    // Only the minor number is set, so both dots stand with nothing outside them.
    EXPECT_EQ(items[3].value, ".0.");
    EXPECT_EQ(items[6].caption, "Size sourcecode");
    EXPECT_EQ(items[6].value, "0 bytes");
    EXPECT_EQ(items.back().labelName, "ToonPubDecl");
    EXPECT_EQ(items.back().value, "0");

    project.info.startup = "Module1.bas";
    project.statistics.sourceSize = 3000000000;  // beyond 32 bits
    project.info.minorVersion = "";
    items = ProjectInformationItems(project);
    EXPECT_EQ(items.front().value, "Sub Main() in Module1.bas");
    // Without the version item the later ones move up one place: the size, item 6 above, is now
    // item 5.
    ASSERT_EQ(items.size(), 22u) << "no version, no Version item";
    EXPECT_EQ(items[3].labelName, "ToonIconform");
    EXPECT_EQ(items[5].value, "3000000000 bytes");
}
