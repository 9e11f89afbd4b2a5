/*
 * Checks the counts that code metrics are made of, first on single pieces of code and then on
 * whole projects. CountCode is held against hand-made expectations and against a second,
 * independent count over generated code. The project tests write modules to a temporary folder,
 * open them in a session and index them, since line numbers and fans need the index, and then
 * compare the rows and the summary row that comes last.
 */
#include "analysis/Metrics.h"

#include "cli/BatchSession.h"
#include "support/MetricsOracle.h"
#include "support/ProjectFixture.h"
#include "support/TempFolder.h"
#include "host/local/LocalFileSystem.h"
#include "index/SymbolIndex.h"
#include "project/RootedPaths.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace quillbox;
using analysis::CodeCounts;

// Makes counts comparable and printable. The tuple holds copies, unlike one from std::tie, so it
// may outlive a temporary CodeCounts passed in.
auto Tie(const CodeCounts& c) { return std::tuple(c.codeLines, c.commentLines, c.decisions, c.nesting); }

TEST(Metrics, CountsOfCodeAsTheReadmeDefinesThem) {
    struct Case {
        std::vector<std::string_view> lines;
        CodeCounts expected;  // code lines, comment lines, decisions, nesting
    };
    // In the first case If, And, the inner If and ElseIf make 4 decisions, but the inner If ends
    // on its own line and adds no nesting. Case Else, Exit For and the For of an Open statement
    // decide nothing. In the fourth, Do While, Or, While and Loop Until make 4, and With adds a
    // level without being a decision, hence nesting 3. Words in remarks and strings do not count,
    // and blank lines are neither code nor comment. "Next j, i" closes two loops.
    const std::vector<Case> cases = {
        {{"If a Then", "  If b And c Then x = 1", "ElseIf d Then", "End If"}, {4, 0, 4, 1}},
        {{"Select Case v", "Case 1", "Case Else", "End Select"}, {4, 0, 1, 1}},
        {{"For i = 1 To 2", "  Exit For", "  Open f For Input As #1", "Next i"}, {4, 0, 1, 1}},
        {{"Do While a Or b", "  With o", "    While c", "    Wend", "  End With", "Loop Until d"}, {6, 0, 4, 3}},
        {{"' If And", "Rem For", "x = \"If Or\" ' And", "", "   "}, {1, 2, 0, 0}},
        {{"For i = 0 To 1: For j = 0 To 1", "Next j, i", "Next"}, {3, 0, 2, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tie(analysis::CountCode(quillbox::testing::CrLf(c.lines))), Tie(c.expected)) << c.lines.front();
}

TEST(Metrics, CountsAgreeWithTheCharacterWalkOnGeneratedCode) {
    // The fixed seed gives the same engine sequence on each run, so a disagreement can be
    // repeated.
    std::mt19937 random(24);
    for (int round = 0; round < 400; ++round) {
        // The size argument goes from 1 to 40 and round again, so the 400 rounds use each value
        // ten times.
        const std::string code = quillbox::testing::RandomProcedure(random, 1 + round % 40);
        // Stops at the first disagreement and prints the code that caused it.
        ASSERT_EQ(Tie(analysis::CountCode(code)), Tie(quillbox::testing::CountCodeByHand(code))) << code;
    }
}

TEST(Metrics, RowsHoldFileLinesAndFansAndTheSummaryAddsThemUp) {
    quillbox::testing::TempFolder folder;
    folder.write("P.vbp", quillbox::testing::CrLf({"Type=Exe", "Module=M; M.bas"}));
    folder.write("M.bas", quillbox::testing::CrLf({"Attribute VB_Name = \"M\"", "Dim shared As Long", "",
                                                   "Sub Caller()", "", "    ' calls", "    If shared Then Callee",
                                                   "End Sub", "Function Callee() As Long", "    Callee = 1",
                                                   "End Function"}));
    cli::BatchSession session;
    session.open((folder.path() / "P.vbp").string());
    host::LocalFileSystem files;
    const std::vector<analysis::ProcedureMetrics> rows =
        analysis::ProjectMetrics(session.project(), index::IndexProject(session.project(), files),
                                 project::ProjectRootedPaths(files, session.project()));
    // Two procedures and the summary. An assertion, because the rows are accessed by position from
    // here on.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::tuple(rows[0].file, rows[0].name, rows[0].firstLine, rows[0].lastLine, rows[0].lines),
              std::tuple(std::string("M.bas"), std::string("Caller"), 4, 8, 5));
    EXPECT_EQ(Tie(rows[0].counts), Tie(CodeCounts{3, 1, 1, 0}));
    // Complexity is one more than the decisions: the single If gives 2.
    EXPECT_EQ(std::tuple(rows[0].complexity, rows[0].fanIn, rows[0].fanOut), std::tuple(2, 0, 1));
    EXPECT_EQ(std::tuple(rows[1].name, rows[1].fanIn, rows[1].fanOut), std::tuple(std::string("Callee"), 1, 0));
    const analysis::ProcedureMetrics& summary = rows[2];
    // The summary adds up the rows, complexity included: 5 + 3 lines and 2 + 1 complexity. It
    // belongs to no file, so that field is empty, and the document below gives its line numbers as
    // 0.
    EXPECT_EQ(std::tuple(summary.file, summary.name, summary.lines, summary.complexity, summary.fanIn),
              std::tuple(std::string(), std::string("(project)"), 8, 3, 1));
    EXPECT_EQ(analysis::MetricsDocument(rows, analysis::MetricsFormat::Csv),
              "file,name,first_line,last_line,lines,code_lines,comment_lines,decisions,complexity,nesting,fan_in,"
              "fan_out\nM.bas,Caller,4,8,5,3,1,1,2,0,0,1\nM.bas,Callee,9,11,3,3,0,0,1,0,1,0\n,(project),0,0,8,6,1,1,3,0,1,1\n");
}

// More procedures than are counted at once: every one, in order, and the summary of all.
TEST(Metrics, ManyProceduresAreCountedInBatchesInRowOrder) {
    constexpr int kProcedures = 33000;
    std::string module = "Attribute VB_Name = \"M\"\r\n";
    for (int i = 0; i < kProcedures; ++i) module += "Sub P" + std::to_string(i) + "()\r\nEnd Sub\r\n";
    quillbox::testing::TempFolder folder;
    folder.write("P.vbp", quillbox::testing::CrLf({"Type=Exe", "Module=M; M.bas"}));
    folder.write("M.bas", module);
    cli::BatchSession session;
    session.open((folder.path() / "P.vbp").string());
    host::LocalFileSystem files;
    std::vector<std::pair<std::string, std::int64_t>> rows;
    // This form hands over one row at a time instead of returning them all; only the name and
    // first line are kept here.
    analysis::ForEachProcedureMetrics(session.project(), index::IndexProject(session.project(), files),
                                      project::ProjectRootedPaths(files, session.project()),
                                      [&](const analysis::ProcedureMetrics& m) { rows.emplace_back(m.name, m.firstLine); });
    // The extra row is the summary, which has to come after the last procedure.
    ASSERT_EQ(rows.size(), kProcedures + 1u);
    for (int i = 0; i < kProcedures; ++i)
        ASSERT_EQ(rows[i], std::pair("P" + std::to_string(i), std::int64_t{2 + 2 * i})) << i;
    EXPECT_EQ(rows.back().first, "(project)");
}

TEST(Metrics, HeadersAndFansComeFromTheIndex) {
    quillbox::testing::TempFolder folder;
    folder.write("P.vbp", quillbox::testing::CrLf({"Type=Exe", "Module=M; M.bas", "Class=CFoo; CFoo.cls"}));
    // Total names both Part and c.Bar more than once, yet each counts once in its fan-out of 2.
    // Part's fan-in of 2 comes from Total and from the Let accessor of Bar.
    folder.write("M.bas", quillbox::testing::CrLf({"Attribute VB_Name = \"M\"", "Sub Main()", "End Sub", "",
                                                   "' Adds up the parts", "Sub Total()",
                                                   "    Dim c As CFoo: c.Bar = 1",
                                                   "    Part: c.Bar = c.Bar + 1: Part",
                                                   "    ' Unused is not called here", "End Sub", "Sub Part()",
                                                   "    If False Then Part", "End Sub", "Sub Unused()", "End Sub"}));
    folder.write("CFoo.cls", quillbox::testing::CrLf({"VERSION 1.0 CLASS", "BEGIN", "END", "Attribute VB_Name = \"CFoo\"",
                                                      "Public Property Get Bar() As Long", "End Property",
                                                      "Public Property Let Bar(ByVal v As Long)", "    Part",
                                                      "End Property"}));
    cli::BatchSession session;
    session.open((folder.path() / "P.vbp").string());
    host::LocalFileSystem files;
    std::vector<std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t, std::int64_t>> got;
    for (const analysis::ProcedureMetrics& m :
         analysis::ProjectMetrics(session.project(), index::IndexProject(session.project(), files),
                                 project::ProjectRootedPaths(files, session.project())))
        got.emplace_back(m.name, m.firstLine, m.lines, m.fanIn, m.fanOut);
    // name, first line, lines, fan-in, fan-out. Total's remark is above its header; Part
    // calling itself and the remark naming Unused are no calls; Bar's accessors are one
    // procedure, called by Total and calling Part.
    const decltype(got) expected = {{"Main", 2, 2, 0, 0},   {"Total", 6, 5, 0, 2}, {"Part", 11, 3, 2, 0},
                                    {"Unused", 14, 2, 0, 0}, {"Bar", 5, 2, 1, 1},   {"Bar", 7, 3, 1, 1},
                                    {"(project)", 0, 17, 4, 4}};
    // The summary adds up rows, not distinct procedures: the two Bar rows each bring their fan-in
    // and fan-out of 1, which makes 2 + 1 + 1 = 4 for both sums.
    EXPECT_EQ(got, expected);
}

}  // namespace
