/*
 * Loads a small project from disk through BatchSession and checks what is derived from its
 * references: the list from FindUseSites, with file line numbers, and the call graph that
 * WriteLinkerDocument writes in Dot format. Both tests share the fixture's project, in which Ping
 * and Pong call each other. The last test needs no project and passes a hand-made table of
 * referrers straight to CyclesOf.
 */
#include "xref/CallGraph.h"
#include "xref/UseSites.h"

#include "cli/BatchSession.h"
#include "support/ProjectFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace quillbox;

class UseSitesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The project file names the module with a backslash, while the results are expected with
        // a forward slash.
        folder.write("P.vbp", quillbox::testing::CrLf({"Type=Exe", "Module=M; Sub\\M.bas", "Form=F.frm"}));
        folder.write("Sub/M.bas", quillbox::testing::CrLf({"Attribute VB_Name = \"M\"", "Sub Ping()", "",
                                                           "    PONG: ping", "    Pong", "End Sub",
                                                           "Private Function Pong() As Long", "    Ping", "End Function",
                                                           "Sub Caller()", "    Ping", "    Helper", "End Sub"}));
        folder.write("F.frm", quillbox::testing::CrLf({"VERSION 5.00", "Begin VB.Form F", "End",
                                                       "Attribute VB_Name = \"F\"", "Sub Helper()", "End Sub",
                                                       "Sub Form_Load()", "    Helper", "End Sub"}));
        session.open((folder.path() / "P.vbp").string());
    }

    // Declared before the session, so it is destroyed after it.
    quillbox::testing::TempFolder folder;
    cli::BatchSession session;
    xref::LinkerProgress silent;
};

TEST_F(UseSitesTest, OneSitePerLineOfEachReferringRowWithFileLines) {
    using Site = std::tuple<std::string, std::string, std::uint32_t, std::string, std::string, std::string, std::uint32_t>;
    std::vector<Site> sites;
    for (const xref::UseSite& s : xref::FindUseSites(session.project(), silent))
        sites.emplace_back(s.name, s.definedFile, s.definedLine, s.kind, s.usedFile, s.usedProcedure, s.usedLine);
    const std::vector<Site> expected = {
        {"Ping", "Sub/M.bas", 2, "sub", "Sub/M.bas", "Pong", 8},
        {"Ping", "Sub/M.bas", 2, "sub", "Sub/M.bas", "Caller", 11},
        {"Pong", "Sub/M.bas", 7, "function", "Sub/M.bas", "Ping", 4},  // either case, the line once
        {"Pong", "Sub/M.bas", 7, "function", "Sub/M.bas", "Ping", 5},
        // A form's procedure counts only from its own form.
        {"Helper", "F.frm", 5, "sub", "F.frm", "Form_Load", 8},
    };
    EXPECT_EQ(sites, expected);
}

TEST_F(UseSitesTest, CallGraphMarksTheCallsOfACycle) {
    StringSink sink;
    xref::WriteLinkerDocument(session.project(), xref::LinkerFormat::Dot, silent, sink);
    const std::string& dot = sink.text();
    EXPECT_TRUE(dot.starts_with("digraph calls {\n")) << dot;
    for (const char* line : {"[label=\"Sub/M.bas\\nPing\", color=red];", "[label=\"Sub/M.bas\\nCaller\"];",
                             "[label=\"F.frm\\nHelper\"];"})
        EXPECT_NE(dot.find(line), std::string::npos) << line << "\n" << dot;
    // Ping <-> Pong is a cycle; Caller -> Ping and Form_Load -> Helper are not.
    std::size_t red = 0, edges = 0;
    // Each edge is searched for "red" only up to the end of its own line, so a red node elsewhere
    // is not counted.
    for (std::size_t at = dot.find(" -> "); at != std::string::npos; at = dot.find(" -> ", at + 1)) {
        ++edges;
        if (dot.substr(at, dot.find('\n', at) - at).find("red") != std::string::npos) ++red;
    }
    // The five use sites make four edges, because Ping's two lines that mention Pong are one call
    // in the graph.
    EXPECT_EQ(edges, 4u);
    EXPECT_EQ(red, 2u);
}

// Rows in the same cycle share a nonzero number, and 0 means the row is in no cycle. Row 1 calls
// row 4 but nothing leads back, so the two pairs keep different numbers. A row that calls itself
// is a cycle of one.
TEST(CallGraph, CyclesAreStronglyConnectedComponents) {
    // referrers[row]: 1 <- 2, 2 <- 1 (a cycle), 3 <- 3 (calls itself), 4 <- 1, 5 <- 4, 4 <- 5.
    const std::vector<std::vector<std::uint32_t>> referrers = {{}, {2}, {1}, {3}, {1, 5}, {4}, {}};
    const std::vector<std::uint32_t> cycles = xref::CyclesOf(referrers);
    EXPECT_NE(cycles[1], 0u);
    EXPECT_EQ(cycles[1], cycles[2]);
    EXPECT_NE(cycles[3], 0u);
    EXPECT_NE(cycles[4], 0u);
    EXPECT_EQ(cycles[4], cycles[5]);
    EXPECT_NE(cycles[4], cycles[1]);
    EXPECT_EQ(cycles[6], 0u);
}

}  // namespace
