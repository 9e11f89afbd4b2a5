/*
 * Pins down, case by case, which names the collectors of analysis take from a project's procedure
 * rows, odd results included. Declares and Globals wrap a piece of code in a project of one row,
 * run one collector over it and hand back just the names, which are compared as whole lists, so
 * order and surplus names count too. The collector of procedures gets rows with empty code
 * instead, since there the row's name decides. Expected names are in capitals, whatever the case
 * of the code.
 */
#include "analysis/Collectors.h"
#include "support/TableFixture.h"
#include "analysis/UpperCode.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;
using quillbox::testing::CrLf;
using quillbox::testing::ProjectOf;

// A table row: what labels a failure, code is the text of the single row, and names is the full
// result in order. An empty names means that nothing may be found.
struct NamesCase {
    const char* what;
    std::string code;
    std::vector<std::string> names;
};

// Keeps the order of the candidates and drops their other fields, so a test that cares for the row
// number must look at the candidates themselves.
std::vector<std::string> NamesOf(const std::vector<analysis::Candidate>& candidates) {
    std::vector<std::string> names;
    for (const analysis::Candidate& c : candidates) names.push_back(c.name);
    return names;
}

std::vector<std::string> Declares(const std::string& code) {
    const project::Project project = ProjectOf({{"Module1.bas", "(declarations)", code}});
    return NamesOf(analysis::CollectDeclares(project.procedures));
}

// The row name matters here: constants declared Public or Private count only under some names,
// while Global lines count under each name tried below.
std::vector<std::string> Globals(const std::string& code, const std::string& rowName = "(declarations)") {
    const project::Project project = ProjectOf({{"Module1.bas", rowName, code}});
    return NamesOf(analysis::CollectGlobals(project.procedures));
}

TEST(CollectDeclares, FindsDeclaresOnlyRightAfterALineBreak) {
    // The text is matched by position, not parsed. With two blanks after Sub the name starts at
    // the second one, giving " FOO"; with no blank after Foo it runs over the line end to the next
    // blank, giving "FOO\r\nDECLARE", and Bar is then not found. Cases that begin with "'" do so
    // to put a line break before the Declare.
    const std::vector<NamesCase> cases = {
        {"first line not found", CrLf({"Declare Sub First Lib \"x\"", "Declare Sub Second Lib \"x\""}), {"SECOND"}},
        {"suffix stripped", CrLf({"Option Explicit", "Declare Function GetVersion% Lib \"Kernel\" () As Integer"}),
         {"GETVERSION"}},
        {"sub", CrLf({"'", "Declare Sub Foo Lib \"x\""}), {"FOO"}},
        {"consecutive, in text order", CrLf({"'", "Declare Sub S Lib \"a\"", "Declare Function F& Lib \"b\" ()"}),
         {"S", "F"}},
        {"indented", CrLf({"'", "  Declare Sub Foo Lib \"x\""}), {}},
        {"any letter case", CrLf({"'", "declare sub foo lib \"x\""}), {"FOO"}},
        {"one blank assumed after the keyword", CrLf({"'", "Declare Sub  Foo Lib"}), {" FOO"}},
        {"brackets stay", CrLf({"'", "Declare Function Foo() As Long"}), {"FOO()"}},
        {"a name without a blank runs on", CrLf({"'", "Declare Sub Foo", "Declare Sub Bar Lib \"b\""}),
         {"FOO\r\nDECLARE"}},
        {"nothing ends the name", CrLf({"'", "Declare Sub Foo"}), {}},
        {"other keywords", CrLf({"'", "Declare PtrSafe Sub Foo Lib \"x\""}), {}},
        {"private and public", CrLf({"'", "Private Declare Function GetTickCount& Lib \"kernel32\" () As Long",
                                     "Public Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)"}),
         {"GETTICKCOUNT", "SLEEP"}},
        {"in text order whatever the form", CrLf({"'", "Public Declare Sub B Lib \"b\"", "Declare Sub A Lib \"a\"",
                                                  "Private Declare Function C Lib \"c\" ()"}),
         {"B", "A", "C"}},
        {"private on the first line not found", CrLf({"Private Declare Sub First Lib \"x\""}), {}},
        {"friend is no modifier", CrLf({"'", "Friend Declare Sub Foo Lib \"x\""}), {}},
    };
    for (const NamesCase& c : cases) EXPECT_EQ(Declares(c.code), c.names) << c.what;
}

