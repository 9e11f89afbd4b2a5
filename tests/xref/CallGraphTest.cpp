/*
 * Checks which procedures and calls the linker's Dot output draws for a set of roots and a depth,
 * and which of them it draws red as part of a cycle. SetUp only writes the sources, so each test
 * on the fixture opens a project before it asks for a graph. drawn() boils the Dot text down to
 * sets of names, so expectations built on it do not depend on line order or node numbers; one test
 * holds the text itself, numbers included. The last test needs no project and gives CyclesOf a
 * table made by hand.
 */
#include "xref/CallGraph.h"

#include "xref/LinkerDocumentFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using namespace quillbox;

// A chain of Subs from Sub Main, a cycle, a Function that sets its own value, one that
// calls itself, a property
// read and written, and a form whose event handler has a comment above it.
class CallGraphTest : public quillbox::testing::LinkerDocumentFixture {
protected:
    void SetUp() override {
        write("G.vbp", {"Type=Exe", "Module=Chain; Chain.bas", "Class=CValue; CValue.cls", "Form=frmStart.frm",
                        "Startup=\"Sub Main\""});
        // The order of the procedures sets the node numbers in the exact Dot text below: counted
        // from 0, Ping is p7. A procedure added above Ping changes that text.
        write("Chain.bas", {"Attribute VB_Name = \"Chain\"", "Sub Main()", "    A", "End Sub", "Sub A()", "    B", "End Sub",
                            "Sub B()", "    C", "End Sub", "Sub C()", "    D", "    C", "End Sub", "Sub D()", "End Sub",
                            "Function Twice(ByVal n As Long) As Long", "    Twice = n * 2", "End Function",
                            "Function Fact(ByVal n As Long) As Long",
                            "    If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)", "End Function",
                            "Sub Ping()", "    Pong", "End Sub", "Sub Pong()", "    Ping", "End Sub",
                            "Sub UseValue()", "    Dim v As New CValue", "    v.Value = v.Value + Twice(1)", "End Sub"});
        write("CValue.cls", {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END", "Attribute VB_Name = \"CValue\"",
                             "Private mValue As Long", "Public Property Get Value() As Long", "    Value = mValue",
                             "End Property", "Public Property Let Value(ByVal v As Long)", "    mValue = v", "End Property"});
        write("frmStart.frm", {"VERSION 5.00", "Begin VB.Form frmStart", "End", "Attribute VB_Name = \"frmStart\"",
                               "' the user clicks", "Private Sub Form_Click()", "    Ping", "End Sub", "Sub Helper()",
                               "    D", "End Sub"});
    }

    // The drawn graph by names: its procedures ("*" after one drawn red) and calls.
    struct Drawn {
        std::set<std::string> procedures;
        std::set<std::string> calls;  // "From->To", "*" after a red one
    };

    // A line holding a backslash and n inside its label is a node, one with an arrow is a call,
    // and the rest (braces, cluster labels) is passed over. Nodes must come before the calls
    // between them, because names.at throws on an id not yet seen. Red is looked for in the whole
    // line, so no file or procedure name in the sources may contain those three letters.
    Drawn drawn(const xref::CallGraphScope& scope) {
        const std::string dot = text(xref::LinkerFormat::Dot, scope);
        Drawn graph;
        std::map<std::string, std::string> names;
        std::istringstream lines(dot);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t label = line.find("\\n"), arrow = line.find(" -> ");
            const bool red = line.find("red") != std::string::npos;
            if (label != std::string::npos) {
                const std::string node = line.substr(4, line.find(' ', 4) - 4);
                names[node] = line.substr(label + 2, line.find('"', label) - label - 2);
                graph.procedures.insert(names[node] + (red ? "*" : ""));
            } else if (arrow != std::string::npos) {
                const std::string from = line.substr(2, arrow - 2);
                const std::string to = line.substr(arrow + 4, line.find_first_of(" ;", arrow + 4) - arrow - 4);
                graph.calls.insert(names.at(from) + "->" + names.at(to) + (red ? "*" : ""));
            }
        }
        return graph;
    }
};

