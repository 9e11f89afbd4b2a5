/*
 * Pins how variables are read from Dim lines and how their uses are counted. DimNames cuts the
 * names out of code under a Local or a Form rule, CountLocalUses counts one name in one piece of
 * code, and CollectVariables yields candidates with name, row and uses for a whole procedure
 * table. The expected values record plain text matching, not a parse of the language, so hits
 * inside other words are part of the contract.
 */
#include "support/TableFixture.h"
#include "analysis/VariableCollector.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;
using quillbox::testing::CrLf;
using quillbox::testing::ProjectOf;

TEST(DimNames, SplitsDimListsByTheirFixedRules) {
    struct Case {
        std::string line;
        std::vector<std::string> local, form;
    };
    // The rules go by position: the four characters from "Dim" on are dropped unread, so
    // "Dimension" yields "nsion" and a second blank yields an empty name. A comma without a blank
    // after it also gives an empty second name. Local keeps the open bracket of an array, Form
    // cuts it off.
    const std::vector<Case> cases = {
        {"Dim a As Integer, b$", {"a", "b$"}, {"a", "b$"}},
        {"Dim arr(10)", {"arr("}, {"arr"}},
        {"Dim n%(3) As Long", {"n%("}, {"n%"}},
        {"ReDim arr(20)", {}, {}},
        {"x = 1 ' ReDim is mentioned, Dim too", {}, {}},
        {"Dimension = 5", {"nsion"}, {"nsion"}},
        {"' Dim old", {"old"}, {"old"}},
        {"Dim a,b", {"a", ""}, {"a", ""}},
        {"Dim  a", {""}, {""}},
        {"Dim", {}, {}},
        {"Dim x, ", {"x", ""}, {"x", ""}},
        {"    Dim i As Integer, total As Long", {"i", "total"}, {"i", "total"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(analysis::DimNames(CrLf({c.line}), analysis::DimRule::Local), c.local) << c.line;
        EXPECT_EQ(analysis::DimNames(CrLf({c.line}), analysis::DimRule::Form), c.form) << c.line;
    }
}

TEST(CountLocalUses, CountsOverlappingHitsFromTheSecondCharacter) {
    struct Case {
        std::string code, name, stripped;
        std::int64_t uses;
    };
    // In "aa" followed by "aaa" the hits are one plus two overlapping ones, hence 3. For b$ the
    // type sign is dropped before the search, so the plain b on the second line counts too.
    const std::vector<Case> cases = {
        {"Dim i As Integer\r\n", "i", "i", 2},  // the i of Dim counts
        {"Dim counter As Integer\r\n", "counter", "counter", 1},
        {"counter = 1\r\n", "counter", "counter", 0},  // the first character is not searched
        {"Dim aa\r\naaa\r\n", "aa", "aa", 3},
        {"Dim b$\r\nb = \"\"\r\n", "b$", "b", 2},
        {"Dim arr(10)\r\narr(1) = 0\r\n", "arr(", "arr(", 2},
        {"Dim x\r\n", "", "", 0},
        {"Dim A\r\na = 1\r\n", "A", "A", 1},  // as written: case counts
    };
    for (const Case& c : cases) {
        // CountLocalUses changes the name it is given (b$ becomes b), so it gets a copy and the
        // copy is checked afterwards.
        std::string name = c.name;
        EXPECT_EQ(analysis::CountLocalUses(c.code, name), c.uses) << c.code;
        EXPECT_EQ(name, c.stripped);
    }
}

TEST(CollectVariables, CountsLocalsInTheirProcedureAndFormVariablesAlongTheForm) {
    // The empty row 3 does not end the walk: mGrid gets its second use from row 4. A count of 1,
    // as for mIdle$, is the Dim itself. The 2 for i comes from "Dim" and the name, since the
    // capital in Integer does not match.
    const project::Project project = ProjectOf({
        {"Form1.frm", "(declarations)", CrLf({"Dim mUsed As Integer, mIdle$", "Dim mGrid(10) As Long"})},
        {"Form1.frm", "Sub Form_Load", CrLf({"Private Sub Form_Load()", "    mUsed = 1", "End Sub"})},
        {"", "", ""},
        {"xForm1.frm", "Helper", CrLf({"Sub Helper()", "    mGrid(1) = 0", "End Sub"})},
        {"Module1.bas", "(declarations)", CrLf({"Dim mUnused As Integer"})},
        {"Module1.bas", "Sub Work", CrLf({"Sub Work()", "    Dim i As Integer, counter As Long", "End Sub"})},
        {"Form1.frm", "Late", CrLf({"Sub Late()", "    mIdle$ = \"\"", "End Sub"})},
    });
    const std::vector<analysis::Candidate> found = analysis::CollectVariables(project.procedures);
    std::vector<std::string> listed;
    for (const analysis::Candidate& c : found)
        listed.push_back(c.name + " " + std::to_string(c.row) + " " + std::to_string(c.uses));
    // The walk goes on through xForm1.frm (its name contains Form1.frm) and stops at
    // Module1.bas, so the use in Late is not seen; module declarations are not scanned.
    EXPECT_EQ(listed, (std::vector<std::string>{"mUsed 1 2", "mIdle$ 1 1", "mGrid 1 2", "i 6 2", "counter 6 1"}));
}

}  // namespace