TEST(CollectGlobals, TakesTheNamesOfEveryGlobalLine) {
    // The odd "ONST" comes from a fixed cut: once "CONST " occurs anywhere in the line, twelve
    // characters go, the length of "GLOBAL CONST". From "GLOBAL X, YCONST Z" that removes "GLOBAL
    // X, YC" and leaves "ONST Z", of which the first word is the name.
    const std::vector<NamesCase> cases = {
        {"constant with a remark", CrLf({"Global Const MAX_ITEMS = 100 ' limit"}), {"MAX_ITEMS"}},
        {"list with suffixes", CrLf({"Global A%, B$"}), {"A", "B"}},
        {"array bounds cut", CrLf({"Global Arr(1 To 5, 2) As Integer"}), {"ARR"}},
        {"list items keep brackets", CrLf({"Global X(10), Y"}), {"X(10)", "Y"}},
        {"cut at the first AS", CrLf({"Global A As Integer, B As Long"}), {"A"}},
        {"list before AS", CrLf({"Global A, B As Long"}), {"A", "B"}},
        {"value with a comma", CrLf({"Global Const Title$ = \"a, b\""}), {"TITLE"}},
        {"apostrophe in a string cuts", CrLf({"Global Const Q = \"it's\""}), {"Q"}},
        {"consecutive lines, the first one too", CrLf({"Global First", "Global Second"}), {"FIRST", "SECOND"}},
        {"indented", CrLf({"'", "  Global Foo"}), {}},
        {"CONST only with its blank", CrLf({"GLOBAL CONSTX"}), {"CONSTX"}},
        {"CONST anywhere drops twelve", CrLf({"Global X, YCONST Z"}), {"ONST"}},
        {"keyword alone", CrLf({"Global "}), {""}},
        {"last item not trimmed", CrLf({"Global A,  B"}), {"A", " B"}},
        {"empty brackets", CrLf({"Global A(), B"}), {"A()", "B"}},
        {"exclamation mark stays", CrLf({"Global Ratio!"}), {"RATIO!"}},
        {"public and private constants", CrLf({"Public Const APP_KEY = \"Stock\"", "Private Const MAX_ROWS As Long = 10"}),
         {"APP_KEY", "MAX_ROWS"}},
        {"in line order with Global lines", CrLf({"Global G1", "Private Const P = 1", "Global G2"}), {"G1", "P", "G2"}},
        {"constant list", CrLf({"Public Const A% = 1, B = 2"}), {"A"}},
        {"public variables are no constants", CrLf({"Public gName As String", "Private mCount As Long"}), {}},
        {"indented constant", CrLf({"'", "  Public Const X = 1"}), {}},
    };
    for (const NamesCase& c : cases) EXPECT_EQ(Globals(c.code), c.names) << c.what;
}

TEST(CollectGlobals, TakesPublicAndPrivateConstantsOnlyFromDeclarationsSections) {
    const std::string code = CrLf({"Public Const A = 1", "Global B"});
    // Each of the four section names admits the Public constant, and A stays ahead of B as in the
    // text.
    for (const char* section : {"(declarations)", "(more declarations)", "(class declarations)", "(more class declarations)"})
        EXPECT_EQ(Globals(code, section), (std::vector<std::string>{"A", "B"})) << section;
    // In a procedure row the Global line still yields B, but the Public constant does not.
    EXPECT_EQ(Globals(code, "Sub Main"), (std::vector<std::string>{"B"}));
    // A name in brackets is not enough: the row must be one of the declarations sections.
    EXPECT_EQ(Globals(code, "(attributes)"), (std::vector<std::string>{"B"}));
}

TEST(CollectProcedures, SkipsSectionsEventsAndEmptyNames) {
    const project::Project project = ProjectOf({
        {"Form1.frm", "(declarations)", ""},
        {"Form1.frm", "Sub Form_Load", ""},
        {"Form1.frm", "Command1_Click", ""},
        {"Form1.frm", "Subtotal", ""},
        {"", "", ""},
        {"Form1.frm", "Sub Foo", ""},
        {"Module1.bas", "Function Total%", ""},
        {"Module1.bas", "Timer1_Timer", ""},
        {"Module1.bas", "form_load", ""},
        {"Module1.bas", "Sub  Twice", ""},
        {"Class1.cls", "Property Get Value", ""},
        {"Class1.cls", "", ""},
        {"Class1.cls", "(more class declarations)", ""},
        {"Class1.cls", "Get Count", ""},
        {"Class1.cls", "Static Sub Tally", ""},
        {"Class1.cls", "static function Settle&", ""},
        {"Class1.cls", "Let Item_Click", ""},
    });
    // Keywords are cut only as whole words, so Subtotal stays whole, and only one blank goes with
    // them, so "Sub  Twice" keeps a leading one. The bare form_load of the .bas row is kept, while
    // Timer1_Timer in the same file is dropped as an event.
    const std::vector<analysis::Candidate> found = analysis::CollectProcedures(project.procedures);
    EXPECT_EQ(NamesOf(found), (std::vector<std::string>{"SUBTOTAL", "FOO", "TOTAL", "FORM_LOAD", " TWICE", "VALUE",
                                                        "COUNT", "TALLY", "SETTLE"}));
    // Rows count from 1 over the whole project: Subtotal is the fourth entry although it is the
    // first one found.
    EXPECT_EQ(found.front().row, 4);
    // Settle is entry 16, so skipped rows still use up their numbers.
    EXPECT_EQ(found.back().row, 16);
}

}  // namespace