// Depth 0 gives the roots alone. From a with depth 2 the walk takes A, B and C and stops before D,
// yet C->C is drawn, since a call between procedures already in the graph needs no further step.
// Roots match without regard to case and may carry the module's name, as chain.B does.
TEST_F(CallGraphTest, ShowsTheProceduresWithinDepthCallsOfTheRoots) {
    open("G.vbp");
    const struct {
        xref::CallGraphScope scope;
        std::set<std::string> procedures, calls;
    } cases[] = {
        {{{"A"}, 0}, {"A"}, {}},
        // A Sub that names itself calls itself.
        {{{"a"}, 2}, {"A", "B", "C*"}, {"A->B", "B->C", "C->C*"}},
        {{{"chain.B"}, 1}, {"B", "C*"}, {"B->C", "C->C*"}},
        // Get and Let are one procedure, called once; a Function setting its value is no cycle.
        {{{"UseValue"}, 1}, {"UseValue", "Value", "Twice"}, {"UseValue->Value", "UseValue->Twice"}},
        // A Function that calls itself does, where it also sets its value.
        {{{"Fact"}, 1}, {"Fact*"}, {"Fact->Fact*"}},
        {{{"Ping", "D"}, 5}, {"Ping*", "Pong*", "D"}, {"Ping->Pong*", "Pong->Ping*"}},
        // Without roots: Sub Main, the start-up object, and the event handler Form_Click.
        {{{}, 2}, {"Main", "A", "B", "Form_Click", "Ping*", "Pong*"},
         {"Main->A", "A->B", "Form_Click->Ping", "Ping->Pong*", "Pong->Ping*"}},
    };
    for (const auto& c : cases) {
        const Drawn graph = drawn(c.scope);
        const std::string roots = c.scope.roots.empty() ? "(none)" : c.scope.roots.front();
        EXPECT_EQ(graph.procedures, c.procedures) << roots << " " << c.scope.depth;
        EXPECT_EQ(graph.calls, c.calls) << roots << " " << c.scope.depth;
    }
}

TEST_F(CallGraphTest, EachFileIsAClusterAndCyclesAreRed) {
    open("G.vbp");
    // The ten procedures of Chain.bas take p0 to p9, Value's Get and Let share p10, and Form_Click
    // is p11. CValue.cls has no procedure in this graph, so cluster_1 is left out and its number
    // is not reused. The call to Ping stays black because Form_Click is not in Ping's cycle.
    EXPECT_EQ(text(xref::LinkerFormat::Dot, {{"frmStart.Form_Click"}, 1}),
              "digraph calls {\n"
              "  graph [nslimit=1, nslimit1=1];\n"
              "  node [shape=box];\n"
              "  subgraph cluster_0 {\n"
              "    label = \"Chain.bas\";\n"
              "    p7 [label=\"Chain.bas\\nPing\", color=red];\n"
              "  }\n"
              "  subgraph cluster_2 {\n"
              "    label = \"frmStart.frm\";\n"
              "    p11 [label=\"frmStart.frm\\nForm_Click\"];\n"
              "  }\n"
              "  p11 -> p7;\n"
              "}\n");
}

// Sub Main is still in Chain.bas but is no root once a form starts the program. Neither procedure
// of the form calls the other, and depth 0 stops before Ping and D, so there are no calls.
TEST_F(CallGraphTest, AStartUpFormRootsEveryProcedureOfTheForm) {
    write("F.vbp", {"Type=Exe", "Module=Chain; Chain.bas", "Form=frmStart.frm", "Startup=\"frmStart\""});
    open("F.vbp");
    const Drawn graph = drawn({{}, 0});
    EXPECT_EQ(graph.procedures, (std::set<std::string>{"Form_Click", "Helper"}));
    EXPECT_EQ(graph.calls, std::set<std::string>{});
}

TEST_F(CallGraphTest, ARootThatNamesNoProcedureGivesNoGraph) {
    open("G.vbp");
    // Main is a good root, yet one bad root beside it fails the whole request, and the message
    // names the bad one. A exists but not in CValue, and mValue is a variable.
    for (const char* root : {"Nope", "CValue.A", "Chain.mValue", "Nope.Main"}) {
        const auto made = document(xref::LinkerFormat::Dot, {{"Main", root}, 2});
        ASSERT_TRUE(std::holds_alternative<Failure>(made)) << root;
        EXPECT_EQ(std::get<Failure>(made).message, "--root names no procedure: '" + std::string(root) + "'");
    }
}

TEST(CallGraph, CyclesAreStronglyConnectedComponents) {
    // referrers[node]: 1 <- 2, 2 <- 1 (a cycle), 3 <- 3 (calls itself), 4 <- 1, 5 <- 4, 4 <- 5.
    const std::vector<std::vector<std::uint32_t>> referrers = {{}, {2}, {1}, {3}, {1, 5}, {4}, {}};
    // The call from 1 to 4 joins the two cycles in one direction only, so they must keep different
    // numbers. 0 means no cycle; the other numbers are only compared, not fixed.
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
