/*
 * Finds the cycles among calls and prints the calls as Graphviz text. CyclesOf turns the referrer
 * lists around into call lists and gives rows that reach each other a common number. CallGraphDot
 * uses these numbers twice, to colour the nodes and then the edges. Both index by row number, and
 * since rows count from 1, slot 0 of the lists stays without a node.
 */
#include "xref/CallGraph.h"

#include "base/Text.h"
#include "base/Utf8.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"

#include <algorithm>

namespace quillbox::xref {

namespace {

// Text inside a DOT string literal.
std::string Escaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string Node(std::uint32_t row) { return "r" + std::to_string(row); }

// Decides which rows get a node; rows without a key and declaration sections do not.
bool IsProcedure(const project::ProcedureRow& row) {
    return !text::TrimBlanks(row.key).empty() && !text::Contains(text::UpperAscii(row.key), "DECLARATIONS)");
}

}  // namespace

std::vector<std::uint32_t> CyclesOf(const std::vector<std::vector<std::uint32_t>>& referrers) {
    // Tarjan's strongly connected components, without recursion, over referrer -> row.
    const std::size_t n = referrers.size();
    std::vector<std::vector<std::uint32_t>> calls(n);
    for (std::uint32_t row = 0; row < n; ++row)
        for (const std::uint32_t from : referrers[row]) calls[from].push_back(row);
    constexpr std::uint32_t kUnseen = UINT32_MAX;
    // index is the order of first visit; low is the smallest index known to be reachable among
    // rows still on the stack. A row where both are equal at the end is the first visited of its
    // component.
    std::vector<std::uint32_t> index(n, kUnseen), low(n, 0);
    std::vector<bool> onStack(n, false);
    std::vector<std::uint32_t> cycleOf(n, 0);
    std::uint32_t cycles = 0;
    std::vector<std::uint32_t> stack;
    std::vector<std::pair<std::uint32_t, std::size_t>> walk;  // row, next call to follow
    std::uint32_t counter = 0;
    for (std::uint32_t start = 0; start < n; ++start) {
        if (index[start] != kUnseen) continue;
        walk.emplace_back(start, 0);
        while (!walk.empty()) {
            // These are references into walk, and emplace_back may move its elements, so neither
            // is used again after a row is added.
            auto& [row, next] = walk.back();
            if (next == 0 && index[row] == kUnseen) {
                index[row] = low[row] = counter++;
                stack.push_back(row);
                onStack[row] = true;
            }
            if (next < calls[row].size()) {
                const std::uint32_t callee = calls[row][next++];
                if (index[callee] == kUnseen) walk.emplace_back(callee, 0);
                else if (onStack[callee]) low[row] = std::min(low[row], index[callee]);
                continue;
            }
            // Copied, because row refers to the element that pop_back removes.
            const std::uint32_t done = row;
            walk.pop_back();
            if (!walk.empty()) low[walk.back().first] = std::min(low[walk.back().first], low[done]);
            // If 1 and 2 call each other with indexes 1 and 2, low[2] drops to 1, so 2 waits on
            // the stack; 1 then has low equal to index and takes both off as one component.
            if (low[done] != index[done]) continue;
            std::vector<std::uint32_t> component;
            for (std::uint32_t member = UINT32_MAX; member != done;) {
                member = stack.back();
                stack.pop_back();
                onStack[member] = false;
                component.push_back(member);
            }
            // A component of one row is a cycle only through a call to itself.
            const bool cycle = component.size() > 1 ||
                               std::find(calls[done].begin(), calls[done].end(), done) != calls[done].end();
            if (!cycle) continue;
            ++cycles;
            for (const std::uint32_t member : component) cycleOf[member] = cycles;
        }
    }
    return cycleOf;
}

std::string CallGraphDot(const project::Project& project, const std::vector<std::vector<std::uint32_t>>& referrers) {
    const project::ProcedureTable& table = project.procedures;
    const std::string folder = project::FolderOf(project.openedPath);
    const std::vector<std::uint32_t> cycleOf = CyclesOf(referrers);
    std::string dot = "digraph calls {\n  node [shape=box];\n";
    for (std::uint32_t row = 1; row < referrers.size(); ++row) {
        const project::ProcedureRow& r = table.row(row);
        if (!IsProcedure(r)) continue;
        const std::string file = project::RelativeFile(project::FileOfKey(r.key), folder);
        // Kept in a variable of its own because name may be a view into it.
        const std::string recorded = project::NameOfKey(r.key);
        const std::string_view name = text::TrimBlanks(project::SearchName(recorded));
        // The "\n" between file and name is added after escaping; escaped with them, its backslash
        // would be doubled and the label would not break there.
        dot += "  " + Node(row) + " [label=\"" + Escaped(text::CodeAsUtf8(file)) + "\\n" +
               Escaped(text::CodeAsUtf8(name)) + "\"" + (cycleOf[row] != 0 ? ", color=red" : "") + "];\n";
    }
    for (std::uint32_t row = 1; row < referrers.size(); ++row) {
        for (const std::uint32_t from : referrers[row]) {
            // Graphviz makes a node for any id an edge mentions, so an edge from a row without a
            // node would bring in an unlabelled box.
            if (!IsProcedure(table.row(from))) continue;
            // Both ends must share one cycle: a call from one cycle into another joins two red
            // nodes but is not red itself.
            const bool cycle = cycleOf[row] != 0 && cycleOf[row] == cycleOf[from];
            dot += "  " + Node(from) + " -> " + Node(row) + (cycle ? " [color=red]" : "") + ";\n";
        }
    }
    return dot + "}\n";
}

}  // namespace quillbox::xref
